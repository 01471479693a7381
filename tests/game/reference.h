/*
 * Chooses one decision per call for the player whose turn it is: a move key, a weapon to arm, or
 * the direction for a weapon already armed. A call condenses the race into a View, and the move
 * search and the weapon search both work on that. Moves are predicted with step(), scored in units
 * of lost lives, and the best score wins; a mine is judged by running the same move search with
 * the mine added. The direction found together with a weapon is remembered until the next call, so
 * the same object must be asked again once the weapon is armed.
 */
#pragma once

#include "game/ai/ai.h"
#include "game/race.h"
#include "game/random.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

// The yardstick the computer is measured against in the tournaments: a plain, careful player
// written apart from the computer's own code. It looks two moves ahead over positions and
// velocities, keeps out of the others' reach and of their lines of fire, and fires whatever
// surely hits: a shell or a rocket that hits, a mine next to somebody, a pig that will likely
// find somebody else. After a long quiet it gets bolder, as a person would.
namespace gametest {

class ReferencePlayer {
  public:
    // `quietTurns`: turns since anybody lost a life.
    game::ai::Decision act(const game::Race& race, bool mayArm, int quietTurns,
                           game::Random& random)
    {
        View v(race, quietTurns);
        // Arming and firing take two calls. The first returned the weapon and stored its key; now
        // that the race shows it armed, the stored key is given as the direction.
        if (race.armed != game::Weapon::None) {
            return {race.armed, aim_};
        }
        const game::Racer& me = race.currentRacer();
        // Weapons are considered only after the move, so the positions in the View are those the
        // shot starts from.
        if (mayArm && me.moved && !race.weaponUsed) {
            if (const std::optional<game::ai::Decision> w = weapon(v, random)) {
                aim_ = w->key;
                return *w;
            }
        }
        return {game::Weapon::None, bestMove(v, {}, random).key};
    }

  private:
    using Point = game::Point;
    // A death weighs as much as 10000 lives, so ordinary gains cannot make up for a move that
    // counts as deadly.
    static constexpr double kLife = 1000;
    static constexpr double kDeath = 1e7;

    struct Other {
        Point at, velocity;
        int lives, shells, rockets, mines;
        bool armed; // may fire before my next move
    };
    // Holds references to the race and its settings, so it must not outlive the call it is built
    // for.
    struct View {
        View(const game::Race& r, int quiet) : race(r), s(r.settings), quietTurns(quiet)
        {
            const game::Racer& me = r.currentRacer();
            at = me.position;
            velocity = me.velocity;
            lives = me.lives;
            for (int i = 0; i < r.playerCount(); ++i) {
                const game::Racer& p = r.racers[i];
                // Mines are gathered before the alive check, so those of dead players and the
                // player's own count as well.
                for (const auto& m : p.laidMines) {
                    if (m) {
                        mines.push_back(*m);
                    }
                }
                if (i != r.current && p.alive) {
                    others.push_back(
                        {p.position, p.velocity, p.lives, p.shells, p.rockets, p.mines, p.moved});
                }
            }
            // Grows evenly from 0 to 1 over 80 quiet turns and then stays there; 40 turns give
            // 0.5.
            boldness = std::min(1.0, quietTurns / 80.0);
        }
        const game::Race& race;
        const game::RaceSettings& s;
        int quietTurns;
        Point at, velocity;
        int lives;
        std::vector<Other> others;
        std::vector<Point> mines;
        double boldness = 0;
    };
    // The starting score lies far below any that the search can reach, so the first key tried
    // replaces it.
    struct Move {
        int key = '5';
        double score = -1e18;
    };

