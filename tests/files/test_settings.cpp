#include "files/settings.h"

#include "filehelpers.h"
#include "files/cp1251.h"
#include "files/terminal.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace files {
void PrintTo(const DialogSettings& s, std::ostream* os)
{
    *os << "{gamers " << s.gamersIndex << ", names";
    for (const std::string& name : s.names) {
        *os << " \"" << name << '"';
    }
    *os << ", X " << s.chkX << ", SelTarg " << s.chkSelTarg << ", Sound " << s.chkSound << ", Adv "
        << s.chkAdv << '}';
}
} // namespace files

using files::buildSettingsText;
using files::DialogSettings;
using files::LoadOutcome;
using files::LoadSettings;
using files::SaveSettings;

namespace {

const char* const kOverflowMessage =
    "Ошибка при чтении данных. \r\n\r\nОписание ошибки: Переполнение";

// What the dialog holds before the file is read: the nicknames it is created with.
DialogSettings defaults()
{
    DialogSettings s;
    s.names = {"Шумахер", "Баранкин", "Ёжик", "Гонщик", "Колобок", "Пилот", "Торпеда", "Шустрик"};
    return s;
}

// Differs from defaults() and from what a file of zeros gives, so that every control the
// loader leaves alone is visible.
DialogSettings unusual()
{
    DialogSettings s;
    s.gamersIndex = 4;
    s.names = {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"};
    s.chkX = false;
    s.chkSelTarg = false;
    s.chkSound = true;
    s.chkAdv = true;
    return s;
}

QByteArray encoded(const std::string& utf8)
{
    bool ok = false;
    const QByteArray bytes = files::toCp1251(QString::fromStdString(utf8), &ok);
    EXPECT_TRUE(ok);
    return bytes;
}

} // namespace

TEST(SettingsText, ExactBytes)
{
    struct Case {
        const char* what;
        DialogSettings controls;
        QByteArray expected;
    };
    DialogSettings example; // three players, two names, phrases off
    example.gamersIndex = 1;
    example.names[0] = "Аня";
    example.names[1] = "Боб";
    example.chkX = false;

    DialogSettings mixed;
    mixed.gamersIndex = 3;
    mixed.names = {"Вася", "", "Петя=Кот", "  Ёжик", "", "", "", "Zz  "};
    mixed.chkX = false;
    mixed.chkAdv = true;

    DialogSettings flipped;
    flipped.gamersIndex = 6;
    flipped.chkX = false;
    flipped.chkSelTarg = false;
    flipped.chkSound = false;
    flipped.chkAdv = true;

    const Case cases[] = {
        {"example", example,
         "[settings]\r\nnum=3\r\nname1=\xC0\xED\xFF\r\nname2=\xC1\xEE\xE1\r\n"
         "adv=0\r\nsel=0\r\nmes=1\r\nsnd=1\r\n\r\n\r\n"},
        {"mixed", mixed,
         "[settings]\r\nnum=5\r\nname1=\xC2\xE0\xF1\xFF\r\nname3=\xCF\xE5\xF2\xFF=\xCA\xEE\xF2\r\n"
         "name4=  \xA8\xE6\xE8\xEA\r\nname8=Zz  \r\n"
         "adv=1\r\nsel=0\r\nmes=1\r\nsnd=1\r\n\r\n\r\n"},
        {"no names", DialogSettings{},
         "[settings]\r\nnum=2\r\nadv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n"},
        {"flipped", flipped, "[settings]\r\nnum=8\r\nadv=1\r\nsel=1\r\nmes=1\r\nsnd=0\r\n\r\n\r\n"},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        EXPECT_EQ(encoded(buildSettingsText(c.controls)), c.expected) << c.what;
        const std::string path = scratch.path("tolbix.cfg");
        ASSERT_EQ(SaveSettings(path, c.controls), std::nullopt) << c.what;
        EXPECT_EQ(scratch.read("tolbix.cfg"), c.expected) << c.what;
    }
}

TEST(Settings, RoundTrip)
{
    DialogSettings saved;
    saved.gamersIndex = 3;
    saved.names = {"Вася", "", "Петя=Кот", "  Ёжик", "", "", "ровно двадцать знако", "Zz  "};
    saved.chkX = false;
    saved.chkSelTarg = false;
    saved.chkSound = false;
    saved.chkAdv = true;

    Scratch scratch;
    const std::string path = scratch.path("tolbix.cfg");
    ASSERT_EQ(SaveSettings(path, saved), std::nullopt);

    DialogSettings loaded = defaults();
    const LoadOutcome outcome = LoadSettings(path, loaded);
    EXPECT_TRUE(outcome.fileFound);
    EXPECT_EQ(outcome.error, std::nullopt);

    DialogSettings expected = saved;
    for (size_t i = 0; i < expected.names.size(); ++i) {
        if (expected.names[i].empty()) {
            expected.names[i] = defaults().names[i]; // an empty box is not written
        }
    }
    EXPECT_EQ(loaded, expected);

    // Saving what was loaded and loading it again changes nothing.
    ASSERT_EQ(SaveSettings(path, loaded), std::nullopt);
    DialogSettings again = unusual();
    LoadSettings(path, again);
    EXPECT_EQ(again, loaded);
}

TEST(Settings, NothingUsableToReadKeepsEveryControl)
{
    Scratch scratch;
    ASSERT_TRUE(QDir(scratch.dir()).mkdir("folder.cfg"));
    ASSERT_EQ(mkfifo(scratch.path("pipe.cfg").c_str(), 0600), 0);
    const QByteArray good = "[settings]\r\nnum=8\r\nname1=x\r\nsnd=0\r\n";

    const std::string paths[] = {
        scratch.path("missing.cfg"),
        scratch.path("folder.cfg"),
        scratch.path("pipe.cfg"),
        scratch.write(".tolbix.cfg", good),
        scratch.write("huge.cfg", good + QByteArray(files::kMaxTextFileSize, '\n')),
    };
    for (const std::string& path : paths) {
        DialogSettings controls = unusual();
        const LoadOutcome outcome = LoadSettings(path, controls);
        EXPECT_FALSE(outcome.fileFound) << path;
        EXPECT_EQ(outcome.error, std::nullopt) << path;
        EXPECT_EQ(controls, unusual()) << path;
    }
}

TEST(Settings, LoadAppliesEachKey)
{
    struct Case {
        const char* what;
        QByteArray file;
        void (*expect)(DialogSettings&); // applied to unusual()
    };
    // A missing key reads as 0: two players, phrases and frame on, extra messages and sound off.
    const auto zeros = [](DialogSettings& s) {
        s.gamersIndex = 0;
        s.chkX = true;
        s.chkSelTarg = true;
        s.chkAdv = false;
        s.chkSound = false;
    };
    const Case cases[] = {
        {"header only", "[settings]\r\n", zeros},
        {"empty file", "", zeros},
        {"LF line ends", "[settings]\nnum=5\nname1=x\nsnd=1\n", zeros},
        {"keys above the header", "num=5\r\nname1=x\r\nsnd=1\r\n[settings]\r\n", zeros},
        {"all on", "[settings]\r\nnum=4\r\nadv=1\r\nsel=0\r\nmes=0\r\nsnd=1\r\n",
         [](DialogSettings& s) {
             s.gamersIndex = 2;
             s.chkX = true;
             s.chkSelTarg = true;
             s.chkAdv = true;
             s.chkSound = true;
         }},
        {"any non-zero counts", "[settings]\r\nnum=7\r\nadv=-1\r\nsel=2\r\nmes=abc\r\nsnd=0.4\r\n",
         [](DialogSettings& s) {
             s.gamersIndex = 5;
             s.chkX = true;
             s.chkSelTarg = false;
             s.chkAdv = true;
             s.chkSound = false;
         }},
        {"names",
         "[settings]\r\nname1=\xC2\xE0\xF1\xFF\r\nname2=\r\nname4=   \r\nname8=a=b\r\n"
         "name10=wrong\r\n",
         [](DialogSettings& s) {
             s.names[0] = "Вася";
             s.names[3] = "   ";
             s.names[7] = "a=b";
             s.gamersIndex = 0;
             s.chkX = true;
             s.chkSelTarg = true;
             s.chkAdv = false;
             s.chkSound = false;
         }},
        {"long names are cut to twenty characters",
         "[settings]\r\nname1=12345678901234567890abc\r\n"
         "name2=\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3"
         "\xD4\xD5\r\n",
         [](DialogSettings& s) {
             s.names[0] = "12345678901234567890";
             s.names[1] = "АБВГДЕЖЗИЙКЛМНОПРСТУ";
             s.gamersIndex = 0;
             s.chkX = true;
             s.chkSelTarg = true;
             s.chkAdv = false;
             s.chkSound = false;
         }},
        {"damaged names keep the box's text",
         bytes("[settings]\r\nname1=ab\x98"
               "cd\r\nname2=a\x01"
               "b\r\nname3=a\tb\r\nname4=a\0b\r\nname5=a\nb\r\nname6=ok\r\nnum=3\r\n"),
         [](DialogSettings& s) {
             s.names[5] = "ok";
             s.gamersIndex = 1;
             s.chkX = true;
             s.chkSelTarg = true;
             s.chkAdv = false;
             s.chkSound = false;
         }},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        const std::string path = scratch.write("tolbix.cfg", c.file);
        DialogSettings controls = unusual();
        const LoadOutcome outcome = LoadSettings(path, controls);
        DialogSettings expected = unusual();
        c.expect(expected);
        EXPECT_TRUE(outcome.fileFound) << c.what;
        EXPECT_EQ(outcome.error, std::nullopt) << c.what;
        EXPECT_EQ(controls, expected) << c.what;
    }
}

TEST(Settings, PlayerCount)
{
    struct Case {
        const char* num;
        int gamersIndex;
    };
    const Case cases[] = {{"9", 0},   {"1", 0},   {"0", 0},    {"abc", 0},  {"", 0},
                          {"8", 6},   {"2", 0},   {"5", 3},    {"-3", 0},   {" 7", 5},
                          {"3.5", 2}, {"2.5", 0}, {"6abc", 4}, {"32767", 0}};
    Scratch scratch;
    for (const Case& c : cases) {
        const std::string path =
            scratch.write("tolbix.cfg", QByteArray("[settings]\r\nnum=") + c.num + "\r\n");
        DialogSettings controls = unusual();
        const LoadOutcome outcome = LoadSettings(path, controls);
        EXPECT_EQ(outcome.error, std::nullopt) << c.num;
        EXPECT_EQ(controls.gamersIndex, c.gamersIndex) << c.num;
    }
}

TEST(Settings, OverflowStopsTheRemainingSteps)
{
    // Loading order: names, num, mes, sel, adv, snd. Every value below changes its control,
    // so a skipped step shows as the control keeping its value.
    const char* const order[] = {"num", "mes", "sel", "adv", "snd"};
    const char* const value[] = {"3", "0", "0", "0", "0"};
    Scratch scratch;
    for (int failing = 0; failing < 5; ++failing) {
        // Keys in the order the game writes them, not in the order it reads them.
        QByteArray file = "[settings]\r\nname1=\xC2\xE0\xF1\xFF\r\nname5=\xC7\xEE\xFF\r\n";
        for (const int i : {0, 3, 2, 1, 4}) {
            file += QByteArray(order[i]) + "=" + (i == failing ? "40000" : value[i]) + "\r\n";
        }
        const std::string path = scratch.write("tolbix.cfg", file);

        DialogSettings controls = unusual();
        const LoadOutcome outcome = LoadSettings(path, controls);

        DialogSettings expected = unusual();
        expected.names[0] = "Вася";
        expected.names[4] = "Зоя";
        if (failing > 0) {
            expected.gamersIndex = 1;
        }
        if (failing > 1) {
            expected.chkX = true;
        }
        if (failing > 2) {
            expected.chkSelTarg = true;
        }
        if (failing > 3) {
            expected.chkAdv = false;
        }
        EXPECT_TRUE(outcome.fileFound) << order[failing];
        EXPECT_EQ(outcome.error, std::optional<std::string>(kOverflowMessage)) << order[failing];
        EXPECT_EQ(controls, expected) << order[failing];
    }
}

TEST(Settings, DefaultsOverflowCase)
{
    Scratch scratch;
    const std::string path = scratch.write(
        "tolbix.cfg", "[settings]\r\nnum=40000\r\nname1=\xC0\xED\xFF\r\nname2=Bob\r\nadv=1\r\n"
                      "sel=1\r\nmes=1\r\nsnd=0\r\n\r\n\r\n");
    DialogSettings controls = defaults();
    const LoadOutcome outcome = LoadSettings(path, controls);
    DialogSettings expected = defaults();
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
            const std::string path = scratch.write("tolbix.cfg", file);
            DialogSettings controls = unusual();
            const LoadOutcome outcome = LoadSettings(path, controls);
            EXPECT_TRUE(outcome.fileFound);
            if (outcome.error) {
                EXPECT_EQ(*outcome.error, kOverflowMessage); // junk can spell a huge number
            }
            for (const std::string& name : controls.names) {
                EXPECT_TRUE(files::cp1251CanHold(QString::fromStdString(name))) << name;
                EXPECT_LE(QString::fromStdString(name).size(), 20);
            }
            EXPECT_GE(controls.gamersIndex, 0);
            EXPECT_LE(controls.gamersIndex, 6);
            if (file == junk) {
                EXPECT_EQ(controls.names, unusual().names);
            } else {
                EXPECT_EQ(controls.names[1], "ok");
            }
        }
    }
}

