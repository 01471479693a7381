// The magnetic field: where its rectangle lies and how it bends a move.
#include "racehelpers.h"

using namespace game;
using namespace gametest;

namespace {

// Leaves the hatching as smallRace sets it. The default last column and row are the board of 29 x
// 19 on which the push tests reckon their nodes.
RaceSettings withField(bool large, bool vertical, int lastColumn = 29, int lastRow = 19)
{
    RaceSettings s = smallRace(3);
    s.field.on = true;
    s.field.large = large;
    s.field.vertical = vertical;
    s.lastColumn = lastColumn;
    s.lastRow = lastRow;
    return s;
}

TEST(FieldRectangle, ItsMiddleIsOnColumnHalfPlusThreeAndTheMiddleRow)
{
    struct Case {
        int lastColumn, lastRow;
        bool large;
        FieldRect expected;
    };
    // Width and height count steps between nodes, so a width of 4 covers five columns. Worked
    // through for 29 x 19: the middle column is 29 / 2 + 3 = 17 in whole numbers and the middle
    // row is 19 / 2 = 9. The small field, 4 by 8, starts at (17 - 2, 9 - 4) = (15,5), and the
    // large one, 12 by 10, at (17 - 6, 9 - 5) = (11,4).
    const Case cases[] = {
        {29, 19, false, {15, 5, 4, 8}},
        {29, 19, true, {11, 4, 12, 10}},
        {18, 10, false, {10, 1, 4, 8}},
        {18, 10, true, {6, 0, 12, 10}}, // reaches one column under the information panel
        {50, 33, false, {26, 12, 4, 8}},
        {50, 33, true, {22, 11, 12, 10}},
    };
    for (const Case& c : cases) {
        // Neither the direction of the push nor the hatching may move or resize the rectangle.
        for (bool vertical : {false, true}) {
            for (bool hatched : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.lastColumn << " x " << c.lastRow << " large "
                                                << c.large << " vertical " << vertical);
                RaceSettings s = withField(c.large, vertical, c.lastColumn, c.lastRow);
                s.field.hatched = hatched;
                EXPECT_EQ(fieldRect(s), c.expected);
            }
        }
    }
}

class Field : public RaceTest {};

// The push is part of the speed he keeps, not just a shift of the node: in the cases below, the
// end node is the start node plus the new velocity.
struct PushCase {
    const char* what;
    Point from, velocity;
    int key;
    Point to, newVelocity; // where he ends and how fast he goes on
};

class FieldPushes : public RaceTest {
  protected:
    // Each case starts a race of its own, so no speed, trail or box is carried over from the case
    // before.
    void play(bool large, bool vertical, const std::vector<PushCase>& cases)
    {
        for (const PushCase& c : cases) {
            SCOPED_TRACE(c.what);
            restart(withField(large, vertical), [&](Race& r) { put(r, 0, c.from, c.velocity); });

            key(c.key);

            const Racer& p = race().racers[0];
            EXPECT_TRUE(p.alive);
            // No box means that nothing but the push took part: no crash, no ramming and no mine.
            EXPECT_FALSE(boxOpen());
            EXPECT_EQ(p.position, c.to);
            EXPECT_EQ(p.velocity, c.newVelocity);
            // The trail is one straight line to the pushed node and does not bend at the node he
            // aimed at.
            EXPECT_EQ(state().drawing.marks().back(), Mark(Trail{c.from, c.to, playerColor(0)}));
        }
    }
};

// On the board of 29 x 19 the small field spans columns 15 to 19 and rows 5 to 13, its axis
// column 17 or row 9.
TEST_F(FieldPushes, SmallHorizontal)
{
    // What counts is the node aimed at, not the one he leaves. From (14,9) key 6 aims at (15,9),
    // the left border, and one more column to the right makes (16,9) with speed 2. From (16,9) it
    // aims at the axis, column 17, and nothing is added. From (20,12) with velocity (0,1), key 4
    // aims at (19,13), the last row of the field, and the push makes it (18,13).
    play(false, false,
         {
             {"the left border is pushed right", {14, 9}, {0, 0}, '6', {16, 9}, {2, 0}},
             {"the left half is pushed onto the axis", {15, 9}, {0, 0}, '6', {17, 9}, {2, 0}},
             {"the axis is not pushed", {16, 9}, {0, 0}, '6', {17, 9}, {1, 0}},
             {"the right half is pushed left", {18, 8}, {0, 0}, '2', {17, 9}, {-1, 1}},
             {"the right border is pushed left", {20, 9}, {0, 0}, '4', {18, 9}, {-2, 0}},
             {"one column right of it is not pushed", {21, 9}, {0, 0}, '4', {20, 9}, {-1, 0}},
             {"one column left of it is not pushed", {13, 9}, {0, 0}, '6', {14, 9}, {1, 0}},
             {"the top row is pushed", {14, 5}, {0, 0}, '6', {16, 5}, {2, 0}},
             {"one row above is not pushed", {14, 4}, {0, 0}, '6', {15, 4}, {1, 0}},
             {"the bottom row is pushed", {20, 12}, {0, 1}, '4', {18, 13}, {-2, 1}},
             {"one row below is not pushed", {14, 14}, {0, 0}, '6', {15, 14}, {1, 0}},
             {"standing still in the field", {19, 6}, {0, 0}, '5', {18, 6}, {-1, 0}},
         });
}

