/*
 * Checks the arithmetic behind placement countdowns: how many minutes remain until a due time, and
 * when a post counts as due. It also covers what the tooltip and short text read, which warning
 * leads fire, and on which day a typed time of day lands. Times are built on one fixed UTC day, so
 * only the minute of the day and the day offset matter. Rows in the Berlin zone cover clock
 * changes and are added only where that zone is valid.
 */
#include "board/schedule.h"
#include "support/fake_clock.h"

#include <QTest>

using namespace vantor;
using namespace vantor::testing;
using namespace Qt::StringLiterals;

namespace {

// The tooltip for any count of minutes at or below zero.
const QString Passed = u"配置時間を経過しています"_s;

// Builds the tooltip for a due time still ahead from its hours-and-minutes text.
QString after(const char *hhmm)
{
    return QLatin1String(hhmm) + u"後に配置"_s;
}

// A minute of an ordinary day, or of the days after or before it.
QDateTime at(int minuteOfDay, int day = 0)
{
    // Fixed in UTC so that no row outside the Berlin block meets a clock change. A negative day
    // reaches back before the base day.
    return QDateTime(QDate(2024, 1, 10), QTime(0, 0), Qt::UTC).addDays(day).addSecs(minuteOfDay * 60);
}

} // namespace

class TstSchedule : public QObject {
    Q_OBJECT

private slots:
    void dueAndTooltip_data();
    void dueAndTooltip();
    void typedTimeOfDay_data();
    void typedTimeOfDay();
    void shortCountdownAndWarning_data();
    void shortCountdownAndWarning();
};

void TstSchedule::dueAndTooltip_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("until");
    QTest::addColumn<bool>("isDue");
    QTest::addColumn<QString>("tooltip");

    // The count depends only on the time of day and lies between −60 and 1379. It is due from 0
    // down to −59. At 60 minutes past it is no longer due but still reads as passed. At 61 past it
    // wraps to the next occurrence: 1440 − 61 = 1379.
    QTest::newRow("just armed") << at(720) << at(660) << 60 << false << after("01:00");
    QTest::newRow("45 minutes ahead") << at(600) << at(555) << 45 << false << after("00:45");
    QTest::newRow("minute before") << at(600) << at(599) << 1 << false << after("00:01");
    // Seconds are dropped, so 09:59:59 is still one minute before 10:00.
    QTest::newRow("seconds before") << at(600) << at(599).addSecs(59) << 1 << false << after("00:01");
    QTest::newRow("due minute") << at(600) << at(600) << 0 << true << Passed;
    QTest::newRow("last due minute") << at(600) << at(659) << -59 << true << Passed;
    QTest::newRow("hour over") << at(600) << at(660) << -60 << false << Passed;
    QTest::newRow("next day") << at(600) << at(661) << 1379 << false << after("22:59");
    // Only the time of day counts, so a day later the same due time is a minute ahead again, and a
    // week late reads as 30 minutes late.
    QTest::newRow("next day, seen from the day after") << at(600) << at(599, 1) << 1 << false << after("00:01");
    QTest::newRow("a week late") << at(600) << at(630, 7) << -30 << true << Passed;

    QTest::newRow("23:50 at 23:59") << at(1430) << at(1439) << -9 << true << Passed;
    QTest::newRow("23:50 at midnight") << at(1430) << at(0, 1) << -10 << true << Passed;
    QTest::newRow("23:50 at 00:49") << at(1430) << at(49, 1) << -59 << true << Passed;
    // The window runs across midnight: a 23:50 due time is 60 minutes late at 00:50 and wraps to
    // 22:59 ahead at 00:51.
    QTest::newRow("23:50 at 00:50") << at(1430) << at(50, 1) << -60 << false << Passed;
    QTest::newRow("23:50 at 00:51") << at(1430) << at(51, 1) << 1379 << false << after("22:59");
    QTest::newRow("midnight at 23:59") << at(0, 1) << at(1439) << 1 << false << after("00:01");
    QTest::newRow("midnight at 01:00") << at(0, 1) << at(60, 1) << -60 << false << Passed;
    QTest::newRow("23:01 at midnight") << at(1381) << at(0, 1) << -59 << true << Passed;
    // A 00:30 due time seen at 23:59 is 31 minutes ahead, not nearly a day late.
    QTest::newRow("00:30 at 23:59, armed the day before") << at(30) << at(1439) << 31 << false << after("00:31");

    // The clock set back keeps the due time where the clock will read it.
    QTest::newRow("set back two hours") << at(780) << at(630) << 150 << false << after("02:30");
    // A clock set back a day reads the same as one set back only hours: 11:00 against a 13:00 due
    // time gives 120.
    QTest::newRow("set back a day and more") << at(780) << at(660, -1) << 120 << false << after("02:00");

    // Without the Berlin zone the clock-change rows are left out rather than failed.
    if (!Berlin.isValid())
        return;
    // Armed at the fall, an hour on in real time: 02:21 CEST falls, 02:21 CET is due.
    QTest::newRow("autumn: an hour after the first 02:21")
        << inBerlin(10, 27, 1, 21) << inBerlin(10, 27, 0, 21) << 60 << false << after("01:00");
    QTest::newRow("autumn: at the second 02:21") << inBerlin(10, 27, 1, 21) << inBerlin(10, 27, 1, 21) << 0 << true << Passed;
    // 01:36 CET falls, 03:36 CEST is due; the clock reads 03:00 24 minutes on.
    QTest::newRow("spring: at 03:00") << inBerlin(3, 31, 1, 36) << inBerlin(3, 31, 1, 0) << 36 << false << after("00:36");
    QTest::newRow("spring: at 03:36") << inBerlin(3, 31, 1, 36) << inBerlin(3, 31, 1, 36) << 0 << true << Passed;
    // A day past, the same local time is awaited: 12:00 CEST the day after 12:00 CET.
    QTest::newRow("spring: a day on") << inBerlin(3, 30, 11, 0) << inBerlin(3, 31, 9, 30) << 30 << false << after("00:30");
}

