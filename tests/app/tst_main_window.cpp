// What the window adds to the battle: the player's mouse and keys reach the
// battle from the right controls, each view draws what the battle holds with
// its cue, the menus ask before they destroy, and placement notices come one at
// a time while the board goes on. The rules themselves are the battle's tests.
#include "support/clocked_desktop.h"
#include "support/window_harness.h"

#include "app/balance_bar.h"
#include "app/board_text_box.h"
#include "app/post_widget.h"
#include "app/system_desktop.h"
#include "board/text_contrast.h"
#include "score/score_rules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;

namespace {

// Presses on the window where the player would, so that Qt itself finds the
// control under the pointer.
QPoint onWindow(const QWidget *control, QPoint at)
{
    return control->mapTo(control->window(), at);
}

PostWidget::PaintedPart painted(const PostWidget *post, PostWidget::Part part)
{
    return post->paintedParts()[int(part)];
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The chooser first, then the board as the battle holds it: a post in its
    // army's colour with words that read on it; once it falls, the balance bar
    // filled from the East's end and named for what it shows.
    void startsWithTheChooserThenTheBoard()
    {
        WindowHarness h;
        QCOMPARE(h.choicesMade, 1);
        QCOMPARE(h.window->windowTitle(), QStringLiteral("Vantor　徳川家×北条家　合戦状況"));
        QCOMPARE(h.find<QLabel>(QStringLiteral("westFactionCaption"))->text(), QStringLiteral("徳川家(西軍)"));
        QCOMPARE(h.post(4)->title(), QStringLiteral("中翼中備"));
        h.battle->stepPost(4, PostStep::Forward); // West fighting: strong blue
        const QPalette colours = h.post(4)->palette();
        QCOMPARE(colours.color(QPalette::Window), QColor(0x0000FF));
        QCOMPARE(colours.color(QPalette::WindowText), readableTextColour(QColor(0x0000FF)));
        QCOMPARE(painted(h.post(4), PostWidget::Part::StatusWord).text, QStringLiteral("主将戦闘中"));
        h.battle->stepPost(4, PostStep::Forward);
        auto *bar = h.find<BalanceBar>(QStringLiteral("balanceBar"));
        const QImage cells = bar->grab().toImage();
        const auto cell = [&](int k) { return cells.pixelColor(bar->cellRect(k).center() * cells.devicePixelRatio()); };
        QCOMPARE(cell(BalanceCells - 1), QColor(0xFF8080));
        QCOMPARE(cell(BalanceCells - 3), QColor(0xE0E0E0));
        QCOMPARE(bar->accessibleName(), QStringLiteral("毎分の戦果の差 東軍が毎分 2 多く得ています"));
    }

    void pressesOnAPostReachTheBattle_data()
    {
        // Where on post 4 the pointer is: a painted part, the time box, or the frame.
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<int>("status");

        QTest::newRow("left on the main general") << "main name" << Qt::LeftButton << false << 1;
        QTest::newRow("right on the frame") << "frame" << Qt::RightButton << false << 5;
        QTest::newRow("middle on the vice general") << "vice name" << Qt::MiddleButton << false << 1;
        QTest::newRow("left double on the main general") << "main name" << Qt::LeftButton << true << 2;
        QTest::newRow("right double on the status word") << "status word" << Qt::RightButton << true << 0;
        QTest::newRow("a greyed-out time box is no part of the post") << "time box" << Qt::LeftButton << false << 0;
        QTest::newRow("the back button steps nothing") << "frame" << Qt::BackButton << false << 0;
        QTest::newRow("nor twice") << "main name" << Qt::BackButton << true << 0;
    }
    void pressesOnAPostReachTheBattle()
    {
        QFETCH(QString, where);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, twice);
        QFETCH(int, status);

        WindowHarness h;
        h.show();
        const PostWidget *post = h.post(4);
        const auto *timeBox = post->findChild<QWidget *>(QStringLiteral("timeBox"));
        const QHash<QString, QPoint> places{
            {QStringLiteral("main name"), painted(post, PostWidget::Part::MainName).rect.center()},
            {QStringLiteral("vice name"), painted(post, PostWidget::Part::ViceName).rect.center()},
            {QStringLiteral("status word"), painted(post, PostWidget::Part::StatusWord).rect.center()},
            {QStringLiteral("time box"), timeBox->mapTo(post, timeBox->rect().center())},
            {QStringLiteral("frame"), QPoint(2, post->height() / 2)},
        };
        const QPoint at = onWindow(post, places.value(where));
        if (twice)
            QTest::mouseDClick(h.window->windowHandle(), button, {}, at);
        else
            QTest::mouseClick(h.window->windowHandle(), button, {}, at);
        QCOMPARE(int(h.battle->post(4).status), status);
    }

