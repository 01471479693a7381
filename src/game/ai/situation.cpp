// What the computer knows at the start of its decision.
#include "situation.h"

#include <algorithm>

namespace game::ai {

namespace {
// The mines a blast of which would put the current player out.
std::vector<Point> deadlyMines(const Race& r)
{
    std::vector<Point> deadly;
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

Situation::Situation(const Race& r, int quietMoves)
    : race(r), settings(r.settings), me(r.current), survival(r.settings, deadlyMines(r))
{
    // Over the first kPatience quiet moves the weapons stop frightening and catching up gets
    // urgent; over the next 2 kPatience even a ram is risked, as computers who only keep out
    // of each other's way would race for ever.
    constexpr int kPatience = 30; // moves
    const double bored = std::min(quietMoves, kPatience) / static_cast<double>(kPatience);
    const double desperate = std::clamp((quietMoves - kPatience) / (2.0 * kPatience), 0.0, 1.0);
    caution = 1 - bored;
    eagerness = 1 + 7.5 * bored;
    nerve = 1 - 0.8 * desperate;
    const Racer& mine = r.racers[me];
    self = {mine.position, mine.velocity};
    lives = mine.lives;
    for (int i = 0; i < r.playerCount(); ++i) {
        const Racer& p = r.racers[i];
        for (const std::optional<Point>& m : p.laidMines) {
            if (m) {
                mines.push_back(*m);
            }
        }
        if (i == me || !p.alive) {
            continue;
        }
        Opponent o;
        o.index = i;
        o.state = {p.position, p.velocity};
        o.lives = p.lives;
        o.computer = settings.isComputer(i);
        o.armsNext = p.moved;
        o.shells = p.shells;
        o.rockets = p.rockets;
        o.mines = p.mines;
        for (Point k : kKeys) {
            const Point to = afterMove(settings, o.state, k).position;
            if (onBoard(settings, to)) {
                o.reach.push_back(to);
            }
        }
        opponents.push_back(std::move(o));
    }
}

const Opponent* Situation::opponentAt(Point p) const
{
    for (const Opponent& o : opponents) {
        if (o.state.position == p) {
            return &o;
        }
    }
    return nullptr;
}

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
    return out == opponents.size() ? kWin : value;
}

double Situation::hitValue(const Opponent& o, int damage) const
{
    if (damage < o.lives) {
        return damage * kLife;
    }
    return opponents.size() == 1 ? kWin : kKill;
}

bool MoveRating::betterThan(const MoveRating& o) const
{
    if (wins != o.wins) {
        return wins;
    }
    if (moves != o.moves) {
        return moves > o.moves;
    }
    return value > o.value;
}

} // namespace game::ai
