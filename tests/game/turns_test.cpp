// The keys of the board and the keyboard lock, the cancel key, the pause between turns, the
// mine explosion's hold on the keyboard and the input watchdog.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

// Box texts are compared whole, so the double space after the comma and both \r\n pairs are part
// of what the tests expect.
const std::string kAbortQuestion = "Вы уверены,  что хотите прекратить эту гонку?\r\n\r\n"
                                   "При выборе утвердительного ответа вы попадете в начальный "
                                   "экран настроек.";
const std::string kSelfShot =
    "Вы не можете выстрелить в себя! Нажмите любую клавишу, кроме 5 (или пробела)";
// The rocket answers 5 and space with this same text, as it does 2, 4, 6 and 8; 1 and 9 in the key
// table launch it.
const std::string kNotDiagonal =
    "Вы не можете нажать эту клавишу, т.к. ракета летает только по диагонали!";
const std::string kWatchdogText = "Было обнаружено, что в течение минуты клавиатура была "
                                  "заблокирована. Сейчас игра может быть успешно продолжена.";
// Esc asks a different question for each armed weapon, so a test that compares the text also shows
// that the board knew which weapon was being cancelled.
const std::string kCancelShot = "Вы уверены, что хотите отменить выстрел?";
const std::string kCancelMine = "Вы уверены, что хотите отменит установку мины?";
const std::string kCancelPig = "Вы уверены, что хотите отменить запуск СВИНа?";
const std::string kCancelRocket = "Вы уверены, что хотите отменить запуск ракеты?";
// This one goes to the status line and not into a box, after Yes to any of the four cancel
// questions.
const std::string kChangedMind = "Игрок передумал....и продолжает ход...";

// Player 0 stands here, moving one cell right a move.
constexpr Point kMover{12, 10};
// The velocity is not zero so that a move and an aim can be told apart. Key 5 as a move leads to
// (13,10), while aiming is centred on his own node (12,10). Key 6 as a move adds (1,0) to the
// velocity and leads to (14,10).
constexpr Point kMoverVelocity{1, 0};

// What player 0 has sent off or laid, reduced to one value so that a table row can name it.
enum class Launched { Nothing, Shell, Rocket, Pig, Mine };

// Fixture for all the tests here. Its helpers bring a race to a known point, and the tests then
// press keys and compare the race, the board's state and the host's record of boxes and timers.
class Turns : public TurnTest {
  protected:
    // Three players; player 0 has moved before, so he may take a weapon, and the others
    // stand in the bottom corners, far from him.
    void midRace(Weapon armed = Weapon::None, bool realTimePig = false, uint32_t seed = 1)
    {
        RaceSettings s = smallRace(3);
        s.realTimePig = realTimePig;
        startRace(
            s,
            [](Race& r) {
                // The lambda edits the race that startRace sets up. Setting moved matters because
                // the board ignores a choice of weapon from a player who has not yet made a move,
                // and the assertion on armed below would then fail.
                put(r, 0, kMover, kMoverVelocity);
                r.racers[0].moved = true;
            },
            seed);
        if (armed != Weapon::None) {
            // The weapon is chosen through the board's own message and not written into the race,
            // so the aiming state is the one a player would get. A failed ASSERT leaves just this
            // helper, not the test that called it, which is also why the helper returns void.
            board->handle(game::WeaponChosen{armed});
            ASSERT_EQ(race().armed, armed);
        }
    }

    // Three players placing themselves, past the two boxes that announce it.
    void placing()
    {
        // Ends with player 0 about to place himself and the keyboard free. The two answered boxes
        // remain in host.shown, so a test that counts boxes has to clear it first.
        RaceSettings s = smallRace(3);
        s.manualPlacement = true;
        startRace(s);
        ASSERT_EQ(answerAll().size(), 2u);
    }

    // Reports the first thing found, in the order shell, rocket, pig, mine, with its node. For
    // mines it looks at player 0's first slot alone, which is enough because he is the one who
    // acts in these tests.
    std::pair<Launched, Point> launched() const
    {
        if (race().shell) {
            return {Launched::Shell, race().shell->node};
        }
        if (race().rocket) {
            return {Launched::Rocket, race().rocket->node};
        }
        if (race().pig) {
            return {Launched::Pig, race().pig->node};
        }
        if (race().racers[0].laidMines[0]) {
            return {Launched::Mine, *race().racers[0].laidMines[0]};
        }
        // The empty Point matches the default of launchedAt, so a table row that launches nothing
        // can leave out both fields.
        return {Launched::Nothing, {}};
    }
};

