// Computer players on the board: they act after a delay through a person's entry points, one
// action at a time, never inside a box, during the pause or after closing; boxes nobody can
// answer close by themselves.
#include "boardfixture.h"
#include "game/ai/ai.h"
#include "simhost.h"

using namespace game;
using namespace gametest;

namespace {

// The length of the list sets the number of players, and entry i makes player i a computer: {true,
// false} is a race of two with a computer moving first. smallRace has eight names, so the list
// must not be longer than eight.
RaceSettings withComputers(std::vector<bool> computer)
{
    RaceSettings s = smallRace(static_cast<int>(computer.size()));
    s.computer = std::move(computer);
    return s;
}

// Player 0 at (10,10), player 1 at (24,10): fourteen nodes apart on a row, in a shell's reach.
void facingOnARow(Race& r)
{
    r.racers[0].position = {10, 10};
    r.racers[1].position = {24, 10};
}

class Computer : public BoardTest {
  protected:
    // Returns false and does nothing when no delay is running, so asserting it also checks that
    // the board had started the timer. Tests that need a tick to arrive regardless use fire().
    bool computerTick() { return tick(Timer::ComputerTurn); }
    // A new race on a new board and a host that has seen nothing yet.
    void restart(const RaceSettings& s, const std::function<void(Race&)>& arrange)
    {
        // The old board was built on this host, so it goes first; no board is left working with
        // the host while it is overwritten.
        board.reset();
        host = FakeHost{};
        startRace(s, arrange);
    }
};

// Plays the computer's chosen key on a second board where both players are people and compares the
// outcomes, so no particular choice is written into the test.
TEST_F(Computer, MovesAfterADelayWithTheKeyItChose)
{
    const RaceSettings s = withComputers({true, false});
    startRace(s, facingOnARow);
    EXPECT_TRUE(board->computerToMove());
    ASSERT_TRUE(host.isRunning(Timer::ComputerTurn));
    EXPECT_EQ(host.intervalOf(Timer::ComputerTurn), 500);
    ASSERT_TRUE(state().computerChoice) << "it shows what it chose during its delay";
    // Copied before the tick, because the twin needs the key after this board may have moved on to
    // another state.
    const ComputerAction d = state().computerChoice->action;
    ASSERT_EQ(d.weapon, Weapon::None) << "no weapon before the first move";

    // The same key pressed by a person on a board of people.
    FakeHost twinHost;
    // The twin has the same settings, positions and seed 1, which is startRace's default. Only the
    // computer flags differ, so a difference after the key comes from the way the computer entered
    // it.
    RaceSettings people = s;
    people.computer = {false, false};
    Race twinRace = newRace(people);
    facingOnARow(twinRace);
    Board twin(std::move(twinRace), twinHost, 1);
    twin.handle(Begin{});
    EXPECT_FALSE(twin.computerToMove());
    EXPECT_FALSE(twinHost.isRunning(Timer::ComputerTurn));
    twin.handle(KeyPressed{d.key});

    ASSERT_TRUE(computerTick());
    // Racers, turn and drawing are what a move changes, and all three must match those of a
    // person's move.
    EXPECT_EQ(race().racers, twin.race().racers);
    EXPECT_EQ(race().current, twin.race().current);
    EXPECT_EQ(state().drawing, twin.state().drawing);
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_FALSE(host.isRunning(Timer::ComputerTurn));

    endPause(); // the person's turn: the computer waits
    EXPECT_FALSE(board->computerToMove());
    EXPECT_FALSE(host.isRunning(Timer::ComputerTurn));
}

// Arming, aiming and the move are three actions, each after its own delay; the shell's flight
// and the box it causes come in between, as for anybody.
TEST_F(Computer, ArmsThenFiresThenMoves)
{
    // Both pig rules must give the same three actions: tick one arms the bazooka, tick two aims
    // and fires, tick three moves.
    for (const bool realTimePig : {false, true}) {
        SCOPED_TRACE(realTimePig ? "real-time pig" : "pig in turn");
        RaceSettings s = withComputers({true, false});
        s.realTimePig = realTimePig;
        restart(s, [](Race& r) {
            facingOnARow(r);
            // Without a first move behind him the computer would get no weapon, and the first tick
            // would be a move.
            r.racers[0].moved = true;
        });
        ASSERT_TRUE(computerTick());
        EXPECT_EQ(race().armed, Weapon::Bazooka);
        ASSERT_TRUE(computerTick());
        ASSERT_TRUE(race().shell.has_value());
        EXPECT_FALSE(host.isRunning(Timer::ComputerTurn)) << "the keyboard waits for the shell";
        // Flies the shell step by step until its hit opens a box. The loop also ends if the
        // projectile timer stops, and then the ASSERT below reports that no box came.
        while (!boxOpen() && tick(Timer::Projectile)) {
        }
        ASSERT_TRUE(boxOpen());
        EXPECT_FALSE(topBox().closesByItself) << "a person is there to answer";
        EXPECT_EQ(race().racers[1].lives, 9);
        answer();
        EXPECT_EQ(race().racers[0].shells, 8);
        // Firing does not move the shooter; his position changes only with the third tick.
        EXPECT_EQ(race().racers[0].position, (Point{10, 10}));
        // With the real-time pig the rules would let him arm again; he keeps to one weapon.
        ASSERT_TRUE(computerTick());
        EXPECT_EQ(race().armed, Weapon::None);
        EXPECT_NE(race().racers[0].position, (Point{10, 10}));
        EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    }
}

TEST_F(Computer, NeverActsInABoxDuringThePauseOrAfterClosing)
{
    // Uses fire() and not tick(), so the board gets the event even when the timer is stopped, as
    // with a tick already on its way. True means that the race changed. The copy is needed because
    // race() returns a reference to the live one.
    const auto computerActs = [this] {
        const Race before = race();
        fire(Timer::ComputerTurn);
        return !(race() == before);
    };
    {
        SCOPED_TRACE("a box opened during its delay");
        restart(withComputers({true, false}), facingOnARow);
        ASSERT_TRUE(host.isRunning(Timer::ComputerTurn));
        // A failing copy is a handy way to get a box that has nothing to do with the computer's
        // own move.
        host.copyError = "занято";
        board->handle(game::CommandGiven{game::Command::CopyBoard});
        ASSERT_TRUE(boxOpen());
        EXPECT_FALSE(computerActs());
        EXPECT_FALSE(host.isRunning(Timer::ComputerTurn)) << "not started again under the box";
        answer();
        // The answer starts the delay again; otherwise the computer would never come to its move
        // after an interruption.
        EXPECT_TRUE(host.isRunning(Timer::ComputerTurn));
        EXPECT_TRUE(computerActs());
    }
    {
        SCOPED_TRACE("a person's key during its delay, then the pause");
        restart(withComputers({true, true}), facingOnARow);
        ASSERT_TRUE(host.isRunning(Timer::ComputerTurn));
        // The key must be ignored: had it counted as the computer's move, the pause would be
        // running. The computer then still makes its own move.
        key('6');
        EXPECT_FALSE(host.isRunning(Timer::TurnPause)) << "a person's key on a computer's turn";
        EXPECT_TRUE(computerActs());
        ASSERT_TRUE(host.isRunning(Timer::TurnPause));
        // It is the other computer's turn next, but the tick falls in the pause and must be lost.
        // Its delay starts only when the pause ends.
        EXPECT_FALSE(computerActs());
        endPause();
        EXPECT_TRUE(host.isRunning(Timer::ComputerTurn)) << "the next computer's delay";
    }
    {
        SCOPED_TRACE("the board closed during its delay");
        restart(withComputers({true, true}), facingOnARow);
        board->handle(game::CommandGiven{game::Command::Leave});
        EXPECT_FALSE(host.isRunning(Timer::ComputerTurn));
        EXPECT_FALSE(computerActs());
        EXPECT_FALSE(board->computerToMove());
    }
}

TEST_F(Computer, BoxesCloseByThemselvesOnlyWhenNoHumanIsLeft)
{
    // openBox gets the host and the board as arguments, because each pass replaces the board and
    // the list is written before the first one exists.
    struct Case {
        const char* name;
        std::vector<bool> computer;
        std::function<void(FakeHost&, Board&)> openBox;
        bool closesByItself;
    };
    const auto copyError = [](FakeHost& h, Board& b) {
        h.copyError = "занято";
        b.handle(game::CommandGiven{game::Command::CopyBoard});
    };
    // A box closes by itself when no person is left alive and it asks no question. In the last
    // case the only person drives left off column 7, and the message about his own crash already
    // counts him as gone.
    const Case cases[] = {
        {"an announcement among computers", {true, true}, copyError, true},
        {"an announcement with a person alive", {true, false}, copyError, false},
        {"a question among computers",
         {true, true},
         [](FakeHost&, Board& b) { b.handle(game::KeyPressed{27}); },
         false},
        {"the last person's crash",
         {false, true},
         [](FakeHost&, Board& b) { b.handle(game::KeyPressed{'4'}); },
         true}, // from column 7, off the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart(withComputers(c.computer), [](Race& r) {
            r.racers[0].position = {7, 5};
            r.racers[1].position = {24, 10};
        });
        c.openBox(host, *board);
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().closesByItself, c.closesByItself);
        // Checks the flag by its effect too: at least one box goes when it is set and none when it
        // is not, because the helper stops at the first box that waits for an answer.
        EXPECT_EQ(letBoxesCloseByThemselves() > 0, c.closesByItself);
    }
}

