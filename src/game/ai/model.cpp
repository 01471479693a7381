// The computer's model of a move and of staying on the board.
#include "model.h"

namespace game::ai {

State afterMove(const RaceSettings& s, State from, Point key)
{
    Point target = from.position + from.velocity + key;
    Point velocity = from.velocity + key;
    if (s.field.on) {
        const Point push = fieldPush(s, target);
        target += push;
        velocity += push;
    }
    return {target, velocity};
}

namespace {

constexpr int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Along one axis, braking by one cell a move from `v` covers v(v-1)/2 more cells.
constexpr bool brakesWithin(int x, int v, int lo, int hi)
{
    const int a = v < 0 ? -v : v;
    const int end = x + sign(v) * (a * (a - 1) / 2);
    return end >= lo && end <= hi;
}

// Along one axis, braking as hard as possible, the moves within lo..hi, up to cap. Nothing
// else gets less far towards the edge ahead at any move, so nothing lasts longer.
int axisMoves(int x, int v, int lo, int hi, int cap)
{
    if (brakesWithin(x, v, lo, hi)) {
        return cap;
    }
    int moves = 0;
    for (; moves < cap; ++moves) {
        v -= sign(v);
        x += v;
        if (x < lo || x > hi) {
            break;
        }
    }
    return moves;
}

uint64_t packed(State s)
{
    const auto u = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
    return u(s.position.x) | u(s.position.y) << 16 | u(s.velocity.x) << 32 | u(s.velocity.y) << 48;
}

} // namespace

bool Survival::deadly(Point p) const
{
    for (Point m : deadly_) {
        if (isNeighbourOrSame(m, p)) {
            return true;
        }
    }
    return false;
}

bool Survival::inside(Point p) const
{
    return p.x >= kFirstColumn - slack_ && p.x <= settings_.lastColumn + slack_ && p.y >= -slack_ &&
           p.y <= settings_.lastRow + slack_;
}

bool Survival::brakes(State s) const
{
    const RaceSettings& r = settings_;
    if (!r.field.on && deadly_.empty()) {
        return brakesWithin(s.position.x, s.velocity.x, kFirstColumn - slack_,
                            r.lastColumn + slack_) &&
               brakesWithin(s.position.y, s.velocity.y, -slack_, r.lastRow + slack_);
    }
    // The field may push a braking player about, and the way may pass a mine: brake move by
    // move until he stands where nothing pushes him.
    for (int step = 0; step < 64; ++step) {
        if (s.velocity == Point{} && fieldPush(r, s.position) == Point{}) {
            return true;
        }
        s = afterMove(r, s, {-sign(s.velocity.x), -sign(s.velocity.y)});
        if (!inside(s.position) || deadly(s.position)) {
            return false;
        }
    }
    return false;
}

int Survival::axesApart(State s, int cap) const
{
    const int x = axisMoves(s.position.x, s.velocity.x, kFirstColumn - slack_,
                            settings_.lastColumn + slack_, cap);
    const int y = axisMoves(s.position.y, s.velocity.y, -slack_, settings_.lastRow + slack_, cap);
    return x < y ? x : y;
}

int Survival::search(State s, int cap)
{
    if (cap <= 0) {
        return 0;
    }
    // Without the field and mines in the way the two axes do not meet: exact and quick.
    if (!settings_.field.on && deadly_.empty()) {
        return axesApart(s, cap);
    }
    if (brakes(s)) {
        return cap;
    }
    if (searched_ >= kSearchBudget) {
        return axesApart(s, cap); // as if the field and the mines were not there
    }
    ++searched_;
    const uint64_t key = packed(s);
    if (const auto it = known_.find(key); it != known_.end()) {
        const Known k = it->second;
        if (k.moves < k.cap) {
            return k.moves < cap ? k.moves : cap;
        }
        if (k.cap >= cap) {
            return cap;
        }
    }
    int best = 0;
    for (Point k : kKeys) {
        const State next = afterMove(settings_, s, k);
        if (!inside(next.position) || deadly(next.position)) {
            continue;
        }
        const int d = 1 + search(next, cap - 1);
        if (d > best) {
            best = d;
            if (best == cap) {
                break;
            }
        }
    }
    known_[key] = {static_cast<int8_t>(best), static_cast<int8_t>(cap)};
    return best;
}

} // namespace game::ai