    // The board opens with the keys on its first post. The posts are one stop
    // in the Tab chain; the arrows move between them by their places on the
    // board, and keys play the post with the focus. A post played with the
    // mouse leaves no post with the keyboard, also one that had it: a key after
    // a click changes nothing.
    void theKeyboardPlaysTheBoard()
    {
        WindowHarness h(11, 0);
        h.show();
        const auto keys = [&](QList<QPair<int, Qt::KeyboardModifiers>> pressed) {
            for (auto [key, modifiers] : pressed)
                QTest::keyClick(h.window->windowHandle(), Qt::Key(key), modifiers);
        };
        const auto click = [&](int slot) {
            QTest::mouseClick(h.window->windowHandle(), Qt::LeftButton, {}, onWindow(h.post(slot), QPoint(2, 40)));
            QCOMPARE(int(h.battle->post(slot).status), int(OwnFighting));
            QVERIFY(!qobject_cast<PostWidget *>(QApplication::focusWidget()));
            QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            keys({{Qt::Key_Space, {}}});
            QCOMPARE(int(h.battle->post(slot).status), int(OwnFighting));
        };
        QCOMPARE(QApplication::focusWidget(), h.post(0));
        click(8);

        QWidget *elapsed = h.find<QWidget>(QStringLiteral("elapsedBox"));
        elapsed->setFocus();
        keys({{Qt::Key_Tab, {}}});
        QCOMPARE(QApplication::focusWidget(), h.post(0));
        keys({{Qt::Key_Right, {}}, {Qt::Key_Down, {}}, {Qt::Key_Space, {}}});
        QCOMPARE(QApplication::focusWidget(), h.post(4));
        QCOMPARE(int(h.battle->post(4).status), int(OwnFighting));
        keys({{Qt::Key_Space, Qt::ShiftModifier}, {Qt::Key_Backspace, {}}, {Qt::Key_Space, Qt::ControlModifier}});
        QCOMPARE(int(h.battle->post(4).status), int(OwnPresent));
        keys({{Qt::Key_Return, {}}, {Qt::Key_Return, {}}, {Qt::Key_Up, {}}, {Qt::Key_Up, {}}});
        QCOMPARE(int(h.battle->post(4).status), int(RivalAwaiting));
        QCOMPARE(QApplication::focusWidget(), h.post(3)); // the top edge stops it

        // Tab leaves the board and comes back to the post it left.
        keys({{Qt::Key_Tab, {}}});
        QVERIFY(QApplication::focusWidget() != h.post(3));
        keys({{Qt::Key_Backtab, {}}});
        QCOMPARE(QApplication::focusWidget(), h.post(3));

        // A digit goes into an awaiting post's time box; Enter hands the keys back.
        keys({{Qt::Key_Down, {}}, {Qt::Key_1, {}}, {Qt::Key_2, {}}, {Qt::Key_Colon, {}}, {Qt::Key_3, {}}, {Qt::Key_0, {}}});
        QCOMPARE(h.battle->post(4).time.text, QStringLiteral("12:30"));
        keys({{Qt::Key_Return, {}}});
        QCOMPARE(QApplication::focusWidget(), h.post(4));
        QCOMPARE(int(h.battle->post(4).status), int(RivalAwaiting));
        keys({{Qt::Key_F2, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Right, {}}, {Qt::Key_F2, {}}});
        QCOMPARE(QApplication::focusWidget(), h.post(7)); // nothing awaits there: no box to edit
        click(7);
    }

