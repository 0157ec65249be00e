// A battle for model tests: the fake desktop's clock set to a time of day, the
// board built there with a faction choice, and the few moves every test makes
// the way the player makes them.
#pragma once

#include "battle/battle.h"
#include "board/post_display.h"
#include "clock/clock_helpers.h"
#include "support/fake_desktop.h"

#include <QList>
#include <QStringList>

namespace vantor::testing {

inline const QString WaitingMessage = QStringLiteral("しばらくおまちください(0)");
inline const QString PlacementPassed = QStringLiteral("配置時間を経過しています");
inline const QString PlacementDue = QStringLiteral("の配置予定時刻になりました。");
// The houses of the first choice: West and East.
constexpr Faction Tokugawa = 4;
constexpr Faction Hojo = 2;

struct BattleHarness {
    FakeDesktop desktop;
    Battle battle;

    explicit BattleHarness(int hour = 12, int minute = 0, const FactionChoice &choice = {}, Battle::Waits waits = {})
        : battle(desktop, waits)
    {
        desktop.set(hour, minute);
        battle.build(choice);
    }

    explicit BattleHarness(const QDateTime &start)
        : battle(desktop)
    {
        desktop.time = start;
        battle.build({});
    }

    PostStatus status(int slot) const { return battle.post(slot).status; }
    QString score(Army army) const { return battle.score(army).text; }
    bool countsDown(int slot) const { return battle.post(slot).due != DueCue::None; }
    // The due time the post is listed with among the next placements, as a
    // minute of day; -1 while it counts nothing down.
    int dueMinute(int slot) const
    {
        for (const PlacementRow &row : battle.nextPlacements())
            if (row.slot == slot)
                return clockMinutes(QTime::fromString(row.dueTime, QStringLiteral("HH:mm")));
        return -1;
    }

    // The next time the clock reads the minute of day.
    void tickAt(int minuteOfDay)
    {
        desktop.setMinutes(minuteOfDay);
        battle.tick();
    }

    // Real minutes on, or back when negative.
    void tickAfter(int minutes)
    {
        desktop.advanceMinutes(minutes);
        battle.tick();
    }

    void step(int slot, PostStep step, int times = 1)
    {
        for (int k = 0; k < times; ++k)
            battle.stepPost(slot, step);
    }

    // Two steps forward: each post falls to the other army (status 2).
    void take(const QList<int> &posts)
    {
        for (int slot : posts)
            step(slot, PostStep::Forward, 2);
    }

    // A step into an Awaiting status schedules the post an hour on, so the step is
    // taken an hour before `due`: a step back gives OwnAwaiting, two steps forward
    // RivalAwaiting.
    void awaitPlacement(int slot, int due, PostStatus awaiting = OwnAwaiting)
    {
        desktop.setMinutes((due - MinutesPerHour + MinutesPerDay) % MinutesPerDay);
        step(slot, awaiting == OwnAwaiting ? PostStep::Back : PostStep::Forward, awaiting == OwnAwaiting ? 1 : 2);
    }

    // Battle results on, both scores typed and settled.
    void enterScores(const QString &west, const QString &east)
    {
        battle.setBattleResults(true);
        battle.editScore(Army::West, west);
        battle.editScore(Army::East, east);
        battle.settleTypedScores();
    }

    void enterElapsed(const QString &text)
    {
        battle.editElapsedText(text);
        battle.readTypedElapsedTime();
    }

    bool forecastWaiting() const
    {
        const ForecastView forecast = battle.forecast();
        return forecast.caption == QStringLiteral("--:--") && forecast.message == WaitingMessage
               && forecast.colour == QColor(NeutralGrey);
    }

    // Everything the views show, one line a value, to compare whole boards as
    // the player sees them; the display mode first.
    QStringList shown() const
    {
        const auto box = [](const BoxView &b) {
            return QStringList{b.text, QString::number(int(b.cue)), b.tooltip, QString::number(b.enabled)};
        };
        QStringList all{QString::number(int(battle.displayMode())), battle.title(), battle.factionCaption(Army::West),
                        battle.factionCaption(Army::East), battle.clockCaption()};
        for (int s = 0; s < SlotCount; ++s) {
            const PostView p = battle.post(s);
            all << p.caption << QString::number(p.shown) << p.generals.main.name << p.generals.main.details
                << p.generals.vice.name << p.generals.vice.details << p.statusWord << p.tag
                << QString::number(p.tagPicture) << p.colour.name() << box(p.time) << p.countdown << p.timeLeft
                << QString::number(int(p.due)) << QString::number(p.marked) << p.accessibleName
                << p.accessibleDescription << p.spokenChange;
        }
        all << box(battle.elapsed()) << box(battle.score(Army::West)) << box(battle.score(Army::East))
            << QString::number(battle.rates().west) << QString::number(battle.rates().east);
        for (const QColor &cell : battle.balance())
            all << cell.name();
        const ForecastView f = battle.forecast();
        all << QString::number(f.shown) << f.caption << f.colour.name() << f.message << f.timeLeft << f.outcome;
        const OptionsView o = battle.options();
        all << QStringLiteral("options %1 %2 %3 %4 %5")
                   .arg(o.autoPlace)
                   .arg(o.noticeBox)
                   .arg(o.noticeBoxEnabled)
                   .arg(o.battleResults)
                   .arg(o.warningLead);
        for (const PlacementRow &row : battle.nextPlacements())
            all << QString::number(row.slot) << row.post << row.general << row.dueTime << row.countdown
                << QString::number(int(row.due));
        all << battle.notice().text << battle.notice().details;
        return all;
    }

    // Every notice waiting, oldest first, closed as the player would close them.
    QStringList closeNotices()
    {
        QStringList texts;
        while (battle.hasNotice()) {
            texts << battle.notice().text;
            battle.closeNotice();
        }
        return texts;
    }
};

} // namespace vantor::testing
