#include "fanfare.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fanfare {

namespace {

constexpr double kLength = 1.5; // seconds
constexpr double kFadeOut = 0.35;

struct Note {
    double start;  // s
    double length; // s, without the release
    double freq;   // Hz
    double gain;
    bool held; // part of the final chord: long decay, vibrato, ends with the fade-out
};

// G4 C5 E5 G5, then C major spread over two octaves.
constexpr Note kNotes[] = {
    {0.00, 0.12, 392.00, 0.80, false}, {0.13, 0.12, 523.25, 0.80, false},
    {0.26, 0.12, 659.26, 0.85, false}, {0.39, 0.16, 783.99, 0.90, false},
    {0.57, 1.00, 261.63, 0.35, true},  {0.57, 1.00, 523.25, 0.55, true},
    {0.58, 1.00, 659.26, 0.45, true},  {0.58, 1.00, 783.99, 0.45, true},
    {0.59, 1.00, 1046.50, 0.50, true},
};

constexpr double kAttack = 0.012;
constexpr double kRelease = 0.045;
constexpr int kHarmonics = 8;

double envelope(const Note& n, double t)
{
    if (t < 0.0) {
        return 0.0;
    }
    const double rise = t < kAttack ? std::sin(0.5 * std::numbers::pi * t / kAttack) : 1.0;
    double level = 0.0;
    if (n.held) {
        level = 0.35 + 0.65 * std::exp(-t * 1.6);
    } else {
        level = 0.7 + 0.3 * std::exp(-t / 0.05);
        if (t > n.length) {
            const double r = (t - n.length) / kRelease;
            level *= r >= 1.0 ? 0.0 : 0.5 * (1.0 + std::cos(std::numbers::pi * r));
        }
    }
    return rise * level;
}

} // namespace

std::vector<float> synthesize(uint32_t sampleRate)
{
    const double rate = sampleRate > 0 ? static_cast<double>(sampleRate) : kSampleRate;
    const size_t count = static_cast<size_t>(std::lround(kLength * rate));
    std::vector<double> mix(count, 0.0);
    constexpr double twoPi = 2.0 * std::numbers::pi;

    for (const Note& n : kNotes) {
        const size_t first = static_cast<size_t>(std::lround(n.start * rate));
        const double span = n.held ? kLength - n.start : n.length + kRelease;
        const size_t last = std::min(count, first + static_cast<size_t>(std::lround(span * rate)));
        double phase = 0.0; // of the fundamental, in cycles
        for (size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / rate;
            double f = n.freq;
            if (n.held) {
                // A little vibrato that grows in, as a player holding the last note would.
                f *= 1.0 + 0.004 * std::sin(twoPi * 5.5 * t) * std::min(1.0, t / 0.3);
            }
            double v = 0.0;
            for (int h = 1; h <= kHarmonics; ++h) {
                if (h * f > 0.45 * rate) {
                    break;
                }
                // Bright at the attack, mellower as it sounds on: the upper harmonics fade first.
                const double amp = std::exp(-t * 2.5 * (h - 1)) / std::pow(h, 1.1);
                v += amp * std::sin(twoPi * h * phase);
            }
            mix[i] += n.gain * envelope(n, t) * v;
            phase += f / rate;
            phase -= std::floor(phase);
        }
    }

    // Fade to exact silence at the end, so the sound stops without a click.
    const size_t fadeFrom = count - std::min(count, static_cast<size_t>(kFadeOut * rate));
    for (size_t i = fadeFrom; i < count; ++i) {
        const double x = count > fadeFrom + 1 ? static_cast<double>(i - fadeFrom) /
                                                    static_cast<double>(count - 1 - fadeFrom)
                                              : 1.0;
        mix[i] *= 0.5 * (1.0 + std::cos(std::numbers::pi * x));
    }

    double peak = 0.0;
    for (double v : mix) {
        peak = std::max(peak, std::abs(v));
    }
    const double scale = peak > 0.0 ? 0.85 / peak : 0.0;
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        out[i] = static_cast<float>(mix[i] * scale);
    }
    return out;
}

} // namespace fanfare
