#pragma once

#include <cstdint>

namespace game {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The classic 16-colour palette the game's colours come from.
constexpr Rgb paletteColor(int entry)
{
    constexpr Rgb table[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    return table[entry & 15];
}

inline constexpr Rgb kWhite = paletteColor(15);
inline constexpr Rgb kRed = paletteColor(4);
inline constexpr Rgb kGridGrey = paletteColor(8);

// Player 0 is blue, 1 green, 2 cyan, 3 red, 4 magenta, 5 olive, 6 light cyan, 7 grey. The
// seventh is light cyan rather than the palette's light grey, which would vanish on the board.
constexpr Rgb playerColor(int player)
{
    constexpr int entries[8] = {1, 2, 3, 4, 5, 6, 11, 8};
    return paletteColor(entries[player & 7]);
}

// Near-black outlines of the dead marks: the red channel alone, 15 after a mine or the pig and
// 4 after a shell or rocket.
inline constexpr Rgb kMineDeadOutline{15, 0, 0};
inline constexpr Rgb kShotDeadOutline{4, 0, 0};
inline constexpr Rgb kExplosionRing{192, 255, 192};

} // namespace game
