// The battle pig: launch, random walk, the board's edge, the explosion, the time limit and the
// real-time option.
#include "weaponsfixture.h"

#include <cstdlib>
#include <set>

using namespace game;
using namespace gametest;

namespace {

// The walk is random, so a test that needs the pig beside somebody first asks firstPigVelocity
// what the first step will be and then arranges the players around the node it leads to. The
// launch sets the pig down two cells from the launcher, and the step adds the new velocity: from
// {10, 10} with '6' and a velocity of {2, 1} it lands on {10 + 2 + 2, 10 + 1} = {14, 11}. The
// prediction holds while both runs use the same settings, seed and launch direction.
class BattlePig : public WeaponTest {
  protected:
    // Needs a pig in the race: the optional is read unchecked, and it is empty once the pig has
    // left the board, run out of time or had its summary closed.
    Point pigNode() const { return race().pig->node; }

    // Where the players stand once the first step's velocity `v` is known: a function of it.
    using Arrangement = std::function<std::vector<Placed>(Point landing, Point v)>;

    // Starts a race in which player 0 launches the pig from `from` with `launchKey` and its
    // first step lands it on a node that the test learns beforehand; `arrange` puts the
    // players around that node. Returns the landing node.
    Point startAroundLanding(const RaceSettings& settings, Point from, int launchKey,
                             const std::vector<Placed>& base, const Arrangement& arrange,
                             const std::function<void(Race&)>& more = {})
    {
        // The space bar launches without a direction, as '5' does, so it gets the zero vector here
        // and keyDirection is not asked about it.
        const Point dir = launchKey == ' ' ? Point{} : keyDirection(launchKey);
        // Learned with the `base` players alone, because the places of the others depend on the
        // result. Adding them afterwards must not change the draws; firstStep() checks that it did
        // not.
        const Point v = firstPigVelocity(settings, base, dir, more);
        const Point landing = from + 2 * dir + v;
        std::vector<Placed> placed = base;
        // An arrangement may name a player whom `base` has placed already, as DeadPlayersAreNotHit
        // does to put the dead player 1 on the landing node.
        for (const Placed& p : arrange(landing, v)) {
            placed.push_back(p);
        }
        startWith(settings, placed, more);
        // The landing node is worked out from `from`, but the board launches from where `base` put
        // player 0. If the two differ, the players stand around the wrong node.
        EXPECT_EQ(race().racers[0].position, from) << "the launcher is placed by `base`";
        return landing;
    }

    // Leaves the pig where it was set down; it does not move before the first PigStep. A failed
    // ASSERT in this helper or in firstStep() returns from the helper alone, and the calling test
    // runs on.
    void launch(int launchKey)
    {
        arm(Weapon::Pig);
        key(launchKey);
        ASSERT_TRUE(race().pig.has_value());
    }

    // The first step, checked to land where it was expected.
    void firstStep(Point landing)
    {
        ASSERT_TRUE(tick(Timer::PigStep));
        // A step off the board removes the pig and leaves no node to compare. A pig that explodes
        // on landing is still there, so its node is checked too.
        if (race().pig) {
            ASSERT_EQ(pigNode(), landing) << "the walk drew differently from what was expected";
        }
    }
};

// The bottom right corner, out of the pig's reach in the tests that use it. A third living player
// there keeps the race going when one of the other two is killed.
const Placed kFar{2, {29, 19}};

// Checks the state straight after the launch, before any step: the pig stands two cells away in
// the key's direction, so '7' from {15, 10} gives {13, 8}, while '5' and the space bar leave it on
// the launcher's own node with no velocity. The real-time option decides whether the launcher
// still has his move.
TEST_F(BattlePig, Launch)
{
    struct Case {
        int key;
        bool realTime;
        Point node, velocity;
    };
    const Case cases[] = {
        {'6', false, {17, 10}, {1, 0}}, {'5', false, {15, 10}, {0, 0}},
        {' ', false, {15, 10}, {0, 0}}, {'7', false, {13, 8}, {-1, -1}},
        {'3', true, {17, 12}, {1, 1}},  {'8', true, {15, 8}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key '" << char(c.key) << "' real time " << c.realTime);
        host = FakeHost{};
        RaceSettings s = smallRace(2);
        s.realTimePig = c.realTime;
        startWith(s, {{0, {15, 10}, 10, true, {1, 0}}, {1, {29, 19}}});
        launch(c.key);

        // The velocity is the key's bare direction. The random change comes with the first step,
        // so the launch itself is the same for each seed.
        EXPECT_EQ(*race().pig, (Pig{c.node, c.velocity, 0, true, false}));
        EXPECT_TRUE(host.isRunning(Timer::PigStep));
        EXPECT_EQ(host.intervalOf(Timer::PigStep), 300);
        EXPECT_TRUE(host.isRunning(Timer::PigTimeLimit));
        EXPECT_EQ(host.intervalOf(Timer::PigTimeLimit), 30000);
        EXPECT_EQ(race().racers[0].pigs, 2) << "counted off when the run ends";
        EXPECT_TRUE(host.shown.empty());
        // In real time the launch does not use up the turn: the weapon is put down, the keyboard
        // is free and the blinking frame shows the next move, {15, 10} + {1, 0} = {16, 10}.
        // Without the option the pig stays armed and holds the keyboard until its run ends.
        if (c.realTime) {
            EXPECT_EQ(race().armed, Weapon::None);
            EXPECT_EQ(race().keyboard, Keyboard::Free);
            EXPECT_FALSE(race().weaponUsed);
            EXPECT_TRUE(host.isRunning(Timer::Blink));
            EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{16, 10})));
        } else {
            EXPECT_EQ(race().armed, Weapon::Pig);
            EXPECT_EQ(race().keyboard, Keyboard::Locked);
            EXPECT_FALSE(host.isRunning(Timer::Blink));
            EXPECT_FALSE(state().moveFrame.has_value());
        }
    }
}

