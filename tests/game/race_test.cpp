// A new race, the start nodes, the head count, the turn order, the keypad, the colours and the
// random draw.
#include "racehelpers.h"

#include "game/palette.h"
#include "game/random.h"
#include "game/texts.h"

#include <array>
#include <set>

using namespace game;
using namespace gametest;

namespace {

// Both values are indices, not counts: the last column and the last row are still on the board, so
// the corner nodes below use them unchanged.
RaceSettings eightPlayers(int lastColumn, int lastRow)
{
    RaceSettings s = smallRace(8);
    s.lastColumn = lastColumn;
    s.lastRow = lastRow;
    return s;
}

TEST(NewRace, EveryPlayerStartsFreshOnHisStartNode)
{
    struct Case {
        int lastColumn, lastRow;
        std::array<Point, 8> nodes;
    };
    // The nodes go by seat: four corners first, then the middles of the sides. The middle row is
    // lastRow / 2, so 33 gives 16. The top middle fits 6 + (lastColumn - 6) / 2: 29 gives 6 + 11 =
    // 17, 18 gives 12 and 50 gives 28. The bottom middle lies one column further right.
    const Case cases[] = {
        // the size the new-race dialog shows first: 22 columns, 19 rows
        {29, 19, {{{7, 0}, {29, 19}, {7, 19}, {29, 0}, {7, 9}, {17, 0}, {29, 9}, {18, 19}}}},
        // the smallest board the dialog accepts
        {18, 10, {{{7, 0}, {18, 10}, {7, 10}, {18, 0}, {7, 5}, {12, 0}, {18, 5}, {13, 10}}}},
        // odd halves are rounded down
        {50, 33, {{{7, 0}, {50, 33}, {7, 33}, {50, 0}, {7, 16}, {28, 0}, {50, 16}, {29, 33}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastColumn << " x " << c.lastRow);
        const RaceSettings s = eightPlayers(c.lastColumn, c.lastRow);
        const Race r = newRace(s);
        RaceSettings seats = s; // a seat the settings leave out is a person's
        // newRace fills the computer list up to one entry per player, so the expected copy is
        // padded with false to match. A plain comparison with s would fail whenever its list is
        // shorter.
        seats.computer.resize(8);
        EXPECT_EQ(r.settings, seats);
        // This has to stop the test, because the loop below indexes racers up to 7.
        ASSERT_EQ(r.playerCount(), 8);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const Racer& p = r.racers[i];
            EXPECT_EQ(p.name, s.names[i]);
            EXPECT_EQ(p.position, c.nodes[i]);
            EXPECT_TRUE(r.onBoard(p.position));
            // startNode is asked directly as well, so that it and newRace cannot drift apart.
            EXPECT_EQ(startNode(i, c.lastColumn, c.lastRow), c.nodes[i]);
            EXPECT_EQ(p.velocity, (Point{0, 0}));
            EXPECT_EQ(p.lives, 10);
            EXPECT_EQ(p.shells, 9);
            EXPECT_EQ(p.mines, 2);
            EXPECT_EQ(p.pigs, 2);
            EXPECT_EQ(p.rockets, 3);
            EXPECT_FALSE(p.laidMines[0].has_value());
            EXPECT_FALSE(p.laidMines[1].has_value());
            EXPECT_FALSE(p.moved);
            EXPECT_TRUE(p.alive);
        }
        EXPECT_EQ(r.current, 0);
        EXPECT_FALSE(r.placing);
        EXPECT_EQ(r.armed, Weapon::None);
        EXPECT_FALSE(r.weaponUsed);
        EXPECT_FALSE(r.shell || r.rocket || r.pig);
    }
}

TEST(NewRace, OnlyAsManyPlayersAsNames)
{
    // The player count is not a setting of its own; it follows from the list of names, and at the
    // start everybody counted is alive.
    for (int n : {2, 5}) {
        const Race r = newRace(smallRace(n));
        EXPECT_EQ(r.playerCount(), n);
        EXPECT_EQ(r.aliveCount(), n);
    }
}

TEST(NewRace, WithManualPlacementNobodyStandsOnTheBoardYet)
{
    RaceSettings s = smallRace(3);
    s.manualPlacement = true;
    const Race r = newRace(s);
    EXPECT_TRUE(r.placing);
    for (const Racer& p : r.racers) {
        // kNowhere has to lie off the board, or an unplaced player would seem to stand on a real
        // node. Lives are dealt out already, before anybody is placed.
        EXPECT_EQ(p.position, kNowhere);
        EXPECT_FALSE(r.onBoard(p.position));
        EXPECT_EQ(p.lives, 10);
    }
}

// Adds nothing to RaceTest; it only gives the test below a suite name of its own.
class RaceStart : public RaceTest {};

TEST_F(RaceStart, TheBoardTakesTheRaceAsSetUpAndFreesTheKeyboard)
{
    const RaceSettings s = smallRace(4);
    startRace(s);
    // newRace hands the race over with the keyboard locked and the board unlocks it. Whole races
    // are compared, so a change to any other field during the start fails here too.
    Race expected = newRace(s);
    EXPECT_EQ(expected.keyboard, Keyboard::Locked);
    expected.keyboard = Keyboard::Free;
    EXPECT_EQ(race(), expected);
}

TEST(RaceState, AliveCountAndFirstAlive)
{
    Race r = newRace(smallRace(4));
    EXPECT_EQ(r.aliveCount(), 4);
    EXPECT_EQ(r.firstAlive(), 0);
    // Only the alive flag is cleared and lives stay as they were: both functions go by the flag.
    // With 0 and 2 out, the first one alive is 1.
    r.racers[0].alive = false;
    r.racers[2].alive = false;
    EXPECT_EQ(r.aliveCount(), 2);
    EXPECT_EQ(r.firstAlive(), 1);
    r.racers[1].alive = false;
    r.racers[3].alive = false;
    EXPECT_EQ(r.aliveCount(), 0);
    EXPECT_EQ(r.firstAlive(), std::nullopt);
}

TEST(RaceState, NextAliveVisitsTheLivingCyclically)
{
    struct Case {
        int players;
        std::set<int> dead;
        int from;
        std::optional<int> expected;
    };
    // The search begins at the seat after `from` and reaches `from` itself last. With 8 players, 7
    // and 0 dead and from 6, it passes 7, wraps to 0, passes that too and stops at 1.
    const Case cases[] = {
        {4, {}, 0, 1},
        {4, {}, 3, 0},                   // wraps from the last player
        {4, {1, 2}, 0, 3},               // skips the dead
        {4, {3}, 2, 0},                  // skips the dead and wraps
        {3, {0, 1}, 2, 2},               // back to himself when nobody else lives
        {3, {2}, 2, 0},                  // from a dead player too
        {8, {0, 1, 2}, 6, 7},            // the eighth player takes part
        {8, {7, 0}, 6, 1},               //
        {2, {}, 1, 0},                   //
        {3, {0, 1, 2}, 1, std::nullopt}, // nobody lives
    };
    for (const Case& c : cases) {
        Race r = newRace(smallRace(c.players));
        for (int d : c.dead) {
            r.racers[d].alive = false;
        }
        EXPECT_EQ(r.nextAlive(c.from), c.expected) << "from " << c.from << " of " << c.players;
    }
}

TEST(RaceState, TheBoardsEdgesAreOnTheBoard)
{
    const Race r = newRace(smallRace(2)); // columns 7 to 29, rows 0 to 19
    struct Case {
        Point p;
        bool on;
    };
    // Column 6 is one short of the first column and row 20 one past the last. The origin is off
    // the board as well, since columns begin at 7.
    const Case cases[] = {
        {{7, 0}, true},   {{29, 19}, true},  {{7, 19}, true},   {{29, 0}, true}, {{6, 0}, false},
        {{30, 5}, false}, {{10, -1}, false}, {{10, 20}, false}, {{0, 0}, false}, {{-1, -1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.onBoard(c.p), c.on) << c.p.x << "," << c.p.y;
    }
}

TEST(Keypad, DigitsGiveTheCompassDirections)
{
    struct Case {
        char key;
        Point direction; // rows grow downwards
    };
    // The keys lie as on a numeric keypad, so 7, 8 and 9 point up, which is a negative y. The 5 is
    // a digit key too, with a zero direction.
    const Case cases[] = {
        {'1', {-1, 1}}, {'2', {0, 1}},   {'3', {1, 1}},  {'4', {-1, 0}}, {'5', {0, 0}},
        {'6', {1, 0}},  {'7', {-1, -1}}, {'8', {0, -1}}, {'9', {1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(isDigitKey(c.key)) << c.key;
        EXPECT_EQ(keyDirection(c.key), c.direction) << c.key;
    }
    // '0' and ':' are the characters right before '1' and right after '9', so they catch a range
    // check that is off by one.
    for (int code : {int('0'), int(':'), int(' '), 13, 27, int('a'), 0, 255}) {
        EXPECT_FALSE(isDigitKey(code)) << code;
    }
}

TEST(Geometry, TheNineNodesAroundAPoint)
{
    const Point mine{20, 10};
    struct Case {
        Point p;
        bool near;
    };
    const Case cases[] = {
        {{20, 10}, true}, {{19, 9}, true},   {{21, 11}, true},  {{21, 9}, true},  {{19, 10}, true},
        {{20, 11}, true}, {{22, 10}, false}, {{20, 12}, false}, {{18, 8}, false}, {{22, 11}, false},
    };
    for (const Case& c : cases) {
        // Near means at most one node away on both axes, so {22, 11} fails on x alone. The
        // relation must hold in both directions, hence the swapped call.
        EXPECT_EQ(isNeighbourOrSame(mine, c.p), c.near) << c.p.x << "," << c.p.y;
        EXPECT_EQ(isNeighbourOrSame(c.p, mine), c.near) << c.p.x << "," << c.p.y;
    }
}

TEST(Colours, PlayersAndPalette)
{
    const Rgb expected[8] = {
        {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},
        {128, 0, 128}, {128, 128, 0}, {0, 255, 255}, {128, 128, 128},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(playerColor(i), expected[i]) << i;
    }
    // These constants may coincide with player colours: kRed equals that of player 3 and kGridGrey
    // that of player 7, counted from 0.
    EXPECT_EQ(kWhite, (Rgb{255, 255, 255}));
    EXPECT_EQ(kRed, (Rgb{128, 0, 0}));
    EXPECT_EQ(kGridGrey, (Rgb{128, 128, 128}));
}

TEST(RandomDraw, OneOfEightStaysInRangeAndHitsEveryValue)
{
    Random random(7);
    std::array<int, 10> seen{};
    constexpr int kDraws = 8000;
    for (int n = 0; n < kDraws; ++n) {
        const int v = random.oneOfEight();
        // The range checks abort the test before v is used as an index. Slots 0 and 9 of the array
        // stay unused.
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 8);
        ++seen[v];
    }
    for (int v = 1; v <= 8; ++v) {
        // a fair draw gives 1000 each; this band is many standard deviations wide
        EXPECT_GT(seen[v], 800) << v;
        // The standard deviation is the square root of 8000 * 1/8 * 7/8, about 30, so the limits
        // lie more than six deviations from 1000.
        EXPECT_LT(seen[v], 1200) << v;
    }
}

TEST(Names, AnEmptyNameBoxGivesTheNumberCountedFromOne)
{
    // The argument counts from 0 and the name from 1, so the eighth seat, 7, gets the number 8.
    EXPECT_EQ(defaultPlayerName(0), "Игрок 1");
    EXPECT_EQ(defaultPlayerName(2), "Игрок 3");
    EXPECT_EQ(defaultPlayerName(7), "Игрок 8");
}

} // namespace