    static int sign(int v) { return (v > 0) - (v < 0); }
    // Counts a diagonal step as one, so nodes 3 columns and 2 rows apart are at distance 3.
    static int dist(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

    static std::pair<Point, Point> step(const game::RaceSettings& s, Point at, Point v, Point key)
    {
        // The key changes the velocity first, and the changed velocity carries the player. From
        // {10, 5} with velocity {2, 0} and key {1, 0} he lands on {13, 5} with velocity {3, 0}.
        // The field is read at that node, and its push shifts both the position and the velocity.
        Point to = at + v + key;
        Point nv = v + key;
        if (s.field.on) {
            const Point push = game::fieldPush(s, to);
            to += push;
            nv += push;
        }
        return {to, nv};
    }

    static bool mined(const std::vector<Point>& mines, Point p)
    {
        return std::any_of(mines.begin(), mines.end(),
                           [p](Point m) { return game::isNeighbourOrSame(m, p); });
    }

    // Braking as hard as it goes: he comes to rest on the board, clear of deadly mines.
    static bool brakes(const View& v, Point at, Point vel, const std::vector<Point>& mines)
    {
        // Each step takes one off the speed on both axes, leaving the field aside. With last
        // column 29, velocity {3, 0} at column 26 passes 28 and rests on 29; from column 27 it
        // would reach 30 and fail. The limit of 40 ends cases where the field keeps him moving.
        for (int i = 0; i < 40; ++i) {
            // Standing still is not enough where the field pushes, since he would be carried off
            // again.
            if (vel == Point{} && (!v.s.field.on || game::fieldPush(v.s, at) == Point{})) {
                return true;
            }
            std::tie(at, vel) = step(v.s, at, vel, {-sign(vel.x), -sign(vel.y)});
            // A mine takes 5 lives, so with more than that he may brake through one.
            if (!v.race.onBoard(at) || (v.lives <= 5 && mined(mines, at))) {
                return false;
            }
        }
        return false;
    }

    // The first player a shell from `from` towards `to` meets is the one at `to`.
    static bool shellLine(const View& v, Point from, Point to, Point skip)
    {
        const Point d = to - from;
        // Only the eight compass lines up to 15 nodes long qualify. The walk below relies on this,
        // since on any other line it would step past `to` and not end.
        if (d == Point{} || !(d.x == 0 || d.y == 0 || std::abs(d.x) == std::abs(d.y)) ||
            dist(from, to) > 15) {
            return false;
        }
        const Point dir{sign(d.x), sign(d.y)};
        // Looks only at the nodes in between: from {10, 5} to {13, 8} these are {11, 6} and {12,
        // 7}.
        for (Point n = from + dir; n != to; n += dir) {
            for (const Other& o : v.others) {
                if (o.at == n && o.at != skip) {
                    return false;
                }
            }
        }
        return true;
    }

    // A rocket from `from` along some diagonal goes off next to `to` (others may stop it
    // earlier; that is ignored, as a cautious player would).
    static bool rocketLine(const View& v, Point from, Point to)
    {
        for (Point d : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}}) {
            Point n = from;
            for (int k = 0; k < 18; ++k) {
                n += d;
                if (!v.race.onBoard(n)) {
                    break;
                }
                // Touching is enough: from {10, 5} the rocket reaches {12, 7}, which is next to a
                // target on {13, 7}.
                if (game::isNeighbourOrSame(n, to)) {
                    return true;
                }
            }
        }
        return false;
    }

    // What standing at `p` costs before my next move: rams, shots and mines of the others.
    static double danger(const View& v, Point p, const Other* rammed)
    {
        double loss = 0;
        const double fear = 1 - 0.6 * v.boldness;
        for (const Other& o : v.others) {
            // A player about to be rammed is left out of the count. The check compares addresses,
            // so `rammed` must point into v.others.
            if (&o == rammed) {
                continue;
            }
            // His key shifts his landing node by at most one on each axis, so distance 1 from
            // where he would coast covers all his moves, the field aside.
            if (dist(o.at + o.velocity, p) <= 1 && v.race.onBoard(p)) {
                loss += kDeath * 0.01 * (1 - 0.7 * v.boldness);
            }
            if (!o.armed) {
                continue;
            }
            // Only the worst weapon of each opponent counts, not their sum. The values are the
            // lives taken: 1 by a shell, 2 by a rocket, 5 by a mine.
            double worst = 0;
            if (o.shells > 0 && shellLine(v, o.at, p, o.at)) {
                worst = std::max(worst, 1.0);
            }
            if (o.rockets > 0 && rocketLine(v, o.at, p)) {
                worst = std::max(worst, 2.0);
            }
            // A mine is laid up to one node away and reaches one node further, hence 2.
            if (o.mines > 0 && dist(o.at, p) <= 2) {
                worst = std::max(worst, 5.0);
            }
            // With 3 lives left a rocket costs 2000 times fear; with 2 left it would kill, and
            // costs 200000 times fear.
            loss += fear * (worst >= v.lives ? kDeath * 0.02 : worst * kLife);
        }
        return loss;
    }

