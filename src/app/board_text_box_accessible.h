// What a reader and other assistive tools see of a board box: its text whole,
// with no runs of attributes that would cut a reader's line short, and text
// they set counted as typed by the player.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace vantor {

QAccessibleInterface *boardTextBoxAccessible(const QString &className, QObject *object);

} // namespace vantor
