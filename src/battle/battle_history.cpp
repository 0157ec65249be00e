// The player's changes, kept so that 元に戻す can take them back one by one. A
// change keeps the whole board as it stood before it; taking it back puts that
// board in place, and the clock then does again from there what it did since.
#include "battle/battle.h"

#include "board/post_status.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr std::size_t HistoryLength = 100;

} // namespace

Battle::PlayerChange::PlayerChange(Battle &battle, bool undoable)
    : m_battle(battle)
    , m_outermost(battle.m_changeDepth++ == 0)
{
    if (m_outermost && undoable)
        m_before = battle.m_board;
}

Battle::PlayerChange::PlayerChange(Battle &battle, const QTimer &readBack, int box)
    : PlayerChange(battle, true)
{
    m_readBack = &readBack;
    m_box = box;
    const std::deque<PastBoard> &history = battle.m_history;
    if (m_outermost && readBack.isActive() && !history.empty() && history.back().readBack == &readBack
        && history.back().box == box)
        m_before.reset(); // more keys of the typing the last change holds
}

Battle::PlayerChange::~PlayerChange()
{
    --m_battle.m_changeDepth;
    if (!m_before || *m_before == m_battle.m_board)
        return;
    m_battle.m_history.push_back({std::move(*m_before), m_readBack, m_box});
    if (m_battle.m_history.size() > HistoryLength)
        m_battle.m_history.pop_front();
    m_battle.touch(History);
}

void Battle::endTyping(const QTimer &readBack)
{
    if (!m_history.empty() && m_history.back().readBack == &readBack)
        m_history.back().readBack = nullptr;
}

void Battle::undo()
{
    Batch batch(*this);
    if (m_history.empty())
        return;
    BattleBoard before = std::move(m_history.back().board);
    m_history.pop_back();
    // The clock shows the time of day, which no change of the player's made.
    before.clockText = m_board.clockText;
    m_board = std::move(before);
    const QDateTime now = this->now();
    for (int s = 0; s < SlotCount; ++s) {
        // A mark says a post changed a moment ago, which the board coming back
        // did not; the countdowns count from now.
        m_board.posts[s].marked = false;
        m_markWaits[s].stop();
        updateCountdown(s, now);
        touchPost(s);
    }
    restartWaits();
    touch(Everything);
}

// What the board waits to read back is what the board holds: a wait whose text
// went with the change does not run on the board that comes back, and text that
// comes back unread is read again a full wait later.
void Battle::restartWaits()
{
    const auto waitIf = [](QTimer &wait, bool pending) {
        if (pending)
            wait.start();
        else
            wait.stop();
    };
    const bool typedTimes = std::ranges::any_of(m_board.posts, [](const PostState &post) {
        return statusKind(post.status) == StatusKind::Awaiting && !post.placeArmed && !post.timeText.isEmpty()
               && !post.timeTextUnreadable;
    });
    waitIf(m_placementEditWait, typedTimes);
    waitIf(m_elapsedEditWait, !m_board.elapsedValid);
    waitIf(m_scoreSettleWait, m_board.battleResults && !m_board.scoresSettled);
}

} // namespace vantor
