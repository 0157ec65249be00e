// ミニ表示: a small window for players with one screen, made for sitting over
// the game: the first rows of 次の配置, the elapsed time and, with 戦果表示,
// the forecast in words. It has no title bar and is moved by dragging any part
// of it; it stays on top and never takes the keyboard. Its context menu sets
// how much of the game shows through it, lets the mouse pass through it to the
// game, and closes it. A double click on a row asks for the board at that post.
#pragma once

#include <QFrame>
#include <QKeyCombination>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScreen;

namespace vantor {

class Battle;
class PlacementList;

inline constexpr QKeyCombination MiniWindowKey = Qt::CTRL | Qt::Key_M;

class MiniWindow : public QFrame {
    Q_OBJECT
public:
    static constexpr int Rows = 5;
    static inline const QString Title = QStringLiteral("Vantor　ミニ表示");

    explicit MiniWindow(Battle &battle);
    ~MiniWindow() override;

    // The first time at the top right of the screen, later where the player
    // left it; whole on a screen either way.
    void showOn(QScreen *screen);

    bool clickThrough() const;
    void setClickThrough(bool on);
    int opacityPercent() const;
    void setOpacityPercent(int percent);

    QMenu *menu() const { return m_menu; }
    PlacementList *list() const { return m_list; }

signals:
    void postChosen(int slot);
    void clickThroughChanged(bool on);
    void closed(); // from its menu, or by the desktop

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void showPlacements();
    void showElapsed();
    void showForecast();

    Battle &m_battle;
    PlacementList *m_list;
    QLabel *m_elapsed;
    QLabel *m_forecast;
    QMenu *m_menu;
    QActionGroup *m_opacities = nullptr;
    QAction *m_clickThroughAction = nullptr;
    bool m_placed = false;
};

} // namespace vantor
