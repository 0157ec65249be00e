/*
 * Tests the typed-time readers and the entry-box filter. readElapsedText and readPlacementText
 * each turn the same text into optional minutes, with -1 standing for a rejected text.
 * typedBoxText strips characters that must not stay in an entry box. The rows show that bare
 * counts of up to two characters are read only as elapsed, while H:MM forms give both readings,
 * with placement wrapped into one day.
 */
#include "clock/typed_time.h"

#include <QTest>

using namespace vantor;
using namespace Qt::StringLiterals;

namespace {
constexpr int Invalid = -1;
}

class TstTypedTime : public QObject {
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
    void longTextsAreRejected();
    void controlCharactersNeverEnterABox_data();
    void controlCharactersNeverEnterABox();
};

void TstTypedTime::readers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("placement");

    // Without a colon, the text is a count of at most two characters in which letters read as
    // nought. Placement never accepts a bare count.
    QTest::newRow("empty") << QString() << 0 << Invalid;
    QTest::newRow("one digit") << u"5"_s << 5 << Invalid;
    QTest::newRow("two digits") << u"90"_s << 90 << Invalid;
    QTest::newRow("two letters count as nought") << u"ab"_s << 0 << Invalid;
    QTest::newRow("trailing colon is ignored") << u"1:"_s << 1 << Invalid;
    // Parts are rounded half to even, so .5 gives 0.
    QTest::newRow("half a minute to even") << u".5"_s << 0 << Invalid;
    QTest::newRow("negative count") << u"-1"_s << Invalid << Invalid;
    // Three characters without a colon are rejected outright, and so are negative counts.
    QTest::newRow("three digits are no count") << u"130"_s << Invalid << Invalid;

    QTest::newRow("h:m") << u"1:5"_s << 65 << 65;
    QTest::newRow("h:mm") << u"1:05"_s << 65 << 65;
    QTest::newRow("hh:m") << u"12:5"_s << 725 << 725;
    QTest::newRow("hh:mm") << u"12:05"_s << 725 << 725;
    QTest::newRow("last minute of the day") << u"23:59"_s << 1439 << 1439;
    // Elapsed keeps 24:00 as 1440, while placement wraps it to 0, and larger values wrap in both.
    // So 25:00 gives 60, and 99:99, which is 6039 minutes, gives 6039 - 4 * 1440 = 279.
    QTest::newRow("a whole day") << u"24:00"_s << 1440 << 0;
    QTest::newRow("past a day") << u"25:00"_s << 60 << 60;
    QTest::newRow("two whole days") << u"48:00"_s << 0 << 0;
    QTest::newRow("largest") << u"99:99"_s << 279 << 279;
    QTest::newRow("minutes beyond an hour") << u"0:90"_s << 90 << 90;
    QTest::newRow("leading blank") << u" 1:5"_s << 65 << 65;
    QTest::newRow("letters count as nought") << u"a:bc"_s << 0 << 0;
    // The part after the first colon is read on its own. Here ":5" counts as nought, which gives
    // 60.
    QTest::newRow("second colon in the minutes") << u"1::5"_s << 60 << 60;
    // Elapsed only needs the total to be non-negative, so 60 - 5 = 55 is accepted.
    QTest::newRow("negative minutes within the hour") << u"1:-5"_s << 55 << 55;
    QTest::newRow("half minute to even") << u"1:.5"_s << 60 << 60;
    // A fractional hour is converted before rounding: 0.5 * 60 = 30.
    QTest::newRow("fraction of an hour") << u".5:0"_s << 30 << 30;
    // Length counts UTF-16 units, so a character outside the basic plane takes two and the colon
    // sits third. That character reads as nought.
    QTest::newRow("surrogate pair is two characters") << u"\U0001D7CF:5"_s << 5 << 5;
    // Full-width digits, the full-width colon and the ideographic space are read like their ASCII
    // forms.
    QTest::newRow("full width") << u"１：３０"_s << 90 << 90;
    QTest::newRow("full-width colon") << u"1：05"_s << 65 << 65;
    QTest::newRow("full-width count") << u"９０"_s << 90 << Invalid;
    QTest::newRow("ideographic space") << u"\u3000１：５"_s << 65 << 65;

    QTest::newRow("letters") << u"abc"_s << Invalid << Invalid;
    QTest::newRow("dash for colon") << u"1-30"_s << Invalid << Invalid;
    QTest::newRow("exponent") << u"1e308"_s << Invalid << Invalid;
    QTest::newRow("colon first") << u":30"_s << Invalid << Invalid;
    QTest::newRow("colon last") << u"12:"_s << Invalid << Invalid;
    // A colon second in a five-character text is rejected, though a second colon inside the
    // minutes is not.
    QTest::newRow("colon misplaced in five") << u"1:0:5"_s << Invalid << Invalid;
    // Negative totals are rejected as elapsed but wrap as placement: -60 becomes 1380 and -1
    // becomes 1439.
    QTest::newRow("negative hours") << u"-1:00"_s << Invalid << 1380;
    QTest::newRow("negative minutes") << u"0:-1"_s << Invalid << 1439;
    QTest::newRow("six characters") << u"12:345"_s << Invalid << Invalid;
}

