// Rating the nine moves: staying on the board first, then the mines, then what the others may
// do to him where the move ends, what they will be open to after their replies, a ram now, and
// how well the move sets up a ram or a shot later.
#include "situation.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace game::ai {

namespace {

constexpr double kThreat = 0.6 * kDeath; // standing where another player's next move may end
constexpr double kSetup = 0.4 * kKill;   // all his next nodes within reach of my next move
constexpr double kPursuit = 8;           // a move less to catch up with somebody
// Having only 0, 1, 2, 3 safe ways on next time, clear of mines: at the mercy of the next mine.
constexpr double kFewWays[5] = {1500, 600, 250, 100, 0};
constexpr double kAimSetup = 0.3; // share of a shot possible next turn, if he keeps going
// Shares of a hit next turn that none of his careful replies avoids, and that some do.
constexpr double kSure = 0.5;
constexpr double kLikely = 0.05;
constexpr double kMostPromised = 2 * kKill; // a hit next turn is not yet the race
constexpr double kBoredShot = 2 * kLife;    // a node two moves on from which a shot hits now
constexpr int kLongestChase = 30;
constexpr double kFar = 40; // a move less to get within kNear moves of somebody
constexpr int kNear = 5;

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

bool contains(const std::vector<Point>& v, Point p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// The living players other than `shooter` as a shot from him would find them, with the
// computer standing at `at` first. Those who move before the shooter's turn may no longer
// stand in the way.
std::vector<Point> bodiesFor(const Situation& s, Point at, size_t shooter,
                             const std::vector<bool>& rammed)
{
    std::vector<Point> bodies{at};
    for (size_t i = 0; i < s.opponents.size(); ++i) {
        if (i != shooter && !rammed[i] && s.opponents[i].order > s.opponents[shooter].order) {
            bodies.push_back(s.opponents[i].state.position);
        }
    }
    return bodies;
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
        if (contains(o.reach, at)) {
            loss += kThreat * s.nerve;
        }
        if (!o.armsNext) {
            continue;
        }
        const Point from = o.state.position;
        double worst = 0;
        if (o.mines > 0 && chebyshev(from, at) <= 2) {
            worst = s.ownLoss(kMineDamage);
        }
        if (o.shells > 0 || o.rockets > 0) {
            const int d = shotDamage(s.settings, from, 0, bodiesFor(s, at, i, rammed), o.shells > 0,
                                     o.rockets > 0);
            if (d > 0) {
                worst = std::max(worst, s.ownLoss(d));
            }
        }
        if (o.pigs > 0 && !s.race.pig) {
            worst = std::max(worst, pigChance(from, at) * s.ownLoss(kPigDamage));
        }
        loss += s.skill.fear * s.caution * worst;
    }
    if (const std::optional<Pig>& pig = s.race.pig) {
        if (chebyshev(pig->node + pig->velocity, at) <= 3) {
            loss += 0.3 * s.ownLoss(kPigDamage);
        }
    }
    return loss;
}

// What the computer at `to` can do to the others next turn, whatever careful reply they make
// (kSure) and on the mean of their replies (kLikely).
double prospects(const Situation& s, const State& to, const std::vector<Point>& next,
                 const std::vector<bool>& rammed)
{
    const Racer& self = s.race.racers[s.me];
    double sure = 0, likely = 0;
    for (size_t i = 0; i < s.opponents.size(); ++i) {
        const Opponent& o = s.opponents[i];
        if (rammed[i] || o.replies.empty()) {
            continue;
        }
        std::vector<Point> bodies{Point{}};
        for (size_t j = 0; j < s.opponents.size(); ++j) {
            if (j != i && !rammed[j]) {
                bodies.push_back(s.opponents[j].state.position);
            }
        }
        // He keeps out of my reach if he can.
        const bool canKeepAway = std::any_of(o.replies.begin(), o.replies.end(),
                                             [&next](Point p) { return !contains(next, p); });
        double least = kMostPromised, sum = 0;
        int counted = 0;
        for (Point reply : o.replies) {
            const bool rammable = contains(next, reply);
            if (rammable && canKeepAway) {
                continue;
            }
            bodies[0] = reply;
            int damage =
                shotDamage(s.settings, to.position, 0, bodies, self.shells > 0, self.rockets > 0);
            if (self.mines > 0 && chebyshev(reply, to.position) <= 2) {
                damage = std::max(damage, kMineDamage);
            }
            double gain = s.hitValue(o, damage);
            if (rammable) {
                gain = std::max(gain, s.hitValue(o, o.lives));
            }
            gain = std::min(gain, kMostPromised);
            least = std::min(least, gain);
            sum += gain;
            ++counted;
        }
        if (counted == 0) {
            continue;
        }
        sure = std::max(sure, least);
        likely += sum / counted;
    }
    return kSure * sure + kLikely * (1 + 4 * s.boredom) * likely;
}

// Long quiet: for each first key, the fewest moves (1 to kTrapDepth) after which he stands
// where a shot will hit somebody whatever careful reply that player makes; 0 for none within
// reach. Nodes next to mines are no way.
constexpr int kTrapDepth = 4;
constexpr size_t kTrapStates = 1200;

std::array<int, 9> trapDistances(const Situation& s, const std::vector<Point>& mines)
{
    std::array<int, 9> found{};
    const Racer& self = s.race.racers[s.me];
    if (self.shells == 0 && self.rockets == 0) {
        return found;
    }
    const auto trap = [&](Point p) {
        for (const Opponent& o : s.opponents) {
            if (o.replies.empty() || chebyshev(o.state.position, p) > kRocketNodes + 2) {
                continue;
            }
            bool all = true;
            for (Point reply : o.replies) {
                const std::vector<Point> bodies{reply};
                all = all &&
                      shotDamage(s.settings, p, 0, bodies, self.shells > 0, self.rockets > 0) > 0;
                if (!all) {
                    break;
                }
            }
            if (all) {
                return true;
            }
        }
        return false;
    };
    const auto mined = [&mines](Point p) {
        return std::any_of(mines.begin(), mines.end(),
                           [p](Point m) { return isNeighbourOrSame(m, p); });
    };
    // States with the first keys that lead there (one bit each).
    std::vector<std::pair<State, unsigned>> frontier;
    for (size_t k = 0; k < kKeys.size(); ++k) {
        const State to = afterMove(s.settings, s.self, kKeys[k]);
        if (onBoard(s.settings, to.position) && !mined(to.position)) {
            frontier.emplace_back(to, 1u << k);
        }
    }
    unsigned open = 0x1FF;
    for (int depth = 1; depth <= kTrapDepth && !frontier.empty() && open != 0; ++depth) {
        std::vector<std::pair<State, unsigned>> next;
        std::unordered_map<uint64_t, size_t> seen;
        for (const auto& [state, keys] : frontier) {
            if ((keys & open) != 0 && trap(state.position)) {
                for (size_t k = 0; k < 9; ++k) {
                    if ((keys & open) >> k & 1u) {
                        found[k] = depth;
                    }
                }
                open &= ~keys;
            }
            if (depth == kTrapDepth || (keys & open) == 0) {
                continue;
            }
            for (Point key : kKeys) {
                const State to = afterMove(s.settings, state, key);
                if (!onBoard(s.settings, to.position) || mined(to.position)) {
                    continue;
                }
                const auto u = [](int32_t v) {
                    return static_cast<uint64_t>(static_cast<uint16_t>(v));
                };
                const uint64_t id = u(to.position.x) | u(to.position.y) << 16 |
                                    u(to.velocity.x) << 32 | u(to.velocity.y) << 48;
                if (const auto it = seen.find(id); it != seen.end()) {
                    next[it->second].second |= keys & open;
                } else if (next.size() < kTrapStates) {
                    seen.emplace(id, next.size());
                    next.emplace_back(to, keys & open);
                }
            }
        }
        frontier = std::move(next);
    }
    return found;
}

} // namespace