    // The cue of a typed time is the battle's, and a resize keeps it.
    void aTypedTimeShowsItsCueAtEveryScale()
    {
        WindowHarness h(11, 0);
        h.show();
        h.battle->stepPost(4, PostStep::Back);
        auto *box = h.post(4)->findChild<BoardTextBox *>(QStringLiteral("timeBox"));
        QVERIFY(box->font().bold());
        QCOMPARE(box->toolTip(), QStringLiteral("01:00後に配置"));

        h.battle->editTimeText(4, QStringLiteral("12:30"));
        QVERIFY(!box->font().bold());
        h.battle->readTypedPlacementTimes();
        QVERIFY(box->font().bold());
        h.window->resize(h.window->size() * 1.5);
        QTRY_VERIFY(box->font().pointSizeF() > 11.25);
        QVERIFY(box->font().bold());

        h.battle->editTimeText(4, QStringLiteral("abc"));
        h.battle->readTypedPlacementTimes();
        QCOMPARE(box->palette().color(QPalette::Text), QColor(UnreadableTextColour));
        h.window->resize(h.window->size() / 1.5);
        QTRY_VERIFY(box->font().pointSizeF() <= 11.25);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(UnreadableTextColour));
        h.battle->editTimeText(4, QStringLiteral("ab"));
        QVERIFY(box->palette().color(QPalette::Text) != QColor(UnreadableTextColour));
    }

    // Each cue of a box is told apart by its shape, not its colour alone, and
    // none wears a colour of the armies, the reds and blues of the board.
    void cuesLookApartInNoArmysColour()
    {
        const auto ink = [](const QImage &image) {
            QList<bool> marked;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    marked.append(image.pixel(x, y) != image.pixel(image.width() - 3, image.height() / 2));
            return marked;
        };
        const auto armyLike = [](const QImage &image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const int hue = c.hsvHue();
                    if (c.hsvSaturation() > 80 && (hue < 15 || hue > 345 || (hue > 200 && hue < 280)))
                        return true;
                }
            return false;
        };
        BoardTextBox box;
        box.setAlignment(Qt::AlignCenter);
        box.resize(100, 26);
        QList<QList<bool>> shapes;
        for (TextCue cue : {TextCue::Plain, TextCue::Armed, TextCue::Pending, TextCue::Unreadable}) {
            box.display(BoxView{QStringLiteral("12:34"), cue, QString(), true});
            const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!armyLike(image), qPrintable(QString::number(int(cue))));
            const QList<bool> shape = ink(image);
            for (const QList<bool> &other : shapes) {
                int apart = 0;
                for (qsizetype i = 0; i < shape.size(); ++i)
                    apart += shape[i] != other[i];
                QVERIFY2(apart > 20, qPrintable(QStringLiteral("cue %1 is shaped as another").arg(int(cue))));
            }
            shapes.append(shape);
        }
    }

    // A box shows what the board kept of a paste, with the caret after it:
    // no control character or line separator, and no half of a character pair
    // where the box's length limit cut the paste.
    void aBoxShowsWhatTheBoardKeptOfAPaste_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("next line into the middle") << "1:0" << 2 << "\u00852" << "1:20" << 3;
        QTest::newRow("nothing the board keeps") << "12:30" << 2 << "\u2029\u009b" << "12:30" << 2;
        QTest::newRow("20,000 emoji") << "" << 0 << QString("\U0001F600").repeated(20000)
                                      << QString("\U0001F600").repeated(16383) << 32766;
    }
    void aBoxShowsWhatTheBoardKeptOfAPaste()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, caretAfter);
        WindowHarness h;
        h.show();
        auto *box = h.find<BoardTextBox>(QStringLiteral("elapsedBox"));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, before);
        box->setCursorPosition(caret);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(h.battle->elapsed().text, shown);
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->cursorPosition(), caretAfter);
    }

    // The options and the scores are set at their controls, and each control
    // shows what the battle makes of it.
    void optionsAndScoresAreSetAtTheirControls()
    {
        WindowHarness h;
        h.show();
        auto *noticeBox = h.find<QCheckBox>(QStringLiteral("noticeBoxCheck"));
        h.find<QCheckBox>(QStringLiteral("autoPlaceCheck"))->click();
        QVERIFY(!noticeBox->isEnabled() && !noticeBox->isChecked());
        h.find<QCheckBox>(QStringLiteral("autoPlaceCheck"))->click();
        noticeBox->click();
        QVERIFY(h.battle->options().noticeBox);

        auto *westStep = h.find<QPushButton>(QStringLiteral("westStep100"));
        QVERIFY(!westStep->isEnabled());
        h.find<QCheckBox>(QStringLiteral("battleResultsCheck"))->click();
        QVERIFY(westStep->isEnabled());
        QTest::mousePress(westStep, Qt::LeftButton);
        QTest::mouseRelease(westStep, Qt::LeftButton);
        QCOMPARE(h.battle->score(Army::West).text, QStringLiteral("100"));
        auto *eastBox = h.find<BoardTextBox>(QStringLiteral("eastScoreBox"));
        eastBox->selectAll();
        QTest::keyClicks(eastBox, QStringLiteral("250"));
        QTest::mousePress(h.find<QPushButton>(QStringLiteral("eastStep10")), Qt::RightButton);
        QCOMPARE(h.battle->score(Army::East).text, QStringLiteral("240"));
        h.find<QMenu>(QStringLiteral("westAwardMenu"))->actions().at(4)->trigger();
        QCOMPARE(h.find<BoardTextBox>(QStringLiteral("westScoreBox"))->text(), QStringLiteral("800"));
        // The items read as the awards do: the menus, not their items, have access keys.
        for (const char *menu : {"westAwardMenu", "eastAwardMenu"})
            for (int item = 0; item < 5; ++item)
                QCOMPARE(h.find<QMenu>(menu)->actions().at(item)->text(), QString::fromUtf16(westAwards()[item].caption));
    }

    // The window's keys reach its commands even from inside a text box, whose
    // own undo and copy would take them. 元に戻す is greyed out until there is a
    // change to take back; the 初期化 button, which asks nothing, says how to
    // take it back.
    void windowKeysWinOverTheBoxes()
    {
        WindowHarness h;
        h.show();
        auto *undo = h.find<QAction>(QStringLiteral("undoAction"));
        QCOMPARE(undo->text(), QStringLiteral("元に戻す\tAlt+Backspace"));
        QVERIFY(!undo->isEnabled());
        auto *elapsed = h.find<BoardTextBox>(QStringLiteral("elapsedBox"));
        elapsed->setFocus();
        QTest::keyClick(elapsed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.battle->displayMode(), DisplayMode::TagsAndEmblems);
        QVERIFY(undo->isEnabled());
        auto *copied = h.find<QLabel>(QStringLiteral("copyReportNote"));
        QVERIFY(!copied->isVisible());
        QTest::keyClick(elapsed, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), h.battle->report());
        QVERIFY(copied->isVisible()); // the player sees it was done

        h.battle->stepPost(0, PostStep::Forward);
        h.desktop.answers = {false};
        QTest::keyClick(elapsed, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(h.desktop.asked.size(), 1);
        QCOMPARE(h.desktop.asked[0].title, QStringLiteral("初期化確認"));
        QCOMPARE(int(h.battle->post(0).status), 1);
        QTest::keyClick(elapsed, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(int(h.battle->post(0).status), 0);

        h.battle->stepPost(4, PostStep::Forward);
        auto *resetNote = h.find<QLabel>(QStringLiteral("resetNote"));
        QVERIFY(!resetNote->isVisible());
        h.find<QPushButton>(QStringLiteral("resetButton"))->click();
        QCOMPARE(h.desktop.asked.size(), 2);
        QCOMPARE(int(h.battle->post(4).status), 0);
        QCOMPARE(resetNote->text(), QStringLiteral("初期化しました（Alt+Backspaceで元に戻せます）"));
        QVERIFY(resetNote->isVisible());
        elapsed->setFocus();
        QTest::keyClicks(elapsed, QStringLiteral("12"));
        QVERIFY(!resetNote->isVisible()); // Alt+Backspace would now take back the typing
        QTest::keyClick(elapsed, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(elapsed->text(), QStringLiteral("00:00"));
        QTest::keyClick(elapsed, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(int(h.battle->post(4).status), 1);
    }

    // 勢力選択 and closing ask first; a choice with restoration takes the East
    // vanguard off the board.
    void destructiveCommandsAskFirst()
    {
        WindowHarness h;
        h.show();
        h.choose = [](FactionChooser &chooser) {
            chooser.findChild<QCheckBox *>(QStringLiteral("restorationCheck"))->setChecked(true);
        };
        h.desktop.answers = {false, true};
        h.find<QAction>(QStringLiteral("chooseFactionsAction"))->trigger();
        QCOMPARE(h.choicesMade, 1);
        h.find<QAction>(QStringLiteral("chooseFactionsAction"))->trigger();
        QCOMPARE(h.choicesMade, 2);
        QCOMPARE(h.desktop.asked.last().title, QStringLiteral("勢力選択確認"));
        for (int s = 0; s < SlotCount; ++s)
            QCOMPARE(h.post(s)->isVisible(), s < 9 || s > 11);

        h.desktop.answers = {false};
        QVERIFY(!h.window->close());
        QCOMPARE(h.desktop.asked.last().title, QStringLiteral("終了確認"));
        QVERIFY(h.window->close());
    }

    // The switch reaches every post, and each shows the parts of its mode.
    void displayModesShowTheirParts_data()
    {
        using Part = PostWidget::Part;
        QTest::addColumn<int>("switches");
        QTest::addColumn<QList<Part>>("shown"); // in the order they are painted
        QTest::newRow("names and status") << 0 << QList<Part>{Part::StatusWord, Part::MainName, Part::ViceName};
        QTest::newRow("tags and emblems") << 1 << QList<Part>{Part::MainName, Part::ViceName, Part::Tag, Part::Picture};
        QTest::newRow("details") << 2
                                 << QList<Part>{Part::ViceDetails, Part::DetailsMainName, Part::MainDetails,
                                                Part::DetailsViceName};
    }
    void displayModesShowTheirParts()
    {
        QFETCH(int, switches);
        QFETCH(QList<PostWidget::Part>, shown);
        WindowHarness h;
        h.show();
        for (int i = 0; i < switches; ++i)
            h.find<QPushButton>(QStringLiteral("displaySwitchButton"))->click();
        for (int s = 0; s < SlotCount; ++s) {
            QList<PostWidget::Part> visible;
            for (const PostWidget::PaintedPart &part : h.post(s)->paintedParts())
                if (part.shown)
                    visible.append(part.part);
            QCOMPARE(visible, shown);
        }
    }

    // The desktop's own notice says when and which beside its designed text,
    // and has no loop of its own: the ticks run while it waits. With the board
    // active it is modal to the window alone; with another window active it
    // comes up without taking the keyboard, and is not modal, which would have
    // it activated. The keyboard in a box the placement greys out goes to its
    // post, where the board has it back once the notices are gone: without a
    // window manager nobody else gives it back.
    void theDesktopsNoticeLeavesTheClockAndTheKeys_data()
    {
        QTest::addColumn<bool>("boardActive");
        QTest::newRow("the board active") << true;
        QTest::newRow("another window active") << false;
    }
    void theDesktopsNoticeLeavesTheClockAndTheKeys()
    {
        QFETCH(bool, boardActive);
        ClockedDesktop desktop;
        Battle battle(desktop, QuickWaits);
        MainWindow window(battle, desktop);
        desktop.setMainWindow(&window);
        window.chooseAndBuild();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget game;
        if (!boardActive) {
            game.show();
            QVERIFY(QTest::qWaitForWindowActive(&game));
        }
        battle.stepPost(4, PostStep::Back);
        battle.stepPost(7, PostStep::Back);
        auto *post = window.findChild<PostWidget *>(QStringLiteral("post4"));
        auto *box = post->findChild<BoardTextBox *>(QStringLiteral("timeBox"));
        box->setFocus(Qt::MouseFocusReason);
        desktop.time.setTime(QTime(12, 0));
        QMessageBox *notice = nullptr;
        QTRY_VERIFY((notice = window.findChild<QMessageBox *>()) && notice->isVisible());
        QCOMPARE(notice->windowTitle(), Battle::NoticeTitle);
        QVERIFY(notice->text().endsWith(QStringLiteral("の配置予定時刻になりました。")));
        QCOMPARE(notice->informativeText(), QStringLiteral("配置予定時刻 12:00（1/2）"));
        QCOMPARE(notice->windowModality(), boardActive ? Qt::WindowModal : Qt::NonModal);
        QCOMPARE(notice->testAttribute(Qt::WA_ShowWithoutActivating), !boardActive);
        QVERIFY(!box->isEnabled());
        desktop.time.setTime(QTime(12, 3));
        QTRY_COMPARE(window.findChild<BoardTextBox *>(QStringLiteral("elapsedBox"))->text(), QStringLiteral("01:03"));
        notice->button(QMessageBox::Ok)->click();
        QTRY_VERIFY((notice = window.findChild<QMessageBox *>()) && notice->isVisible());
        QCOMPARE(notice->informativeText(), QStringLiteral("配置予定時刻 12:00（2/2）"));
        notice->button(QMessageBox::Ok)->click();
        QVERIFY(!battle.hasNotice());
        QTRY_COMPARE(boardActive ? QApplication::focusWidget() : window.focusWidget(), post);
    }

    // The real desktop's question: only a deliberate OK goes on; a reflexive
    // Return or Space keeps what the question is about.
    void questionsGoOnOnlyWithOk_data()
    {
        QTest::addColumn<int>("key"); // none: OK is clicked
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("OK clicked") << 0 << true;
    }
    void questionsGoOnOnlyWithOk()
    {
        QFETCH(int, key);
        QFETCH(bool, goesOn);
        SystemDesktop desktop;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (key)
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
            else
                box->button(QMessageBox::Ok)->click();
            answered = !box->isVisible();
            if (!answered)
                box->done(-1); // a key the box ignores: the test fails below rather than waits
        });
        QCOMPARE(desktop.confirm(QStringLiteral("終了確認"), QStringLiteral("終了してよろしいですか？")), goesOn);
        QVERIFY(answered);
    }

    // 次の配置 beside the board: the battle's rows, the one coming due set off,
    // and a click or Enter on a row puts the keyboard on its post.
    void nextPlacementsLeadToTheirPosts()
    {
        WindowHarness h(11, 0);
        h.show();
        auto *list = h.find<QListWidget>(QStringLiteral("nextPlacementsList"));
        QCOMPARE(list->accessibleName(), QStringLiteral("次の配置"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("配置予定はありません"));

        h.battle->stepPost(4, PostStep::Back);
        h.desktop.set(11, 30);
        h.battle->stepPost(13, PostStep::Back);
        h.desktop.set(11, 57);
        h.battle->tick();
        QCOMPARE(list->item(0)->text().split(u'\n'),
                 (QStringList{"12:00　西軍の中翼中備", "徳川家・" + h.battle->post(4).generals.main.name, "00:03後に配置"}));
        QVERIFY(list->item(0)->font().bold());
        QVERIFY(list->item(0)->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("、まもなく配置")));
        QVERIFY(!list->item(1)->font().bold());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(QApplication::focusWidget(), h.post(13));
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), h.post(4));
        QCOMPARE(int(h.battle->post(4).status), int(OwnAwaiting)); // chosen, not stepped
    }

    // A post shows its time left beside its name; the warning, chosen from the
    // 編集 menu, turns it over.
    void aPostShowsItsTimeLeft()
    {
        WindowHarness h(11, 0);
        h.show();
        const QList<QAction *> leads = h.find<QMenu>(QStringLiteral("warningLeadMenu"))->actions();
        QStringList captions; // the one ticked marked ＊
        for (QAction *lead : leads)
            captions << lead->text() + (lead->isChecked() ? QStringLiteral("＊") : QString());
        QCOMPARE(captions, (QStringList{"なし", "1分前", "3分前", "5分前＊", "10分前"}));
        leads.at(1)->trigger();
        QVERIFY(leads.at(1)->isChecked() && !leads.at(3)->isChecked());

        PostWidget *post = h.post(4);
        // The block's colour at its corner, and its words in the other colour:
        // some of their pixels lie nearer to it than to the block's.
        const auto looks = [post](QColor block, QColor words) {
            const auto distance = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            };
            const QImage seen = post->grab(painted(post, PostWidget::Part::TimeLeft).rect).toImage();
            bool wordsSeen = false;
            for (int y = 0; y < seen.height(); ++y)
                for (int x = 0; x < seen.width(); ++x)
                    wordsSeen = wordsSeen || distance(seen.pixelColor(x, y), words) < distance(seen.pixelColor(x, y), block);
            return seen.pixelColor(1, 1) == block && wordsSeen;
        };
        QVERIFY(!painted(post, PostWidget::Part::TimeLeft).shown);
        h.battle->stepPost(4, PostStep::Back);
        QCOMPARE(painted(post, PostWidget::Part::TimeLeft).text, QStringLiteral("01:00後"));
        QVERIFY(painted(post, PostWidget::Part::TimeLeft).shown);
        const QColor colour = post->palette().color(QPalette::Window);
        QVERIFY(looks(colour, readableTextColour(colour)));
        h.desktop.set(11, 58); // inside 5分前, not yet inside 1分前
        h.battle->tick();
        QVERIFY(looks(colour, readableTextColour(colour)));
        h.desktop.set(11, 59);
        h.battle->tick();
        QVERIFY(looks(readableTextColour(colour), colour));
        QVERIFY(post->accessibleDescription().endsWith(QStringLiteral("、まもなく配置")));
        leads.at(0)->trigger(); // なし
        QVERIFY(looks(colour, readableTextColour(colour)));
    }

    void theForecastSaysItInWords()
    {
        WindowHarness h(9, 38);
        h.find<QCheckBox>(QStringLiteral("battleResultsCheck"))->click();
        h.battle->settleTypedScores();
        h.desktop.set(9, 42);
        h.battle->tick();
        auto *outlook = h.find<QLabel>(QStringLiteral("forecastOutlook"));
        QCOMPARE(h.find<QLabel>(QStringLiteral("forecastCaption"))->text(), QStringLiteral("09:38"));
        QCOMPARE(outlook->text(), QStringLiteral("あと23:56\n引き分け"));
        QCOMPARE(outlook->toolTip(), h.battle->forecast().message);
        h.find<QCheckBox>(QStringLiteral("battleResultsCheck"))->click();
        QVERIFY(outlook->isHidden());
    }

    // The test machines have no sound card: a notice sound must still come back
    // to the caller, quietly falling back to the plain beep.
    void soundsReturnWithoutASoundCard()
    {
        SystemDesktop desktop;
        for (NoticeSoundKind kind : {NoticeSoundKind::Information, NoticeSoundKind::Information, NoticeSoundKind::PlainBeep})
            desktop.playNoticeSound(kind);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
