/*
 * Turns the posts' statuses into each army's gain per minute, and draws the balance bar from such
 * a pair of rates.
 */
#include "board/balance.h"

#include "board/post_display.h"

namespace vantor {

Rates ratesFromStatuses(const std::array<PostStatus, SlotCount> &statuses)
{
    int takenWest = 0;
    int takenEast = 0;
    for (int s = 0; s < SlotCount; ++s) {
        if (!isTaken(statuses[s]))
            continue;
        (Post(s).army() == Army::West ? takenWest : takenEast) += Post(s).weight();
    }
    // A taken post counts for the other army: West posts of weight 4 and East posts of weight 6
    // taken give West 6-4=2 and East 0.
    return Rates{qMax(0, takenEast - takenWest), qMax(0, takenWest - takenEast)};
}

std::array<QColor, BalanceCells> balanceCells(Rates rates, ColourScheme scheme)
{
    std::array<QColor, BalanceCells> cells;
    cells.fill(QColor(NeutralGrey));
    const QColor west = armyColour(Army::West, StatusKind::Present, scheme);
    const QColor east = armyColour(Army::East, StatusKind::Present, scheme);
    for (int k = 0; k < qMin(rates.west, BalanceCells); ++k)
        cells[k] = west;
    for (int k = 0; k < qMin(rates.east, BalanceCells); ++k)
        cells[BalanceCells - 1 - k] = east;
    return cells;
}

} // namespace vantor