// The large field spans columns 11 to 23 and rows 4 to 14, on the same axes.
TEST_F(FieldPushes, LargeHorizontal)
{
    // In "next to the axis" key 4 cancels his speed of 1, so he aims at the node he stands on,
    // (18,9). The push alone then takes him to (17,9) and leaves him a speed of -1.
    play(true, false,
         {
             {"the left border is pushed right", {10, 9}, {0, 0}, '6', {12, 9}, {2, 0}},
             {"one column left of it is not pushed", {9, 9}, {0, 0}, '6', {10, 9}, {1, 0}},
             {"the axis is not pushed", {16, 9}, {0, 0}, '6', {17, 9}, {1, 0}},
             {"next to the axis is pushed onto it", {18, 9}, {1, 0}, '4', {17, 9}, {-1, 0}},
             {"the right border is pushed left", {24, 9}, {0, 0}, '4', {22, 9}, {-2, 0}},
             {"one column right of it is not pushed", {25, 9}, {0, 0}, '4', {24, 9}, {-1, 0}},
             {"the top row is pushed", {10, 4}, {0, 0}, '6', {12, 4}, {2, 0}},
             {"one row above is not pushed", {10, 3}, {0, 0}, '6', {11, 3}, {1, 0}},
             {"the bottom row is pushed", {10, 14}, {0, 0}, '6', {12, 14}, {2, 0}},
             {"one row below is not pushed", {10, 15}, {0, 0}, '6', {11, 15}, {1, 0}},
         });
}

TEST_F(FieldPushes, SmallVertical)
{
    // The rectangle is the same as for the horizontal push, but now the row decides the direction:
    // down above row 9, up below it. The columns only limit the field. From (14,6) key 6 aims at
    // (15,6), in the upper half, and ends at (15,7) with velocity (1,1).
    play(false, true,
         {
             {"the upper border is pushed down", {16, 4}, {0, 0}, '2', {16, 6}, {0, 2}},
             {"one row above is not pushed", {16, 3}, {0, 0}, '2', {16, 4}, {0, 1}},
             {"the axis row is not pushed", {16, 8}, {0, 0}, '2', {16, 9}, {0, 1}},
             {"the lower border is pushed up", {16, 14}, {0, 0}, '8', {16, 12}, {0, -2}},
             {"one row below is not pushed", {16, 15}, {0, 0}, '8', {16, 14}, {0, -1}},
             {"the left column, upper half", {14, 6}, {0, 0}, '6', {15, 7}, {1, 1}},
             {"one column left is not pushed", {13, 6}, {0, 0}, '6', {14, 6}, {1, 0}},
             {"the right column, lower half", {20, 12}, {0, 0}, '4', {19, 11}, {-1, -1}},
             {"one column right is not pushed", {21, 12}, {0, 0}, '4', {20, 12}, {-1, 0}},
             {"standing still in the upper half", {17, 7}, {0, 0}, '5', {17, 8}, {0, 1}},
         });
}

TEST_F(FieldPushes, LargeVertical)
{
    // Rows 4 and 14 are the borders and row 9 the axis. From (12,15) key 8 aims at row 14 and is
    // pushed up to row 13, while from (12,16) it aims at row 15, outside the field, and stays
    // there.
    play(true, true,
         {
             {"the upper border is pushed down", {12, 3}, {0, 0}, '2', {12, 5}, {0, 2}},
             {"one row above is not pushed", {12, 2}, {0, 0}, '2', {12, 3}, {0, 1}},
             {"the axis row is not pushed", {12, 8}, {0, 0}, '2', {12, 9}, {0, 1}},
             {"the lower border is pushed up", {12, 15}, {0, 0}, '8', {12, 13}, {0, -2}},
             {"one row below is not pushed", {12, 16}, {0, 0}, '8', {12, 15}, {0, -1}},
             {"the left column", {10, 6}, {0, 0}, '6', {11, 7}, {1, 1}},
             {"one column left is not pushed", {9, 6}, {0, 0}, '6', {10, 6}, {1, 0}},
             {"the right column", {24, 12}, {0, 0}, '4', {23, 11}, {-1, -1}},
             {"one column right is not pushed", {25, 12}, {0, 0}, '4', {24, 12}, {-1, 0}},
         });
}

TEST_F(Field, NoPushWhileTheFieldIsOff)
{
    // The node aimed at, (15,9), lies in the left half of this rectangle, so with the field on he
    // would end at (16,9) with speed 2.
    RaceSettings s = withField(true, false);
    s.field.on = false;
    startRace(s, [](Race& r) { put(r, 0, {14, 9}); });
    key('6');
    EXPECT_EQ(race().racers[0].position, (Point{15, 9}));
    EXPECT_EQ(race().racers[0].velocity, (Point{1, 0}));
}

