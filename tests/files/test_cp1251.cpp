/*
 * Checks conversion between QString and Windows-1251 in both directions, and the stricter test of
 * what a name may contain. The converters report failure through a bool beside their result, so
 * the tests look at both.
 */
#include "files/cp1251.h"

#include "filehelpers.h" // prints QString in failures, the same in every test file

#include <gtest/gtest.h>

using files::cp1251CanHold;
using files::fromCp1251;
using files::toCp1251;

TEST(Cp1251, EveryAssignedByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        // Windows-1251 assigns no character to 0x98, which leaves 255 bytes to convert.
        if (b != 0x98) {
            all.append(char(b));
        }
    }
    bool decoded = false;
    const QString text = fromCp1251(all, &decoded);
    EXPECT_TRUE(decoded);
    // One UTF-16 unit per byte; a different size ends the test here.
    ASSERT_EQ(text.size(), all.size());
    bool encoded = false;
    EXPECT_EQ(toCp1251(text, &encoded), all);
    EXPECT_TRUE(encoded);
}

TEST(Cp1251, CyrillicLetters)
{
    const QString text = QString::fromUtf8("Ёжик Вася №1 яЯ");
    const QByteArray expected = "\xA8\xE6\xE8\xEA \xC2\xE0\xF1\xFF \xB9"
                                "1 \xFF\xDF";
    bool ok = false;
    EXPECT_EQ(toCp1251(text, &ok), expected);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fromCp1251(expected, &ok), text);
    EXPECT_TRUE(ok);
}

TEST(Cp1251, UnassignedByteIsReported)
{
    // Starts as true, so a decoder that leaves the flag alone fails.
    bool ok = true;
    fromCp1251("ab\x98"
               "c",
               &ok);
    EXPECT_FALSE(ok);
}

TEST(Cp1251, CharacterWithoutByteIsReported)
{
    // The encodable "a" put before each text must not hide the failure after it.
    for (const QString& text :
         {QString::fromUtf8("😀"), QString::fromUtf8("中"), QString::fromUtf8("ā"),
          QString(QChar(0x98)), QString(QChar(0xD800))}) {
        bool ok = true;
        toCp1251(QStringLiteral("a") + text, &ok);
        EXPECT_FALSE(ok) << text.toStdString();
    }
}

TEST(Cp1251, WhatANameBoxAccepts)
{
    struct Case {
        const char* utf8;
        bool holds;
    };
    // Tab, CR, LF and DEL have bytes in Windows-1251 and yet are refused here, so this is more
    // than a test of encodability.
    const Case cases[] = {
        {"", true},          {"Вася Пупкин", true},
        {"  =Ёж= ", true},   {"№€«»—…", true},
        {"\xC2\xA0", true}, // no-break space
        {"a\tb", false},     {"a\r\nb", false},
        {"a\nb", false},     {"\x7F", false},
        {"\xC2\x98", false}, // U+0098
        {"😀", false},        {"中文", false},
        {"ā", false},        {"\xEF\xBF\xBD", false}, // U+FFFD
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1251CanHold(QString::fromUtf8(c.utf8)), c.holds) << c.utf8;
    }
    // Built from QChar, since a NUL would end a C string and a lone surrogate has no valid UTF-8.
    EXPECT_FALSE(cp1251CanHold(QString(QChar(0))));
    EXPECT_FALSE(cp1251CanHold(QString(QChar(0xDC00))));
}
