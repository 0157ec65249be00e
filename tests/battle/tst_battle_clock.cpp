// The clock of the battle: the ticks with the current and the elapsed time, the
// placement countdown and the due hour, automatic placement with its notice or
// sound, the notice options, and the read-back of typed times.
#include "support/battle_harness.h"
#include "report/notice_sound.h"

#include "clock/clock_helpers.h"
#include "clock/typed_time.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;
using namespace std::chrono_literals;

class TestBattleClock : public QObject {
    Q_OBJECT
private slots:
    void ticksAdvanceElapsedTime_data()
    {
        QTest::addColumn<int>("builtAt");
        QTest::addColumn<int>("before"); // minutes typed in before the ticks
        QTest::addColumn<QList<int>>("moves"); // real minutes the clock moves before each tick; back when negative
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("clock");
        QTest::newRow("minute by minute") << 720 << 0 << QList<int>{1, 0, 1, 1} << "00:03" << "12:03";
        QTest::newRow("midnight, late tick") << 1400 << 0 << QList<int>{140} << "02:20" << "01:40";
        QTest::newRow("asleep for a day and a minute") << 720 << 30 << QList<int>{1441} << "24:31" << "12:01";
        QTest::newRow("set back a minute") << 720 << 30 << QList<int>{-1} << "00:30" << "11:59";
        QTest::newRow("set back across midnight") << 30 << 30 << QList<int>{-60, 1, 29} << "01:00" << "00:00";
        QTest::newRow("set back a day") << 720 << 30 << QList<int>{-1440, 2} << "00:32" << "12:02";
    }

    void ticksAdvanceElapsedTime()
    {
        QFETCH(int, builtAt);
        QFETCH(int, before);
        QFETCH(QList<int>, moves);
        QFETCH(QString, shown);
        QFETCH(QString, clock);
        BattleHarness h(builtAt / 60, builtAt % 60);
        if (before > 0)
            h.enterElapsed(formatMinutesHHMM(before));
        for (int minutes : moves) {
            h.tickAfter(minutes);
            QCOMPARE(h.battle.clockCaption(), clockText(h.desktop.time.time()));
        }
        QCOMPARE(h.battle.elapsed().text, shown);
        QCOMPARE(h.battle.clockCaption(), clock);
    }

    // The East holds every West post (21 a minute) with 80000 points when the
    // wall clock is set back two hours: a minute later the board has gained a
    // minute, not the day the time of day alone would read.
    void clockSetBackIsNoTimeGoneBy()
    {
        BattleHarness h(12, 0);
        h.take({0, 1, 2, 3, 4, 5, 6, 7, 8});
        h.enterScores(QStringLiteral("0"), QStringLiteral("80000"));
        h.tickAfter(1);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("00:01"));
        QCOMPARE(h.score(Army::East), QStringLiteral("80021"));
        const ForecastView before = h.battle.forecast();

