// Seats of a race over the network that change hands: a player whose machine drops keeps his
// seat until the computer stands in for him, and takes it back when he returns; the race
// never waits for the computer's seats, and only a person's seat changes hands.
#include "boardfixture.h"

using namespace game;
using namespace gametest;

namespace {

// Each test sends presence changes through the same handle call that takes keys and weapon
// choices, then reads the race, the board's state and the log. A change travels from Dropped (the
// turn waits) to StandIn (the computer plays) to Back (the person plays again).
class Presences : public BoardTest {
  protected:
    // Returns the board's own verdict: true when the change was taken, false when it was refused.
    // The tests for refusals rest on this result as much as on the state.
    bool change(int player, Presence p) { return board->handle(PresenceChanged{player, p}); }
};

TEST_F(Presences, TheComputerPlaysForAnAwayPlayerUntilHeIsBack)
{
    startRace(smallRace(2));
    ASSERT_EQ(race().current, 0);
    // A drop alone only announces itself in the status line. The computer starts on the turn when
    // StandIn comes, so a short break in the connection costs the player nothing.
    EXPECT_TRUE(change(0, Presence::Dropped));
    EXPECT_FALSE(board->computerToMove()) << "a dropped player's turn waits for him at first";
    EXPECT_FALSE(state().computerChoice);
    EXPECT_EQ(state().statusLine, "Игрок Аня отключился.");

    EXPECT_TRUE(change(0, Presence::StandIn));
    EXPECT_TRUE(race().racers[0].standIn);
    EXPECT_TRUE(race().playedByComputer(0));
    EXPECT_FALSE(race().settings.isComputer(0)) << "the seat is still a person's";
    EXPECT_EQ(state().statusLine, "За игрока Аня играет компьютер.");
    ASSERT_TRUE(state().computerChoice) << "the computer takes his turn at once";
    EXPECT_FALSE(board->handle(KeyPressed{'6'})) << "a person's key is not his any more";

    EXPECT_TRUE(change(0, Presence::Back));
    EXPECT_FALSE(race().playedByComputer(0));
    EXPECT_EQ(state().statusLine, "Игрок Аня вернулся.");
    EXPECT_FALSE(state().computerChoice) << "what the computer chose for him goes";
    // The timer has to stop together with the choice; a tick still due would make a computer's
    // move for a player who is back at his keys.
    EXPECT_FALSE(host.isRunning(Timer::ComputerTurn));
    EXPECT_TRUE(board->handle(KeyPressed{'6'})) << "his own key counts again";
}

TEST_F(Presences, TheComputerMovesAnAwayPlayerWhoseTurnComes)
{
    startRace(smallRace(3));
    ASSERT_TRUE(change(1, Presence::StandIn));
    EXPECT_FALSE(state().computerChoice) << "not his turn yet";
    key('6');
    endPause();
    ASSERT_EQ(race().current, 1);
    ASSERT_TRUE(state().computerChoice);
    const Point before = race().racers[1].position;
    ASSERT_TRUE(tick(Timer::ComputerTurn));
    EXPECT_NE(race().racers[1].position, before) << "it moved him";
    // The computer's move goes into the log as an ordinary key press marked with who pressed it,
    // so the log's last event tells it from a person's key.
    EXPECT_EQ(std::get<KeyPressed>(board->log().events.back()).by, Presser::Computer);
}

TEST_F(Presences, HisWeaponWindowGoesWithHisMachine)
{
    startRace(smallRace(2), [](Race& r) { r.racers[0].moved = true; });
    ASSERT_TRUE(board->handle(WeaponWindowAsked{}));
    ASSERT_TRUE(state().weaponWindowShown);
    // The window was opened by the person whose seat the computer now takes, so the change itself
    // must close it; no key or answer comes in between.
    ASSERT_TRUE(change(0, Presence::StandIn));
    EXPECT_FALSE(state().weaponWindowShown);
}

TEST_F(Presences, OnlyAPersonsSeatChangesHands)
{
    RaceSettings s = smallRace(3);
    s.computer = {false, true, false};
    startRace(s);
    ASSERT_TRUE(change(2, Presence::StandIn));
    const struct {
        const char* what;
        PresenceChanged change;
    } refused[] = {
        {"a computer's seat drops", {1, Presence::Dropped}},
        {"a computer's seat gets a stand-in", {1, Presence::StandIn}},
        {"a computer's seat comes back", {1, Presence::Back}},
        {"a seat beyond the race", {3, Presence::Dropped}},
        {"a seat before the first", {-1, Presence::Back}},
        {"a second stand-in", {2, Presence::StandIn}},
        {"a drop while the computer stands in", {2, Presence::Dropped}},
    };
    const size_t logged = board->log().events.size();
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(board->handle(r.change));
    }
    EXPECT_EQ(board->log().events.size(), logged) << "refused changes are not logged";
    EXPECT_TRUE(change(0, Presence::Back)) << "a player who never left may be greeted back";
    EXPECT_TRUE(change(2, Presence::Back));
    // The same Dropped for seat 2 was refused in the table; after Back the seat is in its person's
    // hands and can drop again.
    EXPECT_TRUE(change(2, Presence::Dropped));

