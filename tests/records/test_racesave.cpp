// A race written to its file and read back is the race that was written, also where the
// players placed themselves under the information panel.
#include "records/racesave.h"

#include <gtest/gtest.h>

namespace {

TEST(RaceFileTest, PlayersOffTheBoardsEdgeComeBackWhereTheyWere)
{
    game::RaceSettings s;
    s.names = {"Вася", "Петя", "Маша"};
    s.computer = {false, false, false};
    game::Race race = game::newRace(s);
    race.racers[0].position = {2, 3}; // placed under the panel, not moved yet
    race.racers[1].position = {0, 0}; // crashed from there: a dead player lies where he was
    race.racers[1].moved = true;
    race.racers[1].alive = false;
    race.racers[2].position = {1, 5}; // moved, alive: cannot stand there in a race
    race.racers[2].moved = true;
    race.current = 2;

    const auto read = records::raceFromSave(records::savedRace(race), {}, game::BoardRoom{80, 60},
                                            QStringLiteral("x"));
    const auto* loaded = std::get_if<records::LoadedRace>(&read);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->corrections.empty());
    EXPECT_EQ(loaded->race.racers[0].position, (game::Point{2, 3}));
    EXPECT_EQ(loaded->race.racers[1].position, (game::Point{0, 0}));
    EXPECT_EQ(loaded->race.racers[2].position, (game::Point{game::kFirstColumn, 5}))
        << "a living player who has moved is put on the board";
}

} // namespace
