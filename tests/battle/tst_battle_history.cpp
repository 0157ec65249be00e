// 元に戻す on the battle: every kind of change the player makes is taken back
// to the board exactly as it stood before it, keys typed into a box count as one
// change, the waits follow the board that comes back, and the clock then does
// again what it did since.
#include "support/battle_harness.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace vantor;
using namespace vantor::testing;
using namespace std::chrono_literals;

using BoardAction = std::function<void(BattleHarness &)>;
Q_DECLARE_METATYPE(BoardAction)

namespace {

// A board with something everywhere: posts at every kind of status, a typed
// time waiting to be read, scores, an elapsed time, a restored schedule kept.
void playABit(BattleHarness &h)
{
    h.take({4, 13});
    h.step(12, PostStep::Back);
    h.step(0, PostStep::Forward);
    h.step(7, PostStep::Back);
    h.step(7, PostStep::Forward); // 5 -> 0 keeps its schedule
    h.enterScores(QStringLiteral("1500"), QStringLiteral("300"));
    h.enterElapsed(QStringLiteral("1:10"));
    h.battle.switchDisplayMode();
    h.desktop.advanceMinutes(3);
    h.battle.tick();
    h.battle.editTimeText(12, QStringLiteral("13:20"));
}

// The board as the tests take it before a change: its typed time read, and the
// marks of what changed a moment ago gone, as an undo leaves none.
QStringList settled(BattleHarness &h)
{
    h.battle.readTypedPlacementTimes();
    for (int s = 0; s < SlotCount; ++s)
        h.battle.clearMark(s);
    return h.shown();
}

// How the posts stand and what they earn; the clock and the countdowns run on
// while changes are taken back.
QStringList standing(const Battle &battle)
{
    QStringList all{QString::number(battle.rates().west), QString::number(battle.rates().east)};
    for (int s = 0; s < SlotCount; ++s)
        all << battle.post(s).statusWord + battle.post(s).tag + battle.post(s).colour.name();
    return all;
}

bool waits(const Battle &battle, const char *name)
{
    return battle.findChild<QTimer *>(QLatin1String(name))->isActive();
}

} // namespace

class TestBattleHistory : public QObject {
    Q_OBJECT
private slots:
    void eachChangeIsTakenBack_data()
    {
        QTest::addColumn<BoardAction>("change");
        const auto row = [](const char *name, BoardAction change) { QTest::newRow(name) << change; };
        row("a left press", [](BattleHarness &h) { h.step(3, PostStep::Forward); });
        row("a right press restoring a schedule", [](BattleHarness &h) { h.step(7, PostStep::Back); });
        row("a middle press", [](BattleHarness &h) { h.step(4, PostStep::ForwardWithoutPoints); });
        row("a press that credits points", [](BattleHarness &h) { h.step(0, PostStep::Forward); });
        row("a double click", [](BattleHarness &h) { h.battle.doubleClickPost(5, false); });
        row("初期化", [](BattleHarness &h) { h.battle.reset(); });
        row("勢力選択", [](BattleHarness &h) { h.battle.build({0, 13, ColourScheme::BattleColours, 1}); });
        row("a score step", [](BattleHarness &h) { h.battle.stepScore(Army::East, 100, StepDirection::Down); });
        row("an award", [](BattleHarness &h) { h.battle.award(Army::West, 700); });
        row("a typed time, read", [](BattleHarness &h) {
            h.battle.editTimeText(4, QStringLiteral("14:05"));
            h.battle.readTypedPlacementTimes();
        });
        row("an elapsed time, read", [](BattleHarness &h) { h.enterElapsed(QStringLiteral("2:00")); });
        row("a score, settled", [](BattleHarness &h) {
            h.battle.editScore(Army::West, QStringLiteral("99"));
            h.battle.settleTypedScores();
        });
        row("automatic placement off", [](BattleHarness &h) { h.battle.setAutoPlace(false); });
        row("the notice box off", [](BattleHarness &h) { h.battle.setNoticeBox(false); });
        row("戦果表示 off", [](BattleHarness &h) { h.battle.setBattleResults(false); });
        row("the display mode", [](BattleHarness &h) { h.battle.switchDisplayMode(); });
        row("the warning ahead", [](BattleHarness &h) { h.battle.setWarningLead(10); });
    }

