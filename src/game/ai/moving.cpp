// Rating the nine moves: staying on the board first, then the mines, the other players' next
// nodes and weapons, a ram now, and how well the move sets up a ram later.
#include "situation.h"

#include <algorithm>
#include <cstdlib>

namespace game::ai {

namespace {

constexpr double kThreat = 0.6 * kDeath; // standing where another player's next move may end
constexpr double kWeaponThreat = 0.5;    // share of a wound another player may inflict
constexpr double kSetup = 0.4 * kKill;   // all his next nodes within reach of my next move
constexpr double kPursuit = 40;          // a move less to catch up with somebody
// Having only 0, 1, 2, 3 safe ways on next time, clear of mines: at the mercy of the next mine.
constexpr double kFewWays[5] = {1500, 600, 250, 100, 0};
constexpr double kAimSetup = 0.3; // share of a shot possible next turn
constexpr int kShellReach = 15;
constexpr int kRocketReach = 18;
constexpr int kLongestChase = 10;

// The fewest moves after which a player at `from` can stand where the other one will be if he
// keeps his velocity (board and field aside): along each axis t moves add up to t(t+1)/2
// cells either way, every number between included.
int chase(State from, const State& other)
{
    const Point gap = other.position - from.position;
    const Point closing = other.velocity - from.velocity;
    for (int t = 1; t <= kLongestChase; ++t) {
        const int reach = t * (t + 1) / 2;
        if (std::abs(gap.x + t * closing.x) <= reach && std::abs(gap.y + t * closing.y) <= reach) {
            return t;
        }
    }
    return kLongestChase + 1;
}

bool onLine(Point from, Point to, int reach)
{
    const Point d = to - from;
    const int ax = std::abs(d.x), ay = std::abs(d.y);
    return (d.x == 0 || d.y == 0 || ax == ay) && std::max(ax, ay) <= reach && d != Point{};
}

bool besideDiagonal(Point from, Point to)
{
    for (Point d : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}}) {
        Point node = from;
        for (int step = 0; step < kRocketReach; ++step) {
            node += d;
            if (isNeighbourOrSame(node, to)) {
                return true;
            }
        }
    }
    return false;
}

// What the others may do to a player standing at `at` before his next move.
double threat(const Situation& s, Point at, const std::vector<bool>& rammed)
{
    double loss = 0;
    for (size_t i = 0; i < s.opponents.size(); ++i) {
        const Opponent& o = s.opponents[i];
        if (rammed[i]) {
            continue;
        }
        if (std::find(o.reach.begin(), o.reach.end(), at) != o.reach.end()) {
            loss += kThreat * s.nerve;
            continue;
        }
        if (!o.armsNext) {
            continue;
        }
        const Point from = o.state.position;
        double worst = 0;
        if (o.mines > 0 && chebyshev(from, at) <= 2) {
            worst = std::max(worst, s.ownLoss(kMineDamage));
        }
        if (o.rockets > 0 && besideDiagonal(from, at)) {
            worst = std::max(worst, s.ownLoss(kRocketDamage));
        }
        if (o.shells > 0 && onLine(from, at, kShellReach)) {
            worst = std::max(worst, s.ownLoss(kShellDamage));
        }
        loss += kWeaponThreat * s.caution * worst;
    }
    if (const std::optional<Pig>& pig = s.race.pig) {
        if (chebyshev(pig->node + pig->velocity, at) <= 3) {
            loss += 0.3 * s.ownLoss(kPigDamage);
        }
    }
    return loss;
}

} // namespace

std::array<MoveRating, 9> rateMoves(Situation& s, std::optional<Point> newMine)
{
    std::vector<Point> mines = s.mines;
    if (newMine) {
        mines.push_back(*newMine);
    }
    const size_t n = s.opponents.size();
    std::array<MoveRating, 9> ratings;
    for (size_t k = 0; k < kKeys.size(); ++k) {
        MoveRating& r = ratings[k];
        r.key = kKeys[k];
        const State to = afterMove(s.settings, s.self, r.key);
        if (!onBoard(s.settings, to.position)) {
            r.value = -kDeath;
            continue;
        }

        // Every mine next to a living player goes off at the end of the move.
        int ownDamage = 0;
        std::vector<int> damage(n, 0);
        for (Point m : mines) {
            if (isNeighbourOrSame(m, to.position)) {
                ownDamage += kMineDamage;
            }
            for (size_t i = 0; i < n; ++i) {
                if (isNeighbourOrSame(m, s.opponents[i].state.position)) {
                    damage[i] += kMineDamage;
                }
            }
        }
        std::vector<bool> rammed(n, false);
        size_t rams = 0;
        for (size_t i = 0; i < n; ++i) {
            if (s.opponents[i].state.position == to.position) {
                rammed[i] = true;
                damage[i] = std::max(damage[i], s.opponents[i].lives);
                ++rams;
            }
        }
        const double gain = s.hitValue(damage);
        if (ownDamage >= s.lives) {
            r.value = gain - kDeath;
            continue;
        }
        r.wins = rams == n;
        r.moves = 1 + s.survival.depth(to);
        r.value = gain - ownDamage * kLife * 1.5 - threat(s, to.position, rammed);

        // Where my next move may end, against where theirs may; and how many ways on are
        // safe: a player with one way left is at the mercy of the next mine in it.
        std::array<Point, 9> next;
        size_t nextCount = 0;
        int ways = 0;
        for (Point key : kKeys) {
            const State after = afterMove(s.settings, to, key);
            if (onBoard(s.settings, after.position)) {
                next[nextCount++] = after.position;
                const bool mined = std::any_of(mines.begin(), mines.end(), [&](Point m) {
                    return isNeighbourOrSame(m, after.position);
                });
                ways += !mined && s.survival.depth(after) == Survival::kSafe ? 1 : 0;
            }
        }
        r.value -= kFewWays[std::min(ways, 4)] * (0.3 + 0.7 * s.caution);
        const Racer& self = s.race.racers[s.me];
        double aim = 0;
        int soonest = kLongestChase + 1;
        for (size_t i = 0; i < n; ++i) {
            const Opponent& o = s.opponents[i];
            if (rammed[i] || o.reach.empty()) {
                continue;
            }
            size_t caught = 0;
            for (Point p : o.reach) {
                caught +=
                    std::find(next.begin(), next.begin() + nextCount, p) != next.begin() + nextCount
                        ? 1
                        : 0;
            }
            r.value += kSetup * static_cast<double>(caught) / o.reach.size();
            soonest = std::min(soonest, chase(to, o.state));
            // A shot from there next turn, if he keeps going as he goes.
            const Point ahead = o.state.position + o.state.velocity;
            if (self.shells > 0 && onLine(to.position, ahead, kShellReach)) {
                aim = std::max(aim, s.hitValue(o, kShellDamage));
            }
            if (self.rockets > 0 && besideDiagonal(to.position, ahead)) {
                aim = std::max(aim, s.hitValue(o, kRocketDamage));
            }
        }
        r.value += (kAimSetup * aim - kPursuit * soonest) * s.eagerness;
    }
    return ratings;
}

MoveRating bestMove(Situation& s, std::optional<Point> newMine)
{
    const std::array<MoveRating, 9> ratings = rateMoves(s, newMine);
    MoveRating best = ratings[0];
    for (const MoveRating& r : ratings) {
        if (r.betterThan(best)) {
            best = r;
        }
    }
    return best;
}

} // namespace game::ai
