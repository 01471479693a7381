#pragma once

#include "context.h"

// Placing the players by hand: before the race each player in turn moves the placement disc
// over the board and fixes his start node with Enter.
namespace game::rules {

Task<> announcePlacement(Context& c);
Task<> movePlacementMarker(Context& c, Point key);
Task<> fixPlacement(Context& c);

// The disc may designate that node: any node of columns 0 to the last, also under the
// information panel.
bool placementAllows(const Race& race, Point node);

} // namespace game::rules