    void eachChangeIsTakenBack()
    {
        QFETCH(BoardAction, change);
        BattleHarness h;
        playABit(h);
        const QStringList before = settled(h);
        QSignalSpy history(&h.battle, &Battle::historyChanged);
        QSignalSpy factions(&h.battle, &Battle::factionsChanged);
        QSignalSpy posts(&h.battle, &Battle::postChanged);

        change(h);
        QCOMPARE_NE(h.shown(), before);
        QVERIFY(h.battle.canUndo());
        QVERIFY(history.count() >= 1);
        history.clear();
        factions.clear();
        posts.clear();

        h.battle.undo();
        QCOMPARE(h.shown(), before);
        QCOMPARE(history.count(), 1);
        QCOMPARE(factions.count(), 1); // the window redraws the emblems, too
        QCOMPARE(posts.count(), SlotCount);
        QVERIFY(!waits(h.battle, "placementEditWait"));
        QVERIFY(!waits(h.battle, "elapsedEditWait"));
        QVERIFY(!waits(h.battle, "scoreSettleWait"));
    }

    // Calls that change nothing are no change to take back.
    void callsThatChangeNothingLeaveNoStep_data()
    {
        QTest::addColumn<BoardAction>("call");
        const auto row = [](const char *name, BoardAction call) { QTest::newRow(name) << call; };
        row("an award without 戦果表示", [](BattleHarness &h) { h.battle.award(Army::West, 150); });
        row("a step without 戦果表示", [](BattleHarness &h) { h.battle.stepScore(Army::West, 1, StepDirection::Up); });
        row("the notice box as it is", [](BattleHarness &h) { h.battle.setNoticeBox(true); });
        row("automatic placement as it is", [](BattleHarness &h) { h.battle.setAutoPlace(true); });
        row("a press on an absent post", [](BattleHarness &h) { h.step(10, PostStep::Forward); });
        row("the ticks and read-backs", [](BattleHarness &h) {
            h.tickAfter(70);
            h.battle.readTypedPlacementTimes();
            h.battle.readTypedElapsedTime();
            h.battle.settleTypedScores();
        });
    }

    void callsThatChangeNothingLeaveNoStep()
    {
        QFETCH(BoardAction, call);
        BattleHarness h(12, 0, {4, 2, ColourScheme::DefaultColours, 1});
        h.step(3, PostStep::Forward);
        call(h);
        h.battle.undo();
        QCOMPARE(h.status(3), OwnPresent);
        QVERIFY(!h.battle.canUndo());
    }

    // One step after another, in order, as far back as a hundred changes.
    void stepsAreTakenBackInOrder()
    {
        BattleHarness h;
        QVERIFY(!h.battle.canUndo()); // the board at start-up is no change
        QList<QStringList> boards;
        for (int k = 0; k < 120; ++k) {
            boards << standing(h.battle);
            h.step(k % SlotCount, k % 3 == 2 ? PostStep::Back : PostStep::Forward);
            if (k % 10 == 0)
                h.tickAfter(1);
        }
        for (int k = 119; k >= 20; --k) {
            QVERIFY(h.battle.canUndo());
            h.battle.undo();
            QCOMPARE(standing(h.battle), boards[k]);
        }
        QVERIFY(!h.battle.canUndo());
        h.battle.undo(); // nothing left: nothing happens
        QCOMPARE(standing(h.battle), boards[20]);
    }

    // Keys typed into one box are one change, read back or not; the typing
    // starts anew after the read-back, or in another box.
    void typingIsOneChange_data()
    {
        QTest::addColumn<BoardAction>("type");
        QTest::addColumn<BoardAction>("readBack");
        QTest::addColumn<QString>("wait");
        const auto keys = [](std::function<void(BattleHarness &, const QString &)> key, QStringList texts) {
            return BoardAction([=](BattleHarness &h) {
                for (const QString &text : texts)
                    key(h, text);
            });
        };
        QTest::newRow("a post's time")
            << keys([](BattleHarness &h, const QString &t) { h.battle.editTimeText(4, t); },
                    {"1", "14", "14:", "14:5", "14:50"})
            << BoardAction([](BattleHarness &h) { h.battle.readTypedPlacementTimes(); }) << "placementEditWait";
        QTest::newRow("the elapsed time")
            << keys([](BattleHarness &h, const QString &t) { h.battle.editElapsedText(t); }, {"", "2", "2:", "2:45"})
            << BoardAction([](BattleHarness &h) { h.battle.readTypedElapsedTime(); }) << "elapsedEditWait";
        QTest::newRow("a score")
            << keys([](BattleHarness &h, const QString &t) { h.battle.editScore(Army::East, t); }, {"3", "", "-", "-5"})
            << BoardAction([](BattleHarness &h) { h.battle.settleTypedScores(); }) << "scoreSettleWait";
    }

