/*
 * Checks how a value is looked up by section and key in a text file, how a file is read under a
 * size limit, and which paths count as plain files. The lookup cases write raw bytes to a scratch
 * folder and go through readValue, so reading, decoding and searching are tested together. A
 * failed lookup gives an empty string whatever the cause; readTextFile is what tells the causes
 * apart.
 */
#include "files/keyvalue.h"

#include "files/cp1251.h"

#include "filehelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>

using files::isPlainFile;
using files::readValue;

namespace {

struct LookupCase {
    const char* what;
    QByteArray file; // Windows-1251
    const char* section;
    const char* key;
    // A std::string and not a pointer, because one expected value, "3\0x", holds a NUL byte.
    std::string value; // UTF-8
};

// "[Настройки]", "Имя=Вася", "[ёлка]", "Ключ=Значение" in Windows-1251.
const QByteArray kCyrSection = "[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8]";
const QByteArray kCyrName = "\xC8\xEC\xFF=\xC2\xE0\xF1\xFF";
// In Windows-1251 the letter ё (0xB8) lies outside the run 0xE0 to 0xFF of the other small
// letters, so ignoring case needs a test of its own for it.
const QByteArray kYolka = "[\xB8\xEB\xEA\xE0]";
const QByteArray kCyrKey = "\xCA\xEB\xFE\xF7=\xC7\xED\xE0\xF7\xE5\xED\xE8\xE5";

} // namespace

// Takes UTF-8 names, so that the cases can spell Cyrillic sections and keys directly.
QString value(const QString& path, const char* section, const char* key)
{
    return readValue(path, QString::fromUtf8(section), QString::fromUtf8(key));
}

TEST(ReadValue, Lookups)
{
    // A header must start its line, and text after its bracket is ignored. The key must start its
    // line too and be followed at once by the equals sign. The search runs from the header to the
    // end of the file, past later headers, and stops at the first match even if its value is
    // empty. A lone CR ends a line but a lone LF does not: in the "LF only" case the whole file is
    // one line that begins with the header, so no key line follows it.
    const LookupCase cases[] = {
        {"plain", "[settings]\r\nnum=5", "settings", "num", "5"},
        {"capitals", "[settings]\r\nnum=5", "SETTINGS", "NUM", "5"},
        {"capitals in file", "[SeTTings]\r\nNUM=5\r\n", "settings", "num", "5"},
        {"cyrillic section and key", kCyrSection + "\r\n" + kCyrName + "\r\n", "НАСТРОЙКИ", "имя",
         "Вася"},
        {"cyrillic yo", kYolka + "\r\n" + kCyrKey, "ЁЛКА", "КЛЮЧ", "Значение"},
        {"text after bracket", "[settings] junk\r\nnum=5", "settings", "num", "5"},
        {"blank before bracket", " [settings]\r\nnum=5", "settings", "num", ""},
        {"blank inside bracket", "[ settings]\r\nnum=5", "settings", "num", ""},
        {"longer name", "[settingsx]\r\nnum=5", "settings", "num", ""},
        {"shorter line", "[setting]\r\nnum=5", "settings", "num", ""},
        {"blanks around equals", "[settings]\r\nnum = 5", "settings", "num", ""},
        {"blanks in value kept", "[settings]\r\nnum= 5 \r\n", "settings", "num", " 5 "},
        {"further equals", "[s]\r\na=b=c\r\n", "s", "a", "b=c"},
        {"name1 is not name10", "[s]\r\nname10=x\r\n", "s", "name1", ""},
        {"name1 after name10", "[s]\r\nname10=x\r\nname1=y\r\n", "s", "name1", "y"},
        {"key above header", "num=1\r\n[settings]\r\n", "settings", "num", ""},
        {"key in later section", "[settings]\r\nx=1\r\n[other]\r\nnum=7\r\n", "settings", "num",
         "7"},
        {"first match wins", "[s]\r\nnum=1\r\n[s]\r\nnum=2\r\n", "s", "num", "1"},
        {"LF only", "[settings]\nnum=5\nmes=1\n", "settings", "num", ""},
        {"LF is part of the value", "[settings]\r\nnum=5\nmes=1\r\n", "settings", "num",
         "5\nmes=1"},
        {"empty file", "", "settings", "num", ""},
        {"no such section", "[other]\r\nnum=5\r\n", "settings", "num", ""},
        {"header on last line", "num=5\r\n[settings]", "settings", "num", ""},
        {"header with line end last", "num=5\r\n[settings]\r\n", "settings", "num", ""},
        {"lone CR", "[settings]\rnum=5\rmes=1", "settings", "mes", "1"},
        {"CR CR LF", "[settings]\r\r\nnum=5\r\n", "settings", "num", "5"},
        {"empty value", "[settings]\r\nnum=\r\nnum=5", "settings", "num", ""},
        {"no section searches from the top", "num=5\r\n[x]\r\n", "", "num", "5"},
        {"line shorter than key", "[s]\r\nnu\r\nn\r\n", "s", "num", ""},
        {"cp1251 value", "[s]\r\nname1=\xCF\xE5\xF2\xFF \xB9\x32\r\n", "s", "name1", "Петя №2"},
        {"value after NUL", bytes("[s]\r\n\0\r\nnum=3\0x"), "s", "num", std::string("3\0x", 3)},
    };
    Scratch scratch;
    int n = 0;
    for (const LookupCase& c : cases) {
        const QString path = scratch.write(QStringLiteral("f%1.ini").arg(n++), c.file);
        EXPECT_EQ(value(path, c.section, c.key), QString::fromStdString(c.value)) << c.what;
        // The header test agrees with the lookup wherever the key stands in its section.
        if (!c.value.empty() && *c.section) {
            // A value that was found proves that the header is there; an empty one proves nothing,
            // and an empty section name has no header to look for.
            EXPECT_TRUE(files::hasSection(files::fromCp1251(c.file), QString::fromUtf8(c.section)))
                << c.what;
        }
    }
}

