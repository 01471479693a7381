// The bazooka and the rocket: where a shot from here would hit. Nobody moves while a shot
// flies, so its path is known before it is fired.
#include "situation.h"

namespace game::ai {

namespace {
constexpr int kShellNodes = 15;
constexpr int kRocketNodes = 18;
constexpr std::array<Point, 4> kDiagonals = {Point{1, -1}, Point{1, 1}, Point{-1, 1},
                                             Point{-1, -1}};
} // namespace

Shot aimShell(const Situation& s)
{
    Shot best{Weapon::Bazooka, {1, 0}, 0};
    for (Point d : kKeys) {
        if (d == Point{}) {
            continue;
        }
        Point node = s.self.position;
        for (int step = 0; step < kShellNodes; ++step) {
            node += d;
            if (!onBoard(s.settings, node)) {
                break;
            }
            // The shell stops at the first player it finds.
            if (const Opponent* o = s.opponentAt(node)) {
                const double v = s.hitValue(*o, kShellDamage);
                if (v > best.value) {
                    best = {Weapon::Bazooka, d, v};
                }
                break;
            }
        }
    }
    return best;
}

Shot aimRocket(const Situation& s)
{
    Shot best{Weapon::Rocket, kDiagonals[0], 0};
    for (Point d : kDiagonals) {
        Point node = s.self.position;
        for (int step = 0; step < kRocketNodes; ++step) {
            node += d;
            if (!onBoard(s.settings, node)) {
                break;
            }
            // It goes off at the first node with somebody on it or next to it, and hits them
            // all.
            std::vector<int> damage(s.opponents.size(), 0);
            bool hit = false;
            for (size_t i = 0; i < s.opponents.size(); ++i) {
                if (isNeighbourOrSame(s.opponents[i].state.position, node)) {
                    damage[i] = kRocketDamage;
                    hit = true;
                }
            }
            if (hit) {
                const double v = s.hitValue(damage);
                if (v > best.value) {
                    best = {Weapon::Rocket, d, v};
                }
                break;
            }
        }
    }
    return best;
}

} // namespace game::ai
