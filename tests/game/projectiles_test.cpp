// The bazooka's shell and the rocket: their paths, hits, kills, stock and step timer.
#include "weaponsfixture.h"

using namespace game;
using namespace gametest;

namespace {

// One flight to check. The key is a digit of the numeric keypad and gives the direction; each
// Placed names its player first, so the order of the list does not decide who is who.
struct PathCase {
    const char* what;
    Placed shooter;
    int key;
    std::vector<Placed> others;
    std::vector<int> hit; // the players hit, in order; empty for a miss
    int steps;            // steps of the flight, the one at the key press included
};

// Holds the check shared by the two path tables; the tests further down drive the flight tick by
// tick to look at what happens between the key press and the last message.
class Projectiles : public WeaponTest {
  protected:
    // Fires the armed weapon along a path and checks who is hit, after how many steps, the
    // timer, the stock and the way back to moving.
    void checkPath(const PathCase& c, Weapon w)
    {
        const int damage = w == Weapon::Bazooka ? 1 : 2;
        const int interval = w == Weapon::Bazooka ? kShellStepMs : kRocketStepMs;
        arm(w);
        // Choosing a roster row enables the preview, which gives the last check something to lose:
        // the choice survives a miss, while a hit rebuilds the roster and drops it.
        board->handle(game::RosterRowChosen{0});
        std::vector<int> livesBefore;
        for (const Racer& r : race().racers) {
            livesBefore.push_back(r.lives);
        }

        key(c.key);
        // A flight of one step is over within the key press itself, so there is no waiting
        // keyboard to be seen; the lock is checked only when ticks are still to come.
        if (c.steps > 1) {
            EXPECT_EQ(race().keyboard, Keyboard::Locked) << "the keyboard waits";
        }
        // The key press makes the first step, the timer the others. A shell from (10, 10) to a
        // player at (13, 10) is on (11, 10) at the press and needs two ticks more: three steps,
        // two ticks.
        const int ticks = fly(interval);
        EXPECT_EQ(ticks, c.steps - 1);
        // The timer is started anew for each further step and not after the last one, so its
        // starts equal the ticks. A flight that ends at the key press never starts it.
        EXPECT_EQ(host.starts[static_cast<int>(Timer::Projectile)], c.steps - 1);
        answerAll();

        expectBackToMoving();
        for (int i = 0; i < race().playerCount(); ++i) {
            const bool isHit = std::find(c.hit.begin(), c.hit.end(), i) != c.hit.end();
            EXPECT_EQ(race().racers[i].lives, livesBefore[i] - (isHit ? damage : 0))
                << "player " << i;
        }
        EXPECT_EQ(state().statusLine, c.hit.empty() ? "Промах! Игрок продолжает ход..."
                                                    : "Попадание!!! Игрок продолжает ход...");
        // In the path tables nobody who is hit has so few lives that he dies, so there is exactly
        // one box for each player hit and no dead mark is drawn.
        EXPECT_EQ(host.shown.size(), c.hit.size());
        for (const Box& b : host.shown) {
            EXPECT_EQ(b.icon, Icon::Exclamation);
        }
        EXPECT_TRUE(deadMarks(state().drawing).empty());
        EXPECT_EQ(view().previewEnabled, c.hit.empty()) << "a hit rebuilds the roster";
    }
};

TEST_F(Projectiles, ShellPaths)
{
    const Placed far1{1, {29, 19}}, far3{3, {29, 0}};
    // A shell flies over columns 7 to 29 and rows 0 to 19. It can hit on steps 1 to 15: from
    // column 7 a player in column 22 is hit, while one in column 23 is not, and the flight ends on
    // step 16. From column 26 it passes 27, 28 and 29 and leaves the board on step 4.
    const PathCase cases[] = {
        {"the nearer of two on the line",
         {0, {10, 10}},
         '6',
         {{1, {13, 10}}, {2, {15, 10}}, far3},
         {1},
         3},
        {"over a dead player and empty nodes",
         {0, {10, 10}},
         '6',
         {{1, {11, 10}, 10, false}, {2, {14, 10}}, far3},
         {2},
         4},
        {"not the player behind the shooter",
         {0, {10, 10}},
         '6',
         {{1, {9, 10}}, {2, {12, 10}}, far3},
         {2},
         2},
        {"15 steps away is hit", {0, {7, 10}}, '6', {{1, {22, 10}}}, {1}, 15},
        {"16 steps away is out of reach", {0, {7, 10}}, '6', {{1, {23, 10}}}, {}, 16},
        {"from the left edge to the left", {0, {7, 10}}, '4', {far1}, {}, 1},
        {"from the right edge to the right", {0, {29, 10}}, '6', {far1}, {}, 1},
        {"off the bottom", {0, {10, 18}}, '2', {far1}, {}, 2},
        {"off the top", {0, {10, 1}}, '8', {far1}, {}, 2},
        {"up and to the right", {0, {10, 10}}, '9', {{1, {13, 7}}}, {1}, 3},
        {"down and to the left", {0, {10, 10}}, '1', {{1, {9, 11}}}, {1}, 1},
        {"beside the line is missed", {0, {10, 10}}, '6', {{1, {13, 11}}}, {}, 16},
        {"with three cells to the edge", {0, {26, 10}}, '6', {{1, {10, 11}}}, {}, 4},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Placed> all = c.others;
        all.push_back(c.shooter);
        host = FakeHost{};
        // The far players only fill the seats and stand off the path. One other makes a race of
        // two, three others a race of four, so every seat has its place.
        startWith(smallRace(c.others.size() < 3 ? 2 : 4), all);
        checkPath(c, Weapon::Bazooka);
        // A miss costs a shell just as a hit does: the stock goes from 9 to 8 in every row of the
        // table.
        EXPECT_EQ(race().racers[0].shells, 8);
        if (!c.hit.empty()) {
            EXPECT_EQ(host.shown[0].text, shellNote(race().racers[c.hit[0]].name));
        }
    }
}

TEST_F(Projectiles, RocketPaths)
{
    // A rocket hits whoever stands on its node or on one of the eight around it, the shooter
    // excepted. From (10, 10) up and to the right it reaches (11, 9), near nobody, then (12, 8),
    // which touches both (13, 9) and (12, 7). Its last node that can hit is the 18th: from (7, 19)
    // that is (25, 1), which touches (26, 1) but not (27, 0).
    const PathCase cases[] = {
        {"two beside the path at the same step",
         {0, {10, 10}},
         '9',
         {{1, {13, 9}}, {2, {12, 7}}},
         {1, 2},
         2},
        {"next to the shooter on its first step", {0, {10, 10}}, '3', {{1, {29, 0}}}, {}, 10},
        {"on the 18th node, so next to the 17th", {0, {7, 19}}, '9', {{1, {25, 1}}}, {1}, 17},
        {"next to the 18th node", {0, {7, 19}}, '9', {{1, {26, 1}}}, {1}, 18},
        {"the 19th step is out of reach", {0, {7, 19}}, '9', {{1, {27, 0}}}, {}, 19},
        {"off the left edge at once", {0, {7, 10}}, '7', {{1, {29, 19}}}, {}, 1},
        {"down and to the left", {0, {10, 10}}, '1', {{1, {8, 12}}}, {1}, 1},
        {"a dead player is passed by",
         {0, {10, 10}},
         '7',
         {{1, {9, 9}, 10, false}, {2, {7, 8}}},
         {2},
         2},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Placed> all = c.others;
        all.push_back(c.shooter);
        host = FakeHost{};
        startWith(smallRace(c.others.size() < 2 ? 2 : 3), all);
        checkPath(c, Weapon::Rocket);
        EXPECT_EQ(race().racers[0].rockets, 2) << "one rocket, however many are hit";
        EXPECT_FALSE(race().rocket.has_value());
        // The notes are compared as a list, so the order counts too: players hit on the same step
        // are told in the order of their numbers.
        std::vector<std::string> notes;
        for (int i : c.hit) {
            notes.push_back(rocketNote(race().racers[i].name));
        }
        EXPECT_EQ(shownTexts(), notes);
    }
}

TEST_F(Projectiles, ShellTravelsOneCellPerTickAndKeysWait)
{
    startWith(smallRace(2), {{0, {10, 10}}, {1, {29, 0}}});
    arm(Weapon::Bazooka);
    key('3');
    ASSERT_TRUE(race().shell.has_value());
    // The key press already puts the shell on the first node, with its counter still at 0; each
    // tick moves it by the direction and adds one. Rows grow downwards, so 3 on the keypad is (1,
    // 1).
    EXPECT_EQ(*race().shell, (Shell{{11, 11}, {1, 1}, 0}));
    EXPECT_FALSE(state().moveFrame.has_value());
    EXPECT_FALSE(host.isRunning(Timer::Blink));
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    tick(Timer::Projectile);
    EXPECT_EQ(*race().shell, (Shell{{12, 12}, {1, 1}, 1}));

    // keys wait for the shell, the cancel key included
    const Race raceBefore = race();
    const BoardState stateBefore = state();
    for (int code : {27, int('6'), int(' '), 13}) {
        key(code);
    }
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(race(), raceBefore);
    EXPECT_EQ(state(), stateBefore);
}

TEST_F(Projectiles, RocketTravelsOneCellPerTickAlongItsDiagonal)
{
    startWith(smallRace(2), {{0, {15, 10}}, {1, {29, 19}}});
    arm(Weapon::Rocket);
    key('7');
    ASSERT_TRUE(race().rocket.has_value());
    EXPECT_EQ(*race().rocket, (Rocket{{14, 9}, {-1, -1}, 0, true}));
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    EXPECT_EQ(host.intervalOf(Timer::Projectile), kRocketStepMs);
    tick(Timer::Projectile);
    EXPECT_EQ(*race().rocket, (Rocket{{13, 8}, {-1, -1}, 1, true}));
    // On a flight that has hit nobody yet the stock is untouched, although the rocket left two
    // steps ago.
    EXPECT_EQ(race().racers[0].rockets, 3) << "counted when it ends";
}

TEST_F(Projectiles, ShellKills)
{
    // The same kill with three players and with two: in the first race two are left and play goes
    // on, in the second the shooter is the last one and the board closes.
    for (const int players : {3, 2}) {
        const bool raceEnds = players == 2;
        SCOPED_TRACE(players);
        host = FakeHost{};
        std::vector<Placed> placed = {{0, {10, 10}}, {1, {12, 10}, 1}};
        if (players == 3) {
            placed.push_back({2, {29, 19}});
        }
        startWith(smallRace(players), placed);
        arm(Weapon::Bazooka);
        key('6');
        fly(kShellStepMs);
        answerAll();

        EXPECT_FALSE(race().racers[1].alive);
        EXPECT_EQ(race().racers[1].lives, 0);
        // The boxes come in a fixed order: the hit, the remark that it was deadly, the
        // announcement of the death, and the winner only if the race is over.
        std::vector<std::string> expected = {shellNote("Боря"), ".... и забит!",
                                             "Внимание! Забит игрок Боря!"};
        if (raceEnds) {
            expected.push_back("Выиграл игрок : Аня");
        }
        EXPECT_EQ(shownTexts(), expected);
        EXPECT_EQ(host.shown[1].icon, Icon::Exclamation);
        const std::vector<Disc> marks = deadMarks(state().drawing);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].at, (Point{12, 10}));
        EXPECT_EQ(marks[0].outline, (Rgb{4, 0, 0})) << "near-black, not palette red";
        EXPECT_TRUE(marksOf<Cross>(state().drawing).empty()) << "no cross after a shot";
        EXPECT_EQ(board->closed(), raceEnds);
        EXPECT_EQ(race().racers[0].shells, raceEnds ? 9 : 8)
            << "the shell is counted after the boxes, unless the race has ended";
        if (!raceEnds) {
            // The dead player's row goes, and the rows left keep their player numbers: the second
            // row stands for player 2, so a row's place in the roster is not a player number.
            std::vector<RosterRow> roster = {{"Аня (10)", 0}, {"Вера (10)", 2}};
            EXPECT_EQ(view().roster, roster);
            expectBackToMoving();
        }
    }
}

