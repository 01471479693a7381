#pragma once

#include "boardstate.h"
#include "race.h"

#include <cstdint>

namespace game {

// A fingerprint of a race and of what its board shows: equal states give equal digests, and a
// state that differs in anything gives another one but by a chance of one in 2^64. A race
// played again from its log is checked against it event by event.
uint64_t digest(const Race& race, const BoardState& shown);

} // namespace game