// Each step changes each axis of the velocity by one cell, up or down by one draw, x first,
// after slowing a speed beyond 3; the pig moves by the new velocity.
TEST_F(BattlePig, RandomWalk)
{
    // The board is made huge so that walks last long enough to meet each speed. Walks still end
    // early, since the pig starts near the top left corner and may wander off or come back to the
    // launcher.
    RaceSettings s = smallRace(2);
    s.lastColumn = 4000;
    s.lastRow = 4000;
    std::set<int> seenX, seenY;
    int steps = 0;
    bool fromFour = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        host = FakeHost{};
        startWith(s, {{0, {7, 0}}, {1, {4000, 4000}}}, {}, seed);
        launch('3');
        while (race().pig && race().pig->running && !boxOpen() && steps < 5000) {
            const Pig before = *race().pig;
            // A copy of the board's generator, so that predicting the step does not use up the
            // draws that the step itself will make. It has to be taken before the tick.
            Random copy = board->random();
            // x must be asked before y: both take their draw from the same copy, and the other
            // order would swap the draws.
            const int32_t vx = pigSpeed(before.velocity.x, copy);
            const int32_t vy = pigSpeed(before.velocity.y, copy);
            ASSERT_TRUE(tick(Timer::PigStep));
            if (!race().pig) {
                break; // off the board
            }
            const Pig& after = *race().pig;
            ASSERT_EQ(after.velocity, (Point{vx, vy}));
            ASSERT_EQ(after.node, before.node + after.velocity);
            // Steps of one cell from a speed of 3 give at most 4. The slowing is what keeps a 4
            // from growing to 5.
            ASSERT_LE(std::abs(vx), 4);
            ASSERT_LE(std::abs(vy), 4);
            seenX.insert(vx);
            seenY.insert(vy);
            // Remembers that a step began at speed 4 on the x axis, the case in which the slowing
            // applies. Without it the run could pass and never have tried that branch.
            fromFour = fromFour || std::abs(before.velocity.x) == 4;
            ++steps;
            if (!boxOpen()) {
                ASSERT_TRUE(host.isRunning(Timer::PigStep)) << "it walks on";
            }
        }
    }
    // Guards against a run that proves nothing: the checks in the loop would also pass if the
    // walks had ended after a step or two.
    EXPECT_GT(steps, 200);
    EXPECT_EQ(seenX, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(seenY, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_TRUE(fromFour) << "the slowing from 4 was tried";
}

// The first step lands on an edge node or just beyond; launched towards that edge.
TEST_F(BattlePig, WhereTheBoardEnds)
{
    struct Case {
        Point landing;
        int key;
        bool gone;
    };
    const Case cases[] = {
        {{7, 10}, '4', false}, {{6, 10}, '4', true},  {{29, 10}, '6', false}, {{30, 10}, '6', true},
        {{15, 0}, '8', false}, {{15, -1}, '8', true}, {{15, 19}, '2', false}, {{15, 20}, '2', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.landing.x << ',' << c.landing.y);
        host = FakeHost{};
        const RaceSettings s = smallRace(2);
        const Placed other{1, {29, 0}};
        const Point dir = keyDirection(c.key);
        // Learned from a launch at {15, 10} and used for a launch from elsewhere, which works
        // because the velocity does not depend on where the launcher stands.
        const Point v = firstPigVelocity(s, {{0, {15, 10}}, other}, dir);
        // Worked backwards from the wanted landing. For {7, 10} with '4' and a velocity of {-2, 1}
        // the launcher stands on {7 + 2 + 2, 10 - 1} = {11, 9}: the pig is set down on {9, 9} and
        // steps to {7, 10}.
        const Point from = c.landing - 2 * dir - v;
        startWith(s, {{0, from, 10, true, {1, 0}}, other});
        launch(c.key);

        ASSERT_TRUE(tick(Timer::PigStep));

        // Leaving the board opens no box. The status line alone tells of it, and play goes on at
        // once.
        EXPECT_TRUE(host.shown.empty());
        EXPECT_EQ(race().pig.has_value(), !c.gone);
        EXPECT_EQ(host.isRunning(Timer::PigStep), !c.gone);
        EXPECT_EQ(host.isRunning(Timer::PigTimeLimit), !c.gone);
        if (c.gone) {
            EXPECT_EQ(state().statusLine, "Свин сгинул! Игрок продолжает ход...");
            // The lost pig is paid for as it vanishes, unlike one that explodes, which is paid for
            // when its summary is closed.
            EXPECT_EQ(race().racers[0].pigs, 1);
            expectBackToMoving();
        } else {
            EXPECT_EQ(pigNode(), c.landing);
            EXPECT_EQ(race().armed, Weapon::Pig);
            EXPECT_EQ(race().keyboard, Keyboard::Locked);
            EXPECT_EQ(race().racers[0].pigs, 2);
        }
    }
}

// Where it is set down is not tested: only its steps are. A pig set down off the board walks
// back in when its first step takes it there. (On the board a launcher always sends it further
// out; one who stands beyond the edge, as a race arranged so has him, can send it back.)
TEST_F(BattlePig, SetDownOffTheBoardItWalksBackInOrVanishesAtItsFirstStep)
{
    const RaceSettings s = smallRace(2);
    // Column 3 is left of the board's first column, 7. With '6' the pig is set down on column 5,
    // and a first step of 2 takes it to 7, back on the board, while a step of 0 leaves it outside.
    const Placed launcher{0, {3, 10}, 10, true, {1, 0}};
    const Placed other{1, {29, 0}};
    std::optional<uint32_t> back, gone; // seeds of either first step
    for (uint32_t seed = 1; seed <= 20 && (!back || !gone); ++seed) {
        const Point v = firstPigVelocity(s, {launcher, other}, keyDirection('6'), {}, seed);
        (v.x == 2 ? back : gone) = seed;
    }
    ASSERT_TRUE(back && gone);
    for (const uint32_t seed : {*back, *gone}) {
        SCOPED_TRACE(seed);
        host = FakeHost{};
        startWith(s, {launcher, other}, {}, seed);
        launch('6');
        // The pig is off the board here and still in the race, with its timer to come. A check at
        // the launch would already have removed it.
        ASSERT_TRUE(race().pig.has_value()) << "not withdrawn where it is set down";
        EXPECT_EQ(race().pig->node, (Point{5, 10}));
        EXPECT_FALSE(race().onBoard(race().pig->node));
        ASSERT_TRUE(tick(Timer::PigStep));
        if (seed == *back) {
            ASSERT_TRUE(race().pig.has_value());
            EXPECT_EQ(race().pig->node.x, 7) << "on the board's left edge";
            EXPECT_TRUE(host.isRunning(Timer::PigStep)) << "it walks on";
            EXPECT_EQ(race().racers[0].pigs, 2);
        } else {
            EXPECT_FALSE(race().pig.has_value());
            EXPECT_EQ(state().statusLine, "Свин сгинул! Игрок продолжает ход...");
            EXPECT_EQ(race().racers[0].pigs, 1);
        }
    }
}

// Launched with '5', the pig starts on the launcher's node and its velocity becomes one cell on
// both axes, so it lands diagonally next to him and explodes. One hit costs 4 lives, 10 - 4 = 6.
// The order matters: the wound and the box come with the step, the pig is counted off and removed
// when the box is answered.
TEST_F(BattlePig, OnTheLaunchersOwnNodeItHitsHimAtOnce)
{
    startWith(smallRace(2), {{0, {15, 10}, 10, true, {1, 0}}, {1, {29, 19}}});
    launch('5');
    ASSERT_TRUE(tick(Timer::PigStep)); // one cell diagonally: next to him

    EXPECT_EQ(race().racers[0].lives, 6);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, pigSummary("Аня; ", ""));
    EXPECT_EQ(topBox().icon, Icon::Information);
    EXPECT_FALSE(host.isRunning(Timer::PigTimeLimit));
    EXPECT_FALSE(host.isRunning(Timer::PigStep));
    EXPECT_TRUE(host.isRunning(Timer::PigExplosion));
    EXPECT_EQ(host.intervalOf(Timer::PigExplosion), 1000) << "its picture shows for a second";
    EXPECT_TRUE(race().pig->exploding);
    EXPECT_EQ(race().racers[0].pigs, 2) << "counted when the summary is closed";
    answer();

    EXPECT_EQ(race().racers[0].pigs, 1);
    EXPECT_FALSE(race().pig.has_value());
    EXPECT_EQ(shownTexts().size(), 1u);
    expectBackToMoving();
}

