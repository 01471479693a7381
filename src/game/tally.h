#pragma once

#include "race.h"

#include <array>
#include <optional>
#include <vector>

// The figures of a race's results, recorded by the rules as they play it: moves, hits, lives
// lost and to what, who went out when, and everybody's lives after every round. The board owns
// it beside its state (it is no part of what the window shows), and a replay of the log fills
// it again the same way, so the results of a race can be made from its log alone.
namespace game {

// What takes a player's lives.
enum class Cause { Edge, Ram, Shell, Rocket, Mine, Pig };
inline constexpr int kCauseCount = 6;

// How a race ended.
enum class RaceEnd {
    Running,    // it has not ended yet
    Won,        // one player is left
    NobodyLeft, // the last players went out at once
    Abandoned,  // Esc, "З&акрыть" or the window's close box
    Left,       // left for a loaded race
};

struct Elimination {
    int player = 0;
    Cause cause = Cause::Edge;
    std::optional<int> by; // whose move, shot, mine or pig it was; nobody at the edge
    int blow = 0; // players put out by one blow (a move, a shot, an explosion) went at once
    friend bool operator==(const Elimination&, const Elimination&) = default;
};

struct PlayerTally {
    int moves = 0;
    // Hits on other players, by what dealt them (a ram counts as one); never for the edge.
    std::array<int, kCauseCount> hits{};
    // Lives lost, by what took them: a crash or a ram takes all the lives a player had left,
    // a weapon what it takes, but never more than he had.
    std::array<int, kCauseCount> livesLost{};
    friend bool operator==(const PlayerTally&, const PlayerTally&) = default;
};

class Tally {
  public:
    Tally() = default;
    explicit Tally(const Race& start);

    // What the rules tell it, as it happens.
    void moved(int player);
    // A number for a blow that may put several players out at once.
    int newBlow() { return ++blows_; }
    // Called before the lives are taken: `by` dealt `victim` a blow that takes `lives`.
    void hurt(const Race& race, int victim, int lives, Cause cause, int by);
    // Called as the player goes out.
    void eliminated(const Race& race, int victim, Cause cause, std::optional<int> by, int blow);
    // The turn went from one player to another: a turn back to a seat no later than the one
    // that had it ends a round.
    void turnPassed(const Race& race, int from, int to);
    void ended(const Race& race, RaceEnd how);

    const std::vector<PlayerTally>& players() const { return players_; }
    const std::vector<Elimination>& eliminations() const { return eliminations_; }
    // Everybody's lives (nothing for a player who is out) as the race began, after every
    // round, and as it ended when that was in the middle of a round.
    const std::vector<std::vector<int>>& lives() const { return lives_; }
    int roundsPlayed() const { return rounds_; }
    bool endedMidRound() const
    {
        return end_ != RaceEnd::Running && lives_.size() > size_t(rounds_) + 1;
    }
    RaceEnd end() const { return end_; }

    friend bool operator==(const Tally&, const Tally&) = default;

  private:
    std::vector<int> livesNow(const Race& race) const;

    std::vector<PlayerTally> players_;
    std::vector<Elimination> eliminations_;
    std::vector<std::vector<int>> lives_;
    int rounds_ = 0;
    int movesThisRound_ = 0;
    int blows_ = 0;
    RaceEnd end_ = RaceEnd::Running;
};

} // namespace game
