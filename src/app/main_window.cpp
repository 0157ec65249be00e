#include "app/main_window.h"

#include "app/announcer.h"
#include "app/background.h"
#include "app/balance_bar.h"
#include "app/board_layout.h"
#include "app/board_scaler.h"
#include "app/board_text_box.h"
#include "app/forecast_panel.h"
#include "app/mini_window.h"
#include "app/next_placements_panel.h"
#include "app/placement_list.h"
#include "app/post_widget.h"
#include "app/reader_renewal.h"
#include "app/score_step_button.h"
#include "app/faction_chooser.h"
#include "app/window_desktop.h"
#include "battle/battle.h"
#include "board/post.h"
#include "board/post_display.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace vantor {

namespace {

int armyIndex(Army army)
{
    return army == Army::West ? 0 : 1;
}

} // namespace

MainWindow::MainWindow(Battle &battle, WindowDesktop &desktop, QWidget *parent)
    : QMainWindow(parent)
    , m_battle(battle)
    , m_desktop(desktop)
{
}

MainWindow::~MainWindow() = default;

void MainWindow::buildBoardOnce()
{
    if (centralWidget())
        return;
    auto *host = new QWidget(this);
    setCentralWidget(host);
    setBackground(host, QColor(NeutralGrey));
    auto *board = new QWidget(host);
    board->setObjectName(QStringLiteral("board"));
    setBackground(board, QColor(NeutralGrey));
    board->resize(layout::BoardWithPlacements.size());
    m_scaler = new BoardScaler(host, board);
    m_stepButtons = new QButtonGroup(this);
    m_stepButtons->setExclusive(false);
    // Made in the order they are stacked and Tab goes through them.
    buildScores(board);
    buildClocks(board);
    buildBalance(board);
    buildPosts(board);
    buildOptions(board);
    buildCommands(board);
    buildForecast(board);
    buildNotes(board);
    buildNextPlacements(board);
    host->setMinimumSize(m_scaler->sizeAt(SmallestBoardScale));
    // The window opens with the keyboard on the posts rather than in a text
    // box: no caret blinks while the board sits idle beside the game, and a
    // reader starts where the play is.
    board->setFocusPolicy(Qt::ClickFocus);
    m_posts[0]->setFocus(Qt::ActiveWindowFocusReason);
    m_announcer = new Announcer(board);
    buildMenus();
    openAtFittingSize();
    connectBattle();
}

// Either army's score: its step buttons over its box.
void MainWindow::buildScores(QWidget *board)
{
    for (const layout::StepButton &step : layout::StepButtons) {
        for (Army army : {Army::West, Army::East}) {
            auto *button = new ScoreStepButton(army, step.points, board);
            m_scaler->place(button, army == Army::West ? step.west : step.east);
            m_stepButtons->addButton(button);
            connect(button, &ScoreStepButton::stepped, &m_battle, &Battle::stepScore);
        }
    }
    for (Army army : {Army::West, Army::East}) {
        auto *box = new BoardTextBox(board);
        box->setObjectName(army == Army::West ? QStringLiteral("westScoreBox") : QStringLiteral("eastScoreBox"));
        box->setAccessibleName(armyName(army) + QStringLiteral("の戦果"));
        box->setEnabled(false);
        m_scaler->place(box, army == Army::West ? layout::WestScoreBox : layout::EastScoreBox);
        connect(box, &BoardTextBox::edited, this, [this, army](const QString &text) { m_battle.editScore(army, text); });
        m_scoreBoxes[armyIndex(army)] = box;
    }
}

// The faction captions, 現在の時刻 and 経過時間 between the two scores.
void MainWindow::buildClocks(QWidget *board)
{
    m_factionCaptions[0] = caption(board, QStringLiteral("westFactionCaption"), layout::WestFactionCaption);
    m_factionCaptions[1] = caption(board, QStringLiteral("eastFactionCaption"), layout::EastFactionCaption);

    auto *clockFrame = new QGroupBox(QStringLiteral("現在の時刻"), board);
    clockFrame->setObjectName(QStringLiteral("clockFrame"));
    m_scaler->place(clockFrame, layout::ClockFrame);
    m_clockCaption = caption(clockFrame, QStringLiteral("clockCaption"), layout::ClockCaption);

    auto *elapsedFrame = new QGroupBox(QStringLiteral("経過時間"), board);
    elapsedFrame->setObjectName(QStringLiteral("elapsedFrame"));
    m_scaler->place(elapsedFrame, layout::ElapsedFrame);
    m_elapsedBox = new BoardTextBox(elapsedFrame);
    m_elapsedBox->setObjectName(QStringLiteral("elapsedBox"));
    m_elapsedBox->setAccessibleName(QStringLiteral("経過時間"));
    m_scaler->place(m_elapsedBox, layout::ElapsedBox);
    connect(m_elapsedBox, &BoardTextBox::edited, &m_battle, &Battle::editElapsedText);
}

