// The key handler and its lock, the cancel key, the pause between turns, the explosion timer
// and the watchdog.
#include "boardfixture.h"

namespace game::test {
namespace {

// Feeds key codes and timer ticks to a board by hand and checks what it leaves in the race, in its
// own state and in the host's log of draws, boxes and timer calls. A move key takes the input
// lock, plays the move, passes CurG to the next player and starts the Pause timer; the Pause tick
// then opens that player's turn and releases the lock. The tests edit race directly between
// startRace and the key, so the order of setup matters. Boxes open inside the key's own call, and
// hooks run while one is open to deliver ticks or to close the board in the middle of a move.
const std::string kAbortQuestion = "Вы уверены,  что хотите прекратить эту гонку?\r\n\r\n"
                                   "При выборе утвердительного ответа вы попадете в начальный "
                                   "экран настроек.";
// Compared whole, like the abort question, so every space and line break in these literals counts.
const std::string kWatchdogText = "Было обнаружено, что в течение минуты клавиатура была "
                                  "заблокирована. Сейчас игра может быть успешно продолжена.";

// Adds to the board fixture a choice of stage, since the same key is handled differently before
// the players are placed and after.
class TurnFlow : public BoardTest {
  protected:
    // A race, or the placement before one, ready for a key.
    void prepare(bool placed)
    {
        if (placed) {
            startRace(3);
        } else {
            // Unlike startRace, this leaves the board in placement, and FLoad has to be called by
            // hand. The log is cleared afterwards so that whatever loading drew or started is not
            // counted against the key under test.
            createBoard(3, 29, 19, false);
            board->FLoad();
            host.clearLog();
        }
    }
};

// Tries each sort of key (direction, stay, Enter, Esc, letter) with the lock set by hand, in both
// stages. Comparing full dumps as well as the host's log catches a changed field that has no
// visible effect.
TEST_F(TurnFlow, KeysAreIgnoredWhileLocked)
{
    for (bool placed : {true, false}) {
        SCOPED_TRACE(placed);
        prepare(placed);
        race.InputLock = true;
        const std::string raceBefore = dumpRace(race);
        const std::string boardBefore = dumpBoard(st());
        for (int code : {int('6'), int('5'), int(' '), 13, 27, int('a')}) {
            board->Form_KeyPress(code);
        }
        EXPECT_TRUE(host.draws.empty());
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_TRUE(host.started.empty());
        EXPECT_TRUE(host.stopped.empty());
        EXPECT_EQ(dumpRace(race), raceBefore);
        EXPECT_EQ(dumpBoard(st()), boardBefore);
    }
}

// One key press: the stage and the queued answers going in, then the lock, the number of boxes,
// the closing and the change of node expected afterwards.
struct KeyPathCase {
    const char* what;
    bool placed;
    // An int, not a char, because the table goes up to 200, which a signed char can't hold.
    int code;
    std::vector<Answer> answers;
    bool lockAfter;
    size_t boxes;
    bool closed;
    bool placedOrMoved; // player 1's node changed
};

// The rule behind the table is that only a real move in a race leaves the keyboard locked; every
// other path must give the lock back, or the player could press nothing more. '0' and ':' are the
// neighbours of the digits 1 to 9 in the character table, so they test both ends of that range.
// Space counts as a move although the node stays the same, as player 1 has no velocity yet.
TEST_F(TurnFlow, LockEachKeyPathLeaves)
{
    const KeyPathCase cases[] = {
        {"Enter in a race", true, 13, {}, false, 0, false, false},
        {"a letter in a race", true, 'a', {}, false, 0, false, false},
        {"0 in a race", true, '0', {}, false, 0, false, false},
        {"a code above the digits", true, ':', {}, false, 0, false, false},
        {"a high code", true, 200, {}, false, 0, false, false},
        {"Esc answered No", true, 27, {Answer::No}, false, 1, false, false},
        {"Esc answered Yes", true, 27, {Answer::Yes}, false, 1, true, false},
        {"a direction in a race", true, '3', {}, true, 0, false, true},
        {"space in a race", true, ' ', {}, true, 0, false, false},
        {"a direction during placement", false, '3', {}, false, 0, false, false},
        {"space during placement", false, ' ', {}, false, 0, false, false},
        {"Esc during placement", false, 27, {}, false, 0, false, false},
        {"a letter during placement", false, 'x', {}, false, 0, false, false},
        {"Enter during placement", false, 13, {}, false, 1, false, true},
    };
    for (const KeyPathCase& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.placed);
        // Read after prepare, so that in placement too a difference can only come from the key.
        const int32_t x = race.G[1].CX, y = race.G[1].CY;
        host.answers.assign(c.answers.begin(), c.answers.end());

        board->Form_KeyPress(c.code);

        EXPECT_EQ(race.InputLock, c.lockAfter);
        EXPECT_EQ(host.boxes.size(), c.boxes);
        EXPECT_EQ(board->closed(), c.closed);
        EXPECT_EQ(race.G[1].CX != x || race.G[1].CY != y, c.placedOrMoved);
        // A lock left by a move is released by the Pause tick, so the timer has to be running or
        // the race would stand still.
        if (c.placed && c.lockAfter) {
            EXPECT_TRUE(running(Timer::Pause)) << "a move passes the turn";
        }
    }
}

// With SelTargOn set, the test also shows that a key without a meaning leaves the frame's timer
// alone, as nothing may be stopped.
TEST_F(TurnFlow, OtherKeysChangeNothing)
{
    startRace(3);
    race.SelTargOn = true;
    const std::string raceBefore = dumpRace(race);
    const std::string boardBefore = dumpBoard(st());
    // The bare 8 is a key code, not the digit: '8' is 56 and would be a move.
    for (int code : {int('a'), int('0'), int(':'), 8, 200, 13}) {
        board->Form_KeyPress(code);
    }
    EXPECT_TRUE(host.draws.empty());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.stopped.empty()) << "the blink goes on";
    EXPECT_EQ(dumpRace(race), raceBefore);
    EXPECT_EQ(dumpBoard(st()), boardBefore);
}

