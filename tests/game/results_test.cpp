// The results of a race as the rules tally them: small races with known outcomes (a crash at
// the edge, a ram, each weapon, a mine, the pig, everybody out at once), the order and places,
// the lives after every round, how each race ended; and for races played at random, the same
// tally again from the log and every life accounted for.
#include "game/replay.h"
#include "game/results.h"
#include "recordedrace.h"
#include "weaponsfixture.h"

#include <functional>
#include <numeric>
#include <set>

using namespace game;
using namespace gametest;

namespace {

using Counts = std::array<int, kCauseCount>; // edge, ram, shell, rocket, mine, pig

// One row of the table. Hits are counted for the player who dealt them, one for each other player
// wounded, while lost counts lives and belongs to the one who was hurt. So a ram on a player with
// 7 lives is 1 hit for one and 7 lives lost for the other.
struct Expected {
    int player;
    int place;
    int livesLeft;
    int moves;
    Counts hits;
    Counts lost;
    std::optional<Cause> outBy;
};

// Plays short scenes on the fixture's board and reads the results from its current race and tally,
// so they can be asked for while the race still runs.
class RaceResultsTest : public WeaponTest {
  protected:
    RaceResults results() const { return raceResults(race(), board->tally()); }

    void armAndFire(Weapon w, int direction)
    {
        arm(w);
        key(direction);
    }
    // Ticks the projectile until its flight ends, then answers every box.
    void land()
    {
        while (tick(Timer::Projectile)) {
        }
        answerAll();
    }
};

// The scene is played after the board is set up, so its function works on the fixture's current
// board. An empty winner means that nobody won, either because the race goes on or because nobody
// is left.
struct Case {
    const char* what;
    int players;
    std::vector<Placed> placed;
    std::function<void(Race&)> more;
    std::function<void()> play;
    RaceEnd end;
    std::optional<int> winner;
    std::vector<Expected> rows; // in the order the table lists them
};

TEST_F(RaceResultsTest, SmallRacesWithKnownOutcomes)
{
    const Case cases[] = {
        {"a crash at the edge",
         2,
         {{0, {29, 10}, 10, true, {1, 0}}, {1, {15, 10}}},
         {},
         [this] {
             // '5' keeps the velocity (1,0), so he goes from x = 29 to 30, off the board. The
             // crash takes all 10 lives and still counts as a move.
             key('5');
             answerAll();
         },
         RaceEnd::Won,
         1,
         {{1, 1, 10, 0, {}, {}, {}}, {0, 2, 0, 1, {}, {10, 0, 0, 0, 0, 0}, Cause::Edge}}},
        {"a ram",
         2,
         {{0, {15, 10}}, {1, {16, 10}, 7}},
         {},
         [this] {
             key('6');
             answerAll();
         },
         RaceEnd::Won,
         0,
         {{0, 1, 10, 1, {0, 1, 0, 0, 0, 0}, {}, {}},
          {1, 2, 0, 0, {}, {0, 7, 0, 0, 0, 0}, Cause::Ram}}},
        {"a shell",
         2,
         {{0, {15, 10}}, {1, {17, 10}, 1}},
         {},
         [this] {
             // Firing is not a move: the shooter's row shows one hit and no moves.
             armAndFire(Weapon::Bazooka, '6');
             land();
         },
         RaceEnd::Won,
         0,
         {{0, 1, 10, 0, {0, 0, 1, 0, 0, 0}, {}, {}},
          {1, 2, 0, 0, {}, {0, 0, 1, 0, 0, 0}, Cause::Shell}}},
        {"a rocket that puts two out at once and wounds a third",
         4,
         {{0, {15, 10}}, {1, {17, 8}, 2}, {2, {17, 9}, 1}, {3, {16, 8}, 5}},
         {},
         [this] {
             // Places are shared and then skipped: the two still in are both first, and the two
             // put out by the same rocket are both third, so there is no second place.
             armAndFire(Weapon::Rocket, '9');
             answerAll();
         },
         RaceEnd::Running,
         {},
         {{0, 1, 10, 0, {0, 0, 0, 3, 0, 0}, {}, {}},
          {3, 1, 3, 0, {}, {0, 0, 0, 2, 0, 0}, {}},
          {1, 3, 0, 0, {}, {0, 0, 0, 2, 0, 0}, Cause::Rocket},
          {2, 3, 0, 0, {}, {0, 0, 0, 1, 0, 0}, Cause::Rocket}}},
        {"a mine",
         2,
         {{0, {15, 10}}, {1, {17, 10}, 5}},
         {},
         [this] {
             // Laying the mine does not end the turn, so the same player moves away to (14,10)
             // before it goes off. Боря, one cell from it, loses his 5 lives and the owner none.
             armAndFire(Weapon::Mine, '6'); // on (16,10), next to Боря
             key('4');
             answerAll();
         },
         RaceEnd::Won,
         0,
         {{0, 1, 10, 1, {0, 0, 0, 0, 1, 0}, {}, {}},
          {1, 2, 0, 0, {}, {0, 0, 0, 0, 5, 0}, Cause::Mine}}},
        {"the pig, which wounds its owner too",
         2,
         {{0, {15, 10}}, {1, {15, 10}, 3}},
         {},
         [this] {
             armAndFire(Weapon::Pig, '5');
             // The owner loses 4 lives, but his own wound is not a hit: he is credited with Боря
             // alone.
             ASSERT_TRUE(tick(Timer::PigStep)); // one cell diagonally: next to both
             answerAll();
         },
         RaceEnd::Won,
         0,
         {{0, 1, 6, 0, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 4}, {}},
          {1, 2, 0, 0, {}, {0, 0, 0, 0, 0, 3}, Cause::Pig}}},
        {"everybody out at once on a mine",
         2,
         {{0, {15, 10}, 5}, {1, {17, 10}, 4}},
         [](Race& r) {
             // The mine is put on the board directly as Боря's. He therefore gets the hit for Аня,
             // who steps on it, and none for himself, though it puts him out too.
             r.racers[1].laidMines[0] = Point{16, 10};
         },
         [this] {
             key('6'); // onto the mine, beside Боря
             answerAll();
         },
         RaceEnd::NobodyLeft,
         {},
         {{0, 1, 0, 1, {}, {0, 0, 0, 0, 5, 0}, Cause::Mine},
          {1, 1, 0, 0, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 4, 0}, Cause::Mine}}},
        {"one out after another",
         3,
         {{0, {15, 10}}, {1, {16, 10}}, {2, {29, 10}, 10, true, {1, 0}}},
         {},
         [this] {
             key('6'); // rams Боря
             answerAll();
             // The pause has to end before the turn passes on. Боря is out, so it goes to Вера.
             // She goes out later than he does and takes second place, leaving him third.
             endPause();
             key('5'); // Вера off the board
             answerAll();
         },
         RaceEnd::Won,
         0,
         {{0, 1, 10, 1, {0, 1, 0, 0, 0, 0}, {}, {}},
          {2, 2, 0, 1, {}, {10, 0, 0, 0, 0, 0}, Cause::Edge},
          {1, 3, 0, 0, {}, {0, 10, 0, 0, 0, 0}, Cause::Ram}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each case, set before the board is built on it, so that boxes, timers and
        // counts of the previous case do not reach this one.
        host = FakeHost{};
        startWith(smallRace(c.players), c.placed, c.more);
        c.play();
        const RaceResults r = results();
        Replay replay(board->log());
        replay.playToEnd();
        EXPECT_EQ(raceResults(replay.board().race(), replay.board().tally()), r)
            << "the same results from the race's log";
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(board->closed(), c.end != RaceEnd::Running);
        EXPECT_EQ(r.winner, c.winner);
        // The rows are compared by index below, so a table of another length must stop the test
        // here.
        ASSERT_EQ(r.rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const Expected& want = c.rows[i];
            const ResultRow& got = r.rows[i];
            SCOPED_TRACE(testing::Message() << "row " << i);
            EXPECT_EQ(got.player, want.player);
            EXPECT_EQ(got.name, race().racers[want.player].name);
            EXPECT_EQ(got.place, want.place);
            EXPECT_EQ(got.livesLeft, want.livesLeft);
            EXPECT_EQ(got.figures.moves, want.moves);
            EXPECT_EQ(got.figures.hits, want.hits);
            EXPECT_EQ(got.figures.livesLost, want.lost);
            // A player who is out must have a cause and one still in must have none, so the flag
            // and the cause are checked against the same expected value.
            EXPECT_EQ(got.out, want.outBy.has_value());
            EXPECT_EQ(got.how ? std::optional<Cause>(got.how->cause) : std::nullopt, want.outBy);
        }
    }
}

TEST_F(RaceResultsTest, CreditsTheBlowToWhoeverDealtIt)
{
    // Вера's mine, Аня's move: the mine is Вера's hit, and the ram Аня's.
    startWith(smallRace(3), {{0, {15, 10}}, {1, {16, 10}, 5}, {2, {29, 19}}}, [](Race& r) {
        r.racers[2].laidMines[0] = Point{17, 10};
    });
    // Аня comes to (16,10), one cell from the mine at (17,10). The mine takes 5 of her 10 lives
    // and all 5 of Боря's before the ram is reckoned.
    key('6'); // onto Боря's node, beside Вера's mine: it wounds Аня and kills Боря first
    answerAll();
    const std::vector<Elimination>& out = board->tally().eliminations();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].player, 1);
    EXPECT_EQ(out[0].cause, Cause::Mine) << "the mine went off before the ram";
    // The elimination names the owner of the mine, not the player whose move set it off.
    EXPECT_EQ(out[0].by, std::optional<int>(2));
    const auto& t = board->tally().players();
    EXPECT_EQ(t[2].hits, (Counts{0, 0, 0, 0, 2, 0})) << "Аня and Боря";
    EXPECT_EQ(t[0].hits, (Counts{})) << "a ram on a player already out is no hit";
    EXPECT_EQ(t[0].livesLost, (Counts{0, 0, 0, 0, 5, 0}));
    EXPECT_EQ(t[1].livesLost, (Counts{0, 0, 0, 0, 5, 0}));
}