// ---- the dispatch of keys ----

struct RaceKeyCase {
    const char* what;
    Weapon armed;
    bool realTimePig;
    int code;
    // Text of the expected box. An empty string also demands that no box was shown at all, not
    // merely that none is open now.
    std::string box; // the box the key brings, answered OK (No to a question); "" for none
    // The lock once the box, if there was one, has been answered. While the box is open it may
    // differ.
    Keyboard lockAfter;
    Weapon armedAfter;
    Point moverAt; // player 0 afterwards
    // Also decides whether the turn pause is expected to run: 1 means that it does, 0 that it does
    // not.
    int current;   // 1: the turn has passed
    Launched launched = Launched::Nothing;
    Point launchedAt{};
};

// Runs one key against each kind of armed weapon and checks box, lock, weapon, position, turn and
// launch together, so a key that does the right thing plus something extra also fails.
TEST_F(Turns, KeysDuringARace)
{
    using enum Weapon;
    // Short names for the table. Mine and Pig exist in both enums, so the bare names are the
    // weapons and the launched things stay qualified.
    const Keyboard Free = Keyboard::Free, Locked = Keyboard::Locked;
    const Point P = kMover;
    // Rows follow the numeric keypad, with y growing downwards: 9 is (1,-1) and 1 is (-1,1). For a
    // move the step joins the velocity (1,0), so 1 gives (0,1) and leads from (12,10) to (12,11).
    // For a shell, rocket or mine the velocity plays no part: 7 puts the shell on (11,9). A shell,
    // rocket or ordinary pig stays armed and locks the keyboard while under way; a mine or
    // real-time pig disarms at once and leaves the same player to go on.
    const RaceKeyCase cases[] = {
        {"Enter", None, false, kEnter, "", Free, None, P, 0},
        {"a letter", None, false, 'a', "", Free, None, P, 0},
        {"0", None, false, '0', "", Free, None, P, 0},
        {"the code after 9", None, false, ':', "", Free, None, P, 0},
        {"a high code", None, false, 200, "", Free, None, P, 0},
        {"Esc, answered No", None, false, kEsc, kAbortQuestion, Free, None, P, 0},
        {"space moves by the velocity alone", None, false, kSpace, "", Locked, None, {13, 10}, 1},
        {"5 as space", None, false, '5', "", Locked, None, {13, 10}, 1},
        {"6 adds a cell to the right", None, false, '6', "", Locked, None, {14, 10}, 1},
        {"9 adds a cell up and right", None, false, '9', "", Locked, None, {14, 9}, 1},
        {"1 adds a cell down and left", None, false, '1', "", Locked, None, {12, 11}, 1},

        {"bazooka, 5", Bazooka, false, '5', kSelfShot, Free, Bazooka, P, 0},
        {"bazooka, space", Bazooka, false, kSpace, kSelfShot, Free, Bazooka, P, 0},
        {"bazooka, 6 fires",
         Bazooka,
         false,
         '6',
         "",
         Locked,
         Bazooka,
         P,
         0,
         Launched::Shell,
         {13, 10}},
        {"bazooka, 7 fires",
         Bazooka,
         false,
         '7',
         "",
         Locked,
         Bazooka,
         P,
         0,
         Launched::Shell,
         {11, 9}},
        {"bazooka, Enter", Bazooka, false, kEnter, "", Free, Bazooka, P, 0},
        {"bazooka, a letter", Bazooka, false, 'a', "", Free, Bazooka, P, 0},
        {"bazooka, Esc answered No", Bazooka, false, kEsc, kCancelShot, Free, Bazooka, P, 0},

        {"mine, 5 lays it on his node", Mine, false, '5', "", Free, None, P, 0, Launched::Mine, P},
        {"mine, space as 5", Mine, false, kSpace, "", Free, None, P, 0, Launched::Mine, P},
        {"mine, 3 lays it down-right",
         Mine,
         false,
         '3',
         "",
         Free,
         None,
         P,
         0,
         Launched::Mine,
         {13, 11}},
        {"mine, Enter", Mine, false, kEnter, "", Free, Mine, P, 0},
        {"mine, Esc answered No", Mine, false, kEsc, kCancelMine, Free, Mine, P, 0},

        {"pig, 6", Pig, false, '6', "", Locked, Pig, P, 0, Launched::Pig, {14, 10}},
        {"pig, 5", Pig, false, '5', "", Locked, Pig, P, 0, Launched::Pig, P},
        {"pig, space locks again", Pig, false, kSpace, "", Locked, Pig, P, 0, Launched::Pig, P},
        {"pig, Esc answered No", Pig, false, kEsc, kCancelPig, Free, Pig, P, 0},
        {"real-time pig, 6: play goes on",
         Pig,
         true,
         '6',
         "",
         Free,
         None,
         P,
         0,
         Launched::Pig,
         {14, 10}},

        {"rocket, 8", Rocket, false, '8', kNotDiagonal, Free, Rocket, P, 0},
        {"rocket, 2", Rocket, false, '2', kNotDiagonal, Free, Rocket, P, 0},
        {"rocket, 4", Rocket, false, '4', kNotDiagonal, Free, Rocket, P, 0},
        {"rocket, 6", Rocket, false, '6', kNotDiagonal, Free, Rocket, P, 0},
        {"rocket, 5", Rocket, false, '5', kNotDiagonal, Free, Rocket, P, 0},
        {"rocket, space", Rocket, false, kSpace, kNotDiagonal, Free, Rocket, P, 0},
        {"rocket, 9 launches",
         Rocket,
         false,
         '9',
         "",
         Locked,
         Rocket,
         P,
         0,
         Launched::Rocket,
         {13, 9}},
        {"rocket, 1 launches",
         Rocket,
         false,
         '1',
         "",
         Locked,
         Rocket,
         P,
         0,
         Launched::Rocket,
         {11, 11}},
        {"rocket, Esc answered No", Rocket, false, kEsc, kCancelRocket, Free, Rocket, P, 0},
    };
    for (const RaceKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new race for every row, so nothing armed, launched or moved by one row reaches the
        // next.
        midRace(c.armed, c.realTimePig);

        key(c.code);

        if (c.box.empty()) {
            EXPECT_TRUE(host.shown.empty());
        } else {
            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(topBox().text, c.box);
            // No keeps the race and the weapon as they were, so the checks below serve questions
            // and plain refusals alike.
            answer(topBox().buttons == Buttons::YesNo ? Answer::No : Answer::Ok);
            EXPECT_FALSE(boxOpen());
        }
        EXPECT_EQ(race().keyboard, c.lockAfter);
        EXPECT_EQ(race().armed, c.armedAfter);
        EXPECT_EQ(race().racers[0].position, c.moverAt);
        EXPECT_EQ(race().current, c.current);
        // A locked keyboard alone does not mean that the turn has passed. A shell in flight locks
        // it too, yet current stays 0 and the pause has not begun.
        EXPECT_EQ(state().timerRunning(Timer::TurnPause), c.current == 1);
        EXPECT_EQ(launched(), std::make_pair(c.launched, c.launchedAt));
        EXPECT_FALSE(board->closed());
    }
}

