// Preparing the board: labels, grid, markers, the move-choice frame and the blink.
#include "boardfixture.h"

namespace game::test {
namespace {

// Coordinates are in surface units, 300 to a cell, with the board starting at x 2100 and y 0. Most
// checks read the host's log of draws and timer starts, so what the log holds before the tested
// call matters.
class BoardDraw : public BoardTest {};

TEST_F(BoardDraw, PreparesTheRace)
{
    for (bool guidance : {true, false}) {
        SCOPED_TRACE(guidance);
        // The host outlives the pass, and the timer starts and discs are checked as exact totals,
        // so the log of the first pass must go.
        host.clearLog();
        createBoard(3);
        race.SelTargOn = guidance;
        race.G[1].Lifes = 7;
        // These values are set so that FLoad has to replace them: the blink phase, the minutes and
        // the hidden label must all be reset, and the positions follow from the height.
        st().windowHeight = 9000;
        st().Mig = true;
        st().Minute = 12;
        st().lblVisible = false;

        board->FLoad();

        EXPECT_EQ(st().lblTop, 8000);
        EXPECT_EQ(st().lblMesTop, 7745);
        EXPECT_EQ(st().frame1Height, 7000);
        EXPECT_EQ(st().lblCurG, "Аня");
        EXPECT_EQ(st().lblLifes, "7");
        EXPECT_FALSE(st().Mig);
        EXPECT_EQ(st().Minute, 0);
        EXPECT_TRUE(st().lblVisible);
        EXPECT_EQ(st().lbl, "Ходит игрок : Аня");
        EXPECT_EQ(st().caption,
                  "Krelvox® Бузилки™ Сшибайка - число играющих: 3, число погибших: 0");
        EXPECT_EQ(st().GList.size(), 3u);
        EXPECT_FALSE(race.InputLock);

        ASSERT_EQ(host.started.size(), 2u);
        EXPECT_EQ(host.started[0].timer, Timer::TargTimer);
        EXPECT_EQ(host.started[0].intervalMs, 400);
        EXPECT_EQ(host.started[1].timer, Timer::NTTimer);
        EXPECT_EQ(host.started[1].intervalMs, 1000);

        if (guidance) {
            // The first player stands still at (2100, 0), so his frame begins one cell up and
            // left, partly outside the grid.
            expectFrame(st(), 1800, -300);
        } else {
            expectFrameHidden(st());
        }

        // the grid first, then one disc per player in his colour
        ASSERT_FALSE(host.draws.empty());
        EXPECT_EQ(host.draws[0].kind, Draw::Kind::Clear);
        const std::vector<Draw> discs = host.circles();
        ASSERT_EQ(discs.size(), 3u);
        for (int i = 1; i <= 3; ++i) {
            // Players count from 1 and the discs from 0.
            const Draw& d = discs[i - 1];
            EXPECT_EQ(std::make_tuple(d.x1, d.y1, d.radius),
                      std::make_tuple(race.G[i].CX, race.G[i].CY, 40));
            EXPECT_EQ(d.color, colorOf(i));
            EXPECT_EQ(d.fill, colorOf(i));
        }
    }
}

TEST_F(BoardDraw, LockIsHeldUntilTheBoardIsReady)
{
    createBoard(2);
    race.InputLock = false;
    bool lockedWhileDrawing = false;
    // Looks at the lock when the surface is cleared, which is the first drawing act, and then
    // passes the call on so that the log stays complete.
    struct Spy : FakeHost {
        bool* seen;
        Race* r;
        void clearSurface() override
        {
            *seen = r->InputLock;
            FakeHost::clearSurface();
        }
    } spy;
    // Both pointers are used in clearSurface and have no initial value, so they must be set before
    // the board can draw.
    spy.seen = &lockedWhileDrawing;
    spy.r = &race;
    Board b(race, spy, random);
    // Released again after the board is built, so a lock seen while drawing can come only from
    // FLoad.
    race.InputLock = false;
    b.FLoad();
    EXPECT_TRUE(lockedWhileDrawing);
    EXPECT_FALSE(race.InputLock);
}

TEST_F(BoardDraw, Grid)
{
    // 18 and 10 are the last column and row. The columns begin at 7, so x runs from 7 * 300 = 2100
    // to 18 * 300 = 5400.
    createBoard(2, 18, 10);
    board->Setka();

    ASSERT_FALSE(host.draws.empty());
    EXPECT_EQ(host.draws[0].kind, Draw::Kind::Clear);
    std::vector<int32_t> xs, ys;
    for (const Draw& d : host.lines()) {
        EXPECT_EQ(d.color, (Rgb{128, 128, 128}));
        // Equal x values mark a vertical line; anything else must be horizontal, which the other
        // branch asserts.
        if (d.x1 == d.x2) {
            EXPECT_EQ(std::make_pair(d.y1, d.y2), std::make_pair(0, 3000));
            xs.push_back(d.x1);
        } else {
            ASSERT_EQ(d.y1, d.y2);
            EXPECT_EQ(std::make_pair(d.x1, d.x2), std::make_pair(2100, 5400));
            ys.push_back(d.y1);
        }
    }
    std::vector<int32_t> wantX, wantY;
    for (int32_t x = 2100; x <= 5400; x += 300) {
        wantX.push_back(x);
    }
    for (int32_t y = 300; y <= 3000; y += 300) {
        wantY.push_back(y);
    }
    EXPECT_EQ(xs, wantX);
    EXPECT_EQ(ys, wantY) << "no line along the top row";
    // Columns 7 to 18 make 12 lines, rows 1 to 10 make 10.
    EXPECT_EQ(xs.size(), 12u);
    EXPECT_EQ(ys.size(), 10u);
    EXPECT_FALSE(st().MagnitShape.visible) << "the field is off";
}

TEST_F(BoardDraw, GridOnAWideBoardPassesSixteenBits)
{
    createBoard(2, 130, 60);
    board->Setka();
    const std::vector<Draw> l = host.lines();
    // 130 - 7 + 1 = 124 vertical lines come first, then 60 horizontal ones. The last column is at
    // 130 * 300 = 39000, beyond the 32767 a signed 16-bit number can hold.
    ASSERT_EQ(l.size(), 124u + 60u);
    EXPECT_EQ(l[123].x1, 39000);
    EXPECT_EQ(l.back().x2, 39000);
    EXPECT_EQ(l.back().y1, 18000);
}

TEST_F(BoardDraw, DeadPlayersGetNoMarker)
{
    createBoard(4);
    race.G[2].Alive = false;
    board->FLoad();
    const std::vector<Draw> discs = host.circles();
    // The discs keep the order of the players but close up over the dead one, so index 1 here is
    // player 3.
    ASSERT_EQ(discs.size(), 3u);
    EXPECT_EQ(std::make_pair(discs[0].x1, discs[0].y1), std::make_pair(2100, 0));
    EXPECT_EQ(std::make_pair(discs[1].x1, discs[1].y1), std::make_pair(2100, 5700));
    EXPECT_EQ(std::make_pair(discs[2].x1, discs[2].y1), std::make_pair(8700, 0));
    EXPECT_EQ(st().GList.size(), 3u);
}

TEST_F(BoardDraw, MarkerAnnouncesTheCurrentPlayer)
{
    startRace(3);
    // The marker drawn is that of player 3 while the turn is with player 2, so the test tells
    // whose name goes into the labels.
    race.CurG = 2;
    board->GamerStart(3);
    ASSERT_EQ(host.circles().size(), 1u);
    EXPECT_EQ(host.circles()[0].x1, 2100);
    EXPECT_EQ(host.circles()[0].y1, 5700);
    EXPECT_EQ(host.circles()[0].fill, colorOf(3));
    EXPECT_EQ(st().lbl, "Ходит игрок : Боря");
    // With Schet at 8 the message need not contain a name, so the check is skipped for it.
    if (race.Schet != 8) {
        EXPECT_NE(st().lblMes.find("Боря"), std::string::npos) << st().lblMes;
    }
}

TEST_F(BoardDraw, MoveChoiceFrame)
{
    createBoard(2);
    // A position and a shift: the move would end at (2400, 300), and the frame reaches one cell
    // around that point.
    put(1, 2100, 0, 300, 300);

    race.SelTargOn = false;
    board->ShowTarg(1);
    expectFrameHidden(st());

    race.SelTargOn = true;
    board->ShowTarg(1);
    expectFrame(st(), 2100, 0); // from (2100, 0) to (2700, 600)

    board->HideTarg();
    expectFrameHidden(st());

    // aiming shows the frame around the player whatever the option says
    race.SelTargOn = false;
    // The frame is centred on the player's node (2100, 0), not on the end of his move as in
    // ShowTarg.
    board->ShowBazukaTarg();
    expectFrame(st(), 1800, -300);
    board->HideTarg();

    put(2, 8700, 5700, -600, 0);
    race.SelTargOn = true;
    board->ShowTarg(2);
    // 8700 - 600 = 8100 is the end of the move, and one cell less on each axis gives (7800, 5400).
    expectFrame(st(), 7800, 5400);
}

TEST_F(BoardDraw, BlinkPhases)
{
    startRace(2);
    ASSERT_TRUE(running(Timer::TargTimer));
    ASSERT_FALSE(st().Mig);
    // Three ticks show both phases and the return to the first. The fill alternates between colour
    // 15 and the player's own, and the outline changes with it.
    board->onTimer(Timer::TargTimer);
    board->onTimer(Timer::TargTimer);
    board->onTimer(Timer::TargTimer);
    const std::vector<Draw> c = host.circles();
    ASSERT_EQ(c.size(), 3u);
    for (const Draw& d : c) {
        EXPECT_EQ(std::make_tuple(d.x1, d.y1, d.radius), std::make_tuple(2100, 0, 40));
    }
    EXPECT_EQ(c[0].fill, qbColor(15));
    EXPECT_EQ(c[0].color, colorOf(1));
    EXPECT_EQ(c[1].fill, colorOf(1));
    EXPECT_EQ(c[1].color, qbColor(4));
    EXPECT_EQ(c[2].fill, qbColor(15));
    // Each tick flips Mig, so from false an odd number of ticks leaves it true.
    EXPECT_TRUE(st().Mig);

    // a stopped blink draws nothing
    press('6');
    // Cleared after the press, so that only drawing caused by the tick would be seen.
    host.clearLog();
    board->onTimer(Timer::TargTimer);
    EXPECT_TRUE(host.draws.empty());
}

} // namespace
} // namespace game::test
