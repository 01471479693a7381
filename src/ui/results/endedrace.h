#pragma once

#include "game/board.h"
#include "game/results.h"

#include <optional>

namespace ui {

// A race that is over, or a log played to its end: what its results window shows, and what
// "Ещё раз", its replay and its saving need. Values only: the board it came from may go.
struct EndedRace {
    game::RaceLog log;
    game::Race race;        // as it ended
    game::BoardState shown; // the board as it ended
    game::Tally tally;
    std::optional<double> scale; // the board's scale, when the race was played here

    game::RaceResults results() const { return game::raceResults(race, tally); }
};

inline EndedRace endedRace(const game::Board& board, std::optional<double> scale)
{
    return {board.log(), board.race(), board.state(), board.tally(), scale};
}

} // namespace ui