TEST_F(Field, MinesAndRammingAreJudgedOnThePushedNode)
{
    // Аня aims at (15, 9) and is pushed on to (16, 9)
    startRace(withField(false, false), [](Race& r) {
        put(r, 0, {14, 9});
        put(r, 1, {16, 9});         // on the pushed node: rammed
        put(r, 2, {15, 9});         // on the node aimed at: left alone
        layMine(r, 1, 0, {17, 10}); // reaches the pushed node only
    });

    key('6');

    // The blast is judged before the ramming: both players on the pushed node are hit first, in
    // player order, though one of them laid the mine. Then Боря is rammed and dies.
    EXPECT_EQ(answerAll(),
              (std::vector<std::string>{hitText("Аня"), hitText("Боря"), killText("Боря")}));
    EXPECT_FALSE(race().racers[1].alive);
    EXPECT_TRUE(race().racers[2].alive);
    // Full lives show that the mine at (17,10), two columns away from (15,9), did not reach him
    // either.
    EXPECT_EQ(race().racers[2].lives, 10);
    EXPECT_EQ(race().racers[0].lives, 5);
}

// The push comes before the test of the board's edges.
TEST_F(Field, APushAcrossTheEdgeTurnsACrashIntoAMoveAndAMoveIntoACrash)
{
    struct Case {
        const char* what;
        RaceSettings settings;
        Point from;
        int key;
        bool crash;
        Point to, velocity; // where the trail ends, and his velocity afterwards
    };
    // The first column of the board is 7. In the first case he aims at column 6 and the push
    // brings him back to 7, so his speed is -1 + 1 = 0. On a board whose last column is 7 the axis
    // is 7 / 2 + 3 = 6, so column 7 is in the right half and the push takes him off. After a crash
    // the velocity holds the push but not the key's step: (-1,1) becomes (0,1), and with key 5 the
    // (-1,0) stays.
    const Case cases[] = {
        // on the smallest board the large field begins one column left of the edge
        {"pushed back from under the panel",
         withField(true, false, 18, 10),
         {7, 5},
         '4',
         false,
         {7, 5},
         {0, 0}},
        {"a vertical push does not bring him back",
         withField(true, true, 18, 10),
         {7, 2},
         '4',
         true,
         {6, 3},
         {0, 1}},
        {"the same move without a field crashes", smallRace(3), {7, 5}, '4', true, {6, 5}, {0, 0}},
        // only on a board one column wide does the half that pushes left reach the left edge
        {"pushed off the left edge",
         withField(false, false, 7, 19),
         {7, 9},
         '5',
         true,
         {6, 9},
         {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceSettings s = c.settings;
        // The other two are put on column 7, which exists even on the narrowest of these boards,
        // in the first and last rows and so out of his way.
        restart(s, [&](Race& r) {
            put(r, 0, c.from);
            put(r, 1, {7, s.lastRow});
            put(r, 2, {7, 0});
        });

        key(c.key);

        const Racer& p = race().racers[0];
        EXPECT_EQ(p.alive, !c.crash);
        EXPECT_EQ(p.velocity, c.velocity);
        // Also for a crash the trail runs to the node outside the board, although the player
        // himself stays where he was.
        EXPECT_EQ(state().drawing.marks().back(), Mark(Trail{c.from, c.to, playerColor(0)}));
        if (c.crash) {
            EXPECT_EQ(p.position, c.from);
            EXPECT_EQ(answerAll(), (std::vector<std::string>{crashText("Аня")}));
        } else {
            EXPECT_EQ(p.position, c.to);
            EXPECT_FALSE(boxOpen());
        }
    }
}

// Each race starts from the field as its settings make it: the large field does not grow again
// on the next race.
TEST_F(Field, TheSameFieldOnTheNextRace)
{
    // One settings object serves both rounds, so a change made to it or kept from the first race
    // would show in the second.
    const RaceSettings s = withField(true, false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(fieldRect(s), (FieldRect{11, 4, 12, 10}));
        // The two players test the field from both sides of its right border, column 23. Player 0
        // ends at column 24 and must not be pushed, which a wider field would do. Player 1 aims at
        // the corner (23,14) and must be pushed to (22,14), which a smaller field would not do.
        restart(s, [](Race& r) {
            put(r, 0, {25, 9});           // to (24, 9), one column right of the field
            put(r, 1, {23, 15}, {0, -1}); // to (23, 14), the field's corner
        });
        key('4');
        EXPECT_EQ(race().racers[0].position, (Point{24, 9}));
        // The turn passes to player 1 only when the pause is over, so his key has to come after
        // this.
        endPause();
        key('5');
        EXPECT_EQ(race().racers[1].position, (Point{22, 14}));

        board->handle(game::CommandGiven{game::Command::Leave}); // the next race is set up with the same settings
    }
}

} // namespace
