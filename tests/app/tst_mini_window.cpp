// ミニ表示: built on first use, opened and closed from 編集 and Ctrl+M, a
// compact strip at the top right that never takes the keyboard; its rows are
//次の配置's own, its options change the live window, and a double click on a
// row brings the board back at that post.
#include "support/window_harness.h"

#include "app/mini_window.h"
#include "app/placement_list.h"
#include "app/window_dragger.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;

namespace {

MiniWindow *miniWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *mini = qobject_cast<MiniWindow *>(top))
            return mini;
    return nullptr;
}

// Ctrl+M on the board. Qt's offscreen platform activates every window shown,
// the mini window too, where a desktop leaves the board active (as the
// end-to-end test shows): the board is made active again first.
void pressCtrlM(WindowHarness &h)
{
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QTest::keyClick(h.window.get(), Qt::Key_M, Qt::ControlModifier);
}

QStringList rowsOf(const QListWidget *list, int count)
{
    QStringList rows;
    for (int k = 0; k < count; ++k)
        rows << list->item(k)->text().replace(u'\n', u'　');
    return rows;
}

// An item of the menu or of a menu inside it.
QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *item : menu->findChildren<QAction *>())
        if (item->text() == text)
            return item;
    qFatal("no menu item %s", qPrintable(text));
}

// As Qt delivers a double click: the first click, then the second press
// followed by the double click itself.
void doubleClick(QWidget *part, QPoint at)
{
    QTest::mousePress(part, Qt::LeftButton, {}, at);
    QTest::mouseRelease(part, Qt::LeftButton, {}, at);
    QTest::mousePress(part, Qt::LeftButton, {}, at);
    QTest::mouseDClick(part, Qt::LeftButton, {}, at);
    QTest::mouseRelease(part, Qt::LeftButton, {}, at);
}