// The armies' gains per minute at either end of the bar that weighs them.
void MainWindow::buildBalance(QWidget *board)
{
    m_rateCaptions[0] = caption(board, QStringLiteral("westRateCaption"), layout::WestRateCaption);
    m_rateCaptions[1] = caption(board, QStringLiteral("eastRateCaption"), layout::EastRateCaption);
    for (Army army : {Army::West, Army::East}) {
        QLabel *rate = m_rateCaptions[armyIndex(army)];
        rate->setAlignment(Qt::AlignCenter);
        rate->setToolTip(armyName(army) + QStringLiteral("が毎分得る戦果"));
    }
    m_balanceBar = new BalanceBar(board);
    m_scaler->place(m_balanceBar, layout::BalanceBar);
}

QLabel *MainWindow::caption(QWidget *parent, const QString &name, QRect designed)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    m_scaler->place(label, designed);
    return label;
}

void MainWindow::buildPosts(QWidget *board)
{
    for (int s = 0; s < SlotCount; ++s) {
        auto *post = new PostWidget(s, *m_scaler, board);
        m_scaler->place(post, layout::postFrame(s));
        connect(post, &PostWidget::stepped, &m_battle, &Battle::stepPost);
        connect(post, &PostWidget::doubleClicked, &m_battle, &Battle::doubleClickPost);
        connect(post, &PostWidget::timeEdited, &m_battle, &Battle::editTimeText);
        connect(post, &PostWidget::focusMoved, this, &MainWindow::focusPostBeside);
        connect(post, &PostWidget::focused, this, &MainWindow::makeTabStop);
        connect(post, &PostWidget::told, this, [this](const QString &words) { m_announcer->announce(words); });
        m_posts[s] = post;
    }
    makeTabStop(0);
}

void MainWindow::buildOptions(QWidget *board)
{
    const auto option = [&](const QString &caption, const QString &name, QRect designed, void (Battle::*set)(bool)) {
        auto *box = new QCheckBox(caption, board);
        box->setObjectName(name);
        // A caption's font may run wider than the design's: the box grows to hold it.
        designed.setWidth(qMax(designed.width(), box->sizeHint().width()));
        m_scaler->place(box, designed);
        connect(box, &QCheckBox::toggled, &m_battle, set);
        return box;
    };
    m_autoPlaceCheck = option(QStringLiteral("主将配置時刻がきたら自動で健在に変更"), QStringLiteral("autoPlaceCheck"),
                              layout::AutoPlaceCheck, &Battle::setAutoPlace);
    m_noticeBoxCheck = option(QStringLiteral("MsgBoxでお知らせ"), QStringLiteral("noticeBoxCheck"),
                              layout::NoticeBoxCheck, &Battle::setNoticeBox);
    m_battleResultsCheck = option(QStringLiteral("戦果表示"), QStringLiteral("battleResultsCheck"),
                                  layout::BattleResultsCheck, &Battle::setBattleResults);
}

void MainWindow::buildCommands(QWidget *board)
{
    const auto command = [&](const QString &caption, const QString &name, QRect designed, auto run) {
        auto *button = new QPushButton(caption, board);
        button->setObjectName(name);
        m_scaler->place(button, designed);
        // No key reaches the commands, least of all 初期化, which resets without
        // asking: a stray Space after Tab or a click must not wipe the board.
        // The menu's Ctrl+N asks first.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, run);
    };
    command(QStringLiteral("初期化"), QStringLiteral("resetButton"), layout::ResetButton, [this] { resetAtOnce(); });
    command(QStringLiteral("表示切替"), QStringLiteral("displaySwitchButton"), layout::DisplaySwitchButton,
            [this] { switchDisplay(); });
    command(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ書出"), QStringLiteral("copyReportButton"), layout::CopyReportButton,
            [this] { copyReport(); });
}

void MainWindow::buildForecast(QWidget *board)
{
    m_forecast = new ForecastPanel(board);
    m_scaler->place(m_forecast, layout::ForecastFrame);
    m_scaler->place(m_forecast->caption(), layout::ForecastCaption);
    m_scaler->place(m_forecast->outlook(), layout::ForecastOutlook);
}

