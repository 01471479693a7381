// The computer's choice in small positions where the right one is known.
#include "boardfixture.h"
#include "game/ai/ai.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

using namespace game;
using namespace gametest;

namespace {

// The computer to decide is player 0; `arrange` puts everybody where the case wants them.
// Nobody holds a weapon unless the case gives him one.
struct Position {
    const char* name;
    std::string keys; // the keys that are right, any of them
    std::function<void(Race&)> arrange;
    Weapon weapon = Weapon::None; // the weapon to fire first
    int players = 2;
    bool field = false;
    int quietMoves = 0;      // the computer's own moves since anybody lost a life
    bool amateurToo = false; // not only the master gets it right
};

// A decision of a computer that has just come to the race (or has waited `quietMoves` moves
// for anything to happen), at the master's level unless told.
ai::Decision decideOnce(const Race& race, ai::Level level = ai::Level::Master, uint32_t seed = 1,
                        int quietMoves = 0)
{
    ai::Memory memory;
    if (quietMoves > 0) {
        memory.quietMoves = quietMoves;
        memory.movesMade = quietMoves;
        memory.livesSeen = 0; // the lives are what they were at the last look
        for (const Racer& r : race.racers) {
            memory.livesSeen += r.alive ? r.lives + 100 : 0;
        }
    }
    Random random(seed);
    return ai::decide(race, level, memory, random);
}

Race positionRace(const Position& p)
{
    RaceSettings s = smallRace(p.players); // columns 7..29, rows 0..19
    s.field.on = p.field;
    Race race = newRace(s);
    for (Racer& r : race.racers) {
        r.moved = true;
        r.shells = r.rockets = r.mines = r.pigs = 0;
        r.position = {29, 19};
    }
    p.arrange(race);
    race.keyboard = Keyboard::Free;
    return race;
}

void place(Race& r, int player, Point at, Point v = {})
{
    r.racers[player].position = at;
    r.racers[player].velocity = v;
}

const Position kPositions[] = {
    // Heading into the top-left corner: every move but down-right leaves the board within two.
    {.name = "OnlyMoveThatStaysOnTheBoard",
     .keys = "3",
     .arrange =
         [](Race& r) {
             place(r, 0, {9, 2}, {-2, -2});
         }},
    {.name = "RamsAPlayerInReach",
     .keys = "3",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10}, {1, 0});
             place(r, 1, {12, 11});
         }},
    // Not the last opponent: the ram is still worth a player.
    {.name = "RamsAPlayerInReachAmongThree",
     .keys = "3",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10}, {1, 0});
             place(r, 1, {12, 11});
             place(r, 2, {27, 2});
         },
     .players = 3},
    // Ramming him at the right edge would leave no way back: with a third player in the race
    // it is not worth it...
    {.name = "DoesNotRamIntoTheEdge",
     .keys = "147",
     .arrange =
         [](Race& r) {
             place(r, 0, {27, 10}, {1, 0});
             place(r, 1, {29, 10});
             place(r, 2, {8, 2});
         },
     .players = 3},
    // ...but it ends a race of two.
    {.name = "RamsIntoTheEdgeToWin",
     .keys = "6",
     .arrange =
         [](Race& r) {
             place(r, 0, {27, 10}, {1, 0});
             place(r, 1, {29, 10});
         }},
    // Moving on lands next to the mine, except a step back to column 11.
    {.name = "KeepsClearOfAMine",
     .keys = "147",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10}, {2, 0});
             place(r, 1, {27, 2});
             r.racers[1].laidMines[0] = Point{13, 10};
         }},
    // Column 11 is where the other player's next move may end.
    {.name = "KeepsOutOfAnotherPlayersReach",
     .keys = "124578",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {13, 10}, {-1, 0});
         }},
    // The field pushes a move onto column 11 one cell on, onto the other player.
    {.name = "RamsThroughTheField",
     .keys = "6",
     .arrange =
         [](Race& r) {
             place(r, 0, {8, 8}, {2, 0});
             place(r, 1, {12, 8});
         },
     .field = true},
    {.name = "FiresAShellThatHits",
     .keys = "6",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {24, 10}); // the 14th node to the right
             r.racers[0].shells = 9;
         },
     .weapon = Weapon::Bazooka},
    {.name = "NoShellBeyondItsReach",
     .keys = "123456789",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {26, 10}); // the 16th node
             r.racers[0].shells = 9;
         }},
    {.name = "NoWeaponBeforeTheFirstMove",
     .keys = "123456789",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {24, 10});
             r.racers[0].shells = 9;
             r.racers[0].moved = false;
         }},
    // Not on a line, but one node beside the down-right diagonal, eleven nodes out.
    {.name = "FiresARocketBesideItsDiagonal",
     .keys = "3",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 5});
             place(r, 1, {22, 16});
             r.racers[0].rockets = 3;
             r.racers[0].shells = 9;
         },
     .weapon = Weapon::Rocket},
    // A mine next to him goes off at the end of the move, while the layer steps back out of
    // its reach.
    {.name = "LaysAMineNextToAPlayer",
     .keys = "369",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {12, 10}, {3, 0}); // too fast to be caught next turn
             r.racers[0].mines = 2;
         },
     .weapon = Weapon::Mine},
    {.name = "SendsThePigWhenAPlayerIsNear",
     .keys = "12346789",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {13, 10});
             r.racers[0].pigs = 2;
         },
     .weapon = Weapon::Pig},
    // Moving on at 2 a move, every key but 7, 8 and 9 lands beside the other's mine: those
    // three are as safe from the edge and from him.
    {.name = "StepsBesideNoMineWhenAsSafeWithout",
     .keys = "789",
     .arrange =
         [](Race& r) {
             place(r, 0, {19, 12}, {0, 2});
             place(r, 1, {18, 18}, {-2, 2});
             r.racers[1].laidMines[0] = Point{19, 15};
             r.weaponUsed = true;
         },
     .amateurToo = true},
    // Heading up-left at 3 a move, only 2 and 3 keep him on the board; the way on from where
    // 2 takes him passes where the other, with his mines, can lay one next to himself, which
    // would finish a player of 5 lives.
    {.name = "KeepsAWayThatOneMineCannotClose",
     .keys = "3",
     .arrange =
         [](Race& r) {
             place(r, 0, {17, 4}, {-3, -3});
             r.racers[0].lives = 5;
             place(r, 1, {11, 3});
             r.racers[1].mines = 2;
             r.weaponUsed = true;
         }},
    {.name = "FiresTheShellThatEndsTheRace",
     .keys = "6",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {18, 10});
             r.racers[1].lives = 1;
             r.racers[0].shells = 3;
         },
     .weapon = Weapon::Bazooka,
     .amateurToo = true},
    // Two players on one life each who keep out of each other's line: the one who waits long
    // enough goes to the one node from which his shell would hit.
    {.name = "StalemateOfTwoEndsOnALine",
     .keys = "9",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {14, 12});
             r.racers[0].lives = r.racers[1].lives = 1;
             r.racers[0].shells = r.racers[1].shells = 9;
         },
     .quietMoves = 100},
    // ...while without the wait he keeps off it.
    {.name = "StalemateOfTwoKeepsOffTheLineAtFirst",
     .keys = "12345678",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {14, 12});
             r.racers[0].lives = r.racers[1].lives = 1;
             r.racers[0].shells = r.racers[1].shells = 9;
         },
     .amateurToo = true},
    {.name = "KeepsThePigWhenNobodyIsNear",
     .keys = "123456789",
     .arrange =
         [](Race& r) {
             place(r, 0, {10, 10});
             place(r, 1, {27, 18});
             r.racers[0].pigs = 2;
         }},
};

