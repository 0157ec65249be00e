// The battle in play: the eighteen posts and everything battle-wide, the four
// waits that drive them, and the placement notices waiting for the player. It
// has no widgets. Every action of the player and every tick of a wait is one
// call; each call ends by telling the views, once, what it changed, through the
// signals below, and the views then ask for what they show.
//
// The sources are split by concern:
//   battle.cpp         building the board, reset, the options, the display
//                      switch, the report, and what the views are shown
//   battle_posts.cpp   the post hub: steps, schedules, points, rates, notices
//   battle_clock.cpp   the clock tick, the elapsed time, automatic placement and
//                      the read-back of typed times
//   battle_scores.cpp  battle results: steps, awards, typing, settling, accrual
//                      and the forecast that reads them
//   battle_history.cpp the player's changes, to be taken back one by one
//
// The board writes a box's text quietly; where a write counts as an edit of the
// box, as the player's keys do, the writer says so by calling the edit's
// reaction (timeTyped, elapsedEdited, scoresEdited).
#pragma once

#include "battle/battle_board.h"
#include "battle/board_views.h"
#include "board/balance.h"
#include "score/score_rules.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

namespace vantor {

class Desktop;
namespace soak {
struct RecordAccess;
}

class Battle : public QObject {
    Q_OBJECT
public:
    // How long each wait lasts; tests shorten them to run the real event loop.
    struct Waits {
        std::chrono::milliseconds clockTick{10000};
        std::chrono::milliseconds placementEdit{30000};
        std::chrono::milliseconds elapsedEdit{10000};
        std::chrono::milliseconds scoreSettle{10000};
        // How long a post the clock switched stays marked once its notice is closed,
        // or from the switch when no notice box is shown.
        std::chrono::milliseconds mark{5000};
    };

    explicit Battle(Desktop &desktop, QObject *parent = nullptr);
    Battle(Desktop &desktop, Waits waits, QObject *parent = nullptr);

    // The player's actions.
    void build(const FactionChoice &choice); // start-up and 勢力選択, once the chooser is answered
    void reset();                            // 初期化
    void stepPost(int slot, PostStep step);
    // The step before a double click has been taken already; the double click
    // repeats the last step on any post, or steps forward without points on the
    // status word.
    void doubleClickPost(int slot, bool onStatusWord);
    void editTimeText(int slot, const QString &text);
    void editElapsedText(const QString &text);
    void editScore(Army army, const QString &text);
    void stepScore(Army army, int points, StepDirection direction);
    void award(Army army, int points);
    void setAutoPlace(bool on);
    void setNoticeBox(bool on);
    void setBattleResults(bool on);
    void setWarningLead(int minutes); // 配置前のお知らせ; 0 for none
    void switchDisplayMode();
    void closeNotice(); // the player closed the notice on screen
    // 元に戻す: the board as it was before the player's last change. Keys typed
    // into one box count as one change, whether or not they were read yet.
    void undo();
    bool canUndo() const { return !m_history.empty(); }
    QString report() const;

    // The waits' ticks. The timers call them; a test may call one directly
    // wherever the event loop could deliver it.
    void tick();                    // every ten seconds
    void readTypedPlacementTimes(); // thirty seconds after a post's time was typed
    void readTypedElapsedTime();    // ten seconds after the elapsed time was typed
    void settleTypedScores();       // ten seconds after a score was edited
    void clearMark(int slot);       // a few seconds after a post was marked, or its notice closed

    // What the views show.
    const FactionChoice &choice() const { return m_board.choice; }
    QString title() const;
    QString factionCaption(Army army) const;
    PostView post(int slot) const;
    DisplayMode displayMode() const { return m_board.displayMode; }
    QString clockCaption() const { return m_board.clockText; }
    BoxView elapsed() const;
    BoxView score(Army army) const;
    Rates rates() const { return {m_board.westRate, m_board.eastRate}; }
    std::array<QColor, BalanceCells> balance() const;
    ForecastView forecast() const;
    OptionsView options() const;
    // Every post counting down to a general, soonest first: those already due,
    // then the rest by the time left.
    std::vector<PlacementRow> nextPlacements() const;
    // The notice on screen, or waiting for the one before it to close.
    bool hasNotice() const { return !m_notices.empty(); }
    NoticeView notice() const;

    static inline const QString NoticeTitle = QStringLiteral("武将配置のお知らせ");

signals:
    void factionsChanged(); // the title, the faction captions and the emblems
    void postChanged(int slot);
    void displayModeChanged();
    void clockChanged();
    void elapsedChanged();
    void scoresChanged();
    void balanceChanged(); // the rates and the bar
    void forecastChanged();
    void optionsChanged();
    void noticesChanged();
    void nextPlacementsChanged();
    void historyChanged(); // whether there is a change to take back

private:
    // The soak holds every view against the record between two events.
    friend struct soak::RecordAccess;

