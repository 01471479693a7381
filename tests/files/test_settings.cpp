/*
 * Checks how the dialog's choices travel to the settings file and back: settingsText makes the
 * text, saveSettings puts it on disk in Windows-1251, and loadSettings reads it into a Settings
 * that already holds something. What a file lacks or garbles keeps that earlier value or takes a
 * default, depending on the key, so the loading tests start from values that tell the two apart.
 * The saving tests provoke failures with closed folders, capped file sizes and a killed process,
 * then examine the bytes left on disk, after the guards have gone out of scope.
 */
#include "files/settings.h"

#include "filehelpers.h"
#include "files/cp1251.h"
#include "files/keyvalue.h"
#include "files/replacefile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Settings. Without it a failed comparison would print the object as raw bytes. A new field should
// be added here too, or two objects that differ only in it would print alike.
void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{players " << s.playerCount << ", names";
    for (const QString& name : s.names) {
        *os << " \"" << name.toStdString() << '"';
    }
    *os << ", phrases " << s.phrases << ", guidance " << s.guidance << ", sound " << s.sound
        << ", extra " << s.extraMessages << ", computer";
    for (const bool c : s.computer) {
        *os << ' ' << c;
    }
    *os << ", scale " << s.scale << ", level " << s.computerLevel << ", size \""
        << s.columns.toStdString() << "\" x \"" << s.rows.toStdString() << "\", full screen "
        << s.fullScreen << ", by hand " << s.manualPlacement << ", field " << s.field << ' '
        << s.largeField << s.verticalField << s.hatchedField << ", real-time pig " << s.realTimePig
        << ", pace " << s.pace << ", language " << s.language.toStdString() << '}';
}
} // namespace files

using files::loadSettings;
using files::saveSettings;
using files::Settings;
using files::SettingsLoad;
using files::settingsText;

