// Laying a mine: next to a player it goes off at the end of the move; otherwise it waits on
// the nodes his next move may end on. The layer has to get away from it himself.
#include "situation.h"

#include <algorithm>

namespace game::ai {

namespace {
constexpr double kStepsOnIt = 0.6; // a player does not always walk into a mine he can see
} // namespace

Shot aimMine(Situation& s)
{
    const MoveRating without = bestMove(s);
    Shot best{Weapon::Mine, {}, -kDeath};
    for (Point d : kKeys) {
        const Point at = s.self.position + d;
        if (!onBoard(s.settings, at)) {
            continue;
        }
        const MoveRating with = bestMove(s, at);
        if (with.moves < without.moves || with.blasts > without.blasts) {
            continue; // never at the price of the way out, nor of a blast of his own
        }
        // The move's value has the blast on whoever stands next to it now.
        double value = with.value - without.value;
        bool goesOff = false;
        for (const Opponent& o : s.opponents) {
            goesOff = goesOff || isNeighbourOrSame(at, o.state.position);
        }
        if (!goesOff && !s.skill.laysTraps) {
            continue;
        }
        if (!goesOff) {
            for (const Opponent& o : s.opponents) {
                int near = 0;
                for (Point p : o.reach) {
                    near += isNeighbourOrSame(at, p) ? 1 : 0;
                }
                if (!o.reach.empty()) {
                    value += kStepsOnIt * std::min(s.hitValue(o, kMineDamage), kKill) * near /
                             o.reach.size();
                }
            }
        }
        if (value > best.value) {
            best = {Weapon::Mine, d, value};
        }
    }
    return best;
}

} // namespace game::ai