TEST_F(Projectiles, RocketKills)
{
    // A rocket takes two lives and does not stop at zero: 1 becomes -1, 2 becomes 0, and both die;
    // 3 becomes 1 and he lives on.
    for (const int lives : {1, 2, 3}) {
        SCOPED_TRACE(lives);
        host = FakeHost{};
        startWith(smallRace(3), {{0, {10, 10}}, {1, {11, 8}, lives}, {2, {29, 19}}});
        arm(Weapon::Rocket);
        key('9'); // its first node (11,9) is next to player 1
        answerAll();
        const bool dies = lives <= 2;
        EXPECT_EQ(race().racers[1].alive, !dies);
        EXPECT_EQ(race().racers[1].lives, lives - 2);
        std::vector<std::string> expected = {rocketNote("Боря")};
        if (dies) {
            expected.push_back("....Он не избежал смертельного чмана !");
            expected.push_back("Внимание! Забит игрок Боря!");
        }
        EXPECT_EQ(shownTexts(), expected);
        const std::vector<Disc> marks = deadMarks(state().drawing);
        ASSERT_EQ(marks.size(), dies ? 1u : 0u);
        if (dies) {
            // The mark's own fill is put into the expected value, which leaves the fill out of
            // this comparison; it depends on what was drawn last and has its own test below.
            EXPECT_EQ(marks[0], (Disc{{11, 8}, DiscSize::DeadMark, {4, 0, 0}, marks[0].fill}));
        }
        EXPECT_EQ(race().racers[0].rockets, 2);
        expectBackToMoving();
    }
}

