// What must hold on the battle whenever no call into it is running: the checks
// the soak makes after every event it plays. They read an Observed, the battle
// as the soak sees it between two events: the record, every view, the waits
// running in the loop, and what the player knows besides (the notices that
// placements owe it, the calls the desktop has had). The first check broken is
// described in words, so that a failing soak says what went wrong and where.
#pragma once

#include "battle/battle.h"
#include "board/post_display.h"
#include "board/schedule.h"
#include "clock/clock_helpers.h"
#include "clock/numeric_text.h"
#include "clock/typed_time.h"
#include "soak/simulated_loop.h"
#include "support/fake_desktop.h"

#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <optional>

namespace vantor::soak {

// The upper bound for elapsedMinutes in brokenElapsed; it equals the largest signed 16-bit value.
inline constexpr int ElapsedLimit = 32767;

// A placement with the notice box ticked owes the player a notice that names
// the post and the general placed there.
struct OwedNotice {
    // brokenNotices requires the shown notice to contain this post's caption followed by '：'.
    int slot;
    // The notice must also contain '・', this name and 'の'.
    QString general;
};

// observe fills the battle's side of this struct. The counters after owed and the afterTick flag
// are left at their defaults for the player to set before brokenInvariant reads them.
struct Observed {
    BattleBoard board;
    // Indexed by slot, from 0 to SlotCount - 1.
    std::array<PostView, SlotCount> posts;
    BoxView elapsed;
    std::array<BoxView, 2> scores; // West, East
    Rates rates;
    // One colour per cell of the balance bar, checked against the rates in brokenBalance.
    std::array<QColor, BalanceCells> balance;
    ForecastView forecast;
    OptionsView options;
    // Holds a value only while the battle has a notice up.
    std::optional<QString> notice;
    QString report;
    QDateTime now; // the desktop's clock
    bool afterTick = false; // nothing has happened since the clock's tick

    // Kept by the player.
    std::deque<OwedNotice> owed; // oldest first
    // brokenNotices needs attentionCalls to equal placements + warningTicks, informationSounds to
    // equal silentPlacements, warningSounds to equal warnings and otherSounds to be 0.
    qint64 placements = 0;
    qint64 silentPlacements = 0; // with the notice box unticked
    qint64 warnings = 0;         // posts warned ahead of their due time
    qint64 warningTicks = 0;     // ticks that warned of one or more
    qint64 attentionCalls = 0;
    qint64 informationSounds = 0;
    qint64 warningSounds = 0;
    qint64 otherSounds = 0;

