#pragma once

#include "context.h"

// The bazooka's shell and the rocket: the launch, one step per tick of the projectile timer,
// the hits. The shooter makes his move afterwards.
namespace game::rules {

Task<> fireBazooka(Context& c, Point direction);
Task<> fireRocket(Context& c, Point direction);
// The projectile timer fired: the shell or the rocket in flight takes its next step.
Task<> projectileTick(Context& c);

} // namespace game::rules
