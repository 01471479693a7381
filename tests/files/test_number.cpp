#include "files/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using files::OverflowError;
using files::readNumber;
using files::toInt16;
using files::toInt32;

TEST(Number, ReadsTheLeadingNumber)
{
    struct Case {
        const char* value;
        double number;
    };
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
    const std::string huge(400, '9');
    EXPECT_TRUE(std::isfinite(readNumber(huge)));
    EXPECT_GT(readNumber(huge), 1e300);
    EXPECT_LT(readNumber("-" + huge), -1e300);
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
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
        if (c.rounded) {
            EXPECT_EQ(toInt16(c.value), *c.rounded) << c.value;
        } else {
            EXPECT_THROW(toInt16(c.value), OverflowError) << c.value;
        }
    }
}

TEST(Number, ToInt32ChecksItsOwnRange)
{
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
        if (c.rounded) {
            EXPECT_EQ(toInt32(c.value), *c.rounded) << c.value;
        } else {
            EXPECT_THROW(toInt32(c.value), OverflowError) << c.value;
        }
    }
}

TEST(Number, TextToIntegerAsTheFilesUseIt)
{
    EXPECT_EQ(toInt16(readNumber("2.5")), 2);
    EXPECT_EQ(toInt16(readNumber("3.5")), 4);
    EXPECT_THROW(toInt16(readNumber("40000")), OverflowError);
    EXPECT_THROW(toInt16(readNumber(std::string(400, '9'))), OverflowError);
    EXPECT_THROW(toInt32(readNumber("-" + std::string(400, '9'))), OverflowError);
    EXPECT_EQ(toInt32(readNumber("2147483647")), 2147483647);
    EXPECT_THROW(toInt32(readNumber("2147483648")), OverflowError);
}

TEST(Number, OverflowNamesItself)
{
    try {
        toInt16(1e6);
        FAIL() << "no overflow";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Переполнение");
    }
}
