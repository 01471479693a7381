#pragma once

#include "context.h"

// The battle pig: its launch, its random walk, its explosion beside anybody (its owner too)
// and its time limit. In real time it runs on while the players move.
namespace game::rules {

void launchPig(Context& c, Point direction);
Task<> pigStep(Context& c);
void pigExplosionEnded(Context& c);
void pigTimeLimit(Context& c);

} // namespace game::rules