// The dead mark takes the board's last fill: the markers drawn at the start, player 2's last,
// then the blinking marker's, which goes on while the message is open.
TEST_F(Projectiles, DeadMarkTakesTheLastFill)
{
    struct Case {
        int blinks;
        Rgb fill;
    };
    // Without a blink the last fill is that of player 2's marker. The first blink paints the
    // shooter's marker white, the second paints it in his own colour again, and the mark takes
    // whichever came last.
    const Case cases[] = {{0, playerColor(2)}, {1, kWhite}, {2, playerColor(0)}};
    for (const Weapon w : {Weapon::Bazooka, Weapon::Rocket}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(w) << " blinks " << c.blinks);
            host = FakeHost{};
            // The target is hit at the key press by either weapon: the shell lands on (11, 10),
            // the rocket on (11, 9) beside it. The box is open at once, and the blinks counted
            // below are the only ticks before the mark is drawn.
            startWith(smallRace(3), {{0, {10, 10}}, {1, {11, 10}, 1}, {2, {29, 19}}});
            arm(w);
            key(w == Weapon::Bazooka ? '6' : '9');
            ASSERT_TRUE(boxOpen());
            for (int n = 0; n < c.blinks; ++n) {
                ASSERT_TRUE(tick(Timer::Blink));
            }
            answerAll();
            const std::vector<Disc> marks = deadMarks(state().drawing);
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_EQ(marks[0].fill, std::optional<Rgb>(c.fill));
        }
    }
}