TEST_F(Computer, EscStillEndsARaceOfComputersAfterTheQuestion)
{
    startRace(withComputers({true, true}), facingOnARow);
    key(27);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().buttons, Buttons::YesNo);
    // A self-closing question would have to pick Yes or No for somebody, so Esc waits even among
    // computers, and their ticks change nothing meanwhile.
    EXPECT_EQ(letBoxesCloseByThemselves(), 0);
    const Race before = race();
    fire(Timer::ComputerTurn);
    EXPECT_EQ(race(), before);
    answer(Answer::Yes);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
}

// Whole races on the virtual clock, nobody touching a key: every box closes by itself, and no
// computer's tick changes the race while a box is open.
TEST(ComputerRace, PlaysToItsWinnerByItself)
{
    struct Case {
        int players;
        bool manualPlacement;
        bool field;
        bool realTimePig;
    };
    for (const Case c :
         {Case{2, false, false, false}, Case{3, true, false, false}, Case{8, false, true, false},
          Case{4, false, false, true}, Case{8, true, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.players << " players, placement " << c.manualPlacement << ", field "
                     << c.field << ", real-time pig " << c.realTimePig);
        RaceSettings s = withComputers(std::vector<bool>(c.players, true));
        s.manualPlacement = c.manualPlacement;
        s.field.on = c.field;
        s.realTimePig = c.realTimePig;
        s.phrases = true;
        // The host comes before the board, which needs it at construction, and is then given the
        // board so that its clock can drive it.
        SimHost host;
        Board board(newRace(s), host, 42);
        host.attach(board);
        int actedInABox = 0;
        std::optional<Race> before;
        // Called with firing true, it copies the race if a box is open; called with firing false,
        // it compares. A difference means that a computer acted under a box.
        host.watch = [&](Timer t, bool firing) {
            if (t != Timer::ComputerTurn) {
                return;
            }
            if (firing) {
                // Drops the copy of an earlier tick, so a tick without an open box leaves nothing
                // to compare.
                before.reset();
                if (host.openBoxes() > 0) {
                    before = board.race();
                }
            } else if (before && !(*before == board.race())) {
                ++actedInABox;
            }
        };
        board.handle(game::Begin{});
        // Runs until the host has nothing more to advance or four hours of virtual time,
        // 14,400,000 ms, have passed, so a race that stalls fails the check below instead of
        // hanging.
        while (host.advance() && host.now() < 4 * 3600 * 1000) {
        }
        ASSERT_TRUE(board.closed()) << "still racing after four hours";
        // At most one, not exactly one: the last players may die together and leave no winner.
        EXPECT_LE(board.race().aliveCount(), 1);
        // Without this, a race that showed no box at all would pass the next check with zero on
        // both sides.
        EXPECT_GT(host.shown, 0);
        EXPECT_EQ(host.selfClosing, host.shown) << "a box waited for somebody";
        EXPECT_EQ(actedInABox, 0);
        for (const Racer& r : board.race().racers) {
            // Matters for the cases with manual placement, where the computers have to put their
            // own discs on the board before racing.
            EXPECT_NE(r.position, kNowhere) << r.name << " was never placed";
        }
    }
}

} // namespace

