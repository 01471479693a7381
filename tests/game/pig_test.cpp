// The battle pig: launch, random walk, explosion, time limit and the real-time option.
#include "weaponsfixture.h"

#include <cmath>
#include <cstdlib>

namespace game::test {
namespace {

struct Landing {
    int16_t vx, vy; // the velocity after the step
    int32_t x, y;   // the pig's node after the step
};

class Pig : public WeaponTest {
  protected:
    // Player 1 at (x, y) releases the pig with this key.
    void launch(char key, int32_t x = 3000, int32_t y = 3000)
    {
        put(1, x, y);
        arm(3);
        press(key);
    }

    int32_t pigX() const { return board->state().imgSwin.left + 180; }
    int32_t pigY() const { return board->state().imgSwin.top + 180; }

    // Where the next step takes the pig: one cell up or down per axis, a draw each, x first.
    Landing nextStep() const
    {
        Random copy = random;
        auto speed = [&copy](int16_t v) {
            v = static_cast<int16_t>(std::clamp<int>(v, -3, 3));
            return static_cast<int16_t>(copy.unit() < 0.5 ? v - 1 : v + 1);
        };
        Landing l;
        l.vx = speed(board->state().StartX);
        l.vy = speed(board->state().StartY);
        l.x = pigX() + 300 * l.vx;
        l.y = pigY() - 300 * l.vy;
        return l;
    }

    void tick(Timer t) { board->onTimer(t); }

