// The magnetic field: where its rectangle lies and how it bends a move.
#include "boardfixture.h"

namespace game::test {
namespace {

// Positions, speeds and rectangles are in units of 300 to one step of a key, and the players are
// numbered from 1.
class Magnet : public BoardTest {};

// The field's place is given per case instead of being worked out from the board's size, so a case
// can put it across the left edge.
struct PushCase {
    const char* what;
    bool vertical;
    int32_t left, top; // the field is 1200 × 2400, the small one
    int32_t x, y, vx, vy;
    char key;
    bool crash;
    int32_t ex, ey;   // where he ends, or for a crash the far end of his line
    int32_t evx, evy; // his velocity afterwards
};

TEST_F(Magnet, PushRule)
{
    // From 2700 key 6 aims at 3000, the left border, and the push adds another 300: he ends at
    // 3300 with speed 600. The axis is 3000 + 1200 / 2 = 3600. The case arriving from the left has
    // speed 300 and key 3, so he aims at (4200, 3000), past the axis, and is pushed back to 3900
    // with speed 300 left.
    const PushCase cases[] = {
        // horizontal, L = 3000, T = 1500: axis column 3600, rows 1500 to 3900
        {"left border is pushed right", false, 3000, 1500, 2700, 3000, 0, 0, '6', false, 3300, 3000,
         600, 0},
        {"left half is pushed right onto the axis", false, 3000, 1500, 3000, 3000, 0, 0, '6', false,
         3600, 3000, 600, 0},
        {"the axis is not pushed", false, 3000, 1500, 3300, 3000, 0, 0, '6', false, 3600, 3000, 300,
         0},
        {"right border is pushed left", false, 3000, 1500, 4500, 3000, 0, 0, '4', false, 3900, 3000,
         -600, 0},
        {"right half, arriving from the left", false, 3000, 1500, 3600, 2700, 300, 0, '3', false,
         3900, 3000, 300, 300},
        {"one row above is not pushed", false, 3000, 1500, 2700, 1200, 0, 0, '6', false, 3000, 1200,
         300, 0},
        {"top row is pushed", false, 3000, 1500, 2700, 1500, 0, 0, '6', false, 3300, 1500, 600, 0},
        {"bottom row is pushed", false, 3000, 1500, 2700, 3900, 0, 0, '6', false, 3300, 3900, 600,
         0},
        {"bottom row of the right half is pushed", false, 3000, 1500, 4500, 3600, 0, 300, '4',
         false, 3900, 3900, -600, 300},
        {"one row below is not pushed", false, 3000, 1500, 2700, 4200, 0, 0, '6', false, 3000, 4200,
         300, 0},
        {"right of the field is not pushed", false, 3000, 1500, 4800, 3000, 0, 0, '5', false, 4800,
         3000, 0, 0},
        // vertical, L = 3000, T = 1500: axis row 2700
        {"upper border is pushed down", true, 3000, 1500, 3300, 1200, 0, 0, '2', false, 3300, 1800,
         0, 600},
        {"the axis row is not pushed", true, 3000, 1500, 3300, 2400, 0, 0, '2', false, 3300, 2700,
         0, 300},
        {"lower border is pushed up", true, 3000, 1500, 3300, 4200, 0, 0, '8', false, 3300, 3600, 0,
         -600},
        {"standing in the upper half", true, 3000, 1500, 3000, 2100, 0, 0, '5', false, 3000, 2400,
         0, 300},
        {"left of the field is not pushed", true, 3000, 1500, 2700, 2100, 0, 0, '5', false, 2700,
         2100, 0, 0},
        // the push comes before the edge test
        {"a push across the left edge is a crash", false, 1200, 1500, 2400, 3000, 0, 0, '4', true,
         1800, 3000, -300, 0},
        {"a push back over the left edge saves him", false, 1500, 1500, 2100, 3000, 0, 0, '4',
         false, 2100, 3000, 0, 0},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The last line and the number of boxes are read below, so neither may come from the case
        // before.
        host.clearLog();
        startRace(3);
        race.MagnitOn = true;
        race.MagnitVert = c.vertical;
        // Set after the race has started, so that the case's rectangle is the one in force when
        // the key is pressed.
        st().MagnitShape = {c.left, c.top, 1200, 2400, true};
        put(1, c.x, c.y, c.vx, c.vy);

        press(c.key);

        const TGamer& p = race.G[1];
        EXPECT_EQ(p.Alive, !c.crash);
        EXPECT_EQ(std::make_tuple(p.CVX, p.CVY), std::make_tuple(c.evx, c.evy));
        const Draw trail = host.lines().back();
        EXPECT_EQ(std::make_tuple(trail.x1, trail.y1, trail.x2, trail.y2),
                  std::make_tuple(c.x, c.y, c.ex, c.ey));
        // The left edge is at 2100. With the field at 1200 the axis is 1800, so from 2400 he aims
        // at 2100 and is pushed over the edge. He keeps his place, the line still shows where he
        // was heading, and his speed is -300, the push without the key's step. With the field at
        // 1500 the axis is 2100, so aiming at 1800 brings him back to 2100.
        if (c.crash) {
            EXPECT_EQ(std::make_tuple(p.CX, p.CY), std::make_tuple(c.x, c.y));
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, "Внимание ! Игрок Аня врезался!.");
        } else {
            EXPECT_EQ(std::make_tuple(p.CX, p.CY), std::make_tuple(c.ex, c.ey));
            EXPECT_TRUE(host.boxes.empty());
        }
    }
}

TEST_F(Magnet, NoPushWhileTheFieldIsOff)
{
    startRace(3);
    // The rectangle covers the node he aims at, (3000, 3000), so its place alone must not bend the
    // move. A push would give 3300 and speed 600.
    st().MagnitShape = {3000, 1500, 1200, 2400, false};
    put(1, 2700, 3000);
    press('6');
    EXPECT_EQ(std::make_tuple(race.G[1].CX, race.G[1].CVX), std::make_tuple(3000, 300));
}

TEST_F(Magnet, RammingIsJudgedOnThePushedNode)
{
    startRace(3);
    race.MagnitOn = true;
    st().MagnitShape = {3000, 1500, 1200, 2400, true};
    // Player 2 stands one step beyond the node aimed at. Without the push player 1 would stop
    // beside him and nobody would be rammed.
    put(1, 2700, 3000);
    put(2, 3300, 3000);

    press('6'); // aims at (3000, 3000), pushed onto player 2

    EXPECT_FALSE(race.G[2].Alive);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Внимание! Забит игрок Боря!");
}

TEST_F(Magnet, RectangleForTheRace)
{
    struct Case {
        int16_t mw, mh;
        bool big, lines, vertical;
        ControlRect expected;
        FillStyle fill;
    };
    // The numbers are board nodes times 300. For 29 x 19 the middle is column 29 / 2 + 3 = 17 and
    // row 9, so the small field starts at (15, 5), which is (4500, 1500). The fill follows the
    // direction of the push only when lines are asked for; without them it is transparent either
    // way.
    const Case cases[] = {
        {29, 19, false, false, true, {4500, 1500, 1200, 2400, true}, FillStyle::Transparent},
        {29, 19, true, true, false, {3300, 1200, 3600, 3000, true}, FillStyle::HorizontalLines},
        {18, 10, true, true, true, {1800, 0, 3600, 3000, true}, FillStyle::VerticalLines},
        {18, 10, false, false, false, {3000, 300, 1200, 2400, true}, FillStyle::Transparent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mw << "x" << c.mh << " big " << c.big);
        host.clearLog();
        createBoard(2, c.mw, c.mh);
        race.MagnitOn = true;
        race.MagnitBig = c.big;
        race.MagnitLines = c.lines;
        race.MagnitVert = c.vertical;
        // The shape is worked out from the race's flags, so these must be set first. The checks
        // come after Setka, so the values have to outlast that call as well.
        prepareMagnitShape(race, st().MagnitShape, st().magnitFill);
        board->Setka();
        EXPECT_EQ(st().MagnitShape, c.expected);
        EXPECT_EQ(st().magnitFill, c.fill);
    }
}

} // namespace
} // namespace game::test
