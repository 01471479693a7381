#pragma once

#include "game/geometry.h"
#include "game/race.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// How the computer sees a move: where a key takes a player, and how long he can stay on the
// board from there.
namespace game::ai {

struct State {
    Point position;
    Point velocity;
    friend constexpr bool operator==(State, State) = default;
};

// The nine key directions, in the order of their digits '1'..'9'.
inline constexpr std::array<Point, 9> kKeys = {
    keyDirection('1'), keyDirection('2'), keyDirection('3'), keyDirection('4'), keyDirection('5'),
    keyDirection('6'), keyDirection('7'), keyDirection('8'), keyDirection('9'),
};

// The digit whose direction is `d` (each part -1, 0 or 1).
constexpr int keyCode(Point d)
{
    return '1' + (1 - d.y) * 3 + (d.x + 1);
}

constexpr bool onBoard(const RaceSettings& s, Point p)
{
    return p.x >= kFirstColumn && p.x <= s.lastColumn && p.y >= 0 && p.y <= s.lastRow;
}

constexpr int chebyshev(Point a, Point b)
{
    const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    return dx > dy ? dx : dy;
}

// Where the key takes a player, the field's push included: the same sums as a real move.
State afterMove(const RaceSettings& s, State from, Point key);

// How many moves in a row a player can still make without leaving the board (nor ending next
// to one of the `deadly` mines, for a player one blast would finish). A player who can brake
// to a standstill for good counts as safe, kSafe; below that the figure is exact (unless the
// search had to give up, see kSearchBudget).
class Survival {
  public:
    static constexpr int kSafe = 12;

    // `slack`: cells the board is believed to reach beyond its edges (a misjudged braking).
    explicit Survival(const RaceSettings& settings, std::vector<Point> deadly = {}, int slack = 0)
        : settings_(settings), deadly_(std::move(deadly)), slack_(slack)
    {
    }
    int depth(State s) { return search(s, kSafe); }
    bool deadly(Point p) const;

  private:
    // Nodes the search may open in one decision: a fast player on a crowded board with the
    // field on could otherwise keep it busy for long.
    static constexpr int kSearchBudget = 20000;

    bool brakes(State s) const;
    int axesApart(State s, int cap) const;
    int search(State s, int cap);
    bool inside(Point p) const;

    const RaceSettings& settings_;
    std::vector<Point> deadly_;
    int slack_ = 0;
    struct Known {
        int8_t moves;
        int8_t cap; // moves < cap: exact; otherwise at least cap
    };
    std::unordered_map<uint64_t, Known> known_;
    int searched_ = 0;
};

} // namespace game::ai