// Notes that a command without a visible effect of its own was done, one at a
// time in the gap above the buttons, over the forecast's words.
void MainWindow::buildNotes(QWidget *board)
{
    const auto note = [&](const QString &text, const QString &name, QRect designed) {
        QLabel *label = caption(board, name, designed);
        label->setText(text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->hide();
        return label;
    };
    m_copyNote = note(QStringLiteral("クリップボードに書き出しました"), QStringLiteral("copyReportNote"),
                      layout::CopyReportNote);
    m_resetNote = note(QStringLiteral("初期化しました（Alt+Backspaceで元に戻せます）"), QStringLiteral("resetNote"),
                       layout::ResetNote);
    m_noteWait = new QTimer(this);
    m_noteWait->setSingleShot(true);
    connect(m_noteWait, &QTimer::timeout, this, [this] {
        m_copyNote->hide();
        m_resetNote->hide();
    });
}

void MainWindow::buildNextPlacements(QWidget *board)
{
    m_nextPlacements = new NextPlacementsPanel(board);
    m_scaler->place(m_nextPlacements, layout::NextPlacementsFrame);
    m_scaler->place(m_nextPlacements->list(), layout::NextPlacementsList);
    connect(m_nextPlacements, &NextPlacementsPanel::postChosen, this, &MainWindow::focusPost);
}

void MainWindow::buildMenus()
{
    const auto action = [this](QMenu *menu, const QString &caption, const QString &name, auto run,
                               QKeySequence shortcut = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    action(fileMenu, QStringLiteral("初期化(&N)"), QStringLiteral("resetAction"), [this] { resetCommand(); }, ResetKey);
    action(fileMenu, QStringLiteral("勢力選択"), QStringLiteral("chooseFactionsAction"), [this] { chooseFactions(); });
    action(fileMenu, QStringLiteral("終了"), QStringLiteral("exitAction"), [this] { exitCommand(); });

    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    // Alt+Backspace, as Ctrl+Z is 表示切替. Qt's Japanese texts misspell the
    // key's name in a menu ("Backspae"): the item spells it itself, and a
    // shortcut of the window's takes the key.
    const QString undoKeyName = QKeySequence(UndoKey).toString(QKeySequence::PortableText);
    m_undoAction = action(editMenu, QStringLiteral("元に戻す\t") + undoKeyName, QStringLiteral("undoAction"),
                          [this] { m_battle.undo(); });
    m_undoAction->setEnabled(false);
    connect(new QShortcut(UndoKey, this), &QShortcut::activated, m_undoAction, &QAction::trigger);
    editMenu->addSeparator();
    action(editMenu, QStringLiteral("表示切替(&Z)"), QStringLiteral("displaySwitchAction"), [this] { switchDisplay(); },
           DisplaySwitchKey);
    action(editMenu, QStringLiteral("クリップボード書出(&C)"), QStringLiteral("copyReportAction"), [this] { copyReport(); },
           CopyReportKey);
    editMenu->addSeparator();
    const auto option = [&](const QString &caption, const QString &name, auto set, QKeySequence shortcut = {}) {
        QAction *a = editMenu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, set);
        return a;
    };
    option(QStringLiteral("常に手前に表示"), QStringLiteral("alwaysOnTopAction"), &MainWindow::keepOnTop);
    m_nextPlacementsAction = option(QStringLiteral("次の配置"), QStringLiteral("nextPlacementsAction"),
                                    &MainWindow::setNextPlacementsShown);
    {
        const QSignalBlocker shownAlready(m_nextPlacementsAction);
        m_nextPlacementsAction->setChecked(true);
    }
    m_miniAction = option(QStringLiteral("ミニ表示"), QStringLiteral("miniWindowAction"), &MainWindow::setMiniShown,
                          MiniWindowKey);
    // The way back to a mini window that lets the mouse through.
    m_clickThroughAction = option(QStringLiteral("クリックを透過"), QStringLiteral("clickThroughAction"),
                                  [this](bool on) { m_mini->setClickThrough(on); });
    m_clickThroughAction->setEnabled(false);
    editMenu->addSeparator();
    buildWarningLeadMenu(editMenu);

    const auto awardMenu = [&](Army army, const QString &caption, const QString &name) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        // The items are reached by the arrow keys: they have no access key.
        for (const Award &a : army == Army::West ? westAwards() : eastAwards())
            action(menu, QString::fromUtf16(a.caption), QString(),
                   [this, army, points = a.points] { m_battle.award(army, points); });
    };
    awardMenu(Army::West, QStringLiteral("西軍戦果加算(&A)"), QStringLiteral("westAwardMenu"));
    awardMenu(Army::East, QStringLiteral("東軍戦果加算(&B)"), QStringLiteral("eastAwardMenu"));

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    action(helpMenu, QStringLiteral("バージョン情報(&A)"), QStringLiteral("aboutAction"), [this] { showAbout(); });
}