    void typingIsOneChange()
    {
        QFETCH(BoardAction, type);
        QFETCH(BoardAction, readBack);
        QFETCH(QString, wait);
        const QByteArray waitName = wait.toLatin1();
        for (const bool readFirst : {false, true}) {
            BattleHarness h;
            playABit(h);
            const QStringList before = settled(h);
            type(h);
            QVERIFY(waits(h.battle, waitName));
            if (readFirst)
                readBack(h);

            h.battle.undo();
            QCOMPARE(h.shown(), before);
            // The text went with the change: no read-back runs on what came back.
            QVERIFY(!waits(h.battle, waitName));

            // Typing again after the read-back is a change of its own.
            h.battle.tick(); // any step in between ends nothing: only the read-back does
            type(h);
            readBack(h);
            const QStringList typedOnce = settled(h);
            type(h);
            h.battle.undo();
            QCOMPARE(h.shown(), typedOnce);
        }
    }

    // A typed time or score left unread by the change taken back is read a
    // full wait after the undo, on the board that came back.
    void unreadTextComingBackIsReadAgain()
    {
        BattleHarness h(12, 0, {}, Battle::Waits{.placementEdit = 40ms, .scoreSettle = 40ms});
        h.step(4, PostStep::Back);
        h.battle.setBattleResults(true);
        h.battle.editTimeText(4, QStringLiteral("12:30"));
        h.battle.editScore(Army::West, QStringLiteral("-5"));
        h.battle.setAutoPlace(false);
        QTRY_VERIFY(h.countsDown(4));
        QTRY_VERIFY(!h.forecastWaiting());

        h.battle.undo();
        QVERIFY(!h.countsDown(4));
        QCOMPARE(h.score(Army::West), QStringLiteral("-5"));
        QVERIFY(h.forecastWaiting());
        QTRY_VERIFY(h.countsDown(4));
        QCOMPARE(h.battle.post(4).countdown, QStringLiteral("00:30後に配置"));
        QTRY_COMPARE(h.score(Army::West), QStringLiteral("0"));
        QTRY_VERIFY(!h.forecastWaiting());
    }

    // 初期化 at 12:30 by mistake, taken back at 13:10: the elapsed time and the
    // accrual catch up, and the posts due at 13:00 are placed at the next tick.
    void theClockDoesAgainWhatItDid()
    {
        BattleHarness h;
        h.take({9, 12}); // West gains 3 a minute
        h.enterScores(QStringLiteral("1000"), QStringLiteral("0"));
        h.step(4, PostStep::Back); // due 13:00
        h.tickAt(12 * 60 + 30);
        QCOMPARE(h.score(Army::West), QStringLiteral("1090"));
        h.battle.reset();
        for (int minute : {12 * 60 + 31, 12 * 60 + 50, 13 * 60 + 9})
            h.tickAt(minute);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("00:39"));

        h.battle.undo();
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("00:30"));
        QCOMPARE(h.status(4), OwnAwaiting);
        QCOMPARE(h.battle.clockCaption(), QStringLiteral("13:09")); // the clock is not taken back
        h.tickAt(13 * 60 + 10);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("01:10"));
        QCOMPARE(h.score(Army::West), QStringLiteral("1210"));
        QCOMPARE(h.status(4), OwnPresent);
        QCOMPARE(h.status(12), RivalPresent);
        QCOMPARE(int(h.closeNotices().size()), 3);
    }
};

QTEST_GUILESS_MAIN(TestBattleHistory)
#include "tst_battle_history.moc"
