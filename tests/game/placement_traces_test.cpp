// Clearing the traces while the players are still placing themselves.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

class PlacementTraces : public TurnTest {};

TEST_F(PlacementTraces, ClearingThemDrawsOnlyThePlayersAlreadyPlaced)
{
    RaceSettings s = smallRace(3);
    s.manualPlacement = true;
    startRace(s);
    answerAll();
    key('3');
    key('3');
    key(kEnter); // player 0 fixes (2, 2), under the panel
    answerAll();
    ASSERT_EQ(race().current, 1);
    ASSERT_EQ(race().racers[1].position, kNowhere);

    board->handle(game::CommandGiven{game::Command::ClearTraces});

    // The players still to choose stand nowhere: no marker of theirs lies anywhere, not even
    // off the board.
    EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {2, 2}}}));
    EXPECT_EQ(state().phase, BoardPhase::Placing);
    EXPECT_FALSE(boxOpen());
}

} // namespace
