/*
 * Checks the clock helpers with data-driven Qt tests. formatMinutesHHMM turns a minute count into
 * five-character HH:MM text, and clockText and clockMinutes read a QTime. minutesBetween and
 * minuteStart count the minute boundaries between two QDateTimes. Each _data slot fills a table
 * whose rows the matching slot fetches by column name, so the names and types of the columns must
 * agree between the two.
 */
#include "clock/clock_helpers.h"
#include "support/fake_clock.h"

#include <QTest>

#include <limits>

using namespace vantor;
using namespace vantor::testing;

class TstClockHelpers : public QObject {
    Q_OBJECT

private slots:
    void formatMinutes_data();
    void formatMinutes();
    void formatsAnyCount();
    void timeOfDay_data();
    void timeOfDay();
    void minutesBetween_data();
    void minutesBetween();
};

void TstClockHelpers::formatMinutes_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "00:00";
    QTest::newRow("5") << 5 << "00:05";
    QTest::newRow("59") << 59 << "00:59";
    QTest::newRow("60") << 60 << "01:00";
    QTest::newRow("359") << 359 << "05:59";
    QTest::newRow("1439") << 1439 << "23:59";
    // Hours are not taken modulo 24: 1440 minutes is 24 hours and shows as 24:00.
    QTest::newRow("a whole day is not midnight") << 1440 << "24:00";
    QTest::newRow("5999") << 5999 << "99:59";
    // Only two hour digits are kept, so hours count modulo 100: 6000 is 100:00 and shows 00:00,
    // and 6065 is 101:05 and shows 01:05.
    QTest::newRow("hours wrap at a hundred") << 6000 << "00:00";
    QTest::newRow("6065") << 6065 << "01:05";
    // 32767 is 546 hours and 7 minutes, and 546 modulo 100 gives 46:07.
    QTest::newRow("16-bit maximum") << 32767 << "46:07";
    // Negative counts are split by floor division, keeping minutes in 0..59, and then the hours
    // lose their sign. So -1 is -1 hour plus 59 minutes, shown 01:59, -61 is -2 hours plus 59,
    // shown 02:59, and -32768 is -547 hours plus 52, shown 47:52.
    QTest::newRow("-1 loses its sign") << -1 << "01:59";
    QTest::newRow("-60") << -60 << "01:00";
    QTest::newRow("-61") << -61 << "02:59";
    QTest::newRow("16-bit minimum") << -32768 << "47:52";
}

void TstClockHelpers::formatMinutes()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);

    QCOMPARE(formatMinutesHHMM(minutes), text);
}

void TstClockHelpers::formatsAnyCount()
{
    // Even at the int extremes the text must keep its five-character shape with the colon third.
    for (int minutes : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const QString text = formatMinutesHHMM(minutes);
        QCOMPARE(text.size(), 5);
        QCOMPARE(text[2], QLatin1Char(':'));
    }
}

void TstClockHelpers::timeOfDay_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("minutes");

    QTest::newRow("midnight") << QTime(0, 0) << "00:00" << 0;
    // clockMinutes is hour times 60 plus minute, so 9 * 60 + 5 = 545.
    QTest::newRow("one-digit hour") << QTime(9, 5) << "09:05" << 545;
    QTest::newRow("seconds are dropped") << QTime(22, 59, 59) << "22:59" << 1379;
    QTest::newRow("last minute") << QTime(23, 59, 59) << "23:59" << 1439;
}

void TstClockHelpers::timeOfDay()
{
    QFETCH(QTime, time);
    QFETCH(QString, now);
    QFETCH(int, minutes);

    QCOMPARE(clockText(time), now);
    QCOMPARE(clockMinutes(time), minutes);
}

// Minutes are counted between the minutes two readings fall in, in real time.
void TstClockHelpers::minutesBetween_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<qint64>("minutes");

    const QDateTime noon(QDate(2024, 1, 10), QTime(12, 0), Qt::UTC);
    QTest::newRow("same minute") << noon << noon.addSecs(59) << qint64(0);
    QTest::newRow("a second into the next") << noon.addSecs(59) << noon.addSecs(60) << qint64(1);
    // Noon plus 11:59 is 23:59 on the 10th, and noon plus 12 hours is midnight on the 11th, so one
    // minute boundary is crossed across the date change.
    QTest::newRow("across midnight") << noon.addSecs(11 * 3600 + 59 * 60) << noon.addSecs(12 * 3600) << qint64(1);
    QTest::newRow("a day") << noon << noon.addDays(1) << qint64(1440);
    // Going back one second from 12:00:00 lands in the 11:59 minute, so the count is -1, not 0.
    QTest::newRow("set back a second") << noon << noon.addSecs(-1) << qint64(-1);
    QTest::newRow("set back two hours") << noon << noon.addSecs(-7200) << qint64(-120);
    // Both readings lie on either side of the epoch, and the expected 1 holds only if minutes are
    // floored rather than truncated toward zero.
    QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 30), Qt::UTC)
                                 << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 30), Qt::UTC) << qint64(1);

    // Berlin and inBerlin come from the fake clock support. When the zone is not valid, the two
    // daylight-saving rows are left out.
    if (!Berlin.isValid())
        return;
    // 01:50 CET to 03:10 CEST, and 02:50 CEST to 02:10 CET.
    QTest::newRow("summer time begins") << inBerlin(3, 31, 0, 50) << inBerlin(3, 31, 1, 10) << qint64(20);
    // Both rows are 20 real minutes apart, although the wall clock moves forward 80 minutes in
    // spring and back 40 in autumn.
    QTest::newRow("summer time ends") << inBerlin(10, 27, 0, 50) << inBerlin(10, 27, 1, 10) << qint64(20);
}

void TstClockHelpers::minutesBetween()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(qint64, minutes);

    QCOMPARE(vantor::minutesBetween(from, to), minutes);
    // Snapping both readings to the start of their minute must not change the count, since only
    // the minutes they fall in matter.
    QCOMPARE(vantor::minutesBetween(minuteStart(from), minuteStart(to)), minutes);
    QCOMPARE(minuteStart(to).time().second(), 0);
    // minuteStart must zero the seconds and keep the time spec of its input.
    QCOMPARE(minuteStart(to).timeSpec(), to.timeSpec());
}

QTEST_GUILESS_MAIN(TstClockHelpers)
#include "tst_clock_helpers.moc"