    std::string summary(const std::string& wounded, const std::string& killed) const
    {
        return "Последствия нашествия свина:\r\n\r\nРанены: " + wounded + "\r\nУбиты: " + killed;
    }
};

TEST_F(Pig, Launch)
{
    struct Case {
        char key;
        bool realTime;
        int32_t x, y; // the pig's node
    };
    const Case cases[] = {{'6', false, 3600, 3000}, {'5', false, 3000, 3000},
                          {' ', false, 3000, 3000}, {'7', false, 2400, 2400},
                          {'3', true, 3600, 3600},  {'8', true, 3000, 2400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key '" << c.key << "' real time " << c.realTime);
        startRace(2);
        race.RealTimeSwin = c.realTime;
        race.SelTargOn = true;
        launch(c.key);

        const ControlRect& swin = st().imgSwin;
        EXPECT_EQ(std::make_tuple(pigX(), pigY(), swin.width, swin.height, swin.visible),
                  std::make_tuple(c.x, c.y, 480, 480, true));
        Direction d;
        if (c.key != ' ') {
            keyDirection(c.key, d);
        }
        EXPECT_EQ(std::make_pair(st().StartX, st().StartY), std::make_pair(d.dx, d.dy));
        EXPECT_EQ(intervalsOf(Timer::SwinTimer), std::vector<int>{300});
        EXPECT_EQ(intervalsOf(Timer::SwinLock), std::vector<int>{30000});
        EXPECT_TRUE(race.SwinRunning);
        EXPECT_EQ(race.SwinOwner, 1);
        EXPECT_EQ(race.G[1].Swin, 2) << "counted off when the run ends";
        EXPECT_TRUE(host.boxes.empty());
        if (c.realTime) {
            EXPECT_EQ(race.WeaponMode, 0);
            EXPECT_FALSE(race.InputLock);
            EXPECT_FALSE(race.WeaponUsed);
            EXPECT_TRUE(running(Timer::TargTimer));
            expectFrame(st(), 2700, 2700);
        } else {
            EXPECT_EQ(race.WeaponMode, 3);
            EXPECT_TRUE(race.InputLock);
            EXPECT_FALSE(running(Timer::TargTimer));
            expectFrameHidden(st());
        }
    }
}

TEST_F(Pig, EachStepChangesEachAxisByOneCell)
{
    startRace(2);
    place({{1, 2100, 0}, {2, 8700, 5700}});
    launch('5', 5400, 3000);
    put(1, 2100, 0); // out of the way
    bool up[2] = {}, down[2] = {};
    for (int n = 0; n < 200; ++n) {
        const int16_t vx = static_cast<int16_t>(n % 9 - 4),
                      vy = static_cast<int16_t>(n / 9 % 9 - 4);
        st().imgSwin.left = 5400 - 180;
        st().imgSwin.top = 3000 - 180;
        st().StartX = vx;
        st().StartY = vy;
        const Landing expected = nextStep();
        ASSERT_TRUE(running(Timer::SwinTimer));
        const int refreshes = host.refreshes;

        tick(Timer::SwinTimer);

        const int16_t nx = st().StartX, ny = st().StartY;
        EXPECT_EQ(std::make_pair(nx, ny), std::make_pair(expected.vx, expected.vy));
        EXPECT_EQ(std::abs(nx - std::clamp<int>(vx, -3, 3)), 1);
        EXPECT_EQ(std::abs(ny - std::clamp<int>(vy, -3, 3)), 1);
        ASSERT_LE(std::abs(nx), 4);
        ASSERT_LE(std::abs(ny), 4);
        EXPECT_EQ(std::make_pair(pigX(), pigY()), std::make_pair(5400 + 300 * nx, 3000 - 300 * ny));
        EXPECT_EQ(host.refreshes, refreshes + 1) << "the new place shows at once";
        (nx > std::clamp<int>(vx, -3, 3) ? up : down)[0] = true;
        (ny > std::clamp<int>(vy, -3, 3) ? up : down)[1] = true;
    }
    EXPECT_TRUE(up[0] && down[0] && up[1] && down[1]);
    EXPECT_TRUE(race.SwinRunning);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Pig, WhereTheBoardEnds)
{
    struct Case {
        int32_t x, y;
        bool gone;
    };
    const Case cases[] = {{2100, 3000, false}, {1800, 3000, true}, {8700, 3000, false},
                          {9000, 3000, true},  {5400, 0, false},   {5400, -300, true},
                          {5400, 5700, false}, {5400, 6000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ',' << c.y);
        startRace(2);
        race.G[2].Swin = 2;
        place({{1, 5400, 2700}, {2, 5400, 3300}});
        launch('5', 5400, 2700);
        race.SwinOwner = 2;
        host.clearLog();
        st().imgSwin.left = c.x - 180;
        st().imgSwin.top = c.y - 180;

        board->SwinRun(0, 0);

        EXPECT_EQ(race.SwinRunning, !c.gone);
        EXPECT_EQ(running(Timer::SwinTimer), !c.gone);
        EXPECT_EQ(running(Timer::SwinLock), !c.gone);
        EXPECT_EQ(st().imgSwin.visible, !c.gone);
        if (c.gone) {
            EXPECT_EQ(st().lblMes, "Свин сгинул! Игрок продолжает ход...");
            EXPECT_EQ(race.G[2].Swin, 1) << "the owner pays";
            EXPECT_EQ(race.G[1].Swin, 2);
            expectBackToMoving();
        } else {
            EXPECT_EQ(race.WeaponMode, 3);
            EXPECT_TRUE(race.InputLock);
        }
        EXPECT_TRUE(host.boxes.empty());
    }
}

TEST_F(Pig, LaunchPlaceOffTheBoardIsAllowed)
{
    startRace(2);
    launch('8', 3000, 300); // two cells up from the top row
    EXPECT_EQ(std::make_pair(pigX(), pigY()), std::make_pair(3000, -300));
    EXPECT_TRUE(st().imgSwin.visible);
    EXPECT_TRUE(race.SwinRunning);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Pig, OnTheLaunchersOwnNodeHeIsHitAtOnce)
{
    startRace(2);
    place({{2, 8700, 5700}});
    launch('5', 5400, 3000);
    tick(Timer::SwinTimer);

    EXPECT_EQ(race.G[1].Lifes, 6);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, summary("Аня; ", ""));
    EXPECT_EQ(host.boxes[0].icon, Icon::Information);
    EXPECT_EQ(race.G[1].Swin, 1);
    EXPECT_FALSE(race.SwinRunning);
    EXPECT_FALSE(st().imgSwin.visible);
    EXPECT_FALSE(running(Timer::SwinLock));
    EXPECT_FALSE(running(Timer::SwinTimer));
    EXPECT_TRUE(running(Timer::SwinBumTimer));
    expectBackToMoving();
}

TEST_F(Pig, WoundedAndKilledInIndexOrder)
{
    startRace(5);
    place({{1, 2100, 0}, {5, 8700, 0}});
    launch('6', 2100, 0); // the pig starts at (2700, 0)
    put(1, 3000, 3000);   // the owner goes where the pig will not be
    st().imgSwin.left = 5400 - 180;
    st().imgSwin.top = 3000 - 180;
    const Landing l = nextStep();
    place({{2, l.x, l.y, true, 4},
           {3, l.x + 300, l.y - 300, true, 10},
           {4, l.x - 300, l.y, true, 5},
           {5, l.x + 600, l.y}});
    st().fillColor = Rgb{9, 9, 9};

    tick(Timer::SwinTimer);

    EXPECT_EQ(std::make_tuple(race.G[2].Lifes, race.G[3].Lifes, race.G[4].Lifes, race.G[5].Lifes),
              std::make_tuple(0, 6, 1, 10));
    EXPECT_FALSE(race.G[2].Alive);
    EXPECT_TRUE(race.G[4].Alive);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Внимание! Забит игрок Боря!",
                                                    summary("Вера; Гоша; ", "Боря; ")}));
    ASSERT_EQ(host.circles().size(), 1u);
    const Draw mark = host.circles()[0];
    EXPECT_EQ(std::make_tuple(mark.x1, mark.y1, mark.radius), std::make_tuple(l.x, l.y, 30));
    EXPECT_EQ(mark.color, (Rgb{15, 0, 0})) << "raw value 15, not palette white";
    EXPECT_EQ(mark.fill, std::optional<Rgb>(Rgb{9, 9, 9}));
    const std::vector<Draw> cross = host.lines();
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(std::make_tuple(cross[0].x1, cross[0].y1, cross[0].x2, cross[0].y2),
              std::make_tuple(l.x - 60, l.y - 60, l.x + 60, l.y + 60));
    EXPECT_EQ(std::make_tuple(cross[1].x1, cross[1].y1, cross[1].x2, cross[1].y2),
              std::make_tuple(l.x + 60, l.y - 60, l.x - 60, l.y + 60));
    EXPECT_EQ(cross[0].color, qbColor(4));
    EXPECT_EQ(cross[1].color, qbColor(4));
    EXPECT_EQ(st().GList,
              (std::vector<std::string>{"Аня (10)", "Вера (6)", "Гоша (1)", "Даша (10)"}));
    EXPECT_EQ(race.G[1].Swin, 1);
    EXPECT_EQ(race.CurG, 1);
    expectBackToMoving();

    // the explosion picture: bigger at once, back to its size a second later
    EXPECT_EQ(st().imgSwin, (ControlRect{l.x - 180 - 150, l.y - 180 - 150, 600, 600, false}));
    tick(Timer::SwinBumTimer);
    EXPECT_EQ(st().imgSwin, (ControlRect{l.x - 180 + 330, l.y - 180 + 330, 360, 360, false}));
    EXPECT_FALSE(running(Timer::SwinBumTimer));
}