        h.tickAfter(-120);
        QCOMPARE(h.battle.clockCaption(), QStringLiteral("10:01"));
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("00:01"));
        QCOMPARE(h.score(Army::East), QStringLiteral("80021"));
        QCOMPARE(h.battle.forecast().message, before.message);
        // The schedules stand as typed: due when the clock reads 13:00.
        QCOMPARE(h.battle.post(0).time.text, QStringLiteral("13:00"));
        QCOMPARE(h.battle.post(0).countdown, QStringLiteral("02:59後に配置"));

        h.tickAfter(1);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("00:02"));
        QCOMPARE(h.score(Army::East), QStringLiteral("80042"));
        h.tickAfter(178);
        QCOMPARE(h.status(0), RivalPresent);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("03:00"));
    }

    // Where summer time begins or ends, a general is due one real hour after
    // the fall, shown as the local clock will then read, and the elapsed time
    // counts real minutes.
    void summerTime_data()
    {
        QTest::addColumn<QDateTime>("fall");
        QTest::addColumn<QString>("due"); // in the time box, and on the clock when it comes
        QTest::newRow("autumn, the first 02:21") << inBerlin(10, 27, 0, 21) << "02:21";
        QTest::newRow("autumn, 01:30, an hour on is twice over") << inBerlin(10, 26, 23, 30) << "02:30";
        QTest::newRow("spring, 01:36") << inBerlin(3, 31, 0, 36) << "03:36";
    }

    void summerTime()
    {
        QFETCH(QDateTime, fall);
        QFETCH(QString, due);
        if (!Berlin.isValid())
            QSKIP("no Europe/Berlin time zone on this system");
        BattleHarness h(fall.addSecs(-30 * 60));
        h.tickAfter(30);
        h.step(4, PostStep::Back);
        QCOMPARE(h.battle.post(4).time.text, due);
        QCOMPARE(h.battle.post(4).countdown, QStringLiteral("01:00後に配置"));

        h.tickAfter(59);
        QCOMPARE(h.status(4), OwnAwaiting);
        QCOMPARE(h.battle.post(4).countdown, QStringLiteral("00:01後に配置"));
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("01:29"));

        h.tickAfter(1);
        QCOMPARE(h.status(4), OwnPresent);
        QCOMPARE(h.battle.clockCaption(), due);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("01:30"));
        QCOMPARE(int(h.closeNotices().size()), 1);
    }

    void elapsedTimeStopsAtItsLimit()
    {
        BattleHarness h(0, 0);
        for (int k = 1; k <= 45; ++k)
            h.tickAt(k % 2 * 720);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("40:00")); // 540 hours, the hours shown modulo 100
        for (int minute : {0, 1, 721, 0}) {
            h.tickAt(minute);
            QCOMPARE(h.battle.elapsed().text, QStringLiteral("46:07"));
        }
    }

    // Text that cannot be read costs the battle nothing: the last good elapsed
    // time runs on, marked until the next edit. The ticks while it is typed
    // leave it be, and the minutes since the last advance count once it is read.
    // How a text reads is the rules' (tests/clock).
    void typedElapsedTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("minutes"); // read back; 20 before the edit, five more to come
        QTest::addColumn<QString>("shown");
        QTest::newRow("minute count") << "90" << true << 90 << "01:30";
        QTest::newRow("hh:mm") << "12:05" << true << 725 << "12:05";
        QTest::newRow("emptied") << "" << true << 0 << "00:00";
        QTest::newRow("three letters") << "abc" << false << 20 << "00:20";
    }

    void typedElapsedTime()
    {
        QFETCH(QString, typed);
        QFETCH(bool, readable);
        QFETCH(int, minutes);
        QFETCH(QString, shown);
        BattleHarness h(10, 0);
        h.tickAt(620);
        h.battle.setBattleResults(true);
        QVERIFY(!h.forecastWaiting());

        h.battle.editElapsedText(typed);
        QVERIFY(h.forecastWaiting());
        QCOMPARE(h.battle.elapsed().cue, TextCue::Pending);
        h.tickAt(622);
        QCOMPARE(h.battle.elapsed().text, typed);

        h.battle.readTypedElapsedTime();
        QCOMPARE(h.battle.elapsed().text, shown);
        QVERIFY(!h.forecastWaiting());

        h.tickAt(625);
        QCOMPARE(h.battle.elapsed().text, formatMinutesHHMM(minutes + 5));
        QCOMPARE(h.battle.elapsed().cue, readable ? TextCue::Plain : TextCue::Unreadable);
        QCOMPARE(h.battle.elapsed().tooltip.contains(QStringLiteral("読めません")), !readable);
        QCOMPARE(h.battle.elapsed().tooltip.contains(QString::fromUtf16(ElapsedTextForms)), !readable);
        h.battle.editElapsedText(QStringLiteral("1"));
        QCOMPARE(h.battle.elapsed().cue, TextCue::Pending);
        QVERIFY(h.battle.elapsed().tooltip.contains(QStringLiteral("10秒後に読み取ります")));
    }

    void dueHour_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("tickAt");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("a minute before") << 600 << 599 << false << "00:01後に配置";
        QTest::newRow("on the minute") << 600 << 600 << true << "";
        QTest::newRow("late, hour still open") << 600 << 659 << true << "";
        QTest::newRow("late, hour closed") << 600 << 660 << false << PlacementPassed;
        QTest::newRow("a day ahead again") << 600 << 661 << false << "22:59後に配置";
        QTest::newRow("23:50, ticked at 00:20") << 1430 << 20 << true << "";
        QTest::newRow("00:30, ticked at 23:59") << 30 << 1439 << false << "00:31後に配置";
    }

    void dueHour()
    {
        QFETCH(int, due);
        QFETCH(int, tickAt);
        QFETCH(bool, placed);
        QFETCH(QString, countdown);
        BattleHarness h;
        h.awaitPlacement(4, due); // an hour before, across midnight too
        QCOMPARE(h.dueMinute(4), due);
        QCOMPARE(h.battle.post(4).time.text, formatMinutesHHMM(due));
        h.tickAt(tickAt);

        QCOMPARE(h.status(4), placed ? OwnPresent : OwnAwaiting);
        QCOMPARE(h.countsDown(4), !placed);
        const PostView p = h.battle.post(4);
        QCOMPARE(p.time.cue, placed ? TextCue::Plain : TextCue::Armed);
        QCOMPARE(p.time.enabled, !placed);
        QCOMPARE(p.countdown, countdown);
        QCOMPARE(p.time.tooltip, countdown);
        QCOMPARE(int(h.closeNotices().size()), placed ? 1 : 0);
        QVERIFY(!h.desktop.sounds.contains(NoticeSoundKind::Information));
    }

    void withoutAutomaticSwitchDuePostWaits_data()
    {
        QTest::addColumn<int>("minutesAfterDue");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("due minute") << 0 << PlacementPassed;
        QTest::newRow("counting to tomorrow") << 61 << "22:59後に配置";
    }

    void withoutAutomaticSwitchDuePostWaits()
    {
        QFETCH(int, minutesAfterDue);
        QFETCH(QString, countdown);
        BattleHarness h;
        h.awaitPlacement(13, 600, RivalAwaiting);
        h.battle.setAutoPlace(false);
        for (int minute = 600; minute <= 600 + minutesAfterDue; minute += 10)
            h.tickAt(minute);
        h.tickAt(600 + minutesAfterDue);

        QCOMPARE(h.status(13), RivalAwaiting);
        QVERIFY(h.countsDown(13));
        QCOMPARE(h.dueMinute(13), 600);
        QCOMPARE(h.battle.post(13).time.cue, TextCue::Armed);
        QCOMPARE(h.battle.post(13).countdown, countdown);
        QVERIFY(!h.battle.hasNotice());
        QVERIFY(h.desktop.sounds.isEmpty());
    }

    void automaticSwitchTickedAgainWithinTheHour()
    {
        BattleHarness h;
        h.awaitPlacement(6, 600);
        h.battle.setAutoPlace(false);
        h.tickAt(610);
        QCOMPARE(h.status(6), OwnAwaiting);

        // Ticking the switch again leaves the notice box unticked: a sound.
        h.battle.setAutoPlace(true);
        h.tickAt(620);
        QCOMPARE(h.status(6), OwnPresent);
        QVERIFY(!h.battle.hasNotice());
        QCOMPARE(h.desktop.sounds, QList<NoticeSoundKind>{NoticeSoundKind::Information});
    }

    void noticeOrSoundPerPlacement_data()
    {
        QTest::addColumn<bool>("noticeBox");
        QTest::addColumn<QList<int>>("due"); // scheduled in the reverse order
        QTest::addColumn<QStringList>("posts"); // the notices begin with, in slot order
        const QStringList three{"徳川家左翼後詰", "徳川家右翼先鋒", "北条家左翼後詰"};
        QTest::newRow("box, three due") << true << QList<int>{0, 8, 17} << three;
        QTest::newRow("sound, three due") << false << QList<int>{0, 8, 17} << QStringList{};
    }

    void noticeOrSoundPerPlacement()
    {
        QFETCH(bool, noticeBox);
        QFETCH(QList<int>, due);
        QFETCH(QStringList, posts);
        BattleHarness h;
        h.awaitPlacement(9, 700);
        for (auto slot = due.crbegin(); slot != due.crend(); ++slot)
            h.awaitPlacement(*slot, 600);
        h.battle.setNoticeBox(noticeBox);
        h.tickAt(600);

        for (int slot : due)
            QCOMPARE(h.status(slot), OwnPresent);
        QCOMPARE(h.status(9), OwnAwaiting);
        const QStringList notices = h.closeNotices();
        QCOMPARE(notices.size(), posts.size());
        for (int k = 0; k < posts.size(); ++k)
            QVERIFY2(notices[k].startsWith(posts[k] + QStringLiteral("：")), qPrintable(notices[k]));
        QCOMPARE(h.desktop.sounds, QList<NoticeSoundKind>(noticeBox ? 0 : due.size(), NoticeSoundKind::Information));
        QCOMPARE(h.desktop.attentionCalls, int(due.size()));
    }

    // A notice is the player's to close when he likes; the battle goes on
    // meanwhile, with the real waits running.
    void noticesNeverStopTheClock()
    {
        BattleHarness h(10, 0, {}, Battle::Waits{2ms, 2ms, 2ms, 2ms});
        h.step(2, PostStep::Back);
        h.battle.editTimeText(2, QStringLiteral("10:00")); // due this minute
        h.take({7});
        h.battle.editTimeText(7, QStringLiteral("10:02"));
        h.battle.readTypedPlacementTimes();
        h.battle.setBattleResults(true); // the East gains 1 a minute for post 7

        QTRY_VERIFY(h.battle.hasNotice());
        const QString first = h.battle.notice().text;
        QVERIFY(first.startsWith(QStringLiteral("徳川家右翼後詰：徳川家・")));
        QCOMPARE(h.status(2), OwnPresent);
        QCOMPARE(h.status(7), RivalAwaiting);

        h.desktop.set(10, 3);
        QTRY_COMPARE(h.battle.elapsed().text, QStringLiteral("00:03"));
        QTRY_COMPARE(h.battle.clockCaption(), QStringLiteral("10:03"));
        QTRY_COMPARE(h.status(7), RivalPresent);
        QTRY_COMPARE(h.score(Army::East), QStringLiteral("3"));
        h.step(8, PostStep::Forward); // the posts take presses with the notice open
        QCOMPARE(h.status(8), OwnFighting);

        // The minutes are counted once, however many ticks come while it is open.
        QSignalSpy ticks(&h.battle, &Battle::clockChanged);
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("00:03"));
        QCOMPARE(h.score(Army::East), QStringLiteral("3"));

        QCOMPARE(h.battle.notice().text, first); // in the order of placement
        h.battle.closeNotice();
        QVERIFY(h.battle.notice().text.startsWith(QStringLiteral("徳川家中翼先鋒：北条家・")));
        h.battle.closeNotice();
        QVERIFY(!h.battle.hasNotice());
    }

    // Whether a typed time is bold, plain or marked unreadable is the board's;
    // how a text reads and which day it means are the rules' (tests/clock, tests/board).
    void typedPlacementTimeAndItsCue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("hh:mm") << "12:45" << true << 765 << "00:45後に配置";
        QTest::newRow("this minute") << "12:00" << true << 720 << PlacementPassed;
        QTest::newRow("61 minutes ago") << "10:59" << true << 659 << "22:59後に配置";
        QTest::newRow("letters") << "abc" << false << 0 << "";
        QTest::newRow("emptied") << "" << false << 0 << "";
    }

    void typedPlacementTimeAndItsCue()
    {
        QFETCH(QString, typed);
        QFETCH(bool, armed);
        QFETCH(int, minute);
        QFETCH(QString, countdown);
        BattleHarness h;
        h.awaitPlacement(5, 780);
        QCOMPARE(h.battle.post(5).time.cue, TextCue::Armed);

        // Until it is read, a typed time counts nothing down and says when it
        // will be read.
        const QString readShortly = QStringLiteral("30秒後に読み取り");
        h.battle.editTimeText(5, typed);
        QVERIFY(!h.countsDown(5));
        QCOMPARE(h.dueMinute(5), -1);
        QCOMPARE(h.battle.post(5).time.cue, typed.isEmpty() ? TextCue::Plain : TextCue::Pending);
        QCOMPARE(h.battle.post(5).countdown, QString());
        QCOMPARE(h.battle.post(5).time.tooltip.contains(readShortly), !typed.isEmpty());

        h.battle.readTypedPlacementTimes();
        QCOMPARE(h.battle.post(5).time.text, typed);
        QCOMPARE(h.countsDown(5), armed);
        QCOMPARE(h.dueMinute(5), armed ? minute : -1);
        // An emptied box asks for no placement and is no error.
        const bool unreadable = !armed && !typed.isEmpty();
        h.battle.setAutoPlace(false); // the ticks below place nothing
        for (int tick = 0; tick < 2; ++tick) {
            const PostView p = h.battle.post(5);
            QCOMPARE(p.time.cue, armed ? TextCue::Armed : unreadable ? TextCue::Unreadable : TextCue::Plain);
            QCOMPARE(p.countdown, countdown);
            if (unreadable) {
                QVERIFY(p.time.tooltip.contains(QStringLiteral("時刻として読めません")));
                QVERIFY(p.time.tooltip.contains(QString::fromUtf16(PlacementTextForms)));
            } else {
                QCOMPARE(p.time.tooltip, countdown);
            }
            h.battle.tick();
        }

        h.battle.editTimeText(5, typed + QStringLiteral("0"));
        QCOMPARE(h.battle.post(5).time.cue, TextCue::Pending);
        QVERIFY(h.battle.post(5).time.tooltip.contains(readShortly));
    }

    void typedTimeWaitsForReadBack()
    {
        BattleHarness h;
        h.awaitPlacement(15, 600);
        h.battle.editTimeText(15, QString());
        h.battle.editTimeText(15, QStringLiteral("10:00"));
        h.tickAt(600);
        QCOMPARE(h.status(15), OwnAwaiting);
        QVERIFY(!h.battle.hasNotice());

        h.battle.readTypedPlacementTimes();
        QCOMPARE(h.battle.post(15).countdown, PlacementPassed);
        h.battle.tick();
        QCOMPARE(h.status(15), OwnPresent);
        QCOMPARE(int(h.closeNotices().size()), 1);
    }

    void noticeOptions_data()
    {
        QTest::addColumn<int>("switches");  // changes of the automatic switch
        QTest::addColumn<bool>("tickBox");  // then a tick of the notice box
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("noticeBox");
        QTest::addColumn<bool>("noticeBoxEnabled");
        QTest::newRow("start") << 0 << false << false << true << true << true;
        QTest::newRow("unticked") << 1 << false << false << false << false << false;
        QTest::newRow("ticked again") << 2 << false << false << true << false << true;
        QTest::newRow("unticked again") << 3 << false << false << false << false << false;
        QTest::newRow("unticked, the box greyed out") << 1 << true << false << false << false << false;
        QTest::newRow("ticked again, the box ticked") << 2 << true << false << true << true << true;
        QTest::newRow("unticked, reset") << 1 << false << true << true << true << true;
        QTest::newRow("ticked again, reset") << 2 << false << true << true << true << true;
    }

    void noticeOptions()
    {
        QFETCH(int, switches);
        QFETCH(bool, tickBox);
        QFETCH(bool, reset);
        QFETCH(bool, automatic);
        QFETCH(bool, noticeBox);
        QFETCH(bool, noticeBoxEnabled);
        BattleHarness h;
        for (int k = 0; k < switches; ++k)
            h.battle.setAutoPlace(!h.battle.options().autoPlace);
        if (tickBox)
            h.battle.setNoticeBox(true);
        if (reset)
            h.battle.reset();

        const OptionsView options = h.battle.options();
        QCOMPARE(options.autoPlace, automatic);
        QCOMPARE(options.noticeBox, noticeBox);
        QCOMPARE(options.noticeBoxEnabled, noticeBoxEnabled);
    }
};

QTEST_GUILESS_MAIN(TestBattleClock)
#include "tst_battle_clock.moc"
