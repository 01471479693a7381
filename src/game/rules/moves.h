#pragma once

#include "context.h"

// One move: the velocity and the field's push, the board's edge, the trail, the mines,
// ramming, and the end of the move with the winner or the turn passed on.
namespace game::rules {

Task<> move(Context& c, int mover, Point key);

// Hands the turn to the next living player after the pause between turns.
void passTurn(Context& c);

} // namespace game::rules
