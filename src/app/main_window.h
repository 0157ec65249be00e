// The main window: the board's views laid out as designed with 次の配置 beside
// them, the menus, the mini window, and the wiring between them and the battle. The battle owns everything the board
// shows; the window hands the player's input to it, redraws a view when the
// battle says it changed, asks before the destructive commands, shows the
// placement notices one at a time, and scales the board with the window.
#pragma once

#include "board/post_status.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QTimer;

namespace vantor {

class Announcer;
class BalanceBar;
class Battle;
class BoardScaler;
class BoardTextBox;
class FactionChooser;
class ForecastPanel;
class MiniWindow;
class NextPlacementsPanel;
class PostWidget;
class WindowDesktop;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Battle &battle, WindowDesktop &desktop, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up and 勢力選択: the chooser first, then the board for its choice.
    // The board's views are built, unseen, once the chooser is answered.
    void chooseAndBuild();
    FactionChooser &chooser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the board (main_window.cpp)
    void buildBoardOnce();
    void buildScores(QWidget *board);
    void buildClocks(QWidget *board);
    void buildBalance(QWidget *board);
    void buildPosts(QWidget *board);
    void buildOptions(QWidget *board);
    void buildCommands(QWidget *board);
    void buildForecast(QWidget *board);
    void buildNotes(QWidget *board);
    void buildNextPlacements(QWidget *board);
    QLabel *caption(QWidget *parent, const QString &name, QRect designed);
    void buildMenus();
    void buildWarningLeadMenu(QMenu *editMenu);
    void openAtFittingSize();
    void connectBattle();

    // Showing the battle
    void showFactions();
    void showPost(int slot);
    void showDisplayMode();
    void showClock();
    void showElapsed();
    void showScores();
    void showBalance();
    void showForecast();
    void showOptions();
    void showNextNotice();
    void showNextPlacements();
    void setNextPlacementsShown(bool shown);
    void setMiniShown(bool shown);
    void focusPost(int slot);
    void showHistory();
    void showNote(QLabel *note);
    void bringBoardToPost(int slot);
    void focusPostBeside(int slot, int columns, int rows);
    void makeTabStop(int slot);

    // Commands (main_window_commands.cpp)
    void resetCommand();
    void resetAtOnce();
    void chooseFactions();
    void copyReport();
    void switchDisplay();
    void showAbout();
    void keepOnTop(bool on);
    void exitCommand();
    bool confirmExit();

    Battle &m_battle;
    WindowDesktop &m_desktop;
    std::unique_ptr<FactionChooser> m_chooser;
    BoardScaler *m_scaler = nullptr;
    std::array<PostWidget *, SlotCount> m_posts{};
    // West, then East
    std::array<QLabel *, 2> m_factionCaptions{};
    std::array<BoardTextBox *, 2> m_scoreBoxes{};
    std::array<QLabel *, 2> m_rateCaptions{};
    QButtonGroup *m_stepButtons = nullptr; // greyed out together without 戦果表示
    QLabel *m_clockCaption = nullptr;
    BoardTextBox *m_elapsedBox = nullptr;
    BalanceBar *m_balanceBar = nullptr;
    QCheckBox *m_autoPlaceCheck = nullptr;
    QCheckBox *m_noticeBoxCheck = nullptr;
    QCheckBox *m_battleResultsCheck = nullptr;
    ForecastPanel *m_forecast = nullptr;
    NextPlacementsPanel *m_nextPlacements = nullptr;
    QAction *m_nextPlacementsAction = nullptr;
    QAction *m_miniAction = nullptr;
    QAction *m_clickThroughAction = nullptr;
    std::unique_ptr<MiniWindow> m_mini; // built when first shown
    QMenu *m_warningLeadMenu = nullptr;
    QLabel *m_copyNote = nullptr;
    QLabel *m_resetNote = nullptr;
    QTimer *m_noteWait = nullptr; // hides the note shown
    QAction *m_undoAction = nullptr;
    Announcer *m_announcer = nullptr;
    bool m_noticeOpen = false;
    bool m_exitConfirmed = false;
};

} // namespace vantor