TEST_F(RaceResultsTest, LivesAfterEveryRound)
{
    startWith(smallRace(2), {{0, {29, 10}}, {1, {27, 10}}});
    playRound('5');
    // The shell flies from x = 29 through 28 to 27 and takes one life, 10 to 9. The shot does not
    // use up Аня's turn, so the round after it still holds a move by each player.
    armAndFire(Weapon::Bazooka, '4'); // hits Боря on the second step
    land();
    playRound('5');
    key('6'); // off the board in the middle of the third round
    answerAll();

    const Tally& t = board->tally();
    // The first point is the start, then comes one for each full round, and the last is for the
    // round that was cut short. Two full rounds thus give four points, and the count of rounds
    // stays at 2.
    EXPECT_EQ(t.lives(), (std::vector<std::vector<int>>{{10, 10}, {10, 10}, {10, 9}, {0, 9}}));
    EXPECT_EQ(t.roundsPlayed(), 2);
    EXPECT_TRUE(t.endedMidRound());
    EXPECT_EQ(t.players()[0].moves, 3);
    EXPECT_EQ(t.players()[1].moves, 2);
    const RaceResults r = results();
    EXPECT_EQ(r.lives, t.lives());
    EXPECT_TRUE(r.endedMidRound);
    EXPECT_EQ(r.winner, std::optional<int>(1));
}