// One key pressed while player 0 chooses his start node, with what the board should show
// afterwards.
struct PlacementKeyCase {
    const char* what;
    int code;
    std::string box; // answered OK; "" for none
    Point marker;    // the node the placement disc designates afterwards
    // Stays kNowhere until Enter fixes the node; moving the disc does not touch the player's
    // position.
    Point firstAt;   // player 0's start node afterwards
    int current;     // who places himself next
};

TEST_F(Turns, KeysDuringPlacement)
{
    // The disc starts on (0,0), the top left node. That is why 3 leads to (1,1) and 6 to (1,0),
    // while 8 would need row -1 and is refused with the disc left in place.
    const PlacementKeyCase cases[] = {
        {"Enter fixes the node",
         kEnter,
         "Позиция игрока Аня определена.\r\n\r\nСейчас надо будет выбрать позицию игрока: Боря",
         {0, 0},
         {0, 0},
         1},
        {"Esc", kEsc, "", {0, 0}, kNowhere, 0},
        {"space", kSpace, "", {0, 0}, kNowhere, 0},
        {"a letter", 'a', "", {0, 0}, kNowhere, 0},
        {"5", '5', "", {0, 0}, kNowhere, 0},
        {"3 moves the disc down-right", '3', "", {1, 1}, kNowhere, 0},
        {"6 moves it right", '6', "", {1, 0}, kNowhere, 0},
        {"8 would leave the window",
         '8',
         "Однако, за границу нельзя вылезать!",
         {0, 0},
         kNowhere,
         0},
    };
    for (const PlacementKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        placing();
        // Drops the two announcement boxes that placing() has answered, since the rows with no box
        // expect the list to be empty.
        host.shown.clear();

        key(c.code);

        if (c.box.empty()) {
            EXPECT_TRUE(host.shown.empty());
        } else {
            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(topBox().text, c.box);
            answer();
            EXPECT_FALSE(boxOpen());
        }
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        EXPECT_EQ(state().placementMarker, c.marker);
        EXPECT_EQ(race().racers[0].position, c.firstAt);
        EXPECT_EQ(race().current, c.current);
        // Holds even after Enter, because two of the three players still have no node.
        EXPECT_TRUE(race().placing);
        EXPECT_FALSE(board->closed());
    }
}