    static Move bestMove(const View& v, std::optional<Point> newMine, game::Random& random)
    {
        std::vector<Point> mines = v.mines;
        if (newMine) {
            mines.push_back(*newMine);
        }
        Move best;
        for (int key = '1'; key <= '9'; ++key) {
            const auto [p1, v1] = step(v.s, v.at, v.velocity, game::keyDirection(key));
            // A little chance decides between moves that are otherwise equal; it is small beside
            // the 60 points for one more way on.
            double score = random.unit() * 20;
            if (!v.race.onBoard(p1)) {
                score -= 10 * kDeath;
            } else {
                // Two moves ahead: the ways on from there that still brake.
                int ways = 0;
                double aimAfter = 0;
                for (int k2 = '1'; k2 <= '9'; ++k2) {
                    const auto [p2, v2] = step(v.s, p1, v1, game::keyDirection(k2));
                    // A second move counts only if it lands on the board, clear of all mines, and
                    // he can still stop from there.
                    if (!v.race.onBoard(p2) || mined(mines, p2) || !brakes(v, p2, v2, mines)) {
                        continue;
                    }
                    ++ways;
                    for (const Other& o : v.others) {
                        if (shellLine(v, p2, o.at, p2) || rocketLine(v, p2, o.at)) {
                            aimAfter = std::max(aimAfter, 1.0);
                        }
                    }
                }
                if (ways == 0) {
                    score -= kDeath;
                }
                // More than four ways on bring nothing extra, so freedom is worth 240 at most.
                score += 60 * std::min(ways, 4);
                score += (150 + 900 * v.boldness) * aimAfter;
                int blast = 0;
                for (Point m : mines) {
                    blast += game::isNeighbourOrSame(m, p1) ? 5 : 0;
                }
                // With 10 lives, one mine in reach costs 5 * 1000 * 1.2 = 6000, while two take all
                // 10 and count as death.
                score -= blast >= v.lives ? kDeath : blast * kLife * 1.2;
                const Other* rammed = nullptr;
                int nearest = 1000;
                for (const Other& o : v.others) {
                    if (o.at == p1) {
                        rammed = &o;
                        // Ramming the last opponent outweighs every danger; with more opponents
                        // left it is worth 50 lives.
                        score += v.others.size() == 1 ? 100 * kDeath : 50 * kLife;
                    }
                    nearest = std::min(nearest, dist(o.at, p1));
                }
                for (const Other& o : v.others) {
                    int blastOn = 0;
                    for (Point m : mines) {
                        blastOn += game::isNeighbourOrSame(m, o.at) ? 5 : 0;
                    }
                    // This sum is the same for every key on the board, so it does not change which
                    // one wins. It matters when weapon() compares the score with a new mine to the
                    // score without it.
                    score += std::min(blastOn, o.lives) * kLife;
                }
                score -= danger(v, p1, rammed);
                // Closeness is rewarded, from 4 points a node up to 24 when bold, so that quiet
                // races come to an end.
                score -= (4 + 20 * v.boldness) * nearest;
            }
            if (score > best.score) {
                best = {key, score};
            }
        }
        return best;
    }