    // The waits in the loop.
    bool clockTickRunning = false;
    // Set by observe from the single-shot timer whose interval equals the placement-edit wait.
    bool placementWaitPending = false;
    // Counts every other single-shot timer. The length of a wait can't tell the two kinds apart,
    // so brokenWaits checks only the total.
    int shortWaitsPending = 0; // the elapsed read-back and the score settle last alike
};

// Gives the checks the battle's record itself, not just the views the window reads.
struct RecordAccess {
    static const BattleBoard &of(const Battle &battle) { return battle.m_board; }
};

// The battle's side of an observation; the player adds its own.
inline Observed observe(const Battle &battle, const testing::FakeDesktop &desktop, const SimulatedLoop &loop,
                        const Battle::Waits &waits)
{
    Observed o;
    o.board = RecordAccess::of(battle);
    for (int s = 0; s < SlotCount; ++s)
        o.posts[s] = battle.post(s);
    o.elapsed = battle.elapsed();
    o.scores = {battle.score(Army::West), battle.score(Army::East)};
    o.rates = battle.rates();
    o.balance = battle.balance();
    o.forecast = battle.forecast();
    o.options = battle.options();
    if (battle.hasNotice())
        o.notice = battle.notice().text;
    o.report = battle.report();
    o.now = desktop.now();
    o.attentionCalls = desktop.attentionCalls;
    // Objects that aren't QTimers are skipped. A repeating timer counts as the clock tick, a
    // single-shot timer of the placement-edit length counts as the read-back, and any other
    // single-shot timer counts as a short wait.
    for (const SimulatedLoop::Timer &t : loop.timers()) {
        const auto *timer = qobject_cast<const QTimer *>(t.object);
        if (!timer)
            continue;
        if (!timer->isSingleShot())
            o.clockTickRunning = true;
        else if (t.interval == waits.placementEdit.count())
            o.placementWaitPending = true;
        else
            ++o.shortWaitsPending;
    }
    return o;
}

inline bool awaiting(PostStatus status)
{
    return statusKind(status) == StatusKind::Awaiting;
}

inline bool hiddenPost(const Observed &o, int slot)
{
    // A post is hidden when Post::shownFor rejects the chosen restoration setting; view.shown must
    // be the opposite of this.
    return !Post(slot).shownFor(o.board.choice.RestorationFaction);
}

// Runs the post checks in a fixed order and returns the first failure, prefixed with the slot and
// status; it returns an empty string when all of them hold.
inline QString brokenPost(const Observed &o, int s)
{
    const PostState &post = o.board.posts[s];
    const PostView &view = o.posts[s];
    const auto at = [&](const QString &what) {
        return QStringLiteral("post %1 (status %2): ").arg(s).arg(int(post.status)) + what;
    };
    if (post.status < 0 || post.status > 5)
        return QStringLiteral("status of post %1 = %2, outside 0..5").arg(s).arg(int(post.status));
    if (view.shown == hiddenPost(o, s))
        return at(view.shown ? QStringLiteral("shown though its army restores the house") : QStringLiteral("hidden"));
    // A hidden post must stay at OwnPresent.
    if (!view.shown && post.status != OwnPresent)
        return at(QStringLiteral("a hidden post has moved"));
    if (view.tagPicture < 0 || view.tagPicture > 5
        || view.statusWord != statusWord(statusKind(post.status)))
        return at(QStringLiteral("tag picture %1, status word \"%2\"").arg(view.tagPicture).arg(view.statusWord));
    // A post is armed exactly when it holds a valid due time.
    if (post.placeArmed != post.placeAt.isValid())
        return at(QStringLiteral("armed %1 with a due time of \"%2\"")
                      .arg(post.placeArmed)
                      .arg(post.placeAt.toString(Qt::ISODate)));
    const bool waits = awaiting(post.status);
    // The time box takes keys exactly while a general awaits. A post with nobody awaiting keeps no
    // typed time, arming or countdown.
    if (view.time.enabled != waits)
        return at(QStringLiteral("time box %1")
                      .arg(view.time.enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    if (!waits && (post.placeArmed || !post.timeText.isEmpty() || !post.countdown.isEmpty()))
        return at(QStringLiteral("no general awaits, yet time \"%1\", armed %2, countdown \"%3\"")
                      .arg(post.timeText)
                      .arg(post.placeArmed)
                      .arg(post.countdown));
    // The box shows when the clock will read the due time, but for a typed
    // time that the change to summer time skips.
    if (post.placeArmed) {
        // The typed text is read as minutes of the day, so "2:30" gives 150, which rebuilds as
        // QTime(2, 30) on the due date. If that time is invalid or reads back as another time,
        // summer time skipped it and placeAt may differ. Otherwise the typed minutes must equal
        // the due time's clock minutes.
        const std::optional<int> typed = readPlacementText(post.timeText);
        QDateTime onItsDay = post.placeAt;
        if (typed)
            onItsDay.setTime(QTime(*typed / 60, *typed % 60));
        const bool skipped = typed && (!onItsDay.isValid() || clockMinutes(onItsDay.time()) != *typed);
        if (!typed || (*typed != clockMinutes(post.placeAt.time()) && !skipped))
            return at(QStringLiteral("armed for %1 while its box reads \"%2\"")
                          .arg(clockText(post.placeAt.time()), post.timeText));
    }
    // The unreadable mark may only sit on an unarmed post whose text is non-empty and that
    // readPlacementText can't read.
    if (post.timeTextUnreadable && (post.placeArmed || post.timeText.isEmpty() || readPlacementText(post.timeText)))
        return at(QStringLiteral("\"%1\" marked unreadable (armed %2)").arg(post.timeText).arg(post.placeArmed));
    // Cue precedence runs Unreadable, then Armed, then Pending (typed but not yet read back), then
    // Plain.
    const TextCue cue = post.timeTextUnreadable                ? TextCue::Unreadable
                        : post.placeArmed                      ? TextCue::Armed
                        : waits && !post.timeText.isEmpty()    ? TextCue::Pending
                                                               : TextCue::Plain;
    if (view.time.cue != cue)
        return at(QStringLiteral("time box cue %1, armed %2").arg(int(view.time.cue)).arg(post.placeArmed));
    // Accepts either "HH:mm後に配置" or the message that the time has passed. The expression is
    // static, so it is built once.
    static const QRegularExpression countdown(QStringLiteral("^(\\d\\d:[0-5]\\d後に配置|配置時間を経過しています)$"));
    if (post.placeArmed != !post.countdown.isEmpty()
        || (post.placeArmed && !countdown.match(post.countdown).hasMatch()))
        return at(QStringLiteral("countdown \"%1\" while armed %2").arg(post.countdown).arg(post.placeArmed));
    // These checks hold only right after a tick. The countdown must match placementTooltip for the
    // minutes left, a post inside the warning lead must be flagged comingDue, and with automatic
    // placement no due post may still be armed.
    if (o.afterTick) {
        const int until = post.placeArmed ? minutesUntilDue(post.placeAt, o.now) : 0;
        if (post.placeArmed && post.countdown != placementTooltip(until))
            return at(QStringLiteral("countdown \"%1\" after the tick at %2 for %3")
                          .arg(post.countdown, o.now.toString(Qt::ISODate), post.placeAt.toString(Qt::ISODate)));
        if (post.placeArmed && withinWarning(until, o.board.warningLead) && !post.comingDue)
            return at(QStringLiteral("due at %1 and not warned %2 minutes ahead after the tick at %3")
                          .arg(post.placeAt.toString(Qt::ISODate))
                          .arg(o.board.warningLead)
                          .arg(o.now.toString(Qt::ISODate)));
        if (o.board.autoPlace && post.placeArmed && isDue(until))
            return at(QStringLiteral("due at %1 and still awaiting after the tick at %2")
                          .arg(post.placeAt.toString(Qt::ISODate), o.now.toString(Qt::ISODate)));
    }
    // A warning needs an armed post that is no more than warningLead minutes from its due time.
    if (post.comingDue && (!post.placeArmed || post.minutesUntilDue > o.board.warningLead))
        return at(QStringLiteral("warned, armed %1, %2 minutes before its due time with a warning %3 minutes ahead")
                      .arg(post.placeArmed)
                      .arg(post.minutesUntilDue)
                      .arg(o.board.warningLead));
    // The coming-due cue shows exactly while the post is warned and its time hasn't passed, and
    // the accessible description mentions まもなく配置 exactly when that cue shows.
    if ((view.due == DueCue::ComingDue) != (post.comingDue && !placementPassed(post.minutesUntilDue))
        || view.accessibleDescription.contains(QStringLiteral("まもなく配置")) != (view.due == DueCue::ComingDue))
        return at(QStringLiteral("shown as due %1 (\"%2\") while warned %3").arg(int(view.due)).arg(view.accessibleDescription).arg(post.comingDue));
    // Typed text that is neither armed nor marked unreadable needs the placement read-back timer
    // to be pending, or nothing would ever read it.
    if (waits && !post.placeArmed && !post.timeTextUnreadable && !post.timeText.isEmpty() && !o.placementWaitPending)
        return at(QStringLiteral("typed time \"%1\" with no read-back to come").arg(post.timeText));
    return {};
}

inline QString brokenBalance(const Observed &o)
{
    const Rates r = o.rates;
    // Each rate lies in 0..21, at most one side is above 0, and the rates must be the ones
    // ratesFromStatuses derives from the record.
    if (r.west < 0 || r.west > 21 || r.east < 0 || r.east > 21)
        return QStringLiteral("rates %1 / %2 outside 0..21").arg(r.west).arg(r.east);
    if (r.west > 0 && r.east > 0)
        return QStringLiteral("both rates above 0: %1 / %2").arg(r.west).arg(r.east);
    if (r != ratesFromStatuses(o.board.statuses()))
        return QStringLiteral("rates %1 / %2 do not follow the statuses").arg(r.west).arg(r.east);
    const ColourScheme scheme = o.board.choice.Colours;
    // The first r.west cells take the West colour, the last r.east cells take the East colour and
    // the rest are NeutralGrey. For example, rates 3 / 0 colour cells 0 to 2 West and leave all
    // the others grey.
    for (int k = 0; k < BalanceCells; ++k) {
        const QColor expected = k < r.west                   ? armyColour(Army::West, StatusKind::Present, scheme)
                                : k >= BalanceCells - r.east ? armyColour(Army::East, StatusKind::Present, scheme)
                                                             : QColor(NeutralGrey);
        if (o.balance[k] != expected)
            return QStringLiteral("bar cell %1 is %2, expected %3 for rates %4 / %5")
                .arg(k)
                .arg(o.balance[k].name(), expected.name())
                .arg(r.west)
                .arg(r.east);
    }
    return {};
}

inline QString brokenScores(const Observed &o)
{
    const BattleBoard &b = o.board;
    const bool on = b.battleResults;
    // Both score boxes and the forecast follow the 戦果表示 option.
    if (o.scores[0].enabled != on || o.scores[1].enabled != on || o.forecast.shown != on)
        return QStringLiteral("score boxes or forecast do not follow 戦果表示 (%1)").arg(on);
    for (int k = 0; k < 2; ++k) {
        // Text the player is typing may read anything until it settles. The
        // accrual's sum past the bound stands while nothing reads the scores:
        // the next forecast resets it and unsettles them.
        const double value = numericValue(b.scores[k].text);
        // A score at or above ScoreUpperBound is tolerated only while results are off or the
        // scores have settled. A negative score is never tolerated unless the box is being typed
        // in.
        const bool forecastPending = !on || b.scoresSettled;
        if (!b.scores[k].typing && (value < 0 || (value >= ScoreUpperBound && !forecastPending)))
            return QStringLiteral("%1 score \"%2\", not typed")
                .arg(k ? QStringLiteral("East") : QStringLiteral("West"))
                .arg(b.scores[k].text);
    }
    if (!on)
        return {};
    static const QRegularExpression ruleAtEnd(QStringLiteral("\\((\\d+)\\)$"));
    // The caption is --:--, 終了 or a time whose hours run from 00 to 24.
    static const QRegularExpression caption(QStringLiteral("^(--:--|終了|([01]\\d|2[0-4]):[0-5]\\d)$"));
    const QRegularExpressionMatch rule = ruleAtEnd.match(o.forecast.message);
    // The forecast message must end with a parenthesised rule number no greater than 28.
    if (!rule.hasMatch() || rule.captured(1).toInt() > 28)
        return QStringLiteral("forecast \"%1\" names no rule 0..28").arg(o.forecast.message);
    if (!caption.match(o.forecast.caption).hasMatch())
        return QStringLiteral("forecast caption \"%1\"").arg(o.forecast.caption);
    const bool ready = b.scoresSettled && b.elapsedValid;
    // Rule 0 and the --:-- caption must both appear exactly when the scores aren't settled or the
    // elapsed time isn't valid.
    if (ready == (rule.captured(1) == QLatin1String("0")) || ready == (o.forecast.caption == QLatin1String("--:--")))
        return QStringLiteral("forecast \"%1\" \"%2\" with scores settled %3 and elapsed time valid %4")
            .arg(o.forecast.caption, o.forecast.message)
            .arg(b.scoresSettled)
            .arg(b.elapsedValid);
    return {};
}

inline QString brokenElapsed(const Observed &o)
{
    const BattleBoard &b = o.board;
    // Minutes must stay within 0..ElapsedLimit. While the elapsed time is valid, its box must show
    // formatMinutesHHMM of them.
    if (b.elapsedMinutes < 0 || b.elapsedMinutes > ElapsedLimit)
        return QStringLiteral("elapsedMinutes = %1").arg(b.elapsedMinutes);
    if (b.elapsedValid && b.elapsedText != formatMinutesHHMM(b.elapsedMinutes))
        return QStringLiteral("elapsed box \"%1\" for %2 minutes").arg(b.elapsedText).arg(b.elapsedMinutes);
    // Text that could not be read leaves the last good time running, marked.
    if (b.elapsedTextUnreadable && !b.elapsedValid)
        return QStringLiteral("elapsed box \"%1\" marked unreadable while it is typed").arg(b.elapsedText);
    // Unreadable takes precedence over Pending (typed, not yet read back); a valid, readable box
    // is Plain.
    const TextCue cue = b.elapsedTextUnreadable ? TextCue::Unreadable : !b.elapsedValid ? TextCue::Pending : TextCue::Plain;
    if (o.elapsed.cue != cue)
        return QStringLiteral("elapsed box cue %1").arg(int(o.elapsed.cue));
    return {};
}

inline QString brokenWaits(const Observed &o)
{
    // The repeating clock timer must always be in the loop.
    if (!o.clockTickRunning)
        return QStringLiteral("the clock does not tick");
    // Each of these needs its own wait, and two waits of that length exist.
    const bool elapsedTyped = !o.board.elapsedValid && !o.board.elapsedTextUnreadable;
    const bool scoresUnsettled = o.board.battleResults && !o.board.scoresSettled;
    // One short wait is needed per reason, so with the elapsed time typed and the scores unsettled
    // at least 2 must be running.
    if (o.shortWaitsPending < int(elapsedTyped) + int(scoresUnsettled))
        return QStringLiteral("%1 short waits running with the elapsed time typed %2 and the scores unsettled %3")
            .arg(o.shortWaitsPending)
            .arg(elapsedTyped)
            .arg(scoresUnsettled);
    return {};
}

inline QString brokenNotices(const Observed &o)
{
    // A notice is on screen exactly while the player owes one.
    if (o.notice.has_value() != !o.owed.empty())
        return QStringLiteral("%1 notices owed, notice on screen: %2")
            .arg(o.owed.size())
            .arg(o.notice.value_or(QStringLiteral("none")));
    if (o.notice) {
        // The notice shown must be for the oldest owed placement.
        const OwedNotice &next = o.owed.front();
        if (!o.notice->contains(Post(next.slot).caption() + u'：') || !o.notice->contains(u'・' + next.general + u'の'))
            return QStringLiteral("notice \"%1\" where post %2's %3 was placed first")
                .arg(*o.notice)
                .arg(next.slot)
                .arg(next.general);
    }
    if (o.attentionCalls != o.placements + o.warningTicks || o.informationSounds != o.silentPlacements
        || o.warningSounds != o.warnings || o.otherSounds != 0)
        return QStringLiteral("%1 placements (%2 without notice) and %3 warnings in %4 ticks drew %5 calls for "
                              "attention, %6 information sounds, %7 warning sounds and %8 other sounds")
            .arg(o.placements)
            .arg(o.silentPlacements)
            .arg(o.warnings)
            .arg(o.warningTicks)
            .arg(o.attentionCalls)
            .arg(o.informationSounds)
            .arg(o.warningSounds)
            .arg(o.otherSounds);
    return {};
}

inline QString brokenReport(const Observed &o)
{
    int awaitingPosts = 0;
    for (const PostState &post : o.board.posts)
        awaitingPosts += awaiting(post.status);
    // The map and legend, the schedule's heading, and a line per awaited general or one saying there is none.
    const int lines = 10 + 1 + qMax(1, awaitingPosts);
    if (!o.report.endsWith(QStringLiteral("\r\n")) || o.report.count(QStringLiteral("\r\n")) != lines)
        return QStringLiteral("report of %1 lines for %2 awaited generals:\n%3")
            .arg(o.report.count(QStringLiteral("\r\n")))
            .arg(awaitingPosts)
            .arg(o.report);
    // The first line must contain "(", the elapsed box's text and 経.
    if (!o.report.section(QStringLiteral("\r\n"), 0, 0).contains(u'(' + o.board.elapsedText + u'経'))
        return QStringLiteral("report heading \"%1\" for elapsed \"%2\"")
            .arg(o.report.section(QStringLiteral("\r\n"), 0, 0), o.board.elapsedText);
    return {};
}

// Empty while everything holds.
inline QString brokenInvariant(const Observed &o)
{
    const BattleBoard &b = o.board;
    // The notice box is enabled exactly when automatic placement is on, and it can't stay ticked
    // while placement is manual.
    if (o.options.noticeBoxEnabled != b.autoPlace || (!b.autoPlace && b.noticeBox))
        return QStringLiteral("notice box %1 (enabled %2) with automatic placement %3")
            .arg(b.noticeBox)
            .arg(o.options.noticeBoxEnabled)
            .arg(b.autoPlace);
    // Posts are checked in slot order, and the first broken post wins.
    for (int s = 0; s < SlotCount; ++s)
        if (QString broken = brokenPost(o, s); !broken.isEmpty())
            return broken;
    // All six remaining checks run before any result is looked at, but only the first failure in
    // this order is reported.
    for (const QString &broken :
         {brokenBalance(o), brokenScores(o), brokenElapsed(o), brokenWaits(o), brokenNotices(o), brokenReport(o)})
        if (!broken.isEmpty())
            return broken;
    return {};
}

} // namespace vantor::soak