TEST(ReadValue, SeesTheFileAsItIsAtEachCall)
{
    Scratch scratch;
    const QString path = scratch.write("a.cfg", "[s]\r\nk=1\r\n");
    EXPECT_EQ(value(path, "s", "k"), "1");
    // The new content is as long as the old, so a cached copy checked by size alone would still
    // answer 1.
    scratch.write("a.cfg", "[s]\r\nk=2\r\n");
    EXPECT_EQ(value(path, "s", "k"), "2");
}

TEST(ReadTextFile, SaysWhyAFileGivesNothing)
{
    using files::ReadFailure;
    Scratch scratch;
    const QByteArray good = "[settings]\r\nnum=5\r\n";
    ASSERT_TRUE(QDir(scratch.dir()).mkdir("folder.cfg"));
    // A pipe without a writer: opening it would wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(scratch.path("pipe.cfg")).constData(), 0600), 0);
    QByteArray limit = good;
    // Fills the file up to exactly the maximum. Together with the "huge" case, one byte longer,
    // this pins the limit as inclusive.
    limit.append(QByteArray(files::kMaxTextFileSize - limit.size(), 'x'));

    struct Case {
        QString path;
        std::optional<ReadFailure> failure;
        // The "small" case lowers this to 18 for a file of 19 bytes, which shows that the argument
        // is obeyed and not just the default.
        qint64 limit = files::kMaxTextFileSize;
    };
    // /dev/zero has no end and reports a size of 0, so a size check beforehand would let it
    // through; it has to be refused for its type.
    const Case cases[] = {
        {"", ReadFailure::Missing},
        {scratch.path("missing.cfg"), ReadFailure::Missing},
        {scratch.path("folder.cfg"), ReadFailure::Folder},
        {scratch.path("pipe.cfg"), ReadFailure::NotPlainFile},
        {"/dev/zero", ReadFailure::NotPlainFile},
        {scratch.write("limit.cfg", limit), std::nullopt},
        {scratch.write("huge.cfg", limit + "x"), ReadFailure::TooLarge},
        {scratch.write("small.cfg", good), ReadFailure::TooLarge, good.size() - 1},
        {scratch.write("empty.cfg", ""), std::nullopt},
    };
    for (const Case& c : cases) {
        const files::FileContents contents = files::readTextFile(c.path, c.limit);
        EXPECT_EQ(contents.failure, c.failure) << c.path.toStdString();
        if (contents.failure) {
            EXPECT_TRUE(contents.bytes.isEmpty());
            // readValue takes no limit. With the lowered one left out of account, small.cfg is a
            // valid file and the lookup would rightly give 5.
            if (c.limit == files::kMaxTextFileSize) {
                EXPECT_EQ(value(c.path, "settings", "num"), "") << c.path.toStdString();
            }
        }
    }
    // The key stands near the top, before the long run of x, and must be found in a file of the
    // largest size accepted.
    EXPECT_EQ(value(scratch.path("limit.cfg"), "settings", "num"), "5");
}

TEST(ReadValue, BinaryContentDoesNotCrash)
{
    Scratch scratch;
    // A fixed seed repeats the same junk with the same standard library, so a failure can be
    // reproduced.
    std::mt19937 random(1251);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        QByteArray junk;
        for (int i = 0; i < 4096; ++i) {
            junk.append(char(byte(random)));
        }
        const QString path = scratch.write("junk.bin", junk);
        // Random bytes that form a settings header and then a num line are practically impossible,
        // so empty is the right answer.
        EXPECT_EQ(value(path, "settings", "num"), "");

        // The same junk after a real header still gives the key that follows.
        const QString mixed =
            scratch.write("mixed.bin", "[settings]\r\n" + junk + "\r\nzzz=ok\r\n");
        // With 4096 random bytes, about 16 are NUL and about 16 are the unassigned 0x98; the
        // lookup has to get past both kinds to reach zzz.
        EXPECT_EQ(value(mixed, "settings", "zzz"), "ok") << round;
    }
}

TEST(IsPlainFile, OnlyVisiblePlainFiles)
{
    Scratch scratch;
    const QString file = scratch.write("tolbix.cfg", "x");
    const QString hidden = scratch.write(".tolbix.cfg", "x");
    ASSERT_TRUE(QDir(scratch.dir()).mkdir("folder"));
    ASSERT_EQ(mkfifo(QFile::encodeName(scratch.path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(scratch.dir() + "/tolbix.cfg", scratch.dir() + "/link.cfg"));

    EXPECT_TRUE(isPlainFile(file));
    // A link is judged by what it leads to, here the plain file above.
    EXPECT_TRUE(isPlainFile(scratch.path("link.cfg")));
    EXPECT_TRUE(isPlainFile(scratch.write("пусто.cfg", "")));
    // Same content and same folder as the accepted file; the leading dot alone makes the
    // difference.
    EXPECT_FALSE(isPlainFile(hidden));
    EXPECT_FALSE(isPlainFile(scratch.path("folder")));
    EXPECT_FALSE(isPlainFile(scratch.path("pipe")));
    EXPECT_FALSE(isPlainFile(scratch.path("missing.cfg")));
    EXPECT_FALSE(isPlainFile(""));
}
