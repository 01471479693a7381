// What the computer knows at the start of its decision, and the shots' geometry.
#include "situation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace game::ai {

// Turns a race into the facts that moves and shots are rated on: a level's skill, the living
// opponents with their likely replies, the mines, and how bold a long or quiet race makes the
// computer. Situation keeps references to the race and the skill, so both must outlive it. The
// shot functions work on plain positions and trace paths node by node, while hitValue puts damage
// on the common scale. pigChance answers from a table of walks played out beforehand.
Skill skillOf(Level level)
{
    // Each case sets only what differs from the defaults in Skill: the master, for one, keeps
    // misjudges at 0.
    Skill s;
    switch (level) {
    case Level::Beginner:
        s.seesShot = 0.5;
        s.misjudges = 0.12;
        s.minesFirst = false;
        s.weighsReplies = false;
        s.fear = 0.3;
        s.spread = 40;
        s.laysTraps = false;
        s.pigRisk = 0.35;
        s.boldAfter = 60;
        s.recklessAfter = 130;
        break;
    case Level::Amateur:
        s.seesShot = 0.9;
        s.weighsReplies = false;
        s.fear = 0.6;
        s.spread = 25;
        s.laysTraps = false;
        s.pigRisk = 0.2;
        s.boldAfter = 90;
        s.recklessAfter = 160;
        break;
    case Level::Master:
        s.spread = 12;
        s.fear = 3;
        break;
    }
    return s;
}

namespace {
// The mines a blast of which would put the current player out.
std::vector<Point> deadlyMines(const Race& r)
{
    std::vector<Point> deadly;
    // A blast takes five lives, so either every laid mine is deadly to him or none is.
    if (r.currentRacer().lives <= kMineDamage) {
        for (const Racer& p : r.racers) {
            for (const std::optional<Point>& m : p.laidMines) {
                if (m) {
                    deadly.push_back(*m);
                }
            }
        }
    }
    return deadly;
}
} // namespace

// The mines are gathered before the opponents, whose replies are rated against them. A level whose
// misjudges is 0 draws no number from random here.
Situation::Situation(const Race& r, const Skill& sk, int quietTurns, int raceTurns, Random& random)
    : race(r), settings(r.settings), skill(sk), me(r.current),
      survival(r.settings, deadlyMines(r),
               sk.misjudges > 0 && random.unit() < sk.misjudges ? 1 : 0),
      theirs(r.settings)
{
    // Computers who only keep out of each other's way would race for ever. After a few quiet
    // turns the weapons stop frightening and a node from which a shot hits gets attractive;
    // after many even a ram is risked. A long race keeps them bold even after a hit.
    const auto ramp = [](int turns, int from, int over) {
        // 0 up to `from`, then a straight climb to 1 at from + over: with 16 and 40, 36 quiet
        // turns give 0.5.
        return std::clamp((turns - from) / static_cast<double>(over), 0.0, 1.0);
    };
    // More players take more turns to put out.
    const int crowd = 10 * (r.playerCount() - 2);
    // The higher ramp counts. With four players crowd is 20, so a beginner's race ramp starts
    // after turn 40 instead of 60 and is full at 120.
    boredom = std::max(ramp(quietTurns, 16, 40), ramp(raceTurns, sk.boldAfter - crowd, 80));
    desperate = std::max(ramp(quietTurns, 60, 60), ramp(raceTurns, sk.recklessAfter - crowd, 60));
    // Caution never quite reaches 0: full boredom leaves 0.1 of it, and full desperation on top of
    // that 0.001.
    caution = (1 - 0.9 * boredom) * (1 - 0.99 * desperate);
    eagerness = 1 + 5 * boredom;
    nerve = 1 - 0.9 * desperate;
    const Racer& mine = r.racers[me];
    self = {mine.position, mine.velocity};
    lives = mine.lives;
    // Mines laid by players already out count too, so alive is not tested in this loop.
    for (int i = 0; i < r.playerCount(); ++i) {
        const Racer& p = r.racers[i];
        for (const std::optional<Point>& m : p.laidMines) {
            if (m) {
                mines.push_back(*m);
            }
        }
    }
    for (int i = 0; i < r.playerCount(); ++i) {
        const Racer& p = r.racers[i];
        if (i == me || !p.alive) {
            continue;
        }
        Opponent o;
        o.index = i;
        // Adding the player count keeps the remainder from going negative: with three players and
        // me at 2, player 0 gets 1.
        o.order = (i - me + r.playerCount()) % r.playerCount();
        o.state = {p.position, p.velocity};
        o.lives = p.lives;
        o.armsNext = p.moved;
        o.shells = p.shells;
        o.rockets = p.rockets;
        o.mines = p.mines;
        o.pigs = p.pigs;
        // His careful replies: the ones that last longest, clear of mines if he can.
        int best = -1;
        std::vector<std::pair<Point, int>> rated;
        for (Point k : kKeys) {
            const State to = afterMove(settings, o.state, k);
            if (!onBoard(settings, to.position)) {
                continue;
            }
            o.reach.push_back(to.position);
            const bool mined = std::any_of(mines.begin(), mines.end(), [&](Point m) {
                return isNeighbourOrSame(m, to.position);
            });
            // Depth counts double so that a mine only decides between equal depths: depth 3 next
            // to a mine gives 8, depth 2 clear of mines 7.
            const int rank = 2 * (1 + theirs.depth(to)) + (mined ? 0 : 1);
            rated.emplace_back(to.position, rank);
            best = std::max(best, rank);
        }
        // All replies that tie for the best rank stay. If no key lands on the board, reach and
        // replies are both empty.
        for (const auto& [at, rank] : rated) {
            if (rank == best) {
                o.replies.push_back(at);
            }
        }
        opponents.push_back(std::move(o));
    }
}

