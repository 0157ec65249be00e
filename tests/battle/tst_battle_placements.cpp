// What the battle tells the player about the generals to come: the list of the
// next placements in the order they come due, the warning some minutes ahead
// of a due time, the mark of a post the clock switched and how long it lasts,
// and which notice is which.
#include "support/battle_harness.h"
#include "report/notice_sound.h"


#include <QSignalSpy>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;
using namespace std::chrono_literals;

namespace {

// A post awaiting its general at a due time, the way the player gets there.
struct Awaited {
    int slot;
    int due; // minute of day
    PostStatus awaiting = OwnAwaiting;
};

// The posts scheduled, each an hour before its due time, in the order given
// (the clock only goes forward), automatic placement off so that a post due
// stays on the board.
void schedule(BattleHarness &h, const QList<Awaited> &posts)
{
    h.battle.setAutoPlace(false);
    for (const Awaited &post : posts)
        h.awaitPlacement(post.slot, post.due, post.awaiting);
}

QList<int> listedSlots(const Battle &battle)
{
    QList<int> found;
    for (const PlacementRow &row : battle.nextPlacements())
        found << row.slot;
    return found;
}

QList<int> markedSlots(const Battle &battle)
{
    QList<int> found;
    for (int s = 0; s < SlotCount; ++s)
        if (battle.post(s).marked)
            found << s;
    return found;
}

QList<int> runningMarkWaits(const Battle &battle)
{
    QList<int> found;
    for (int s = 0; s < SlotCount; ++s)
        if (battle.findChild<QTimer *>(QStringLiteral("markWait%1").arg(s))->isActive())
            found << s;
    return found;
}

} // namespace

class TestBattlePlacements : public QObject {
    Q_OBJECT
private slots:
    void nextPlacementsInOrder_data()
    {
        QTest::addColumn<QList<Awaited>>("posts");
        QTest::addColumn<int>("now");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QStringList>("countdowns");
        const QString passed = PlacementPassed;
        QTest::newRow("nothing armed") << QList<Awaited>{} << 720 << QList<int>{} << QStringList{};
        QTest::newRow("soonest first")
            << QList<Awaited>{{7, 730}, {4, 750}, {13, 770, RivalAwaiting}} << 725 << QList<int>{7, 4, 13}
            << QStringList{"00:05後に配置", "00:25後に配置", "00:45後に配置"};
        QTest::newRow("those due come first, the longest waiting first")
            << QList<Awaited>{{13, 700}, {7, 720}, {4, 740}, {2, 780}} << 745 << QList<int>{13, 7, 4, 2}
            << QStringList{passed, passed, passed, "00:35後に配置"};
        QTest::newRow("across midnight") << QList<Awaited>{{1, 1435}, {0, 5}} << 1430 << QList<int>{1, 0}
                                         << QStringList{"00:05後に配置", "00:15後に配置"};
        QTest::newRow("due across midnight first")
            << QList<Awaited>{{1, 1435}, {0, 5}} << 10 << QList<int>{1, 0} << QStringList{passed, passed};
        QTest::newRow("an hour past, still read as passed")
            << QList<Awaited>{{5, 660}, {6, 750}} << 720 << QList<int>{5, 6}
            << QStringList{passed, "00:30後に配置"};
        QTest::newRow("past its hour, the next day's")
            << QList<Awaited>{{5, 659}, {6, 750}} << 720 << QList<int>{6, 5}
            << QStringList{"00:30後に配置", "22:59後に配置"};
        QTest::newRow("a tie keeps the board's order")
            << QList<Awaited>{{16, 750}, {3, 750}, {1, 750}} << 720 << QList<int>{1, 3, 16}
            << QStringList{"00:30後に配置", "00:30後に配置", "00:30後に配置"};
    }

