#pragma once

#include "context.h"

// Players of a race over the network who lose their connection and come back. The race goes
// on without them (on a turn of theirs it waits), and after a while the computer plays for
// them, at the race's level, until they return and take their seats back.
namespace game::rules {

// Whether the change can be: a seat of a person, not yet played by the computer for him when
// it drops or the computer stands in.
bool presenceCanChange(const Race& race, const PresenceChanged& change);

void changePresence(Context& c, const PresenceChanged& change);

} // namespace game::rules