TEST_F(Projectiles, RocketIsCountedAtTheFirstHitBeforeTheMessages)
{
    startWith(smallRace(3), {{0, {10, 10}}, {1, {13, 9}}, {2, {12, 7}}});
    arm(Weapon::Rocket);
    key('9');
    tick(Timer::Projectile); // the second node, (12,8), is next to both
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, rocketNote("Боря"));
    // The rocket is paid for before the first box opens, unlike the shell, which is counted after
    // the boxes. The count is looked at again at the end, since a second player hit must not cost
    // a second rocket.
    EXPECT_EQ(race().racers[0].rockets, 2);
    EXPECT_EQ(race().racers[1].lives, 8);
    // The second player's lives go down only when the first note is answered, so each note opens
    // with its own hit already counted and the next still to come.
    EXPECT_EQ(race().racers[2].lives, 10) << "each in turn";
    answer();
    EXPECT_EQ(topBox().text, rocketNote("Вера"));
    EXPECT_EQ(race().racers[2].lives, 8);
    answer();
    EXPECT_FALSE(boxOpen());
    EXPECT_EQ(race().racers[0].rockets, 2);
}

TEST_F(Projectiles, RefusedKeyUsesNothingAndTheNextKeyFires)
{
    const std::string self =
        "Вы не можете выстрелить в себя! Нажмите любую клавишу, кроме 5 (или пробела)";
    const std::string diagonal =
        "Вы не можете нажать эту клавишу, т.к. ракета летает только по диагонали!";
    struct Case {
        Weapon weapon;
        int refused, fired;
    };
    // The bazooka refuses only the two keys for the shooter's own node, 5 and the space. The
    // rocket refuses those and the four straight directions; the keys that fire it cover all four
    // diagonals.
    const Case cases[] = {
        {Weapon::Bazooka, '5', '6'}, {Weapon::Bazooka, ' ', '2'}, {Weapon::Rocket, '8', '9'},
        {Weapon::Rocket, '2', '3'},  {Weapon::Rocket, '4', '7'},  {Weapon::Rocket, '6', '1'},
        {Weapon::Rocket, '5', '9'},  {Weapon::Rocket, ' ', '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.weapon) << " '" << char(c.refused) << "'");
        host = FakeHost{};
        startWith(smallRace(2), {{0, {15, 10}, 10, true, {1, 0}}, {1, {29, 19}}});
        arm(c.weapon);
        // A copy of the whole racer, so the comparison after the refusal covers his lives and
        // place as well as his stock.
        const Racer stock = race().racers[0];

        key(c.refused);
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().text, c.weapon == Weapon::Bazooka ? self : diagonal);
        EXPECT_EQ(topBox().icon, Icon::Information);
        answer();

        EXPECT_EQ(race().racers[0], stock);
        // The refusal leaves the weapon armed, the keyboard free and the marker blinking, so the
        // next key can fire without the weapon being chosen again.
        EXPECT_EQ(race().armed, c.weapon);
        EXPECT_FALSE(race().shell.has_value());
        EXPECT_FALSE(race().rocket.has_value());
        EXPECT_FALSE(host.isRunning(Timer::Projectile));
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        EXPECT_TRUE(host.isRunning(Timer::Blink));
        EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{15, 10}))) << "aiming again";

        key(c.fired);
        EXPECT_EQ(race().armed, c.weapon);
        EXPECT_EQ(race().keyboard, Keyboard::Locked);
        EXPECT_TRUE(host.isRunning(Timer::Projectile));
        EXPECT_TRUE(c.weapon == Weapon::Bazooka ? race().shell.has_value()
                                                : race().rocket.has_value());
    }
}