// The pig reaches its own node and the nodes next to it, so the player two cells away keeps his 10
// lives. The others lose 4 each: 10 becomes 6, 4 becomes 0 and kills, 5 becomes 1. The kill has
// its own box first, and the summary then lists the wounded and the killed by index.
TEST_F(BattlePig, WoundedAndKilledInIndexOrder)
{
    const Point landing =
        startAroundLanding(smallRace(5), {10, 10}, '6', {{0, {10, 10}}}, [](Point l, Point) {
            // The launcher on {10, 10} is out of reach whatever is drawn: the pig lands on column
            // 12 or 14, at least two cells away.
            return std::vector<Placed>{{1, l, 10},
                                       {2, l + Point{1, -1}, 4},
                                       {3, l + Point{-1, 0}, 5},
                                       {4, l + Point{2, 0}, 10}};
        });
    // A roster row is chosen beforehand so that there is a preview to lose; the check of
    // previewEnabled below would mean little otherwise.
    board->handle(game::RosterRowChosen{1});
    launch('6');
    firstStep(landing);

    EXPECT_EQ(answerAll(), (std::vector<std::string>{"Внимание! Забит игрок Вера!",
                                                     pigSummary("Боря; Гоша; ", "Вера; ")}));
    std::vector<int> lives;
    for (const Racer& r : race().racers) {
        lives.push_back(r.lives);
    }
    EXPECT_EQ(lives, (std::vector<int>{10, 6, 0, 1, 10}));
    EXPECT_FALSE(race().racers[2].alive);
    EXPECT_TRUE(race().racers[3].alive);
    const Point dead = landing + Point{1, -1};
    // The fill expected is that of player 4, the last index, and not that of the dead player 2.
    // The mark takes over whatever fill was set before it.
    EXPECT_EQ(deadMarks(state().drawing),
              (std::vector<Disc>{{dead, DiscSize::DeadMark, {15, 0, 0}, playerColor(4)}}))
        << "near-black, filled with the board's last fill";
    EXPECT_EQ(marksOf<Cross>(state().drawing), std::vector<Cross>{Cross{dead}});
    const std::vector<RosterRow> roster = {
        {"Аня (10)", 0}, {"Боря (6)", 1}, {"Гоша (1)", 3}, {"Даша (10)", 4}};
    EXPECT_EQ(view().roster, roster);
    EXPECT_FALSE(view().previewEnabled) << "the explosion rebuilds the roster";
    EXPECT_EQ(race().racers[0].pigs, 1);
    EXPECT_EQ(race().current, 0);
    expectBackToMoving();
}