namespace {

// Makes writes of more than limit bytes to any file fail, as a full disk would; root is not
// exempt, unlike with file permissions.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

const QByteArray kPrevious = "[settings]\r\nnum=7\r\nname1=old\r\nadv=0\r\nsel=0\r\nmes=0\r\n"
                             "snd=1\r\n\r\n\r\n";

void expectFailure(const std::optional<std::string>& error, const std::string& path)
{
    ASSERT_TRUE(error.has_value()) << path;
    const std::string prefix = "Не удалось сохранить настройки в файл " + path + ": ";
    EXPECT_EQ(error->rfind(prefix, 0), 0u) << *error;
    EXPECT_GT(error->size(), prefix.size()) << *error;
}

DialogSettings someControls()
{
    DialogSettings s = defaults();
    s.gamersIndex = 2;
    return s;
}

} // namespace

TEST(SaveSettings, ReplacesTheWholeFile)
{
    Scratch scratch;
    const std::string path =
        scratch.write("tolbix.cfg", kPrevious + "[other]\r\nkey=value\r\n" + QByteArray(5000, 'x'));
    ASSERT_EQ(SaveSettings(path, someControls()), std::nullopt);
    EXPECT_EQ(scratch.read("tolbix.cfg"), encoded(buildSettingsText(someControls())));
    EXPECT_EQ(QDir(scratch.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"tolbix.cfg"});
}

