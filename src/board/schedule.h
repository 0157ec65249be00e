// When a fallen main general's successor is due at a post. A due time is an
// instant of the wall clock, shown as its local time of day; the post stays due
// for the hour that begins at it, and once that hour is over the same local time
// of the next day is awaited instead. Everything is counted in real minutes, so a
// change of summer time neither stretches nor shortens the wait.
#pragma once

#include <QDateTime>
#include <QString>

namespace vantor {

// Minutes from now until a post is due, the one measure the due hour, the
// countdown and whatever else looks ahead are taken from: 1..1379 while the due
// time lies ahead, 0 on its minute, -1..-60 for the hour after it. A due time
// more than an hour past, or more than a day ahead (the wall clock was set back),
// stands for the same local time within that range. On the days summer time
// begins or ends the range may stretch by the hour the clock moves.
int minutesUntilDue(const QDateTime &due, const QDateTime &now);

// Whether a post is due: its hour has begun and is not over.
bool isDue(int minutesUntilDue);

// Whether the due time reads as passed: from its minute to the end of the hour
// after it, that last minute included although the post is no longer due.
bool placementPassed(int minutesUntilDue);

// The countdown shown on a post's controls: the time left before the due time, or
// a note that it has passed.
QString placementTooltip(int minutesUntilDue);

// The same countdown in the few characters a post has room for beside its name.
QString shortCountdownText(int minutesUntilDue);

// Whether a post that many minutes before its due time is inside a warning
// given `lead` minutes ahead; a lead of 0 warns never, and a post already due is
// past any warning.
bool withinWarning(int minutesUntilDue, int lead);

// The instant a time of day typed into a post's box stands for: the first time
// the local clock reads it that is at most an hour past. A time that the change
// to summer time skips is taken as the reading it would have had without the
// change.
QDateTime dueAtTimeOfDay(int minuteOfDay, const QDateTime &now);

} // namespace vantor