namespace {

// Two computers low on lives, kept apart by mines and by each other's weapons, who would only
// stand still: the longer nothing happens, the more they risk, until one of them wins.
TEST(ComputerRace, CarefulComputersStillEndTheirRace)
{
    RaceSettings s = withComputers({true, true});
    s.lastColumn = 23;
    s.lastRow = 39;
    Race race = newRace(s);
    const Point mines[4] = {{9, 12}, {8, 11}, {10, 13}, {13, 13}};
    for (int i = 0; i < 2; ++i) {
        Racer& r = race.racers[i];
        r.moved = true;
        r.lives = 4;
        r.mines = r.pigs = 0;
        // Player 0 gets the mines at (9,12) and (8,11), player 1 those at (10,13) and (13,13).
        // They are already laid, while the line above leaves neither player any mine or pig to
        // use.
        r.laidMines = {mines[2 * i], mines[2 * i + 1]};
    }
    race.racers[0].position = {8, 9};
    race.racers[0].rockets = 0;
    race.racers[1].position = {7, 13};
    SimHost host;
    // The fixed seed makes the race repeatable; another seed may play out differently and need
    // other limits.
    Board board(std::move(race), host, 102);
    host.attach(board);
    board.handle(game::Begin{});
    while (host.advance() && host.now() < 3600 * 1000) {
    }
    EXPECT_TRUE(board.closed()) << "still racing after an hour";
    // Stricter than the whole races above, which allow nobody to be left: here one of the two has
    // to win.
    EXPECT_EQ(board.race().aliveCount(), 1);
}

} // namespace

