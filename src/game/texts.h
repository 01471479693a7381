#pragma once

#include "text.h"

#include <array>
#include <string>
#include <string_view>

// The game's own texts that more than one rule uses. Line breaks are CR LF, as the game's
// messages have always had them; the windows turn them into line breaks when they show them.
// A window shows them translated (see text.h).
namespace game {

inline constexpr const char* kAppTitle = QT_TRANSLATE_NOOP("game", "Krelvox® Бузилки™ Сшибайка");
inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kBlankLine = "\r\n\r\n";

inline constexpr int kMajorVersion = 3;
inline constexpr int kBuildNumber = 301;
inline constexpr const char* kReleaseDate = "18.09.2000.0";

// What is said of an eliminated player, %1 being his name.
inline constexpr std::array<const char*, 8> kEliminationPhrases = {
    QT_TRANSLATE_NOOP("game", "%1 канул в Лету."),
    QT_TRANSLATE_NOOP("game", "%1 чистяк сгинул!"),
    QT_TRANSLATE_NOOP("game", "%1 чман заработал!"),
    QT_TRANSLATE_NOOP("game", "%1-неудачник."),
    QT_TRANSLATE_NOOP("game", "%1, забить Свина!"),
    QT_TRANSLATE_NOOP("game", "%1, на кого чман точишь?"),
    QT_TRANSLATE_NOOP("game", "%1, горшок ему на голову!"),
    QT_TRANSLATE_NOOP("game", "%1, так тебе и надо!"),
};

// A taunt about the player whose turn begins; roll is 1..8.
Text taunt(int roll, std::string_view name);

// What a player is called when his name box was left empty: "Игрок 3" for player index 2.
std::string defaultPlayerName(int player);

} // namespace game