void TstSchedule::dueAndTooltip()
{
    QFETCH(QDateTime, due);
    QFETCH(QDateTime, now);
    QFETCH(int, until);
    QFETCH(bool, isDue);
    QFETCH(QString, tooltip);

    QCOMPARE(minutesUntilDue(due, now), until);
    QCOMPARE(vantor::isDue(until), isDue);
    QCOMPARE(placementTooltip(until), tooltip);
}

void TstSchedule::typedTimeOfDay_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("due");

    // A typed time up to 60 minutes behind the clock stays on the current day; an earlier one
    // moves to the next day. So 10:59 typed at 12:00 lands tomorrow.
    QTest::newRow("ahead") << 765 << at(720) << at(765);
    QTest::newRow("this minute") << 720 << at(720).addSecs(30) << at(720);
    QTest::newRow("an hour ago") << 660 << at(720) << at(660);
    QTest::newRow("61 minutes ago is tomorrow") << 659 << at(720) << at(659, 1);
    QTest::newRow("midnight, before it") << 0 << at(1430) << at(0, 1);
    // The same window reaches back over midnight: 23:50 typed at 00:20 is half an hour ago, on the
    // day before.
    QTest::newRow("23:50, after midnight") << 1430 << at(20, 1) << at(1430);

    if (!Berlin.isValid())
        return;
    QTest::newRow("autumn: 02:40 from the first 02:10") << 160 << inBerlin(10, 27, 0, 10) << inBerlin(10, 27, 0, 40);
    // As the row names read it, a time five minutes behind the second 02:10 stays within that
    // repeated hour instead of moving a day on.
    QTest::newRow("autumn: 02:05 from the second 02:10") << 125 << inBerlin(10, 27, 1, 10) << inBerlin(10, 27, 1, 5);
    QTest::newRow("autumn: 03:10 from 02:50 CEST") << 190 << inBerlin(10, 27, 0, 50) << inBerlin(10, 27, 2, 10);
    QTest::newRow("spring: 03:10 from 01:50") << 190 << inBerlin(3, 31, 0, 50) << inBerlin(3, 31, 1, 10);
    QTest::newRow("spring: the skipped 02:30 from 01:50") << 150 << inBerlin(3, 31, 0, 50) << inBerlin(3, 31, 1, 30);
}

