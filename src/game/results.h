#pragma once

#include "race.h"
#include "tally.h"

#include <optional>
#include <string>
#include <vector>

// The results of a race as its results window shows them, made from the race as it ended and
// the tally its rules kept.
namespace game {

struct ResultRow {
    int player = 0;
    int place = 1; // players who went out at once share a place
    std::string name;
    bool computer = false;
    bool out = false;               // not alive at the end
    std::optional<Elimination> how; // how he went out, when the race saw it
    int livesLeft = 0;              // nothing for a player who is out
    PlayerTally figures;
    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

struct RaceResults {
    RaceEnd end = RaceEnd::Running;
    std::optional<int> winner;
    // The winner first (those alive at the end, when nobody won), then the others in the
    // reverse order of their elimination.
    std::vector<ResultRow> rows;
    // Everybody's lives, seat by seat: as the race began, after every round, and as it ended
    // when that was in the middle of a round (then endedMidRound).
    std::vector<std::vector<int>> lives;
    bool endedMidRound = false;
    friend bool operator==(const RaceResults&, const RaceResults&) = default;
};

RaceResults raceResults(const Race& race, const Tally& tally);

// What took the lives, in the tables' words: "край поля", "таран", "снаряд"...
const char* causeName(Cause cause);

} // namespace game