TEST_F(Pig, DeadPlayersAreNotHit)
{
    startRace(3);
    launch('6', 5400, 3000);
    const Landing l = nextStep();
    place({{2, l.x, l.y, false}, {3, 8700, 5700}});
    put(1, 2100, 0);
    tick(Timer::SwinTimer);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(running(Timer::SwinTimer)) << "it walks on";
    EXPECT_TRUE(race.SwinRunning);
    EXPECT_EQ(race.G[2].Lifes, 10);
}

TEST_F(Pig, KillingTheCurrentPlayerPassesTheTurn)
{
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime);
        startRace(4);
        race.RealTimeSwin = realTime;
        race.SelTargOn = true;
        race.G[2].Alive = false;
        place({{3, 8700, 5700}, {4, 8700, 0}});
        launch('6', 5400, 3000);
        const Landing l = nextStep();
        place({{1, l.x, l.y, true, 4}});
        host.clearLog();

        tick(Timer::SwinTimer);

        EXPECT_FALSE(race.G[1].Alive);
        EXPECT_EQ(race.CurG, 3) << "the next living player";
        EXPECT_EQ(boxTexts(),
                  (std::vector<std::string>{"Внимание! Забит игрок Аня!", summary("", "Аня; ")}));
        EXPECT_FALSE(race.WeaponUsed) << "the new player may use a weapon in this turn";
        EXPECT_EQ(race.WeaponMode, 0);
        EXPECT_FALSE(race.InputLock);
        EXPECT_FALSE(running(Timer::Pause)) << "no pause for this change";
        EXPECT_TRUE(running(Timer::TargTimer));
        expectFrame(st(), 8400, 5400); // around player 3
        EXPECT_EQ(race.G[1].Swin, 1);
        // two explosions: when he fell and at the end
        EXPECT_EQ(std::make_pair(st().imgSwin.left, st().imgSwin.top),
                  std::make_pair(l.x - 180 - 300, l.y - 180 - 300));
    }
}

