#pragma once

#include "event.h"
#include "race.h"

#include <cstdint>
#include <vector>

namespace game {

// A race as a log: the race as it began, the seed of its random source and every event its
// board took, in order. Played back through the rules it gives the same race again.
struct RaceLog {
    Race start;
    uint32_t seed = 0;
    std::vector<Event> events;
    friend bool operator==(const RaceLog&, const RaceLog&) = default;
};

} // namespace game