namespace {

// What the move frame marks while a computer thinks: the node its choice leads to.
TEST(ComputerChoiceNode, IsWhereTheChoiceLeads)
{
    RaceSettings s = withComputers({true, false});
    s.lastColumn = 29;
    s.lastRow = 19;
    struct Case {
        const char* what;
        // Sets up a bare race and board state; chosenNode is called on them directly, with no
        // board or timers involved.
        std::function<void(Race&, BoardState&)> set;
        std::optional<Point> node;
    };
    const Case cases[] = {
        {"a move by the velocity and the key",
         [](Race& r, BoardState& b) {
             r.racers[0].position = {10, 5};
             r.racers[0].velocity = {2, 0};
             // The key adds (1,-1) to the velocity (2,0), giving (3,-1), and from (10,5) that
             // leads to (13,4). Rows grow downwards, so up is minus one.
             b.computerChoice = ComputerChoice{0, {Weapon::None, '9'}}; // up and right
         },
         Point{13, 4}},
        {"a weapon's aim, around the player himself",
         [](Race& r, BoardState& b) {
             r.racers[0].position = {10, 5};
             r.racers[0].velocity = {2, 0};
             r.armed = Weapon::Bazooka;
             // With a weapon armed the velocity plays no part: 4 is one column to the left of the
             // player, so (10,5) gives (9,5).
             b.computerChoice = ComputerChoice{0, {Weapon::None, '4'}};
         },
         Point{9, 5}},
        {"arming a weapon: no node yet",
         [](Race&, BoardState& b) {
             // The choice itself names a weapon, so this action only arms it; the key 5 that comes
             // with it must not be read as a move or an aim.
             b.computerChoice = ComputerChoice{0, {Weapon::Mine, '5'}};
         },
         std::nullopt},
        {"placement: where the disc goes",
         [](Race& r, BoardState& b) {
             r.placing = true;
             b.placementMarker = {3, 3};
             // While placing, the key shifts the marker and not the racer: 2 is one row down, from
             // (3,3) to (3,4).
             b.computerChoice = ComputerChoice{0, {Weapon::None, '2'}};
         },
         Point{3, 4}},
        {"placement: Enter fixes it where it is",
         [](Race& r, BoardState& b) {
             r.placing = true;
             b.placementMarker = {3, 3};
             b.computerChoice = ComputerChoice{0, {Weapon::None, 13}};
         },
         Point{3, 3}},
        {"a choice made for another player",
         [](Race& r, BoardState& b) {
             r.current = 1;
             // The choice belongs to player 0 while player 1 is current, so it is out of date and
             // must mark nothing.
             b.computerChoice = ComputerChoice{0, {Weapon::None, '5'}};
         },
         std::nullopt},
        {"no choice", [](Race&, BoardState&) {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh race and state for each case, so the velocity, weapon or placing set by one does
        // not leak into the next.
        Race race = newRace(s);
        BoardState shown;
        c.set(race, shown);
        EXPECT_EQ(rules::chosenNode(race, shown), c.node) << c.what;
    }
}

} // namespace