    void nextPlacementsInOrder()
    {
        QFETCH(QList<Awaited>, posts);
        QFETCH(int, now);
        QFETCH(QList<int>, order);
        QFETCH(QStringList, countdowns);
        BattleHarness h;
        schedule(h, posts);
        h.tickAt(now);

        QCOMPARE(listedSlots(h.battle), order);
        QStringList shown;
        for (const PlacementRow &row : h.battle.nextPlacements()) {
            shown << row.countdown;
            QCOMPARE(row.countdown, h.battle.post(row.slot).countdown); // in the board's own words
            QCOMPARE(row.due, h.battle.post(row.slot).due);
        }
        QCOMPARE(shown, countdowns);
    }

    // A row of the list names the post as a screen reader does and the general
    // due there as the notice will; the notice comes as a box or as a sound,
    // with a call for attention either way.
    void placementNotice_data()
    {
        QTest::addColumn<FactionChoice>("choice");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("noticedPost");
        QTest::newRow("West 4 from 5: West places")
            << FactionChoice{} << 4 << 5 << "西軍の中翼中備" << "徳川家・福田 友弘" << "徳川家中翼中備";
        QTest::newRow("West 4 from 2: East places")
            << FactionChoice{} << 4 << 2 << "西軍の中翼中備" << "北条家・大塚 則信" << "徳川家中翼中備";
        QTest::newRow("East 12 from 5: East places")
            << FactionChoice{} << 12 << 5 << "東軍の右翼中備" << "北条家・小笠原 氏経" << "北条家右翼中備";
        QTest::newRow("East 12 from 2: West places")
            << FactionChoice{} << 12 << 2 << "東軍の右翼中備" << "徳川家・梶原 実俊" << "北条家右翼中備";
        QTest::newRow("the houses the board was built with")
            << FactionChoice{0, 13} << 7 << 2 << "西軍の中翼先鋒" << "雑賀衆・牧野 資時" << "上杉家中翼先鋒";
    }

    void placementNotice()
    {
        QFETCH(FactionChoice, choice);
        QFETCH(int, slot);
        QFETCH(int, from);
        QFETCH(QString, post);
        QFETCH(QString, general);
        QFETCH(QString, noticedPost);
        for (const bool box : {true, false}) {
            BattleHarness h(12, 0, choice);
            h.battle.setNoticeBox(box);
            h.awaitPlacement(slot, 780, PostStatus(from));
            const PlacementRow row = h.battle.nextPlacements().at(0);
            QCOMPARE(row.post, post);
            QCOMPARE(row.general, general);
            QCOMPARE(row.dueTime, QStringLiteral("13:00"));
            h.tickAt(780);

            QCOMPARE(int(h.status(slot)), (from + 1) % 6);
            QCOMPARE(h.battle.post(slot).time.text, QString());
            const QString text = noticedPost + u'：' + general + PlacementDue;
            QCOMPARE(h.closeNotices(), box ? QStringList{text} : QStringList{});
            QCOMPARE(h.desktop.sounds, box ? QList<NoticeSoundKind>{} : QList<NoticeSoundKind>{NoticeSoundKind::Information});
            QCOMPARE(h.desktop.attentionCalls, 1);
            h.step(slot, PostStep::Back); // the automatic step kept nothing to restore: an hour from now
            QCOMPARE(h.battle.post(slot).time.text, QStringLiteral("14:00"));
        }
    }

    // A typed time waiting to be read, a step out of waiting and 初期化 take a
    // post off the list; a typed time read back puts it on again.
    void whatTakesAPostOffTheList()
    {
        BattleHarness h(11, 0);
        h.step(4, PostStep::Back);
        h.step(7, PostStep::Back);
        h.step(10, PostStep::Back);
        QSignalSpy changed(&h.battle, &Battle::nextPlacementsChanged);
        h.battle.editTimeText(4, QStringLiteral("11:30"));
        QCOMPARE(listedSlots(h.battle), (QList<int>{7, 10}));
        h.step(10, PostStep::Forward);
        QCOMPARE(listedSlots(h.battle), QList<int>{7});
        h.battle.readTypedPlacementTimes();
        QCOMPARE(listedSlots(h.battle), (QList<int>{4, 7}));
        QCOMPARE(changed.count(), 3);
        h.battle.reset();
        QCOMPARE(listedSlots(h.battle), QList<int>{});
    }

