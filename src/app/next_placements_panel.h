// 次の配置: beside the board, every post counting down to a general, soonest
// first, with the general due, the due time and the countdown in the board's
// words; the rows past or inside the warning stand out. A click on a row, or
// Enter on it, asks for the keyboard on that post.
#pragma once

#include "battle/board_views.h"

#include <QGroupBox>

#include <vector>

class QListWidget;
class QListWidgetItem;

namespace vantor {

class NextPlacementsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit NextPlacementsPanel(QWidget *parent = nullptr);

    void display(const std::vector<PlacementRow> &rows);
    QListWidget *list() const { return m_list; }

signals:
    void postChosen(int slot);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow(QListWidgetItem *item, const PlacementRow &row);
    void showWeight(QListWidgetItem *item);
    void showNothingArmed();
    void choose(QListWidgetItem *item);
    void tellCurrentRow();

    QListWidget *m_list;
};

} // namespace vantor
