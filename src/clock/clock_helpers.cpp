#include "clock/clock_helpers.h"

namespace vantor {

namespace {

constexpr qint64 MSecsPerMinute = 60 * 1000;

// "HH:MM" from two counts, each shown by its last two digits; the countdowns
// of every post are written with it once a minute.
QString hoursAndMinutes(qint64 hours, qint64 minutes)
{
    const auto digit = [](qint64 value) { return QChar(u'0' + char16_t(value % 10)); };
    const QChar text[] = {digit(hours / 10 % 10), digit(hours), u':', digit(minutes / 10 % 10), digit(minutes)};
    return QString(text, 5);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

QString clockText(QTime time)
{
    return hoursAndMinutes(time.hour(), time.minute());
}

int clockMinutes(QTime time)
{
    return time.hour() * MinutesPerHour + time.minute();
}

QString formatMinutesHHMM(int minutes)
{
    qint64 hours = floorDiv(minutes, MinutesPerHour);
    const int mm = int(minutes - MinutesPerHour * hours);
    if (hours > 99)
        hours -= 100 * floorDiv(hours, 100);
    // The sign is dropped and only the last two digits are kept.
    return hoursAndMinutes(qAbs(hours), mm);
}

QDateTime minuteStart(const QDateTime &time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    return time.addMSecs(-(ms - MSecsPerMinute * floorDiv(ms, MSecsPerMinute)));
}

qint64 minutesBetween(const QDateTime &from, const QDateTime &to)
{
    return floorDiv(to.toMSecsSinceEpoch(), MSecsPerMinute) - floorDiv(from.toMSecsSinceEpoch(), MSecsPerMinute);
}

} // namespace vantor
