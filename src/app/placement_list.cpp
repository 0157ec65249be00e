#include "app/placement_list.h"

#include <QAccessible>
#include <QEvent>
#include <QStringBuilder>

namespace vantor {

namespace {

constexpr int SlotRole = Qt::UserRole;
constexpr int UrgentRole = Qt::UserRole + 1;

} // namespace

PlacementList::PlacementList(RowLayout layout, QWidget *parent)
    : QListWidget(parent)
    , m_layout(layout)
{
    setAccessibleName(QStringLiteral("次の配置"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (layout == RowLayout::Stacked) {
        // A row wraps rather than hides its end when a scroll bar takes room.
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
        setSpacing(2);
    } else {
        setUniformItemSizes(true);
        // A row longer than the room, which no roster has, keeps its time,
        // post and countdown.
        setTextElideMode(Qt::ElideMiddle);
    }
    showNothingArmed();
}

void PlacementList::display(std::span<const PlacementRow> rows)
{
    if (rows.empty())
        return showNothingArmed();
    // The rows are written over in place, so that a tick moves neither the
    // player's place in the list nor its scrolling; the row the player is on
    // stays with its post.
    const QListWidgetItem *current = currentItem();
    const QVariant currentSlot = current ? current->data(SlotRole) : QVariant();
    while (count() > int(rows.size()))
        delete takeItem(count() - 1);
    while (count() < int(rows.size()))
        addItem(new QListWidgetItem);
    for (int k = 0; k < int(rows.size()); ++k) {
        showRow(item(k), rows[k]);
        if (currentSlot.isValid() && rows[k].slot == currentSlot.toInt() && currentRow() != k)
            setCurrentRow(k);
    }
}

std::optional<int> PlacementList::slotOf(const QListWidgetItem *item) const
{
    if (const QVariant slot = item->data(SlotRole); slot.isValid())
        return slot.toInt();
    return std::nullopt;
}

void PlacementList::showRow(QListWidgetItem *item, const PlacementRow &row)
{
    const QChar between = m_layout == RowLayout::Stacked ? QChar(u'\n') : QChar(u'　');
    const QString text = row.dueTime % u"　" % row.post % between % row.general % between % row.countdown;
    const bool urgent = row.due == DueCue::ComingDue || row.due == DueCue::Due;
    if (item->text() == text && item->data(SlotRole) == row.slot && item->data(UrgentRole) == urgent)
        return;
    item->setText(text);
    item->setData(SlotRole, row.slot);
    item->setData(UrgentRole, urgent);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QString spoken = row.post % u"、" % row.general % u"、配置予定 " % row.dueTime % u"、" % row.countdown;
    if (row.due == DueCue::ComingDue)
        spoken += u"、まもなく配置";
    item->setData(Qt::AccessibleTextRole, spoken);
    // Past or inside the warning: bold, and its colours turned over as the
    // post's time left turns them.
    item->setData(Qt::BackgroundRole, urgent ? QVariant(palette().color(QPalette::Text)) : QVariant());
    item->setData(Qt::ForegroundRole, urgent ? QVariant(palette().color(QPalette::Base)) : QVariant());
    showWeight(item);
}

// The list's font changes with the board's scale; a bold row follows it.
void PlacementList::showWeight(QListWidgetItem *item)
{
    if (!item->data(UrgentRole).toBool()) {
        item->setData(Qt::FontRole, QVariant());
        return;
    }
    QFont bold = font();
    bold.setBold(true);
    item->setFont(bold);
}

void PlacementList::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (int k = 0; k < count(); ++k)
            showWeight(item(k));
}

// The keys coming to the list come to its current row, which a reader then
// speaks; Qt tells it of the list alone. The row is selected while the list
// has the keys, as the arrows select the rows they move to.
void PlacementList::focusInEvent(QFocusEvent *event)
{
    if (count() > 0) {
        if (!currentItem())
            setCurrentRow(0);
        currentItem()->setSelected(true);
        // After Qt has told of the list itself.
        QMetaObject::invokeMethod(this, &PlacementList::tellCurrentRow, Qt::QueuedConnection);
    }
    QListWidget::focusInEvent(event);
}

void PlacementList::focusOutEvent(QFocusEvent *event)
{
    clearSelection();
    QListWidget::focusOutEvent(event);
}

void PlacementList::tellCurrentRow()
{
    if (!hasFocus() || currentRow() < 0)
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface *row = list ? list->child(currentRow()) : nullptr) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void PlacementList::showNothingArmed()
{
    if (count() == 1 && !item(0)->data(SlotRole).isValid())
        return;
    clear();
    auto *none = new QListWidgetItem(QStringLiteral("配置予定はありません"), this);
    none->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // to be heard when the keys come
}

} // namespace vantor
