/*
 * Reads numbers out of text and rounds them into 16- or 32-bit integers. readNumber cuts the
 * leading number out by hand and gives std::from_chars only digits and a point, so no locale takes
 * part and exponents never reach it. toInt16 and toInt32 share toInt, which rounds with
 * roundHalfEven before it checks the range.
 */
#include "files/number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace files {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

template <typename Int> std::optional<Int> toInt(double value)
{
    // The limits apply to the rounded number: for 16 bits, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and gives nullopt.
    const double rounded = roundHalfEven(value);
    // Both limits of 16 and 32 bits are exact doubles. Written so that NaN fails as well.
    if (!(rounded >= double(std::numeric_limits<Int>::min()) &&
          rounded <= double(std::numeric_limits<Int>::max()))) {
        return std::nullopt;
    }
    // The range check must stay ahead of this cast: converting a double that does not fit is
    // undefined behaviour.
    return static_cast<Int>(rounded);
}

} // namespace

double readNumber(std::string_view value)
{
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    const size_t intBegin = i;
    while (i < value.size() && isDigit(value[i])) {
        ++i;
    }
    const std::string_view intDigits = value.substr(intBegin, i - intBegin);
    std::string_view fracDigits;
    if (i < value.size() && value[i] == '.') {
        const size_t fracBegin = ++i;
        while (i < value.size() && isDigit(value[i])) {
            ++i;
        }
        fracDigits = value.substr(fracBegin, i - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return 0.0;
    }

    // The sign is kept apart because from_chars takes no plus. "+.5" arrives here as "0.5", and
    // "5." as "5".
    std::string text(intDigits.empty() ? std::string_view("0") : intDigits);
    if (!fracDigits.empty()) {
        text += '.';
        text += fracDigits;
    }
    double magnitude = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                           std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Only a non-zero whole part can be too large; anything else is too small to matter.
        const bool huge = intDigits.find_first_not_of('0') != std::string_view::npos;
        magnitude = huge ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc()) {
        magnitude = 0.0;
    }
    return negative ? -magnitude : magnitude;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double lower = std::floor(value);
    const double fraction = value - lower; // exact for doubles
    if (fraction < 0.5) {
        return lower;
    }
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    // floor goes down for negative numbers too: -2.5 has lower -3 and fraction 0.5, and as -3 is
    // odd the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int16_t> toInt16(double value)
{
    return toInt<int16_t>(value);
}

std::optional<int32_t> toInt32(double value)
{
    return toInt<int32_t>(value);
}

} // namespace files
