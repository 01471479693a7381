#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wav {

// A complete WAV file holding 16-bit PCM mono samples. Throws std::length_error when the
// samples do not fit into a RIFF file.
std::vector<uint8_t> encodeMono16(std::span<const int16_t> samples, uint32_t sampleRate);

// Samples in [-1, 1] to 16-bit; louder values are clamped, NaN becomes silence.
std::vector<int16_t> toPcm16(std::span<const float> samples);

// Replaces the file at `path` with `bytes` through a temporary file beside it, so a failed
// write never leaves a truncated file behind. On failure returns false and says why in `error`.
bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

} // namespace wav
