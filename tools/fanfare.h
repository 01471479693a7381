#pragma once

#include <cstdint>
#include <vector>

namespace fanfare {

constexpr uint32_t kSampleRate = 22050;

// The win sound: four rising notes and a held major chord, about 1.5 s. Samples lie in
// [-1, 1], begin and end in silence, and the same rate always gives the same samples.
std::vector<float> synthesize(uint32_t sampleRate = kSampleRate);

} // namespace fanfare
