/*
 * Holds the battle's board and drives it. The constructor sets up the timers whose ticks call back
 * into the battle. Each public call opens a Batch, and each player action also opens a
 * PlayerChange. Changes are marked through touch and touchPost, and publish turns them into
 * signals once, when the outermost Batch ends. The view getters build their strings and cues from
 * the board on demand, so they never change it.
 */
#include "battle/battle.h"

#include "battle/desktop.h"
#include "board/post_display.h"
#include "board/schedule.h"
#include "clock/clock_helpers.h"
#include "clock/numeric_text.h"
#include "clock/typed_time.h"
#include "report/report.h"
#include "roster/roster.h"

#include <QStringBuilder>

#include <algorithm>

namespace vantor {

namespace {

// How long a wait lasts, as the player is told it: whole seconds, rounded up.
QString secondsOf(const QTimer &wait)
{
    // This rounds up to whole seconds: 30000 ms gives 30, 10001 ms gives 11, and 0 gives 0.
    return QString::number((wait.interval() + 999) / 1000);
}

} // namespace

Battle::Battle(Desktop &desktop, QObject *parent)
    : Battle(desktop, Waits{}, parent)
{
}

Battle::Battle(Desktop &desktop, Waits waits, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    // Named children, so that a test can find them and its event loop tell
    // them apart.
    const auto wait = [this](QTimer &timer, const char *name, std::chrono::milliseconds interval,
                             void (Battle::*tick)(), bool once) {
        // Parenting and naming each timer lets a test find it. Single-shot waits fire once per
        // start.
        timer.setParent(this);
        timer.setObjectName(QLatin1String(name));
        timer.setInterval(interval);
        timer.setSingleShot(once);
        connect(&timer, &QTimer::timeout, this, tick);
    };
    // Only the clock tick repeats; the edit and settle waits fire once after the last edit.
    wait(m_clockTick, "clockTick", waits.clockTick, &Battle::tick, false);
    wait(m_placementEditWait, "placementEditWait", waits.placementEdit, &Battle::readTypedPlacementTimes, true);
    wait(m_elapsedEditWait, "elapsedEditWait", waits.elapsedEdit, &Battle::readTypedElapsedTime, true);
    wait(m_scoreSettleWait, "scoreSettleWait", waits.scoreSettle, &Battle::settleTypedScores, true);
    // One wait per post: marks made moments apart each last their own while.
    // Children, so that a test finds them by name.
    for (int s = 0; s < SlotCount; ++s) {
        QTimer &markWait = m_markWaits[s];
        markWait.setParent(this);
        markWait.setObjectName(QStringLiteral("markWait%1").arg(s));
        markWait.setInterval(waits.mark);
        markWait.setSingleShot(true);
        // The slot is captured by value, so each post's timer clears only that post's mark.
        connect(&markWait, &QTimer::timeout, this, [this, s] { clearMark(s); });
    }
    // The forecast shows its waiting caption before the first build.
    m_board.forecast.caption = waitingCaption();
}

QDateTime Battle::now() const
{
    return m_desktop.now();
}

QString Battle::factionNameOf(Army army) const
{
    return factionName(army == Army::West ? m_board.choice.WestFaction : m_board.choice.EastFaction);
}

void Battle::publish()
{
    // A view may act on what it is told; its call publishes on its own.
    const Changes changed = std::exchange(m_changed, {});
    // Both sets are emptied before any signal goes out. A view that calls back opens its own Batch
    // at depth zero and publishes its own changes, so none are lost or sent twice.
    const auto posts = std::exchange(m_changedPosts, {});
    if (changed.testFlag(Factions))
        emit factionsChanged();
    // Per-post signals go out after factionsChanged and before the battle-wide ones.
    for (int s = 0; s < SlotCount; ++s)
        if (posts[s])
            emit postChanged(s);
    if (changed.testFlag(Display))
        emit displayModeChanged();
    if (changed.testFlag(Clock))
        emit clockChanged();
    if (changed.testFlag(Elapsed))
        emit elapsedChanged();
    if (changed.testFlag(Scores))
        emit scoresChanged();
    if (changed.testFlag(Balance))
        emit balanceChanged();
    if (changed.testFlag(Forecast))
        emit forecastChanged();
    if (changed.testFlag(Options))
        emit optionsChanged();
    if (changed.testFlag(Notices))
        emit noticesChanged();
    if (changed.testFlag(Placements))
        emit nextPlacementsChanged();
    if (changed.testFlag(History))
        emit historyChanged();
}

void Battle::build(const FactionChoice &choice)
{
    // Locals are destroyed in reverse order, so the PlayerChange ends before this Batch publishes.
    Batch batch(*this);
    // The first build finds the clock stopped, so the starting board is not kept as an undoable
    // change.
    PlayerChange change(*this, m_clockTick.isActive()); // the board at start-up is no change of the player's
    m_board.choice = choice;
    for (int s = 0; s < SlotCount; ++s) {
        // For each army and post, roster entry 0 is the main general and entry 1 the vice.
        const auto generalsAt = [post = Post(s)](Faction faction, Army side) {
            return PostGenerals{{rosterName(faction, side, post, 0), rosterInfo(faction, side, post, 0)},
                                {rosterName(faction, side, post, 1), rosterInfo(faction, side, post, 1)}};
        };
        m_board.posts[s].west = generalsAt(choice.WestFaction, Army::West);
        m_board.posts[s].east = generalsAt(choice.EastFaction, Army::East);
    }
    m_board.macroTags[0] = factionTag(choice.WestFaction);
    m_board.macroTags[1] = factionTag(choice.EastFaction);
    // Entries 0 and 1 hold the faction tags; entries 2 to 5 come from the colour scheme.
    for (int entry = 2; entry <= 5; ++entry)
        m_board.macroTags[entry] = schemeTag(entry, choice.Colours);
    m_board.clockText = clockText(now().time());
    touch(Everything); // a new board: every view draws it afresh
    // reset nests inside this Batch and PlayerChange, so a rebuild is one change and one publish.
    reset();
    // Only the first build starts the clock; later builds leave the running tick's timing alone.
    if (!m_clockTick.isActive())
        m_clockTick.start();
}

void Battle::reset()
{
    Batch batch(*this);
    PlayerChange change(*this);
    for (int s = 0; s < SlotCount; ++s) {
        PostState &post = m_board.posts[s];
        writeTimeText(s, QString());
        post.status = OwnPresent;
        post.placeAt = {};
        post.placeArmed = false;
        post.savedSchedule.reset();
        post.countdown.clear();
        post.comingDue = false;
        post.marked = false;
        // Clearing the mark and stopping its wait together keeps no later timeout pending for this
        // post.
        m_markWaits[s].stop();
        touchPost(s);
    }

    // 初期化's writes count as edits, the player's kind: the scores' always, the
    // elapsed time's once the clock runs (the first board's is none). The lines
    // after the write make the elapsed time valid again from this minute.
    if (writeElapsedText(QStringLiteral("00:00")) && m_clockTick.isActive())
        elapsedEdited();
    m_board.elapsedTextUnreadable = false;
    m_board.elapsedMinutes = 0;
    // Elapsed time advances from this moment, not from the last tick before the reset.
    m_board.lastTick = now();
    m_board.elapsedValid = true;
    m_board.displayMode = DisplayMode::NamesAndStatus;
    m_board.westRate = 0;
    m_board.eastRate = 0;
    setBattleResults(false);
    // scoresEdited runs only for an army whose text actually changed.
    for (Army army : {Army::West, Army::East})
        if (writeScore(army, QStringLiteral("0")))
            scoresEdited();
    // This is set after the edits, so the scores count as unsettled even when neither text
    // changed.
    m_board.scoresSettled = false;
    m_board.forecast.message.clear();
    m_board.forecast.timeLeft.clear();
    m_board.forecast.outcome.clear();
    // Order matters: setAutoPlace unticks the notice box when it switches, and setNoticeBox then
    // ticks it again. In the reverse order, a reset made while automatic placement was off would
    // leave the box unticked.
    setAutoPlace(true);
    setNoticeBox(true);
    touch(Change(Display | Balance | Forecast));
}

void Battle::setAutoPlace(bool on)
{
    Batch batch(*this);
    PlayerChange change(*this);
    // An unchanged switch returns early, leaving the notice box and the Options flag alone.
    if (m_board.autoPlace == on)
        return;
    // Every change of the automatic switch leaves the notice box unticked.
    m_board.autoPlace = on;
    m_board.noticeBox = false;
    touch(Options);
}

void Battle::setNoticeBox(bool on)
{
    Batch batch(*this);
    PlayerChange change(*this);
    // While automatic placement is off, the box keeps its value.
    if (!m_board.autoPlace)
        return; // greyed out
    m_board.noticeBox = on;
    touch(Options);
}

void Battle::setWarningLead(int minutes)
{
    Batch batch(*this);
    PlayerChange change(*this);
    // Negative leads become 0, which means no warning; for example, -3 gives 0.
    m_board.warningLead = std::max(0, minutes);
    touch(Options);
    // Warnings already raised further ahead than the new lead are dropped.
    dropWarningsBeyondLead();
}

void Battle::switchDisplayMode()
{
    Batch batch(*this);
    PlayerChange change(*this);
    m_board.displayMode = nextDisplayMode(m_board.displayMode);
    touch(Display);
}

void Battle::closeNotice()
{
    Batch batch(*this);
    // No PlayerChange is taken here, so closing a notice is never undone.
    if (m_notices.empty())
        return;
    const int slot = m_notices.front().slot;
    m_notices.pop_front();
    // With three queued, closing the first sets the count to 1, and the next notice reads as 2 of
    // 3. The count returns to 0 once the queue empties.
    m_noticesClosed = m_notices.empty() ? 0 : m_noticesClosed + 1;
    if (m_board.posts[slot].marked)
        releaseMark(slot);
    touch(Notices);
}

NoticeView Battle::notice() const
{
    if (m_notices.empty())
        return {};
    const QueuedNotice &shown = m_notices.front();
    QString details = QStringLiteral("配置予定時刻 ") + shown.dueTime;
    // Which one it is, when more wait behind it or were read before it.
    const int total = m_noticesClosed + int(m_notices.size());
    if (total > 1)
        details += QStringLiteral("（%1/%2）").arg(m_noticesClosed + 1).arg(total);
    return {shown.text, details};
}

QString Battle::report() const
{
    const FactionChoice &choice = m_board.choice;
    BoardSnapshot snapshot;
    snapshot.westName = factionName(choice.WestFaction);
    snapshot.eastName = factionName(choice.EastFaction);
    snapshot.restoration = choice.RestorationFaction;
    for (int k = 0; k < SlotCount; ++k) {
        const PostState &post = m_board.posts[k];
        snapshot.statuses[k] = post.status;
        snapshot.westMainNames[k] = post.west.main.name;
        snapshot.eastMainNames[k] = post.east.main.name;
        snapshot.captions[k] = Post(k).caption();
        snapshot.timeTexts[k] = post.timeText;
    }
    snapshot.nowText = clockText(now().time());
    snapshot.elapsedText = m_board.elapsedText;
    return composeReport(snapshot);
}

QString Battle::title() const
{
    return QStringLiteral("Vantor　") + factionName(m_board.choice.WestFaction) + QStringLiteral("×")
           + factionName(m_board.choice.EastFaction) + QStringLiteral("　合戦状況");
}

QString Battle::factionCaption(Army army) const
{
    return factionNameOf(army) % u'(' % armyName(army) % u')';
}

PostView Battle::post(int slot) const
{
    const PostState &post = m_board.posts[slot];
    // postLook decides whose generals are named, which tag is shown, the colour and the status
    // kind.
    const PostLook look = postLook(Post(slot), post.status, m_board.choice.Colours);
    const bool unreadable = post.timeTextUnreadable;
    PostView view;
    view.caption = Post(slot).caption();
    view.status = post.status;
    view.shown = postShown(slot);
    view.generals = post.generalsOf(look.namesFrom);
    view.statusWord = statusWord(look.kind);
    view.tag = m_board.macroTags[look.tagIndex];
    view.tagPicture = look.tagIndex;
    view.colour = look.colour;
    view.countdown = post.countdown;
    view.due = dueCue(slot);
    if (post.placeArmed)
        view.timeLeft = shortCountdownText(post.minutesUntilDue);
    view.time.text = post.timeText;
    // The time box is editable only while a general is awaited.
    view.time.enabled = look.kind == StatusKind::Awaiting;
    // A typed time counts nothing down until it is read: its box says so, and
    // once read, whether it could be and which forms it takes if not.
    const bool typed = view.time.enabled && !post.placeArmed && !unreadable && !post.timeText.isEmpty();
    // The precedence is unreadable first, then armed, then pending, then plain.
    view.time.cue = unreadable ? TextCue::Unreadable : post.placeArmed ? TextCue::Armed : typed ? TextCue::Pending : TextCue::Plain;
    if (unreadable)
        view.time.tooltip = u"時刻として読めません。配置までの時間は数えていません。\n" % QString::fromUtf16(PlacementTextForms);
    else if (typed)
        view.time.tooltip = u"入力中の時刻です。最後の入力から" % secondsOf(m_placementEditWait)
                            % u"秒後に読み取り、配置までの時間を数え始めます";
    else
        view.time.tooltip = post.countdown;
    view.marked = post.marked;
    // What a screen reader says of the post: where it is and how it stands,
    // then who holds it and, while a general is awaited, when, or why the time
    // typed for it is not read, in the words of its tooltip.
    view.accessibleName = Post(slot).placeName() % u"：" % view.statusWord;
    QString holder = factionNameOf(look.namesFrom) % u"・" % view.generals.main.name;
    QString warning;
    if (view.time.enabled) {
        holder += u"、配置予定 " % (post.timeText.isEmpty() ? QStringLiteral("不明") : post.timeText);
        if (unreadable) // the tooltip's lines in one breath
            holder += u"（" % QString(view.time.tooltip).remove(u'\n') % u"）";
        if (view.due == DueCue::ComingDue)
            warning = QStringLiteral("、まもなく配置");
    }
    view.spokenChange = view.statusWord % u"、" % holder % warning;
    view.accessibleDescription = holder;
    // The countdown is added only for an editable, readable post that has one.
    if (view.time.enabled && !unreadable && !post.countdown.isEmpty())
        view.accessibleDescription += u"（" % post.countdown % u"）";
    view.accessibleDescription += warning;
    return view;
}

DueCue Battle::dueCue(int slot) const
{
    const PostState &post = m_board.posts[slot];
    if (!post.placeArmed)
        return DueCue::None;
    // A passed due time outranks the coming-due warning.
    if (placementPassed(post.minutesUntilDue))
        return DueCue::Due;
    return post.comingDue ? DueCue::ComingDue : DueCue::Counting;
}

std::vector<PlacementRow> Battle::nextPlacements() const
{
    std::vector<int> armed;
    for (int s = 0; s < SlotCount; ++s)
        if (m_board.posts[s].placeArmed)
            armed.push_back(s);
    // Ties in the minutes left keep slot order because the sort is stable.
    std::stable_sort(armed.begin(), armed.end(), [this](int a, int b) {
        return m_board.posts[a].minutesUntilDue < m_board.posts[b].minutesUntilDue;
    });
    std::vector<PlacementRow> rows;
    rows.reserve(armed.size());
    for (int s : armed) {
        const PostState &post = m_board.posts[s];
        // Each row names whichever army holdingArmy says holds the post.
        const Army holder = holdingArmy(Post(s), post.status);
        rows.push_back({s, Post(s).placeName(), factionNameOf(holder) % u"・" % post.generalsOf(holder).main.name,
                        clockText(post.placeAt.time()), post.countdown, dueCue(s)});
    }
    return rows;
}

void Battle::clearMark(int slot)
{
    // A timeout for a post that is no longer marked returns before any Batch, so nothing is
    // published.
    if (!m_board.posts[slot].marked)
        return;
    Batch batch(*this);
    m_board.posts[slot].marked = false;
    touchPost(slot);
}

BoxView Battle::elapsed() const
{
    // An unreadable text is reported before a pending one.
    if (m_board.elapsedTextUnreadable)
        return BoxView{m_board.elapsedText, TextCue::Unreadable,
                       u"経過時間として読めません。前の経過時間のまま進めています。\n" % QString::fromUtf16(ElapsedTextForms),
                       true};
    if (!m_board.elapsedValid)
        return BoxView{m_board.elapsedText, TextCue::Pending,
                       u"入力中の経過時間です。最後の入力から" % secondsOf(m_elapsedEditWait) % u"秒後に読み取ります", true};
    return BoxView{m_board.elapsedText, TextCue::Plain, QString(), true};
}

BoxView Battle::score(Army army) const
{
    const ScoreBox &box = m_board.score(army);
    // An unreadable score is shown with the value it counts as, such as 1 for "1,200".
    return BoxView{box.text, box.unreadable ? TextCue::Unreadable : TextCue::Plain,
                   box.unreadable ? QStringLiteral("数字のあとは読めません。この戦果は %1 として数えています")
                                        .arg(scoreText(numericValue(box.text)))
                                  : QString(),
                   m_board.battleResults};
}

std::array<QColor, BalanceCells> Battle::balance() const
{
    return balanceCells(rates(), m_board.choice.Colours);
}

ForecastView Battle::forecast() const
{
    const EndForecast &forecast = m_board.forecast;
    // With no winner the forecast is grey; otherwise it takes the winning army's present colour.
    const QColor colour = forecast.winner == Winner::None
                              ? QColor(NeutralGrey)
                              : armyColour(forecast.winner == Winner::West ? Army::West : Army::East,
                                           StatusKind::Present, m_board.choice.Colours);
    return ForecastView{m_board.battleResults, forecast.caption, colour, forecast.message, forecast.timeLeft,
                        forecast.outcome};
}

OptionsView Battle::options() const
{
    return OptionsView{m_board.autoPlace, m_board.noticeBox, m_board.autoPlace, m_board.battleResults,
                       m_board.warningLead};
}

} // namespace vantor