// The pig lands right on a dead player and neither explodes nor takes lives. Players 0 and 2 are
// alive, so the race itself could go on either way.
TEST_F(BattlePig, DeadPlayersAreNotHit)
{
    const Point landing =
        startAroundLanding(smallRace(3), {10, 10}, '6',
                           {{0, {10, 10}}, {1, {20, 5}, 10, false}, kFar}, [](Point l, Point) {
                               return std::vector<Placed>{{1, l, 10, false}};
                           });
    launch('6');
    firstStep(landing);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(host.isRunning(Timer::PigStep)) << "it walks on";
    EXPECT_TRUE(race().pig->running);
    EXPECT_EQ(race().racers[1].lives, 10);
}

// The launcher's 4 lives are just what one hit takes. The turn passes between the two boxes, after
// the kill is answered and before the summary opens, so the summary already stands in the next
// player's turn. Player 1 is dead and is passed over, which makes it player 2.
TEST_F(BattlePig, KillingTheCurrentPlayerHandsTheTurnOnAtOnce)
{
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime);
        host = FakeHost{};
        RaceSettings s = smallRace(4);
        s.realTimePig = realTime;
        startWith(s, {{0, {15, 10}, 4},
                      {1, {20, 5}, 10, false},
                      {2, {29, 19}, 10, true, {0, -1}},
                      {3, {29, 0}}});
        launch('5');
        ASSERT_TRUE(tick(Timer::PigStep));

        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().text, "Внимание! Забит игрок Аня!");
        answer();
        EXPECT_EQ(race().current, 2) << "at once, to the next living player";
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().text, pigSummary("", "Аня; "));
        answer();

        EXPECT_FALSE(race().racers[0].alive);
        EXPECT_EQ(race().current, 2);
        // An ordinary change of turn goes through the pause timer. Here the killed player's turn
        // ends inside the explosion, and the next one can move as soon as the summary is answered.
        EXPECT_FALSE(host.isRunning(Timer::TurnPause)) << "no pause for this change";
        EXPECT_EQ(race().racers[0].pigs, 1);
        expectBackToMoving(false);
        EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{29, 18})));
        EXPECT_EQ(board->weaponWindowView().message,
                  "Выберите оружие с нажатием соответствующей кнопки")
            << "the new player may use a weapon in this turn";
        // Player 1 was arranged dead before the start and has no cross; a cross is drawn where
        // somebody is killed during the race.
        EXPECT_EQ(marksOf<Cross>(state().drawing), (std::vector<Cross>{Cross{{15, 10}}}));
    }
}

