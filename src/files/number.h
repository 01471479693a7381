#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <string_view>

// How the game turns a value from a file or a text box into a number.
namespace files {

// What the game's messages call a number too large for the field it is read into.
// Translated where it is shown.
inline constexpr std::string_view kOverflowName = QT_TRANSLATE_NOOP("files", "Переполнение");

// Leading spaces and tabs are skipped, then an optional sign, digits and an optional "." with
// more digits; the first character that does not fit ends the number. No digits reads as 0.
// Exponents, radix prefixes and blanks inside the digits end the number too. The result is
// always finite: a number too large for a double reads as the largest one of its sign.
double readNumber(std::string_view value);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Rounded as roundHalfEven; nullopt (an overflow) when the result does not fit.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);

} // namespace files