// The key of the numeric keypad that gives this direction.
int keyFor(Point d)
{
    // The keypad's digits grow by 1 to the right and by 3 upwards, while rows grow downwards,
    // hence the minus. (1, -1) gives 5 + 1 + 3 = 9 and (-1, 1) gives 5 - 1 - 3 = 1. It holds for
    // parts from -1 to 1.
    return '5' + d.x - 3 * d.y;
}

// A real-time pig kills the shooter while the message of his hit is open, and the turn moves
// on: he pays for his shot once, the player who takes over nothing.
TEST_F(Projectiles, ShooterPaysOnceWhenTheTurnMovesOnDuringTheMessages)
{
    for (const Weapon w : {Weapon::Bazooka, Weapon::Rocket}) {
        SCOPED_TRACE(static_cast<int>(w));
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        const Point from{15, 10};
        const std::vector<Placed> base = {{0, from, 4}, {2, {29, 19}}};
        // The pig's direction has to be known before player 1 is placed, since his node is worked
        // out from it: the pig goes one way from the shooter and the shot the other, at a target
        // right beside him.
        const Point v = firstPigVelocity(s, base, {}); // the pig lands on from + v
        std::vector<Placed> placed = base;
        placed.push_back({1, from - v}); // out of the pig's reach
        startWith(s, placed);
        // The pig is let loose first and stays on the board while the second weapon is armed and
        // fired. It moves only on its own timer, so the test decides when it strikes.
        arm(Weapon::Pig);
        key('5');
        arm(w);
        key(keyFor(Point{} - v));
        ASSERT_TRUE(boxOpen());
        const std::string note = w == Weapon::Bazooka ? shellNote("Боря") : rocketNote("Боря");
        ASSERT_EQ(topBox().text, note);

        // One step brings the pig beside the shooter while the note of his hit is still open. It
        // takes four lives, all he was given, so he dies in the middle of his own shot.
        ASSERT_TRUE(tick(Timer::PigStep));
        ASSERT_EQ(race().pig->node, from + v);

        // The pig's boxes lie on top of the note and are answered first. What follows the note,
        // the counting of the shell included, therefore runs when the turn is already player 1's.
        EXPECT_EQ(answerAll(), (std::vector<std::string>{"Внимание! Забит игрок Аня!",
                                                         pigSummary("", "Аня; "), note}));
        EXPECT_EQ(race().current, 1);
        EXPECT_EQ(race().racers[1].lives, w == Weapon::Bazooka ? 9 : 8);
        // The shot must be charged to the player who fired it, not to the one whose turn it is by
        // then; that is why the stocks of both are checked.
        EXPECT_EQ(race().racers[0].shells, w == Weapon::Bazooka ? 8 : 9);
        EXPECT_EQ(race().racers[0].rockets, w == Weapon::Rocket ? 2 : 3);
        EXPECT_EQ(race().racers[1].shells, 9);
        EXPECT_EQ(race().racers[1].rockets, 3);
        expectBackToMoving(false);
    }
}

