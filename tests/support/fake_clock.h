// A wall clock a test moves by hand. Setting it to a time of day moves it
// forward to the next time the clock reads that (23:58, then 00:01, is three
// minutes on), so that a test reads as the player lives it; going back takes
// a negative count of minutes. It runs in UTC, which never changes to summer
// time, unless a test puts it in a zone that does.
#pragma once

#include "clock/clock_helpers.h"

#include <QDateTime>
#include <QTimeZone>

namespace vantor::testing {

struct FakeClock {
    QDateTime time{QDate(2024, 1, 10), QTime(12, 0), Qt::UTC};

    void set(int hour, int minute, int second = 0)
    {
        QDateTime at = time.addDays(clockMinutes(QTime(hour, minute)) < clockMinutes(time.time()) ? 1 : 0);
        at.setTime(QTime(hour, minute, second));
        time = at;
    }
    void setMinutes(int minutesOfDay) { set(minutesOfDay / 60, minutesOfDay % 60); }
    void advanceMinutes(int minutes) { time = time.addSecs(qint64(minutes) * 60); }
};

// Berlin, where summer time begins on 2024-03-31 (02:00 CET becomes 03:00 CEST
// at 01:00 UTC) and ends on 2024-10-27 (03:00 CEST becomes 02:00 CET at 01:00
// UTC). Invalid on a system that knows no such zone.
inline const QTimeZone Berlin{"Europe/Berlin"};

// A moment in Berlin in 2024, given by its UTC reading: the local one is twice
// over for an hour in October.
inline QDateTime inBerlin(int month, int day, int utcHour, int utcMinute)
{
    return QDateTime(QDate(2024, month, day), QTime(utcHour, utcMinute), Qt::UTC).toTimeZone(Berlin);
}

} // namespace vantor::testing