TEST_F(RaceResultsTest, HowEachRaceEnded)
{
    struct Way {
        const char* what;
        std::function<void()> end;
        RaceEnd how;
    };
    // Esc and the close command ask first, and the answer decides. The close box and leaving end
    // the race without a question, and leaving is kept apart from abandoning.
    const Way ways[] = {
        {"Esc",
         [this] {
             key(27);
             answer(Answer::Yes);
         },
         RaceEnd::Abandoned},
        {"\"З&акрыть\"",
         [this] {
             board->handle(CommandGiven{Command::CloseRace});
             answer(Answer::Yes);
         },
         RaceEnd::Abandoned},
        {"the close box", [this] { board->handle(CommandGiven{Command::CloseWindow}); },
         RaceEnd::Abandoned},
        {"left for a loaded race", [this] { board->handle(CommandGiven{Command::Leave}); },
         RaceEnd::Left},
        {"Esc answered No",
         [this] {
             key(27);
             answer(Answer::No);
         },
         RaceEnd::Running},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        host = FakeHost{};
        startWith(smallRace(3), {});
        w.end();
        EXPECT_EQ(board->tally().end(), w.how);
        EXPECT_EQ(board->closed(), w.how != RaceEnd::Running);
        const RaceResults r = results();
        // Nobody has gone out in these scenes, so a race that was broken off has no winner and all
        // three players share first place.
        EXPECT_FALSE(r.winner.has_value());
        ASSERT_EQ(r.rows.size(), 3u);
        for (const ResultRow& row : r.rows) {
            EXPECT_EQ(row.place, 1) << "all of them still in";
        }
    }
}

