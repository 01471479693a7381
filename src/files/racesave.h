#pragma once

#include "game/race.h"

#include <array>
#include <optional>
#include <string>

// The race save: a small sectioned text with the board's size and every player's name,
// state, position and velocity.
namespace files {

inline constexpr const char* kSaveSection = "Save";

// The save text of the race, UTF-8 with CR LF line ends, the last line included.
std::string BuildSaveText(const game::Race& race);

// Writes the text in Windows-1251 by atomic replace. nullopt on success, else the reason.
std::optional<std::string> SaveRace(const std::string& path, const game::Race& race);

// What a save file holds, read key by key with the number rule. Throws OverflowError for a
// number its field cannot hold.
struct SavedRace {
    struct Player {
        std::string name;
        double alive = 0; // with its fraction: any value but 0 is alive
        int32_t cx = 0, cy = 0, cvx = 0, cvy = 0;
    };
    int16_t MW = 0;
    int16_t MH = 0;
    int16_t NUM = 0;
    int16_t Curg = 0;
    std::array<Player, 9> players{}; // 1..8; only the first min(max(NUM, 2), 8) are read
};
SavedRace ReadRaceSave(const std::string& path);

} // namespace files