const Position& position(const std::string& name)
{
    for (const Position& p : kPositions) {
        if (name == p.name) {
            return p;
        }
    }
    throw std::invalid_argument(name);
}

void PrintTo(const Position& p, std::ostream* os)
{
    *os << p.name;
}

class ComputerChoice : public ::testing::TestWithParam<Position> {};

TEST_P(ComputerChoice, IsARightOne)
{
    const Position& p = GetParam();
    const Race race = positionRace(p);
    std::vector<ai::Level> levels{ai::Level::Master};
    if (p.amateurToo) {
        levels.push_back(ai::Level::Amateur);
    }
    for (const ai::Level level : levels) {
        // Whatever the random source says: it only breaks ties among right moves.
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << "level " << static_cast<int>(level) << ", seed " << seed);
            const ai::Decision d = decideOnce(race, level, seed, p.quietMoves);
            EXPECT_EQ(d.weapon, p.weapon);
            EXPECT_NE(p.keys.find(static_cast<char>(d.key)), std::string::npos)
                << "key " << static_cast<char>(d.key) << ", expected one of " << p.keys;
            EXPECT_EQ(decideOnce(race, level, seed, p.quietMoves), d)
                << "the same race, another decision";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ComputerChoice, ::testing::ValuesIn(kPositions),
                         [](const auto& info) { return std::string(info.param.name); });

