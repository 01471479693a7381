/*
 * Checks the WAV helpers and the synthesized fanfare. The encoder tests decode the produced bytes
 * again with small little-endian readers, so header fields and samples are compared as numbers
 * instead of against a stored file. The conversion test uses a fixed table, the file test works in
 * a per-process scratch folder, and the fanfare test measures length, peak, edges and gaps on the
 * raw float samples.
 */
#include "fanfare.h"
#include "wav.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// The bytes promote to int, so only the top one needs the cast: shifted by 24, a value of 128 or
// more would reach the sign bit. Bytes 0x22 0x56 0 0 give 0x5622, which is 22050. Nothing is
// bounds-checked, so the caller must know that at + 3 is inside the buffer.
uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t le16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

std::string tag(const std::vector<uint8_t>& b, size_t at)
{
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

std::filesystem::path scratchDir()
{
    // The process id keeps test processes running at the same time from sharing a folder.
    auto dir =
        std::filesystem::temp_directory_path() / ("buzilki-wav-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TEST(WavEncode, HeaderDescribesTheSamples)
{
    struct Case {
        std::vector<int16_t> samples;
        uint32_t rate;
    };
    // Covers no samples at all, a value whose two bytes differ, both int16_t extremes, and 44100
    // data bytes, which need more than one byte of the size field.
    const Case cases[] = {
        {{}, 22050},
        {{0x1234}, 22050},
        {{-2, 32767, -32768}, 8000},
        {std::vector<int16_t>(22050, 7), 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("samples " + std::to_string(c.samples.size()));
        const auto b = wav::encodeMono16(c.samples, c.rate);
        const uint32_t dataBytes = static_cast<uint32_t>(c.samples.size() * 2);
        // Fatal on purpose, because the reads below index without checks. Three samples give 44 +
        // 6 = 50 bytes, and the RIFF size field then holds 42.
        ASSERT_EQ(b.size(), 44u + dataBytes);
        EXPECT_EQ(tag(b, 0), "RIFF");
        EXPECT_EQ(le32(b, 4), b.size() - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        EXPECT_EQ(le32(b, 16), 16u);
        EXPECT_EQ(le16(b, 20), 1u);         // PCM
        EXPECT_EQ(le16(b, 22), 1u);         // mono
        EXPECT_EQ(le32(b, 24), c.rate);     // samples per second
        EXPECT_EQ(le32(b, 28), c.rate * 2); // bytes per second
        EXPECT_EQ(le16(b, 32), 2u);         // bytes per sample frame
        EXPECT_EQ(le16(b, 34), 16u);        // bits per sample
        EXPECT_EQ(tag(b, 36), "data");
        EXPECT_EQ(le32(b, 40), dataBytes);
        for (size_t i = 0; i < c.samples.size(); ++i) {
            ASSERT_EQ(static_cast<int16_t>(le16(b, 44 + 2 * i)), c.samples[i]) << "sample " << i;
        }
    }
}

TEST(WavEncode, RefusesARateTheHeaderCannotHold)
{
    const std::vector<int16_t> one{1};
    EXPECT_THROW(wav::encodeMono16(one, 0), std::length_error);
    // Two bytes per sample turn this rate into 2^32 bytes per second, one more than the 32-bit
    // field can hold.
    EXPECT_THROW(wav::encodeMono16(one, 0x80000000u), std::length_error);
}

TEST(WavPcm16, ScalesRoundsAndClamps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> in{0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1.5f, -7.0f, nan, inf, -inf};
    // 0.5 scales to 16383.5 and rounds away from zero to 16384. The scale is symmetric, so -1
    // gives -32767 and -32768 never appears.
    const std::vector<int16_t> want{0,     32767,  -32767, 16384, -16384,
                                    32767, -32767, 0,      32767, -32767};
    EXPECT_EQ(wav::toPcm16(in), want);
}

TEST(WavWriteFile, WritesTheBytesAndReportsFailures)
{
    const auto dir = scratchDir();
    const std::string path = (dir / "out.wav").string();
    std::string error;
    const std::vector<uint8_t> bytes{'R', 'I', 'F', 'F', 0, 255, 10, 13};

    {
        // Longer than the new content, so a leftover tail would show up in the comparison. The
        // inner scope closes the stream before writeFile runs.
        std::ofstream old(path, std::ios::binary);
        old << "an older and longer file";
    }
    ASSERT_TRUE(wav::writeFile(path, bytes, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> back{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(back, bytes);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    const std::string missing = (dir / "no-such-folder" / "out.wav").string();
    EXPECT_FALSE(wav::writeFile(missing, bytes, error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    std::filesystem::remove_all(dir);
}

TEST(Fanfare, IsShortLoudEnoughAndStartsAndEndsSilent)
{
    const auto s = fanfare::synthesize();
    const double seconds = static_cast<double>(s.size()) / fanfare::kSampleRate;
    EXPECT_GT(seconds, 1.2);
    EXPECT_LT(seconds, 2.0);

    float peak = 0.0f;
    for (float v : s) {
        // std::max(peak, NaN) returns peak, so a NaN would otherwise go unnoticed in the peak.
        ASSERT_FALSE(std::isnan(v));
        peak = std::max(peak, std::abs(v));
    }
    // Normalised below full scale: loud, but never clipped by the 16-bit conversion.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 0.95f);

    // No click at either end.
    EXPECT_LT(std::abs(s.front()), 1e-3f);
    EXPECT_LT(std::abs(s.back()), 1e-3f);

    // Sound all the way through: no gap of a tenth of a second before the fade-out.
    const size_t window = fanfare::kSampleRate / 10;
    // Windows overlap by half, so a quiet stretch split by one window's edge can still fill the
    // next.
    for (size_t at = 0; at + window < s.size() * 3 / 4; at += window / 2) {
        float loud = 0.0f;
        for (size_t i = at; i < at + window; ++i) {
            loud = std::max(loud, std::abs(s[i]));
        }
        EXPECT_GT(loud, 0.05f) << "quiet at " << static_cast<double>(at) / fanfare::kSampleRate
                               << " s";
    }

    EXPECT_EQ(fanfare::synthesize(), s) << "the build must give the same file every time";
}
