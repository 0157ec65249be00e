#include "app/mini_window.h"

#include "app/background.h"
#include "app/forecast_panel.h"
#include "app/placement_list.h"
#include "app/window_dragger.h"
#include "app/window_flag.h"
#include "battle/battle.h"
#include "board/post_display.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStringBuilder>

namespace vantor {

namespace {

// Room for the longest row: its time, its post, the longest general of the
// rosters and its countdown, in as many full-width characters.
constexpr int RowCharacters = 30;

} // namespace

MiniWindow::MiniWindow(Battle &battle)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_battle(battle)
    , m_list(new PlacementList(PlacementList::RowLayout::OneLine, this))
    , m_elapsed(new QLabel(this))
    , m_forecast(new QLabel(this))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("miniWindow"));
    setWindowTitle(Title);
    // Not the board's own: a tool window of the program, with no taskbar entry
    // of its own and not owned by the board, so that it stays up while the
    // board is minimised. It never ends the program.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(this, QColor(NeutralGrey));
    setToolTip(QStringLiteral("ドラッグで移動、右クリックでメニュー、行をダブルクリックで盤面へ"));

    m_list->setObjectName(QStringLiteral("miniPlacementsList"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One ground for the whole strip; the rows set off keep their colours.
    QPalette ground = m_list->palette();
    ground.setColor(QPalette::Base, QColor(NeutralGrey));
    m_list->setPalette(ground);
    m_list->setFixedSize(m_list->fontMetrics().horizontalAdvance(QString(RowCharacters, u'　')),
                         Rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (const std::optional<int> slot = m_list->slotOf(item))
            emit postChosen(*slot);
    });
    m_elapsed->setObjectName(QStringLiteral("miniElapsed"));
    m_forecast->setObjectName(QStringLiteral("miniForecast"));
    m_forecast->hide();

    auto *status = new QHBoxLayout;
    status->setSpacing(m_list->fontMetrics().horizontalAdvance(u'　'));
    status->addWidget(m_elapsed);
    status->addWidget(m_forecast);
    status->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(m_list);
    layout->addLayout(status);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *dragger = new WindowDragger(this);
    dragger->dragBy(m_list->viewport());
    buildMenu();

    // Drawn while it shows, and afresh whenever it is shown again.
    connect(&m_battle, &Battle::nextPlacementsChanged, this, [this] {
        if (isVisible())
            showPlacements();
    });
    connect(&m_battle, &Battle::elapsedChanged, this, [this] {
        if (isVisible())
            showElapsed();
    });
    connect(&m_battle, &Battle::forecastChanged, this, [this] {
        if (isVisible())
            showForecast();
    });
}

MiniWindow::~MiniWindow() = default;

void MiniWindow::buildMenu()
{
    m_menu->setObjectName(QStringLiteral("miniMenu"));
    QMenu *opacity = m_menu->addMenu(QStringLiteral("不透明度"));
    opacity->setObjectName(QStringLiteral("miniOpacityMenu"));
    m_opacities = new QActionGroup(opacity);
    for (int percent : {100, 80, 60}) {
        QAction *level = opacity->addAction(QStringLiteral("%1%").arg(percent));
        level->setCheckable(true);
        level->setChecked(percent == 100);
        level->setData(percent);
        m_opacities->addAction(level);
        connect(level, &QAction::triggered, this, [this, percent] { setOpacityPercent(percent); });
    }
    m_clickThroughAction = m_menu->addAction(QStringLiteral("クリックを透過"));
    m_clickThroughAction->setObjectName(QStringLiteral("miniClickThroughAction"));
    m_clickThroughAction->setCheckable(true);
    connect(m_clickThroughAction, &QAction::toggled, this, &MiniWindow::setClickThrough);
    m_menu->addSeparator();
    QAction *close = m_menu->addAction(QStringLiteral("閉じる"));
    close->setObjectName(QStringLiteral("miniCloseAction"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void MiniWindow::showOn(QScreen *screen)
{
    // Its size is fixed by its contents once laid out, which a window not yet
    // shown has not been.
    ensurePolished();
    layout()->activate();
    const QRect room = screen->availableGeometry();
    if (!m_placed) {
        move(room.right() + 1 - width(), room.top());
        m_placed = true;
    }
    // The player may have left it on a screen that has gone since.
    const QScreen *standsOn = QGuiApplication::screenAt(geometry().center());
    move(keptOnScreen(geometry(), standsOn ? standsOn->availableGeometry() : room));
    show();
}

bool MiniWindow::clickThrough() const
{
    return windowFlags().testFlag(Qt::WindowTransparentForInput);
}

void MiniWindow::setClickThrough(bool on)
{
    if (on == clickThrough())
        return;
    setWindowFlagInPlace(*this, Qt::WindowTransparentForInput, on);
    m_clickThroughAction->setChecked(on);
    emit clickThroughChanged(on);
}

int MiniWindow::opacityPercent() const
{
    return qRound(windowOpacity() * 100);
}

void MiniWindow::setOpacityPercent(int percent)
{
    setWindowOpacity(percent / 100.0);
    for (QAction *level : m_opacities->actions())
        level->setChecked(level->data().toInt() == percent);
}

void MiniWindow::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->popup(event->globalPos());
}

void MiniWindow::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    showPlacements();
    showElapsed();
    showForecast();
}

// Shown again, it takes the mouse again: that is how the player, who cannot
// reach its menu through it, turns the mouse back to it.
void MiniWindow::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    setClickThrough(false);
}

void MiniWindow::closeEvent(QCloseEvent *event)
{
    QFrame::closeEvent(event);
    emit closed();
}

void MiniWindow::showPlacements()
{
    const std::vector<PlacementRow> rows = m_battle.nextPlacements();
    m_list->display(std::span(rows).first(std::min<size_t>(rows.size(), Rows)));
}

void MiniWindow::showElapsed()
{
    const QString text = QStringLiteral("経過時間 ") + m_battle.elapsed().text;
    m_elapsed->setText(text);
    m_elapsed->setAccessibleName(text);
}

void MiniWindow::showForecast()
{
    const ForecastView view = m_battle.forecast();
    m_forecast->setVisible(view.shown);
    if (!view.shown)
        return;
    setBackground(m_forecast, view.colour);
    m_forecast->setText(QStringLiteral("陣終了予想時刻 ") % view.caption % u"　" % forecastInWords(view, u"　"));
    m_forecast->setToolTip(view.message);
    m_forecast->setAccessibleName(QStringLiteral("陣終了予想時刻 ") + view.caption);
    m_forecast->setAccessibleDescription(forecastSpoken(view));
}

} // namespace vantor