// Once armed, the weapon is aimed where the decision meant it; once it has gone off, the move
// comes next, away from a mine just laid.
TEST(ComputerChoice, AimsTheArmedWeaponThenMoves)
{
    Race race = positionRace(position("LaysAMineNextToAPlayer"));
    ai::Memory memory;
    Random random(1);
    const ai::Decision armed = ai::decide(race, ai::Level::Master, memory, random);
    ASSERT_EQ(armed.weapon, Weapon::Mine);
    race.armed = Weapon::Mine;
    EXPECT_EQ(ai::decide(race, ai::Level::Master, memory, random), armed);

    race.armed = Weapon::None;
    race.weaponUsed = true;
    race.racers[0].laidMines[0] = race.racers[0].position + keyDirection(armed.key);
    race.racers[0].mines = 1;
    const ai::Decision move = decideOnce(race);
    EXPECT_EQ(move.weapon, Weapon::None);
    const Point to = race.racers[0].position + keyDirection(move.key);
    EXPECT_FALSE(isNeighbourOrSame(to, *race.racers[0].laidMines[0]));
}

TEST(ComputerChoice, NoWeaponWhenTheTurnsWeaponIsSpent)
{
    const Race race = positionRace(position("FiresAShellThatHits"));
    ai::Memory armedThisTurn;
    Random random(1);
    ASSERT_EQ(ai::decide(race, ai::Level::Master, armedThisTurn, random).weapon, Weapon::Bazooka);
    EXPECT_EQ(ai::decide(race, ai::Level::Master, armedThisTurn, random).weapon, Weapon::None)
        << "one weapon a turn, even when the window refused the first";
    Race used = race;
    used.weaponUsed = true;
    EXPECT_EQ(decideOnce(used).weapon, Weapon::None);
}

// The random opponent leaves the board only when he has to.
TEST(RandomPlayer, StaysOnTheBoardWhileHeCan)
{
    const Race cornered = positionRace(position("OnlyMoveThatStaysOnTheBoard"));
    Race doomed = cornered;
    place(doomed, 0, {7, 0}, {-3, -3});
    Random random(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ai::randomMoveKey(cornered, random), '3');
        const int k = ai::randomMoveKey(doomed, random);
        EXPECT_TRUE(k >= '1' && k <= '9');
    }
}

TEST(RandomPlayer, ChoosesAmongAllTheSafeMoves)
{
    Race open = positionRace(position("OnlyMoveThatStaysOnTheBoard"));
    place(open, 0, {18, 10});
    Random random(7);
    std::string seen;
    for (int i = 0; i < 200; ++i) {
        const char k = static_cast<char>(ai::randomMoveKey(open, random));
        if (seen.find(k) == std::string::npos) {
            seen += k;
        }
    }
    EXPECT_EQ(seen.size(), 9u) << seen;
}

// Placement: the marker goes to a free node on the board, then Enter.
TEST(ComputerChoice, PlacesItselfOnAFreeNode)
{
    RaceSettings s = smallRace(2);
    s.manualPlacement = true;
    Race race = newRace(s);
    race.racers[0].position = {10, 2};
    race.current = 1;
    Point marker{0, 0};
    int keys = 0;
    for (int k = ai::placementKey(race, marker); k != 13 && keys < 100;
         k = ai::placementKey(race, marker), ++keys) {
        marker += keyDirection(k);
    }
    EXPECT_LT(keys, 100);
    EXPECT_TRUE(race.onBoard(marker));
    EXPECT_GE(std::max(std::abs(marker.x - 10), std::abs(marker.y - 2)), 6);
}

} // namespace
