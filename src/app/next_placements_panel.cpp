/*
 * Wraps a stacked PlacementList in the 次の配置 group box; a click or activation on a row emits
 * postChosen with that row's post, and display passes the rows straight to the list.
 */
#include "app/next_placements_panel.h"

#include "app/placement_list.h"

namespace vantor {

NextPlacementsPanel::NextPlacementsPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("次の配置"), parent)
    , m_list(new PlacementList(PlacementList::RowLayout::Stacked, this))
{
    setObjectName(QStringLiteral("nextPlacementsPanel"));
    m_list->setObjectName(QStringLiteral("nextPlacementsList"));
    const auto choose = [this](QListWidgetItem *item) {
        // The line saying nothing is due has no post, so choosing it emits nothing.
        if (const std::optional<int> slot = m_list->slotOf(item))
            emit postChosen(*slot);
    };
    connect(m_list, &QListWidget::itemClicked, this, choose);
    connect(m_list, &QListWidget::itemActivated, this, choose);
}

void NextPlacementsPanel::display(const std::vector<PlacementRow> &rows)
{
    m_list->display(rows);
}

} // namespace vantor
