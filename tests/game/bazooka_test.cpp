// Shells and rockets: their paths, hits, kills, stock and the step timer.
#include "weaponsfixture.h"

namespace game::test {
namespace {

// The tests share one course: place the players, arm with mode 1 for the shell or 4 for the
// rocket, then press a direction key. The press makes the first step of the flight itself, and
// fly() runs the remaining ones by the timer and returns how many ticks it took.
class Projectiles : public WeaponTest {};

// Only the beginning of the note; the tests append the name of the player hit and "....".
const std::string kShellNote = "Уведомление.\r\nВ результате артобстрела был подбит игрок ";
const std::string kRocketNote =
    "Уведомление.\r\nВ результате ракетно-бомбового удара был подбит игрок ";

// Used for both weapons. A shell stops at one player, so its test reads only the first entry of
// hit, while a rocket may hit several.
struct PathCase {
    const char* what;
    Placed shooter;
    char key;
    std::vector<Placed> others;
    std::vector<int> hit; // players hit, in order; empty for a miss
    int steps;            // steps of the flight, the one at the key press included
};

TEST_F(Projectiles, ShellPaths)
{
    // A cell is 300 units wide, so steps follow from the distance: from x 3000 to 3900 is 3 steps.
    // The limit is 15 steps: 2100 + 15 * 300 = 6600 is hit, 6900 is not. A flight that leaves the
    // board counts the step that leaves it: from y 5400 the shell passes 5700 and ends at 6000,
    // which makes 2.
    const PathCase cases[] = {
        {"the nearer of two on the line",
         {1, 3000, 3000},
         '6',
         {{2, 3900, 3000}, {3, 4500, 3000}, {4, 8700, 0}},
         {2},
         3},
        {"over a dead player and empty nodes",
         {1, 3000, 3000},
         '6',
         {{2, 3300, 3000, false}, {3, 4200, 3000}, {4, 8700, 0}},
         {3},
         4},
        {"15 steps away is hit", {1, 2100, 3000}, '6', {{2, 6600, 3000}}, {2}, 15},
        {"16 steps away is out of reach", {1, 2100, 3000}, '6', {{2, 6900, 3000}}, {}, 16},
        {"from the left edge to the left", {1, 2100, 3000}, '4', {{2, 1800, 3000}}, {}, 1},
        {"off the bottom", {1, 3000, 5400}, '2', {{2, 3000, 6000}}, {}, 2},
        {"off the top", {1, 3000, 300}, '8', {}, {}, 2},
        {"up and to the right", {1, 3000, 3000}, '9', {{2, 3900, 2100}}, {2}, 3},
        {"down and to the left", {1, 3000, 3000}, '1', {{2, 2700, 3300}}, {2}, 1},
        {"beside the line is missed", {1, 3000, 3000}, '6', {{2, 3900, 3300}}, {}, 16},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A case with three other players needs a race of four; the rest are run with two, even
        // where the table places nobody else.
        startRace(c.others.size() < 3 ? 2 : 4);
        place({c.shooter});
        place(c.others);
        arm(1);
        std::vector<int16_t> lifesBefore;
        // Players are numbered from 1, so slot 0 is copied as well to let the same index serve
        // both arrays.
        for (int i = 0; i <= 4; ++i) {
            lifesBefore.push_back(race.G[i].Lifes);
        }

        press(c.key);
        // A flight of one step is already over when press returns, so the lock can be demanded
        // only of longer ones.
        EXPECT_TRUE(race.InputLock || c.steps == 1) << "the keyboard waits for the shell";
        const int ticks = fly();

        EXPECT_EQ(ticks, c.steps - 1);
        // The timer is started anew for each remaining step. A flight of 3 steps gives two entries
        // of 150, a flight of one step an empty list.
        EXPECT_EQ(intervalsOf(Timer::WaitTimer), std::vector<int>(c.steps - 1, 150));
        // The stock goes from 9 to 8 for a miss as well as for a hit.
        EXPECT_EQ(race.G[1].Bazuka, 8);
        expectBackToMoving();
        for (int i = 1; i <= race.NumGamers; ++i) {
            // The empty check comes first, as a miss has no hit[0] to read.
            const bool isHit = !c.hit.empty() && c.hit[0] == i;
            EXPECT_EQ(race.G[i].Lifes, lifesBefore[i] - (isHit ? 1 : 0)) << "player " << i;
        }
        if (c.hit.empty()) {
            EXPECT_EQ(st().lblMes, "Промах! Игрок продолжает ход...");
            EXPECT_TRUE(host.boxes.empty());
        } else {
            const TGamer& t = race.G[c.hit[0]];
            EXPECT_EQ(st().lblMes, "Попадание!!! Игрок продолжает ход...");
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, kShellNote + t.Name + "....");
            EXPECT_EQ(host.boxes[0].icon, Icon::Exclamation);
            // The target picture stays on the player hit. Its corner lies half a cell up and left
            // of the node: a player at (3900, 3000) gives (3750, 2850).
            EXPECT_EQ(std::make_pair(st().shpTarg.left, st().shpTarg.top),
                      std::make_pair(t.CX - 150, t.CY - 150));
        }
        // A wound draws nothing on the surface; only a kill leaves a mark.
        EXPECT_TRUE(host.draws.empty());
    }
}

TEST_F(Projectiles, ShellTravelsOneCellPerTick)
{
    startRace(2);
    place({{1, 3000, 3000}, {2, 8700, 5700}});
    arm(1);
    press('3');
    EXPECT_TRUE(st().shpTarg.visible);
    // The press has already moved the shell one cell down and right to (3300, 3300), and the
    // corner is 150 less on each axis.
    EXPECT_EQ(std::make_tuple(st().shpTarg.left, st().shpTarg.top), std::make_tuple(3150, 3150));
    // ShotDY is -1 for a downward flight while the screen's y grows, so the two signs are
    // opposite. ShotSteps is still 0 since it counts timer ticks, not the step of the press.
    EXPECT_EQ(std::make_tuple(race.ShotDX, race.ShotDY, race.ShotSteps), std::make_tuple(1, -1, 0));
    expectFrameHidden(st());
    EXPECT_FALSE(running(Timer::TargTimer));
    board->onTimer(Timer::WaitTimer);
    EXPECT_EQ(std::make_tuple(st().shpTarg.left, st().shpTarg.top), std::make_tuple(3450, 3450));
    EXPECT_EQ(race.ShotSteps, 1);

    // keys are ignored in flight, Esc included
    press(27);
    press('6');
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(race.WeaponMode, 1);
}

TEST_F(Projectiles, ShellNeverHitsTheShooter)
{
    startRace(2);
    place({{1, 3000, 3000}, {2, 8700, 5700}});
    race.WeaponMode = 1;
    // The corner (2850, 2850) puts the centre of the shell on (3000, 3000), where the shooter
    // stands. With a shift of (0, 0) below, the step is judged on that very node.
    st().shpTarg = {2850, 2850, 255, 255, true};
    board->BazukaEXE(0, 0); // the shell on the shooter's own node
    EXPECT_EQ(race.G[1].Lifes, 10);
    // The flight is not ended by the shooter: the timer still runs for the next step.
    EXPECT_TRUE(running(Timer::WaitTimer));
    EXPECT_EQ(race.WeaponMode, 1);
}

TEST_F(Projectiles, ShellKills)
{
    struct Case {
        int players;
        bool raceEnds;
    };
    // The same kill with three players and with two; in the second it also decides the race.
    for (const Case& c : {Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(c.players);
        startRace(c.players);
        place({{1, 3000, 3000}, {2, 3600, 3000, true, 1}});
        arm(1);
        // An unusual fill, so that the check of the circle shows it was taken from the current
        // setting and not from a fixed colour.
        st().fillColor = Rgb{1, 2, 3};

        press('6');
        fly();

        EXPECT_FALSE(race.G[2].Alive);
        EXPECT_EQ(race.G[2].Lifes, 0);
        std::vector<std::string> expected = {kShellNote + "Боря....", ".... и забит!",
                                             "Внимание! Забит игрок Боря!"};
        if (c.raceEnds) {
            expected.push_back("Выиграл игрок : Аня");
        }
        EXPECT_EQ(boxTexts(), expected);
        EXPECT_EQ(host.boxes[1].icon, Icon::Exclamation);
        const std::vector<Draw> circles = host.circles();
        // The mark of a kill has a radius of 30 and lies on the victim's node.
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(std::make_tuple(circles[0].x1, circles[0].y1, circles[0].radius),
                  std::make_tuple(3600, 3000, 30));
        EXPECT_EQ(circles[0].color, (Rgb{4, 0, 0})) << "raw value 4, not palette red";
        EXPECT_EQ(circles[0].fill, std::optional<Rgb>(Rgb{1, 2, 3})) << "the current fill";
        EXPECT_EQ(board->closed(), c.raceEnds);
        // When the kill ends the race, the board closes before the shell is taken from the stock,
        // so the count stays at 9.
        EXPECT_EQ(race.G[1].Bazuka, c.raceEnds ? 9 : 8) << "the shell is counted after the boxes";
        if (!c.raceEnds) {
            EXPECT_EQ(st().GList, (std::vector<std::string>{"Аня (10)", "Вера (10)"}));
            expectBackToMoving();
        }
    }
}

// A rocket hits living players on nodes next to its own, costs each of them 2 lives and spares the
// shooter.
TEST_F(Projectiles, RocketPaths)
{
    // In the first case the rocket passes (3300, 2700) and reaches (3600, 2400), which is next to
    // both players, so both are hit at step 2. At the far end, the 18th node from (2100, 5700) is
    // (7500, 300): a player standing on it is already reached from the 17th, one at (7800, 300)
    // only from the 18th, and one at (8100, 0) not at all.
    const PathCase cases[] = {
        {"two beside the path at the same step",
         {1, 3000, 3000},
         '9',
         {{2, 3900, 2700}, {3, 3600, 2100}},
         {2, 3},
         2},
        {"next to the shooter on its first step", {1, 3000, 3000}, '3', {{2, 8700, 0}}, {}, 10},
        {"on the 18th node, so next to the 17th", {1, 2100, 5700}, '9', {{2, 7500, 300}}, {2}, 17},
        {"next to the 18th node", {1, 2100, 5700}, '9', {{2, 7800, 300}}, {2}, 18},
        {"the 19th step is out of reach", {1, 2100, 5700}, '9', {{2, 8100, 0}}, {}, 19},
        {"off the left edge at once", {1, 2100, 3000}, '7', {{2, 1800, 2700}}, {}, 1},
        {"down and to the left", {1, 3000, 3000}, '1', {{2, 2400, 3600}}, {2}, 1},
        {"a dead player is passed by",
         {1, 3000, 3000},
         '7',
         {{2, 2700, 2700, false}, {3, 2100, 2400}},
         {3},
         2},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        startRace(c.others.size() < 2 ? 2 : 3);
        place({c.shooter});
        place(c.others);
        arm(4);
        std::vector<int16_t> lifesBefore;
        for (int i = 0; i <= 3; ++i) {
            lifesBefore.push_back(race.G[i].Lifes);
        }

        press(c.key);
        // The direction is kept as the digit of the key, and the same digit picks the picture in
        // imgR.
        EXPECT_EQ(race.RocketDir, c.key - '0');
        const int ticks = fly();

        EXPECT_EQ(ticks, c.steps - 1);
        // Rocket steps are 100 ms apart, against 150 for a shell.
        EXPECT_EQ(intervalsOf(Timer::WaitTimer), std::vector<int>(c.steps - 1, 100));
        EXPECT_EQ(race.G[1].Rocket, 2) << "one rocket, however many are hit";
        EXPECT_FALSE(st().imgR[c.key - '0'].visible);
        expectBackToMoving();
        std::vector<std::string> notes;
        for (int i = 1; i <= race.NumGamers; ++i) {
            bool isHit = false;
            for (int h : c.hit) {
                isHit = isHit || h == i;
            }
            EXPECT_EQ(race.G[i].Lifes, lifesBefore[i] - (isHit ? 2 : 0)) << "player " << i;
            if (isHit) {
                // Notes are gathered by player number, which is the order the boxes must have when
                // several players are hit at once.
                notes.push_back(kRocketNote + race.G[i].Name + "....");
            }
        }
        EXPECT_EQ(boxTexts(), notes);
        EXPECT_EQ(st().lblMes, c.hit.empty() ? "Промах! Игрок продолжает ход..."
                                             : "Попадание!!! Игрок продолжает ход...");
    }
}

TEST_F(Projectiles, RocketPictureFollowsItsNode)
{
    startRace(2);
    place({{1, 4500, 3000}, {2, 8700, 5700}});
    arm(4);
    press('7');
    // A reference, not a copy: the checks after the tick read the moved picture through it.
    const ControlRect& r = st().imgR[7];
    EXPECT_TRUE(r.visible);
    // The picture's corner is 180 units up and left of its node, so the first node (4200, 2700)
    // gives (4020, 2520).
    EXPECT_EQ(std::make_tuple(r.left, r.top), std::make_tuple(4500 - 300 - 180, 3000 - 300 - 180));
    board->onTimer(Timer::WaitTimer);
    EXPECT_EQ(std::make_tuple(r.left, r.top), std::make_tuple(4500 - 600 - 180, 3000 - 600 - 180));
    // Two nodes are passed but only one is counted, as the step of the press is not included.
    EXPECT_EQ(race.RocketSteps, 1);
    for (int key : {1, 3, 9}) {
        EXPECT_FALSE(st().imgR[key].visible);
    }
}

TEST_F(Projectiles, RocketKills)
{
    // The values lie around the 2 lives a rocket takes: 1 and 2 are fatal, 3 leaves one life.
    for (int16_t lifes : {1, 2, 3}) {
        SCOPED_TRACE(lifes);
        startRace(3);
        // Боря is next to the rocket's first node (3300, 2700), so the hit comes with the key
        // press.
        place({{1, 3000, 3000}, {2, 3300, 2400, true, lifes}, {3, 8700, 5700}});
        arm(4);
        press('9');
        fly();
        const bool dies = lifes <= 2;
        EXPECT_EQ(race.G[2].Alive, !dies);
        // The result is not cut off at zero: a player with 1 life ends with -1.
        EXPECT_EQ(race.G[2].Lifes, lifes - 2);
        std::vector<std::string> expected = {kRocketNote + "Боря...."};
        if (dies) {
            expected.push_back("....Он не избежал смертельного чмана !");
            expected.push_back("Внимание! Забит игрок Боря!");
        }
        EXPECT_EQ(boxTexts(), expected);
        ASSERT_EQ(host.circles().size(), dies ? 1u : 0u);
        if (dies) {
            EXPECT_EQ(host.circles()[0].color, (Rgb{4, 0, 0}));
            EXPECT_EQ(host.circles()[0].radius, 30);
        }
        EXPECT_EQ(race.G[1].Rocket, 2);
        expectBackToMoving();
    }
}

TEST_F(Projectiles, RefusedKeyUsesNothingAndTheNextKeyFires)
{
    struct Case {
        int32_t mode;
        char refused, fired;
    };
    // A shell refuses 5 and the space, a rocket also refuses straight directions such as 8, since
    // it flies only diagonally.
    for (const Case& c :
         {Case{1, '5', '6'}, Case{1, ' ', '2'}, Case{4, '8', '9'}, Case{4, ' ', '1'}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " '" << c.refused << "'");
        startRace(2);
        place({{1, 4500, 3000}, {2, 8700, 5700}});
        arm(c.mode);
        press(c.refused);
        EXPECT_EQ(race.G[1].Bazuka, 9);
        EXPECT_EQ(race.G[1].Rocket, 3);
        EXPECT_FALSE(running(Timer::WaitTimer));
        EXPECT_FALSE(st().shpTarg.visible);
        // The refusal shows one box, starts no flight and leaves the weapon armed, so the next
        // press needs no new arm call.
        ASSERT_EQ(host.boxes.size(), 1u);

        press(c.fired);
        EXPECT_EQ(race.WeaponMode, c.mode);
        EXPECT_TRUE(race.InputLock);
        EXPECT_TRUE(running(Timer::WaitTimer));
        if (c.mode == 4) {
            EXPECT_EQ(race.RocketDir, c.fired - '0');
        } else {
            EXPECT_TRUE(st().shpTarg.visible);
        }
    }
}

TEST_F(Projectiles, StepTimerInOtherModesDoesNothing)
{
    startRace(2);
    place({{1, 3000, 3000}, {2, 8700, 5700}});
    arm(1);
    press('6');
    ASSERT_TRUE(running(Timer::WaitTimer));
    race.WeaponMode = 2; // as if another rule had changed the mode under the flight
    const ControlRect before = st().shpTarg;
    // The tick finds a mode without a flight: it stops the timer and leaves the shell's picture
    // and step count alone.
    board->onTimer(Timer::WaitTimer);
    EXPECT_FALSE(running(Timer::WaitTimer));
    EXPECT_EQ(st().shpTarg, before);
    EXPECT_EQ(race.ShotSteps, 0);

    race.WeaponMode = 4;
    race.RocketDir = 5; // no rocket goes that way
    // The previous tick cleared this flag. It is set by hand so that the check below proves this
    // tick stopped the timer.
    st().timerRunning[static_cast<int>(Timer::WaitTimer)] = true;
    board->onTimer(Timer::WaitTimer);
    EXPECT_FALSE(running(Timer::WaitTimer));
    // The step is counted even though no rocket moves, but none is taken from the stock.
    EXPECT_EQ(race.RocketSteps, 1);
    EXPECT_EQ(race.G[1].Rocket, 3);
}

// The window closes while a box of a hit is open: nothing more happens.
TEST_F(Projectiles, NothingAfterTheBoardClosesInsideAHitBox)
{
    struct Case {
        int32_t mode;
        char key;
        const char* box;
    };
    // Each weapon shows three boxes for a fatal hit: the note, the death and the announcement.
    // Each row closes the board inside another of them, found by a piece of its text.
    const Case cases[] = {
        {1, '6', "артобстрела"},  {1, '6', "и забит"}, {1, '6', "Забит игрок"},
        {4, '9', "ракетно-бомб"}, {4, '9', "чмана"},   {4, '9', "Забит игрок"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        startRace(3);
        // player 2 on the shell's second node and next to the rocket's second node
        place({{1, 3000, 3000}, {2, 3600, 3000, true, 1}, {3, 3600, 2100}});
        arm(c.mode);
        std::string raceAt, boardAt;
        size_t boxes = 0, draws = 0, starts = 0;
        // The snapshots are taken after close(), so changes made by closing itself are part of
        // them, and any difference found later comes from code that went on after the box
        // returned.
        host.duringBox(c.box, [&] {
            board->close();
            raceAt = dumpRace(race);
            boardAt = dumpBoard(st());
            boxes = host.boxes.size();
            draws = host.draws.size();
            starts = host.started.size();
        });
        // The rocket's boxes open within this press, as its first node (3300, 2700) already
        // touches player 2. The shell needs one tick of fly() to reach him.
        press(c.key);
        fly();
        ASSERT_TRUE(board->closed());
        EXPECT_EQ(dumpRace(race), raceAt);
        EXPECT_EQ(dumpBoard(st()), boardAt);
        EXPECT_EQ(host.boxes.size(), boxes);
        EXPECT_EQ(host.draws.size(), draws);
        EXPECT_EQ(host.started.size(), starts);
        // The shell is counted after the boxes, so a board closed inside one of them keeps all 9.
        EXPECT_EQ(race.G[1].Bazuka, 9);
    }
}

} // namespace
} // namespace game::test