TEST_F(Pig, RaceEndsInTheExplosion)
{
    startRace(2);
    launch('6', 5400, 3000);
    const Landing l = nextStep();
    place({{2, l.x, l.y, true, 3}});
    put(1, 2100, 0);
    tick(Timer::SwinTimer);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Внимание! Забит игрок Боря!", "Выиграл игрок : Аня"}));
    EXPECT_EQ(race.G[1].Swin, 2) << "no summary, no count";
    for (bool r : st().timerRunning) {
        EXPECT_FALSE(r);
    }
}

TEST_F(Pig, TimeLimit)
{
    startRace(2);
    place({{2, 8700, 5700}});
    launch('5', 5400, 3000);
    tick(Timer::SwinLock);
    EXPECT_EQ(st().lblMes, "Время СВИНА вышло... Игрок продолжает ход...");
    EXPECT_FALSE(race.SwinRunning);
    EXPECT_EQ(race.G[1].Swin, 1);
    EXPECT_FALSE(st().imgSwin.visible);
    EXPECT_FALSE(running(Timer::SwinTimer));
    EXPECT_FALSE(running(Timer::SwinLock));
    expectBackToMoving();
    EXPECT_EQ(race.G[1].Lifes, 10);

    // a limit that comes after the run has ended does nothing
    st().timerRunning[static_cast<int>(Timer::SwinLock)] = true;
    st().lblMes = "дальше";
    const std::string raceBefore = dumpRace(race);
    tick(Timer::SwinLock);
    EXPECT_EQ(dumpRace(race), raceBefore);
    EXPECT_EQ(st().lblMes, "дальше");
    EXPECT_EQ(race.G[1].Swin, 1);
}

TEST_F(Pig, KeysAreIgnoredWhileItRuns)
{
    startRace(2);
    launch('6', 5400, 3000);
    host.clearLog();
    const std::string before = dumpRace(race);
    for (int code : {int('6'), 27, int(' '), 13}) {
        board->Form_KeyPress(code);
    }
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.draws.empty());
    EXPECT_EQ(dumpRace(race), before);
}