// Races played at random through every input: the replay of the log keeps the same tally, and
// every player's lives at the start are what he has left and what he lost.
TEST(RaceTally, TheLogKeepsItAndEveryLifeIsAccountedFor)
{
    const std::function<Race()> starts[] = {
        [] { return raceOf(3); },
        [] { return raceOf(3, [](RaceSettings& s) { s.realTimePig = true; }); },
        [] {
            return raceOf(5, [](RaceSettings& s) {
                s.computer.assign(5, true);
                s.field.on = true;
            });
        },
        [] { return raceOf(4, [](RaceSettings& s) {
                 s.computer = {true, false, true, false};
             }); },
    };
    std::set<Cause> causes;
    int ended = 0;
    for (const auto& start : starts) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            RecordedRace played(start(), seed);
            played.play();
            const Board& live = played.board();
            Replay replay(live.log());
            replay.playToEnd();
            // A refused log would stop the replay early, and comparing its tally with the live one
            // would then say nothing useful.
            ASSERT_FALSE(replay.refused());
            EXPECT_EQ(replay.board().tally(), live.tally());

            const Tally& t = live.tally();
            const RaceResults r = raceResults(live.race(), t);
            int out = 0;
            for (const ResultRow& row : r.rows) {
                const int lost =
                    std::accumulate(row.figures.livesLost.begin(), row.figures.livesLost.end(), 0);
                // The sum holds because a blow counts just the lives that were there to lose: a
                // mine that costs 5 is entered as 4 for a player who had 4. The rows are ordered
                // by place, so the starting lives are looked up by the row's player number.
                EXPECT_EQ(t.lives().front()[row.player], row.livesLeft + lost)
                    << live.race().racers[row.player].name;
                out += row.out ? 1 : 0;
                if (row.how) {
                    causes.insert(row.how->cause);
                }
            }
            // One elimination for each player out, so nobody may be entered twice.
            EXPECT_EQ(int(t.eliminations().size()), out);
            // A race still running may be in the middle of a round, where the last recorded point
            // need not match the present lives, so this is checked for closed races alone.
            if (live.closed()) {
                ++ended;
                std::vector<int> now;
                for (const Racer& x : live.race().racers) {
                    // A player who is out counts as 0 whatever his lives field holds, and a value
                    // below zero is raised to 0, as the tally has it.
                    now.push_back(x.alive ? std::max(0, int(x.lives)) : 0);
                }
                EXPECT_EQ(t.lives().back(), now) << "the last point is the race as it ended";
                EXPECT_NE(t.end(), RaceEnd::Running);
                EXPECT_EQ(r.winner.has_value(), t.end() == RaceEnd::Won);
            }
        }
    }
    // Four starts with eight seeds make 32 races. More than 10 must finish, or the checks for
    // closed races would hardly have run.
    EXPECT_GT(ended, 10) << "races too short to end";
    EXPECT_GE(causes.size(), 4u) << "players went out in several ways";
}

} // namespace