    std::optional<game::ai::Decision> weapon(const View& v, game::Random& random)
    {
        const game::Racer& me = v.race.currentRacer();
        std::vector<Point> bodies;
        for (const Other& o : v.others) {
            bodies.push_back(o.at);
        }
        // A rocket or a shell that hits: the rocket when it takes more.
        int bestDamage = 0;
        // `best` and bestDamage pass through all the stages below, and a later weapon is tried
        // only while the damage found so far is under its threshold.
        std::optional<game::ai::Decision> best;
        if (me.rockets > 0) {
            for (Point d : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}}) {
                Point n = v.at;
                for (int k = 0; k < 18; ++k) {
                    n += d;
                    if (!v.race.onBoard(n)) {
                        break;
                    }
                    int hit = 0;
                    for (const Other& o : v.others) {
                        // Everybody next to the burst is counted, at 2 lives each or what he has
                        // left. Two healthy players side by side make 4.
                        hit += game::isNeighbourOrSame(o.at, n) ? std::min(2, o.lives) : 0;
                    }
                    if (hit > 0) {
                        if (hit > bestDamage) {
                            bestDamage = hit;
                            best = game::ai::Decision{game::Weapon::Rocket, keyOf(d)};
                        }
                        // The rocket bursts at the first node that touches anybody, so nothing
                        // beyond it is looked at.
                        break;
                    }
                }
            }
        }
        if (me.shells > 0 && bestDamage < 2) {
            for (const Other& o : v.others) {
                if (shellLine(v, v.at, o.at, v.at) && (bestDamage == 0 || o.lives == 1)) {
                    const Point d = o.at - v.at;
                    best = game::ai::Decision{game::Weapon::Bazooka, keyOf({sign(d.x), sign(d.y)})};
                    // A killing shell is rated 10, which rules out mine and pig; an ordinary hit
                    // is rated 1 and leaves both open.
                    bestDamage = o.lives == 1 ? 10 : 1;
                }
            }
        }
        // A mine that goes off on somebody at the end of my move, when I can get away.
        if (me.mines > 0 && bestDamage < 5) {
            const Move without = bestMove(v, {}, random);
            for (int key = '1'; key <= '9'; ++key) {
                const Point m = v.at + game::keyDirection(key);
                bool onSomebody = false;
                for (const Other& o : v.others) {
                    onSomebody = onSomebody || game::isNeighbourOrSame(m, o.at);
                }
                if (!onSomebody || !v.race.onBoard(m)) {
                    continue;
                }
                const Move with = bestMove(v, m, random);
                const auto [p1, v1] = step(v.s, v.at, v.velocity, game::keyDirection(with.key));
                // The best move after laying the mine must end outside its reach and may score at
                // most two lives worse than the move without it. The first key that meets this is
                // taken.
                if (!game::isNeighbourOrSame(m, p1) && with.score > without.score - 2 * kLife) {
                    best = game::ai::Decision{game::Weapon::Mine, key};
                    bestDamage = 5;
                    break;
                }
            }
        }
        // The pig, when its walk will likely find somebody else and hardly ever me.
        if (me.pigs > 0 && !v.race.pig && bestDamage < 2) {
            double bestHits = 0;
            for (int key = '1'; key <= '9'; ++key) {
                if (key == '5') {
                    continue;
                }
                int hits = 0, own = 0;
                constexpr int kWalks = 30;
                for (int w = 0; w < kWalks; ++w) {
                    const auto [h, o] = pigWalk(v, game::keyDirection(key), random);
                    hits += h;
                    own += o;
                }
                // Of 30 trial walks at least 18 must hurt somebody else and at most 3 the thrower.
                // A walk that hurts both counts on both sides.
                if (hits >= 0.6 * kWalks && own <= 0.1 * kWalks && hits > bestHits) {
                    bestHits = hits;
                    best = game::ai::Decision{game::Weapon::Pig, key};
                }
            }
        }
        return best;
    }

    // Turns a direction back into its key, the inverse of keyDirection: {1, -1} gives '1' + 2 * 3
    // + 2, which is '9'.
    static int keyOf(Point d) { return '1' + (1 - d.y) * 3 + (d.x + 1); }

    // One walk of a pig sent towards d: whether it hurt somebody else, and whether me.
    static std::pair<int, int> pigWalk(const View& v, Point d, game::Random& random)
    {
        // The walk begins two nodes out, so the pig's first step is taken from there.
        Point n = v.at + 2 * d;
        Point vel = d;
        for (int i = 0; i < 100; ++i) {
            // Both parts of the velocity change by one at random each step, and beyond 3 they are
            // first pulled back by one, which keeps them between -4 and 4.
            for (int32_t* c : {&vel.x, &vel.y}) {
                *c += *c > 3 ? -1 : *c < -3 ? 1 : 0;
                *c += random.unit() < 0.5 ? 1 : -1;
            }
            n += vel;
            // A pig that leaves the board hurts nobody, and neither does one that meets nobody in
            // 100 steps.
            if (!v.race.onBoard(n)) {
                return {0, 0};
            }
            bool other = false;
            for (const Other& o : v.others) {
                other = other || game::isNeighbourOrSame(o.at, n);
            }
            const bool own = game::isNeighbourOrSame(v.at, n);
            if (other || own) {
                return {other ? 1 : 0, own ? 1 : 0};
            }
        }
        return {0, 0};
    }

    // Kept between calls: written when a weapon is chosen, read once it is armed.
    int aim_ = '5';
};

} // namespace gametest
