// Writes the game's win sound, tada.wav, at build time: the sound is ours, made here from
// a few sine waves rather than shipped as a recording.
#include "fanfare.h"
#include "wav.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argc > 0 ? argv[0] : "mkfanfare");
        return 2;
    }
    try {
        const auto samples = wav::toPcm16(fanfare::synthesize());
        const auto bytes = wav::encodeMono16(samples, fanfare::kSampleRate);
        std::string error;
        if (!wav::writeFile(argv[1], bytes, error)) {
            std::fprintf(stderr, "mkfanfare: %s\n", error.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkfanfare: %s\n", e.what());
        return 1;
    }
    return 0;
}
