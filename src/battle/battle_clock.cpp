// The ticks: the current time, the elapsed battle time, the placement countdown,
// the warning ahead of a due time and automatic placement, and the read-back of
// typed times.
#include "battle/battle.h"

#include "battle/desktop.h"
#include "board/schedule.h"
#include "clock/clock_helpers.h"
#include "clock/typed_time.h"
#include "report/notice_sound.h"

namespace vantor {

namespace {

constexpr int ElapsedLimit = 32767;

} // namespace

void Battle::tick()
{
    Batch batch(*this);
    const QDateTime now = this->now();
    m_board.clockText = clockText(now.time());
    touch(Clock);
    advanceElapsed(now);
    for (int s = 0; s < SlotCount; ++s)
        updateCountdown(s, now);
    warnComingDue();
    if (m_board.autoPlace)
        placeDuePosts(now);
    accrueScores(now);
}

void Battle::advanceElapsed(const QDateTime &now)
{
    if (!m_board.elapsedValid)
        return;
    const qint64 minutes = minutesBetween(m_board.lastTick, now);
    if (minutes == 0)
        return;
    // A wall clock that reads earlier than at the last advance was set back: no
    // time has gone by, and the board counts on from the new reading. A clock
    // that reads later may have been set forward or may be waking from a
    // suspend; the two cannot be told apart, and the time counts.
    if (minutes > 0)
        m_board.elapsedMinutes = int(qMin<qint64>(ElapsedLimit, m_board.elapsedMinutes + minutes));
    m_board.lastTick = now;
    writeElapsedText(formatMinutesHHMM(m_board.elapsedMinutes));
    m_board.clockText = clockText(now.time());
    updateForecast();
}

// Once for each schedule, at the first tick inside the warning: a sound and the
// taskbar, and the post marked until its general is placed. Nothing else moves.
void Battle::warnComingDue()
{
    dropWarningsBeyondLead();
    bool warned = false;
    for (int s = 0; s < SlotCount; ++s) {
        PostState &post = m_board.posts[s];
        if (!post.placeArmed || post.comingDue || !withinWarning(post.minutesUntilDue, m_board.warningLead))
            continue;
        post.comingDue = true;
        touchPost(s);
        m_desktop.playNoticeSound(NoticeSoundKind::Warning); // not the placement's own sound: the general is yet to come
        warned = true;
    }
    if (warned)
        m_desktop.callForAttention();
}

// A warning holds only as long as the due time stays within the lead: a
// shorter lead chosen since, or a due hour that ended and now counts towards
// the next day, takes it back.
void Battle::dropWarningsBeyondLead()
{
    for (int s = 0; s < SlotCount; ++s)
        dropWarningBeyondLead(s);
}

void Battle::dropWarningBeyondLead(int slot)
{
    PostState &post = m_board.posts[slot];
    if (post.comingDue && post.minutesUntilDue > m_board.warningLead) {
        post.comingDue = false;
        touchPost(slot);
    }
}

void Battle::placeDuePosts(const QDateTime &now)
{
    for (int s = 0; s < SlotCount; ++s) {
        PostState &post = m_board.posts[s];
        if (!post.placeArmed || statusKind(post.status) != StatusKind::Awaiting
            || !isDue(minutesUntilDue(post.placeAt, now)))
            continue;
        const QString dueTime = clockText(post.placeAt.time());
        post.placeAt = {};
        post.placeArmed = false;
        // The taskbar entry starts flashing as the notice comes up.
        m_desktop.callForAttention();
        changePost(s, true, PostStep::ForwardWithoutPoints);
        if (m_board.noticeBox)
            queueNotice(s, dueTime);
        mark(s);
        if (!m_board.noticeBox)
            m_desktop.playNoticeSound(NoticeSoundKind::Information);
    }
}

void Battle::editElapsedText(const QString &text)
{
    Batch batch(*this);
    PlayerChange change(*this, m_elapsedEditWait, 0);
    const QString kept = typedBoxText(text);
    if (kept != m_board.elapsedText)
        m_board.elapsedTextUnreadable = false; // the player's new text ends the warning
    if (writeElapsedText(kept))
        elapsedEdited();
    touch(Elapsed); // the box shows what the board kept, even where that is the text it had
}

bool Battle::writeElapsedText(const QString &text)
{
    if (m_board.elapsedText == text)
        return false;
    m_board.elapsedText = text;
    touch(Elapsed);
    return true;
}

void Battle::elapsedEdited()
{
    m_elapsedEditWait.start();
    m_board.elapsedValid = false;
    updateForecast();
}

void Battle::readTypedElapsedTime()
{
    Batch batch(*this);
    m_elapsedEditWait.stop();
    endTyping(m_elapsedEditWait);
    if (!m_board.elapsedValid) {
        // A stray key must not cost the battle its elapsed time: text that cannot
        // be read leaves the last good time running, marked until the next edit.
        const std::optional<int> minutes = readElapsedText(m_board.elapsedText);
        if (minutes)
            m_board.elapsedMinutes = *minutes;
        m_board.elapsedTextUnreadable = !minutes;
        m_board.elapsedValid = true;
        writeElapsedText(formatMinutesHHMM(m_board.elapsedMinutes));
        touch(Elapsed);
    }
    updateForecast();
}

void Battle::readTypedPlacementTimes()
{
    Batch batch(*this);
    const QDateTime now = this->now();
    m_placementEditWait.stop();
    endTyping(m_placementEditWait);
    for (int s = 0; s < SlotCount; ++s) {
        PostState &post = m_board.posts[s];
        if (statusKind(post.status) != StatusKind::Awaiting)
            continue;
        if (!post.placeArmed) {
            post.placeAt = {};
            if (const auto minute = readPlacementText(post.timeText)) {
                post.placeAt = dueAtTimeOfDay(*minute, now);
                post.placeArmed = true;
                mark(s);
            } else {
                // A box the player emptied asks for no placement: no warning.
                post.timeTextUnreadable = !post.timeText.isEmpty();
            }
        }
        updateCountdown(s, now);
        touchPost(s);
    }
}

} // namespace vantor