void TstTypedTime::readers()
{
    QFETCH(QString, text);
    QFETCH(int, elapsed);
    QFETCH(int, placement);

    QCOMPARE(readElapsedText(text).value_or(Invalid), elapsed);
    QCOMPARE(readPlacementText(text).value_or(Invalid), placement);
}

void TstTypedTime::longTextsAreRejected()
{
    // A million-character paste must be rejected by both readers.
    const QString pasted = QString(1'000'000, QLatin1Char('9')) + u":00"_s;
    QVERIFY(!readElapsedText(pasted));
    QVERIFY(!readPlacementText(pasted));
}

void TstTypedTime::controlCharactersNeverEnterABox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("a time") << u"12:30"_s << u"12:30"_s;
    // Control characters are dropped and the rest is joined, so a pasted line break splices 12:30
    // and 45.
    QTest::newRow("a pasted line break") << u"12:30\r\n45"_s << u"12:3045"_s;
    QTest::newRow("nul and tab") << u"1\0002\t3"_s << u"123"_s;
    // Only the escape character goes, and the printable rest of the sequence stays.
    QTest::newRow("an escape sequence") << u"\x1b[31m9:00"_s << u"[31m9:00"_s;
    QTest::newRow("delete") << u"9\x7f:00"_s << u"9:00"_s;
    QTest::newRow("full width and blanks stay") << u"１：３０\u3000 "_s << u"１：３０\u3000 "_s;
    // The C1 range is dropped as well, including its next-line character, and so are the Unicode
    // line and paragraph separators.
    QTest::newRow("C1 controls") << u"\u00809:\u009b00\u009f"_s << u"9:00"_s;
    QTest::newRow("next line") << u"12:30\u008545"_s << u"12:3045"_s;
    QTest::newRow("line and paragraph separators") << u"1\u20282:\u20293"_s << u"12:3"_s;
    // Characters just past the C1 range, such as the no-break space, are kept.
    QTest::newRow("first letters past the controls stay") << u"\u00a0\u00e9"_s << u"\u00a0\u00e9"_s;
    QTest::newRow("a character pair stays") << u"9:00\U0001F600"_s << u"9:00\U0001F600"_s;
    // Unpaired surrogate halves are dropped wherever they fall, while a proper pair is kept. With
    // two high halves, only the one followed by a low half survives.
    QTest::newRow("half a pair cut at the end") << u"\U0001F600\xd83d"_s << u"\U0001F600"_s;
    QTest::newRow("a lone second half") << u"\xde00" u"9:00"_s << u"9:00"_s;
    // A low half before a high half pairs with nothing, so both are dropped and the result is
    // empty.
    QTest::newRow("halves in the wrong order") << u"\xde00\xd83d"_s << QString();
    QTest::newRow("two first halves") << u"\xd83d\xd83d\xde00"_s << u"\U0001F600"_s;
}

void TstTypedTime::controlCharactersNeverEnterABox()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    QCOMPARE(typedBoxText(typed), kept);
}

QTEST_GUILESS_MAIN(TstTypedTime)
#include "tst_typed_time.moc"
