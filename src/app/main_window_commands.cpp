// Start-up and the window's commands: the faction choice, reset, the clipboard
// report, the About box, staying on top, and exit.
#include "app/main_window.h"

#include "app/about_box.h"
#include "app/announcer.h"
#include "app/faction_chooser.h"
#include "app/window_desktop.h"
#include "app/window_flag.h"
#include "battle/battle.h"
#include "board/display_mode.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>

namespace vantor {

FactionChooser &MainWindow::chooser()
{
    if (!m_chooser)
        m_chooser = std::make_unique<FactionChooser>(this);
    return *m_chooser;
}

void MainWindow::chooseAndBuild()
{
    // The chooser comes first so that it is on screen as soon as the program
    // starts; the board's views are built while nobody sees them, after it.
    m_desktop.runDialog(chooser());
    buildBoardOnce();
    m_battle.build(chooser().choice());
}

void MainWindow::resetCommand()
{
    if (m_desktop.confirm(QStringLiteral("初期化確認"), QStringLiteral("初期化してよろしいですか？")))
        m_battle.reset();
}

// The button asks nothing: one click by mistake would cost the whole board, but
// for the note that says how to take it back.
void MainWindow::resetAtOnce()
{
    m_battle.reset();
    showNote(m_resetNote);
}

void MainWindow::chooseFactions()
{
    if (!m_desktop.confirm(QStringLiteral("勢力選択確認"), QStringLiteral("勢力選択してよろしいですか？(同時に初期化されます)")))
        return;
    chooser().resetToStart();
    chooseAndBuild();
}

void MainWindow::copyReport()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_battle.report());
    // Nothing else on the board changes: the note tells the player it was done.
    showNote(m_copyNote);
}

void MainWindow::switchDisplay()
{
    m_battle.switchDisplayMode();
    // The posts change their look; a reader hears what they now show.
    m_announcer->announce(QStringLiteral("表示切替：") + displayModeName(m_battle.displayMode()));
}

void MainWindow::showAbout()
{
    AboutBox about(this);
    m_desktop.runDialog(about);
}

void MainWindow::keepOnTop(bool on)
{
    setWindowFlagInPlace(*this, Qt::WindowStaysOnTopHint, on);
}

bool MainWindow::confirmExit()
{
    // The question is the board's: a board minimised under the mini window
    // comes back to ask it, where its box would otherwise wait unseen.
    if (isMinimized())
        showNormal();
    return m_desktop.confirm(QStringLiteral("終了確認"), QStringLiteral("終了してよろしいですか？"));
}

void MainWindow::exitCommand()
{
    if (!confirmExit())
        return;
    m_exitConfirmed = true;
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_exitConfirmed && !confirmExit()) {
        event->ignore();
        return;
    }
    m_exitConfirmed = true;
    event->accept();
    QCoreApplication::quit();
}

} // namespace vantor
