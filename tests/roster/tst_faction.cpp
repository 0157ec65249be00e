/*
 * Checks, row by row, the name and tag that factionName and factionTag give for each faction index
 * from 0 to 15, and for the indices 16 and -1. Every tag starts with ＄. Houses whose name ends in
 * 家 drop that character from the tag. Indices outside the table give empty strings.
 */
#include "roster/faction.h"

#include <QTest>

using namespace vantor;

class FactionTest : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
};

void FactionTest::table_data()
{
    QTest::addColumn<int>("faction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");

    QTest::newRow("0") << 0 << u"上杉家"_qs << u"＄上杉"_qs;
    QTest::newRow("1") << 1 << u"武田家"_qs << u"＄武田"_qs;
    QTest::newRow("2") << 2 << u"北条家"_qs << u"＄北条"_qs;
    QTest::newRow("3") << 3 << u"今川家"_qs << u"＄今川"_qs;
    QTest::newRow("4") << 4 << u"徳川家"_qs << u"＄徳川"_qs;
    QTest::newRow("5") << 5 << u"織田家"_qs << u"＄織田"_qs;
    QTest::newRow("6") << 6 << u"斎藤家"_qs << u"＄斎藤"_qs;
    // Rows 7, 10 and 13 have names that don't end in 家, so the tag keeps all three characters
    // after ＄ instead of dropping the last one.
    QTest::newRow("7 keeps its whole name") << 7 << u"本願寺"_qs << u"＄本願寺"_qs;
    QTest::newRow("8") << 8 << u"朝倉家"_qs << u"＄朝倉"_qs;
    QTest::newRow("9") << 9 << u"浅井家"_qs << u"＄浅井"_qs;
    QTest::newRow("10 keeps its whole name") << 10 << u"伊賀忍"_qs << u"＄伊賀忍"_qs;
    QTest::newRow("11") << 11 << u"足利家"_qs << u"＄足利"_qs;
    QTest::newRow("12") << 12 << u"三好家"_qs << u"＄三好"_qs;
    QTest::newRow("13 keeps its whole name") << 13 << u"雑賀衆"_qs << u"＄雑賀衆"_qs;
    QTest::newRow("14 west army") << 14 << u"西軍"_qs << u"＄西軍"_qs;
    QTest::newRow("15 east army") << 15 << u"東軍"_qs << u"＄東軍"_qs;
    // 16 is one past the last row and -1 means no selection; both must give an empty name and an
    // empty tag.
    QTest::newRow("16 beyond the table") << 16 << QString() << QString();
    QTest::newRow("-1 nothing selected") << -1 << QString() << QString();
}

void FactionTest::table()
{
    QFETCH(int, faction);
    QFETCH(QString, name);
    QFETCH(QString, tag);

    QCOMPARE(factionName(faction), name);
    QCOMPARE(factionTag(faction), tag);
}

QTEST_GUILESS_MAIN(FactionTest)
#include "tst_faction.moc"