// A real-time pig kills the target while the message of the hit is open: he is not killed a
// second time, whether the hit alone would have killed him or not.
TEST_F(Projectiles, TargetThePigKilledMeanwhileIsNotKilledAgain)
{
    struct Case {
        Weapon weapon;
        int lives;
    };
    // Each weapon has one target whom the hit alone brings to 0 and one whom it leaves with 4,
    // exactly what the pig then takes.
    const Case cases[] = {
        {Weapon::Bazooka, 1}, {Weapon::Bazooka, 5}, {Weapon::Rocket, 2}, {Weapon::Rocket, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.weapon) << " lives " << c.lives);
        const bool shell = c.weapon == Weapon::Bazooka;
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        const Point from{15, 10};
        const std::vector<Placed> base = {{0, from}, {2, {29, 19}}};
        const Point v = firstPigVelocity(s, base, {});
        // The target stands two nodes away in the pig's direction, so the pig lands between him
        // and the shooter and reaches both. The shooter has lives enough to survive it, so the
        // turn stays his.
        const Point target = from + 2 * v; // next to where the pig lands
        std::vector<Placed> placed = base;
        placed.push_back({1, target, c.lives});
        startWith(s, placed);
        arm(Weapon::Pig);
        key('5');
        arm(c.weapon);
        key(keyFor(v));
        fly(shell ? kShellStepMs : kRocketStepMs);
        ASSERT_TRUE(boxOpen());
        const std::string note = shell ? shellNote("Боря") : rocketNote("Боря");
        ASSERT_EQ(topBox().text, note);
        const int afterHit = c.lives - (shell ? 1 : 2);
        ASSERT_EQ(race().racers[1].lives, afterHit);

        ASSERT_TRUE(tick(Timer::PigStep));
        ASSERT_EQ(race().pig->node, from + v);

        // The note is answered last, and nothing comes after it: no remark about a deadly shot and
        // no second announcement, even where the hit alone had left no lives.
        EXPECT_EQ(answerAll(), (std::vector<std::string>{"Внимание! Забит игрок Боря!",
                                                         pigSummary("Аня; ", "Боря; "), note}));
        EXPECT_FALSE(race().racers[1].alive);
        // Both losses are counted in full: a target with 1 life goes to 0 by the shell and to -4
        // by the pig.
        EXPECT_EQ(race().racers[1].lives, afterHit - 4);
        EXPECT_EQ(deadMarks(state().drawing).size(), 1u) << "one dead mark";
        EXPECT_EQ(deadMarks(state().drawing)[0].outline, kMineDeadOutline) << "the pig's";
        // A shot leaves no cross, so this one, like the outline of the mark, shows that the death
        // was drawn as the pig's.
        EXPECT_EQ(marksOf<Cross>(state().drawing), (std::vector<Cross>{Cross{target}}));
        EXPECT_EQ(race().racers[0].shells, shell ? 8 : 9);
        EXPECT_EQ(race().racers[0].rockets, shell ? 3 : 2);
        EXPECT_EQ(race().current, 0);
        expectBackToMoving(false);
    }
}