// The current player is dead when the key comes, so the key has to go to the next living one and
// the turn must then pass on from him: 1 is skipped, 2 moves, and CurG ends at 3.
TEST_F(TurnFlow, AMoveKeyFindsALivingPlayer)
{
    startRace(3);
    race.G[1].Alive = false; // as a pig running in real time may leave it
    press('8');
    // A cell is 300 units, and 8 takes player 2 one cell up, from 5700 to 5400.
    EXPECT_EQ(std::make_tuple(race.G[2].CX, race.G[2].CY), std::make_tuple(8700, 5400));
    EXPECT_TRUE(race.G[2].Moved);
    EXPECT_FALSE(race.G[1].Moved);
    EXPECT_EQ(std::make_tuple(race.G[1].CX, race.G[1].CY), std::make_tuple(2100, 0));
    EXPECT_EQ(race.CurG, 3);
    EXPECT_TRUE(host.boxes.empty());
}

// The search for a living player has to end when there is none. It does so with a message and a
// closed board, and player 1 stays on his node.
TEST_F(TurnFlow, AMoveKeyWithEverybodyDead)
{
    startRace(2);
    race.G[1].Alive = false;
    race.G[2].Alive = false;
    press('6');
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Все игроки сдохли!");
    EXPECT_EQ(host.boxes[0].icon, Icon::None);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    ASSERT_EQ(host.draws.size(), 1u) << "only the white phase on the node he leaves";
    EXPECT_EQ(host.draws[0].fill, qbColor(15));
    EXPECT_EQ(std::make_pair(race.G[1].CX, race.G[1].CY), std::make_pair(2100, 0));
}

