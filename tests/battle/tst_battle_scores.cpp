// Battle results in the battle: switching them on and off, the steps and the
// awards, typed scores and their settling, the board's own writes clamped at
// once, the accrual, and the forecast with its waiting state.
#include "support/battle_harness.h"

#include "clock/end_forecast.h"

#include <QtTest>

#include <functional>

using namespace vantor;
using namespace vantor::testing;

using BoardAction = std::function<void(BattleHarness &)>;
// Registering the callable type lets a QTest data column carry a board action, so a data row can
// hand its test a lambda that drives the harness after the shared setup.
Q_DECLARE_METATYPE(BoardAction)

namespace {

// Minutes since midnight for 12:00. Tests add minutes to it to get an absolute clock reading for
// tickAt; for example, Noon + 5 is 12:05.
constexpr int Noon = 12 * 60;

// West maps to East, and every other value maps to West. A test uses it to check the army that a
// button or edit did not touch.
Army other(Army army)
{
    return army == Army::West ? Army::East : Army::West;
}

// Builds the colour the forecast should show for an expected winner and scheme, so one data row
// can be checked under both schemes without listing colours twice.
QColor campColour(Winner winner, ColourScheme scheme)
{
    // With no leader, the forecast uses the neutral grey whatever the scheme.
    if (winner == Winner::None)
        return QColor(NeutralGrey);
    // Comparing the two booleans swaps the result between schemes. Under DefaultColours a West win
    // gives the first colour. Under BattleColours, West gives (true == false) = false and so the
    // second colour, while East gives (false == false) = true and so the first.
    const bool blue = (winner == Winner::West) == (scheme == ColourScheme::DefaultColours);
    return blue ? QColor(0x8080FF) : QColor(0xFF8080);
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies rows, and QTest runs the matching
// slot once per row.
class TestBattleScores : public QObject {
    Q_OBJECT
private slots:
    // On a fresh board both score entry and the forecast are off. Switching results on must enable
    // both armies' entry, record the option and show a forecast whose caption is the desktop time
    // at the moment of switching.
    void switchingOnOpensEntryAndForecast()
    {
        BattleHarness h(13, 25);
        QVERIFY(!h.battle.score(Army::West).enabled);
        QVERIFY(!h.battle.forecast().shown);

        // The harness was built at 13:25, and the desktop moves to 14:10 before switching on, so
        // the caption reads the switch time rather than the build time.
        h.desktop.set(14, 10);
        h.battle.setBattleResults(true);
        QVERIFY(h.battle.score(Army::West).enabled && h.battle.score(Army::East).enabled);
        QVERIFY(h.battle.options().battleResults);
        const ForecastView forecast = h.battle.forecast();
        QVERIFY(forecast.shown);
        QCOMPARE(forecast.caption, QStringLiteral("14:10"));
        QCOMPARE(forecast.message, QStringLiteral("24:00後に終了(28)"));
        // The remaining time drops from 24:00 to 23:10, exactly the 13:25-to-14:15 span. So it
        // counts from when the board was built, not from 14:10 when results were switched on.
        h.tickAt(14 * 60 + 15); // fifty minutes since the board was built
        QCOMPARE(h.battle.forecast().message, QStringLiteral("23:10後に終了(28)"));
    }

    // Each row is something done after results are switched off. switchingOff requires that none
    // of them changes the scores or the frozen forecast.
    void switchingOff_data()
    {
        QTest::addColumn<BoardAction>("afterwards");
        QTest::newRow("nothing more") << BoardAction([](BattleHarness &) {});
        QTest::newRow("five minutes of ticks") << BoardAction([](BattleHarness &h) {
            for (int m = 1; m <= 5; ++m)
                h.tickAt(Noon + m);
        });
        // Every award size, plus each step size pressed up, down and down again on both armies.
        // With results off, none may move either score.
        QTest::newRow("every award and step") << BoardAction([](BattleHarness &h) {
            for (Army army : {Army::West, Army::East}) {
                for (int points : {150, 200, 500, 600, 700})
                    h.battle.award(army, points);
                for (int step : {1, 10, 100})
                    for (StepDirection direction : {StepDirection::Up, StepDirection::Down, StepDirection::Down})
                        h.battle.stepScore(army, step, direction);
            }
        });
        QTest::newRow("an elapsed time read back") << BoardAction([](BattleHarness &h) { h.enterElapsed("07:00"); });
        QTest::newRow("the settle wait") << BoardAction([](BattleHarness &h) { h.battle.settleTypedScores(); });
        QTest::newRow("a post falls") << BoardAction([](BattleHarness &h) { h.take({17}); });
    }

    // Starts with scores entered and a forecast computed, switches results off, then runs the
    // row's action. Both entries must then be disabled, the typed scores intact, and the forecast
    // hidden but unchanged in caption, message and colour.
    void switchingOff()
    {
        QFETCH(BoardAction, afterwards);
        BattleHarness h;
        h.take({9, 12});
        h.enterScores(QStringLiteral("1500"), QStringLiteral("700"));
        const ForecastView before = h.battle.forecast();
        // A real caption before switching off is what gives the later equality meaning: the
        // forecast was kept, not merely never computed.
        QVERIFY(before.caption != QStringLiteral("--:--"));

        h.battle.setBattleResults(false);
        afterwards(h);

        QVERIFY(!h.battle.score(Army::West).enabled && !h.battle.score(Army::East).enabled);
        QCOMPARE(h.score(Army::West), QStringLiteral("1500"));
        QCOMPARE(h.score(Army::East), QStringLiteral("700"));
        const ForecastView after = h.battle.forecast();
        QVERIFY(!after.shown);
        QCOMPARE(after.caption, before.caption);
        QCOMPARE(after.message, before.message);
        QCOMPARE(after.colour, before.colour);
    }

    // West gains 3 a minute from posts 9 and 12. The tick at 12:20, while off, adds nothing. After
    // switching on at 12:30, the tick at 12:31 adds one minute's 3, so 1000 becomes 1003 rather
    // than counting from 12:10.
    void gainsPauseWhileOff()
    {
        BattleHarness h;
        h.take({9, 12});
        h.enterScores(QStringLiteral("1000"), QStringLiteral("0"));
        h.desktop.set(12, 10);
        h.battle.setBattleResults(false);
        h.tickAt(Noon + 20);
        h.desktop.set(12, 30);
        h.battle.setBattleResults(true);
        h.tickAt(Noon + 31);
        QCOMPARE(h.score(Army::West), QStringLiteral("1003"));
    }

    // What a button adds is the rules' (tests/score); the battle writes it to
    // the army's box, floored and bounded, and waits on it as an edit unless it
    // is an award.
    void scoreButtons_data()
    {
        QTest::addColumn<Army>("army");
        QTest::addColumn<int>("award"); // 0 for a step
        QTest::addColumn<int>("step");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("edit");
        // Still is passed as the direction for award rows too; for a step it is the middle button,
        // which leaves the box unchanged.
        const StepDirection up = StepDirection::Up, down = StepDirection::Down, still = StepDirection::Still;
        // 50 + 100 = 150, written and waited on like typed text.
        QTest::newRow("West 100 up") << Army::West << 0 << 100 << up << "50" << "150" << true;
        // 50 - 100 = -50 is floored to 0, and the write still counts as an edit.
        QTest::newRow("West 100 down stops at 0") << Army::West << 0 << 100 << down << "50" << "0" << true;
        // Up and down write the stepped value, even one the clamp takes back.
        QTest::newRow("East 1 down on 0 is an edit") << Army::East << 0 << 1 << down << "0" << "0" << true;
        // The middle button writes nothing, so the forecast does not wait.
        QTest::newRow("the middle button is no edit") << Army::East << 0 << 100 << still << "50" << "50" << false;
        // 1000 + 600 = 1600. An award is written at once and never makes the forecast wait.
        QTest::newRow("West 600") << Army::West << 600 << 0 << still << "1000" << "1600" << false;
        QTest::newRow("East 150") << Army::East << 150 << 0 << still << "300" << "450" << false;
    }

    // Both boxes are set to 7, the tested army's box is then typed to the row's before value and
    // settled, so nothing is pending when the button acts. Afterwards the other army must still
    // read 7, and the waiting state must match the edit column.
    void scoreButtons()
    {
        QFETCH(Army, army);
        QFETCH(int, award);
        QFETCH(int, step);
        QFETCH(StepDirection, direction);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, edit);
        BattleHarness h;
        h.enterScores(QStringLiteral("7"), QStringLiteral("7"));
        h.battle.editScore(army, before);
        // Without this settle, the text from editScore would leave the forecast waiting, and an
        // award row could not show that awards do not wait.
        h.battle.settleTypedScores();

        if (award)
            h.battle.award(army, award);
        else
            h.battle.stepScore(army, step, direction);
        QCOMPARE(h.score(army), after);
        QCOMPARE(h.score(other(army)), QStringLiteral("7"));
        QCOMPARE(h.forecastWaiting(), edit);
    }

    void typedScoresSettle_data()
    {
        QTest::addColumn<Army>("army");
        QTest::addColumn<QStringList>("typed"); // the box's text after each key
        QTest::addColumn<QString>("settled");
        QTest::addColumn<bool>("waitsAgain");
        QTest::addColumn<QString>("message"); // of the forecast once settled
        const QString nothing = QStringLiteral("24:00後に終了(28)");
        // Reaching 100000 settles to 0, not to 99999. The clamp rewrites the box, which counts as
        // a new edit, hence the second wait.
        QTest::newRow("West at the bound") << Army::West << QStringList{"1", "10", "100", "1000", "10000", "100000"}
                                           << "0" << true << nothing;
        // 99999 is inside the bound, so settling keeps it and no second wait follows.
        QTest::newRow("West just below the bound") << Army::West << QStringList{"99999"} << "99999" << false
                                                   << "06:00後に終了(20)";
        // A negative entry settles to 0, and that rewrite waits once more.
        QTest::newRow("West a negative correction") << Army::West << QStringList{"-", "-5", "-50"} << "0" << true
                                                    << nothing;
        // A cleared box is ordinary typing; the final 250 is in range and is kept as typed.
        QTest::newRow("West cleared, then typed") << Army::West << QStringList{"", "2", "25", "250"} << "250"
                                                  << false << nothing;
        // An empty box settles to the text "0". That counts as a rewrite and waits again.
        QTest::newRow("East emptied") << Army::East << QStringList{""} << "0" << true << nothing;
    }

    // After each keystroke the box must hold exactly the typed text with the forecast waiting. The
    // first settle applies any clamp; the second must leave the value alone and end the wait, and
    // only then is the message read.
    void typedScoresSettle()
    {
        QFETCH(Army, army);
        QFETCH(QStringList, typed);
        QFETCH(QString, settled);
        QFETCH(bool, waitsAgain);
        QFETCH(QString, message);
        BattleHarness h;
        h.battle.setBattleResults(true);
        for (const QString &text : typed) {
            h.battle.editScore(army, text);
            QCOMPARE(h.score(army), text);
            QVERIFY(h.forecastWaiting());
        }

        // A clamp at the end of the wait is an edit of its own and waits once more.
        h.battle.settleTypedScores();
        QCOMPARE(h.score(army), settled);
        QCOMPARE(h.forecastWaiting(), waitsAgain);
        h.battle.settleTypedScores();
        QCOMPARE(h.score(army), settled);
        QVERIFY(!h.forecastWaiting());
        QCOMPARE(h.battle.forecast().message, message);
    }

    // Only text the player types waits for its settle: the board's own writes
    // meanwhile leave it as typed.
    void typedTextOutlivesTheBoardsOwnWrites()
    {
        BattleHarness h;
        h.battle.setBattleResults(true);
        int minute = Noon;
        // Each partial text, a lone minus, an empty box and -5, must survive a post step, an East
        // award and a one-minute tick unchanged. Only the final settle floors the last one to 0.
        for (const QString &typed : {QStringLiteral("-"), QString(), QStringLiteral("-5")}) {
            h.battle.editScore(Army::West, typed);
            h.step(8, PostStep::ForwardWithoutPoints);
            h.battle.award(Army::East, 150);
            h.tickAt(++minute);
            QCOMPARE(h.score(Army::West), typed);
        }
        h.battle.settleTypedScores();
        QCOMPARE(h.score(Army::West), QStringLiteral("0"));
    }

    // The accrual does not clamp: its sum stands until the next evaluation of
    // the forecast (here the elapsed minute of the next tick) resets it.
    void accrualPastTheBoundStandsUntilTheForecast()
    {
        BattleHarness h;
        h.step(15, PostStep::ForwardWithoutPoints, 2); // East 右翼後詰 falls without points: West gains 4
        h.enterScores(QStringLiteral("99999"), QStringLiteral("0"));
        // One minute's gain of 4 takes 99999 to 100003, past the bound, with nothing waiting.
        h.tickAfter(1);
        QCOMPARE(h.score(Army::West), QStringLiteral("100003"));
        QVERIFY(!h.forecastWaiting());

        // The next tick's forecast evaluation finds the out-of-range sum and writes 0. That write
        // is an edit, so the forecast waits until the following settle.
        h.tickAfter(1);
        QCOMPARE(h.score(Army::West), QStringLiteral("0"));
        QVERIFY(h.forecastWaiting());
        h.battle.settleTypedScores();
        QCOMPARE(h.score(Army::West), QStringLiteral("0"));
        QVERIFY(!h.forecastWaiting());
    }

    // A score typed below 0 and left when 戦果表示 is switched off is no longer
    // being typed: any post click floors it.
    void typedScoreFlooredByAPostClickOnceResultsAreOff()
    {
        BattleHarness h;
        h.battle.setBattleResults(true);
        // The order matters: the -5 is typed with results on and never settled. Switching off ends
        // the typing, so the forward step on post 7 floors it to 0.
        h.battle.editScore(Army::West, QStringLiteral("-5"));
        h.battle.setBattleResults(false);
        h.step(7, PostStep::Forward);
        QCOMPARE(h.score(Army::West), QStringLiteral("0"));
    }

    // Credits, debits, steps and awards are the board's own sums: out of range,
    // they are clamped within the call that makes them, and the clamp is an
    // edit the forecast waits on.
    void boardsOwnWritesOutOfRange_data()
    {
        QTest::addColumn<BoardAction>("action");
        QTest::addColumn<QString>("west");
        QTest::addColumn<QString>("east");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QString>("message"); // of the forecast once settled
        // 99500 + 700 = 100200, so the award's own write is 0 and the forecast waits.
        QTest::newRow("an award past the bound") << BoardAction([](BattleHarness &h) {
            h.enterScores(QStringLiteral("99500"), QStringLiteral("600"));
            h.battle.award(Army::West, 700);
        }) << "0" << "600" << true << "24:00後に終了(28)";
        // The award replaces the pending typed 99500 with its clamped sum of 0. East is never
        // written in this row and reads 0.
        QTest::newRow("an award past the bound on typed text") << BoardAction([](BattleHarness &h) {
            h.battle.setBattleResults(true);
            h.battle.editScore(Army::West, QStringLiteral("99500"));
            h.battle.award(Army::West, 700);
        }) << "0" << "0" << true << "24:00後に終了(28)";
        // 99299 + 700 = 99999 lands just inside the bound, so the value is kept and nothing waits.
        QTest::newRow("an award just below the bound") << BoardAction([](BattleHarness &h) {
            h.enterScores(QStringLiteral("99299"), QStringLiteral("600"));
            h.battle.award(Army::West, 700);
        }) << "99999" << "600" << false << "06:00後に終了(20)";
        // 99950 + 100 = 100050, so the step writes 0 for East.
        QTest::newRow("a step past the bound") << BoardAction([](BattleHarness &h) {
            h.enterScores(QStringLiteral("1500"), QStringLiteral("99950"));
            h.battle.stepScore(Army::East, 100, StepDirection::Up);
        }) << "1500" << "0" << true << "24:00後に終了(24)";
        QTest::newRow("a credit past the bound") << BoardAction([](BattleHarness &h) {
            // Taking post 4 without points first means the following forward step is the one that
            // credits East, here from 99800 past the bound.
            h.step(4, PostStep::ForwardWithoutPoints);
            h.enterScores(QStringLiteral("1500"), QStringLiteral("99800"));
            h.step(4, PostStep::Forward);
        }) << "1500" << "0" << true << "24:00後に終了(15)";
        QTest::newRow("a debit below zero") << BoardAction([](BattleHarness &h) {
            h.step(4, PostStep::ForwardWithoutPoints, 2);
            h.enterScores(QStringLiteral("1500"), QStringLiteral("250"));
            h.step(4, PostStep::Back);
        }) << "1500" << "0" << true << "24:00後に終了(24)";
        // The same debit that takes 250 to 0 takes 300.5 to 0.5, so the debit is 300. A fraction
        // inside the range is kept unrounded and does not wait.
        QTest::newRow("a debit to a fraction") << BoardAction([](BattleHarness &h) {
            h.step(4, PostStep::ForwardWithoutPoints, 2);
            h.enterScores(QStringLiteral("1500"), QStringLiteral("300.5"));
            h.step(4, PostStep::Back);
        }) << "1500" << "0.5" << false << "24:00後に終了(24)";
    }

    // The values and the waiting state are checked straight after the action. The settle must then
    // change neither value, and the message is read from the settled forecast.
    void boardsOwnWritesOutOfRange()
    {
        QFETCH(BoardAction, action);
        QFETCH(QString, west);
        QFETCH(QString, east);
        QFETCH(bool, waits);
        QFETCH(QString, message);
        BattleHarness h;
        action(h);
        QCOMPARE(h.score(Army::West), west);
        QCOMPARE(h.score(Army::East), east);
        QCOMPARE(h.forecastWaiting(), waits);

        h.battle.settleTypedScores();
        QCOMPARE(h.score(Army::West), west);
        QCOMPARE(h.score(Army::East), east);
        QCOMPARE(h.battle.forecast().message, message);
    }

    void accrual_data()
    {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("onAt");
        QTest::addColumn<QList<int>>("moves"); // real minutes the clock moves before each tick; back when negative
        QTest::addColumn<QString>("west");
        QTest::addColumn<QString>("east");
        const QList<int> westGainsThree{9, 12};
        const QList<int> eastGainsTwo{3};
        // 3 a minute for five minutes gives 1000 + 15 = 1015.
        QTest::newRow("West 3 a minute for five") << westGainsThree << Noon << QList<int>{5} << "1015" << "2000";
        // 2 a minute for five minutes gives 2000 + 10 = 2010.
        QTest::newRow("East 2 a minute for five") << eastGainsTwo << Noon << QList<int>{5} << "1000" << "2010";
        // Ticks after 2 and then 3 minutes give the same 15 as one five-minute tick.
        QTest::newRow("two ticks add up") << westGainsThree << Noon << QList<int>{2, 3} << "1015" << "2000";
        // From 23:58, three minutes later reads 00:01. The wrap counts as 3 minutes, 3 × 3 = 9,
        // giving 1009.
        QTest::newRow("across midnight") << westGainsThree << 23 * 60 + 58 << QList<int>{3} << "1009" << "2000";
        // A one-minute set-back adds nothing, and the minute forward from there adds 3, so the
        // gain is counted from the latest clock reading.
        QTest::newRow("set back, then on again") << westGainsThree << Noon << QList<int>{-1, 1} << "1003" << "2000";
    }

    void accrual()
    {
        QFETCH(QList<int>, taken);
        QFETCH(int, onAt);
        QFETCH(QList<int>, moves);
        QFETCH(QString, west);
        QFETCH(QString, east);
        // onAt is split into hours and minutes for the harness. Plain accrual within range must
        // never leave the forecast waiting.
        BattleHarness h(onAt / 60, onAt % 60);
        h.take(taken);
        h.enterScores(QStringLiteral("1000"), QStringLiteral("2000"));
        for (int minutes : moves)
            h.tickAfter(minutes);
        QCOMPARE(h.score(Army::West), west);
        QCOMPARE(h.score(Army::East), east);
        QVERIFY(!h.forecastWaiting());
    }

    // Typed 1000 does not accrue while unsettled. After the settle, the tick at 12:06 gives 1018 =
    // 1000 + 6 × 3, so the minutes since 12:00 that passed while waiting are caught up.
    void unsettledScoresCatchUp()
    {
        BattleHarness h;
        h.take({9, 12});
        h.battle.setBattleResults(true);
        h.battle.editScore(Army::West, QStringLiteral("1000"));
        h.tickAt(Noon + 5);
        QCOMPARE(h.score(Army::West), QStringLiteral("1000"));

        h.battle.settleTypedScores();
        h.tickAt(Noon + 6);
        QCOMPARE(h.score(Army::West), QStringLiteral("1018"));
    }

    void forecast_data()
    {
        QTest::addColumn<ColourScheme>("scheme");
        QTest::addColumn<int>("clock");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<QString>("west");
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Winner>("winner");
        // Each row is listed once and added under both schemes by the loops below. Each caption is
        // the clock plus the remaining time, e.g. 12:00 + 08:20 = 20:20 and 12:00 + 01:00 = 13:00.
        const struct {
            const char *name;
            int clock;
            QList<int> taken;
            const char *west, *east, *elapsed, *caption, *message;
            Winner winner;
        } rows[] = {
            {"nothing scored", Noon, {}, "0", "0", "00:00", "12:00", "24:00後に終了(28)", Winner::None},
            {"crushing West lead", Noon, {}, "30000", "10000", "06:00", "終了", "終了条件成立しています(1)", Winner::West},
            {"crushing East lead", Noon, {}, "10000", "30000", "06:00", "終了", "終了条件成立しています(2)", Winner::East},
            {"West lead before six hours", Noon, {}, "30000", "10000", "05:00", "13:00", "01:00後に終了(20)", Winner::West},
            {"West gaining 10", Noon, {17, 16, 12}, "5000", "1000", "01:40", "20:20", "08:20後に終了(4)", Winner::West},
            {"East gaining 2", Noon, {3}, "1000", "9000", "00:00", "20:20", "08:20後に終了(12)", Winner::East},
        };
        for (ColourScheme scheme : {ColourScheme::DefaultColours, ColourScheme::BattleColours}) {
            for (const auto &r : rows)
                QTest::addRow("%s, %s colours", r.name, scheme == ColourScheme::DefaultColours ? "default" : "battle")
                    << scheme << r.clock << r.taken << QString::fromUtf8(r.west) << QString::fromUtf8(r.east)
                    << QString::fromUtf8(r.elapsed) << QString::fromUtf8(r.caption) << QString::fromUtf8(r.message)
                    << r.winner;
        }
    }

    void forecast()
    {
        QFETCH(ColourScheme, scheme);
        QFETCH(int, clock);
        QFETCH(QList<int>, taken);
        QFETCH(QString, west);
        QFETCH(QString, east);
        QFETCH(QString, elapsed);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(Winner, winner);
        // Only the colour scheme varies in the faction choice. The posts are taken, results
        // switched on, then the elapsed time and scores entered, so the forecast is read with all
        // inputs settled.
        BattleHarness h(clock / 60, clock % 60, FactionChoice{4, 2, scheme, 0});
        h.take(taken);
        h.battle.setBattleResults(true);
        h.enterElapsed(elapsed);
        h.enterScores(west, east);

        const ForecastView forecast = h.battle.forecast();
        QCOMPARE(forecast.caption, caption);
        QCOMPARE(forecast.message, message);
        QCOMPARE(forecast.colour, campColour(winner, scheme));
    }

    // The end is shown as the local clock will read it when it comes: a day
    // from 00:30 on the night summer time ends is 23:30.
    void forecastAcrossSummerTime_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("caption");
        // Each row starts near a summer-time change or on an ordinary night. The message must
        // still show the full span, so only the wall-clock caption reflects the shift.
        QTest::newRow("summer time ends") << inBerlin(10, 26, 22, 30) << "23:30";
        QTest::newRow("summer time begins") << inBerlin(3, 30, 23, 30) << "01:30";
        QTest::newRow("an ordinary night") << inBerlin(1, 9, 23, 30) << "00:30";
    }

