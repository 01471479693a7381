// The decision: a weapon first when one would pay, then the best move; and where a computer
// places itself.
#include "ai.h"
#include "situation.h"

namespace game::ai {

namespace {

// Below these a weapon stays in its case.
constexpr double kShellWorth = kLife;
constexpr double kRocketWorth = kLife;
constexpr double kMineWorth = 2 * kLife;
constexpr double kPigWorth = 1.5 * kLife;

Shot aim(Situation& s, Weapon w)
{
    switch (w) {
    case Weapon::Bazooka:
        return aimShell(s);
    case Weapon::Rocket:
        return aimRocket(s);
    case Weapon::Mine:
        return aimMine(s);
    case Weapon::Pig:
        return aimPig(s);
    case Weapon::None:
        break;
    }
    return {};
}

} // namespace

Decision decide(const Race& race, bool mayArm, int quietMoves)
{
    Situation s(race, quietMoves);
    if (race.armed != Weapon::None) {
        return {race.armed, keyCode(aim(s, race.armed).direction)};
    }
    const MoveRating move = bestMove(s);
    const Racer& me = race.currentRacer();
    if (mayArm && me.moved && !race.weaponUsed && !race.placing && !move.wins) {
        Shot best;
        const auto consider = [&best](const Shot& shot, double worth) {
            if (shot.value >= worth && shot.value > best.value) {
                best = shot;
            }
        };
        if (me.shells > 0) {
            consider(aimShell(s), kShellWorth);
        }
        if (me.rockets > 0) {
            consider(aimRocket(s), kRocketWorth);
        }
        if (me.mines == 1 || me.mines == 2) {
            consider(aimMine(s), kMineWorth);
        }
        if (me.pigs > 0 && !race.pig) {
            consider(aimPig(s), kPigWorth);
        }
        if (best.weapon != Weapon::None) {
            return {best.weapon, keyCode(best.direction)};
        }
    }
    return {Weapon::None, keyCode(move.key)};
}

namespace {
constexpr int kEnter = 13;
constexpr int kMargin = 2;  // cells from the edges
constexpr int kSpacing = 6; // cells from the players placed before
} // namespace

int placementKey(const Race& race, Point marker)
{
    const RaceSettings& s = race.settings;
    std::optional<Point> target;
    int nearest = 0;
    for (int y = kMargin; y <= s.lastRow - kMargin; ++y) {
        for (int x = kFirstColumn + kMargin; x <= s.lastColumn - kMargin; ++x) {
            const Point p{x, y};
            bool free = true;
            for (int i = 0; i < race.current && free; ++i) {
                free = chebyshev(race.racers[i].position, p) >= kSpacing;
            }
            const int d = chebyshev(p, marker);
            if (free && (!target || d < nearest)) {
                target = p;
                nearest = d;
            }
        }
    }
    if (!target) {
        // A crowded small board: any node nobody has taken.
        for (int y = 0; y <= s.lastRow && !target; ++y) {
            for (int x = kFirstColumn; x <= s.lastColumn && !target; ++x) {
                bool free = true;
                for (int i = 0; i < race.current; ++i) {
                    free = free && race.racers[i].position != Point{x, y};
                }
                if (free) {
                    target = Point{x, y};
                }
            }
        }
    }
    if (!target || *target == marker) {
        return kEnter;
    }
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    return keyCode({sign(target->x - marker.x), sign(target->y - marker.y)});
}

} // namespace game::ai
