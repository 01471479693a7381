#pragma once

#include <cstdint>

namespace game {

// The game's flags are 16-bit integers with true = -1; this keeps that
// representation observable while reading like a bool in the rules.
class Bool16 {
  public:
    constexpr Bool16() = default;
    constexpr Bool16(bool value) : raw_(value ? -1 : 0) {}
    constexpr operator bool() const { return raw_ != 0; }
    constexpr int16_t raw() const { return raw_; }

  private:
    int16_t raw_ = 0;
};

static_assert(sizeof(Bool16) == 2);

} // namespace game