// The pointer leads into opponents, so it holds only as long as that vector is not changed; null
// means no living opponent stands there.
const Opponent* Situation::opponentAt(Point p) const
{
    for (const Opponent& o : opponents) {
        if (o.state.position == p) {
            return &o;
        }
    }
    return nullptr;
}

// damage needs an entry for each opponent, in the same order. Taking 1 from a player with 3 lives
// and 2 from one with 2, a third being unhurt, gives 100 + 6000.
double Situation::hitValue(const std::vector<int>& damage) const
{
    double value = 0;
    size_t out = 0;
    for (size_t i = 0; i < opponents.size(); ++i) {
        if (damage[i] >= opponents[i].lives) {
            ++out;
            value += kKill;
        } else {
            value += damage[i] * kLife;
        }
    }
    // The win replaces the sum instead of adding to it, and the test of out keeps an empty list
    // from counting as a win.
    return out == opponents.size() && out > 0 ? kWin : value;
}

double Situation::hitValue(const Opponent& o, int damage) const
{
    if (damage <= 0) {
        return 0;
    }
    if (damage < o.lives) {
        return damage * kLife;
    }
    // Damage equal to his lives is enough to put him out, which wins only if he is the last
    // opponent.
    return opponents.size() == 1 ? kWin : kKill;
}

int shellHit(const RaceSettings& s, Point from, Point direction, const std::vector<Point>& bodies)
{
    Point node = from;
    // The step comes before the test, so the shooter's own node is not looked at. Leaving the
    // board ends the flight.
    for (int step = 0; step < kShellNodes; ++step) {
        node += direction;
        if (!onBoard(s, node)) {
            return -1;
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i] == node) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Bit i stands for bodies[i], so the list must not be longer than an unsigned has bits. With
// bodies at (3, 2) and (3, 3), a rocket from (0, 0) along (1, 1) goes off at (2, 2) and the result
// is 3.
unsigned rocketHits(const RaceSettings& s, Point from, Point diagonal,
                    const std::vector<Point>& bodies)
{
    Point node = from;
    for (int step = 0; step < kRocketNodes; ++step) {
        node += diagonal;
        if (!onBoard(s, node)) {
            return 0;
        }
        unsigned hit = 0;
        for (size_t i = 0; i < bodies.size(); ++i) {
            hit |= isNeighbourOrSame(bodies[i], node) ? 1u << i : 0u;
        }
        if (hit != 0) {
            return hit;
        }
    }
    return 0;
}

int shotDamage(const RaceSettings& s, Point from, size_t target, const std::vector<Point>& bodies,
               bool shells, bool rockets)
{
    const Point d = bodies[target] - from;
    const int ax = std::abs(d.x), ay = std::abs(d.y);
    // A cheap sieve before any flight is traced: from its 18th node the rocket still reaches 19
    // cells off, and a body next to a diagonal has coordinates whose sizes differ by at most 2. An
    // offset of (5, 3) passes, (5, 2) does not.
    if (rockets && std::max(ax, ay) <= kRocketNodes + 1 &&
        (std::abs(d.x - d.y) <= 2 || std::abs(d.x + d.y) <= 2)) {
        for (Point diagonal : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}}) {
            // Somebody nearer may set the rocket off early, so the target's own bit has to be
            // tested.
            if ((rocketHits(s, from, diagonal, bodies) >> target & 1u) != 0) {
                return kRocketDamage;
            }
        }
    }
    // The shell comes second because it takes fewer lives than the rocket. A zero offset is left
    // out, as it has no direction.
    if (shells && d != Point{} && (d.x == 0 || d.y == 0 || ax == ay) &&
        std::max(ax, ay) <= kShellNodes) {
        // The signs of the offset: (-4, 4) becomes (-1, 1).
        const Point direction{(d.x > 0) - (d.x < 0), (d.y > 0) - (d.y < 0)};
        // Anybody standing in between stops the shell, and the target then loses nothing.
        if (shellHit(s, from, direction, bodies) == static_cast<int>(target)) {
            return kShellDamage;
        }
    }
    return 0;
}

