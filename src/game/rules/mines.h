#pragma once

#include "context.h"

// Mines: laid next to their owner, they go off under every living player who ends up beside
// them, whoever moved.
namespace game::rules {

// Lays the current player's next mine one cell towards `direction`; he then makes his move.
void layMine(Context& c, Point direction);

// After `mover`'s move: every laid mine is tested against every living player, the mover's and
// the others'. Boxes wait on the way, and a real-time pig may hurt or kill players meanwhile:
// what it did counts. Those it kills go out in the move's blow.
Task<> setOffMines(Context& c, int mover, int blow);

// The explosion's picture on the mine, which holds the keyboard for its own time.
void showMineExplosion(Context& c, Point at);
// Its timer: the picture goes and the keyboard is free again, unless something else holds it.
void mineExplosionEnded(Context& c);

} // namespace game::rules
