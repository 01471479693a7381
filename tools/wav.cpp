/*
 * Turns float samples into 16-bit PCM, wraps PCM in a 44-byte RIFF/WAVE header, and puts finished
 * bytes on disk. The three steps share no state; each takes the previous one's result as a span.
 * Encoding reports bad sizes by exception, while writing reports failures through its return value
 * and a message.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace wav {

namespace {

// RIFF is little-endian whatever the machine is.
void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
    }
}

// The array reference accepts only four-character literals; the terminating zero is the fifth
// element and is not written.
void putTag(std::vector<uint8_t>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<uint8_t> encodeMono16(std::span<const int16_t> samples, uint32_t sampleRate)
{
    constexpr uint16_t channels = 1;
    constexpr uint16_t bitsPerSample = 16;
    constexpr uint16_t blockAlign = channels * bitsPerSample / 8;
    constexpr uint64_t headerAfterRiffSize = 36; // "WAVE", the fmt chunk and the data chunk head

    // Computed in 64 bits so the limit check sees the true size instead of a wrapped one. At most
    // 2147483629 samples pass.
    const uint64_t dataBytes = static_cast<uint64_t>(samples.size()) * blockAlign;
    if (dataBytes + headerAfterRiffSize > std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("too many samples for one WAV file");
    }
    // The byte rate is stored in 32 bits too, so this check is what keeps the 32-bit product
    // written below from wrapping.
    if (sampleRate == 0 ||
        static_cast<uint64_t>(sampleRate) * blockAlign > std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("sample rate out of range for a WAV file");
    }

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(8 + headerAfterRiffSize + dataBytes));
    putTag(out, "RIFF");
    // Counts everything after this field: three samples give 36 + 6 = 42 in a 50-byte file.
    put32(out, static_cast<uint32_t>(headerAfterRiffSize + dataBytes));
    putTag(out, "WAVE");

    putTag(out, "fmt ");
    // Size of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, channels);
    put32(out, sampleRate);
    put32(out, sampleRate * blockAlign); // bytes per second
    put16(out, blockAlign);
    put16(out, bitsPerSample);

    putTag(out, "data");
    // Always even at two bytes per sample, so the chunk needs no RIFF padding byte.
    put32(out, static_cast<uint32_t>(dataBytes));
    for (int16_t s : samples) {
        put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

std::vector<int16_t> toPcm16(std::span<const float> samples)
{
    std::vector<int16_t> out;
    out.reserve(samples.size());
    for (float s : samples) {
        // Must come before the clamp, which passes NaN through, and lround has no defined result
        // for it.
        if (std::isnan(s)) {
            out.push_back(0);
            continue;
        }
        const double v = std::clamp(static_cast<double>(s), -1.0, 1.0);
        out.push_back(static_cast<int16_t>(std::lround(v * 32767.0)));
    }
    return out;
}

bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error)
{
    // Staying in the target's folder keeps the rename within one directory.
    const std::string temp = path + ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) {
            error = "cannot create " + temp;
            return false;
        }
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error, such as a full disk, is seen by the
        // check below and not lost in the destructor.
        f.close();
        if (!f) {
            error = "cannot write " + temp;
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The old file stays in place until this step; on failure the temporary is removed, and an
    // error from that removal is dropped so the first cause is reported.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

} // namespace wav
