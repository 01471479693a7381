/*
 * Checks the text format of a saved race: writing it, reading it back, and the messages given when
 * either is refused. The expected text is kept as literals beside functions that build the same
 * races as structs, so writer and reader are each held to a fixed form and not just to one
 * another. A race has core lines, which twoPlayers covers, and optional values that are written
 * when given, which everything adds. Refusals are whole Russian messages, compared to the letter
 * except for the unreadable file.
 */
#include "files/racesave.h"

#include "filehelpers.h"
#include "files/cp1251.h"
#include "files/keyvalue.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>

using files::RaceLoad;
using files::SavedPlayer;
using files::SavedRace;

namespace {

// Makes a living player without optional values, so a race built from it writes core lines alone.
// Tests that need a dead player, stocks or mines change the fields afterwards.
SavedPlayer player(const QString& name, files::Place at, files::Place velocity = {})
{
    SavedPlayer p;
    p.name = name;
    p.alive = true;
    p.position = at;
    p.velocity = velocity;
    return p;
}

// Two players, player 2 to move: what every version writes and reads.
SavedRace twoPlayers()
{
    SavedRace race;
    race.lastColumn = 29;
    race.lastRow = 19;
    race.current = 2;
    // The second player is given no velocity, which still has to be written, as N2CVX=0 and
    // N2CVY=0.
    race.players = {player("Игрок 1", {2100, 0}, {300, 300}), player("Игрок 2", {8700, 5700})};
    return race;
}

// The order is part of what is tested: four lines for the race, then name and alive flag of both
// players, and then a second pass over the players with position and velocity. The literal is
// UTF-8 and has to go through encoded() before it is parsed.
const char* const kTwoPlayersText = "[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=2\r\n"
                                    "N1=Игрок 1\r\nN1A=1\r\nN2=Игрок 2\r\nN2A=1\r\n"
                                    "N1CX=2100\r\nN1CY=0\r\nN1CVX=300\r\nN1CVY=300\r\n"
                                    "N2CX=8700\r\nN2CY=5700\r\nN2CVX=0\r\nN2CVY=0\r\n";

// The same race with every value of ours given.
SavedRace everything()
{
    SavedRace race = twoPlayers();
    // The flags mix true and false because a written 0 differs from a value not given:
    // options.guidance=0 must come back as false and not as an empty optional.
    race.phrases = true;
    race.guidance = false;
    race.sound = true;
    race.extraMessages = false;
    race.field = true;
    race.largeField = false;
    race.verticalField = true;
    race.hatchedField = true;
    race.realTimePig = false;
    race.weaponUsed = true;
    SavedPlayer& first = race.players[0];
    // The counts stay inside what the reader accepts for a living player: lives 1 to 10, shells 0
    // to 9, mines and pigs 0 to 2, rockets 0 to 3.
    first.lives = 7;
    first.shells = 2;
    first.minesLeft = 0;
    first.pigs = 1;
    first.rockets = 3;
    first.moved = true;
    first.computer = false;
    first.mines = {files::Place{3000, 600}, files::Place{4500, 1200}};
    SavedPlayer& second = race.players[1];
    second.lives = 10;
    second.shells = 3;
    second.minesLeft = 1;
    second.pigs = 0;
    second.rockets = 0;
    second.moved = false;
    second.computer = true;
    // Slot 0 stays empty, so the file has N2.mine2 lines without N2.mine1 lines. A mine keeps its
    // slot number and does not move up.
    second.mines[1] = files::Place{6000, 300}; // the first one has gone off
    return race;
}

// Values of the race come first, then one block for each player. Mines are numbered from 1 in the
// keys and from 0 in the array, so N1.mine2.x is mines[1].x of the first player.
const char* const kOurLines = "options.phrases=1\r\noptions.guidance=0\r\noptions.sound=1\r\n"
                              "options.extra=0\r\nfield.on=1\r\nfield.large=0\r\n"
                              "field.vertical=1\r\nfield.hatched=1\r\npig.realtime=0\r\n"
                              "turn.weaponused=1\r\n"
                              "N1.lives=7\r\nN1.shells=2\r\nN1.minesleft=0\r\nN1.pigs=1\r\n"
                              "N1.rockets=3\r\nN1.moved=1\r\nN1.computer=0\r\n"
                              "N1.mine1.x=3000\r\nN1.mine1.y=600\r\n"
                              "N1.mine2.x=4500\r\nN1.mine2.y=1200\r\n"
                              "N2.lives=10\r\nN2.shells=3\r\nN2.minesleft=1\r\nN2.pigs=0\r\n"
                              "N2.rockets=0\r\nN2.moved=0\r\nN2.computer=1\r\n"
                              "N2.mine2.x=6000\r\nN2.mine2.y=300\r\n";

// Fails at once if a text does not fit Windows-1251, so that a bad fixture is not mistaken for a
// fault of the parser. It uses EXPECT because ASSERT cannot be used in a function that returns a
// value.
QByteArray encoded(const QString& text)
{
    bool ok = false;
    const QByteArray bytes = files::toCp1251(text, &ok);
    EXPECT_TRUE(ok);
    return bytes;
}

// Hands the bytes over directly, so the tests of the reading rules need no file on disk.
RaceLoad parse(const QByteArray& bytes)
{
    return files::parseRaceSave(bytes, QStringLiteral("race.sav"));
}

// For input that must load. A refusal is recorded as a failure with its message, and a default
// race is returned, so the caller can go on comparing without touching an empty optional.
SavedRace parsed(const QByteArray& bytes)
{
    const RaceLoad load = parse(bytes);
    EXPECT_TRUE(load.race.has_value()) << load.refusal;
    return load.race.value_or(SavedRace{});
}

TEST(RaceSaveText, TheLinesEveryVersionWritesComeFirstAndExactly)
{
    // Without optional values the text must end after the core lines; with them, the core must
    // stay the same and the rest must follow it.
    EXPECT_EQ(files::raceSaveText(twoPlayers()), QString::fromUtf8(kTwoPlayersText));
    EXPECT_EQ(files::raceSaveText(everything()),
              QString::fromUtf8(kTwoPlayersText) + QString::fromUtf8(kOurLines));

    Scratch dir;
    const QString path = dir.path("race.sav");
    // nullopt means success here; otherwise the optional holds the message.
    ASSERT_EQ(files::saveRace(path, twoPlayers()), std::nullopt);
    // Compares the bytes on disk, which shows a wrong encoding or changed line ends that a
    // comparison of QStrings cannot.
    EXPECT_EQ(dir.read("race.sav"),
              "[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=2\r\n"
              "N1=\xC8\xE3\xF0\xEE\xEA 1\r\nN1A=1\r\nN2=\xC8\xE3\xF0\xEE\xEA 2\r\nN2A=1\r\n"
              "N1CX=2100\r\nN1CY=0\r\nN1CVX=300\r\nN1CVY=300\r\n"
              "N2CX=8700\r\nN2CY=5700\r\nN2CVX=0\r\nN2CVY=0\r\n");
}

TEST(RaceSave, EverythingWrittenIsReadBack)
{
    // Takes the fields to the ends of their ranges: 16 bits for the board and the current player,
    // 32 bits for positions, velocities and mines.
    SavedRace limits = everything();
    limits.lastColumn = INT16_MAX;
    limits.lastRow = INT16_MIN;
    limits.current = -1;
    // The blanks at both ends and the equals sign must survive, which holds as long as the value
    // starts right after the first equals sign and is not trimmed.
    limits.players.push_back(
        player(" Вася = друг ", {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}));
    SavedPlayer& third = limits.players.back();
    // Needed for the negative lives below, which the reader refuses for a living player.
    third.alive = false;
    third.lives = INT16_MIN; // a dead player may have lost more than he had
    third.rockets = files::kStartRockets;
    third.mines[0] = files::Place{INT32_MAX, INT32_MIN};
    // An empty name is valid and is read back as empty, unlike an empty NUM, which counts as
    // missing.
    limits.players.push_back(player("", {0, 0}));

    for (const SavedRace& race : {twoPlayers(), everything(), limits}) {
        // A new folder for each race, so that no round can read a file left by the one before.
        Scratch dir;
        const QString path = dir.path("race.sav");
        ASSERT_EQ(files::saveRace(path, race), std::nullopt);
        const RaceLoad load = files::readRaceSave(path);
        ASSERT_TRUE(load.race.has_value()) << load.refusal;
        EXPECT_EQ(*load.race, race) << files::raceSaveText(race);
    }
}

TEST(RaceSave, TheWidestRaceWeWriteIsFarBelowTheSizeRefused)
{
    SavedRace widest = everything();
    // The lowest values are the longest in print: -32768 takes 6 characters and -2147483648 takes
    // 11.
    widest.lastColumn = INT16_MIN;
    widest.lastRow = INT16_MIN;
    widest.current = INT16_MIN;
    SavedPlayer p = widest.players[0];
    p.name = QString(20, QChar(0x0416)); // as long as a name box allows
    p.position = p.velocity = {INT32_MIN, INT32_MIN};
    p.alive = false; // a dead player's lives are the widest a save may hold
    p.lives = INT16_MIN;
    // No stock may be negative or above 9, so one digit is the widest they get and 0 serves as
    // well as another.
    p.shells = p.minesLeft = p.pigs = p.rockets = 0;
    p.mines = {files::Place{INT32_MIN, INT32_MIN}, files::Place{INT32_MIN, INT32_MIN}};
    // Eight is the largest number of players that can be saved.
    widest.players.assign(8, p);
    const QByteArray bytes = encoded(files::raceSaveText(widest));
    EXPECT_LT(bytes.size(), 4 * 1024);
    // Leaves wide room: eight times a size below 4096 is below 32768, half of the 65536 bytes that
    // the refusal message names as the limit. New keys that lengthen the file much will fail here
    // before players meet the limit.
    EXPECT_LT(bytes.size() * 8, files::kMaxRaceSaveSize);
    // Shows that the measured race is one the reader accepts, without which its size would say
    // nothing.
    EXPECT_EQ(parsed(bytes), widest);
}

TEST(RaceSave, AReaderOfTheOlderKeysReadsTheSameRace)
{
    // Looks the core keys up in both texts as a reader that knows no others would. The lookup
    // takes the first match, so no added line may pass for a core key.
    const QString older = files::raceSaveText(twoPlayers());
    const QString ours = files::raceSaveText(everything());
    const QString section = QStringLiteral("Save");
    QStringList keys = {"MW", "MH", "NUM", "Curg"};
    // Neither race has a third player, so his keys must give the same nothing in both texts.
    for (const char* i : {"1", "2", "3"}) {
        // The empty suffix gives the bare N1, the key of the name, which is the start of N1.lives
        // and the other dotted keys.
        for (const char* suffix : {"", "A", "CX", "CY", "CVX", "CVY"}) {
            keys << QStringLiteral("N%1%2").arg(i, suffix);
        }
    }
    for (const QString& key : keys) {
        EXPECT_EQ(files::findValue(ours, section, key), files::findValue(older, section, key))
            << key;
    }
}

TEST(RaceSave, AFileWithoutOurKeysGivesNoneOfOurValues)
{
    const SavedRace read = parsed(encoded(QString::fromUtf8(kTwoPlayersText)));
    EXPECT_EQ(read, twoPlayers()); // every value of ours not given, no mine laid
    // Asks the optionals themselves, so the test does not rest on the equality operator covering
    // these fields.
    EXPECT_FALSE(read.players[0].lives.has_value());
    EXPECT_FALSE(read.players[1].mines[0].has_value());
    EXPECT_FALSE(read.weaponUsed.has_value());
}

TEST(RaceSave, ReadingRules)
{
    struct Case {
        const char* what;
        QByteArray file;
        // A plain function pointer is enough as the lambdas capture nothing. They return void,
        // which the ASSERT lines inside them need.
        void (*check)(const SavedRace&);
    };
    const Case cases[] = {
        {"any case",
         "[SAVE]\r\nmw=30\r\nmh=12\r\nnum=3\r\ncurg=3\r\nn3=c\r\nn3cx=2400\r\n"
         "N3.LIVES=4\r\nn3.Mine2.X=1\r\nn3.mine2.y=2\r\n",
         [](const SavedRace& r) {
             EXPECT_EQ(r.lastColumn, 30);
             EXPECT_EQ(r.lastRow, 12);
             EXPECT_EQ(r.current, 3);
             // Ends the lambda before the indexing below could go past the last player.
             ASSERT_EQ(r.players.size(), 3u);
             EXPECT_EQ(r.players[2].name, "c");
             EXPECT_EQ(r.players[2].position.x, 2400);
             EXPECT_EQ(r.players[2].lives, 4);
             EXPECT_EQ(r.players[2].mines[1], (files::Place{1, 2}));
         }},
        {"twelve players are eight", "[Save]\r\nNUM=12\r\nN8=last\r\nN9=never\r\n",
         [](const SavedRace& r) {
             // A NUM outside 2 to 8 is moved to the nearer end and not refused: 12 becomes 8,
             // while 1 and 0 become 2. N9 then has no player to go to.
             ASSERT_EQ(r.players.size(), 8u);
             EXPECT_EQ(r.players[7].name, "last");
         }},
        {"one player is two", "[Save]\r\nNUM=1\r\n",
         [](const SavedRace& r) { EXPECT_EQ(r.players.size(), 2u); }},
        {"no players is two", "[Save]\r\nNUM=0\r\n",
         [](const SavedRace& r) { EXPECT_EQ(r.players.size(), 2u); }},
        {"letters are no players either", "[Save]\r\nNUM=abc\r\n",
         [](const SavedRace& r) { EXPECT_EQ(r.players.size(), 2u); }},
        {"alive with its fraction",
         "[Save]\r\nNUM=6\r\nN1A=1\r\nN2A=-1\r\nN3A=0.4\r\nN4A=0\r\nN6A=99999999999\r\n",
         [](const SavedRace& r) {
             // A player is alive if the number is not 0 before rounding, so 0.4 counts although it
             // would round to 0. The value is not held to a range either: 99999999999 is accepted
             // here, while field.on=70000 is refused in the test below.
             EXPECT_TRUE(r.players[0].alive);
             EXPECT_TRUE(r.players[1].alive);
             EXPECT_TRUE(r.players[2].alive);
             EXPECT_FALSE(r.players[3].alive);
             EXPECT_FALSE(r.players[4].alive); // missing
             EXPECT_TRUE(r.players[5].alive);
         }},
        {"missing numbers are 0, names verbatim",
         "[Save]\r\nNUM=2\r\nN1= \xC2\xE0\xF1\xFF = \xE4\xF0\xF3\xE3 \r\nN2=\r\n",
         [](const SavedRace& r) {
             // Of the core keys only NUM is required; the numbers that are missing are read as 0
             // and missing names as empty.
             EXPECT_EQ(r.lastColumn, 0);
             EXPECT_EQ(r.current, 0);
             EXPECT_EQ(r.players[0].name, " Вася = друг ");
             EXPECT_EQ(r.players[1].name, "");
             EXPECT_EQ(r.players[1].position, (files::Place{0, 0}));
         }},
        {"numbers by the number rule",
         "[Save]\r\nNUM=2.5\r\nMW=20.5\r\nMH=21.5\r\nN1CX=2100.5\r\nN1CVY=-300x\r\n"
         "N1.lives=7 lives\r\nN1.moved=abc\r\nfield.on=-1\r\nN2.computer=2\r\n",
         [](const SavedRace& r) {
             // Halves go to the even neighbour, so NUM=2.5 gives 2 players, MW=20.5 gives 20 and
             // MH=21.5 gives 22. Text after the number is dropped, as in -300x.
             EXPECT_EQ(r.players.size(), 2u);
             EXPECT_EQ(r.lastColumn, 20);
             EXPECT_EQ(r.lastRow, 22);
             EXPECT_EQ(r.players[0].position.x, 2100);
             EXPECT_EQ(r.players[0].velocity.y, -300);
             EXPECT_EQ(r.players[0].lives, 7);
             // The key is there, so the flag is given; abc reads as 0 and makes it false. For the
             // flags below, -1 and 2 both count as true, as neither is 0.
             EXPECT_EQ(r.players[0].moved, false);
             EXPECT_EQ(r.field, true);
             EXPECT_EQ(r.players[1].computer, true);
         }},
        {"keys from a later section, none from above the header",
         "N1=above\r\nMW=7\r\n[Save]\r\nNUM=2\r\n[Other]\r\nN1=later\r\nN1.pigs=2\r\n",
         [](const SavedRace& r) {
             // MW stands above the header and is not seen. N1 is passed over there as well, but is
             // found under [Other], since the search goes on past later headers.
             EXPECT_EQ(r.lastColumn, 0);
             EXPECT_EQ(r.players[0].name, "later");
             EXPECT_EQ(r.players[0].pigs, 2);
         }},
        {"names cut to what the name boxes hold",
         "[Save]\r\nNUM=2\r\nN1=" + QByteArray(30000, 'x') + "\r\nN2= 12345678901234567890 \r\n",
         [](const SavedRace& r) {
             // The cut falls after 20 characters, and a leading blank counts as one: the second
             // name keeps its blank and 19 digits, and loses the last 0 and the blank behind it.
             EXPECT_EQ(r.players[0].name, QString(20, QLatin1Char('x')));
             EXPECT_EQ(r.players[1].name, " 1234567890123456789");
         }},
        {"lives and stocks at their limits; a dead player may have lost more than he had",
         "[Save]\r\nNUM=3\r\nN1A=1\r\nN2A=1\r\nN1.lives=1\r\nN2.lives=10\r\n"
         "N3.lives=-32768\r\nN1.shells=0\r\nN2.shells=9\r\nN1.minesleft=0\r\n"
         "N2.minesleft=2\r\nN1.pigs=0\r\nN2.pigs=2\r\nN1.rockets=0\r\nN2.rockets=3\r\n",
         [](const SavedRace& r) {
             // Both ends of each range are accepted. Player 3 has no N3A line and so counts as
             // dead, which is why his -32768 passes.
             EXPECT_EQ(r.players[0].lives, 1);
             EXPECT_EQ(r.players[1].lives, 10);
             EXPECT_EQ(r.players[2].lives, -32768);
             EXPECT_EQ(r.players[1].shells, 9);
             EXPECT_EQ(r.players[1].minesLeft, 2);
             EXPECT_EQ(r.players[1].pigs, 2);
             EXPECT_EQ(r.players[1].rockets, 3);
             EXPECT_EQ(r.players[0].rockets, 0);
         }},
        {"a lone LF belongs to its value, a lone CR ends a line", "[Save]\rNUM=3\rMW=7\nMH=9\r\n",
         [](const SavedRace& r) {
             // The value of MW runs on to the CR LF and is "7\nMH=9", which reads as 7. MH never
             // starts a line, so lastRow stays 0.
             EXPECT_EQ(r.players.size(), 3u);
             EXPECT_EQ(r.lastColumn, 7);
             EXPECT_EQ(r.lastRow, 0);
         }},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to failures inside the lambda, which does not know it.
        SCOPED_TRACE(c.what);
        const RaceLoad load = parse(c.file);
        ASSERT_TRUE(load.race.has_value()) << load.refusal;
        // A load gives either a race or a reason, not both.
        EXPECT_TRUE(load.refusal.isEmpty());
        c.check(*load.race);
    }
}

TEST(RaceSave, UnusableFilesAreRefusedWithTheReason)
{
    Scratch dir;
    ASSERT_TRUE(QDir(dir.dir()).mkdir("folder.sav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.path("pipe.sav")).constData(), 0600), 0);
    const QString closed = dir.write("closed.sav", kTwoPlayersText);
    // Takes away all permissions for the check at the end of the test; the path is not in the
    // table.
    ASSERT_TRUE(QFile::setPermissions(closed, QFile::Permissions()));
    const QByteArray good = encoded(QString::fromUtf8(kTwoPlayersText));

    struct Case {
        const char* what;
        QString path;
        const char* reason; // the end of the message, after the file's name
    };
    // Writes the file and returns its path, so that each case can show its content beside the
    // expected reason.
    const auto file = [&dir](const char* name, const QByteArray& bytes) {
        return dir.write(QString::fromLatin1(name), bytes);
    };
    const Case cases[] = {
        {"missing", dir.path("nothing.sav"), "такого файла нет."},
        {"folder", dir.path("folder.sav"), "это папка, а не файл."},
        {"pipe", dir.path("pipe.sav"), "это не обычный файл."},
        {"empty", file("empty.sav", ""), "файл пуст."},
        {"too large", file("large.sav", good + QByteArray(files::kMaxRaceSaveSize, ' ')),
         "файл больше 65536 байт, сохранённая гонка не бывает такой большой."},
        {"NUL byte", file("nul.sav", good + bytes("N1.lives=1\0\r\n")),
         "это не текст в кодировке Windows-1251: в строке 18 стоит байт 0x00."},
        {"control byte", file("control.sav", bytes("[Save]\r\nNUM=2\x01\r\n")),
         "это не текст в кодировке Windows-1251: в строке 2 стоит байт 0x01."},
        {"no such character", file("98.sav", bytes("[Save]\r\nNUM=2\r\nN1=a\x98\r\n")),
         "это не текст в кодировке Windows-1251: в строке 3 стоит байт 0x98."},
        {"no section", file("nosection.sav", "[Saved]\r\nNUM=2\r\n"),
         "в файле нет раздела [Save]."},
        {"blank before the header", file("blank.sav", " [Save]\r\nNUM=2\r\n"),
         "в файле нет раздела [Save]."},
        {"no NUM", file("nonum.sav", "[Save]\r\nMW=29\r\nN1=a\r\n"),
         "в разделе [Save] нет ключа NUM."},
        {"empty NUM", file("emptynum.sav", "[Save]\r\nNUM=\r\n"),
         "в разделе [Save] нет ключа NUM."},
        {"LF line ends", file("lf.sav", "[Save]\nMW=29\nNUM=2\n"),
         "в разделе [Save] нет ключа NUM (строки файла разделены знаком LF, а нужно CR LF)."},
        {"16 bits", file("mw.sav", "[Save]\r\nNUM=2\r\nMW=40000\r\n"),
         "значение MW=40000 не помещается в 16-битное целое (переполнение)."},
        {"16 bits below", file("curg.sav", "[Save]\r\nNUM=2\r\nCurg=-32769\r\n"),
         "значение Curg=-32769 не помещается в 16-битное целое (переполнение)."},
        {"a value that looks like a placeholder",
         file("percent.sav", "[Save]\r\nNUM=2\r\nMW=99999%1\r\n"),
         "значение MW=99999%1 не помещается в 16-битное целое (переполнение)."},
        {"NUM itself", file("num.sav", "[Save]\r\nNUM=32768\r\n"),
         "значение NUM=32768 не помещается в 16-битное целое (переполнение)."},
        {"32 bits", file("cx.sav", "[Save]\r\nNUM=2\r\nN2CX=2147483648\r\n"),
         "значение N2CX=2147483648 не помещается в 32-битное целое (переполнение)."},
        {"32 bits after rounding", file("cvy.sav", "[Save]\r\nNUM=2\r\nN1CVY=2147483647.5\r\n"),
         "значение N1CVY=2147483647.5 не помещается в 32-битное целое (переполнение)."},
        {"a long number is cut short",
         file("long.sav", "[Save]\r\nNUM=2\r\nN1CY=" + QByteArray(400, '9') + "\r\n"),
         "значение N1CY=999999999999999999999999… не помещается в 32-битное целое "
         "(переполнение)."},
        {"our counts", file("lives.sav", "[Save]\r\nNUM=2\r\nN2.lives=40000\r\n"),
         "значение N2.lives=40000 не помещается в 16-битное целое (переполнение)."},
        {"our flags", file("flag.sav", "[Save]\r\nNUM=2\r\nfield.on=70000\r\n"),
         "значение field.on=70000 не помещается в 16-битное целое (переполнение)."},
        {"our mines", file("mine.sav", "[Save]\r\nNUM=2\r\nN1.mine1.x=3000000000\r\n"),
         "значение N1.mine1.x=3000000000 не помещается в 32-битное целое (переполнение)."},
        {"half a mine", file("halfmine.sav", "[Save]\r\nNUM=2\r\nN2.mine2.y=300\r\n"),
         "у мины есть N2.mine2.y, но нет N2.mine2.x."},
        {"no lives for a living player",
         file("lives0.sav", "[Save]\r\nNUM=2\r\nN2A=1\r\nN2.lives=0\r\n"),
         "значение N2.lives=0 невозможно: жизней у живого игрока бывает от 1 до 10."},
        {"lives that would wrap",
         file("livesmin.sav", "[Save]\r\nNUM=2\r\nN1A=1\r\nN1.lives=-32768\r\n"),
         "значение N1.lives=-32768 невозможно: жизней у живого игрока бывает от 1 до 10."},
        {"more lives than a race starts with",
         file("lives11.sav", "[Save]\r\nNUM=2\r\nN1.lives=11\r\n"),
         "значение N1.lives=11 невозможно: жизней у игрока бывает не больше 10."},
        {"a negative stock", file("shells.sav", "[Save]\r\nNUM=2\r\nN1.shells=-1\r\n"),
         "значение N1.shells=-1 невозможно: выстрелов ружья у игрока бывает от 0 до 9."},
        {"more mines than a race starts with",
         file("mines.sav", "[Save]\r\nNUM=2\r\nN2.minesleft=3\r\n"),
         "значение N2.minesleft=3 невозможно: мин у игрока бывает от 0 до 2."},
        {"pigs", file("pigs.sav", "[Save]\r\nNUM=2\r\nN1.pigs=-2\r\n"),
         "значение N1.pigs=-2 невозможно: Боевых Свинов у игрока бывает от 0 до 2."},
        {"rockets", file("rockets.sav", "[Save]\r\nNUM=2\r\nN1.rockets=4\r\n"),
         "значение N1.rockets=4 невозможно: ракет у игрока бывает от 0 до 3."},
        {"a tab in a name", file("tab.sav", "[Save]\r\nNUM=2\r\nN2=a\tb\r\n"),
         "имя игрока 2 (ключ N2) содержит управляющий знак."},
        {"a lone LF in a name", file("lfname.sav", "[Save]\r\nNUM=2\r\nN1=a\nb\r\n"),
         "имя игрока 1 (ключ N1) содержит управляющий знак."},
    };
    for (const Case& c : cases) {
        const RaceLoad load = files::readRaceSave(c.path);
        EXPECT_FALSE(load.race.has_value()) << c.what;
        // The whole message is compared, so the wording matters as well: lives below 1 are refused
        // for a living player, hence N2A=1 or N1A=1 in those cases, while lives above 10 are
        // refused for a dead one too and the message then leaves out the word "живого".
        EXPECT_EQ(load.refusal, "Не удалось загрузить гонку из файла " + c.path + ": " +
                                    QString::fromUtf8(c.reason))
            << c.what;
    }

    // Only someone other than root can be kept from reading a file.
    RaceLoad load;
    {
        // The scope ends before the result is checked, so the process is back to its usual rights
        // by then.
        ReadOnlyFolder folder(dir.dir());
        ASSERT_TRUE(folder.active());
        load = files::readRaceSave(closed);
    }
    EXPECT_FALSE(load.race.has_value());
    // Just the start is compared; what stands inside the parentheses is left open.
    EXPECT_TRUE(load.refusal.startsWith("Не удалось загрузить гонку из файла " + closed +
                                        ": файл не читается ("))
        << load.refusal;
}

TEST(SaveRace, WhatCannotBeWrittenIsRefusedAndTheOldFileKept)
{
    Scratch dir;
    const QString path = dir.write("race.sav", "old");
    ASSERT_TRUE(QDir(dir.dir()).mkdir("folder.sav"));
    struct Case {
        const char* what;
        QString path;
        SavedRace race;
        const char* reason;
    };
    // This character has no byte in Windows-1251, so the name cannot be encoded.
    SavedRace emoji = twoPlayers();
    emoji.players[1].name = QString::fromUtf8("🙂");
    SavedRace lineBreak = twoPlayers();
    // Written as it stands, this name would end its line early and add a line NUM=8 to the file.
    lineBreak.players[0].name = "a\r\nNUM=8";
    SavedRace alone = twoPlayers();
    // The writer refuses a wrong number of players, whereas the reader moves it into the range 2
    // to 8.
    alone.players.pop_back();
    SavedRace crowd = twoPlayers();
    // The seven added players are default ones with empty names, which are valid, so the count is
    // the one reason to refuse.
    crowd.players.resize(9);
    const Case cases[] = {
        {"emoji", path, emoji, "имя игрока 2 содержит знаки, которые нельзя записать в файл"},
        {"line break", path, lineBreak,
         "имя игрока 1 содержит знаки, которые нельзя записать в файл"},
        {"one player", path, alone, "в гонке должно быть от 2 до 8 игроков, а не 1"},
        {"nine players", path, crowd, "в гонке должно быть от 2 до 8 игроков, а не 9"},
        {"a folder in the way", dir.path("folder.sav"), twoPlayers(),
         "на месте файла находится папка"},
    };
    for (const Case& c : cases) {
        // An optional without a value does not equal a string, so a save that wrongly succeeds
        // fails here too.
        EXPECT_EQ(files::saveRace(c.path, c.race), "Не удалось сохранить гонку в файл " + c.path +
                                                       ": " + QString::fromUtf8(c.reason))
            << c.what;
    }
    // Four of the refused saves were aimed at this file, and none of them may have emptied or
    // replaced it.
    EXPECT_EQ(dir.read("race.sav"), "old");
    // The list includes hidden entries, so a temporary file left by a refused save would show.
    EXPECT_EQ(dir.entries(), (QStringList{"folder.sav", "race.sav"}));
}

TEST(SaveRace, AFolderNobodyMayWriteStillTakesTheFile)
{
    Scratch dir;
    const QString path = dir.write("race.sav", "old");
    // Inside the scope the process may act as another user, who can write this file just if its
    // own permissions let him.
    ASSERT_TRUE(QFile::setPermissions(path, kWritableByAll));
    // Declared outside the scope, so that the result is checked after the rights are restored.
    std::optional<QString> error;
    {
        ReadOnlyFolder folder(dir.dir());
        ASSERT_TRUE(folder.active());
        // No new file can be created in the folder now, so writing a temporary file beside the old
        // one and renaming it cannot work; the existing file has to be written directly.
        error = files::saveRace(path, everything());
    }
    EXPECT_EQ(error, std::nullopt);
    // Parses what is on disk, so that remains of the old content or a save cut short would show
    // and not just a reported error.
    EXPECT_EQ(parsed(dir.read("race.sav")), everything());
    EXPECT_EQ(dir.entries(), QStringList{"race.sav"});
}

} // namespace
