#pragma once

#include "geometry.h"
#include "text.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The most columns and rows a board can have in the room the window gives it, fractions kept:
// a size is compared with them before any rounding.
struct BoardRoom {
    double columns = 0;
    double rows = 0;
};

struct BoardSize {
    int columns = 0; // cells across; the last column is columns + 7
    int rows = 0;    // the last row
    friend bool operator==(const BoardSize&, const BoardSize&) = default;
};

// What a size check can say, in the order the checks run: texts of the game, which a window
// translates when it shows them.
inline constexpr const char* kTooFewColumns =
    QT_TRANSLATE_NOOP("game", "Количество столбцов слишком мало!");
inline constexpr const char* kTooManyColumns =
    QT_TRANSLATE_NOOP("game", "Количество столбцов слишком велико!");
inline constexpr const char* kTooFewRows =
    QT_TRANSLATE_NOOP("game", "Количество строк слишком мало!");
inline constexpr const char* kTooManyRows =
    QT_TRANSLATE_NOOP("game", "Количество строк слишком велико!");

// The limits a size is held to: a new race's are refused, a loaded race's corrected.
struct SizeLimits {
    int minColumns = 11;
    int minRows = 10;
    double extraColumns = 0; // added to the room's columns
    double extraRows = 0;
};
inline constexpr SizeLimits kNewRaceLimits{11, 10, 0, 0};
// A saved race may have one more row than a new race takes, and as few as 6 columns and rows
// (a board of fewer would have no room for a race at all).
inline constexpr SizeLimits kLoadedRaceLimits{6, 6, 0, 1};

int lastColumnOf(int columns);
int columnsOf(int lastColumn);

// A new race's size: the first check that fails gives its message and the race does not
// start. Numbers are whole already (rounded as the boxes are read).
std::optional<std::string> refuseSize(double columns, double rows, BoardRoom room,
                                      const SizeLimits& limits = kNewRaceLimits);

// The whole room, for "Поле на весь экран".
BoardSize fullScreenSize(BoardRoom room);

// A loaded race's size, corrected into the limits, with a message for every correction.
struct FittedSize {
    BoardSize size;
    std::vector<std::string> messages;
};
FittedSize fitSize(int columns, int rows, BoardRoom room,
                   const SizeLimits& limits = kLoadedRaceLimits);

} // namespace game