// The window goes away while a message of a hit is open: nothing more happens, whatever is
// answered or fires afterwards.
TEST_F(Projectiles, NothingAfterTheBoardClosesInsideAHitMessage)
{
    struct Case {
        Weapon weapon;
        int key;
        int answered; // messages answered before the window closes
    };
    // A deadly hit in a race of three brings three boxes in turn, so with 0, 1 or 2 answers given
    // one of them is still open when the window goes.
    const Case cases[] = {
        {Weapon::Bazooka, '6', 0}, {Weapon::Bazooka, '6', 1}, {Weapon::Bazooka, '6', 2},
        {Weapon::Rocket, '9', 0},  {Weapon::Rocket, '9', 1},  {Weapon::Rocket, '9', 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.weapon) << " after " << c.answered);
        host = FakeHost{};
        // player 1 is on the shell's second node and next to the rocket's first
        startWith(smallRace(3), {{0, {10, 10}}, {1, {12, 10}, 1}, {2, {29, 19}}});
        arm(c.weapon);
        key(c.key);
        fly(c.weapon == Weapon::Bazooka ? kShellStepMs : kRocketStepMs);
        for (int n = 0; n < c.answered; ++n) {
            answer();
        }
        ASSERT_TRUE(boxOpen());
        board->handle(game::CommandGiven{game::Command::Leave});
        ASSERT_TRUE(board->closed());
        // Everything is copied after the window has closed, so closing itself may change what it
        // likes; only what comes later must leave the race, the board and the host as they are.
        const Race raceAt = race();
        const BoardState stateAt = state();
        const size_t shown = host.shown.size();
        const auto starts = host.starts;

        answerAll();
        // Every timer is fired, not just the projectile's, since a blink or another late tick
        // could also try to go on with the race.
        for (int t = 0; t < kTimerCount; ++t) {
            fire(static_cast<Timer>(t));
        }
        key('6');

        EXPECT_EQ(race(), raceAt);
        EXPECT_EQ(state(), stateAt);
        EXPECT_EQ(host.shown.size(), shown);
        EXPECT_EQ(host.starts, starts);
        EXPECT_EQ(host.closes, 1);
        // The stock shows where each shot was cut off: the shell is counted after the boxes, which
        // were never finished, so 9 remain; the rocket was already paid for at the hit.
        EXPECT_EQ(race().racers[0].shells, 9);
        EXPECT_EQ(race().racers[0].rockets, c.weapon == Weapon::Rocket ? 2 : 3);
    }
}

} // namespace
