#include "boardfixture.h"

using namespace game;
using namespace gametest;

namespace {

class Smoke : public BoardTest {};

TEST_F(Smoke, ARaceRunsToItsWinnerThroughBoxes)
{
    startRace(smallRace(2), [](Race& r) {
        r.racers[0].position = {7, 0};
        r.racers[1].position = {9, 0};
    });
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    key('6'); // player 0 to (8,0), velocity (1,0)
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
    endPause();
    key('5'); // player 1 stays
    endPause();
    key('5'); // player 0 by his velocity onto player 1
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, "Внимание! Забит игрок Боря!");
    fire(Timer::Blink); // timers still run while the box waits
    answer();
    EXPECT_EQ(topBox().text, "Выиграл игрок : Аня");
    answer();
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(host.winSounds, 1);
}

TEST_F(Smoke, DestroyingTheBoardWithABoxOpenEndsTheWaitingRule)
{
    startRace(smallRace(2), [](Race& r) { r.racers[0].position = {7, 0}; });
    key('4'); // off the board
    ASSERT_TRUE(boxOpen());
    board.reset(); // the window goes away under the box
    SUCCEED();
}

} // namespace
