// A race played again from its log gives the same race: the same Race and BoardState after
// every event, for races with every weapon, the field, the real-time pig, placement by hand, a
// loaded race, computer players and seats that change hands. And a log the rules refuse is
// told apart.
#include "game/digest.h"
#include "game/replay.h"
#include "recordedrace.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace game;
using namespace gametest;

namespace {

// Plays the log again and compares the states after every event.
void expectTheSameRaceAgain(const RecordedRace& played)
{
    const RaceLog& log = played.board().log();
    // One state is recorded for each logged event, so index i names the same moment in both lists.
    // A mismatch stops here, because the loop would otherwise read past the shorter list.
    ASSERT_EQ(log.events.size(), played.states().size());
    Replay replay(log);
    for (size_t i = 0; i < log.events.size(); ++i) {
        // A fatal assertion leaves just this helper, not the calling test, so after a failure the
        // caller goes on with its next seed.
        ASSERT_TRUE(replay.step()) << "event " << i << " refused";
        const Recorded& want = played.states()[i];
        ASSERT_EQ(replay.board().race(), want.race) << "the race differs after event " << i;
        ASSERT_EQ(replay.board().state(), want.state) << "the board differs after event " << i;
        // Race and state are already known to be equal here, so this checks the digest itself:
        // equal contents must give equal digests.
        ASSERT_EQ(digest(replay.board().race(), replay.board().state()),
                  digest(want.race, want.state));
    }
    EXPECT_TRUE(replay.atEnd());
    // A step past the end must report false. The closed flag is compared after this extra call,
    // apart from the race and the state compared in the loop.
    EXPECT_FALSE(replay.step());
    EXPECT_EQ(replay.board().closed(), played.board().closed());
}

// The starting race is a function, not a value, so that each seed plays a freshly built race and
// nothing carries over from the run before.
struct Case {
    const char* what;
    std::function<Race()> start;
    bool seatsChangeHands = false; // as over the network: the computer stands in for the away
};

TEST(Replay, EveryRacePlaysAgainToTheSameStates)
{
    const Case cases[] = {
        {"people with every weapon", [] { return raceOf(3); }},
        {"the field, vertical and hatched",
         [] { return raceOf(2, [](RaceSettings& s) {
                  s.field = {true, true, true, true};
              }); }},
        {"the real-time pig",
         [] { return raceOf(3, [](RaceSettings& s) { s.realTimePig = true; }); }},
        {"placement by hand",
         [] { return raceOf(3, [](RaceSettings& s) { s.manualPlacement = true; }); }},
        {"a loaded race",
         [] {
             // A start that a new race would not have: everybody has moved, the velocities
             // alternate between (0,1) and (1,0), racer 2 is already out, racer 3 has two mines on
             // the board and none in hand, and the turn is his.
             Race r = raceOf(4);
             for (int i = 0; i < 4; ++i) {
                 r.racers[i].moved = true;
                 r.racers[i].velocity = {i % 2, 1 - i % 2};
             }
             r.racers[1].lives = 3;
             r.racers[2].alive = false;
             r.racers[3].mines = 0;
             r.racers[3].laidMines = {Point{15, 10}, Point{20, 4}};
             r.current = 3;
             return r;
         }},
        {"computers among people",
         [] {
             return raceOf(4, [](RaceSettings& s) { s.computer = {true, false, true, false}; });
         }},
        {"the quick pace with its notices, computers among people",
         [] {
             return raceOf(4, [](RaceSettings& s) {
                 s.pace = Pace::Quick;
                 s.notices = true;
                 s.phrases = true;
                 s.computer = {false, true, true, false};
             });
         }},
        {"notices, computers alone, the real-time pig and placement",
         [] {
             return raceOf(3, [](RaceSettings& s) {
                 s.notices = true;
                 s.computer.assign(3, true);
                 s.realTimePig = true;
                 s.manualPlacement = true;
             });
         }},
        {"computers alone, with the field, the real-time pig and placement",
         [] {
             return raceOf(5, [](RaceSettings& s) {
                 s.computer.assign(5, true);
                 s.field.on = true;
                 s.realTimePig = true;
                 s.manualPlacement = true;
             });
         }},
        {"people over the network who drop out and come back, with computers",
         [] {
             return raceOf(4, [](RaceSettings& s) {
                 s.computer = {false, true, false, false};
                 s.manualPlacement = true;
             });
         },
         true},
    };
    // Collected across all the cases and seeds together, so no single race has to use every
    // weapon.
    std::set<Weapon> armed;
    for (const Case& c : cases) {
        size_t events = 0;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            RecordedRace race(c.start(), seed, c.seatsChangeHands);
            race.play();
            expectTheSameRaceAgain(race);
            events += race.states().size();
            for (const Recorded& r : race.states()) {
                // The states are taken after every event, so a weapon is seen here while it is
                // armed, even if the next key fires it.
                armed.insert(r.race.armed);
            }
        }
        EXPECT_GT(events, 200u) << c.what << ": races too short to show much";
    }
    // Five values: bazooka, rocket, mine and pig, plus the value for nothing armed.
    EXPECT_EQ(armed.size(), 5u) << "every weapon armed at least once, and none";
}