void TstSchedule::typedTimeOfDay()
{
    QFETCH(int, typed);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, due);

    QCOMPARE(dueAtTimeOfDay(typed, now), due);
}

// What a post shows of its countdown in short, and whether a warning given some
// minutes ahead holds: inside its lead and before the due time, never at or
// after it. Around midnight the minutes are counted as the due hour counts them.
void TstSchedule::shortCountdownAndWarning_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QList<int>>("warnedWith"); // the leads among 0, 1, 3, 5, 10 that warn

    // Ahead of the due time the short text is the hours and minutes followed by 後. Once due or
    // passed it reads 時間経過. A count wrapped to the next day shows the whole wait.
    QTest::newRow("an hour ahead") << at(720) << at(660) << u"01:00後"_s << QList<int>{};
    QTest::newRow("eleven minutes ahead") << at(600) << at(589) << u"00:11後"_s << QList<int>{};
    // A lead warns while the count is above 0 and at most the lead. Ten minutes ahead warns only
    // with the 10 lead, and so does six. Five warns with 5 and 10. A lead of 0 never warns.
    QTest::newRow("ten minutes ahead") << at(600) << at(590) << u"00:10後"_s << QList<int>{10};
    QTest::newRow("six minutes ahead") << at(600) << at(594) << u"00:06後"_s << QList<int>{10};
    QTest::newRow("five minutes ahead") << at(600) << at(595) << u"00:05後"_s << QList<int>{5, 10};
    QTest::newRow("three minutes ahead") << at(600) << at(597) << u"00:03後"_s << QList<int>{3, 5, 10};
    QTest::newRow("a minute ahead") << at(600) << at(599) << u"00:01後"_s << QList<int>{1, 3, 5, 10};
    QTest::newRow("due minute") << at(600) << at(600) << u"時間経過"_s << QList<int>{};
    QTest::newRow("hour over") << at(600) << at(660) << u"時間経過"_s << QList<int>{};
    QTest::newRow("next day") << at(600) << at(661) << u"22:59後"_s << QList<int>{};
    // Across midnight the count works as on any other hour: 00:02 seen at 23:58 is 4 minutes ahead
    // and warns with 5 and 10.
    QTest::newRow("due 00:02 at 23:56") << at(2, 1) << at(1436) << u"00:06後"_s << QList<int>{10};
    QTest::newRow("due 00:02 at 23:57") << at(2, 1) << at(1437) << u"00:05後"_s << QList<int>{5, 10};
    QTest::newRow("due 00:02 at 23:58") << at(2, 1) << at(1438) << u"00:04後"_s << QList<int>{5, 10};
    QTest::newRow("due 00:02 at 00:02") << at(2, 1) << at(2, 1) << u"時間経過"_s << QList<int>{};
    QTest::newRow("due midnight at 23:50") << at(0, 1) << at(1430) << u"00:10後"_s << QList<int>{10};
}

void TstSchedule::shortCountdownAndWarning()
{
    QFETCH(QDateTime, due);
    QFETCH(QDateTime, now);
    QFETCH(QString, shortText);
    QFETCH(QList<int>, warnedWith);

    const int until = minutesUntilDue(due, now);
    QCOMPARE(shortCountdownText(until), shortText);
    // Each lead is checked both ways, so a lead missing from the list must stay silent.
    for (int lead : {0, 1, 3, 5, 10})
        QCOMPARE(withinWarning(until, lead), warnedWith.contains(lead));
}

QTEST_GUILESS_MAIN(TstSchedule)
#include "tst_schedule.moc"