// A refused key must cost nothing: the weapon stays armed, nobody moves, the lock is released and
// the frame comes back for another try.
TEST_F(TurnFlow, RefusedWeaponKeys)
{
    struct Case {
        int32_t mode;
        char key;
        std::string text;
    };
    const std::string self =
        "Вы не можете выстрелить в себя! Нажмите любую клавишу, кроме 5 (или пробела)";
    const std::string diagonal =
        "Вы не можете нажать эту клавишу, т.к. ракета летает только по диагонали!";
    // Mode 1 is tried with the two keys that mean the shooter's own node. Mode 4 refuses those as
    // well, but with the text about diagonals, the same as for the straight directions.
    const Case cases[] = {
        {1, '5', self},     {1, ' ', self},     {4, '8', diagonal}, {4, '2', diagonal},
        {4, '4', diagonal}, {4, '5', diagonal}, {4, ' ', diagonal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key '" << c.key << "'");
        startRace(3);
        race.SelTargOn = true;
        // The velocity is not zero so that the two possible frames differ. The frame's corner lies
        // one cell up and left of its centre: around his node (3000, 3000) that is (2700, 2700),
        // around the node his velocity points to it would be (3000, 2700).
        put(1, 3000, 3000, 300, 0);
        race.WeaponMode = c.mode;
        bool lockedInBox = false;
        host.duringBox("Вы не можете", [&] { lockedInBox = race.InputLock; });

        press(c.key);

        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(host.boxes[0].icon, Icon::Information);
        EXPECT_EQ(host.boxes[0].buttons, Buttons::Ok);
        EXPECT_EQ(lockedInBox, c.key != ' ') << "space releases the lock before it acts";
        expectFrame(st(), 2700, 2700); // around his own node, not where his velocity points
        EXPECT_TRUE(running(Timer::TargTimer));
        ASSERT_FALSE(host.started.empty());
        EXPECT_EQ(host.started.back().timer, Timer::TargTimer);
        EXPECT_FALSE(race.InputLock);
        EXPECT_EQ(race.WeaponMode, c.mode) << "the weapon stays armed";
        EXPECT_EQ(std::make_tuple(race.G[1].CX, race.G[1].CY), std::make_tuple(3000, 3000));
        EXPECT_TRUE(race.G[1].Alive);
        EXPECT_TRUE(host.draws.empty());
    }
}

// Follows one turn change in two steps. The move already sets CurG to 2 but hides the frame and
// keeps the lock; only the Pause tick fills in the labels, shows the frame and accepts keys.
TEST_F(TurnFlow, PauseStartsTheNextTurn)
{
    startRace(3);
    race.SelTargOn = true;
    put(2, 6000, 3000, 300, -300);
    // A number of his own, so that lblLifes can be seen to follow player 2.
    race.G[2].Lifes = 7;
    press('6');
    ASSERT_TRUE(running(Timer::Pause));
    ASSERT_EQ(race.CurG, 2);
    expectFrameHidden(st());

    host.clearLog();
    press('8'); // during the pause
    EXPECT_TRUE(host.draws.empty());
    EXPECT_EQ(std::make_tuple(race.G[2].CX, race.G[2].CY), std::make_tuple(6000, 3000));

    // Set by hand to show that the tick clears it, since each player may use a weapon in his own
    // turn.
    race.WeaponUsed = true;
    board->onTimer(Timer::Pause);
    EXPECT_FALSE(running(Timer::Pause));
    EXPECT_EQ(st().lbl, "Ходит игрок : Боря");
    EXPECT_EQ(st().lblCurG, "Боря");
    EXPECT_EQ(st().lblLifes, "7");
    if (race.Schet != 8) {
        EXPECT_NE(st().lblMes.find("Боря"), std::string::npos) << st().lblMes;
    }
    EXPECT_FALSE(race.InputLock);
    expectFrame(st(), 6000, 2400); // around (6300, 2700), where his velocity takes him
    EXPECT_TRUE(running(Timer::TargTimer));
    EXPECT_FALSE(race.WeaponUsed);
    EXPECT_TRUE(st().weaponControlsEnabled);

    // the same key now moves player 2
    host.clearLog();
    press('8');
    // The key adds to the velocity before the step: (300, -300) and one cell up give (300, -600),
    // so (6000, 3000) becomes (6300, 2400).
    EXPECT_EQ(std::make_tuple(race.G[2].CX, race.G[2].CY), std::make_tuple(6300, 2400));
    EXPECT_EQ(race.CurG, 3);
}

TEST_F(TurnFlow, ExplosionLocksUntilItsTimer)
{
    startRace(3);
    // Cleared first, so that the lock seen below can only come from ShowBum.
    race.InputLock = false;
    st().lblMes = "что-то";
    board->ShowBum(4500, 3000);
    EXPECT_TRUE(race.InputLock);
    // The picture is 480 wide and high and centred on the node: 4500 - 240 = 4260 and 3000 - 240 =
    // 2760.
    EXPECT_EQ(st().imgBum, (ControlRect{4260, 2760, 480, 480, true}));
    EXPECT_EQ(st().lblMes, "");
    EXPECT_TRUE(running(Timer::BumTimer));
    EXPECT_EQ(st().fillStyle, FillStyle::Solid);
    ASSERT_EQ(host.circles().size(), 1u);
    EXPECT_FALSE(host.circles()[0].fill.has_value());

    board->onTimer(Timer::BumTimer);
    EXPECT_FALSE(race.InputLock);
    EXPECT_FALSE(st().imgBum.visible);
    EXPECT_FALSE(running(Timer::BumTimer));
}

// Only ticks in a row with the lock held count. The test gives 59 locked ticks, one unlocked and
// 59 locked again: 118 locked in all, yet no box. The next tick is the sixtieth in a row and
// brings it.
TEST_F(TurnFlow, WatchdogReleasesALockHeldForSixtyTicks)
{
    startRace(3);
    ASSERT_TRUE(running(Timer::NTTimer));
    race.InputLock = true;
    for (int t = 0; t < 59; ++t) {
        board->onTimer(Timer::NTTimer);
    }
    EXPECT_EQ(st().Minute, 59);
    race.InputLock = false;
    board->onTimer(Timer::NTTimer);
    EXPECT_EQ(st().Minute, 0) << "the count starts again";

    race.InputLock = true;
    for (int t = 0; t < 59; ++t) {
        board->onTimer(Timer::NTTimer);
    }
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(race.InputLock);

    // Both start as true and are expected false, so the test also fails if the box never opens and
    // the hook never runs.
    bool lockedInBox = true, runningInBox = true;
    host.duringBox("Было обнаружено", [&] {
        lockedInBox = race.InputLock;
        runningInBox = running(Timer::NTTimer);
    });
    board->onTimer(Timer::NTTimer);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kWatchdogText);
    EXPECT_EQ(host.boxes[0].title, "Системная защита");
    EXPECT_EQ(host.boxes[0].icon, Icon::Information);
    // The lock is released and the watchdog's timer stopped before the box opens, not after it is
    // answered.
    EXPECT_FALSE(lockedInBox);
    EXPECT_FALSE(runningInBox);
    EXPECT_EQ(st().Minute, 0);

    // once per race
    race.InputLock = true;
    // Twice the sixty ticks needed the first time, and still no second box and no release.
    for (int t = 0; t < 120; ++t) {
        board->onTimer(Timer::NTTimer);
    }
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(race.InputLock);

    // and the keyboard works again
    race.InputLock = false;
    press('6');
    EXPECT_EQ(race.G[1].CX, 2400);
}

