// The battle clock. Every time of day the board shows is a count of minutes
// since local midnight (0..1439) or a five-character "HH:MM" text; every span of
// time it counts (the elapsed battle time, the points gained per minute, the
// wait for a general) is a count of real minutes between two readings of the
// wall clock. A change of summer time moves the local hour but not the count.
// The helpers take the time they work from: whoever reads the wall clock (the
// desktop the program runs on, or a test) hands it in.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

namespace vantor {

inline constexpr int SecondsPerMinute = 60;
inline constexpr int MinutesPerHour = 60;
inline constexpr int MinutesPerDay = 24 * MinutesPerHour;

// "HH:MM" of the time, seconds dropped.
QString clockText(QTime time);
int clockMinutes(QTime time);

// Hours are shown modulo 100 once they pass 99; a negative count loses its sign
// (-1 shows as 01:59), as the display always has.
QString formatMinutesHHMM(int minutes);

// The start of the minute the reading falls in.
QDateTime minuteStart(const QDateTime &time);

// Real minutes from the minute `from` falls in to the minute `to` falls in:
// negative when the wall clock reads earlier at `to`.
qint64 minutesBetween(const QDateTime &from, const QDateTime &to);

} // namespace vantor
