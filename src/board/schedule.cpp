#include "board/schedule.h"

#include "clock/clock_helpers.h"

namespace vantor {

namespace {

constexpr int DayMinutes = 1440;
constexpr int PassedFor = 60; // how long a due time stays passed before the next day's is awaited

} // namespace

int minutesUntilDue(const QDateTime &due, const QDateTime &now)
{
    const qint64 until = minutesBetween(now, due);
    if (until >= -PassedFor && until < DayMinutes - PassedFor)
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
    int ahead = ((minuteOfDay - clockMinutes(now.time())) % DayMinutes + DayMinutes) % DayMinutes;
    if (ahead >= DayMinutes - PassedFor)
        ahead -= DayMinutes;
    const QDateTime unshifted = minuteStart(now).addSecs(ahead * 60);
    // The local clock may move by then (summer time begins or ends): the due time
    // is when it reads the time of day, unless that reading is skipped.
    const QDateTime shifted = unshifted.addSecs(now.offsetFromUtc() - unshifted.offsetFromUtc());
    return clockMinutes(shifted.time()) == minuteOfDay ? shifted : unshifted;
}

} // namespace vantor