    key(27);
    answer(Answer::Yes);
    ASSERT_TRUE(board->closed());
    // Seat 0 is a person's and took a change a moment ago, so only the closed board can be the
    // reason for this refusal.
    EXPECT_FALSE(change(0, Presence::Dropped)) << "the race is over";
}

TEST_F(Presences, TheComputerAnswersWhatHeLeftOpen)
{
    startRace(smallRace(2), [](Race& r) { r.racers[0].moved = true; });
    ASSERT_TRUE(board->handle(WeaponChosen{Weapon::Bazooka}));
    key('5'); // not at himself: refused
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().player, std::optional<int>(0));
    // One change sets off the whole chain: the open refusal is answered, the bazooka stays armed,
    // and the computer at once chooses where to aim it.
    ASSERT_TRUE(change(0, Presence::StandIn));
    EXPECT_FALSE(board->boxOpen()) << "the refusal got its OK";
    EXPECT_EQ(race().armed, Weapon::Bazooka) << "and the computer aims the shell";
    ASSERT_TRUE(state().computerChoice);

    // His question whether to take the weapon back gets a no.
    ASSERT_TRUE(change(0, Presence::Back));
    // With a weapon armed this key asks about taking the weapon back; with none armed it asks
    // about ending the race. The bazooka still armed from above therefore decides which question
    // opens.
    key(27);
    ASSERT_TRUE(board->boxOpen());
    ASSERT_EQ(topBox().buttons, Buttons::YesNo);
    ASSERT_TRUE(change(0, Presence::StandIn));
    EXPECT_FALSE(board->boxOpen());
    // The weapon still being armed is what shows that the question was answered with no; a yes
    // would have taken it back.
    EXPECT_EQ(race().armed, Weapon::Bazooka);
}

TEST_F(Presences, ABoxForAKeyOfThePlayerToMoveIsHisAndTheRestTheKeyboards)
{
    // Whose each box of the rules is: the player to move's (his refusals and his weapon), or
    // whoever is at the keyboard's (ending the race, the menu's commands).
    const struct {
        const char* what;
        // The host is passed along with the board because one case must make the copy fail before
        // giving the command.
        std::function<void(Board&, FakeHost&)> open;
        std::optional<int> player;
    } cases[] = {
        {"a shell at himself",
         [](Board& b, FakeHost&) {
             b.handle(WeaponChosen{Weapon::Bazooka});
             b.handle(KeyPressed{'5'});
         },
         1},
        {"a rocket off the diagonals",
         [](Board& b, FakeHost&) {
             b.handle(WeaponChosen{Weapon::Rocket});
             b.handle(KeyPressed{'6'});
         },
         1},
        {"taking back his weapon",
         [](Board& b, FakeHost&) {
             b.handle(WeaponChosen{Weapon::Mine});
             b.handle(KeyPressed{27});
         },
         1},
        {"ending the race", [](Board& b, FakeHost&) { b.handle(KeyPressed{27}); }, std::nullopt},
        {"closing the race",
         [](Board& b, FakeHost&) { b.handle(CommandGiven{Command::CloseRace}); }, std::nullopt},
        {"a copy that failed",
         [](Board& b, FakeHost& h) {
             h.copyError = "занято";
             b.handle(CommandGiven{Command::CopyBoard});
         },
         std::nullopt},
        {"a preview of nobody", [](Board& b, FakeHost&) { b.handle(PreviewAsked{}); },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        // Player 1 is to move, not player 0, so a box that merely carried a default of zero would
        // not pass for his.
        startRace(smallRace(2), [](Race& r) {
            r.current = 1;
            r.racers[1].moved = true;
        });
        c.open(*board, host);
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().player, c.player);
    }

    RaceSettings s = smallRace(2);
    s.manualPlacement = true;
    host = FakeHost{};
    startRace(s);
    answerAll();
    ASSERT_TRUE(race().placing);
    // Placement has a check of its own: here the refused key belongs to whoever is choosing his
    // place, and the box must name him just as a refused shot does.
    key('8'); // off the board
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, "Однако, за границу нельзя вылезать!");
    EXPECT_EQ(topBox().player, std::optional<int>(race().current));
}

} // namespace
