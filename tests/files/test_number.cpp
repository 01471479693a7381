/*
 * Checks the two steps that turn text from a file into an integer. readNumber takes the decimal
 * number at the start of a text as a double, and toInt16 or toInt32 then rounds it and gives
 * nullopt if the result does not fit. Text without a number is therefore 0 and no error, while an
 * overflow is reported.
 */
#include "files/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using files::readNumber;
using files::toInt16;
using files::toInt32;

TEST(Number, ReadsTheLeadingNumber)
{
    struct Case {
        const char* value;
        double number;
    };
    // Leading blanks and tabs are skipped, then one sign may come, and reading stops at the first
    // character that does not fit. Exponents and hexadecimal are not read: 1e5 gives 1 and 0x10
    // gives 0. A no-break space is not skipped, so the 5 after it is not reached.
    const Case cases[] = {
        {"5", 5},
        {"-3", -3},
        {"+4", 4},
        {"  \t 12", 12},
        {"7abc", 7},
        {"", 0},
        {"abc", 0},
        {"2.5", 2.5},
        {"-0.25x", -0.25},
        {".5", 0.5},
        {"5.", 5},
        {"3.1.4", 3.1},
        {"1e5", 1},
        {"0x10", 0},
        {"1 000", 1},
        {"- 3", 0},
        {"--3", 0},
        {"+", 0},
        {".", 0},
        {"12\r\n", 12},
        {"007", 7},
        {"\xC2\xA0"
         "5",
         0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readNumber(c.value), c.number) << '"' << c.value << '"';
    }
}

TEST(Number, HugeDigitStringsStayFinite)
{
    // 400 nines are beyond the largest double, about 1.8e308; the result must stay finite and
    // still be huge.
    const std::string huge(400, '9');
    EXPECT_TRUE(std::isfinite(readNumber(huge)));
    EXPECT_GT(readNumber(huge), 1e300);
    EXPECT_LT(readNumber("-" + huge), -1e300);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
    // Leading zeros must not use up some limit on digits, or the 42 would be lost.
    EXPECT_EQ(readNumber(std::string(400, '0') + "42"), 42.0);
    EXPECT_EQ(readNumber("1." + std::string(400, '0')), 1.0);
}

// nullopt stands for an overflow.
struct IntCase {
    double value;
    std::optional<long> rounded;
};

TEST(Number, ToInt16RoundsHalvesToEvenAndChecksTheRange)
{
    // The range applies after rounding: 32767.5 goes to the even 32768 and overflows, while
    // -32768.5 goes to the even -32768 and fits.
    const IntCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {32767, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768, -32768},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {40000, std::nullopt},
        {-32769, std::nullopt},
        {1e300, std::nullopt},
        {NAN, std::nullopt},
        {INFINITY, std::nullopt},
    };
    for (const IntCase& c : cases) {
        const std::optional<int16_t> n = toInt16(c.value);
        EXPECT_EQ(n.has_value(), c.rounded.has_value()) << c.value;
        // A difference in presence has already been reported above; this guards the dereferences.
        if (n && c.rounded) {
            EXPECT_EQ(*n, *c.rounded) << c.value;
        }
    }
}

TEST(Number, ToInt32ChecksItsOwnRange)
{
    // A double holds halves exactly at this size, so 2147483647.5 is a true tie and rounds up out
    // of range.
    const IntCase cases[] = {
        {40000, 40000},
        {2147483647, 2147483647L},
        {2147483647.5, std::nullopt},
        {2147483648.0, std::nullopt},
        {-2147483648.0, -2147483648L},
        {-2147483648.5, -2147483648L},
        {-2147483649.0, std::nullopt},
        {4.5, 4},
    };
    for (const IntCase& c : cases) {
        const std::optional<int32_t> n = toInt32(c.value);
        EXPECT_EQ(n.has_value(), c.rounded.has_value()) << c.value;
        if (n && c.rounded) {
            EXPECT_EQ(*n, *c.rounded) << c.value;
        }
    }
}

TEST(Number, TextToIntegerAsTheFilesUseIt)
{
    EXPECT_EQ(toInt16(readNumber("2.5")), 2);
    EXPECT_EQ(toInt16(readNumber("3.5")), 4);
    EXPECT_EQ(toInt16(readNumber("40000")), std::nullopt);
    EXPECT_EQ(toInt16(readNumber(std::string(400, '9'))), std::nullopt);
    EXPECT_EQ(toInt32(readNumber("-" + std::string(400, '9'))), std::nullopt);
    EXPECT_EQ(toInt32(readNumber("2147483647")), 2147483647);
    EXPECT_EQ(toInt32(readNumber("2147483647.49")), 2147483647);
    EXPECT_EQ(toInt32(readNumber("2147483647.5")), std::nullopt);
    EXPECT_EQ(toInt32(readNumber("2147483648")), std::nullopt);
    EXPECT_EQ(toInt32(readNumber("-2147483648")), INT32_MIN);
    EXPECT_EQ(toInt32(readNumber("-2147483648.5")), INT32_MIN); // the half goes to the even one
    EXPECT_EQ(toInt32(readNumber("-2147483649")), std::nullopt);
    EXPECT_EQ(toInt16(readNumber("-32768")), INT16_MIN);
    EXPECT_EQ(toInt16(readNumber("-32769")), std::nullopt);
}