// When the explosion leaves one player, the winner's box follows the kill's box and takes the
// place of the summary. The pig is counted off with the summary, so the launcher's count stays at
// 2.
TEST_F(BattlePig, RaceEndsInTheExplosion)
{
    struct Case {
        const char* what;
        int key;
        int launcherLives, otherLives;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"the other is killed", '6', 10, 3, {"Внимание! Забит игрок Боря!", "Выиграл игрок : Аня"}},
        {"his own pig kills the launcher",
         '5',
         4,
         10,
         {"Внимание! Забит игрок Аня!", "Выиграл игрок : Боря"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        const int otherLives = c.otherLives;
        const Point landing = startAroundLanding(
            smallRace(2), {10, 10}, c.key, {{0, {10, 10}, c.launcherLives}}, [&](Point l, Point v) {
                // on the landing node, or out of reach beyond the launcher
                return std::vector<Placed>{{1, c.key == '5' ? l - 3 * v : l, otherLives}};
            });
        launch(c.key);
        firstStep(landing);
        answerAll();

        EXPECT_EQ(shownTexts(), c.texts);
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        EXPECT_EQ(race().racers[0].pigs, 2) << "no summary, nothing counted";
        EXPECT_EQ(host.running, (std::array<bool, kTimerCount>{}));
    }
}

// Running out of time hurts nobody and opens no box: the pig disappears, is paid for, and its
// owner goes on with the same turn.
TEST_F(BattlePig, TimeLimit)
{
    startWith(smallRace(2), {{0, {15, 10}, 10, true, {1, 0}}, {1, {29, 19}}});
    launch('6');
    ASSERT_TRUE(tick(Timer::PigTimeLimit));

    EXPECT_EQ(state().statusLine, "Время СВИНА вышло... Игрок продолжает ход...");
    EXPECT_FALSE(race().pig.has_value());
    EXPECT_EQ(race().racers[0].pigs, 1);
    EXPECT_FALSE(host.isRunning(Timer::PigStep));
    EXPECT_FALSE(host.isRunning(Timer::PigTimeLimit));
    EXPECT_EQ(race().racers[0].lives, 10);
    EXPECT_TRUE(host.shown.empty());
    expectBackToMoving();

    // a limit that comes after the run has ended does nothing
    const Race raceBefore = race();
    const BoardState stateBefore = state();
    // Both timers have been stopped by now, so these stand for events that were already on their
    // way when the run ended. They must not charge a second pig.
    fire(Timer::PigTimeLimit);
    fire(Timer::PigStep);
    EXPECT_EQ(race(), raceBefore);
    EXPECT_EQ(state(), stateBefore);
}

// Without the real-time option the keyboard stays locked for the whole run. Esc is among the keys
// because it would otherwise open the question about ending the race.
TEST_F(BattlePig, KeysAreIgnoredWhileItRuns)
{
    startWith(smallRace(2), {{0, {15, 10}}, {1, {29, 19}}});
    launch('6');
    const Race raceBefore = race();
    const BoardState stateBefore = state();
    for (int code : {int('6'), 27, int(' '), 13, int('5')}) {
        key(code);
    }
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(race(), raceBefore);
    EXPECT_EQ(state(), stateBefore);
}

// With the real-time option play goes on while the pig runs; its end disarms and re-arms for
// whoever's turn it is then, and the owner pays.
TEST_F(BattlePig, RealTimeEndComesInAnotherPlayersTurn)
{
    struct Case {
        const char* what;
        Placed launcher;
        int launchKey, moveKey;
        std::vector<Placed> others; // player 1 is the one whose turn it is at the end
        Timer end;
        const char* status; // empty: not checked
    };
    // The places make the outcome certain for each draw. Off the board: from {8, 10} with '4' the
    // pig is set down on column 6 and its x speed is -2 or 0, so it lands on 4 or 6, both left of
    // column 7. Explosion: it lands on column 14 or 16 and row 9 or 11, next to the player on {15,
    // 9} or the one on {15, 11}, while the launcher has moved to 15 - 2 - 1 = 12, out of reach.
    const Case cases[] = {
        {"time limit",
         {0, {15, 10}},
         '6',
         '8',
         {{1, {20, 5}, 10, true, {0, 1}}, kFar},
         Timer::PigTimeLimit,
         "Время СВИНА вышло... Игрок продолжает ход..."},
        {"off the board",
         {0, {8, 10}},
         '4',
         '6',
         {{1, {20, 5}, 10, true, {0, 1}}, kFar},
         Timer::PigStep,
         "Свин сгинул! Игрок продолжает ход..."},
        // its first step lands next to player 1 or player 2, whichever way it goes
        {"explosion",
         {0, {15, 10}, 10, true, {-2, 0}},
         '5',
         '4',
         {{1, {15, 11}, 10, true, {0, 1}}, {2, {15, 9}}},
         Timer::PigStep,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        std::vector<Placed> placed = c.others;
        placed.push_back(c.launcher);
        startWith(s, placed);
        launch(c.launchKey);
        const Point from = race().racers[0].position;
        key(c.moveKey); // he moves on while the pig runs
        EXPECT_NE(race().racers[0].position, from);
        endPause();
        ASSERT_EQ(race().current, 1);
        EXPECT_TRUE(host.isRunning(Timer::PigStep)) << "the pig runs on";
        // Arming gives the pig's end something to undo: the same player must be able to arm again
        // at the bottom of the loop, since the bazooka was never fired.
        arm(Weapon::Bazooka);

        ASSERT_TRUE(tick(c.end));
        answerAll();

        if (*c.status) {
            EXPECT_EQ(state().statusLine, c.status);
        }
        EXPECT_FALSE(race().pig.has_value());
        EXPECT_EQ(race().racers[0].pigs, 1) << "the owner pays";
        EXPECT_EQ(race().racers[1].pigs, 2);
        EXPECT_EQ(race().racers[1].shells, 9) << "disarmed, not fired";
        EXPECT_EQ(race().current, 1);
        expectBackToMoving(false);
        const Racer& now = race().racers[1];
        EXPECT_EQ(state().moveFrame, std::optional<Point>(now.position + now.velocity));
        arm(Weapon::Bazooka); // he may arm again
    }
}

// A real-time pig that ends during the pause between turns leaves the pause's lock alone: no
// blink and no key until the next player's turn begins.
TEST_F(BattlePig, RealTimeEndDuringThePauseBetweenTurns)
{
    struct Case {
        const char* what;
        Point from;
        int launchKey;
        Timer end;
        const char* status;
    };
    const Case cases[] = {
        {"time limit",
         {15, 10},
         '6',
         Timer::PigTimeLimit,
         "Время СВИНА вышло... Игрок продолжает ход..."},
        {"off the board", {8, 10}, '4', Timer::PigStep, "Свин сгинул! Игрок продолжает ход..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        startWith(s, {{0, c.from}, {1, {20, 5}, 10, true, {0, 1}}, kFar});
        launch(c.launchKey);
        key('8'); // his move: the pause begins
        ASSERT_TRUE(host.isRunning(Timer::TurnPause));

        ASSERT_TRUE(tick(c.end));

        EXPECT_EQ(state().statusLine, c.status);
        EXPECT_FALSE(race().pig.has_value());
        EXPECT_EQ(race().racers[0].pigs, 1);
        EXPECT_EQ(race().keyboard, Keyboard::Locked) << "the pause's lock holds";
        EXPECT_FALSE(host.isRunning(Timer::Blink));
        EXPECT_TRUE(host.isRunning(Timer::TurnPause));
        const Race raceBefore = race();
        key('6');
        EXPECT_EQ(race(), raceBefore) << "a key during the pause is ignored";

        endPause();
        EXPECT_EQ(race().current, 1);
        EXPECT_EQ(state().turnLine, "Ходит игрок : Боря");
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        EXPECT_TRUE(host.isRunning(Timer::Blink));
        EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{20, 6})));
    }
}