TEST(Replay, KeepsWhatTheClipboardAnsweredAndTheBoxesOfTheRace)
{
    SimHost host;
    Board board(raceOf(2), host, 5);
    host.attach(board);
    board.handle(Begin{});
    host.copyError = "буфер занят";
    ASSERT_TRUE(board.handle(CommandGiven{Command::CopyBoard}));
    // The command was given without an answer from the clipboard. The board must write the host's
    // answer into the logged event, since a replay has just the log to take it from.
    const auto& logged = std::get<CommandGiven>(board.log().events.back());
    EXPECT_EQ(logged.copyFailure, std::optional<std::string>("буфер занят"));

    Replay replay(board.log());
    replay.playToEnd();
    EXPECT_FALSE(replay.refused());
    ASSERT_EQ(replay.boxes().size(), 1u);
    // Begin is event 0 and the copy command event 1, so the box belongs to index 1.
    EXPECT_EQ(replay.boxes()[0].event, 1u);
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the text begins with these words. What follows them is not compared.
    EXPECT_EQ(russian(replay.boxes()[0].box.text).rfind("Ошибка при копировании поля", 0), 0u);
    EXPECT_EQ(replay.board().state(), board.state());
}

TEST(Replay, RefusedEventsAreNotLoggedAndALogOfOtherRulesIsToldApart)
{
    FakeHost host;
    Board board(raceOf(2), host, 1);
    EXPECT_FALSE(board.handle(KeyPressed{'6'})) << "before the board is prepared";
    board.handle(Begin{});
    EXPECT_FALSE(board.handle(TimerFired{Timer::TurnPause})) << "no pause runs";
    EXPECT_FALSE(board.handle(BoxAnswered{7, Answer::Ok}));
    EXPECT_TRUE(board.handle(KeyPressed{'6'}));
    EXPECT_FALSE(board.handle(KeyPressed{'6'})) << "the keyboard is locked for the pause";
    // Six events were offered and two counted, Begin and the first '6'. A refused event must leave
    // no trace, or the replay would be refused at the same place.
    ASSERT_EQ(board.log().events.size(), 2u);
    EXPECT_EQ(board.log().events[0], Event{Begin{}});
    // A key given without a presser is logged as a person's.
    EXPECT_EQ(board.log().events[1], (Event{KeyPressed{'6', Presser::Person}}));
    // What is logged is what counted: a row past the roster selects none.
    EXPECT_TRUE(board.handle(RosterRowChosen{5}));
    EXPECT_EQ(board.log().events.back(), Event{RosterRowChosen{}});
    // A copy, so the board's own log stays whole. Dropping the roster row leaves Begin and the
    // first move.
    RaceLog upTo = board.log();
    upTo.events.pop_back();

    RaceLog other = upTo;
    other.events.push_back(KeyPressed{'6'}); // a second move in the pause: not these rules
    // The log is now Begin, '6', '6', pause timer. The replay must stop at index 2 and not skip
    // the bad key to try the timer, so the position stays at 2 as well.
    other.events.push_back(TimerFired{Timer::TurnPause});
    Replay replay(other);
    replay.playToEnd();
    EXPECT_TRUE(replay.refused());
    EXPECT_EQ(replay.refusedAt(), std::optional<size_t>(2));
    EXPECT_EQ(replay.position(), 2u);
}

TEST(Replay, AComputerIsLoggedAsItChoseAndAsItPressed)
{
    SimHost host;
    // Both seats are computers, so the first turn is a computer's whoever has it.
    Race start = raceOf(2, [](RaceSettings& s) { s.computer = {true, true}; });
    Board board(start, host, 3);
    host.attach(board);
    board.handle(Begin{});
    ASSERT_TRUE(board.state().computerChoice.has_value()) << "it shows what it will do";
    // The choice is copied because the board's state changes as the race goes on, while the events
    // below are a reference, so that the loop sees the log grow.
    const ComputerAction chosen = board.state().computerChoice->action;
    const std::vector<Event>& events = board.log().events;
    EXPECT_EQ(events[1], Event{ComputerChose{chosen}});
    const Event pressed = KeyPressed{chosen.key, Presser::Computer};
    // The clock limit ends the loop if the expected key never comes. The check of 500 ms after it
    // then fails instead of the race being played out.
    while (events.back() != pressed && host.now() < 1000) { // its delay ends, the blink ticks
        ASSERT_TRUE(host.advance());
    }
    EXPECT_EQ(host.now(), 500);
    EXPECT_FALSE(board.handle(KeyPressed{'5', Presser::Computer})) << "a key it did not choose";
}

} // namespace