TEST_F(Pig, RealTimeEndStopsAShellInFlightWithoutCountingIt)
{
    startRace(2);
    race.RealTimeSwin = true;
    place({{2, 8700, 5700}});
    launch('6', 3000, 3000);
    ASSERT_FALSE(race.InputLock);
    press('5'); // player 1 makes his move; the pig runs on
    ASSERT_TRUE(running(Timer::Pause));
    tick(Timer::Pause);
    ASSERT_EQ(race.CurG, 2);
    arm(1);
    press('4');
    ASSERT_TRUE(running(Timer::WaitTimer));
    const ControlRect shell = st().shpTarg;

    tick(Timer::SwinLock);

    EXPECT_EQ(race.G[1].Swin, 1) << "the owner pays, not the current player";
    EXPECT_EQ(race.G[2].Swin, 2);
    EXPECT_EQ(race.G[2].Bazuka, 9) << "the stopped shell is not counted";
    EXPECT_EQ(race.WeaponMode, 0);
    EXPECT_FALSE(running(Timer::WaitTimer));
    EXPECT_FALSE(st().shpTarg.visible);
    EXPECT_EQ(std::make_pair(st().shpTarg.left, st().shpTarg.top),
              std::make_pair(shell.left, shell.top));
    EXPECT_FALSE(race.WeaponUsed) << "real time: he may arm again";
    EXPECT_FALSE(race.InputLock);
}

// A real-time pig that ends the race while a box of a move is open: the move stops there.
TEST_F(Pig, RealTimePigEndsTheRaceInsideAMoveBox)
{
    struct Case {
        const char* what;
        const char* box;
        std::function<void(const Landing&)> setup; // player 1 moves with '6'
        const char* winner;
    };
    const Case cases[] = {
        {"crash message", "врезался",
         [this](const Landing& l) {
             place({{1, 8700, 300}, {2, 2100, 5700}, {3, l.x, l.y, true, 4}});
         },
         "Выиграл игрок : Боря"},
        {"ramming kill", "Внимание! Забит игрок Боря",
         [this](const Landing& l) {
             place({{1, 2100, 300}, {2, 2400, 300}, {3, l.x, l.y, true, 4}});
         },
         "Выиграл игрок : Аня"},
        {"mine blast", "БУМ",
         [this](const Landing& l) {
             place({{1, 2100, 300}, {2, l.x, l.y, true, 4}, {3, l.x + 300, l.y - 300, true, 4}});
             layMine(3, 1, l.x, l.y + 300);
         },
         "Выиграл игрок : Аня"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startRace(3);
        race.RealTimeSwin = true;
        launch('6', 5400, 3000);
        const Landing l = nextStep();
        c.setup(l);
        host.clearLog();
        bool fired = false;
        std::string raceAt, boardAt;
        size_t draws = 0, boxes = 0, starts = 0;
        host.duringBox(c.box, [&] {
            fired = true;
            tick(Timer::SwinTimer);
        });
        host.onClose = [&] {
            raceAt = dumpRace(race);
            boardAt = dumpBoard(st());
            draws = host.draws.size();
            boxes = host.boxes.size();
            starts = host.started.size();
        };

        press('6');

        ASSERT_TRUE(fired);
        ASSERT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        EXPECT_EQ(host.boxes.back().text, c.winner);
        EXPECT_EQ(dumpRace(race), raceAt) << "the move touched the race after the end";
        EXPECT_EQ(dumpBoard(st()), boardAt);
        EXPECT_EQ(host.draws.size(), draws);
        EXPECT_EQ(host.boxes.size(), boxes);
        EXPECT_EQ(host.started.size(), starts);
        EXPECT_FALSE(running(Timer::Pause));
    }
}

// The window closes while the summary is open.
TEST_F(Pig, NothingAfterTheBoardClosesInsideTheSummary)
{
    startRace(3);
    place({{2, 8700, 5700}, {3, 8700, 0}});
    launch('5', 5400, 3000);
    std::string raceAt;
    host.duringBox("Последствия", [&] {
        board->close();
        raceAt = dumpRace(race);
    });
    tick(Timer::SwinTimer);
    ASSERT_TRUE(board->closed());
    EXPECT_EQ(dumpRace(race), raceAt);
    EXPECT_EQ(race.G[1].Swin, 2);
    EXPECT_FALSE(race.InputLock && !board->closed());
}

} // namespace
} // namespace game::test