TEST_F(Turns, KeysWithNothingToDoChangeNothing)
{
    for (Weapon armed :
         {Weapon::None, Weapon::Bazooka, Weapon::Mine, Weapon::Pig, Weapon::Rocket}) {
        SCOPED_TRACE(static_cast<int>(armed));
        midRace(armed);
        // Comparing whole snapshots catches side effects that a list of single checks could miss.
        const Snapshot before = snapshot();
        // '0' and ':' are the neighbours of '1' to '9' in the character codes, so they test both
        // ends of the digit range. The bare 8 is a character code and not the key '8', which would
        // move him. The int casts give the list one element type, which a loop over a braced list
        // needs.
        for (int code : {kEnter, int('a'), int('0'), int(':'), 8, 127, 200}) {
            key(code);
        }
        expectUnchanged(before); // the marker also goes on blinking
        EXPECT_TRUE(host.isRunning(Timer::Blink));
    }

    SCOPED_TRACE("placement");
    placing();
    const Snapshot before = snapshot();
    // Enter is left out because here it fixes the node. Esc and 5, which do something during a
    // race, are without effect in placement.
    for (int code : {kEsc, kSpace, int('a'), int('0'), int('5')}) {
        key(code);
    }
    expectUnchanged(before);
}

// Each case locks the keyboard by a real action and then presses keys that would do something, or
// ask something, if it were free.
TEST_F(Turns, KeysAreIgnoredWhileTheKeyboardIsLocked)
{
    struct Case {
        const char* what;
        Weapon armed;
        int code; // what locked it
    };
    const Case cases[] = {
        {"the pause between turns", Weapon::None, '6'},
        {"a shell in flight", Weapon::Bazooka, '6'},
        {"a rocket in flight", Weapon::Rocket, '9'},
        {"a pig running", Weapon::Pig, '6'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midRace(c.armed);
        key(c.code);
        // Makes sure that the lock is in force and that no box is open, since an open box would
        // swallow the keys by itself and prove nothing about the lock.
        ASSERT_EQ(race().keyboard, Keyboard::Locked);
        ASSERT_FALSE(boxOpen());
        const Snapshot before = snapshot();
        for (int code : {int('6'), int('5'), kSpace, kEnter, kEsc, int('a')}) {
            key(code);
        }
        expectUnchanged(before); // Esc cannot cancel a weapon under way either
    }
}

// An open box has to block input on its own account. Two of the cases have the keyboard free
// behind the box, so the lock cannot be what stops the keys there.
TEST_F(Turns, KeysAndCommandsAreIgnoredWhileABoxIsOpen)
{
    struct Case {
        const char* what;
        // Brings the board to the point where exactly one box is open. The placement case answers
        // the first of its two boxes and leaves the second standing.
        std::function<void()> open;
        Keyboard lockInBox;
    };
    const Case cases[] = {
        {"the second placement box, the keyboard already free",
         [this] {
             RaceSettings s = smallRace(3);
             s.manualPlacement = true;
             startRace(s);
             answer();
         },
         Keyboard::Free},
        {"a refusal after space, the keyboard already free",
         [this] {
             midRace(Weapon::Bazooka);
             key(kSpace);
         },
         Keyboard::Free},
        {"the abort question",
         [this] {
             midRace();
             key(kEsc);
         },
         Keyboard::Locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_TRUE(boxOpen());
        ASSERT_EQ(race().keyboard, c.lockInBox);
        const Snapshot before = snapshot();
        for (int code : {int('6'), int('3'), int('5'), kSpace, kEnter, kEsc}) {
            key(code);
        }
        // Menu commands and the weapon window do not pass through the keyboard lock's keys, so
        // they are tried separately. Even closing the race has to wait for the answer.
        board->handle(game::WeaponChosen{Weapon::Mine});
        board->handle(game::CommandGiven{game::Command::ClearTraces});
        board->handle(game::CommandGiven{game::Command::CopyBoard});
        board->handle(game::CommandGiven{game::Command::CloseRace});
        EXPECT_FALSE(board->handle(game::PreviewAsked{}));
        expectUnchanged(before);
        // The same single box is still open: no key answered it and no command put another on top.
        EXPECT_EQ(host.open.size(), 1u);
    }
}

TEST_F(Turns, KeysBeforeTheBoardIsPreparedAreIgnored)
{
    // Replaces the fixture's board with one that has not been sent Begin. Such a board starts with
    // the keyboard locked, and Begin is what frees it.
    board = std::make_unique<Board>(newRace(smallRace(2)), host, 1);
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    const Snapshot before = snapshot();
    for (int code : {int('6'), kSpace, kEnter, kEsc}) {
        key(code);
    }
    expectUnchanged(before);
    board->handle(game::Begin{});
    EXPECT_EQ(race().keyboard, Keyboard::Free);
}

// ---- refusals and the cancel key ----

TEST_F(Turns, ARefusedDirectionKeepsTheWeaponAndAimsAgain)
{
    struct Case {
        Weapon armed;
        int code;
        // A reference is enough, as the texts are constants of this file and outlive the table.
        const std::string& text;
        Keyboard lockInBox; // space releases the lock before it acts
    };
    // The same refusal finds the lock in two states. A digit keeps the keyboard locked until the
    // box is answered; space has already freed it by the time the box opens.
    const Case cases[] = {
        {Weapon::Bazooka, '5', kSelfShot, Keyboard::Locked},
        {Weapon::Bazooka, kSpace, kSelfShot, Keyboard::Free},
        {Weapon::Rocket, '8', kNotDiagonal, Keyboard::Locked},
        {Weapon::Rocket, kSpace, kNotDiagonal, Keyboard::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weapon " << static_cast<int>(c.armed) << " key " << c.code);
        midRace(c.armed);
        // Kept to show that a refused direction leaves no mark on the board.
        const Drawing drawingBefore = state().drawing;

        key(c.code);

        ASSERT_TRUE(boxOpen());
        // The player to move's own box: over the network it is asked on his machine.
        EXPECT_EQ(said(topBox()),
                  (SaidBox{Icon::Information, c.text, Buttons::Ok, "", false, race().current}));
        EXPECT_EQ(race().keyboard, c.lockInBox);
        EXPECT_FALSE(state().moveFrame.has_value()) << "the frame is hidden while he reads";
        EXPECT_FALSE(host.isRunning(Timer::Blink));
        answer();

        EXPECT_EQ(state().moveFrame, std::optional<Point>(kMover))
            << "the aiming frame, around his own node, not where his velocity leads";
        EXPECT_TRUE(host.isRunning(Timer::Blink));
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        EXPECT_EQ(race().armed, c.armed);
        EXPECT_EQ(race().racers[0].position, kMover);
        EXPECT_TRUE(state().drawing == drawingBefore);
        // One refusal brings one box; answering it must not repeat the key.
        EXPECT_EQ(host.shown.size(), 1u);
    }
}

// Tries both answers for each weapon. Yes disarms and returns to choosing a move, No returns to
// aiming, and in neither case is the weapon spent or the turn lost.
TEST_F(Turns, CancellingAnArmedWeapon)
{
    struct Case {
        Weapon armed;
        const std::string& question;
    };
    const Case cases[] = {
        {Weapon::Bazooka, kCancelShot},
        {Weapon::Mine, kCancelMine},
        {Weapon::Pig, kCancelPig},
        {Weapon::Rocket, kCancelRocket},
    };
    for (const Case& c : cases) {
        for (Answer a : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(testing::Message() << "weapon " << static_cast<int>(c.armed)
                                            << (a == Answer::Yes ? " Yes" : " No"));
            midRace(c.armed);
            // Taken after arming, so it holds whatever the status line says while he aims; No has
            // to leave that text standing.
            const Text statusBefore = state().statusLine;

            key(kEsc);

            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(said(topBox()), (SaidBox{Icon::Information, c.question, Buttons::YesNo, "",
                                               false, race().current}));
            answer(a);

            EXPECT_FALSE(boxOpen());
            EXPECT_EQ(race().keyboard, Keyboard::Free);
            EXPECT_FALSE(board->closed());
            // A cancelled weapon does not count as this turn's weapon; otherwise the choice of a
            // mine further down would be refused.
            EXPECT_FALSE(race().weaponUsed);
            EXPECT_EQ(launched(), std::make_pair(Launched::Nothing, Point{}));
            if (a == Answer::Yes) {
                EXPECT_EQ(state().statusLine, kChangedMind);
                EXPECT_EQ(race().armed, Weapon::None);
                // Yes moves the frame from the aiming node (12,10) to (13,10), where key 5 would
                // now take him.
                EXPECT_EQ(state().moveFrame, std::optional<Point>(kMover + kMoverVelocity))
                    << "the move-choice frame is back";
                EXPECT_TRUE(host.isRunning(Timer::Blink));
                EXPECT_TRUE(board->weaponWindowView().weaponsEnabled) << "he may choose again";
                board->handle(game::WeaponChosen{Weapon::Mine});
                EXPECT_EQ(race().armed, Weapon::Mine);
            } else {
                EXPECT_EQ(state().statusLine, statusBefore);
                EXPECT_EQ(race().armed, c.armed);
                EXPECT_EQ(state().moveFrame, std::optional<Point>(kMover)) << "still aiming";
            }
        }
    }
}

TEST_F(Turns, EscWithNothingArmedAsksWhetherToAbortTheRace)
{
    for (Answer a : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(a == Answer::Yes ? "Yes" : "No");
        midRace();
        key(kEsc);
        ASSERT_TRUE(boxOpen());
        // No player is named here, unlike in the weapon questions, which are put to the player to
        // move.
        EXPECT_EQ(said(topBox()), (SaidBox{Icon::Information, kAbortQuestion, Buttons::YesNo, ""}));
        answer(a);
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        if (a == Answer::Yes) {
            EXPECT_TRUE(board->closed());
            // Counts the calls, so closing twice would fail as well as not closing.
            EXPECT_EQ(host.closes, 1);
            EXPECT_TRUE(allTimersStopped(host, state()));
            EXPECT_EQ(race().racers[0].position, kMover);
        } else {
            EXPECT_FALSE(board->closed());
            EXPECT_EQ(host.closes, 0);
            EXPECT_TRUE(host.isRunning(Timer::Watchdog));
            // Proves that No leaves a playable race: the key moves him by (2,0), from (12,10) to
            // (14,10).
            key('6');
            EXPECT_EQ(race().racers[0].position, (Point{14, 10})) << "the race goes on";
        }
    }
}

// ---- moves from the key ----

TEST_F(Turns, TheFirstMoveOpensTheWeapons)
{
    startRace(smallRace(2));
    EXPECT_FALSE(board->weaponWindowView().weaponsEnabled);
    // The choice is ignored without a box, since nobody has moved yet.
    board->handle(game::WeaponChosen{Weapon::Bazooka});
    EXPECT_EQ(race().armed, Weapon::None);

    key('6');
    EXPECT_TRUE(race().racers[0].moved);
    EXPECT_FALSE(race().racers[1].moved);
    // The permission belongs to each player separately. Player 0 has earned it with his move, but
    // the turn must go through player 1 and come back before he can use it.
    endPause();
    key('5');
    endPause();
    board->handle(game::WeaponChosen{Weapon::Bazooka});
    EXPECT_EQ(race().armed, Weapon::Bazooka);
}

TEST_F(Turns, AMoveKeyGoesToTheNextLivingPlayerWhenTheCurrentOneIsDead)
{
    // As a pig running in real time may leave it.
    startRace(smallRace(3), [](Race& r) { r.racers[0].alive = false; });
    // Player 0 is to move but dead, so the key acts for player 1: (29,19) becomes (29,18). The
    // turn then goes on from player 1, to player 2, and not from the dead player.
    key('8');
    EXPECT_EQ(race().racers[1].position, (Point{29, 18}));
    EXPECT_TRUE(race().racers[1].moved);
    EXPECT_EQ(race().racers[0].position, (Point{7, 0}));
    EXPECT_FALSE(race().racers[0].moved);
    EXPECT_EQ(race().current, 2);
    EXPECT_TRUE(host.shown.empty());
}

// With nobody left to take the key, the search for a living player ends the race. The board closes
// after the box has been answered, not before.
TEST_F(Turns, AMoveKeyWithEverybodyDeadEndsTheRace)
{
    startRace(smallRace(2), [](Race& r) {
        r.racers[0].alive = false;
        r.racers[1].alive = false;
    });
    // An empty drawing at the start lets the check at the end attribute the single mark to this
    // key.
    ASSERT_TRUE(state().drawing.marks().empty());
    key('6');
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::None, "Все игроки сдохли!", Buttons::Ok, ""}));
    EXPECT_FALSE(board->closed());
    answer();
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(race().racers[0].position, (Point{7, 0}));
    // Only the white phase, on the node he would have left.
    ASSERT_EQ(state().drawing.marks().size(), 1u);
    EXPECT_EQ(state().drawing.marks()[0],
              Mark(Disc{{7, 0}, DiscSize::Marker, playerColor(0), kWhite}));
}