// With no weapon armed, Esc asks about the whole race. No must leave the race playable, which the
// move at the end proves; Yes closes the board with every timer stopped.
TEST_F(TurnFlow, AbortQuestion)
{
    for (Answer a : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(a == Answer::Yes ? "Yes" : "No");
        startRace(3);
        host.answers = {a};
        press(27);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, kAbortQuestion);
        EXPECT_EQ(host.boxes[0].icon, Icon::Information);
        EXPECT_EQ(host.boxes[0].buttons, Buttons::YesNo);
        EXPECT_FALSE(race.InputLock);
        if (a == Answer::Yes) {
            EXPECT_TRUE(board->closed());
            EXPECT_EQ(host.closes, 1);
            for (bool r : st().timerRunning) {
                EXPECT_FALSE(r);
            }
        } else {
            EXPECT_FALSE(board->closed());
            EXPECT_EQ(host.closes, 0);
            EXPECT_TRUE(race.G[1].Alive);
            EXPECT_TRUE(running(Timer::NTTimer));
            press('6');
            EXPECT_EQ(race.G[1].CX, 2400) << "the race goes on";
        }
    }
}

// With a weapon armed, Esc asks about the weapon instead of the race, so neither answer may close
// the board.
TEST_F(TurnFlow, CancellingAnArmedWeapon)
{
    // Indexed by WeaponMode, which is 0 with no weapon armed, so the first entry is never asked
    // for.
    const std::string questions[5] = {
        "",
        "Вы уверены, что хотите отменить выстрел?",
        "Вы уверены, что хотите отменит установку мины?",
        "Вы уверены, что хотите отменить запуск СВИНа?",
        "Вы уверены, что хотите отменить запуск ракеты?",
    };
    for (int32_t mode = 1; mode <= 4; ++mode) {
        for (Answer a : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << mode << (a == Answer::Yes ? " Yes" : " No"));
            startRace(3);
            race.SelTargOn = true;
            race.WeaponMode = mode;
            race.WeaponUsed = true;
            // A marker text: No must leave it standing, Yes must replace it.
            st().lblMes = "до";
            host.answers = {a};

            press(27);

            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, questions[mode]);
            EXPECT_EQ(host.boxes[0].icon, Icon::Information);
            EXPECT_EQ(host.boxes[0].buttons, Buttons::YesNo);
            EXPECT_FALSE(race.InputLock);
            EXPECT_FALSE(board->closed());
            if (a == Answer::Yes) {
                EXPECT_EQ(st().lblMes, "Игрок передумал....и продолжает ход...");
                EXPECT_EQ(race.WeaponMode, 0);
                EXPECT_FALSE(race.WeaponUsed) << "he may choose again";
                // One cell up and left of player 1's node (2100, 0), as he has no velocity: 2100 -
                // 300 = 1800 and 0 - 300 = -300.
                expectFrame(st(), 1800, -300); // the move-choice frame is back
                EXPECT_TRUE(running(Timer::TargTimer));
            } else {
                EXPECT_EQ(st().lblMes, "до");
                EXPECT_EQ(race.WeaponMode, mode);
                EXPECT_TRUE(race.WeaponUsed);
            }
        }
    }
}

