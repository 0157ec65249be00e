/*
 * Deletes the accessibility interfaces Qt holds for a widget and every widget inside it, so the
 * next query builds them afresh.
 */
#include "app/reader_renewal.h"

#include <QAccessible>
#include <QWidget>

namespace vantor {

void renewForReaders(QWidget *shown)
{
    QList<QWidget *> parts = shown->findChildren<QWidget *>();
    // findChildren yields only descendants, so the shown widget itself is added to be renewed too.
    parts.prepend(shown);
    for (QWidget *part : parts)
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace vantor
