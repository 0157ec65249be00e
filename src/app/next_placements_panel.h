// 次の配置: beside the board, every post counting down to a general, soonest
// first. A click on a row, or Enter on it, asks for the keyboard on that post.
#pragma once

#include "battle/board_views.h"

#include <QGroupBox>

#include <vector>

namespace vantor {

class PlacementList;

class NextPlacementsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit NextPlacementsPanel(QWidget *parent = nullptr);

    void display(const std::vector<PlacementRow> &rows);
    PlacementList *list() const { return m_list; }

signals:
    void postChosen(int slot);

private:
    PlacementList *m_list;
};

} // namespace vantor
