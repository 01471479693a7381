// The race log as text and as a file: what is written reads back as the same log and plays
// the same race; what is broken, cut short, of another version or hostile is refused with the
// file's name and the problem.
#include "filehelpers.h"
#include "game/digest.h"
#include "game/replay.h"
#include "recordedrace.h"
#include "records/racelogfile.h"
#include "records/racelogtext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>

using namespace game;
using namespace gametest;

namespace {

// Plays the log again from its start and takes the digest of the race and the board's state at the
// end. Since the log fixes the start, the seed and the events, two equal logs must give the same
// number, and a log's text can carry it as a check.
uint64_t endOf(const RaceLog& log)
{
    Replay replay(log);
    replay.playToEnd();
    return digest(replay.board().race(), replay.board().state());
}

// Plays a race from the given start and hands back its log by value, so the log outlives the board
// it was recorded on. The same start, seed and number of events are meant to give the same log
// again.
RaceLog playedRace(Race start, uint32_t seed, int events = 4000)
{
    RecordedRace race(std::move(start), seed);
    race.play(events);
    return race.board().log();
}

TEST(RaceLogText, ARaceReadsBackAsTheSameLog)
{
    // Between them the starts cover both paces, notices on and off, manual placement, people and
    // computers at one board, and a race already under way.
    const std::vector<std::pair<const char*, Race>> races = {
        {"people", raceOf(3)},
        {"placement, the field and the real-time pig",
         raceOf(4,
                [](RaceSettings& s) {
                    s.manualPlacement = true;
                    s.field = {true, false, true, true};
                    s.realTimePig = true;
                    s.computer = {true, false, true, false};
                    s.extraMessages = true;
                    s.sound = false;
                })},
        {"the quick pace with its notices, computers among people",
         raceOf(4,
                [](RaceSettings& s) {
                    s.pace = Pace::Quick;
                    s.notices = true;
                    s.phrases = true;
                    s.computer = {false, true, true, true};
                })},
        {"notices at the classic pace", raceOf(2, [](RaceSettings& s) { s.notices = true; })},
        {"names that need escapes and a loaded race", [] {
             // A race as it could be after loading, changed directly because settings cannot
             // describe it. The name is changed in the racer and in the settings together so that
             // the two agree. Lives below zero go with a dead racer, and one laid mine beside an
             // empty place makes the text show both a point and its absence.
             Race r = raceOf(2);
             r.racers[0].name = r.settings.names[0] = "\"Ас\" \\ №1";
             r.racers[1].lives = -3;
             r.racers[1].alive = false;
             r.racers[0].laidMines = {Point{9, 9}, std::nullopt};
             r.racers[0].mines = 1;
             r.racers[0].moved = true;
             r.racers[0].velocity = {-2, 3};
             r.current = 0;
             r.weaponUsed = true;
             return r;
         }()}};
    for (const auto& [what, start] : races) {
        SCOPED_TRACE(what);
        const RaceLog log = playedRace(start, 11);
        // The digest comes from a replay and not from the recorded board, so it is the end that a
        // reader playing the log will reach.
        const std::string text = records::raceLogText(log, endOf(log));
        const records::RaceLogRead read = records::readRaceLogText(text);
        ASSERT_TRUE(read.log) << read.problem;
        EXPECT_EQ(*read.log, log);
        EXPECT_EQ(read.finalDigest, endOf(log));
        // Stricter than comparing the logs: the text must come out the same byte for byte, so one
        // log has one way to be written.
        EXPECT_EQ(records::raceLogText(*read.log, read.finalDigest), text) << "written again alike";
    }
}

// Events are separated by line breaks in the log's text, so a break inside an event's own text has
// to be escaped or the reader would see two broken lines.
TEST(RaceLogText, EveryEventHasALineThatReadsBack)
{
    // Events with an optional part stand here with and without it, as RosterRowChosen{} and
    // RosterRowChosen{3}. The click at -3, 40 checks that a negative coordinate is read, and the
    // reply with quotes, a line break and Cyrillic letters checks the escaping.
    const Event events[] = {
        Begin{},
        KeyPressed{'7', Presser::Person},
        KeyPressed{13, Presser::Computer},
        NodeClicked{{-3, 40}},
        TimerFired{Timer::PigTimeLimit},
        BoxAnswered{12, Answer::No},
        WeaponChosen{Weapon::Rocket, Presser::Computer},
        RosterRowChosen{},
        RosterRowChosen{3},
        WeaponWindowAsked{},
        PreviewAsked{},
        WeaponWindowClosed{},
        WindowHeld{true},
        WindowHeld{false},
        CommandGiven{Command::CopyBoard, "буфер \"занят\"\r\nещё"},
        CommandGiven{Command::Leave},
        ComputerChose{{Weapon::Pig, '3'}},
        RaceSaved{"/tmp/гонка 1.buz"},
        PresenceChanged{7, Presence::Dropped},
        PresenceChanged{0, Presence::StandIn},
        PresenceChanged{3, Presence::Back},
    };
    for (const Event& e : events) {
        const std::string line = records::eventLine(e);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Comparing with an optional makes a line the parser refuses a plain failure that shows
        // the line.
        EXPECT_EQ(records::parseEventLine(line), std::optional<Event>(e));
    }
}

TEST(RaceLogText, EveryCutOfALogIsRefused)
{
    // The race is kept to 60 events because the loop below reads the text again for each of its
    // bytes, so the work grows with the square of the length.
    const RaceLog log = playedRace(raceOf(2), 3, 60);
    const std::string text = records::raceLogText(log, endOf(log));
    // The whole text must be readable first, or the refusals below would prove nothing.
    ASSERT_TRUE(records::readRaceLogText(text).log);
    // Cut at the end of any line, or within one: never a shorter race. (Only the last line
    // break may go: the log is whole without it.)
    for (size_t n = 0; n + 1 < text.size(); ++n) {
        // The cut is counted in bytes, so it also falls inside a two-byte Cyrillic letter of a
        // name. For a text of 100 bytes n goes from 0 to 98; 99 would take off just the last line
        // break.
        const records::RaceLogRead read =
            records::readRaceLogText(std::string_view(text).substr(0, n));
        EXPECT_FALSE(read.log) << "cut after " << n << " bytes";
        // One accepted cut is enough to fail, so the loop stops rather than report more of them.
        if (read.log) {
            break;
        }
    }
}

// Each case spoils one good log in one place, so the problem reported must be the one put there.
TEST(RaceLogText, BrokenAndHostileTextsAreRefusedWithTheirLine)
{
    const RaceLog log = playedRace(raceOf(2), 5, 30);
    const std::string good = records::raceLogText(log, endOf(log));
    // Changes the first place where the words stand. If the log does not hold them, that is
    // reported by name and the text stays good, so a change of the format cannot quietly empty a
    // case.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"nothing", "", "строка 1: запись обрывается"},
        {"not a log", "[Save]\r\nMW=29\r\n", "строка 1: это не запись гонки"},
        {"another version", replaced("buzilki race log 1", "buzilki race log 2"),
         "строка 1: запись другой версии игры (2)"},
        {"a board too large", replaced("board 29 19", "board 29 99999"),
         "строка 3: последняя строка вне допустимых пределов"},
        {"a word that is no number", replaced("seed ", "seed x"), "строка 2: не число"},
        {"a key left out", replaced(" sound=1", ""), "строка 4: нет ключа sound"},
        {"a key twice", replaced(" sound=1", " sound=1 sound=1"), "строка 4: ключ повторяется"},
        {"lives no race comes to", replaced("lives=10", "lives=30000"),
         "строка 6: lives вне допустимых пределов"},
        {"a name the boxes cannot hold", replaced("\"Аня\"", "\"Аня и её двадцать два друга\""),
         "строка 6: имя игрока, которое не вписать"},
        {"a name with a line break", replaced("\"Аня\"", "\"А\\nня\""),
         "строка 6: имя игрока, которое не вписать"},
        {"an unknown event", replaced("\nbegin\n", "\nfly\n"), "неизвестное событие fly"},
        {"an unknown timer", replaced("timer Blink", "timer Sunset"), "неизвестный таймер Sunset"},
        {"more events than said", replaced("\nend ", "\nbegin\nend "), "ожидалась строка end"},
        {"a count no log has", replaced("events ", "events 99999999999"),
         "events вне допустимых пределов"},
        {"binary data", replaced("begin", std::string("beg\0n", 5)), "двоичные данные"},
        {"an open quote", replaced("\"Аня\"", "\"Аня"), "текст без закрывающей кавычки"},
        {"lines after the end", good + "begin\n", "лишние строки после конца"},
        {"a digest cut short", replaced("\nend ", "\nend 1 "), "неверное число слов"},
        {"a pace the game does not have", replaced("pace=classic", "pace=lazy"),
         "строка 4: неизвестное значение: темп lazy"},
        {"notices neither on nor off", replaced("notices=0", "notices=2"),
         "строка 4: notices вне допустимых пределов"},
        {"the pace twice", replaced("pace=classic", "pace=classic pace=quick"),
         "строка 4: ключ повторяется"},
        {"a key nobody knows", replaced("pace=classic", "pace=classic tempo=1"),
         "строка 4: лишний ключ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const records::RaceLogRead read = records::readRaceLogText(c.text);
        EXPECT_FALSE(read.log);
        // Part of the message is compared because the problems found among the events are listed
        // without their line number.
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
}

// A click on no row of the roster selects none, and is logged so: the game reads back every
// log it writes (it once logged "row -1", which its reader refuses).
TEST(RaceLogText, ARowTheRosterDoesNotHaveIsLoggedAsNone)
{
    FakeHost host;
    Board board(raceOf(3), host, 1);
    board.handle(Begin{});
    // Three players have rows 0 to 2, so 3 is the first row too many. Row 1 comes last to show
    // that a real row is still logged with its number.
    for (const int row : {-1, 3, 99, 1}) {
        // A row that does not exist is accepted as a choice of none, not refused, and so it
        // belongs in the log.
        EXPECT_TRUE(board.handle(RosterRowChosen{row})) << row;
    }
    // The four choices must have added one event apiece, with nothing logged after them, for the
    // last four to match.
    const std::vector<Event> last(board.log().events.end() - 4, board.log().events.end());
    EXPECT_EQ(last, (std::vector<Event>{RosterRowChosen{}, RosterRowChosen{}, RosterRowChosen{},
                                        RosterRowChosen{1}}));
    // Reading the text back is the point: equal events in memory would not show that the reader
    // takes the line written for them.
    const records::RaceLogRead read =
        records::readRaceLogText(records::raceLogText(board.log(), endOf(board.log())));
    ASSERT_TRUE(read.log) << read.problem;
    EXPECT_EQ(*read.log, board.log());
}

// A log written before the pace was kept is a race at the game's own pace, with boxes.
TEST(RaceLogText, ALogOfBeforeThePaceIsOfTheClassicPace)
{
    const RaceLog log = playedRace(raceOf(2), 7, 40);
    std::string text = records::raceLogText(log, endOf(log));
    // The line break in the searched text proves that the two keys end the settings line.
    const size_t at = text.find(" pace=classic notices=0\n");
    ASSERT_NE(at, std::string::npos) << text.substr(0, 300);
    // The line break itself stays, otherwise the next line would join the settings.
    text.erase(at, std::string(" pace=classic notices=0").size());
    const records::RaceLogRead read = records::readRaceLogText(text);
    ASSERT_TRUE(read.log) << read.problem;
    // These two keys may be missing together, unlike sound, whose absence is refused above.
    EXPECT_EQ(read.log->start.settings.pace, Pace::Classic);
    EXPECT_FALSE(read.log->start.settings.notices);
    // The defaults fill in what this race was played with, so the whole log is equal and the
    // digest at its end still fits.
    EXPECT_EQ(*read.log, log);
}

TEST(RaceLogFile, WrittenAndReadBackAndRefusedWithTheFilesName)
{
    Scratch dir;
    const RaceLog log = playedRace(raceOf(3,
                                          [](RaceSettings& s) {
                                              s.computer = {true, true, true};
                                          }),
                                   8);
    const QString path = dir.path("гонка.buzlog");
    // An empty optional means success; on failure it holds the message to show. No digest is
    // passed in, so the file's last line is worked out while saving.
    ASSERT_EQ(records::saveRaceLog(path, log), std::nullopt);
    const records::RaceLogLoad loaded = records::loadRaceLog(path);
    ASSERT_TRUE(loaded.log) << loaded.refusal;
    EXPECT_EQ(*loaded.log, log);

    EXPECT_EQ(records::loadRaceLog(dir.path("нет.buzlog")).refusal,
              "Не удалось открыть запись гонки " + dir.path("нет.buzlog") + ": такого файла нет.");
    // A folder exists but cannot be read as a log, and gets a message of its own instead of "no
    // such file".
    EXPECT_TRUE(records::loadRaceLog(dir.dir()).refusal.contains("это папка"));

    // A log whose events these rules play into another race: an event refused on the way, or
    // an end that is not the one written.
    QByteArray text = dir.read("гонка.buzlog");
    // "box 999 ok" is a well-formed event, so the text itself reads. It is the replay that refuses
    // it, as no such box is open when the race begins, and the message counts events from 1.
    QByteArray refusedOnTheWay = text;
    refusedOnTheWay.replace("\nbegin\n", "\nbox 999 ok\n");
    const records::RaceLogLoad other = records::parseRaceLog(refusedOnTheWay, path);
    EXPECT_FALSE(other.log);
    EXPECT_TRUE(other.refusal.contains("событие 1 эта версия игры не принимает")) << other.refusal;

    QByteArray anotherEnd = text;
    // The searched text is 5 bytes long, so adding 5 gives the place of the digest's first digit.
    const qsizetype end = anotherEnd.lastIndexOf("\nend ") + 5;
    // Any other digit becomes 0 and a 0 becomes 1, so "a3" turns into "03". The line stays well
    // formed and the digest surely differs, which leaves the comparison with the replayed end as
    // the reason to refuse.
    anotherEnd[end] = anotherEnd[end] == '0' ? '1' : '0';
    const records::RaceLogLoad otherEnd = records::parseRaceLog(anotherEnd, path);
    EXPECT_FALSE(otherEnd.log);
    EXPECT_TRUE(otherEnd.refusal.contains("кончилась бы иначе")) << otherEnd.refusal;

    // Saving does not create the missing folder; it fails and names the full path.
    const QString folderPath = dir.path("нет папки/гонка.buzlog");
    const std::optional<QString> failed = records::saveRaceLog(folderPath, log);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(folderPath));
}

} // namespace

namespace {

// The fuzzer's seeds are real logs of this version: each loads and plays to the end it says.
TEST(RaceLogFile, TheFuzzersSeedsAreLogsOfThisVersion)
{
    // RACELOG_SEEDS has to be a string literal given by the build, as QStringLiteral takes nothing
    // else.
    const QDir seeds(QStringLiteral(RACELOG_SEEDS));
    const QStringList files = seeds.entryList(QDir::Files);
    // A missing or empty folder gives an empty list, and the loop would then pass without having
    // loaded a single log.
    ASSERT_GE(files.size(), 3);
    for (const QString& f : files) {
        // Loading replays the race as well, so a seed is refused once the rules change how it
        // plays, even if its text still reads.
        const records::RaceLogLoad loaded = records::loadRaceLog(seeds.filePath(f));
        EXPECT_TRUE(loaded.log) << loaded.refusal;
    }
}

} // namespace