// 配置前のお知らせ: how long before a due time the warning comes, one lead of
// five, shown checked as the battle holds it.
void MainWindow::buildWarningLeadMenu(QMenu *editMenu)
{
    m_warningLeadMenu = editMenu->addMenu(QStringLiteral("配置前のお知らせ"));
    m_warningLeadMenu->setObjectName(QStringLiteral("warningLeadMenu"));
    auto *leads = new QActionGroup(m_warningLeadMenu);
    for (int minutes : {0, 1, 3, 5, 10}) {
        QAction *lead = m_warningLeadMenu->addAction(minutes == 0 ? QStringLiteral("なし")
                                                                  : QStringLiteral("%1分前").arg(minutes));
        lead->setCheckable(true);
        lead->setData(minutes);
        leads->addAction(lead);
        connect(lead, &QAction::triggered, this, [this, minutes] { m_battle.setWarningLead(minutes); });
    }
}

void MainWindow::openAtFittingSize()
{
    // The frame is unknown until the window is first shown: room for a title
    // bar and borders is kept free.
    constexpr QMargins FrameAllowance(8, 32, 8, 8);
    const QSize screenRoom = screen()->availableGeometry().size().shrunkBy(FrameAllowance);
    // A screen too narrow for the board with 次の配置 beside it, even at the
    // smallest scale, keeps the board whole: the list starts hidden there.
    if (m_scaler->sizeAt(SmallestBoardScale).width() > screenRoom.width())
        m_nextPlacementsAction->setChecked(false);
    // The menu bar's own height hint runs a pixel short of the height it takes
    // at the board's width, which would open the board just under its designed
    // size, every font a pixel smaller.
    const QSize menus(0, menuBar()->heightForWidth(m_scaler->sizeAt(1.0).width()));
    const QSize room = screenRoom - menus;
    const qreal scale = std::min(qreal(1.0), m_scaler->scaleFor(room));
    resize(m_scaler->sizeAt(scale) + menus);
}

void MainWindow::connectBattle()
{
    connect(&m_battle, &Battle::factionsChanged, this, &MainWindow::showFactions);
    connect(&m_battle, &Battle::postChanged, this, &MainWindow::showPost);
    connect(&m_battle, &Battle::displayModeChanged, this, &MainWindow::showDisplayMode);
    connect(&m_battle, &Battle::clockChanged, this, &MainWindow::showClock);
    connect(&m_battle, &Battle::elapsedChanged, this, &MainWindow::showElapsed);
    connect(&m_battle, &Battle::scoresChanged, this, &MainWindow::showScores);
    connect(&m_battle, &Battle::balanceChanged, this, &MainWindow::showBalance);
    connect(&m_battle, &Battle::forecastChanged, this, &MainWindow::showForecast);
    connect(&m_battle, &Battle::optionsChanged, this, &MainWindow::showOptions);
    connect(&m_battle, &Battle::noticesChanged, this, &MainWindow::showNextNotice);
    connect(&m_battle, &Battle::nextPlacementsChanged, this, &MainWindow::showNextPlacements);
    connect(&m_battle, &Battle::historyChanged, this, &MainWindow::showHistory);
}

void MainWindow::showFactions()
{
    setWindowTitle(m_battle.title());
    for (Army army : {Army::West, Army::East})
        m_factionCaptions[armyIndex(army)]->setText(m_battle.factionCaption(army));
    for (PostWidget *post : m_posts)
        post->setFactions(m_battle.choice());
}

void MainWindow::showPost(int slot)
{
    m_posts[slot]->display(m_battle.post(slot));
}

void MainWindow::showDisplayMode()
{
    for (PostWidget *post : m_posts)
        post->setDisplayMode(m_battle.displayMode());
}

void MainWindow::showClock()
{
    m_clockCaption->setText(m_battle.clockCaption());
    // A reader reads a caption by its name, in flat review too: the name says
    // what the caption is and what it shows.
    m_clockCaption->setAccessibleName(QStringLiteral("現在の時刻 ") + m_clockCaption->text());
}

void MainWindow::showElapsed()
{
    m_elapsedBox->display(m_battle.elapsed());
}

void MainWindow::showScores()
{
    for (Army army : {Army::West, Army::East})
        m_scoreBoxes[armyIndex(army)]->display(m_battle.score(army));
}

