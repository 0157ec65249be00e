#include "app/next_placements_panel.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>
#include <QStringBuilder>

namespace vantor {

namespace {

constexpr int SlotRole = Qt::UserRole;
constexpr int UrgentRole = Qt::UserRole + 1;

} // namespace

NextPlacementsPanel::NextPlacementsPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("次の配置"), parent)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("nextPlacementsPanel"));
    m_list->setObjectName(QStringLiteral("nextPlacementsList"));
    m_list->setAccessibleName(QStringLiteral("次の配置"));
    // A row wraps rather than hides its end when a scroll bar takes room.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(2);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, &NextPlacementsPanel::choose);
    connect(m_list, &QListWidget::itemActivated, this, &NextPlacementsPanel::choose);
    showNothingArmed();
}

void NextPlacementsPanel::display(const std::vector<PlacementRow> &rows)
{
    if (rows.empty())
        return showNothingArmed();
    // The rows are written over in place, so that a tick moves neither the
    // player's place in the list nor its scrolling; the row the player is on
    // stays with its post.
    const QListWidgetItem *current = m_list->currentItem();
    const QVariant currentSlot = current ? current->data(SlotRole) : QVariant();
    while (m_list->count() > int(rows.size()))
        delete m_list->takeItem(m_list->count() - 1);
    while (m_list->count() < int(rows.size()))
        m_list->addItem(new QListWidgetItem);
    for (int k = 0; k < int(rows.size()); ++k) {
        showRow(m_list->item(k), rows[k]);
        if (currentSlot.isValid() && rows[k].slot == currentSlot.toInt() && m_list->currentRow() != k)
            m_list->setCurrentRow(k);
    }
}

void NextPlacementsPanel::showRow(QListWidgetItem *item, const PlacementRow &row)
{
    const QString text = row.dueTime % u"　" % row.post % u'\n' % row.general % u'\n' % row.countdown;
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
void NextPlacementsPanel::showWeight(QListWidgetItem *item)
{
    if (!item->data(UrgentRole).toBool()) {
        item->setData(Qt::FontRole, QVariant());
        return;
    }
    QFont bold = m_list->font();
    bold.setBold(true);
    item->setFont(bold);
}

void NextPlacementsPanel::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (int k = 0; k < m_list->count(); ++k)
            showWeight(m_list->item(k));
}

// The keys coming to the list come to its current row, which a reader then
// speaks; Qt tells it of the list alone. The row is selected while the list
// has the keys, as the arrows select the rows they move to.
bool NextPlacementsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn && m_list->count() > 0) {
        if (!m_list->currentItem())
            m_list->setCurrentRow(0);
        m_list->currentItem()->setSelected(true);
        // After Qt has told of the list itself.
        QMetaObject::invokeMethod(this, &NextPlacementsPanel::tellCurrentRow, Qt::QueuedConnection);
    } else if (watched == m_list && event->type() == QEvent::FocusOut) {
        m_list->clearSelection();
    }
    return QGroupBox::eventFilter(watched, event);
}

void NextPlacementsPanel::tellCurrentRow()
{
    if (!m_list->hasFocus() || m_list->currentRow() < 0)
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_list);
    if (QAccessibleInterface *row = list ? list->child(m_list->currentRow()) : nullptr) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void NextPlacementsPanel::showNothingArmed()
{
    if (m_list->count() == 1 && !m_list->item(0)->data(SlotRole).isValid())
        return;
    m_list->clear();
    auto *none = new QListWidgetItem(QStringLiteral("配置予定はありません"), m_list);
    none->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // to be heard when the keys come
}

void NextPlacementsPanel::choose(QListWidgetItem *item)
{
    if (const QVariant slot = item->data(SlotRole); slot.isValid())
        emit postChosen(slot.toInt());
}

} // namespace vantor
