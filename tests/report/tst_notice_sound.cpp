/*
 * Checks that noticeSoundFor maps each NoticeSoundKind to its event id, its plainBeep flag and its
 * messageBeepType number.
 */
#include "report/notice_sound.h"

#include <QTest>

using namespace vantor;

class TestNoticeSound : public QObject {
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
};

void TestNoticeSound::mapping_data()
{
    QTest::addColumn<NoticeSoundKind>("kind");
    QTest::addColumn<QString>("eventId");
    QTest::addColumn<bool>("plainBeep");
    QTest::addColumn<unsigned int>("messageBeepType");

    // Every kind except PlainBeep has a named event id and plainBeep false. PlainBeep alone has an
    // empty id, plainBeep true and type 0.
    QTest::newRow("error") << NoticeSoundKind::Error << QStringLiteral("dialog-error") << false << 16u;
    QTest::newRow("question") << NoticeSoundKind::Question << QStringLiteral("dialog-question") << false << 32u;
    QTest::newRow("warning") << NoticeSoundKind::Warning << QStringLiteral("dialog-warning") << false << 48u;
    QTest::newRow("information") << NoticeSoundKind::Information << QStringLiteral("dialog-information") << false << 64u;
    // SimpleBeep's type has all bits set, the largest unsigned int, unlike the small codes of the
    // four dialog kinds above.
    QTest::newRow("simple beep") << NoticeSoundKind::SimpleBeep << QStringLiteral("bell") << false << 0xFFFFFFFFu;
    QTest::newRow("plain beep") << NoticeSoundKind::PlainBeep << QString() << true << 0u;
}

void TestNoticeSound::mapping()
{
    QFETCH(NoticeSoundKind, kind);
    QFETCH(QString, eventId);
    QFETCH(bool, plainBeep);
    QFETCH(unsigned int, messageBeepType);

    const NoticeSound sound = noticeSoundFor(kind);
    QCOMPARE(sound.eventId, eventId);
    QCOMPARE(sound.plainBeep, plainBeep);
    QCOMPARE(sound.messageBeepType, messageBeepType);
}

QTEST_GUILESS_MAIN(TestNoticeSound)
#include "tst_notice_sound.moc"