std::array<MoveRating, 9> rateMoves(Situation& s, std::optional<Point> newMine)
{
    std::vector<Point> mines = s.mines;
    if (newMine) {
        mines.push_back(*newMine);
    }
    const auto mined = [&mines](Point p) {
        return std::any_of(mines.begin(), mines.end(),
                           [p](Point m) { return isNeighbourOrSame(m, p); });
    };
    // Where the others may lay a mine before his next move: next to themselves.
    const auto mayBeMined = [&s](Point p) {
        return std::any_of(s.opponents.begin(), s.opponents.end(), [p](const Opponent& o) {
            return o.armsNext && o.mines > 0 && chebyshev(o.state.position, p) <= 2;
        });
    };
    const Racer& self = s.race.racers[s.me];
    const size_t n = s.opponents.size();
    const std::array<int, 9> traps =
        s.desperate > 0 ? trapDistances(s, mines) : std::array<int, 9>{};
    std::array<MoveRating, 9> ratings;
    for (size_t k = 0; k < kKeys.size(); ++k) {
        MoveRating& r = ratings[k];
        r.key = kKeys[k];
        r.minesFirst = s.skill.minesFirst;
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
        r.blasts = ownDamage;
        if (ownDamage >= s.lives) {
            r.value = gain - kDeath;
            continue;
        }
        r.wins = rams == n;
        r.moves = 1 + s.survival.depth(to);
        r.value = gain - ownDamage * kLife * 1.5 - threat(s, to.position, rammed);

        // Where my next move may end, and how many ways on are safe: a player with one way
        // left is at the mercy of the next mine in it.
        std::vector<Point> next;
        int ways = 0;
        for (Point key : kKeys) {
            const State after = afterMove(s.settings, to, key);
            if (onBoard(s.settings, after.position)) {
                next.push_back(after.position);
                const bool clear = !mined(after.position) &&
                                   (!s.skill.weighsReplies || !mayBeMined(after.position));
                ways += clear && s.survival.depth(after) == Survival::kSafe ? 1 : 0;
            }
        }
        r.value -= kFewWays[std::min(ways, 4)] * (0.3 + 0.7 * s.caution);

        int soonest = kLongestChase + 1;
        for (size_t i = 0; i < n; ++i) {
            if (!rammed[i]) {
                soonest = std::min(soonest, chase(to, s.opponents[i].state));
            }
        }
        // Out of everybody's range there is nothing to fear on the way.
        r.value -= kPursuit * soonest * s.eagerness + kFar * std::max(0, soonest - kNear);

        if (s.skill.weighsReplies) {
            r.value += prospects(s, to, next, rammed) * (1 + s.boredom);
        } else {
            double aim = 0;
            for (size_t i = 0; i < n; ++i) {
                const Opponent& o = s.opponents[i];
                if (rammed[i] || o.reach.empty()) {
                    continue;
                }
                size_t caught = 0;
                for (Point p : o.reach) {
                    caught += contains(next, p) ? 1 : 0;
                }
                r.value += kSetup * static_cast<double>(caught) / o.reach.size();
                const Point ahead = o.state.position + o.state.velocity;
                std::vector<Point> bodies{ahead};
                const int d = shotDamage(s.settings, to.position, 0, bodies, self.shells > 0,
                                         self.rockets > 0);
                aim = std::max(aim, s.hitValue(o, d));
            }
            r.value += kAimSetup * std::min(aim, kMostPromised) * s.eagerness;
        }

        // Long quiet: a node from which a shot would hit somebody where he stands now, this
        // move or the next.
        if (s.boredom > 0 && (self.shells > 0 || self.rockets > 0)) {
            const auto shoots = [&](Point from) {
                for (size_t i = 0; i < n; ++i) {
                    const std::vector<Point> bodies{s.opponents[i].state.position};
                    if (!rammed[i] && shotDamage(s.settings, from, 0, bodies, self.shells > 0,
                                                 self.rockets > 0) > 0) {
                        return true;
                    }
                }
                return false;
            };
            if (traps[k] > 0) {
                r.value += 3 * kBoredShot * (s.boredom + 2 * s.desperate) / traps[k];
            }
            if (shoots(to.position)) {
                r.value += 2 * kBoredShot * (s.boredom + 2 * s.desperate);
            } else if (std::any_of(next.begin(), next.end(), shoots)) {
                r.value += kBoredShot * (s.boredom + 2 * s.desperate);
            }
        }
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