namespace {

// The whole text expected in SettingsLoad::error when a number in the file does not fit into 16
// bits. It is compared in full, line ends included.
const QString kOverflowMessage = "Ошибка при чтении данных. \r\n\r\nОписание ошибки: Переполнение";

// What the dialog holds before the file is read: the nicknames it is created with.
Settings defaults()
{
    Settings s;
    // All eight are filled and different, so a test can tell from the text which box the loader
    // left alone.
    s.names = {"Шумахер", "Баранкин", "Ёжик", "Гонщик", "Колобок", "Пилот", "Торпеда", "Шустрик"};
    return s;
}

// Differs from defaults() and from what a file of zeros gives, so that every control the
// loader leaves alone is visible.
Settings unusual()
{
    Settings s;
    s.playerCount = 6;
    s.names = {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"};
    s.phrases = false;
    s.guidance = false;
    s.sound = true;
    s.extraMessages = true;
    s.computer[1] = true;
    s.scale = 200;
    // The level starts at 1 in a plain Settings, so 0 here shows whether a load kept the level or
    // reset it.
    s.computerLevel = 0;
    s.language = QStringLiteral("en");
    return s;
}

// Turns text into the bytes the file should hold. A character outside Windows-1251 fails the
// calling test but does not end it, because ASSERT cannot be used in a function that returns a
// value.
QByteArray encoded(const QString& text)
{
    bool ok = false;
    const QByteArray bytes = files::toCp1251(text, &ok);
    EXPECT_TRUE(ok);
    return bytes;
}

} // namespace

// Pins the older part of the file byte by byte. Two keys store the reverse of their field: with
// phrases and guidance both false, "flipped" expects mes=1 and sel=1, while adv and snd follow
// extraMessages and sound directly. The number of players and these four switches are written even
// when they are at their defaults; an empty name is not.
TEST(SettingsText, ExactBytes)
{
    struct Case {
        const char* what;
        Settings controls;
        QByteArray expected;
    };
    Settings example; // three players, two names, phrases off
    example.playerCount = 3;
    example.names[0] = "Аня";
    example.names[1] = "Боб";
    example.phrases = false;

    Settings mixed;
    mixed.playerCount = 5;
    // Empty boxes are skipped without renumbering the others, which leaves name1, name3, name4 and
    // name8. The equals sign inside a name and the spaces at its ends go into the file as they
    // are.
    mixed.names = {"Вася", "", "Петя=Кот", "  Ёжик", "", "", "", "Zz  "};
    mixed.phrases = false;
    mixed.extraMessages = true;

    Settings flipped;
    flipped.playerCount = 8;
    flipped.phrases = false;
    flipped.guidance = false;
    flipped.sound = false;
    flipped.extraMessages = true;

    const Case cases[] = {
        {"example", example,
         "[settings]\r\nnum=3\r\nname1=\xC0\xED\xFF\r\nname2=\xC1\xEE\xE1\r\n"
         "adv=0\r\nsel=0\r\nmes=1\r\nsnd=1\r\n\r\n\r\n"},
        {"mixed", mixed,
         "[settings]\r\nnum=5\r\nname1=\xC2\xE0\xF1\xFF\r\nname3=\xCF\xE5\xF2\xFF=\xCA\xEE\xF2\r\n"
         "name4=  \xA8\xE6\xE8\xEA\r\nname8=Zz  \r\n"
         "adv=1\r\nsel=0\r\nmes=1\r\nsnd=1\r\n\r\n\r\n"},
        {"no names", Settings{},
         "[settings]\r\nnum=2\r\nadv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n"},
        {"flipped", flipped, "[settings]\r\nnum=8\r\nadv=1\r\nsel=1\r\nmes=1\r\nsnd=0\r\n\r\n\r\n"},
    };
    // One folder and one path serve every row, so each save after the first goes over an existing
    // file. "no names" is shorter than the "mixed" text before it and would show a tail left
    // behind.
    Scratch scratch;
    for (const Case& c : cases) {
        // The text is checked by itself first, then the file that saveSettings makes from the same
        // controls. A mismatch in the second check alone points at the writing.
        EXPECT_EQ(encoded(settingsText(c.controls)), c.expected) << c.what;
        const QString path = scratch.path("tolbix.cfg");
        ASSERT_EQ(saveSettings(path, c.controls), std::nullopt) << c.what;
        EXPECT_EQ(scratch.read("tolbix.cfg"), c.expected) << c.what;
    }
}

TEST(SettingsText, OurKeysFollowTheOlderTextOnlyWhenTheyAreNotTheDefault)
{
    // The older text ends with two blank lines, and the newer keys come after them. They still
    // belong to [settings], as no other header follows.
    const QByteArray older = "[settings]\r\nnum=3\r\nname1=\xC0\xED\xFF\r\n"
                             "adv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n";
    struct Case {
        const char* what;
        std::array<bool, 8> computer;
        int scale;
        QByteArray ours;
        // The level and the language stand last with their defaults, so a row names them only when
        // they matter to it.
        int level = 1;
        const char* language = "ru";
    };
    // A value equal to the default adds no line, and neither does one outside the known set: a
    // scale of 120 and the language "de" both give exactly the older text. The added lines come in
    // a fixed order: seats, level, scale, language.
    const Case cases[] = {
        {"humans at 100 %", {}, 100, ""},
        {"two computers",
         {false, false, true, false, false, false, false, true},
         100,
         "computer3=1\r\ncomputer8=1\r\n"},
        {"all computers at 150 %",
         {true, true, true, true, true, true, true, true},
         150,
         "computer1=1\r\ncomputer2=1\r\ncomputer3=1\r\ncomputer4=1\r\ncomputer5=1\r\n"
         "computer6=1\r\ncomputer7=1\r\ncomputer8=1\r\nlevel=2\r\nscale=150\r\n",
         2},
        {"beginners", {true}, 100, "computer1=1\r\nlevel=0\r\n", 0},
        {"200 %", {}, 200, "scale=200\r\n"},
        {"a scale the game does not have is written as 100 %", {}, 120, ""},
        {"in English", {}, 100, "language=en\r\n", 1, "en"},
        {"in English, last of ours",
         {true},
         150,
         "computer1=1\r\nscale=150\r\nlanguage=en\r\n",
         1,
         "en"},
        {"a language the game does not speak is written as Russian", {}, 100, "", 1, "de"},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        Settings s;
        s.playerCount = 3;
        s.names[0] = "Аня";
        s.computer = c.computer;
        s.scale = c.scale;
        s.computerLevel = c.level;
        s.language = QString::fromLatin1(c.language);
        EXPECT_EQ(encoded(settingsText(s)), older + c.ours) << c.what;

        // What an older version reads from the file is what it reads from its own.
        const QString ours = scratch.write("ours.cfg", older + c.ours);
        const QString theirs = scratch.write("theirs.cfg", older);
        // The keys are looked up in both files, those absent from both included, such as name2.
        // This would catch a newer key that changes the answer for an older one.
        for (const char* key : {"num", "name1", "name2", "name3", "name4", "name5", "name6",
                                "name7", "name8", "adv", "sel", "mes", "snd"}) {
            EXPECT_EQ(
                files::readValue(ours, QStringLiteral("settings"), QString::fromLatin1(key)),
                files::readValue(theirs, QStringLiteral("settings"), QString::fromLatin1(key)))
                << c.what << ": " << key;
        }
    }
}

// The rest of what the dialog shows: each key of ours after the older text, only when it is
// not as the dialog starts, in the order of the table.
TEST(SettingsText, EveryOtherChoiceOfTheDialogFollowsWhenItIsNotTheDefault)
{
    // The text of an untouched Settings: two players and no names. Each row changes something that
    // this part does not show, so it stays the same prefix throughout the table.
    const QByteArray older = "[settings]\r\nnum=2\r\nadv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n";
    struct Case {
        const char* what;
        // Applied to a fresh Settings, so a row states only what it changes and the rest stays at
        // the default.
        std::function<void(Settings&)> change;
        QByteArray ours;
    };
    // The size is kept as typed, even "1x" or nothing at all, and is left out when it equals the
    // starting 22 by 19. A size with a character outside Windows-1251 loses only its own line,
    // whereas a name of that kind makes the whole save fail.
    const Case cases[] = {
        {"as the dialog starts", [](Settings&) {}, ""},
        {"the size as typed", [](Settings& s) { s.columns = "40", s.rows = "1x"; },
         "columns=40\r\nrows=1x\r\n"},
        {"an emptied size box", [](Settings& s) { s.rows = ""; }, "rows=\r\n"},
        {"the default size typed again", [](Settings& s) { s.columns = "22", s.rows = "19"; }, ""},
        {"a size the file cannot hold is left out",
         [](Settings& s) { s.columns = QString::fromUtf8("\xF0\x9F\x98\x80"); }, ""},
        {"full screen", [](Settings& s) { s.fullScreen = true; }, "fullscreen=1\r\n"},
        {"placing by hand", [](Settings& s) { s.manualPlacement = true; }, "placement=1\r\n"},
        {"the field and its choices",
         [](Settings& s) {
             s.field = true;
             // This choice starts switched on, so it is the false value that needs a line. The
             // other choices of the field start off and are written when on.
             s.largeField = false;
             s.verticalField = true;
             s.hatchedField = true;
             s.realTimePig = true;
         },
         "field=1\r\nfieldlarge=0\r\nfieldvertical=1\r\nfieldhatched=1\r\nrealtimepig=1\r\n"},
        {"the field's choices without the field", [](Settings& s) { s.verticalField = true; },
         "fieldvertical=1\r\n"},
        {"the quick pace", [](Settings& s) { s.pace = 1; }, "pace=1\r\n"},
        {"a pace the game does not have", [](Settings& s) { s.pace = 7; }, ""},
        {"everything after the seats, the level and the scale",
         [](Settings& s) {
             // Sets one choice from most groups at once, to fix the order of the lines: the seats
             // first, then level, scale, size, full screen and pace.
             s.computer[0] = true;
             s.computerLevel = 2;
             s.scale = 150;
             s.columns = "30";
             s.fullScreen = true;
             s.pace = 1;
         },
         "computer1=1\r\nlevel=2\r\nscale=150\r\ncolumns=30\r\nfullscreen=1\r\npace=1\r\n"},
    };
    for (const Case& c : cases) {
        Settings s;
        c.change(s);
        EXPECT_EQ(encoded(settingsText(s)), older + c.ours) << c.what;
    }
}

// Two rules for a missing key meet here. The seats and the scale go back to all human and 100,
// while the level and the language keep what the dialog had. Because unusual() has a computer in
// the second seat and a scale of 200, the row with only computer2=0 shows both being reset.
TEST(Settings, OurKeysAreRead)
{
    struct Case {
        const char* keys;
        std::array<bool, 8> computer;
        int scale;
        int level = 0; // unusual()'s: a file without the key keeps what the dialog had
        const char* language = "en"; // unusual()'s, kept the same way
    };
    const std::array<bool, 8> humans = {};
    // Key names ignore case, any whole number but 0 makes a computer seat, and seats beyond the
    // eighth are ignored. Fractions are rounded before the check, so 150.4 is accepted as 150,
    // while 120 is not a known scale and gives 100. The level treats 3 and -1 as unknown and gives
    // 1, but "x" reads as 0, which is a valid level. Language codes are compared with case, so
    // "EN" counts as unknown and gives "ru"; an empty value keeps the old one.
    const Case cases[] = {
        {"computer1=1\r\ncomputer8=1\r\nscale=200\r\n",
         {true, false, false, false, false, false, false, true},
         200},
        {"computer2=0\r\n", humans, 100},
        {"computer3=-1\r\n", {false, false, true, false, false, false, false, false}, 100},
        {"COMPUTER4=1\r\nScale=150\r\n",
         {false, false, false, true, false, false, false, false},
         150},
        {"computer9=1\r\ncomputer10=1\r\n", humans, 100},
        {"computer5=99999\r\nscale=99999\r\n", humans, 100}, // no error: the defaults
        {"scale=150.4\r\n", humans, 150},
        {"scale=120\r\n", humans, 100},
        {"scale=-150\r\n", humans, 100},
        {"scale=abc\r\n", humans, 100},
        {"scale=\r\n", humans, 100},
        {"scale=100\r\n", humans, 100},
        {"level=0\r\n", humans, 100, 0},
        {"level=2\r\n", humans, 100, 2},
        {"level=1\r\n", humans, 100, 1},
        {"level=3\r\n", humans, 100, 1},
        {"level=-1\r\n", humans, 100, 1},
        {"level=x\r\n", humans, 100, 0}, // the number rule reads no number as 0
        {"language=ru\r\n", humans, 100, 0, "ru"},
        {"language=en\r\n", humans, 100, 0, "en"},
        {"language=EN\r\n", humans, 100, 0, "ru"}, // a language the game does not speak
        {"language=de\r\n", humans, 100, 0, "ru"},
        {"language=\r\n", humans, 100, 0, "en"},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        // The added keys stand after the blank lines, where settingsText puts them, so this also
        // shows that a blank line does not end the section.
        const QString path = scratch.write(
            "tolbix.cfg", QByteArray("[settings]\r\nnum=3\r\nsnd=1\r\n\r\n\r\n") + c.keys);
        Settings s = unusual();
        const SettingsLoad outcome = loadSettings(path, s);
        EXPECT_EQ(outcome.error, std::nullopt) << c.keys;
        EXPECT_EQ(s.computer, c.computer) << c.keys;
        EXPECT_EQ(s.scale, c.scale) << c.keys;
        EXPECT_EQ(s.computerLevel, c.level) << c.keys;
        EXPECT_EQ(s.language, QString::fromLatin1(c.language)) << c.keys;
        EXPECT_EQ(s.playerCount, 3) << c.keys;
    }
}

// The keys of the size, the options, the field and the pace; what cannot be read takes the
// default, and a file of before them leaves the dialog as it was.
TEST(Settings, TheRestOfTheDialogIsRead)
{
    struct Case {
        const char* keys;
        std::function<void(Settings&)> expect; // on unusual()
    };
    // A size is cut to two characters, so 123 becomes 12, and an empty or undecodable one keeps
    // the box's text. The switches follow the number rule: -1 is on and "x" is off. A pace of 2 is
    // unknown and gives 0, while 1.4 rounds to 1.
    const Case cases[] = {
        {"", [](Settings&) {}},
        {"columns=40\r\nrows=15\r\n",
         [](Settings& s) {
             s.columns = "40";
             s.rows = "15";
         }},
        {"columns=123\r\nrows=1x\r\n",
         [](Settings& s) {
             s.columns = "12";
             s.rows = "1x";
         }},
        {"columns=\r\nrows=\x98\r\n", [](Settings&) {}}, // nothing a box would take
        {"fullscreen=1\r\nplacement=1\r\nfield=1\r\nrealtimepig=1\r\n",
         [](Settings& s) {
             s.fullScreen = true;
             s.manualPlacement = true;
             s.field = true;
             s.realTimePig = true;
         }},
        {"fieldlarge=1\r\nfieldvertical=1\r\nfieldhatched=-1\r\n",
         [](Settings& s) {
             s.largeField = true;
             s.verticalField = true;
             s.hatchedField = true;
         }},
        // No number reads as 0; one too large for 16 bits gives the default, and no error.
        {"fullscreen=x\r\nfieldlarge=99999\r\n", [](Settings& s) { s.largeField = true; }},
        {"FULLSCREEN=0\r\nPace=1\r\n", [](Settings& s) { s.pace = 1; }},
        {"pace=2\r\n", [](Settings& s) { s.pace = 0; }},
        {"pace=1.4\r\n", [](Settings& s) { s.pace = 1; }},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        const QString path = scratch.write(
            "tolbix.cfg", QByteArray("[settings]\r\nnum=3\r\nsnd=1\r\n\r\n\r\n") + c.keys);
        Settings before = unusual();
        // These four differ from the starting 22, 19, true and 0. A key that is missing can
        // thereby be told from one that was read and replaced by the default.
        before.columns = "33";
        before.rows = "11";
        before.largeField = false;
        before.pace = 1;
        Settings loaded = before;
        const SettingsLoad outcome = loadSettings(path, loaded);
        EXPECT_EQ(outcome.error, std::nullopt) << c.keys;
        // Built in layers: the starting controls, then what the common head of the file changes,
        // then the row's own effect. The sound needs no line, since snd=1 agrees with unusual().
        Settings expected = before;
        expected.playerCount = 3;
        expected.phrases = true; // the older keys a file of zeros gives
        expected.guidance = true;
        expected.extraMessages = false;
        expected.computer = {}; // the seats and the scale read a missing key as the default
        expected.scale = 100;
        // Comes last so that a row can override the layers above it.
        c.expect(expected);
        // Compares the whole object, so a key that also disturbs an unrelated field fails its row.
        EXPECT_EQ(loaded, expected) << c.keys;
    }
}

TEST(Settings, RoundTrip)
{
    Settings saved;
    saved.playerCount = 5;
    // Covers what could be lost on the way: empty boxes, an equals sign, spaces at either end and
    // a name of exactly twenty characters, the longest that loading leaves uncut.
    saved.names = {"Вася", "", "Петя=Кот", "  Ёжик", "", "", "ровно двадцать знако", "Zz  "};
    saved.phrases = false;
    saved.guidance = false;
    saved.sound = false;
    saved.extraMessages = true;
    saved.computer = {false, true, false, false, true, false, false, false};
    saved.scale = 150;
    saved.computerLevel = 2;
    saved.columns = "40";
    saved.rows = "7";
    saved.fullScreen = true;
    saved.manualPlacement = true;
    saved.field = true;
    saved.largeField = false;
    saved.verticalField = true;
    saved.hatchedField = true;
    saved.realTimePig = true;
    saved.pace = 1;
    saved.language = QStringLiteral("en");

    Scratch scratch;
    const QString path = scratch.path("tolbix.cfg");
    ASSERT_EQ(saveSettings(path, saved), std::nullopt);

    // The names loaded over must be known, because the empty boxes of the saved settings fall back
    // to them.
    Settings loaded = defaults();
    const SettingsLoad outcome = loadSettings(path, loaded);
    EXPECT_TRUE(outcome.fileFound);
    EXPECT_EQ(outcome.error, std::nullopt);

    Settings expected = saved;
    // The second, fifth and sixth boxes were saved empty and have no key, so after loading they
    // show "Баранкин", "Колобок" and "Пилот".
    for (size_t i = 0; i < expected.names.size(); ++i) {
        if (expected.names[i].isEmpty()) {
            expected.names[i] = defaults().names[i]; // an empty box is not written
        }
    }
    EXPECT_EQ(loaded, expected);

    // Saving what was loaded and loading it again changes nothing.
    ASSERT_EQ(saveSettings(path, loaded), std::nullopt);
    // Starts from other values than the first load. The results can still be equal because every
    // name is filled by now and the level, the size, the options and the language all differ from
    // their defaults, so each has its line in the file. A value left out as a default could be
    // kept from unusual() instead.
    Settings again = unusual();
    loadSettings(path, again);
    EXPECT_EQ(again, loaded);
}

TEST(Settings, NothingUsableToReadKeepsEveryControl)
{
    Scratch scratch;
    ASSERT_TRUE(QDir(scratch.dir()).mkdir("folder.cfg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(scratch.path("pipe.cfg")).constData(), 0600), 0);
    ASSERT_EQ(symlink("pipe.cfg", QFile::encodeName(scratch.path("link.cfg")).constData()), 0);
    // Holds values that differ from unusual(), 8 players against 6 and the sound off against on.
    // If one of the refused files were read after all, the controls would change.
    const QByteArray good = "[settings]\r\nnum=8\r\nname1=x\r\nsnd=0\r\n";
    // Valid names at the head of a file too large to be one of ours; the large one is sparse.
    const QString huge = scratch.write("huge.cfg", good);
    ASSERT_TRUE(QFile::resize(huge, 200 * 1024 * 1024));
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(3);
    QByteArray junk;
    for (int i = 0; i < 4096; ++i) {
        junk.append(char(random()));
    }

    struct Case {
        QString path;
        const char* notRead; // nullptr: as if there were no file, and nothing is said
        // True when a regular file lies under the name, even though nothing was taken from it. It
        // separates a file with contents of its own from a missing one, a folder or a pipe.
        bool plainFile;
    };
    // A name that begins with a dot is treated as missing, although the text inside is good. The
    // file "over.cfg" passes the limit by no more than the 35 bytes of the good text, so it tests
    // the boundary, and the huge one a size that should not be read into memory. In the last row
    // the hint about LF is added to the reason that no section was found.
    const Case cases[] = {
        {scratch.path("missing.cfg"), nullptr, false},
        {scratch.write(".tolbix.cfg", good), nullptr, false},
        {scratch.path("folder.cfg"), "на месте файла находится папка", false},
        {scratch.path("pipe.cfg"), "это не обычный файл, а устройство, канал или ссылка на них",
         false},
        {scratch.path("link.cfg"), "это не обычный файл, а устройство, канал или ссылка на них",
         false},
        {scratch.write("over.cfg", good + QByteArray(files::kMaxTextFileSize, '\n')),
         "файл больше 1048576 байт, файл настроек не бывает таким большим", true},
        {huge, "файл больше 1048576 байт, файл настроек не бывает таким большим", true},
        {scratch.write("empty.cfg", ""), "файл пуст", true},
        {scratch.write("junk.cfg", junk), "в файле нет раздела [settings]", true},
        {scratch.write("other.cfg", "[other]\r\nnum=8\r\n"), "в файле нет раздела [settings]",
         true},
        {scratch.write("lf.cfg", "num=8\nname1=x\n"),
         "в файле нет раздела [settings] (строки файла разделены знаком LF, а нужно CR LF)", true},
    };
    for (const Case& c : cases) {
        Settings controls = unusual();
        const SettingsLoad outcome = loadSettings(c.path, controls);
        EXPECT_FALSE(outcome.fileFound) << c.path;
        EXPECT_EQ(outcome.error, std::nullopt) << c.path;
        // A file that is not used must leave the controls completely alone; it must not count as a
        // file full of missing keys, which would reset the player count and the switches.
        EXPECT_EQ(controls, unusual()) << c.path;
        EXPECT_EQ(outcome.notRead,
                  c.notRead ? std::optional(QString::fromUtf8(c.notRead)) : std::nullopt)
            << c.path;
        EXPECT_EQ(outcome.plainFile, c.plainFile) << c.path;
    }

    // Only someone other than root can be kept from reading a file.
    const QString closed = scratch.write("closed.cfg", good);
    // Taking away every permission keeps the file in place and its text good, so the refusal can
    // only come from the reading itself.
    ASSERT_TRUE(QFile::setPermissions(closed, QFile::Permissions()));
    // Declared before the block, since the checks come after the guard has ended.
    SettingsLoad outcome;
    Settings controls = unusual();
    {
        ReadOnlyFolder folder(scratch.dir());
        ASSERT_TRUE(folder.active());
        outcome = loadSettings(closed, controls);
    }
    ASSERT_TRUE(outcome.notRead.has_value());
    // Only the beginning is fixed here; the text inside the brackets is left open.
    EXPECT_TRUE(outcome.notRead->startsWith("файл не читается (")) << *outcome.notRead;
    EXPECT_TRUE(outcome.plainFile);
    EXPECT_EQ(controls, unusual());
}

TEST(Settings, LoadAppliesEachKey)
{
    struct Case {
        const char* what;
        QByteArray file;
        // A plain function pointer is enough, as the lambdas capture nothing. That is also why
        // zeros can be used directly in the table.
        void (*expect)(Settings&); // applied to unusual()
    };
    // A missing key reads as 0: two players, phrases and frame on, extra messages and sound off.
    const auto zeros = [](Settings& s) {
        s.playerCount = 2;
        s.phrases = true;
        s.guidance = true;
        s.extraMessages = false;
        s.sound = false;
    };
    // In the second and third rows the header is found but no key is: one file separates its lines
    // with LF, the other has its keys above the header. Both then behave like a file with the
    // header alone, which resets the numbers and keeps the names.
    const Case cases[] = {
        {"header only", "[settings]\r\n", zeros},
        {"LF line ends", "[settings]\nnum=5\nname1=x\nsnd=1\n", zeros},
        {"keys above the header", "num=5\r\nname1=x\r\nsnd=1\r\n[settings]\r\n", zeros},
        {"all on", "[settings]\r\nnum=4\r\nadv=1\r\nsel=0\r\nmes=0\r\nsnd=1\r\n",
         [](Settings& s) {
             s.playerCount = 4;
             s.phrases = true;
             s.guidance = true;
             s.extraMessages = true;
             s.sound = true;
         }},
        {"any non-zero counts", "[settings]\r\nnum=7\r\nadv=-1\r\nsel=2\r\nmes=abc\r\nsnd=0.4\r\n",
         [](Settings& s) {
             // The numbers are rounded before they are tested: 0.4 becomes 0 and turns the sound
             // off, and "abc" also reads as 0. As mes is stored reversed, that 0 turns the phrases
             // on, while sel=2 turns the guidance off.
             s.playerCount = 7;
             s.phrases = true;
             s.guidance = false;
             s.extraMessages = true;
             s.sound = false;
         }},
        {"names",
         "[settings]\r\nname1=\xC2\xE0\xF1\xFF\r\nname2=\r\nname4=   \r\nname8=a=b\r\n"
         "name10=wrong\r\n",
         [](Settings& s) {
             // The empty name2 keeps the box's "d2", but three spaces are a value and replace
             // "d4". Only the first equals sign separates, so name8 becomes "a=b". The key name10
             // must not be taken for name1.
             s.names[0] = "Вася";
             s.names[3] = "   ";
             s.names[7] = "a=b";
             s.playerCount = 2;
             s.phrases = true;
             s.guidance = true;
             s.extraMessages = false;
             s.sound = false;
         }},
        {"long names are cut to twenty characters",
         "[settings]\r\nname1=12345678901234567890abc\r\n"
         "name2=\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3"
         "\xD4\xD5\r\n",
         [](Settings& s) {
             // The first name has 23 characters and the second 22, and both end up with twenty.
             // The loader shortens them instead of refusing them, and no error is reported.
             s.names[0] = "12345678901234567890";
             s.names[1] = "АБВГДЕЖЗИЙКЛМНОПРСТУ";
             s.playerCount = 2;
             s.phrases = true;
             s.guidance = true;
             s.extraMessages = false;
             s.sound = false;
         }},
        {"damaged names keep the box's text",
         bytes("[settings]\r\nname1=ab\x98"
               "cd\r\nname2=a\x01"
               "b\r\nname3=a\tb\r\nname4=a\0b\r\nname5=a\nb\r\nname6=ok\r\nnum=3\r\n"),
         [](Settings& s) {
             // The first five names contain a byte or a line break that a box cannot take, so "d1"
             // to "d5" stay. The good name after them and the player count are still read: one
             // damaged value does not stop the rest.
             s.names[5] = "ok";
             s.playerCount = 3;
             s.phrases = true;
             s.guidance = true;
             s.extraMessages = false;
             s.sound = false;
         }},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        const QString path = scratch.write("tolbix.cfg", c.file);
        Settings controls = unusual();
        const SettingsLoad outcome = loadSettings(path, controls);
        Settings expected = unusual();
        c.expect(expected);
        expected.computer = {}; // none of these files has our keys: every seat human, at 100 %
        expected.scale = 100;
        EXPECT_TRUE(outcome.fileFound) << c.what;
        EXPECT_EQ(outcome.error, std::nullopt) << c.what;
        EXPECT_EQ(controls, expected) << c.what;
    }
}

TEST(Settings, PlayerCount)
{
    struct Case {
        const char* num;
        int playerCount;
    };
    const Case cases[] = {{"9", 2},   {"1", 2},   {"0", 2},    {"abc", 2},  {"", 2},
                          {"8", 8},   {"2", 2},   {"5", 5},    {"-3", 2},   {" 7", 7},
                          {"3.5", 4}, {"2.5", 2}, {"6abc", 6}, {"32767", 2}};
    Scratch scratch;
    for (const Case& c : cases) {
        const QString path =
            scratch.write("tolbix.cfg", QByteArray("[settings]\r\nnum=") + c.num + "\r\n");
        Settings controls = unusual();
        const SettingsLoad outcome = loadSettings(path, controls);
        EXPECT_EQ(outcome.error, std::nullopt) << c.num;
        EXPECT_EQ(controls.playerCount, c.playerCount) << c.num;
    }
}

TEST(Settings, OverflowStopsTheRemainingSteps)
{
    // Loading order: names, num, mes, sel, adv, snd. Every value below changes its control,
    // so a skipped step shows as the control keeping its value.
    const char* const order[] = {"num", "mes", "sel", "adv", "snd"};
    // With mes and sel stored reversed, 0 switches the phrases and the guidance on, and with adv
    // and snd it switches theirs off, each time the opposite of unusual().
    const char* const value[] = {"3", "0", "0", "0", "0"};
    Scratch scratch;
    for (int failing = 0; failing < 5; ++failing) {
        // Keys in the order the game writes them, not in the order it reads them.
        QByteArray file = "[settings]\r\nname1=\xC2\xE0\xF1\xFF\r\nname5=\xC7\xEE\xFF\r\n";
        // The indexes put the keys in the file as num, adv, sel, mes, snd. If loading followed the
        // file, the wrong controls would be skipped and the comparison would fail.
        for (const int i : {0, 3, 2, 1, 4}) {
            // 40000 is above 32767, the largest value a signed 16-bit number holds, so this one
            // step overflows and the others carry usable values.
            file += QByteArray(order[i]) + "=" + (i == failing ? "40000" : value[i]) + "\r\n";
        }
        file += "\r\n\r\ncomputer1=1\r\nscale=150\r\n"; // ours come last: always skipped
        const QString path = scratch.write("tolbix.cfg", file);

        Settings controls = unusual();
        const SettingsLoad outcome = loadSettings(path, controls);

        Settings expected = unusual();
        // The names come before any number, so they are applied whichever key fails.
        expected.names[0] = "Вася";
        expected.names[4] = "Зоя";
        // Each condition stands for a step that comes before the failing one. When sel fails,
        // failing is 2: the player count and the phrases are new, while the guidance, the extra
        // messages and the sound keep their values. There is no such line for snd, because it is
        // the last step and in every round it is either skipped or fails itself.
        if (failing > 0) {
            expected.playerCount = 3;
        }
        if (failing > 1) {
            expected.phrases = true;
        }
        if (failing > 2) {
            expected.guidance = true;
        }
        if (failing > 3) {
            expected.extraMessages = false;
        }
        EXPECT_TRUE(outcome.fileFound) << order[failing];
        // The steps done before the overflow are not undone, so an error comes together with a
        // found file and partly changed controls.
        EXPECT_EQ(outcome.error, std::optional<QString>(kOverflowMessage)) << order[failing];
        EXPECT_EQ(controls, expected) << order[failing];
    }
}

// The first number overflows while the dialog still has its starting values. The two names are
// taken, but adv, sel, mes and snd are not, although each of them is a valid number that would
// change its control.
TEST(Settings, DefaultsOverflowCase)
{
    Scratch scratch;
    const QString path = scratch.write(
        "tolbix.cfg", "[settings]\r\nnum=40000\r\nname1=\xC0\xED\xFF\r\nname2=Bob\r\nadv=1\r\n"
                      "sel=1\r\nmes=1\r\nsnd=0\r\n\r\n\r\n");
    Settings controls = defaults();
    const SettingsLoad outcome = loadSettings(path, controls);
    Settings expected = defaults();
    expected.names[0] = "Аня";
    expected.names[1] = "Bob";
    EXPECT_EQ(controls, expected);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(*outcome.error, kOverflowMessage);
}

TEST(Settings, BinaryFileKeepsWhatCannotBeRead)
{
    Scratch scratch;
    std::mt19937 random(8);
    // Covers the full range of a byte, so line breaks, equals signs and zero bytes also turn up
    // inside the values.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 10; ++round) {
        QByteArray junk;
        for (int i = 0; i < 8192; ++i) {
            junk.append(char(byte(random)));
        }
        // Junk alone and junk around a real header with damaged values.
        for (const QByteArray& file :
             {junk, "[settings]\r\nname1=" + junk.left(100) + "\r\nnum=" + junk.mid(100, 50) +
                        "\r\n" + junk.mid(150) + "\r\nname2=ok\r\n"}) {
            const QString path = scratch.write("tolbix.cfg", file);
            Settings controls = unusual();
            const SettingsLoad outcome = loadSettings(path, controls);
            // Junk alone has no section: it is not read at all.
            EXPECT_EQ(outcome.fileFound, file != junk);
            EXPECT_EQ(outcome.notRead.has_value(), file == junk);
            if (outcome.error) {
                EXPECT_EQ(*outcome.error, kOverflowMessage); // junk can spell a huge number
            }
            // Whatever the junk held, a name in a box must be one that can be saved again: within
            // Windows-1251 and at most twenty characters.
            for (const QString& name : controls.names) {
                EXPECT_TRUE(files::cp1251CanHold(name)) << name;
                EXPECT_LE(name.size(), 20);
            }
            // This holds even after an overflow, since the count then stays at the 6 it started
            // with.
            EXPECT_GE(controls.playerCount, 2);
            EXPECT_LE(controls.playerCount, 8);
            if (file == junk) {
                EXPECT_EQ(controls.names, unusual().names);
            } else {
                // The junk in front must not hide a later key. This also holds when the number
                // overflows, because the names are read before it.
                EXPECT_EQ(controls.names[1], "ok");
            }
        }
    }
}

namespace {

// A usable older file with other values than someControls(), 7 players against 4. The failure
// tests compare against it byte for byte to show that nothing was touched.
const QByteArray kPrevious = "[settings]\r\nnum=7\r\nname1=old\r\nadv=0\r\nsel=0\r\nmes=0\r\n"
                             "snd=1\r\n\r\n\r\n";

// A failure has to name the file and give a reason after the colon, which is why the text must be
// longer than the prefix. The ASSERT ends only this function and not the test that called it, so a
// caller that reads the error afterwards needs its own check.
void expectFailure(const std::optional<QString>& error, const QString& path)
{
    ASSERT_TRUE(error.has_value()) << path;
    const QString prefix = "Не удалось сохранить настройки в файл " + path + ": ";
    EXPECT_TRUE(error->startsWith(prefix)) << *error;
    EXPECT_GT(error->size(), prefix.size()) << *error;
}

Settings someControls()
{
    Settings s = defaults();
    s.playerCount = 4;
    return s;
}

} // namespace

TEST(SaveSettings, ReplacesTheWholeFile)
{
    Scratch scratch;
    // The old file is far longer than the new text and has a section of its own, so anything
    // merged or left at the end would show.
    const QString path =
        scratch.write("tolbix.cfg", kPrevious + "[other]\r\nkey=value\r\n" + QByteArray(5000, 'x'));
    ASSERT_EQ(saveSettings(path, someControls()), std::nullopt);
    EXPECT_EQ(scratch.read("tolbix.cfg"), encoded(settingsText(someControls())));
    EXPECT_EQ(scratch.entries(), QStringList{"tolbix.cfg"});
}

TEST(SaveSettings, UnwritablePlaces)
{
    Scratch scratch;
    // An ordinary file used below as if it were a folder, which makes any path through it
    // impossible to create.
    scratch.write("blocker", "not a folder");
    ASSERT_TRUE(QDir(scratch.dir()).mkdir("tolbix.cfg"));
    const QString paths[] = {
        scratch.path("blocker/tolbix.cfg"),
        scratch.path("no-such-folder/tolbix.cfg"),
        scratch.path("tolbix.cfg"), // a folder of that name
        "",
    };
    for (const QString& path : paths) {
        expectFailure(saveSettings(path, someControls()), path);
    }
    EXPECT_EQ(scratch.read("blocker"), "not a folder");
    // A failed save must not create the missing folder on the way.
    EXPECT_FALSE(QFileInfo::exists(scratch.dir() + "/no-such-folder"));
    EXPECT_TRUE(QFileInfo(scratch.dir() + "/tolbix.cfg").isDir());
    EXPECT_EQ(scratch.entries(), (QStringList{"blocker", "tolbix.cfg"}));
}

TEST(SaveSettings, FailedWriteKeepsThePreviousFile)
{
    Scratch scratch;
    const QString path = scratch.write("tolbix.cfg", kPrevious);
    std::optional<QString> error;
    {
        // The header line takes 12 bytes, so a limit of 16 stops the writing right after "num=" in
        // the second line, with a useless fragment written.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        error = saveSettings(path, someControls());
    }
    expectFailure(error, path);
    EXPECT_EQ(scratch.read("tolbix.cfg"), kPrevious);
    EXPECT_EQ(scratch.entries(), QStringList{"tolbix.cfg"});
}

// A file that was not read is renamed aside before the new one is written, under the first free
// name; where it cannot be, nothing is written.
TEST(SaveSettings, AFileThatWasNotReadIsKeptBesideTheNewOne)
{
    // Its content is compared only as raw bytes, so the encoding of the name does not matter. The
    // size of over 2 MiB makes a backup that was cut short easy to notice.
    const QByteArray old = "[settings]\r\nname1=Вася\r\n" + QByteArray(2 * 1024 * 1024, 'x');
    const QByteArray written = encoded(settingsText(someControls()));
    {
        Scratch scratch;
        const QString path = scratch.write("tolbix.cfg", old);
        // Asking for the name creates nothing: the save below still finds it free and uses it.
        EXPECT_EQ(files::backupName(path), path + ".bak");
        // The last argument says that the existing file was not read, and this is what makes
        // saveSettings move it aside first.
        ASSERT_EQ(saveSettings(path, someControls(), true), std::nullopt);
        EXPECT_EQ(scratch.read("tolbix.cfg"), written);
        EXPECT_EQ(scratch.read("tolbix.cfg.bak"), old);
        // The next one goes beside the first, which stays as it was.
        scratch.write("tolbix.cfg", "second");
        EXPECT_EQ(files::backupName(path), path + ".bak2");
        ASSERT_EQ(saveSettings(path, someControls(), true), std::nullopt);
        EXPECT_EQ(scratch.read("tolbix.cfg.bak"), old);
        EXPECT_EQ(scratch.read("tolbix.cfg.bak2"), "second");
        EXPECT_EQ(scratch.entries(),
                  (QStringList{"tolbix.cfg", "tolbix.cfg.bak", "tolbix.cfg.bak2"}));
        // Without the file, or when it was read, nothing goes aside.
        ASSERT_TRUE(QFile::remove(path));
        // Here the flag is set but there is no file to move; in the next call there is a file but
        // the flag is off. The count therefore stays at three.
        ASSERT_EQ(saveSettings(path, someControls(), true), std::nullopt);
        ASSERT_EQ(saveSettings(path, someControls(), false), std::nullopt);
        EXPECT_EQ(scratch.entries().size(), 3);
    }
    {
        // Every name taken: the old file stays and says why.
        Scratch scratch;
        const QString path = scratch.write("tolbix.cfg", old);
        scratch.write("tolbix.cfg.bak", "1");
        // Together with the plain ".bak" this takes nine names, after which no further one is
        // tried.
        for (int n = 2; n <= 9; ++n) {
            scratch.write(QStringLiteral("tolbix.cfg.bak%1").arg(n), "n");
        }
        // An empty name means that none is free.
        EXPECT_EQ(files::backupName(path), QString());
        const std::optional<QString> error = saveSettings(path, someControls(), true);
        expectFailure(error, path);
        EXPECT_TRUE(error->contains("заняты")) << *error;
        EXPECT_EQ(scratch.read("tolbix.cfg"), old);
        EXPECT_EQ(scratch.read("tolbix.cfg.bak"), "1");
    }
    {
        // A folder closed to writing: it could be written in place, but not kept aside.
        Scratch scratch;
        const QString path = scratch.write("tolbix.cfg", old);
        // The file itself may be written, so a save that skipped the backup could go through in
        // place. The failure below has to come from the backup step.
        ASSERT_TRUE(QFile::setPermissions(path, kWritableByAll));
        std::optional<QString> error;
        {
            ReadOnlyFolder folder(scratch.dir());
            ASSERT_TRUE(folder.active());
            error = saveSettings(path, someControls(), true);
        }
        expectFailure(error, path);
        EXPECT_TRUE(error->contains("не удалось сохранить рядом")) << *error;
        EXPECT_EQ(scratch.read("tolbix.cfg"), old);
        EXPECT_EQ(scratch.entries(), QStringList{"tolbix.cfg"});
    }
    {
        // A pipe is not kept aside but refused, and stays a pipe.
        Scratch scratch;
        const QByteArray pipe = QFile::encodeName(scratch.path("tolbix.cfg"));
        ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
        expectFailure(saveSettings(scratch.path("tolbix.cfg"), someControls(), true),
                      scratch.path("tolbix.cfg"));
        struct stat st {};
        ASSERT_EQ(stat(pipe.constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// A name that the file could not give back is refused before anything is written, and the message
// says which box to correct. The box is counted from 0 here and from 1 in the message, so box 7 is
// reported as player 8.
TEST(SaveSettings, RefusesNamesTheFileCannotHold)
{
    struct Case {
        int box;
        const char* name;
    };
    // A line break would end the value and turn the rest into a key of its own, here a second
    // num=8. The last row is not valid UTF-8, so it arrives as replacement characters, which
    // Windows-1251 does not have.
    const Case cases[] = {
        {0, "Гонщик 😀"}, {3, "中文"},     {7, "a\r\nnum=8"},
        {5, "a\nb"},     {2, "\xC2\x98"}, {1, "\xFF\xFE"},
    };
    Scratch scratch;
    const QString path = scratch.write("tolbix.cfg", kPrevious);
    for (const Case& c : cases) {
        Settings controls = someControls();
        controls.names[c.box] = QString::fromUtf8(c.name);
        const std::optional<QString> error = saveSettings(path, controls);
        expectFailure(error, path);
        // Needed because a failed check inside expectFailure does not stop this test, and the
        // error would be read although it is empty.
        if (error) {
            EXPECT_TRUE(error->contains(QStringLiteral("игрока %1").arg(c.box + 1))) << *error;
        }
        EXPECT_EQ(scratch.read("tolbix.cfg"), kPrevious) << c.name;
    }
}

TEST(SaveSettings, AFolderNobodyMayWriteStillTakesTheFile)
{
    Scratch scratch;
    const QString path = scratch.write("tolbix.cfg", kPrevious + QByteArray(300, 'x'));
    ASSERT_TRUE(QFile::setPermissions(path, kWritableByAll));
    // Shorter and longer than what the file holds.
    for (const int players : {3, 8}) {
        Settings s = someControls();
        s.playerCount = players;
        // Gives 6 letters in the first round and 16 in the second. With one byte to a letter, the
        // first save shrinks the file and the second makes it 10 bytes longer than the first left
        // it.
        s.names[7] = QString(players * 2, QChar(0x0416)); // Ж
        std::optional<QString> error;
        {
            ReadOnlyFolder folder(scratch.dir());
            ASSERT_TRUE(folder.active());
            error = saveSettings(path, s);
        }
        EXPECT_EQ(error, std::nullopt) << players;
        EXPECT_EQ(scratch.read("tolbix.cfg"), encoded(settingsText(s))) << players;
        EXPECT_EQ(scratch.entries(), QStringList{"tolbix.cfg"});
    }
}

TEST(SaveSettings, AFailedWriteInPlaceKeepsTheOldContent)
{
    Scratch scratch;
    const QString path = scratch.write("tolbix.cfg", kPrevious);
    ASSERT_TRUE(QFile::setPermissions(path, kWritableByAll));
    Settings s = someControls(); // a longer text than kPrevious
    // Makes sure that the limit set below really falls inside the new text. Counting characters is
    // enough, as each takes one byte in the file.
    ASSERT_GT(settingsText(s).size(), kPrevious.size() + 8);
    std::optional<QString> error;
    {
        ReadOnlyFolder folder(scratch.dir());
        ASSERT_TRUE(folder.active());
        // Leaves 8 bytes beyond the old length, so the old text still fits under the limit while
        // the new one does not.
        FileSizeLimit limit(rlim_t(kPrevious.size() + 8)); // the disk is full part-way
        ASSERT_TRUE(limit.active());
        error = saveSettings(path, s);
    }
    expectFailure(error, path);
    // These words show that the write in place was tried and failed, and that the user is told the
    // old settings survive.
    EXPECT_TRUE(error->contains(QStringLiteral("на месте"))) << *error;
    EXPECT_TRUE(error->contains(QStringLiteral("прежнее содержимое сохранено"))) << *error;
    EXPECT_EQ(scratch.read("tolbix.cfg"), kPrevious);
    EXPECT_EQ(scratch.entries(), QStringList{"tolbix.cfg"});
}

namespace {

// The hook receives nothing but the step it has reached, so the step to stop at has to be passed
// through this variable.
int killAfter = -1; // the step of a write in place after which the program is killed

void killAtTheStep(files::InPlaceStep step)
{
    if (static_cast<int>(step) == killAfter) {
        // SIGKILL cannot be caught: no destructor runs and no buffer is flushed, so the file stays
        // as the last finished step left it.
        std::raise(SIGKILL);
    }
}

} // namespace

// A write in place killed after any of its steps leaves a file that reads as the old settings or
// the new ones: never the new text followed by the tail of a longer old one, which brought back
// the seats of the computer that had been turned off.
TEST(SaveSettings, AWriteInPlaceKilledBetweenItsStepsLeavesTheOldOrTheNewSettings)
{
    Settings seats = defaults();
    seats.playerCount = 8;
    seats.computer.fill(true);
    seats.scale = 150;
    const Settings people = defaults(); // a shorter text: no computer seats, no scale
    // The names are the same in both, so the seats, the scale and nothing else make the difference
    // in length that the rows rely on.
    ASSERT_GT(settingsText(seats).size(), settingsText(people).size());

    using files::InPlaceStep;
    struct Case {
        const char* what;
        Settings before, after;
        InPlaceStep killedAfter;
        bool newSettings; // the file then reads as `after`, else as `before`
    };
    // A shorter text is written and then cut, while a longer one first gets its room. Only after
    // RoomMade must the file still read as the old settings; from Written on, the new ones count.
    const Case cases[] = {
        {"shorter, written", seats, people, InPlaceStep::Written, true},
        {"shorter, cut", seats, people, InPlaceStep::Cut, true},
        {"longer, room made", people, seats, InPlaceStep::RoomMade, false},
        {"longer, written", people, seats, InPlaceStep::Written, true},
        {"longer, cut", people, seats, InPlaceStep::Cut, true},
    };
    // In this style the child process is a plain fork that goes on from here. It inherits the
    // closed folder, the hook and killAfter instead of running the test again from the start.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch;
        const QString path = scratch.write("tolbix.cfg", encoded(settingsText(c.before)));
        ASSERT_TRUE(QFile::setPermissions(path, kWritableByAll));
        {
            ReadOnlyFolder folder(scratch.dir());
            ASSERT_TRUE(folder.active());
            killAfter = static_cast<int>(c.killedAfter);
            files::setInPlaceStepHook(killAtTheStep);
            // The save runs in the child, but the file it leaves is on the common disk and can be
            // examined here. If the chosen step were never reached, the child would not die by the
            // signal and the check would fail.
            EXPECT_EXIT(saveSettings(path, c.after), testing::KilledBySignal(SIGKILL), "");
            // The parent still has the hook set and would kill the whole test program at its next
            // write in place.
            files::setInPlaceStepHook(nullptr);
        }
        // Starts from the plain defaults. What the writer leaves out as a default, such as the
        // level, then comes back equal, and the names must all come from the file.
        Settings read;
        const SettingsLoad outcome = loadSettings(path, read);
        EXPECT_TRUE(outcome.fileFound);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(read, c.newSettings ? c.after : c.before);
        // After the cut the bytes must match exactly. After Written alone the file may still have
        // a remainder behind the new text, so there only the settings that are read back count.
        if (c.killedAfter == InPlaceStep::Cut) {
            EXPECT_EQ(scratch.read("tolbix.cfg"), encoded(settingsText(c.after)));
        }
        EXPECT_EQ(scratch.entries(), QStringList{"tolbix.cfg"});
    }
}
