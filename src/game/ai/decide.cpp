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

// Hands the question to the weapon's own aiming routine. Only the pig's aim draws from random, and
// Weapon::None yields a default Shot.
Shot aim(Situation& s, Weapon w, Random& random)
{
    switch (w) {
    case Weapon::Bazooka:
        return aimShell(s);
    case Weapon::Rocket:
        return aimRocket(s);
    case Weapon::Mine:
        return aimMine(s);
    case Weapon::Pig:
        return aimPig(s, random);
    case Weapon::None:
        break;
    }
    return {};
}

// Tells whether a remembered key is a legal aim for the weapon: a shell or pig needs some
// direction, so '5' fails; a rocket needs a diagonal; a mine may also go on the player's own node.
// The initial aimKey of 0 fails the range test.
bool aimFits(Weapon w, int key)
{
    if (key < '1' || key > '9') {
        return false;
    }
    const Point d = keyDirection(key);
    switch (w) {
    case Weapon::Bazooka:
    case Weapon::Pig:
        return d != Point{};
    case Weapon::Rocket:
        return d.x != 0 && d.y != 0;
    case Weapon::Mine:
        return true;
    case Weapon::None:
        break;
    }
    return false;
}

// The best move, or one as good as makes no difference to this level.
const MoveRating& choose(const std::array<MoveRating, 9>& ratings, const Skill& skill,
                         Random& random)
{
    size_t best = 0;
    for (size_t i = 1; i < ratings.size(); ++i) {
        if (ratings[i].betterThan(ratings[best])) {
            best = i;
        }
    }
    // Indices of the moves in the best one's class and within spread of its value. With values
    // 100, 95 and 80 and a spread of 10, the first two qualify and one is drawn evenly.
    std::array<size_t, 9> near{};
    size_t count = 0;
    for (size_t i = 0; i < ratings.size(); ++i) {
        if (ratings[i].sameClass(ratings[best]) &&
            ratings[i].value >= ratings[best].value - skill.spread) {
            near[count++] = i;
        }
    }
    // A lone candidate costs no random number.
    if (count < 2) {
        return ratings[best];
    }
    return ratings[near[random.uniform(0, static_cast<int>(count) - 1)]];
}

} // namespace

Decision decide(const Race& race, Level level, Memory& memory, Random& random)
{
    const Skill skill = skillOf(level);
    int lives = 0;
    for (const Racer& r : race.racers) {
        // The 100 per living player makes a death show up as well as a lost life: three players
        // with 2 lives each give 306, and 305 after one hit. The initial -1 matches no sum, so the
        // first call always stores one.
        lives += r.alive ? r.lives + 100 : 0;
    }
    if (lives != memory.livesSeen) {
        memory.livesSeen = lives;
        memory.quietMoves = 0;
    }
    const int alive = race.aliveCount();
    Situation s(race, skill, memory.quietMoves * alive, memory.turnsSeen, random);
    if (race.armed != Weapon::None) {
        // Arming leaves movesMade unchanged, so equality means the weapon was armed in this same
        // turn and its stored aim still applies. Otherwise the aim is worked out afresh.
        if (memory.armedAtMove == memory.movesMade && aimFits(race.armed, memory.aimKey)) {
            return {race.armed, memory.aimKey};
        }
        return {race.armed, keyCode(aim(s, race.armed, random).direction)};
    }
    const std::array<MoveRating, 9> ratings = rateMoves(s);
    const MoveRating& move = choose(ratings, skill, random);
    const Racer& me = race.currentRacer();
    const bool mayArm = memory.armedAtMove != memory.movesMade;
    if (mayArm && me.moved && !race.weaponUsed && !race.placing && !move.wins) {
        // With seesShot 0.6 and desperate 0.5 this gives 0.6 + 0.4 * 0.5 = 0.8; at desperate 1
        // nothing is overlooked.
        Shot best;
        // Who has waited long looks harder.
        const double sees = skill.seesShot + (1 - skill.seesShot) * s.desperate;
        const auto consider = [&](Weapon w, double worth) {
            if (sees < 1 && random.unit() >= sees) {
                return; // overlooked
            }
            const Shot shot = aim(s, w, random);
            // On equal values the weapon considered first stays, so the order of the calls below
            // matters.
            if (shot.value >= worth && shot.value > best.value) {
                best = shot;
            }
        };
        if (me.shells > 0) {
            consider(Weapon::Bazooka, kShellWorth);
        }
        if (me.rockets > 0) {
            consider(Weapon::Rocket, kRocketWorth);
        }
        if (me.mines == 1 || me.mines == 2) {
            consider(Weapon::Mine, kMineWorth);
        }
        if (me.pigs > 0 && !race.pig) {
            consider(Weapon::Pig, kPigWorth);
        }
        if (best.weapon != Weapon::None) {
            // Blocks a second weapon until a move raises movesMade.
            memory.armedAtMove = memory.movesMade;
            memory.aimKey = keyCode(best.direction);
            return {best.weapon, memory.aimKey};
        }
    }
    // Only a returned move advances these counters, so the caller must play each one it gets.
    ++memory.quietMoves;
    ++memory.movesMade;
    memory.turnsSeen += alive;
    return {Weapon::None, keyCode(move.key)};
}

std::optional<Point> destination(const Race& race, const Decision& decision)
{
    if (race.placing || race.armed != Weapon::None || decision.weapon != Weapon::None ||
        !isDigitKey(decision.key)) {
        return std::nullopt;
    }
    // No edge check is made here: the node may lie off the board.
    const Racer& r = race.currentRacer();
    return afterMove(race.settings, {r.position, r.velocity}, keyDirection(decision.key)).position;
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
            // Players place themselves in index order, so only those before current have a node to
            // respect.
            for (int i = 0; i < race.current && free; ++i) {
                // With somebody at (10, 10), (15, 10) is too close and (16, 10) is allowed.
                free = chebyshev(race.racers[i].position, p) >= kSpacing;
            }
            const int d = chebyshev(p, marker);
            // Ties keep the first node scanned: lowest row, then lowest column.
            if (free && (!target || d < nearest)) {
                target = p;
                nearest = d;
            }
        }
    }
    if (!target) {
        // A crowded small board: any node nobody has taken.
        for (int y = 0; y <= s.lastRow && !target; ++y) {
            // Takes the first free node in scan order, wherever the marker is, so the target stays
            // the same from call to call.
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
    // One step along both axes at once: from (5, 5) to (8, 3) the signs are (1, -1), which is key
    // '9'.
    return keyCode({sign(target->x - marker.x), sign(target->y - marker.y)});
}

} // namespace game::ai
