#pragma once

#include <cstdint>
#include <random>

namespace game {

// The program's one random source: seeded from the clock unless a fixed seed is given, so a
// race can be replayed for a bug report.
class Random {
  public:
    Random();
    explicit Random(uint32_t seed) : engine_(seed) {}

    int uniform(int lo, int hi); // both ends included
    double unit();               // [0, 1)
    int oneOfEight() { return uniform(1, 8); }
    // A seed for a random source of its own, such as a race's.
    uint32_t seed() { return static_cast<uint32_t>(engine_()); }

  private:
    std::mt19937 engine_;
};

} // namespace game