// ---- the pause between turns ----

TEST_F(Turns, ThePauseStartsTheNextPlayersTurn)
{
    RaceSettings s = smallRace(3);
    startRace(
        s,
        [](Race& r) {
            put(r, 0, kMover, kMoverVelocity);
            // Player 1 gets a velocity and a number of lives of his own, so that the frame and the
            // panel cannot look right by still showing player 0.
            put(r, 1, {20, 10}, {1, -1});
            r.racers[1].lives = 7;
        },
        3);
    const Text statusBefore = state().statusLine;
    key('6');

    // The pause
    ASSERT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_EQ(host.intervalOf(Timer::TurnPause), 1000);
    // The turn changes hands in two steps: current moves on as soon as the move ends, while the
    // panel, the turn line and the frame wait for the end of the pause.
    EXPECT_EQ(race().current, 1);
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    EXPECT_EQ(state().turnLine, "Переход хода. Обождите...");
    EXPECT_FALSE(state().weaponControlsEnabled);
    EXPECT_FALSE(state().moveFrame.has_value());
    EXPECT_FALSE(host.isRunning(Timer::Blink));
    EXPECT_EQ(view().panelName, "Аня") << "the panel still shows who moved";

    // Taken inside the pause. Esc is among the keys, so the abort question cannot be raised here
    // either.
    const Snapshot paused = snapshot();
    for (int code : {int('8'), kSpace, kEnter, kEsc, int('a')}) {
        key(code);
    }
    expectUnchanged(paused);

    endPause();
    EXPECT_FALSE(host.isRunning(Timer::TurnPause));
    EXPECT_EQ(state().turnLine, "Ходит игрок : Боря");
    EXPECT_EQ(state().panelPlayer, 1);
    EXPECT_EQ(view().panelName, "Боря");
    EXPECT_EQ(view().panelLives, "7");
    EXPECT_TRUE(isTauntFor(state().statusLine, "Боря")) << state().statusLine;
    EXPECT_NE(state().statusLine, statusBefore);
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    EXPECT_EQ(state().moveFrame, std::optional<Point>(Point{21, 9})) << "where 5 would take him";
    EXPECT_TRUE(host.isRunning(Timer::Blink));
    EXPECT_FALSE(race().weaponUsed);
    EXPECT_TRUE(state().weaponControlsEnabled);

    // The key ignored during the pause now moves him.
    key('8');
    // From (20,10) the velocity (1,-1) and the step (0,-1) add up to (1,-2), which gives (21,8).
    EXPECT_EQ(race().racers[1].position, (Point{21, 8}));
    EXPECT_EQ(race().current, 2);
}

