#pragma once

#include <array>
#include <string>
#include <string_view>

// The game's own texts that more than one rule uses. Line breaks are CR LF, as the game's
// messages have always had them; the windows turn them into line breaks when they show them.
namespace game {

inline constexpr const char* kAppTitle = "Krelvox® Бузилки™ Сшибайка";
inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kBlankLine = "\r\n\r\n";

inline constexpr int kMajorVersion = 3;
inline constexpr int kBuildNumber = 301;
inline constexpr const char* kReleaseDate = "18.09.2000.0";

// Appended straight to the eliminated player's name.
inline constexpr std::array<const char*, 8> kEliminationPhrases = {
    " канул в Лету.",  " чистяк сгинул!",        " чман заработал!",        "-неудачник.",
    ", забить Свина!", ", на кого чман точишь?", ", горшок ему на голову!", ", так тебе и надо!",
};

// A taunt about the player whose turn begins; roll is 1..8.
std::string taunt(int roll, std::string_view name);

// What a player is called when his name box was left empty: "Игрок 3" for player index 2.
std::string defaultPlayerName(int player);

} // namespace game