    enum Change {
        Factions = 1 << 0,
        Display = 1 << 1,
        Clock = 1 << 2,
        Elapsed = 1 << 3,
        Scores = 1 << 4,
        Balance = 1 << 5,
        Forecast = 1 << 6,
        Options = 1 << 7,
        Notices = 1 << 8,
        Placements = 1 << 9,
        History = 1 << 10,
        Everything = (1 << 11) - 1,
    };
    Q_DECLARE_FLAGS(Changes, Change)
    // Every public call holds one: the signals go out when the outermost ends,
    // so a view never sees a change half made.
    class Batch {
    public:
        explicit Batch(Battle &battle)
            : m_battle(battle)
        {
            ++m_battle.m_batchDepth;
        }
        ~Batch()
        {
            if (--m_battle.m_batchDepth == 0)
                m_battle.publish();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Battle &m_battle;
    };
    // Every call the player makes holds one, and the outermost one keeps the
    // board as it was before, if the call changed it. Keys typed into a box join
    // the change they began while the box still waits to be read back.
    class PlayerChange {
    public:
        PlayerChange(Battle &battle, bool undoable = true);
        PlayerChange(Battle &battle, const QTimer &readBack, int box);
        ~PlayerChange();
        PlayerChange(const PlayerChange &) = delete;
        PlayerChange &operator=(const PlayerChange &) = delete;

    private:
        Battle &m_battle;
        bool m_outermost;
        std::optional<BattleBoard> m_before;
        const QTimer *m_readBack = nullptr;
        int m_box = 0;
    };
    struct PastBoard {
        BattleBoard board;
        const QTimer *readBack = nullptr; // the typing it holds goes on while this wait runs
        int box = 0;                      // the box typed into: a post, or an army's score
    };
    void endTyping(const QTimer &readBack); // the box was read back: more keys are another change
    void restartWaits();

    void touch(Change change) { m_changed |= change; }
    // Whatever changes a post may change where it stands among the next placements.
    void touchPost(int slot)
    {
        m_changedPosts[slot] = true;
        m_changed |= Placements;
    }
    void publish();

    QDateTime now() const;
    QString factionNameOf(Army army) const;
    DueCue dueCue(int slot) const;

    // Posts (battle_posts.cpp)
    void changePost(int slot, bool fromTimer, PostStep step);
    bool postShown(int slot) const;
    void restoreSchedule(int slot, const QDateTime &now);
    void freshSchedule(int slot, const QDateTime &now);
    void creditPoints(int slot, PostStatus status, PostStep step);
    void updateRates();
    void updateCountdown(int slot, const QDateTime &now);
    void queueNotice(int slot, const QString &dueTime);
    bool noticeWaitingFor(int slot) const;
    void mark(int slot);
    void releaseMark(int slot);
    bool writeTimeText(int slot, const QString &text); // whether the text changed
    void timeTyped(int slot); // the player's time waits to be read, and counts nothing down until then

    // Clock (battle_clock.cpp)
    void advanceElapsed(const QDateTime &now);
    void warnComingDue();
    void dropWarningsBeyondLead();
    void dropWarningBeyondLead(int slot);
    void placeDuePosts(const QDateTime &now);
    bool writeElapsedText(const QString &text); // whether the text changed
    void elapsedEdited(); // the elapsed time waits to be read back, and the forecast with it

    // Battle results (battle_scores.cpp)
    bool writeScore(Army army, const QString &text); // whether the text changed
    void scoresEdited(); // the scores wait to be settled, and the forecast with them
    enum class Clamp { Floor, FloorAndBound };
    void clampScores(std::initializer_list<Army> armies, Clamp clamp = Clamp::FloorAndBound);
    void accrueScores(const QDateTime &now);
    void updateForecast();

    struct QueuedNotice {
        QString text;
        int slot;
        QString dueTime;
    };

    Desktop &m_desktop;
    BattleBoard m_board;
    std::deque<QueuedNotice> m_notices;
    int m_noticesClosed = 0; // since none waited
    QTimer m_clockTick;
    QTimer m_placementEditWait;
    QTimer m_elapsedEditWait;
    QTimer m_scoreSettleWait;
    std::array<QTimer, SlotCount> m_markWaits;
    int m_batchDepth = 0;
    int m_changeDepth = 0;
    std::deque<PastBoard> m_history; // oldest first
    Changes m_changed;
    std::array<bool, SlotCount> m_changedPosts{};
    PostStep m_lastStep = PostStep::ForwardWithoutPoints; // of the player, on any post
};

} // namespace vantor