// A move onto a mine whose boxes are answered at once: the explosion's timer comes during
// the pause and must not free the keyboard the pause holds.
TEST_F(Turns, TheExplosionTimerDuringThePauseLeavesTheKeyboardLocked)
{
    startRace(smallRace(3), [](Race& r) {
        put(r, 0, {10, 10});
        r.racers[2].laidMines[0] = Point{12, 10};
        r.racers[2].mines = 1;
    });
    key('6'); // to (11,10), next to the mine
    ASSERT_TRUE(boxOpen());
    // The explosion has a lock state of its own, apart from the ordinary Locked, so that its timer
    // can tell whether the hold it is about to release is still its own.
    EXPECT_EQ(race().keyboard, Keyboard::LockedByExplosion);
    EXPECT_EQ(answerAll().size(), 1u);
    ASSERT_TRUE(host.isRunning(Timer::Explosion)) << "answered before the picture's time";
    ASSERT_TRUE(host.isRunning(Timer::TurnPause));
    // Answering the box ended the move, and the pause replaced the explosion's hold with the
    // ordinary lock.
    EXPECT_EQ(race().keyboard, Keyboard::Locked);

    // The timer removes the picture but finds Locked, not LockedByExplosion, and leaves the
    // keyboard alone. Freeing it here would let the next key move player 1 before his turn has
    // begun.
    EXPECT_TRUE(tick(Timer::Explosion));
    EXPECT_FALSE(state().mineExplosion.has_value());
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    const Snapshot paused = snapshot();
    key('6');
    expectUnchanged(paused);
    EXPECT_EQ(race().racers[1].position, (Point{29, 19}));

    endPause();
    key('8');
    EXPECT_EQ(race().racers[1].position, (Point{29, 18}));
}

