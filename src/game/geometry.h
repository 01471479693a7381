#pragma once

#include <cstdint>

namespace game {

// A node of the grid (column, row) or a step between nodes in cells. Rows grow downwards, as
// on the screen. Column 7 is the board's left edge: columns 0 to 6 lie under the window's
// information panel.
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(int32_t k, Point a) { return {k * a.x, k * a.y}; }
    constexpr Point& operator+=(Point b) { return *this = *this + b; }
};

// The nine nodes around a point, edges included: where mines, rockets and the pig reach.
constexpr bool isNeighbourOrSame(Point a, Point b)
{
    const int32_t dx = a.x - b.x;
    const int32_t dy = a.y - b.y;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

inline constexpr int32_t kFirstColumn = 7; // the board's left edge

// The direction of a digit key of the numeric keypad, as the keypad is laid out: 8 up, 2 down,
// 4 left, 6 right, 5 none. Only for the characters '1'..'9'.
constexpr Point keyDirection(int digit)
{
    const int k = digit - '1'; // 0..8, keypad rows from the bottom
    return {k % 3 - 1, 1 - k / 3};
}

constexpr bool isDigitKey(int code)
{
    return code >= '1' && code <= '9';
}

// The arrow keys, as the characters of their arrows. While the players place themselves they
// move the placement disc as 8, 2, 4 and 6 do; in a race they do nothing, as the keypad with
// NumLock off does.
inline constexpr int kArrowLeft = 0x2190;
inline constexpr int kArrowUp = 0x2191;
inline constexpr int kArrowRight = 0x2192;
inline constexpr int kArrowDown = 0x2193;
constexpr bool isArrowKey(int code)
{
    return code >= kArrowLeft && code <= kArrowDown;
}
constexpr int digitOfArrow(int arrow)
{
    constexpr char digits[] = {'4', '8', '6', '2'};
    return digits[arrow - kArrowLeft];
}

} // namespace game