    // At the first tick inside the warning, once per schedule: a warning sound
    // and the taskbar, and the post marked as coming due. A post already due
    // when first seen gets none.
    void warningAhead_data()
    {
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("due");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("warnedAt"); // the tick that warns, -1 for none
        QTest::newRow("5分前, six minutes before") << 5 << 600 << QList<int>{594} << -1;
        QTest::newRow("5分前, five minutes before") << 5 << 600 << QList<int>{594, 595, 596, 599} << 1;
        QTest::newRow("5分前, a late tick inside") << 5 << 600 << QList<int>{590, 598, 599} << 1;
        QTest::newRow("5分前, first seen due") << 5 << 600 << QList<int>{590, 600} << -1;
        QTest::newRow("10分前") << 10 << 600 << QList<int>{589, 590} << 1;
        QTest::newRow("なし") << 0 << 600 << QList<int>{595, 599} << -1;
        QTest::newRow("due 00:02, first at 23:58") << 5 << 2 << QList<int>{1420, 1438, 0, 1} << 1;
    }

    void warningAhead()
    {
        QFETCH(int, lead);
        QFETCH(int, due);
        QFETCH(QList<int>, ticks);
        QFETCH(int, warnedAt);
        BattleHarness h;
        BattleHarness unwarned; // the same battle with no warning
        for (BattleHarness *battle : {&h, &unwarned}) {
            battle->battle.setAutoPlace(false);
            battle->awaitPlacement(4, due, RivalAwaiting);
            battle->battle.setBattleResults(true);
            battle->step(13, PostStep::Forward, 3); // the West holds an East post: it gains a point a minute
        }
        h.battle.setWarningLead(lead);
        unwarned.battle.setWarningLead(0);
        for (int k = 0; k < ticks.size(); ++k) {
            h.tickAt(ticks[k]);
            unwarned.tickAt(ticks[k]);
            const bool warned = warnedAt >= 0 && k >= warnedAt;
            QCOMPARE(h.battle.post(4).due == DueCue::ComingDue, warned);
            QCOMPARE(h.battle.post(4).accessibleDescription.endsWith(QStringLiteral("、まもなく配置")), warned);
            QCOMPARE(h.desktop.sounds, QList<NoticeSoundKind>(warned ? 1 : 0, NoticeSoundKind::Warning));
            QCOMPARE(h.desktop.attentionCalls, warned ? 1 : 0);
            // Nothing else moves: the board, its schedule and scores stand as
            // they would without a warning.
            QCOMPARE(h.battle.report(), unwarned.battle.report());
            QCOMPARE(h.battle.post(4).countdown, unwarned.battle.post(4).countdown);
            QCOMPARE(h.score(Army::West), unwarned.score(Army::West));
            QVERIFY(!h.battle.hasNotice());
        }
    }