// The opposite order to the test before: the picture's time runs out while the box is still open,
// so the explosion still owns the lock and does release it.
TEST_F(Turns, TheExplosionTimerInsideTheMineBoxFreesOnlyItsOwnHold)
{
    startRace(smallRace(3), [](Race& r) {
        put(r, 0, {10, 10});
        r.racers[2].laidMines[0] = Point{12, 10};
        r.racers[2].mines = 1;
    });
    key('6');
    // Stops with this box open and unanswered, which keeps the move unfinished during the checks
    // that follow.
    ASSERT_TRUE(answerUntil("БУМ!!!!"));
    EXPECT_EQ(state().mineExplosion, std::optional<Point>(Point{12, 10}));
    EXPECT_EQ(host.intervalOf(Timer::Explosion), 600);

    // The blink and the pause do not run during a move, whatever fires.
    const Snapshot inBox = snapshot();
    fire(Timer::Blink);
    fire(Timer::TurnPause);
    expectUnchanged(inBox);

    EXPECT_TRUE(tick(Timer::Explosion)); // the picture ends while the box is open
    EXPECT_FALSE(state().mineExplosion.has_value());
    EXPECT_FALSE(host.isRunning(Timer::Explosion));
    // Free does not mean that keys get through at this point, as the open box still holds them
    // back.
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    answer();

    EXPECT_EQ(race().keyboard, Keyboard::Locked) << "the end of the move locks for the pause";
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_EQ(race().racers[0].lives, 5);
    EXPECT_EQ(race().current, 1);
}

