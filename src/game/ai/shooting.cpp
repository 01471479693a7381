// The bazooka and the rocket: where a shot from here would hit. Nobody moves while a shot
// flies, so its path is known before it is fired.
#include "situation.h"

namespace game::ai {

namespace {
constexpr std::array<Point, 4> kDiagonals = {Point{1, -1}, Point{1, 1}, Point{-1, 1},
                                             Point{-1, -1}};

std::vector<Point> bodies(const Situation& s)
{
    std::vector<Point> out;
    for (const Opponent& o : s.opponents) {
        out.push_back(o.state.position);
    }
    return out;
}
} // namespace

Shot aimShell(const Situation& s)
{
    const std::vector<Point> all = bodies(s);
    Shot best{Weapon::Bazooka, {1, 0}, 0};
    for (Point d : kKeys) {
        if (d == Point{}) {
            continue;
        }
        // The shell stops at the first player it finds.
        const int hit = shellHit(s.settings, s.self.position, d, all);
        if (hit >= 0) {
            const double v = s.hitValue(s.opponents[hit], kShellDamage);
            if (v > best.value) {
                best = {Weapon::Bazooka, d, v};
            }
        }
    }
    return best;
}

Shot aimRocket(const Situation& s)
{
    const std::vector<Point> all = bodies(s);
    Shot best{Weapon::Rocket, kDiagonals[0], 0};
    for (Point d : kDiagonals) {
        // It goes off at the first node with somebody on it or next to it, and hits them all.
        const unsigned hit = rocketHits(s.settings, s.self.position, d, all);
        if (hit == 0) {
            continue;
        }
        std::vector<int> damage(s.opponents.size(), 0);
        for (size_t i = 0; i < s.opponents.size(); ++i) {
            damage[i] = (hit >> i & 1u) != 0 ? kRocketDamage : 0;
        }
        const double v = s.hitValue(damage);
        if (v > best.value) {
            best = {Weapon::Rocket, d, v};
        }
    }
    return best;
}

} // namespace game::ai
