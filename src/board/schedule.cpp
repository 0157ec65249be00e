#include "board/schedule.h"

#include "clock/clock_helpers.h"

namespace vantor {

namespace {

constexpr int PassedFor = MinutesPerHour; // how long a due time stays passed before the next day's is awaited

} // namespace

int minutesUntilDue(const QDateTime &due, const QDateTime &now)
{
    const qint64 until = minutesBetween(now, due);
    if (until >= -PassedFor && until < MinutesPerDay - PassedFor)
        return int(until);
    return int(minutesBetween(now, dueAtTimeOfDay(clockMinutes(due.time()), now)));
}

bool isDue(int minutesUntilDue)
{
    return -PassedFor < minutesUntilDue && minutesUntilDue <= 0;
}

bool placementPassed(int minutesUntilDue)
{
    return minutesUntilDue <= 0;
}

QString placementTooltip(int minutesUntilDue)
{
    if (placementPassed(minutesUntilDue))
        return QStringLiteral("配置時間を経過しています");
    return formatMinutesHHMM(minutesUntilDue) + QStringLiteral("後に配置");
}

QString shortCountdownText(int minutesUntilDue)
{
    if (placementPassed(minutesUntilDue))
        return QStringLiteral("時間経過");
    return formatMinutesHHMM(minutesUntilDue) + QStringLiteral("後");
}

bool withinWarning(int minutesUntilDue, int lead)
{
    return !placementPassed(minutesUntilDue) && minutesUntilDue <= lead;
}

QDateTime dueAtTimeOfDay(int minuteOfDay, const QDateTime &now)
{
    int ahead = ((minuteOfDay - clockMinutes(now.time())) % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    if (ahead >= MinutesPerDay - PassedFor)
        ahead -= MinutesPerDay;
    const QDateTime unshifted = minuteStart(now).addSecs(ahead * SecondsPerMinute);
    // The local clock may move by then (summer time begins or ends): the due time
    // is when it reads the time of day, unless that reading is skipped.
    const QDateTime shifted = unshifted.addSecs(now.offsetFromUtc() - unshifted.offsetFromUtc());
    return clockMinutes(shifted.time()) == minuteOfDay ? shifted : unshifted;
}

} // namespace vantor
