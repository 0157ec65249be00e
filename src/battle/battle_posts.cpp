// The posts: the hub that steps a post and settles everything that follows from
// it, its schedule and points, the armies' rates, and the player's input on a
// post.
#include "battle/battle.h"

#include "battle/desktop.h"
#include "board/post_display.h"
#include "board/schedule.h"
#include "clock/clock_helpers.h"
#include "clock/typed_time.h"

#include <algorithm>

namespace vantor {

void Battle::stepPost(int slot, PostStep step)
{
    if (!postShown(slot))
        return;
    Batch batch(*this);
    PlayerChange change(*this);
    changePost(slot, false, step);
    m_lastStep = step;
}

void Battle::doubleClickPost(int slot, bool onStatusWord)
{
    if (!postShown(slot))
        return;
    Batch batch(*this);
    PlayerChange change(*this);
    changePost(slot, false, onStatusWord ? PostStep::ForwardWithoutPoints : m_lastStep);
}

void Battle::editTimeText(int slot, const QString &text)
{
    Batch batch(*this);
    PlayerChange change(*this, m_placementEditWait, slot);
    if (writeTimeText(slot, typedBoxText(text)))
        timeTyped(slot);
    touchPost(slot); // the box shows what the board kept, even where that is the text it had
}

void Battle::changePost(int s, bool fromTimer, PostStep step)
{
    PostState &post = m_board.posts[s];
    const QDateTime now = this->now();
    post.status = steppedStatus(post.status, step);
    const PostLook look = postLook(Post(s), post.status, m_board.choice.Colours);
    post.countdown.clear();
    post.comingDue = false;

    switch (look.kind) {
    case StatusKind::Present:
        if (!fromTimer && step != PostStep::Back)
            post.savedSchedule = SavedSchedule{post.timeText, post.placeAt, post.placeArmed};
        [[fallthrough]];
    case StatusKind::Fighting:
        writeTimeText(s, QString());
        post.placeAt = {};
        post.placeArmed = false;
        break;
    case StatusKind::Awaiting:
        if (post.savedSchedule && step == PostStep::Back)
            restoreSchedule(s, now);
        else
            freshSchedule(s, now);
        break;
    }

    if (look.kind != StatusKind::Present)
        creditPoints(s, post.status, step);

    updateRates();
    // Each floor write is an edit of the box: it unsettles the scores.
    clampScores({Army::West, Army::East}, Clamp::Floor);
    updateForecast();
    touchPost(s);
}

bool Battle::postShown(int slot) const
{
    return Post(slot).shownFor(m_board.choice.RestorationFaction);
}

void Battle::restoreSchedule(int slot, const QDateTime &now)
{
    PostState &post = m_board.posts[slot];
    const SavedSchedule saved = *post.savedSchedule;
    writeTimeText(slot, saved.timeText);
    post.placeAt = saved.placeAt;
    post.placeArmed = saved.placeArmed;
    post.savedSchedule.reset();
    updateCountdown(slot, now);
    if (!post.placeArmed)
        m_placementEditWait.start(); // a time the player typed and that was never read back: read it anew
}

void Battle::freshSchedule(int slot, const QDateTime &now)
{
    // One real hour from the minute of the fall, whatever the local clock does
    // meanwhile.
    PostState &post = m_board.posts[slot];
    post.placeAt = minuteStart(now).addSecs(MinutesPerHour * SecondsPerMinute);
    writeTimeText(slot, clockText(post.placeAt.time()));
    post.placeArmed = true;
    post.savedSchedule.reset();
    updateCountdown(slot, now);
}

void Battle::updateCountdown(int slot, const QDateTime &now)
{
    PostState &post = m_board.posts[slot];
    const int minutes = post.placeArmed ? minutesUntilDue(post.placeAt, now) : 0;
    const QString countdown = post.placeArmed ? placementTooltip(minutes) : QString();
    if (countdown != post.countdown || minutes != post.minutesUntilDue) {
        post.minutesUntilDue = minutes;
        post.countdown = countdown;
        touchPost(slot);
    }
    // A wall clock set forward past the due hour puts the due time a day away.
    dropWarningBeyondLead(slot);
}

void Battle::creditPoints(int slot, PostStatus status, PostStep step)
{
    if (!m_board.battleResults)
        return;
    if (const auto change = mainGeneralScoreChange(Post(slot), status, step))
        writeScore(change->army, awardedScore(m_board.score(change->army).text, change->points));
}

void Battle::updateRates()
{
    const Rates rates = ratesFromStatuses(m_board.statuses());
    m_board.westRate = rates.west;
    m_board.eastRate = rates.east;
    touch(Balance);
}

// The general just placed: the post's army holds it again, or still the rival.
void Battle::queueNotice(int slot, const QString &dueTime)
{
    const Post post(slot);
    const Army holder = holdingArmy(post, m_board.posts[slot].status);
    m_notices.push_back({factionNameOf(post.army()) + post.caption() + QStringLiteral("：") + factionNameOf(holder)
                             + QStringLiteral("・") + m_board.posts[slot].generalsOf(holder).main.name
                             + QStringLiteral("の配置予定時刻になりました。"),
                         slot, dueTime});
    touch(Notices);
}

bool Battle::noticeWaitingFor(int slot) const
{
    return std::any_of(m_notices.cbegin(), m_notices.cend(), [slot](const QueuedNotice &n) { return n.slot == slot; });
}

void Battle::mark(int slot)
{
    m_board.posts[slot].marked = true;
    touchPost(slot);
    releaseMark(slot);
}

// A mark lasts until it is seen: while a notice names the post it stays, and
// its few seconds start once the last of them is closed.
void Battle::releaseMark(int slot)
{
    if (noticeWaitingFor(slot))
        m_markWaits[slot].stop();
    else
        m_markWaits[slot].start();
}

bool Battle::writeTimeText(int slot, const QString &text)
{
    PostState &post = m_board.posts[slot];
    if (post.timeText == text)
        return false; // a key that retypes the same text changes nothing, its warning included
    post.timeText = text;
    post.timeTextUnreadable = false;
    touchPost(slot);
    return true;
}

void Battle::timeTyped(int slot)
{
    PostState &post = m_board.posts[slot];
    post.placeAt = {};
    post.placeArmed = false;
    post.comingDue = false;
    m_placementEditWait.start();
    updateCountdown(slot, now());
}

} // namespace vantor