// A real-time pig ends the race while a message of a move is open: the move goes no further.
TEST_F(BattlePig, RealTimePigEndsTheRaceInsideAMoveMessage)
{
    struct Case {
        const char* what;
        Placed mover;
        int launchKey, moveKey;
        BattlePig::Arrangement others;
        const char* message; // of the move, open when the pig steps
        const char* winner;
    };
    // Each arrangement leaves one player alive at the end. In the crash, Аня leaves the board from
    // column 29 and the pig kills Вера, so Боря wins; in the ramming, Аня kills Боря and the pig
    // kills Вера; in the mine case the pig reaches both of the others.
    const Case cases[] = {
        {"crash",
         {0, {29, 1}},
         '4',
         '6',
         [](Point l, Point) {
             return std::vector<Placed>{{1, {7, 19}}, {2, l, 4}};
         },
         "Внимание ! Игрок Аня врезался!.",
         "Выиграл игрок : Боря"},
        {"ramming",
         {0, {10, 5}},
         '2',
         '6',
         [](Point l, Point) {
             return std::vector<Placed>{{1, {11, 5}}, {2, l, 4}};
         },
         "Внимание! Забит игрок Боря!",
         "Выиграл игрок : Аня"},
        {"mine",
         {0, {10, 5}},
         '2',
         '8',
         [](Point l, Point) {
             return std::vector<Placed>{{1, l, 4}, {2, l + Point{1, -1}, 4}};
         },
         "БУМ!!!!     Игрок Боря получил осколочное ранение!",
         "Выиграл игрок : Аня"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        std::optional<Point> mine;
        // Holds a reference to `mine`, which is filled in once the landing node is known and
        // before the race starts. In the other two cases it stays empty and nothing is laid.
        const std::function<void(Race&)> layMine = [&mine](Race& r) {
            if (mine) { // player 2's mine, next to player 1 only
                r.racers[2].laidMines[0] = mine;
                r.racers[2].mines = 1;
            }
        };
        const Point dir = keyDirection(c.launchKey);
        const Point v = firstPigVelocity(s, {c.mover}, dir);
        const Point landing = c.mover.at + 2 * dir + v;
        if (std::string(c.what) == "mine") {
            // One cell below player 1, who stands on the landing node. Player 2 stands one cell
            // above and to the right of that node, two rows from the mine, so he is not touched by
            // it.
            mine = landing + Point{0, 1};
        }
        std::vector<Placed> placed = c.others(landing, v);
        placed.push_back(c.mover);
        startWith(s, placed, layMine);
        launch(c.launchKey);
        key(c.moveKey);
        ASSERT_TRUE(boxOpen());
        ASSERT_EQ(topBox().text, c.message);

        firstStep(landing);
        // Stops as soon as the board is closed, which leaves the move's own box open underneath
        // for the next part of the test.
        while (boxOpen() && !board->closed()) {
            answer();
        }
        ASSERT_TRUE(board->closed());
        EXPECT_EQ(host.shown.back().text, c.winner);
        const Race raceAt = race();
        const BoardState stateAt = state();
        const size_t shown = host.shown.size();
        // A copy of the counts of timer starts. Comparing it later also catches a timer that was
        // started and stopped again, which a look at the running timers would miss.
        const auto starts = host.starts;

        answerAll(); // the move's message, still open under the pig's
        for (int t = 0; t < kTimerCount; ++t) {
            fire(static_cast<Timer>(t));
        }

        EXPECT_EQ(race(), raceAt) << "the move went on after the end";
        EXPECT_EQ(state(), stateAt);
        EXPECT_EQ(host.shown.size(), shown);
        EXPECT_EQ(host.starts, starts);
        EXPECT_EQ(host.closes, 1);
        EXPECT_FALSE(host.isRunning(Timer::TurnPause));
    }
}

// The end of the pig's run disarms whoever has the turn, and that includes a shot in flight. It
// stops without being counted, and its owner may fire again.
TEST_F(BattlePig, RealTimeEndStopsAShellOrRocketWhereItIs)
{
    for (const Weapon w : {Weapon::Bazooka, Weapon::Rocket}) {
        SCOPED_TRACE(static_cast<int>(w));
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        startWith(s, {{0, {15, 10}}, {1, {20, 12}}, kFar});
        launch('6');
        key('8');
        endPause();
        ASSERT_EQ(race().current, 1);
        arm(w);
        key('7');
        ASSERT_TRUE(tick(Timer::Projectile));
        ASSERT_TRUE(tick(Timer::Projectile));

        ASSERT_TRUE(tick(Timer::PigTimeLimit));

        EXPECT_FALSE(host.isRunning(Timer::Projectile));
        EXPECT_EQ(race().racers[1].shells, 9) << "the stopped shell is not counted";
        EXPECT_EQ(race().racers[1].rockets, 3) << "nor the stopped rocket";
        EXPECT_FALSE(race().shell.has_value());
        if (w == Weapon::Rocket) {
            ASSERT_TRUE(race().rocket.has_value()) << "it stays where it stopped";
            // A rocket appears one diagonal cell from the shooter and moves one cell a step: from
            // {20, 12} with '7' it is on {19, 11}, then {18, 10}, then {17, 9} after two steps.
            // The last field is false because it no longer flies.
            EXPECT_EQ(*race().rocket, (Rocket{{17, 9}, {-1, -1}, 0, false}));
        }
        expectBackToMoving(false);
        const Race raceBefore = race();
        fire(Timer::Projectile);
        EXPECT_EQ(race(), raceBefore) << "a late step moves nothing";

        arm(w);
        key('9');
        EXPECT_TRUE(host.isRunning(Timer::Projectile)) << "he may fire again";
    }
}

// One picture per diagonal: a stopped rocket stays when one flies another way, and flies again
// when one goes its way.
TEST_F(BattlePig, AStoppedRocketStaysUntilOneFliesItsWay)
{
    RaceSettings s = smallRace(3);
    s.realTimePig = true;
    startWith(s, {{0, {15, 10}}, {1, {20, 12}}, kFar});
    launch('6');
    key('8');
    endPause();
    arm(Weapon::Rocket);
    key('7');
    ASSERT_TRUE(tick(Timer::Projectile));
    ASSERT_TRUE(tick(Timer::PigTimeLimit));
    const Rocket stopped{{18, 10}, {-1, -1}, 0, false};
    ASSERT_EQ(race().rocket, stopped);
    EXPECT_TRUE(state().stoppedRockets.empty()) << "the race's rocket is the stopped one";

    arm(Weapon::Rocket);
    key('9');
    // The race holds one rocket at a time. Firing another way needs that place, so the stopped one
    // moves to the board's own list and stays visible there.
    EXPECT_EQ(state().stoppedRockets, std::vector<Rocket>{stopped}) << "it stays on the board";
    EXPECT_EQ(race().rocket->direction, (Point{1, -1}));
    // Runs the second rocket to its end; the loop ends when the miss has stopped the timer and
    // tick() finds nothing to fire.
    while (tick(Timer::Projectile)) {
    }
    ASSERT_FALSE(race().rocket.has_value()) << "the second rocket missed";
    EXPECT_EQ(state().stoppedRockets, std::vector<Rocket>{stopped}) << "its miss hides its own";

    arm(Weapon::Rocket);
    key('7');
    EXPECT_TRUE(state().stoppedRockets.empty()) << "the picture of that diagonal flies again";
    EXPECT_EQ(race().rocket, (Rocket{{19, 11}, {-1, -1}, 0, true}));
}

// Its time limit firing while the messages of its explosion are open does nothing: one pig
// costs one.
TEST_F(BattlePig, TimeLimitDuringTheExplosionsMessagesDoesNothing)
{
    const Point landing =
        startAroundLanding(smallRace(3), {10, 10}, '6', {{0, {10, 10}}, kFar}, [](Point l, Point) {
            return std::vector<Placed>{{1, l, 4}};
        });
    launch('6');
    firstStep(landing);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(boxOpen());
        const Race raceBefore = race();
        const BoardState stateBefore = state();
        fire(Timer::PigTimeLimit);
        fire(Timer::PigStep);
        EXPECT_EQ(race(), raceBefore);
        EXPECT_EQ(state(), stateBefore);
        answer();
    }
    EXPECT_FALSE(boxOpen());
    EXPECT_EQ(race().racers[0].pigs, 1);
    // The late limit must not replace the status line either.
    EXPECT_NE(state().statusLine, "Время СВИНА вышло... Игрок продолжает ход...");
    expectBackToMoving();
}

