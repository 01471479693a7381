/*
 * Draws numbers from one Mersenne Twister engine whose state the calls share, so their order
 * decides what each returns.
 */
#include "random.h"

#include <chrono>

namespace game {

Random::Random()
    : engine_(static_cast<uint32_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

int Random::uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double Random::unit()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace game
