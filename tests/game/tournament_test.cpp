// Headless tournaments on fixed seeds: the computer against players who move at random, the
// levels against each other, races of computers that end, and seeded races that play again.
// The full figures (a thousand races and more) are in bench/bench_ai.cpp.
#include "tournament.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace gametest;
using game::ai::Level;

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

// Each level wins most two-player races against the level below, with random starts and the
// game's own, the field off and on. (Over a thousand races each wins about 70 to 85 %; a
// hundred and sixty here, so the bound is looser.)
TEST(Tournament, EachLevelBeatsTheOneBelow)
{
    const Seat master{Seat::Computer, Level::Master};
    const Seat amateur{Seat::Computer, Level::Amateur};
    const Seat beginner{Seat::Computer, Level::Beginner};
    for (const auto& [a, b, name] : {std::tuple{master, amateur, "master against amateur"},
                                     std::tuple{amateur, beginner, "amateur against beginner"}}) {
        Pairing p{a, b};
        int aWins = 0, bWins = 0, races = 0;
        for (int config = 0; config < 4; ++config) {
            p.randomStarts = config % 2 == 0;
            p.field = config >= 2;
            for (int i = 0; i < 20; ++i, ++races) {
                const MatchOutcome o = playMatch(pairingMatch(p, i, 1000));
                if (o.winner >= 0) {
                    ((o.winner % 2 == 0) == (i % 2 == 0) ? aWins : bWins) += 1;
                }
            }
        }
        EXPECT_GE(aWins, 0.6 * races) << name << ": " << aWins << " to " << bWins;
    }
}

// All-computer races of 2 to 8 players end by the rules within 300 turns at every level, and no
// level above the beginner steps next to a mine when another move as lasting is clear of them.
TEST(Tournament, RacesOfComputersEndWithin300Turns)
{
    for (const Level level : {Level::Beginner, Level::Amateur, Level::Master}) {
        int mineSteps = 0;
        for (int i = 0; i < 21; ++i) {
            const MatchOutcome o = playMatch(allComputerMatch(i, level, false, 400));
            EXPECT_TRUE(o.finished && o.turns <= 300)
                << "level " << static_cast<int>(level) << ", race " << i << ": " << o.turns
                << " turns";
            mineSteps += o.mineSteps;
        }
        if (level != Level::Beginner) {
            EXPECT_EQ(mineSteps, 0) << "level " << static_cast<int>(level);
        }
    }
}

// Every action of a race, as text.
std::string playedOut(Match m)
{
    std::string log;
    m.trace = [&log](const game::Race& r, const game::ai::Decision& d) {
        const game::Racer& p = r.currentRacer();
        log += std::to_string(r.current) + "@" + std::to_string(p.position.x) + "," +
               std::to_string(p.position.y) + ":" + std::to_string(static_cast<int>(d.weapon)) +
               static_cast<char>(d.key) + " ";
    };
    const MatchOutcome o = playMatch(m);
    return log + "winner " + std::to_string(o.winner);
}

// The same seed plays the same race again, action by action; other seeds play other races,
// also from the game's own starts with the field on, where nothing else differs.
TEST(Tournament, ASeededRaceOfComputersPlaysAgainAndSeedsDiffer)
{
    Match m;
    m.settings = tournamentSettings({true, true, true});
    m.settings.field.on = true;
    m.seats.assign(3, Seat{Seat::Computer, Level::Master});
    m.seats[1].level = Level::Beginner;
    m.seed = 7;
    EXPECT_EQ(playedOut(m), playedOut(m));

    Match two;
    two.settings = tournamentSettings({true, true});
    two.settings.field.on = true;
    two.seats.assign(2, Seat{Seat::Computer, Level::Master});
    std::set<std::string> races;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        two.seed = seed;
        races.insert(playedOut(two));
    }
    EXPECT_GE(races.size(), 9u);
}

// The same through the board's own driver, which seeds the computers' random source from the
// race's seed: every seed of a race of two computers with the field on was once the same race.
TEST(Tournament, TheBoardsComputersPlayOtherRacesOnOtherSeeds)
{
    game::RaceSettings s = tournamentSettings({true, true});
    s.field.on = true;
    std::set<std::string> races;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::string ends[2];
        for (std::string& end : ends) {
            SimHost host;
            game::Board board(game::newRace(s), host, seed);
            host.attach(board);
            board.handle(game::Begin{});
            while (host.advance()) {
            }
            ASSERT_TRUE(board.closed());
            for (const game::Racer& r : board.race().racers) {
                end += std::to_string(r.position.x) + "," + std::to_string(r.position.y) + "," +
                       std::to_string(r.lives) + " ";
            }
            end += std::to_string(host.now());
        }
        EXPECT_EQ(ends[0], ends[1]) << "seed " << seed << " played another race the second time";
        races.insert(ends[0]);
    }
    EXPECT_GE(races.size(), 9u);
}

} // namespace