// After it has killed the current player the pig still hits around its own node: players to
// its right and below are not missed.
TEST_F(BattlePig, AfterKillingTheCurrentPlayerItHitsAroundItsNode)
{
    for (const Point offset : {Point{1, 0}, Point{0, 1}, Point{1, 1}, Point{-1, 0}, Point{0, -1}}) {
        SCOPED_TRACE(testing::Message() << offset.x << ',' << offset.y);
        host = FakeHost{};
        const Point from{15, 10};
        const Point v = firstPigVelocity(smallRace(3), {{0, from, 4}, kFar}, {});
        const Point landing = from + v;
        // The pig lands diagonally from the launcher, so among these offsets only {1, 1} can lead
        // back to him, when the velocity is {-1, -1}. Two players cannot be arranged on one node,
        // so that case is left out.
        if (landing + offset == from) {
            continue; // the launcher's own node
        }
        startWith(smallRace(3), {{0, from, 4}, {1, landing + offset}, kFar});
        launch('5');
        firstStep(landing);

        EXPECT_EQ(answerAll(), (std::vector<std::string>{"Внимание! Забит игрок Аня!",
                                                         pigSummary("Боря; ", "Аня; ")}));
        EXPECT_EQ(race().racers[1].lives, 6);
        EXPECT_EQ(race().current, 1);
    }
}