void drag(QWidget *part, QPoint from, QPoint to)
{
    const auto send = [part](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        QMouseEvent event(type, part->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, held, {});
        QApplication::sendEvent(part, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, from + (to - from) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

class MiniWindowTest : public QObject {
    Q_OBJECT
private slots:
    // It goes with the board.
    void cleanup() { QVERIFY(!miniWindow()); }

    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside") << QRect(100, 100, 300, 150) << QPoint(100, 100);
        QTest::newRow("past the right edge") << QRect(900, 100, 300, 150) << QPoint(724, 100);
        QTest::newRow("past the left and top edges") << QRect(-50, -20, 300, 150) << QPoint(0, 24);
        QTest::newRow("past the bottom right corner") << QRect(1000, 700, 300, 150) << QPoint(724, 618);
        QTest::newRow("larger than the room") << QRect(500, 500, 2000, 1000) << QPoint(0, 24);
    }
    void keptOnScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, kept);
        QCOMPARE(vantor::keptOnScreen(window, QRect(0, 24, 1024, 744)), kept);
    }

    // Nothing of it before the player asks; then a compact strip at the top
    // right of the board's screen, on top, taking no keyboard, with text no
    // smaller than the board's at its designed size.
    void ctrlMOpensACompactStripAndClosesIt()
    {
        WindowHarness h(11, 0);
        h.show();
        QVERIFY(!miniWindow());
        auto *typing = h.find<QWidget>(QStringLiteral("elapsedBox")); // the key is the window's there too
        typing->setFocus();
        QTest::keyClick(typing, Qt::Key_M, Qt::ControlModifier);
        MiniWindow *mini = miniWindow();
        QVERIFY(mini);
        QVERIFY(QTest::qWaitForWindowExposed(mini));
        QCOMPARE(mini->windowTitle(), QStringLiteral("Vantor　ミニ表示"));
        QVERIFY(!mini->parentWidget());
        for (Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
            QVERIFY(mini->windowFlags().testFlag(flag));
        QCOMPARE(mini->windowType(), Qt::Tool);
        QVERIFY(mini->testAttribute(Qt::WA_ShowWithoutActivating));

        const QRect room = h.window->screen()->availableGeometry();
        QCOMPARE(mini->frameGeometry().topRight(), room.topRight());
        const QSize board = h.window->centralWidget()->size(); // at its designed size here
        QVERIFY2(mini->width() * mini->height() * 4 <= board.width() * board.height(),
                 qPrintable(QStringLiteral("%1×%2 against the board's %3×%4")
                                .arg(mini->width()).arg(mini->height()).arg(board.width()).arg(board.height())));
        const QFontInfo boardText(h.find<QListWidget>(QStringLiteral("nextPlacementsList"))->font());
        QVERIFY(QFontInfo(mini->list()->font()).pixelSize() >= boardText.pixelSize());
        QVERIFY(h.find<QAction>(QStringLiteral("miniWindowAction"))->isChecked());

        pressCtrlM(h);
        QVERIFY(mini->isHidden());
        QVERIFY(!h.find<QAction>(QStringLiteral("miniWindowAction"))->isChecked());
    }

    // The first rows of 次の配置, in its order and words, one to a line; a row
    // that comes into the warning is set off at once, as on the board.
    void itsRowsAreTheListsFirst()
    {
        WindowHarness h(11, 0);
        h.show();
        for (int slot : {4, 13, 0, 8, 10, 16, 2}) {
            h.battle->stepPost(slot, PostStep::Back);
            h.desktop.advanceMinutes(3);
        }
        h.find<QAction>(QStringLiteral("miniWindowAction"))->trigger();
        const PlacementList *rows = miniWindow()->list();
        const auto *all = h.find<QListWidget>(QStringLiteral("nextPlacementsList"));
        QCOMPARE(rows->count(), MiniWindow::Rows);
        QCOMPARE(rowsOf(rows, MiniWindow::Rows), rowsOf(all, MiniWindow::Rows));
        QCOMPARE(rows->accessibleName(), QStringLiteral("次の配置"));
        QCOMPARE(rows->item(0)->data(Qt::AccessibleTextRole), all->item(0)->data(Qt::AccessibleTextRole));
        QVERIFY(!rows->item(0)->font().bold());

        h.desktop.set(11, 56); // 12:00 is four minutes off: inside the warning
        h.battle->tick();
        QVERIFY(rows->item(0)->font().bold());
        QCOMPARE(rows->item(0)->background(), all->item(0)->background());
        QVERIFY(!rows->item(1)->font().bold());
        QCOMPARE(rowsOf(rows, MiniWindow::Rows), rowsOf(all, MiniWindow::Rows));
    }

    void itShowsTheElapsedTimeAndTheForecastWithBattleResults()
    {
        WindowHarness h(9, 38);
        h.find<QAction>(QStringLiteral("miniWindowAction"))->trigger();
        auto *elapsed = miniWindow()->findChild<QLabel *>(QStringLiteral("miniElapsed"));
        auto *forecast = miniWindow()->findChild<QLabel *>(QStringLiteral("miniForecast"));
        QCOMPARE(elapsed->text(), QStringLiteral("経過時間 00:00"));
        QVERIFY(forecast->isHidden());
        h.battle->setBattleResults(true);
        h.battle->settleTypedScores();
        h.desktop.set(9, 42);
        h.battle->tick();
        QCOMPARE(elapsed->text(), QStringLiteral("経過時間 00:04"));
        QVERIFY(forecast->isVisible());
        QCOMPARE(forecast->text(), QStringLiteral("陣終了予想時刻 09:38　あと23:56　引き分け"));
        QCOMPARE(forecast->toolTip(), h.battle->forecast().message);
        h.battle->setBattleResults(false);
        QVERIFY(forecast->isHidden());
    }

    // Its menu sets how much of the game shows through it and whether the mouse
    // passes through it; the board's 編集 menu, or Ctrl+M twice, gives the mouse
    // back to it, and 閉じる closes it as Ctrl+M does.
    void itsOptionsChangeTheLiveWindow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("編集 → クリックを透過") << "edit menu";
        QTest::newRow("Ctrl+M twice") << "ctrl+m twice";
    }
    void itsOptionsChangeTheLiveWindow()
    {
        QFETCH(QString, way);
        WindowHarness h;
        h.show();
        QAction *clickThrough = h.find<QAction>(QStringLiteral("clickThroughAction"));
        QVERIFY(!clickThrough->isEnabled());
        pressCtrlM(h);
        MiniWindow *mini = miniWindow();
        QVERIFY(QTest::qWaitForWindowExposed(mini));
        QVERIFY(clickThrough->isEnabled());

        for (int percent : {80, 60, 100}) {
            menuItem(mini->menu(), QStringLiteral("%1%").arg(percent))->trigger();
            QCOMPARE(mini->windowHandle()->opacity(), percent / 100.0);
            QVERIFY(menuItem(mini->menu(), QStringLiteral("%1%").arg(percent))->isChecked());
        }
        menuItem(mini->menu(), QStringLiteral("60%"))->trigger();

        menuItem(mini->menu(), QStringLiteral("クリックを透過"))->trigger();
        QVERIFY(mini->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(mini->isVisible());
        QVERIFY(clickThrough->isChecked());
        if (way == "edit menu") {
            clickThrough->trigger();
            QVERIFY(mini->isVisible());
        } else {
            pressCtrlM(h);
            QVERIFY(mini->isHidden());
            pressCtrlM(h);
            QVERIFY(QTest::qWaitForWindowExposed(mini));
        }
        QVERIFY(!mini->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(!clickThrough->isChecked());
        QVERIFY(!menuItem(mini->menu(), QStringLiteral("クリックを透過"))->isChecked());
        QCOMPARE(mini->windowHandle()->opacity(), 0.6); // the look it was given stays

        menuItem(mini->menu(), QStringLiteral("閉じる"))->trigger();
        QVERIFY(mini->isHidden());
        QVERIFY(!h.find<QAction>(QStringLiteral("miniWindowAction"))->isChecked());
        QVERIFY(!clickThrough->isEnabled());
        QVERIFY(h.window->isVisible());
    }

    // Dragged by any part, it moves with the pointer and stays whole on the
    // screen; shown again, it is where it was left.
    void itIsDraggedByAnyPartAndStaysOnTheScreen()
    {
        WindowHarness h;
        h.show();
        h.find<QAction>(QStringLiteral("miniWindowAction"))->trigger();
        MiniWindow *mini = miniWindow();
        QVERIFY(QTest::qWaitForWindowExposed(mini));
        const QRect room = mini->screen()->availableGeometry();
        QWidget *row = mini->list()->viewport();
        const QPoint grip = row->mapToGlobal(QPoint(10, 5));
        drag(row, grip, grip + QPoint(-300, 200));
        QCOMPARE(mini->pos(), room.topRight() - QPoint(mini->width() - 1, 0) + QPoint(-300, 200));

        const QPoint edge = mini->mapToGlobal(QPoint(2, mini->height() - 2)); // on its frame
        drag(mini, edge, edge + QPoint(5000, 5000));
        QCOMPARE(mini->geometry().bottomRight(), room.bottomRight());

        h.find<QAction>(QStringLiteral("miniWindowAction"))->trigger();
        h.find<QAction>(QStringLiteral("miniWindowAction"))->trigger();
        QCOMPARE(mini->geometry().bottomRight(), room.bottomRight());
    }

    // A double click on a row brings the board back, minimised or not, with the
    // keyboard on that post; the post is chosen, not played. Closing the board
    // asks from the board, brought back if it was minimised: the mini window
    // has no way out of its own.
    void theMinimisedBoardComesBack()
    {
        WindowHarness h(11, 0);
        h.show();
        h.battle->stepPost(4, PostStep::Back);
        h.desktop.set(11, 30);
        h.battle->stepPost(13, PostStep::Back);
        h.find<QAction>(QStringLiteral("miniWindowAction"))->trigger();
        MiniWindow *mini = miniWindow();
        QVERIFY(QTest::qWaitForWindowExposed(mini));
        h.window->showMinimized();
        QTRY_VERIFY(h.window->isMinimized());

        PlacementList *rows = mini->list();
        doubleClick(rows->viewport(), rows->visualItemRect(rows->item(1)).center());
        QVERIFY(!h.window->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        QCOMPARE(QApplication::focusWidget(), h.post(13));
        QCOMPARE(int(h.battle->post(13).status), int(OwnAwaiting));
        QVERIFY(mini->isVisible());

        h.window->showMinimized();
        QTRY_VERIFY(h.window->isMinimized());
        h.desktop.answers = {false};
        h.window->close();
        QCOMPARE(h.desktop.asked.size(), 1);
        QCOMPARE(h.desktop.asked.at(0).title, QStringLiteral("終了確認"));
        QVERIFY(!h.window->isMinimized());
        QVERIFY(h.window->isVisible() && mini->isVisible());
    }
};

QTEST_MAIN(MiniWindowTest)
#include "tst_mini_window.moc"
