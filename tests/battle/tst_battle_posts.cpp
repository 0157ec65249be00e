// The posts of the battle: what a post shows in each status, the schedule kept
// across Present, the points of a fallen main general, the rates with the
// balance bar, double clicks and the remembered step, the display switch, what
// build and reset leave, and what the report gathers.
#include "support/battle_harness.h"

#include "clock/clock_helpers.h"

#include <QtTest>

using namespace vantor;
using namespace vantor::testing;
using namespace std::chrono_literals;

namespace {

const FactionChoice BattleColours{Tokugawa, Hojo, ColourScheme::BattleColours, 0};
const FactionChoice Restoration{Tokugawa, Hojo, ColourScheme::DefaultColours, 1};
const QColor Blue(0x8080FF);
const QColor Red(0xFF8080);

// Leaves a trace in everything the common reset puts back, seven minutes on.
void playABit(BattleHarness &h)
{
    h.take({4});
    h.step(12, PostStep::Back);
    h.step(0, PostStep::Forward);
    h.battle.editTimeText(12, QStringLiteral("abc"));
    h.battle.readTypedPlacementTimes();
    h.battle.switchDisplayMode();
    h.battle.switchDisplayMode();
    h.battle.setBattleResults(true);
    h.battle.editScore(Army::West, QStringLiteral("500"));
    h.battle.editScore(Army::East, QStringLiteral("120"));
    h.battle.editElapsedText(QStringLiteral("01:30"));
    h.battle.setAutoPlace(false);
    h.desktop.advanceMinutes(7);
    QCOMPARE(h.battle.post(12).time.cue, TextCue::Unreadable);
}

} // namespace

class TestBattlePosts : public QObject {
    Q_OBJECT
private slots:
    // How each status looks is the rules' (tests/board); the view shows that look
    // with the holder's generals, the army's tag and the schedule.
    void eachStatusShows_data()
    {
        QTest::addColumn<bool>("battleColours");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("general"); // the holder's main general
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("picture"); // 0, 1 the emblems; 2..5 the status icons in tag order
        const QString present = "健在", fighting = "主将戦闘中", awaiting = "主将配置待ち";
        QTest::newRow("West 4 at 0") << false << 4 << 0 << "福田 友弘" << 0x8080FFu << present << "＄徳川" << 0;
        QTest::newRow("West 4 at 2") << false << 4 << 2 << "大塚 則信" << 0xFFC0C0u << awaiting << "＄売却" << 3;
        QTest::newRow("East 12 at 3") << false << 12 << 3 << "梶原 実俊" << 0x8080FFu << present << "＄徳川" << 0;
        // The battle colours swap the armies' colours; each tag keeps its colour.
        QTest::newRow("battle West 0 at 1") << true << 0 << 1 << "上田 家次" << 0xFF0000u << fighting << "＄勧誘" << 5;
    }

    void eachStatusShows()
    {
        QFETCH(bool, battleColours);
        QFETCH(int, slot);
        QFETCH(int, status);
        QFETCH(QString, general);
        QFETCH(QRgb, colour);
        QFETCH(QString, word);
        QFETCH(QString, tag);
        QFETCH(int, picture);
        BattleHarness h(12, 0, battleColours ? BattleColours : FactionChoice{});
        h.step(slot, PostStep::ForwardWithoutPoints, status);
        for (int s = 0; s < SlotCount; ++s)
            QCOMPARE(h.status(s), s == slot ? PostStatus(status) : OwnPresent);

        const PostView p = h.battle.post(slot);
        QCOMPARE(p.generals.main.name, general);
        QCOMPARE(p.colour, QColor(colour));
        QCOMPARE(p.statusWord, word);
        QCOMPARE(p.tag, tag);
        QCOMPARE(p.tagPicture, picture);
        const bool awaits = word == QStringLiteral("主将配置待ち");
        QCOMPARE(p.time.enabled, awaits);
        QCOMPARE(p.time.cue, awaits ? TextCue::Armed : TextCue::Plain);
        QCOMPARE(p.time.text, awaits ? QStringLiteral("13:00") : QString());
        QCOMPARE(p.countdown, awaits ? QStringLiteral("01:00後に配置") : QString());
        QCOMPARE(p.time.tooltip, p.countdown);
    }