// The picture and the summary end independently. When the timer comes first, the picture stops but
// the pig stays in the race on its node, since answering the box is what removes it.
TEST_F(BattlePig, ExplosionPictureTimeEndsWhileTheSummaryIsOpen)
{
    startWith(smallRace(2), {{0, {15, 10}}, {1, {29, 19}}});
    launch('5');
    ASSERT_TRUE(tick(Timer::PigStep));
    ASSERT_TRUE(boxOpen());
    const Point at = pigNode();
    EXPECT_TRUE(race().pig->exploding);
    EXPECT_FALSE(race().pig->running);

    ASSERT_TRUE(tick(Timer::PigExplosion));

    EXPECT_FALSE(race().pig->exploding);
    EXPECT_EQ(pigNode(), at) << "the picture shows where the pig is";
    EXPECT_FALSE(host.isRunning(Timer::PigExplosion));
    answer();
    EXPECT_FALSE(race().pig.has_value());
}

// The opposite order: the summary is answered first and the pig is already gone when the picture's
// timer comes. That event may clear its own running flag and nothing else.
TEST_F(BattlePig, ExplosionPictureTimeAfterTheSummaryChangesNothing)
{
    startWith(smallRace(2), {{0, {15, 10}}, {1, {29, 19}}});
    launch('5');
    ASSERT_TRUE(tick(Timer::PigStep));
    answer();
    const Race raceBefore = race();
    BoardState expected = state();
    expected.timers[static_cast<int>(Timer::PigExplosion)] = false;

    ASSERT_TRUE(tick(Timer::PigExplosion));

    EXPECT_EQ(race(), raceBefore);
    EXPECT_EQ(state(), expected);
}

// The launcher is killed while his shell or rocket flies: it stops with him, and the player
// who takes the turn over pays nothing for it.
TEST_F(BattlePig, KillingTheCurrentPlayerStopsHisShot)
{
    for (const Weapon w : {Weapon::Bazooka, Weapon::Rocket}) {
        SCOPED_TRACE(static_cast<int>(w));
        host = FakeHost{};
        RaceSettings s = smallRace(3);
        s.realTimePig = true;
        const Point from{15, 10};
        const Point v = firstPigVelocity(s, {{0, from, 4}, kFar}, {});
        startWith(s, {{0, from, 4}, {1, {29, 0}}, kFar});
        launch('5');
        arm(w);
        // away from the pig, along the diagonal: a long flight with nobody on it
        const int away = '5' - 3 * (-v.y) - v.x;
        key(away);
        ASSERT_TRUE(host.isRunning(Timer::Projectile));
        firstStep(from + v);
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().text, "Внимание! Забит игрок Аня!");
        // The shot must already be stopped while the kill's box is open, because answering that
        // box changes the current player, and a later miss would then be charged to him.
        EXPECT_FALSE(host.isRunning(Timer::Projectile)) << "the dead player's shot flies on";
        answer();
        EXPECT_EQ(race().current, 1);
        // Gives a shot that was still flying up to 20 steps to reach its end, so that a wrong
        // charge would show in the counts below.
        for (int n = 0; n < 20 && tick(Timer::Projectile); ++n) {
        }
        answerAll();

        EXPECT_EQ(race().racers[1].shells, 9);
        EXPECT_EQ(race().racers[1].rockets, 3);
        EXPECT_EQ(race().racers[0].shells, 9) << "a stopped shot is not counted";
        EXPECT_EQ(race().racers[0].rockets, 3);
        EXPECT_EQ(race().current, 1);
        expectBackToMoving(false);
    }
}

// Leaving closes the board while the summary waits for its answer. The pig is normally counted off
// and removed by that answer, which must now do nothing, so the count stays at 2 and no timer
// starts again.
TEST_F(BattlePig, NothingAfterTheBoardClosesInsideTheSummary)
{
    startWith(smallRace(3), {{0, {15, 10}}, {1, {29, 19}}, {2, {29, 0}}});
    launch('5');
    ASSERT_TRUE(tick(Timer::PigStep));
    ASSERT_TRUE(boxOpen());
    board->handle(game::CommandGiven{game::Command::Leave});
    const Race raceAt = race();
    const BoardState stateAt = state();

    answerAll();
    for (int t = 0; t < kTimerCount; ++t) {
        fire(static_cast<Timer>(t));
    }

    EXPECT_EQ(race(), raceAt);
    EXPECT_EQ(state(), stateAt);
    EXPECT_EQ(race().racers[0].pigs, 2);
    EXPECT_EQ(host.running, (std::array<bool, kTimerCount>{}));
}

} // namespace