void MainWindow::showBalance()
{
    const Rates rates = m_battle.rates();
    for (Army army : {Army::West, Army::East}) {
        QLabel *caption = m_rateCaptions[armyIndex(army)];
        caption->setText(QString::number(army == Army::West ? rates.west : rates.east));
        caption->setAccessibleName(armyName(army) + QStringLiteral("の毎分の戦果 ") + caption->text());
    }
    m_balanceBar->display(m_battle.balance(), rates);
}

void MainWindow::showForecast()
{
    m_forecast->display(m_battle.forecast());
}

void MainWindow::showOptions()
{
    const OptionsView options = m_battle.options();
    const QSignalBlocker autoPlace(m_autoPlaceCheck), noticeBox(m_noticeBoxCheck), battleResults(m_battleResultsCheck);
    m_autoPlaceCheck->setChecked(options.autoPlace);
    m_noticeBoxCheck->setChecked(options.noticeBox);
    m_noticeBoxCheck->setEnabled(options.noticeBoxEnabled);
    m_battleResultsCheck->setChecked(options.battleResults);
    for (QAbstractButton *button : m_stepButtons->buttons())
        button->setEnabled(options.battleResults);
    for (QAction *lead : m_warningLeadMenu->actions())
        lead->setChecked(lead->data().toInt() == options.warningLead);
}

void MainWindow::showNextNotice()
{
    // One notice at a time, in the order the posts were placed; the board goes
    // on underneath.
    if (m_noticeOpen || !m_battle.hasNotice())
        return;
    m_noticeOpen = true;
    const NoticeView notice = m_battle.notice();
    m_desktop.inform(Battle::NoticeTitle, notice.text, notice.details, [this] {
        m_noticeOpen = false;
        // The player was in the notice to close it: the keyboard goes back to
        // where it was on the board, as a window manager hands it to the
        // notice's window. Without one nobody else would.
        activateWindow();
        m_battle.closeNotice();
    });
}

void MainWindow::showNextPlacements()
{
    m_nextPlacements->display(m_battle.nextPlacements());
}

// The board keeps its scale: the window narrows or widens by the list.
void MainWindow::setNextPlacementsShown(bool shown)
{
    const qreal scale = m_scaler->scale();
    const QSize before = m_scaler->sizeAt(scale);
    m_nextPlacements->setVisible(shown);
    if (shown)
        renewForReaders(m_nextPlacements);
    m_scaler->setDesignedSize((shown ? layout::BoardWithPlacements : layout::Board).size());
    centralWidget()->setMinimumSize(m_scaler->sizeAt(SmallestBoardScale));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(size() + m_scaler->sizeAt(scale) - before);
}

void MainWindow::setMiniShown(bool shown)
{
    if (!m_mini) {
        if (!shown)
            return;
        m_mini = std::make_unique<MiniWindow>(m_battle);
        connect(m_mini.get(), &MiniWindow::postChosen, this, &MainWindow::bringBoardToPost);
        connect(m_mini.get(), &MiniWindow::closed, m_miniAction, [this] { m_miniAction->setChecked(false); });
        connect(m_mini.get(), &MiniWindow::clickThroughChanged, m_clickThroughAction, &QAction::setChecked);
    }
    m_clickThroughAction->setEnabled(shown);
    if (shown)
        m_mini->showOn(screen());
    else
        m_mini->hide();
}

// From the mini window: the board comes back over the game, the keyboard on
// the post.
void MainWindow::bringBoardToPost(int slot)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    focusPost(slot);
}

// From 次の配置: the keyboard on the post, its focus frame showing.
void MainWindow::focusPost(int slot)
{
    m_posts[slot]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showHistory()
{
    m_undoAction->setEnabled(m_battle.canUndo());
    // Once 初期化 is taken back, or another change would be, the note is wrong.
    m_resetNote->hide();
}

void MainWindow::showNote(QLabel *note)
{
    for (QLabel *each : {m_copyNote, m_resetNote})
        each->setVisible(each == note);
    m_announcer->announce(note->text()); // heard as it is seen
    // Long enough to read the longer note once.
    m_noteWait->start(note == m_resetNote ? std::chrono::seconds(5) : std::chrono::seconds(2));
}

void MainWindow::focusPostBeside(int slot, int columns, int rows)
{
    const int beside = layout::postBeside(slot, columns, rows, [this](int s) { return m_posts[s]->isVisible(); });
    if (beside >= 0)
        m_posts[beside]->setFocus(Qt::TabFocusReason);
}

// The board is one stop in the Tab chain: the post that had the focus last.
// The arrow keys reach the others; no post takes the focus from a click.
void MainWindow::makeTabStop(int slot)
{
    for (PostWidget *post : m_posts)
        post->setFocusPolicy(post->slot() == slot ? Qt::TabFocus : Qt::NoFocus);
}

} // namespace vantor