    void forecastAcrossSummerTime()
    {
        QFETCH(QDateTime, start);
        QFETCH(QString, caption);
        // Skipping rather than failing keeps the suite usable where the system has no zone data.
        if (!Berlin.isValid())
            QSKIP("no Europe/Berlin time zone on this system");
        BattleHarness h(start);
        h.battle.setBattleResults(true);
        QCOMPARE(h.battle.forecast().caption, caption);
        QCOMPARE(h.battle.forecast().message, QStringLiteral("24:00後に終了(28)"));
    }

    void waitingForecast_data()
    {
        QTest::addColumn<BoardAction>("interrupt");
        QTest::newRow("a score being typed")
            << BoardAction([](BattleHarness &h) { h.battle.editScore(Army::East, QStringLiteral("10001")); });
        // The award is in range (31000 + 700), yet the wait begun by the typed text still holds.
        QTest::newRow("an award after a typed score") << BoardAction([](BattleHarness &h) {
            h.battle.editScore(Army::West, QStringLiteral("31000"));
            h.battle.award(Army::West, 700);
        });
        QTest::newRow("the elapsed time being typed")
            << BoardAction([](BattleHarness &h) { h.battle.editElapsedText(QStringLiteral("07:00")); });
    }

    // Every row starts from an end condition that has been met, shown by the end caption, so any
    // move into waiting is visible. Each interrupt must leave the forecast waiting.
    void waitingForecast()
    {
        QFETCH(BoardAction, interrupt);
        BattleHarness h;
        h.battle.setBattleResults(true);
        h.enterElapsed(QStringLiteral("06:00"));
        h.enterScores(QStringLiteral("30000"), QStringLiteral("10000"));
        QCOMPARE(h.battle.forecast().caption, QStringLiteral("終了"));

        interrupt(h);
        QVERIFY(h.forecastWaiting());
    }

    // Settled text that is more than a number counts by its leading number, as
    // ever, and says so until the box is written again.
    void settledTextThatIsMoreThanANumber()
    {
        // "1,200" is kept as written but counted by its leading 1, which the unreadable cue and
        // tooltip report. The award then works from that 1, giving 151, and the new write restores
        // the plain cue.
        BattleHarness h;
        h.enterScores(QStringLiteral("1,200"), QStringLiteral("300"));
        QCOMPARE(h.score(Army::West), QStringLiteral("1,200"));
        QCOMPARE(h.battle.score(Army::West).cue, TextCue::Unreadable);
        QVERIFY(h.battle.score(Army::West).tooltip.contains(QStringLiteral(" 1 ")));
        QCOMPARE(h.battle.score(Army::East).cue, TextCue::Plain);
        h.battle.award(Army::West, 150);
        QCOMPARE(h.score(Army::West), QStringLiteral("151"));
        QCOMPARE(h.battle.score(Army::West).cue, TextCue::Plain);
    }
};

// Runs the tests without a GUI application. The moc include supplies the meta-object code for a
// Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestBattleScores)
#include "tst_battle_scores.moc"
