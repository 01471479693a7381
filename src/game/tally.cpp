/*
 * Builds a race's results from calls the rules make in the order of play. Each row of lives_ is a
 * snapshot: one at the start, one per finished round, and one more if the race stops mid-round,
 * which endedMidRound() tells from the row count.
 */
#include "tally.h"

#include <algorithm>

namespace game {

Tally::Tally(const Race& start) : players_(start.playerCount())
{
    lives_.push_back(livesNow(start));
}

std::vector<int> Tally::livesNow(const Race& race) const
{
    std::vector<int> lives;
    for (const Racer& r : race.racers) {
        lives.push_back(r.alive ? std::max(0, int(r.lives)) : 0);
    }
    return lives;
}

void Tally::moved(int player)
{
    ++players_.at(player).moves;
    ++movesThisRound_;
}

void Tally::hurt(const Race& race, int victim, int lives, Cause cause, int by)
{
    // Kept from going negative because std::clamp needs an upper bound no lower than 0. A blow of
    // 5 on 3 lives counts 3.
    const int had = std::max(0, int(race.racers.at(victim).lives));
    players_.at(victim).livesLost[int(cause)] += std::clamp(lives, 0, had);
    if (by != victim) {
        ++players_.at(by).hits[int(cause)];
    }
}

void Tally::eliminated(const Race& race, int victim, Cause cause, std::optional<int> by, int blow)
{
    if (std::any_of(eliminations_.begin(), eliminations_.end(),
                    [&](const Elimination& e) { return e.player == victim; })) {
        return;
    }
    // hurt() counts the lives a weapon takes; adding them here would count them twice.
    if (cause == Cause::Edge || cause == Cause::Ram) {
        // Whatever he had left goes with him.
        players_.at(victim).livesLost[int(cause)] += std::max(0, int(race.racers.at(victim).lives));
    }
    if (cause == Cause::Ram && by && *by != victim) {
        ++players_.at(*by).hits[int(Cause::Ram)];
    }
    eliminations_.push_back({victim, cause, by, blow});
}

void Tally::turnPassed(const Race& race, int from, int to)
{
    // Seat 2 to 0, or 1 to 1, ends a round; 0 to 2 does not.
    if (to > from || end_ != RaceEnd::Running) {
        return;
    }
    ++rounds_;
    movesThisRound_ = 0;
    lives_.push_back(livesNow(race));
}

void Tally::ended(const Race& race, RaceEnd how)
{
    if (end_ != RaceEnd::Running) {
        return;
    }
    end_ = how;
    std::vector<int> last = livesNow(race);
    if (movesThisRound_ > 0 || last != lives_.back()) {
        lives_.push_back(std::move(last));
    }
}

} // namespace game
