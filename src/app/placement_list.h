// The rows of 次の配置 in a list: each post counting down to a general, in the
// battle's order, with the general due, the due time and the countdown in the
// board's words; the rows past or inside the warning stand out. The panel
// beside the board shows every row, stacked; the mini window the first few,
// each on one line.
#pragma once

#include "battle/board_views.h"

#include <QListWidget>

#include <optional>
#include <span>

namespace vantor {

class PlacementList : public QListWidget {
    Q_OBJECT
public:
    enum class RowLayout {
        Stacked, // the post, the general and the countdown on lines of their own
        OneLine,
    };

    explicit PlacementList(RowLayout layout, QWidget *parent = nullptr);

    void display(std::span<const PlacementRow> rows);
    // The post a row stands for; none for the line that says nothing is due.
    std::optional<int> slotOf(const QListWidgetItem *item) const;

protected:
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showRow(QListWidgetItem *item, const PlacementRow &row);
    void showWeight(QListWidgetItem *item);
    void showNothingArmed();
    void tellCurrentRow();

    RowLayout m_layout;
};

} // namespace vantor