TEST(SaveSettings, UnwritablePlaces)
{
    Scratch scratch;
    scratch.write("blocker", "not a folder");
    ASSERT_TRUE(QDir(scratch.dir()).mkdir("tolbix.cfg"));
    const std::string paths[] = {
        scratch.path("blocker/tolbix.cfg"),
        scratch.path("no-such-folder/tolbix.cfg"),
        scratch.path("tolbix.cfg"), // a folder of that name
        "",
    };
    for (const std::string& path : paths) {
        expectFailure(SaveSettings(path, someControls()), path);
    }
    EXPECT_EQ(scratch.read("blocker"), "not a folder");
    EXPECT_FALSE(QFileInfo::exists(scratch.dir() + "/no-such-folder"));
    EXPECT_TRUE(QFileInfo(scratch.dir() + "/tolbix.cfg").isDir());
    EXPECT_EQ(QDir(scratch.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"blocker", "tolbix.cfg"}));
}

TEST(SaveSettings, FailedWriteKeepsThePreviousFile)
{
    Scratch scratch;
    const std::string path = scratch.write("tolbix.cfg", kPrevious);
    std::optional<std::string> error;
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        error = SaveSettings(path, someControls());
    }
    expectFailure(error, path);
    EXPECT_EQ(scratch.read("tolbix.cfg"), kPrevious);
    EXPECT_EQ(QDir(scratch.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"tolbix.cfg"});
}

TEST(SaveSettings, RefusesNamesTheFileCannotHold)
{
    struct Case {
        int box;
        const char* name;
    };
    const Case cases[] = {
        {0, "Гонщик 😀"}, {3, "中文"},     {7, "a\r\nnum=8"},
        {5, "a\nb"},     {2, "\xC2\x98"}, {1, "\xFF\xFE"},
    };
    Scratch scratch;
    const std::string path = scratch.write("tolbix.cfg", kPrevious);
    for (const Case& c : cases) {
        DialogSettings controls = someControls();
        controls.names[c.box] = c.name;
        const std::optional<std::string> error = SaveSettings(path, controls);
        expectFailure(error, path);
        if (error) {
            EXPECT_NE(error->find("игрока " + std::to_string(c.box + 1)), std::string::npos)
                << *error;
        }
        EXPECT_EQ(scratch.read("tolbix.cfg"), kPrevious) << c.name;
    }
}