    void scheduleKeptAcrossPresent()
    {
        BattleHarness h(12, 0);
        h.step(4, PostStep::Back); // 0 -> 5, due 13:00
        h.desktop.set(12, 10);
        h.step(4, PostStep::Forward); // 5 -> 0 keeps the schedule
        QCOMPARE(h.battle.post(4).time.text, QString());
        QVERIFY(!h.countsDown(4));

        h.desktop.set(12, 25);
        h.step(4, PostStep::Back); // 0 -> 5 brings it back, counting from now
        QCOMPARE(h.status(4), OwnAwaiting);
        QCOMPARE(h.battle.post(4).time.text, QStringLiteral("13:00"));
        QCOMPARE(h.dueMinute(4), 780);
        QCOMPARE(h.battle.post(4).time.cue, TextCue::Armed);
        QCOMPARE(h.battle.post(4).countdown, QStringLiteral("00:35後に配置"));

        // Used up: the next step into an Awaiting status schedules afresh.
        h.step(4, PostStep::Back, 3); // 5 -> 4 -> 3 -> 2
        QCOMPARE(h.status(4), RivalAwaiting);
        QCOMPARE(h.battle.post(4).time.text, QStringLiteral("13:25"));
        QCOMPARE(h.dueMinute(4), 805);
        QCOMPARE(h.battle.post(4).countdown, QStringLiteral("01:00後に配置"));

        // A fresh schedule drops what was kept, too.
        h.step(4, PostStep::Forward); // 2 -> 3 keeps 13:25
        h.desktop.set(12, 40);
        h.step(4, PostStep::Forward, 2); // 3 -> 4 -> 5, due 13:40
        h.step(4, PostStep::Back, 3); // 5 -> 4 -> 3 -> 2
        QCOMPARE(h.battle.post(4).time.text, QStringLiteral("13:40"));
    }

    // A typed time that was never read back comes back unread with its schedule,
    // and the read-back wait starts again for it.
    void restoredTypedTimeIsReadAgain()
    {
        BattleHarness h(12, 0, {}, Battle::Waits{.placementEdit = 20ms});
        h.step(13, PostStep::Back);
        h.step(5, PostStep::Back);
        h.battle.editTimeText(13, QStringLiteral("14:45"));
        h.battle.editTimeText(5, QStringLiteral("15:00"));
        h.step(13, PostStep::Forward); // into Present, the typed time unread
        QTRY_VERIFY(h.countsDown(5)); // the wait has run out while 13 was Present

        h.step(13, PostStep::Back);
        QCOMPARE(h.battle.post(13).time.text, QStringLiteral("14:45"));
        QCOMPARE(h.battle.post(13).time.cue, TextCue::Pending);
        QCOMPARE(h.battle.post(13).countdown, QString());
        QVERIFY(!h.countsDown(13));
        QTRY_VERIFY(h.countsDown(13));
        QCOMPARE(h.dueMinute(13), 885);
        QCOMPARE(h.battle.post(13).countdown, QStringLiteral("02:45後に配置"));
    }

    void pointsOfAFallenMainGeneral_data()
    {
        QTest::addColumn<bool>("results");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("from");
        QTest::addColumn<PostStep>("step");
        QTest::addColumn<QString>("west");
        QTest::addColumn<QString>("east");
        QTest::addColumn<QString>("westBack"); // after a right press straight back
        QTest::addColumn<QString>("eastBack");
        // Both scores start at 1000; who gains what is the rules' (tests/board).
        QTest::newRow("West middle 4 falls") << true << 4 << 1 << PostStep::Forward << "1000" << "1300" << "1000" << "1000";
        QTest::newRow("a step without points credits nothing, the way back still debits")
            << true << 4 << 1 << PostStep::ForwardWithoutPoints << "1000" << "1000" << "1000" << "700";
        QTest::newRow("no points without the battle results")
            << false << 4 << 1 << PostStep::Forward << "1000" << "1000" << "1000" << "1000";
    }

    void pointsOfAFallenMainGeneral()
    {
        QFETCH(bool, results);
        QFETCH(int, slot);
        QFETCH(int, from);
        QFETCH(PostStep, step);
        QFETCH(QString, west);
        QFETCH(QString, east);
        QFETCH(QString, westBack);
        QFETCH(QString, eastBack);
        BattleHarness h;
        h.step(slot, PostStep::ForwardWithoutPoints, from);
        h.enterScores(QStringLiteral("1000"), QStringLiteral("1000"));
        h.battle.setBattleResults(results);

        h.step(slot, step);
        QCOMPARE(h.score(Army::West), west);
        QCOMPARE(h.score(Army::East), east);
        h.step(slot, PostStep::Back);
        QCOMPARE(int(h.status(slot)), from);
        QCOMPARE(h.score(Army::West), westBack);
        QCOMPARE(h.score(Army::East), eastBack);
    }