    // The mark stays until the post is placed or steps, and goes with the
    // schedule it warned of.
    void warningEnds_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<DueCue>("due");
        QTest::newRow("more ticks") << "tick 599" << DueCue::ComingDue;
        QTest::newRow("placed at the due time") << "place" << DueCue::None;
        QTest::newRow("due, the switch off") << "wait 600" << DueCue::Due;
        QTest::newRow("due hour over, the switch off") << "wait 661" << DueCue::Counting;
        QTest::newRow("stepped by the player") << "press" << DueCue::None;
        QTest::newRow("its time typed over") << "type" << DueCue::None;
        QTest::newRow("warning switched off") << "lead 0" << DueCue::Counting;
        QTest::newRow("warning shortened past it") << "lead 1" << DueCue::Counting;
        QTest::newRow("warning lengthened") << "lead 10" << DueCue::ComingDue;
        QTest::newRow("初期化") << "reset" << DueCue::None;
        // Its due hour over, the due time is a day away, also before the next tick.
        QTest::newRow("clock set on past its hour, a typed time read") << "forward 120" << DueCue::Counting;
    }

    void warningEnds()
    {
        QFETCH(QString, then);
        QFETCH(DueCue, due);
        BattleHarness h;
        h.awaitPlacement(4, 600);
        h.tickAt(596);
        QCOMPARE(h.battle.post(4).due, DueCue::ComingDue);
        const QString action = then.section(u' ', 0, 0);
        const int value = then.section(u' ', 1, 1).toInt();
        if (action == QLatin1String("tick")) {
            h.tickAt(value);
        } else if (action == QLatin1String("place")) {
            h.tickAt(600);
        } else if (action == QLatin1String("wait")) {
            h.battle.setAutoPlace(false);
            for (int minute = 597; minute <= value; ++minute)
                h.tickAt(minute);
        } else if (action == QLatin1String("press")) {
            h.step(4, PostStep::Forward);
        } else if (action == QLatin1String("type")) {
            h.battle.editTimeText(4, QStringLiteral("10:30"));
        } else if (action == QLatin1String("lead")) {
            h.battle.setWarningLead(value);
        } else if (action == QLatin1String("forward")) {
            h.desktop.advanceMinutes(value);
            h.battle.readTypedPlacementTimes();
        } else {
            h.battle.reset();
        }
        QCOMPARE(h.battle.post(4).due, due);
        QCOMPARE(h.desktop.sounds.count(NoticeSoundKind::Warning), 1);
    }

    // A schedule armed again is warned of again.
    void aNewScheduleIsWarnedAgain()
    {
        BattleHarness h;
        h.awaitPlacement(4, 600);
        h.tickAt(597);
        h.battle.editTimeText(4, QStringLiteral("10:10"));
        h.battle.readTypedPlacementTimes();
        h.tickAt(598);
        QCOMPARE(h.battle.post(4).due, DueCue::Counting);
        h.tickAt(605);
        QCOMPARE(h.battle.post(4).due, DueCue::ComingDue);
        QCOMPARE(h.desktop.sounds, (QList<NoticeSoundKind>{NoticeSoundKind::Warning, NoticeSoundKind::Warning}));
    }

    // With the real loop: the tick that enters the warning sounds once, however
    // many ticks follow, and the list and the post follow every minute.
    void theWarningsTick()
    {
        BattleHarness h(11, 0, {}, Battle::Waits{5ms, 10s, 10s, 10s, 10s});
        h.step(4, PostStep::Back); // due 12:00
        QSignalSpy listChanged(&h.battle, &Battle::nextPlacementsChanged);
        h.desktop.set(11, 55, 30);
        QTRY_COMPARE(h.battle.post(4).due, DueCue::ComingDue);
        QCOMPARE(h.battle.post(4).timeLeft, QStringLiteral("00:05後"));
        QCOMPARE(h.battle.nextPlacements().at(0).countdown, QStringLiteral("00:05後に配置"));
        QVERIFY(listChanged.count() >= 1);
        QSignalSpy ticks(&h.battle, &Battle::clockChanged);
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(h.desktop.sounds, QList<NoticeSoundKind>{NoticeSoundKind::Warning});
        h.desktop.set(11, 58);
        QTRY_COMPARE(h.battle.post(4).timeLeft, QStringLiteral("00:02後"));
        QCOMPARE(h.desktop.sounds, QList<NoticeSoundKind>{NoticeSoundKind::Warning});
        h.desktop.set(12, 0);
        QTRY_COMPARE(h.status(4), OwnPresent);
        QCOMPARE(h.battle.post(4).due, DueCue::None);
        QVERIFY(h.battle.nextPlacements().empty());
    }

    // A post the clock switched stays marked while a notice names it, and its
    // few seconds start once that notice is closed; without a notice box they
    // start at once. Each post's mark runs on its own.
    void markLife_data()
    {
        QTest::addColumn<bool>("noticeBox");
        QTest::addColumn<QList<int>>("placed"); // in one tick
        QTest::addColumn<int>("closed");        // notices closed afterwards
        QTest::addColumn<QList<int>>("running"); // mark waits running then
        QTest::newRow("no notice box") << false << QList<int>{4} << 0 << QList<int>{4};
        QTest::newRow("no notice box, two posts") << false << QList<int>{4, 7} << 0 << QList<int>{4, 7};
        QTest::newRow("its notice open") << true << QList<int>{4} << 0 << QList<int>{};
        QTest::newRow("its notice closed") << true << QList<int>{4} << 1 << QList<int>{4};
        QTest::newRow("two, the first notice closed") << true << QList<int>{4, 7} << 1 << QList<int>{4};
        QTest::newRow("two, both closed") << true << QList<int>{4, 7} << 2 << QList<int>{4, 7};
    }

    void markLife()
    {
        QFETCH(bool, noticeBox);
        QFETCH(QList<int>, placed);
        QFETCH(int, closed);
        QFETCH(QList<int>, running);
        BattleHarness h(11, 0, {}, Battle::Waits{10s, 10s, 10s, 10s, 20ms});
        for (int slot : placed)
            h.step(slot, PostStep::Back);
        h.battle.setNoticeBox(noticeBox);
        h.tickAt(12 * 60);
        for (int k = 0; k < closed; ++k)
            h.battle.closeNotice();

        QCOMPARE(markedSlots(h.battle), placed);
        QCOMPARE(runningMarkWaits(h.battle), running);
        // Gathered afresh: Qt 6.4 compares an emptied list with an empty one
        // by handing memcmp a null pointer, which the sanitizers stop at.
        QList<int> held;
        for (int slot : placed)
            if (!running.contains(slot))
                held << slot;
        QTRY_COMPARE(markedSlots(h.battle), held); // the real loop clears those let go
        QVERIFY(runningMarkWaits(h.battle).isEmpty());
    }

    void aTypedTimeReadIsMarkedForAMoment()
    {
        BattleHarness h(11, 0, {}, Battle::Waits{10s, 10s, 10s, 10s, 20ms});
        h.step(4, PostStep::Back);
        h.step(7, PostStep::Back);
        h.battle.editTimeText(7, QStringLiteral("13:00"));
        h.battle.readTypedPlacementTimes();
        QCOMPARE(markedSlots(h.battle), QList<int>{7});
        QTRY_COMPARE(markedSlots(h.battle), QList<int>{});
    }

    void resetTakesTheMarksAway()
    {
        BattleHarness h(11, 0);
        h.step(4, PostStep::Back);
        h.tickAt(12 * 60);
        h.battle.reset();
        QCOMPARE(markedSlots(h.battle), QList<int>{});
        h.battle.closeNotice(); // the notice of the board before
        QCOMPARE(runningMarkWaits(h.battle), QList<int>{});
    }

    // Notices that come together say which is which and when each was due; the
    // designed text stays as it is.
    void noticesSayWhichAndWhen()
    {
        BattleHarness h;
        h.awaitPlacement(4, 600);
        h.awaitPlacement(7, 600);
        h.awaitPlacement(12, 605);
        h.tickAt(600);
        QCOMPARE(h.battle.notice().details, QStringLiteral("配置予定時刻 10:00（1/2）"));
        QVERIFY(h.battle.notice().text.startsWith(QStringLiteral("徳川家中翼中備：徳川家・")));
        QVERIFY(h.battle.notice().text.endsWith(PlacementDue));
        h.tickAt(606); // a third comes while the first is open
        QCOMPARE(h.battle.notice().details, QStringLiteral("配置予定時刻 10:00（1/3）"));
        h.battle.closeNotice();
        QCOMPARE(h.battle.notice().details, QStringLiteral("配置予定時刻 10:00（2/3）"));
        h.battle.closeNotice();
        QCOMPARE(h.battle.notice().details, QStringLiteral("配置予定時刻 10:05（3/3）"));
        h.battle.closeNotice();
        h.awaitPlacement(4, 700);
        h.tickAt(700);
        QCOMPARE(h.battle.notice().details, QStringLiteral("配置予定時刻 11:40")); // alone again
        QCOMPARE(h.desktop.sounds.count(NoticeSoundKind::Information), 0);
    }
};

QTEST_GUILESS_MAIN(TestBattlePlacements)
#include "tst_battle_placements.moc"
