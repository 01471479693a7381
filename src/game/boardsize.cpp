#include "boardsize.h"

#include <cmath>

namespace game {

namespace {
// Nearest whole number, halves to the even one, as every size of the game is rounded.
int nearest(double v)
{
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

int lastColumnOf(int columns)
{
    return columns + kFirstColumn;
}

int columnsOf(int lastColumn)
{
    return lastColumn - kFirstColumn;
}

std::optional<std::string> refuseSize(double columns, double rows, BoardRoom room,
                                      const SizeLimits& limits)
{
    if (columns < limits.minColumns) {
        return kTooFewColumns;
    }
    if (columns > room.columns + limits.extraColumns) {
        return kTooManyColumns;
    }
    if (rows < limits.minRows) {
        return kTooFewRows;
    }
    if (rows > room.rows + limits.extraRows) {
        return kTooManyRows;
    }
    return std::nullopt;
}

BoardSize fullScreenSize(BoardRoom room)
{
    return {nearest(room.columns), nearest(room.rows)};
}

FittedSize fitSize(int columns, int rows, BoardRoom room, const SizeLimits& limits)
{
    FittedSize fitted{{columns, rows}, {}};
    const double maxColumns = room.columns + limits.extraColumns;
    const double maxRows = room.rows + limits.extraRows;
    if (columns < limits.minColumns) {
        fitted.messages.push_back(kTooFewColumns);
        fitted.size.columns = limits.minColumns;
    } else if (columns > maxColumns) {
        fitted.messages.push_back(kTooManyColumns);
        // The last column is what is rounded, not the count of cells: with an odd first
        // column the two round a half to different neighbours.
        fitted.size.columns = nearest(kFirstColumn + maxColumns) - kFirstColumn;
    }
    if (rows < limits.minRows) {
        fitted.messages.push_back(kTooFewRows);
        fitted.size.rows = limits.minRows;
    } else if (rows > maxRows) {
        fitted.messages.push_back(kTooManyRows);
        fitted.size.rows = nearest(maxRows);
    }
    return fitted;
}

} // namespace game