namespace {
constexpr int kPigReach = 9;
constexpr int kPigSide = 2 * kPigReach + 1;

// Walks of a pig on an open board, once for all: chance[dy][dx] for a target at (dx, dy) from
// the owner, with the owner's best way of sending it.
struct PigTable {
    std::array<std::array<float, kPigSide>, kPigSide> chance{};
    PigTable()
    {
        constexpr int kWalks = 64;
        // The fixed start gives the same walks, and so the same table, in every run.
        uint64_t state = 0x243F6A8885A308D3ULL;
        const auto next = [&state] { // splitmix64
            uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            return z ^ (z >> 31);
        };
        std::array<std::array<int, kPigSide>, kPigSide> hits{};
        for (Point d : kKeys) {
            if (d == Point{}) {
                continue;
            }
            // Where each walk first comes next to a node, until it comes next to the owner.
            std::array<std::array<int, kPigSide>, kPigSide> found{};
            for (int walk = 0; walk < kWalks; ++walk) {
                std::array<std::array<bool, kPigSide>, kPigSide> seen{};
                // Start and speed follow the same rule as the walks in pig.cpp, so a change to one
                // belongs in the other as well.
                Point node = 2 * d;
                Point v = d;
                for (int step = 0; step < 100; ++step) {
                    for (int32_t* c : {&v.x, &v.y}) {
                        *c += *c > 3 ? -1 : *c < -3 ? 1 : 0;
                        *c += (next() >> 63) != 0 ? 1 : -1;
                    }
                    node += v;
                    // A node 10 cells off still touches the table's rim at 9. Further out the walk
                    // is dropped, even though it might have come back.
                    if (std::abs(node.x) > kPigReach + 1 || std::abs(node.y) > kPigReach + 1 ||
                        isNeighbourOrSame(node, Point{})) {
                        break;
                    }
                    for (int y = node.y - 1; y <= node.y + 1; ++y) {
                        for (int x = node.x - 1; x <= node.x + 1; ++x) {
                            // seen lets a walk count only once for a cell, however often it passes
                            // by.
                            if (std::abs(x) <= kPigReach && std::abs(y) <= kPigReach &&
                                !seen[y + kPigReach][x + kPigReach]) {
                                seen[y + kPigReach][x + kPigReach] = true;
                                ++found[y + kPigReach][x + kPigReach];
                            }
                        }
                    }
                }
            }
            for (int y = 0; y < kPigSide; ++y) {
                for (int x = 0; x < kPigSide; ++x) {
                    // Each cell keeps the count of its own best direction, so neighbouring cells
                    // may rest on different ones. 16 walks of 64 become a chance of 0.25.
                    hits[y][x] = std::max(hits[y][x], found[y][x]);
                }
            }
        }
        for (int y = 0; y < kPigSide; ++y) {
            for (int x = 0; x < kPigSide; ++x) {
                chance[y][x] = static_cast<float>(hits[y][x]) / kWalks;
            }
        }
    }
};
} // namespace

double pigChance(Point from, Point at)
{
    // Built on the first call and kept for the rest of the run.
    static const PigTable table;
    const Point d = at - from;
    if (std::abs(d.x) > kPigReach || std::abs(d.y) > kPigReach) {
        return 0;
    }
    // Offsets from -9 to 9 become indices from 0 to 18, row first: (2, -3) reads chance[6][11].
    return table.chance[d.y + kPigReach][d.x + kPigReach];
}

// A strict order: of two equal ratings neither is better. Only this side's minesFirst is read, so
// ratings that are compared must agree on it.
bool MoveRating::betterThan(const MoveRating& o) const
{
    if (wins != o.wins) {
        return wins;
    }
    if (moves != o.moves) {
        return moves > o.moves;
    }
    if (minesFirst && blasts != o.blasts) {
        return blasts < o.blasts;
    }
    return value > o.value;
}

// Makes the same tests as betterThan does before it comes to value, so the two must change
// together.
bool MoveRating::sameClass(const MoveRating& o) const
{
    return wins == o.wins && moves == o.moves && (!minesFirst || blasts == o.blasts);
}

} // namespace game::ai