// The explosion's tick may arrive while the move that caused it still waits in its box. It then
// hides the picture and releases the lock early, so the end of the move has to take the lock again
// itself, or a key could get in during the pause.
TEST_F(TurnFlow, ExplosionTimerFiringInsideTheMineMessage)
{
    startRace(3);
    put(2, 4800, 3000);
    layMine(3, 1, 4500, 3000);
    put(1, 2400, 600);
    // Start as true so that a hook that never ran would fail the test.
    bool bumVisible = true, locked = true;
    host.duringBox("БУМ!!!!", [&] {
        board->onTimer(Timer::BumTimer);
        bumVisible = st().imgBum.visible;
        locked = race.InputLock;
    });

    press('6');

    EXPECT_FALSE(bumVisible);
    EXPECT_FALSE(locked);
    EXPECT_TRUE(race.InputLock) << "the end of the move locks for the pause";
    EXPECT_TRUE(running(Timer::Pause));
    EXPECT_FALSE(running(Timer::BumTimer));
    EXPECT_EQ(race.G[2].Lifes, 5);
}

// Ticks that arrive while a move waits in its box must neither draw the frame nor start the next
// turn. CurG at 2 shows that the turn passed once and not twice.
TEST_F(TurnFlow, BlinkDoesNotRunDuringAMove)
{
    startRace(3);
    put(2, 4800, 3000);
    layMine(3, 1, 4500, 3000);
    size_t drawsInBox = 0;
    host.duringBox("БУМ!!!!", [&] {
        const size_t before = host.draws.size();
        board->onTimer(Timer::TargTimer);
        board->onTimer(Timer::Pause);
        drawsInBox = host.draws.size() - before;
    });
    press('6');
    EXPECT_EQ(drawsInBox, 0u);
    EXPECT_EQ(race.CurG, 2);
}

// ---- the board closes while a box of the move is open ----

struct GuardCase {
    const char* what;
    int players;
    bool phrases;
    std::function<void()> setup;
    char key;
    std::function<void(FakeHost&, std::function<void()>)> hook;
};