    // The weights and the cells are the rules' (tests/board); the battle keeps
    // the rates and the bar in step with the posts, in the colours chosen.
    void ratesAndBalanceBar()
    {
        BattleHarness h(12, 0, BattleColours);
        h.take({4});
        QCOMPARE(h.battle.rates(), (Rates{0, 2}));
        const auto cells = h.battle.balance();
        QCOMPARE(cells[BalanceCells - 3], QColor(NeutralGrey));
        QCOMPARE(cells[BalanceCells - 2], Blue);
        QCOMPARE(cells[BalanceCells - 1], Blue);
    }

    void restorationPostsTakeNoInput()
    {
        BattleHarness h(12, 0, Restoration);
        for (int slot : {9, 10, 11}) {
            QVERIFY(!h.battle.post(slot).shown);
            h.step(slot, PostStep::Forward);
            h.battle.doubleClickPost(slot, false);
            h.battle.doubleClickPost(slot, true);
        }
        for (int s = 0; s < SlotCount; ++s)
            QCOMPARE(h.status(s), OwnPresent);
    }

    // The press before a double click has stepped once; the double click steps
    // again with the remembered step, or forward without points on the status word.
    void doubleClicks_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<PostStep>("step");
        QTest::addColumn<bool>("onStatusWord");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("west");
        QTest::addColumn<QString>("east");
        // Both scores start at 1000.
        QTest::newRow("left on 12: the second step credits West") << 12 << PostStep::Forward << false << 0 << 2 << "1300" << "1000";
        QTest::newRow("right on 12: the second step debits East") << 12 << PostStep::Back << false << 0 << 4 << "1000" << "700";
        QTest::newRow("left on 0") << 0 << PostStep::Forward << false << 0 << 2 << "1000" << "1400";
        QTest::newRow("left on 13 from 3") << 13 << PostStep::Forward << false << 3 << 5 << "1000" << "1300";
        QTest::newRow("right on 4 from 2") << 4 << PostStep::Back << false << 2 << 0 << "1000" << "700";
        QTest::newRow("left on the word of 0: no points") << 0 << PostStep::Forward << true << 0 << 2 << "1000" << "1000";
        QTest::newRow("left on the word of 13 from 3") << 13 << PostStep::Forward << true << 3 << 5 << "1000" << "1000";
        QTest::newRow("right on the word of 0: back, then forward") << 0 << PostStep::Back << true << 0 << 0 << "1000" << "1000";
        QTest::newRow("right on the word of 4 from 2: points back once") << 4 << PostStep::Back << true << 2 << 2 << "1000" << "700";
    }

    void doubleClicks()
    {
        QFETCH(int, slot);
        QFETCH(PostStep, step);
        QFETCH(bool, onStatusWord);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, west);
        QFETCH(QString, east);
        BattleHarness h;
        h.step(slot, PostStep::ForwardWithoutPoints, from);
        h.enterScores(QStringLiteral("1000"), QStringLiteral("1000"));

        h.step(slot, step);
        h.battle.doubleClickPost(slot, onStatusWord);

        QCOMPARE(int(h.status(slot)), to);
        QCOMPARE(h.score(Army::West), west);
        QCOMPARE(h.score(Army::East), east);
    }

    void doubleClickRemembersTheLastPressOnAnyPost()
    {
        BattleHarness h;
        h.step(3, PostStep::Back);
        h.step(7, PostStep::Forward);
        h.battle.doubleClickPost(7, false);
        QCOMPARE(h.status(3), OwnAwaiting);
        QCOMPARE(h.status(7), RivalAwaiting);

        h.step(3, PostStep::Back);
        h.battle.doubleClickPost(7, false); // the step back taken on post 3
        QCOMPARE(h.status(3), RivalFighting);
        QCOMPARE(h.status(7), OwnFighting);
    }

    // The order of the modes is the rules' (tests/board).
    void displaySwitchChangesNothingElse()
    {
        BattleHarness h(12, 0, Restoration);
        h.take({4});
        h.battle.editTimeText(4, QStringLiteral("13:007"));
        const QStringList before = h.shown().mid(1); // all but the display mode
        h.battle.switchDisplayMode();
        QCOMPARE(h.battle.displayMode(), DisplayMode::TagsAndEmblems);
        QCOMPARE(h.shown().mid(1), before);
    }

    void startState_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<FactionChoice>("choice");
        QTest::addColumn<QString>("westName");
        QTest::addColumn<QString>("eastName");
        QTest::addColumn<QString>("westGeneral"); // the main general of each army's left rear guard
        QTest::addColumn<QString>("eastGeneral");
        QTest::addColumn<QStringList>("tags"); // West, East
        const struct {
            const char *name;
            FactionChoice choice;
            const char *west, *east, *westGeneral, *eastGeneral, *westTag, *eastTag;
        } rows[] = {
            {"start pair", {}, "徳川家", "北条家", "上田 家次", "伊東 綱延", "＄徳川", "＄北条"},
            {"start pair, battle colours", BattleColours, "徳川家", "北条家", "上田 家次", "伊東 綱延", "＄徳川", "＄北条"},
            {"restoration", {0, 13, ColourScheme::DefaultColours, 1}, "上杉家", "雑賀衆", "金森 景延", "宮田 秀久",
             "＄上杉", "＄雑賀衆"},
            {"restoration, battle colours", {13, 7, ColourScheme::BattleColours, 1}, "雑賀衆", "本願寺", "宮田 秀久",
             "小林 光明", "＄雑賀衆", "＄本願寺"},
            {"great battle", {14, 15, ColourScheme::BattleColours, 0}, "西軍", "東軍", "西軍左後詰将", "東軍左後詰将",
             "＄西軍", "＄東軍"},
        };
        // "build again" comes from another choice, restoration included.
        for (const char *how : {"build", "reset", "build again"}) {
            for (const auto &row : rows)
                QTest::addRow("%s: %s", how, row.name)
                    << QString::fromLatin1(how) << row.choice << QString::fromUtf8(row.west)
                    << QString::fromUtf8(row.east) << QString::fromUtf8(row.westGeneral)
                    << QString::fromUtf8(row.eastGeneral)
                    << QStringList{QString::fromUtf8(row.westTag), QString::fromUtf8(row.eastTag)};
        }
    }

    void startState()
    {
        QFETCH(QString, how);
        QFETCH(FactionChoice, choice);
        QFETCH(QString, westName);
        QFETCH(QString, eastName);
        QFETCH(QString, westGeneral);
        QFETCH(QString, eastGeneral);
        QFETCH(QStringList, tags);
        BattleHarness h(12, 0, how == "build again" ? FactionChoice{2, 3, ColourScheme::DefaultColours, 1} : choice);
        if (how != "build") {
            playABit(h);
            if (how == "reset")
                h.battle.reset();
            else
                h.battle.build(choice);
        }
        const Battle &b = h.battle;

        QCOMPARE(b.title(), QStringLiteral("Vantor　%1×%2　合戦状況").arg(westName, eastName));
        QCOMPARE(b.factionCaption(Army::West), westName + QStringLiteral("(西軍)"));
        QCOMPARE(b.factionCaption(Army::East), eastName + QStringLiteral("(東軍)"));
        // Build writes the clock; reset keeps it.
        QCOMPARE(b.clockCaption(), how == "build again" ? QStringLiteral("12:07") : QStringLiteral("12:00"));
        QCOMPARE(b.post(0).generals.main.name, westGeneral);
        QCOMPARE(b.post(17).generals.main.name, eastGeneral);

        const bool westBlue = choice.Colours == ColourScheme::DefaultColours;
        for (int s = 0; s < SlotCount; ++s) {
            const bool westPost = s < 9;
            const PostView p = b.post(s);
            QCOMPARE(p.statusWord, QStringLiteral("健在"));
            QCOMPARE(p.tag, tags[westPost ? 0 : 1]);
            QCOMPARE(p.colour, westPost == westBlue ? Blue : Red);
            QCOMPARE(p.time.text, QString());
            QVERIFY(!p.time.enabled);
            QCOMPARE(p.time.cue, TextCue::Plain);
            QCOMPARE(p.countdown, QString());
            QCOMPARE(p.due, DueCue::None);
            QCOMPARE(p.shown, !(choice.RestorationFaction && s >= 9 && s <= 11));
        }
        QVERIFY(b.nextPlacements().empty());

        QCOMPARE(b.elapsed().text, QStringLiteral("00:00"));
        QCOMPARE(b.elapsed().cue, TextCue::Plain);
        QCOMPARE(b.displayMode(), DisplayMode::NamesAndStatus);
        QCOMPARE(b.rates(), (Rates{0, 0}));
        for (const QColor &cell : b.balance())
            QCOMPARE(cell, QColor(NeutralGrey));
        for (Army army : {Army::West, Army::East}) {
            QCOMPARE(b.score(army).text, QStringLiteral("0"));
            QVERIFY(!b.score(army).enabled);
        }
        QVERIFY(!b.forecast().shown);
        QCOMPARE(b.forecast().message, QString());
        const OptionsView options = b.options();
        QVERIFY(!options.battleResults);
        QVERIFY(options.autoPlace && options.noticeBox && options.noticeBoxEnabled);
        // The elapsed time counts from here.
        h.tickAfter(1);
        QCOMPARE(b.elapsed().text, QStringLiteral("00:01"));
    }

    void reportGathersTheBoard()
    {
        BattleHarness h(12, 0, Restoration);
        h.step(12, PostStep::Back); // East own awaiting, due 13:00
        h.step(8, PostStep::Back);
        h.battle.editTimeText(8, QString()); // West own awaiting, its time emptied
        h.take({0});                         // East awaiting at a West post, due 13:00
        h.desktop.set(12, 34);
        h.battle.editElapsedText(QStringLiteral("00:34"));
        const QStringList before = h.shown();

        QCOMPARE(h.battle.report(), QStringLiteral("～合戦状況12:34(00:34経過)現在～\r\n"
                                                   "　　　　西　　　　東\r\n"
                                                   "　　　△■■　　　△□\r\n"
                                                   "　　　■■■　　　□□\r\n"
                                                   "　　　■■▲　　　□□\r\n"
                                                   "\r\n"
                                                   "徳川家健在■　　北条家健在□\r\n"
                                                   "徳川家未配置▲　北条家未配置△\r\n"
                                                   "徳川家取付☆　　北条家取付★\r\n"
                                                   "\r\n"
                                                   "～　武将配置予定時刻　～\r\n"
                                                   "徳川家左翼後詰：北条家・伊東 康就(徳川家・上田 家次)→13:00\r\n"
                                                   "徳川家右翼先鋒：徳川家・秋元 康信→不明\r\n"
                                                   "北条家右翼中備：北条家・小笠原 氏経→13:00\r\n"));
        QCOMPARE(h.shown(), before);
    }

    // A paste keeps its printable text only: a line break in a time must not
    // reach the chat as a line of its own.
    void pastedControlCharactersStayOut()
    {
        BattleHarness h;
        h.step(4, PostStep::Back);
        h.battle.editTimeText(4, QStringLiteral("12:30\r\n45"));
        h.battle.editElapsedText(QStringLiteral("\x1b[2J1:00"));
        h.battle.setBattleResults(true);
        h.battle.editScore(Army::West, QStringLiteral("1\u00002"));
        QCOMPARE(h.battle.post(4).time.text, QStringLiteral("12:3045"));
        QCOMPARE(h.battle.elapsed().text, QStringLiteral("[2J1:00"));
        QCOMPARE(h.score(Army::West), QStringLiteral("12"));
        QCOMPARE(h.battle.report().count(QStringLiteral("\r\n")), 12);
    }

    // A screen reader hears where a post is and how it stands, then who holds it
    // and when a general is due, or why the time typed for it is not read; a
    // change is told without the countdown, which changes by the minute.
    void whatAScreenReaderHears()
    {
        BattleHarness h(11, 0);
        QCOMPARE(h.battle.post(4).accessibleName, QStringLiteral("西軍の中翼中備：健在"));
        QCOMPARE(h.battle.post(4).accessibleDescription, QStringLiteral("徳川家・福田 友弘"));
        QCOMPARE(h.battle.post(4).spokenChange, QStringLiteral("健在、徳川家・福田 友弘"));
        h.take({4});
        const QString holder = QStringLiteral("北条家・大塚 則信");
        QCOMPARE(h.battle.post(4).accessibleName, QStringLiteral("西軍の中翼中備：主将配置待ち"));
        QCOMPARE(h.battle.post(4).accessibleDescription, holder + QStringLiteral("、配置予定 12:00（01:00後に配置）"));
        QCOMPARE(h.battle.post(4).spokenChange, QStringLiteral("主将配置待ち、") + holder + QStringLiteral("、配置予定 12:00"));
        QCOMPARE(h.battle.post(13).accessibleName, QStringLiteral("東軍の中翼中備：健在"));

        h.battle.editTimeText(4, QStringLiteral("2"));
        h.battle.readTypedPlacementTimes();
        const PostView unreadable = h.battle.post(4);
        QVERIFY(!unreadable.time.tooltip.isEmpty());
        const QString told = QStringLiteral("、配置予定 2（") + QString(unreadable.time.tooltip).remove(u'\n') + QStringLiteral("）");
        QVERIFY(told.contains(QStringLiteral("読めません")));
        QCOMPARE(unreadable.accessibleDescription, holder + told);
        QCOMPARE(unreadable.spokenChange, QStringLiteral("主将配置待ち、") + holder + told);
    }
};

QTEST_GUILESS_MAIN(TestBattlePosts)
#include "tst_battle_posts.moc"
