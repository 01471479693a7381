// Headless tournaments of the computer against players who move at random, on fixed seeds.
// The full figures (a thousand races and more) are in bench/bench_ai.cpp.
#include "tournament.h"

#include <gtest/gtest.h>

using namespace gametest;

namespace {

TEST(Tournament, TheComputerBeatsARandomPlayer)
{
    const TournamentFigures f = tournament(2, 1, 300, 1);
    RecordProperty("computer_wins", f.computerWins);
    EXPECT_GE(f.computerWins, 0.95 * f.races)
        << f.computerWins << " of " << f.races << ", " << f.unfinished << " unfinished";
}

TEST(Tournament, ComputersFinishInTheBetterHalfOfEight)
{
    const TournamentFigures f = tournament(8, 4, 60, 1);
    RecordProperty("computer_place", std::to_string(f.computerPlace));
    EXPECT_LT(f.computerPlace, 4.5) << "random players: " << f.randomPlace;
    EXPECT_LT(f.computerPlace, f.randomPlace);
}

} // namespace