TEST_F(TurnFlow, NothingHappensAfterTheBoardClosesInsideABox)
{
    auto crash = [] {}; // player 1 at (2100, 0) presses 7
    // With 5 lives the hit is deadly, so this one setup gives both the explosion box and the
    // deadly one after it.
    auto mineNextToPlayer2 = [this] {
        put(2, 4800, 3000);
        layMine(3, 1, 4500, 3000);
        race.G[2].Lifes = 5;
    };
    // Pressing 6 takes player 1 from (2100, 0) to (2400, 0), exactly onto player 2, which rams
    // him.
    auto player2Alongside = [this] { put(2, 2400, 0); };
    // With player 2 dead, player 1's crash in a race of two leaves nobody alive.
    auto player2Dead = [this] { race.G[2].Alive = false; };
    // Keeps only the pointer to the text, which is fine for the string literals in the table; a
    // temporary string's c_str() would dangle.
    auto inBox = [](const char* part) {
        return [part](FakeHost& h, std::function<void()> a) { h.duringBox(part, std::move(a)); };
    };
    auto inBoxNumber = [](size_t n) {
        return [n](FakeHost& h, std::function<void()> a) { h.duringBoxNumber(n, std::move(a)); };
    };
    // Several rows share a setup and a key and differ only in the box that closes the board,
    // because the code after each box needs its own check that the board is still open.
    const GuardCase cases[] = {
        {"crash message", 3, false, crash, '7', inBox("врезался")},
        {"crash phrase", 3, true, crash, '7', inBoxNumber(1)},
        {"mine hit", 3, false, mineNextToPlayer2, '6', inBox("БУМ")},
        {"deadly mine", 3, false, mineNextToPlayer2, '6', inBox("смертельным")},
        {"kill message", 2, false, player2Alongside, '6', inBox("Забит")},
        {"kill phrase", 2, true, player2Alongside, '6', inBoxNumber(1)},
        {"win by ramming", 2, false, player2Alongside, '6', inBox("Выиграл")},
        {"kill of one of three", 3, false, player2Alongside, '6', inBox("Забит")},
        {"win at the end of the move", 2, false, crash, '7', inBox("Выиграл")},
        {"nobody left", 2, false, player2Dead, '7', inBox("Игра окончена")},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.what);
        startRace(c.players);
        race.ShowPhrases = c.phrases;
        // Sound is on so that one played after the closing would show in the count.
        race.SoundOn = true;
        c.setup();
        size_t draws = 0, boxes = 0, starts = 0;
        int sounds = 0;
        std::string raceAt, boardAt;
        bool fired = false;
        // The figures are taken after close() but before the box returns, so whatever the rest of
        // the move still does shows up as a difference from them.
        c.hook(host, [&] {
            fired = true;
            board->close();
            draws = host.draws.size();
            boxes = host.boxes.size();
            starts = host.started.size();
            sounds = host.sounds;
            raceAt = dumpRace(race);
            boardAt = dumpBoard(st());
        });

        press(c.key);

        // Without this, a row whose box never came would be compared with empty figures.
        ASSERT_TRUE(fired);
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        EXPECT_EQ(host.draws.size(), draws);
        EXPECT_EQ(host.boxes.size(), boxes);
        EXPECT_EQ(host.started.size(), starts);
        EXPECT_EQ(host.sounds, sounds);
        EXPECT_EQ(dumpRace(race), raceAt);
        EXPECT_EQ(dumpBoard(st()), boardAt);

        // and the dead window takes no more keys or ticks
        for (int code : {int('6'), int(' '), 13, 27}) {
            board->Form_KeyPress(code);
        }
        for (int t = 0; t < kTimerCount; ++t) {
            board->onTimer(static_cast<Timer>(t));
        }
        EXPECT_EQ(host.draws.size(), draws);
        EXPECT_EQ(host.boxes.size(), boxes);
        EXPECT_EQ(dumpRace(race), raceAt);
    }
}

// Here the window goes first and the board follows, the reverse of close() after a Yes to Esc, so
// the host must not be asked to close it again. The weapon mode and the shot's direction are set
// beforehand to show that they are reset.
TEST_F(TurnFlow, ClosingTheWindowStopsEverything)
{
    startRace(3);
    race.WeaponMode = 2;
    race.ShotDX = 1;
    race.ShotDY = -1;
    board->Form_Unload(); // the close box
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 0) << "the window is already going";
    EXPECT_EQ(race.WeaponMode, 0);
    EXPECT_EQ(std::make_tuple(race.ShotDX, race.ShotDY), std::make_tuple(0, 0));
    for (bool r : st().timerRunning) {
        EXPECT_FALSE(r);
    }
    // Counts the calls rather than the state, to show that each of these two timers is stopped
    // exactly once.
    int stoppedTarg = 0, stoppedNT = 0;
    for (const TimerCall& t : host.stopped) {
        stoppedTarg += t.timer == Timer::TargTimer;
        stoppedNT += t.timer == Timer::NTTimer;
    }
    EXPECT_EQ(std::make_pair(stoppedTarg, stoppedNT), std::make_pair(1, 1));
    board->close();
    EXPECT_EQ(host.closes, 0) << "closing twice does nothing";
}

} // namespace
} // namespace game::test