// ---- the watchdog ----

TEST_F(Turns, TheWatchdogFreesAKeyboardLockedForAMinute)
{
    midRace();
    ASSERT_TRUE(host.isRunning(Timer::Watchdog));
    EXPECT_EQ(host.intervalOf(Timer::Watchdog), 1000);

    key('6'); // the pause locks the keyboard
    // Stops one tick short of the minute, to show that 59 are not enough.
    for (int t = 0; t < 59; ++t) {
        ASSERT_TRUE(tick(Timer::Watchdog));
    }
    EXPECT_EQ(state().lockedTicks, 59);
    EXPECT_TRUE(host.shown.empty());
    endPause();
    // One tick that finds the keyboard free is enough to clear the count.
    tick(Timer::Watchdog);
    EXPECT_EQ(state().lockedTicks, 0) << "a free keyboard starts the count again";

    key('8'); // player 1 moves: locked again
    // Another 59, so 118 locked ticks have gone by in all. Still no box, because the two stretches
    // are counted separately.
    for (int t = 0; t < 59; ++t) {
        ASSERT_TRUE(tick(Timer::Watchdog));
    }
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(race().keyboard, Keyboard::Locked);

    // The sixtieth locked tick in a row.
    tick(Timer::Watchdog);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(said(topBox()),
              (SaidBox{Icon::Information, kWatchdogText, Buttons::Ok, "Системная защита"}));
    EXPECT_EQ(race().keyboard, Keyboard::Free) << "freed before the box is shown";
    EXPECT_FALSE(host.isRunning(Timer::Watchdog));
    EXPECT_FALSE(state().timerRunning(Timer::Watchdog));
    EXPECT_EQ(state().lockedTicks, 0);
    answer();

    // Once a race: it has stopped itself.
    EXPECT_FALSE(tick(Timer::Watchdog));
    for (int t = 0; t < 120; ++t) {
        fire(Timer::Watchdog);
    }
    EXPECT_EQ(host.shown.size(), 1u);

    // The keyboard works again: player 2, whose turn it is, moves.
    key('6');
    // Player 1's move had already passed the turn on, so the key belongs to player 2 although the
    // pause was never ended. He goes one cell right, from (7,19) to (8,19).
    EXPECT_EQ(race().racers[2].position, (Point{8, 19}));
}

} // namespace
