// The menu commands (clear traces, copy the board, close the race), the window's close box,
// and what a closed or destroyed board does with what still arrives.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

// Records what the board held when it was copied to the clipboard.
class CopySpy : public FakeHost {
  public:
    // Notes the board's drawing and then hands over to FakeHost, so the copy is still counted and
    // still succeeds or fails as FakeHost decides.
    std::optional<std::string> copyDrawingToClipboard() override
    {
        if (board) {
            copied.push_back(board->state().drawing);
        }
        return FakeHost::copyDrawingToClipboard();
    }
    // Null until the test sets it: the Board needs its host when it is constructed, so the spy
    // exists first and learns of the board afterwards. Not owned. While it is null, nothing is
    // recorded.
    const Board* board = nullptr;
    // Whole drawings held by value, so clearing the board afterwards cannot change what was
    // recorded.
    std::vector<Drawing> copied;
};

class Commands : public TurnTest {
  protected:
    // Three players; player 0 has moved (his trail is on the board), then player 1 has
    // crashed off the board's corner. Player 2 is to move after the pause.
    static void arrangeTrails(Race& r) { r.racers[0].moved = true; }
    // Three players are needed because with two the crash would leave a winner and close the race.
    // The ASSERTs leave only this helper when they fail; the calling test runs on, so look at the
    // first failure reported.
    void raceWithTrails()
    {
        startRace(smallRace(3), arrangeTrails);
        key('3'); // player 0 to (8,1)
        // The keyboard is locked during the pause, so player 1's key counts only once the pause
        // has ended.
        endPause();
        key('3'); // player 1 from (29,19) off the board
        // The turn passes to player 2 only after the boxes of the crash are answered. The three
        // checks below pin the resulting state: player 1 dead, player 2 current, and the pause
        // still running.
        answerAll();
        ASSERT_FALSE(race().racers[1].alive);
        ASSERT_EQ(race().current, 2);
        ASSERT_TRUE(host.isRunning(Timer::TurnPause));
    }
};

// A plain TEST with its own host, because the spy has to stand where the fixture would put its
// FakeHost. The spy is declared before the board and so outlives it.
TEST(ClearTraces, CopiesTheBoardBeforeClearingIt)
{
    CopySpy spy;
    Board board(newRace(smallRace(2)), spy, 1);
    spy.board = &board;
    board.handle(game::Begin{});
    board.handle(game::KeyPressed{'3'}); // a trail
    const Drawing before = board.state().drawing;
    // Two markers alone make two marks, so a count above two shows that there is a trail to clear.
    // Without it the comparison below could pass on a board that had nothing to lose.
    ASSERT_GT(before.marks().size(), 2u);

    board.handle(game::CommandGiven{game::Command::ClearTraces});

    ASSERT_EQ(spy.copied.size(), 1u);
    // This fixes the order of the two steps: a copy made after the clearing would hold the bare
    // markers and differ from the drawing saved before the command.
    EXPECT_TRUE(spy.copied[0] == before) << "the board as it was goes to the clipboard";
    EXPECT_TRUE(board.state().drawing.marks() == markersOnly({{0, {8, 1}}, {1, {29, 19}}}));
    EXPECT_TRUE(spy.shown.empty());
}

TEST_F(Commands, ClearTracesRedrawsTheLivingEvenWhenTheCopyFails)
{
    // Both passes expect exactly one copy, so the test relies on each new race starting with a
    // host that has counted nothing. The error text is set after the race has started, for this
    // pass alone.
    for (const bool copyFails : {false, true}) {
        SCOPED_TRACE(copyFails ? "the copy fails" : "the copy works");
        raceWithTrails();
        if (copyFails) {
            host.copyError = "нет буфера";
        }
        // The crash has already shown boxes, so the test compares against this count and not
        // against zero.
        const size_t boxes = host.shown.size();

        board->handle(game::CommandGiven{
            game::Command::ClearTraces}); // during the pause: the menus take no notice of the lock

        // The attempt is counted whether or not it succeeds, so the number is the same in both
        // passes.
        EXPECT_EQ(host.copies, 1);
        EXPECT_EQ(host.shown.size(), boxes) << "a failure is not worth a word";
        // The dead player gets no marker, and nothing is left where he crashed.
        EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {8, 1}}, {2, {7, 19}}}));
        // The markers announce the current player, as they always do.
        EXPECT_EQ(state().turnLine, "Ходит игрок : Вера");
        EXPECT_TRUE(isTauntFor(state().statusLine, "Вера")) << state().statusLine;
        // Clearing in the middle of the pause must neither unlock the keyboard nor stop the timer,
        // or player 2 could move before the pause is over.
        EXPECT_EQ(race().keyboard, Keyboard::Locked);
        EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    }
}

TEST_F(Commands, TheMarkerBlinksOnAfterClearTraces)
{
    startRace(smallRace(2), [](Race& r) { put(r, 0, {10, 10}); });
    // Player 0 starts at rest, so 6 takes him one column to the right, from (10,10) to (11,10),
    // the place expected of his marker below.
    key('6');
    endPause(); // player 1 to move, his marker blinking
    ASSERT_TRUE(host.isRunning(Timer::Blink));

    board->handle(game::CommandGiven{game::Command::ClearTraces});
    const std::vector<Mark> markers = markersOnly({{0, {11, 10}}, {1, {29, 19}}});
    EXPECT_TRUE(state().drawing.marks() == markers);
    EXPECT_TRUE(host.isRunning(Timer::Blink));

    // Each tick must repaint player 1's marker where it is: the count stays at two, so no disc is
    // piled on another, and player 0's mark stays equal to the one drawn by the clearing.
    for (int t = 0; t < 5; ++t) {
        ASSERT_TRUE(tick(Timer::Blink));
        ASSERT_EQ(state().drawing.marks().size(), 2u);
        EXPECT_EQ(state().drawing.marks()[0], markers[0]);
        // A mark can be of several kinds; get_if gives null for anything but a disc, and the
        // ASSERT stops the test before the pointer is used.
        const Disc* d = std::get_if<Disc>(&state().drawing.marks()[1]);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->at, (Point{29, 19}));
        // The fill has to agree with the phase the state reports: white while whitePhaseShown is
        // set, player 1's own colour otherwise.
        EXPECT_EQ(d->fill, std::optional<Rgb>(state().whitePhaseShown ? kWhite : playerColor(1)));
    }
}

TEST_F(Commands, CopyTheBoard)
{
    raceWithTrails();
    // Taken after the crash boxes were answered and with the pause running, so the comparisons
    // below also show that copying does not disturb a turn change under way.
    const Snapshot before = snapshot();
    board->handle(game::CommandGiven{game::Command::CopyBoard}); // during the pause
    EXPECT_EQ(host.copies, 1);
    EXPECT_EQ(host.shown.size(), before.boxesShown);
    EXPECT_TRUE(race() == before.race);
    EXPECT_TRUE(state() == before.state);

    // The same command with a failing host. Unlike ClearTraces, which keeps quiet about a failed
    // copy, CopyBoard was asked for the copy itself, so it shows a box with the host's reason
    // after a blank line.
    host.copyError = "нет буфера";
    board->handle(game::CommandGiven{game::Command::CopyBoard});
    EXPECT_EQ(host.copies, 2);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(
        said(topBox()),
        (SaidBox{Icon::Critical, "Ошибка при копировании поля в буффер обмена!\r\n\r\nнет буфера",
                 Buttons::Ok, ""}));
    answer();
    EXPECT_TRUE(race() == before.race);
    EXPECT_TRUE(state() == before.state) << "the board stays as it was";
}

TEST_F(Commands, ASavedRaceSaysWhereAndGoesOn)
{
    startRace(smallRace(2), [](Race& r) { r.racers[0].moved = true; });
    const Snapshot before = snapshot();
    board->handle(game::RaceSaved{"гонки/гонка 1.buz"});
    EXPECT_EQ(state().statusLine, "Гонка сохранена в файл гонки/гонка 1.buz");
    EXPECT_TRUE(race() == before.race);
    // Putting the old status line back into a copy lets one comparison of whole states cover the
    // remaining fields without naming them.
    BoardState rest = state();
    rest.statusLine = before.state.statusLine;
    EXPECT_TRUE(rest == before.state) << "only the status line changes";
    EXPECT_EQ(host.shown.size(), before.boxesShown);
}

TEST_F(Commands, CloseAsksFirst)
{
    struct Case {
        const char* what;
        Weapon armed;
        int code; // what is under way when the command comes; 0: nothing
    };
    // With no weapon armed, 6 is a move and leads to the pause; with the bazooka armed, the same
    // key is the aim and sends a shell off. A code of 0 presses nothing, so the command comes in
    // the middle of a turn.
    const Case cases[] = {
        {"a turn", Weapon::None, 0},
        {"the pause", Weapon::None, '6'},
        {"a shell in flight", Weapon::Bazooka, '6'},
    };
    for (const Case& c : cases) {
        for (Answer a : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(testing::Message() << c.what << (a == Answer::Yes ? ", Yes" : ", No"));
            startRace(smallRace(3), [](Race& r) {
                put(r, 0, {12, 10});
                // A weapon can be armed only after the player's first move, so the bazooka case
                // needs this flag.
                r.racers[0].moved = true;
            });
            board->handle(game::WeaponChosen{c.armed});
            if (c.code) {
                key(c.code);
            }
            // Copied after the key, so a No must bring back the race exactly as it stood, with its
            // shell or its pause, and not as it was at the start of the turn.
            const Race raceBefore = race();

            board->handle(game::CommandGiven{game::Command::CloseRace});

            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(said(topBox()),
                      (SaidBox{Icon::Question, "Выйти из Гонки?", Buttons::YesNo, ""}));
            answer(a);
            EXPECT_FALSE(boxOpen());
            if (a == Answer::Yes) {
                EXPECT_TRUE(board->closed());
                EXPECT_EQ(host.closes, 1);
                EXPECT_TRUE(allTimersStopped(host, state()));
            } else {
                EXPECT_FALSE(board->closed());
                EXPECT_EQ(host.closes, 0);
                EXPECT_TRUE(race() == raceBefore);
                // The watchdog is expected to run on after a No, whereas a Yes must leave no timer
                // running.
                EXPECT_TRUE(host.isRunning(Timer::Watchdog));
            }
        }
    }
}

TEST_F(Commands, TheCloseBoxAsksNothing)
{
    startRace(smallRace(3), [](Race& r) { r.racers[0].moved = true; });
    // A weapon is armed first to show that leaving also disarms it: armed goes from Mine back to
    // None.
    board->handle(game::WeaponChosen{Weapon::Mine});
    ASSERT_EQ(race().armed, Weapon::Mine);

    board->handle(game::CommandGiven{game::Command::Leave});

    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1) << "the new-race dialog comes back";
    EXPECT_EQ(race().armed, Weapon::None);
    EXPECT_TRUE(allTimersStopped(host, state()));
    board->handle(game::CommandGiven{game::Command::Leave});
    EXPECT_EQ(host.closes, 1) << "closing twice does nothing";
}

// ---- after the board has closed ----

TEST_F(Commands, AClosedBoardTakesNothingMore)
{
    // Each end works on whatever board the fixture holds when it is called, so one list serves all
    // the passes although startRace builds a new board for each.
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Esc and Yes",
         [this] {
             key(kEsc);
             answer(Answer::Yes);
         }},
        {"the close command and Yes",
         [this] {
             board->handle(game::CommandGiven{game::Command::CloseRace});
             answer(Answer::Yes);
         }},
        {"the close box", [this] { board->handle(game::CommandGiven{game::Command::Leave}); }},
        {"a win",
         [this] {
             key('6'); // onto player 1
             answerAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startRace(smallRace(2), [](Race& r) {
            // Player 1 stands one column to the right of player 0 at (7,0), so 6 rams him. With
            // two players that decides the race, and the board closes once the boxes are answered.
            put(r, 1, {8, 0});
            r.racers[0].moved = true;
        });
        c.end();
        ASSERT_TRUE(board->closed());
        ASSERT_FALSE(boxOpen());
        EXPECT_EQ(host.closes, 1);
        // Taken after the closing, so the one close is already part of it and anything that later
        // input adds shows up as a difference.
        const Snapshot closed = snapshot();

        everyInput();

        expectUnchanged(closed);
        EXPECT_FALSE(boxOpen());
    }
}

// The board closes while a box of a move is open: answering the box later, or anything else,
// must not take the move on.
TEST_F(Commands, ABoardClosedUnderABoxTakesNothingMore)
{
    struct Case {
        const char* what;
        int players;
        bool phrases;
        std::function<void(Race&)> arrange;
        int code;
        int answeredFirst;     // boxes answered before the board closes
        std::string whileOpen; // part of the text of the box open when it closes
    };
    const auto none = [](Race&) {}; // player 0 at (7,0): 7 takes him off the board
    // Player 2's mine lies one column from player 1. The key 6 moves player 0 from (7,0) to (8,0),
    // far from both, yet the hit is reported within that same move.
    const auto mineNearPlayer1 = [](Race& r) {
        put(r, 1, {20, 10});
        r.racers[2].laidMines[0] = Point{21, 10};
        r.racers[2].mines = 1;
    };
    // With five lives left the same mine kills player 1, and the box that says so is the second
    // one.
    const auto weakNearMine = [mineNearPlayer1](Race& r) {
        mineNearPlayer1(r);
        r.racers[1].lives = 5;
    };
    const auto alongside = [](Race& r) { put(r, 1, {8, 0}); };
    const auto secondDead = [](Race& r) { r.racers[1].alive = false; };
    // answeredFirst picks how deep into the chain of boxes the board is closed. For 7 with two
    // players, box one is the crash and, once it is answered, box two names the winner. With
    // phrases on, a phrase comes second instead, as in the case of the crash phrase.
    const Case cases[] = {
        {"the crash message", 3, false, none, '7', 0, "врезался"},
        {"the crash phrase", 3, true, none, '7', 1, "Аня"},
        {"a mine's hit", 3, false, mineNearPlayer1, '6', 0, "БУМ"},
        {"a deadly mine", 3, false, weakNearMine, '6', 1, "смертельным"},
        {"a kill", 2, false, alongside, '6', 0, "Забит"},
        {"a kill's phrase", 2, true, alongside, '6', 1, "Боря"},
        {"the win after a ram", 2, false, alongside, '6', 1, "Выиграл"},
        {"a kill of one of three", 3, false, alongside, '6', 0, "Забит"},
        {"the win after a crash", 2, false, none, '7', 1, "Выиграл"},
        {"nobody left", 2, false, secondDead, '7', 1, "Игра окончена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceSettings s = smallRace(c.players);
        s.phrases = c.phrases;
        startRace(s, c.arrange);
        key(c.code);
        for (int i = 0; i < c.answeredFirst; ++i) {
            answer();
        }
        ASSERT_TRUE(boxOpen());
        // Proves that the case has reached the box it is named after; otherwise a change in the
        // order of boxes would leave it testing another moment.
        ASSERT_NE(russian(topBox().text).find(c.whileOpen), std::string::npos) << topBox().text;

        board->handle(game::CommandGiven{game::Command::Leave});
        EXPECT_EQ(host.closes, 1);
        const Snapshot closed = snapshot();

        // The boxes outlive the closing in the host, so their answers still reach the board. They
        // must open no further box and move no turn on.
        answerAll();
        everyInput();

        expectUnchanged(closed);
    }
}

// ---- destroying the board ----

TEST_F(Commands, DestroyingTheBoardEndsEveryWaitingRule)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        size_t openBoxes;
    };
    // Leaves two boxes open: the crash message, and above it the one the watchdog opens when the
    // keyboard has been locked for too long. Sixty ticks are enough for that; tick() delivers them
    // only while the timer runs.
    const auto crashThenWatchdog = [this](int players) {
        RaceSettings s = smallRace(players);
        s.phrases = true;
        startRace(s);
        key('7'); // the crash message waits
        for (int t = 0; t < 60; ++t) {
            tick(Timer::Watchdog); // the keyboard stays locked under the box
        }
    };
    const Case cases[] = {
        {"a move's box under the watchdog's", [&] { crashThenWatchdog(3); }, 2},
        {"the same, closed first",
         [&] {
             crashThenWatchdog(3);
             board->handle(game::CommandGiven{game::Command::Leave});
         },
         2},
        {"a won race under the watchdog's box",
         [&] {
             crashThenWatchdog(2);
             // Answer the move's boxes, leaving the watchdog's open.
             for (int i = 0; i < 5 && !board->closed(); ++i) {
                 // The watchdog's box is on top, so answer() would take the wrong one. A move's
                 // boxes have an empty title, and that tells them apart.
                 const auto move =
                     std::find_if(host.open.begin(), host.open.end(),
                                  [](const FakeHost::OpenBox& b) { return b.box.title.empty(); });
                 ASSERT_NE(move, host.open.end());
                 // The id is read before the erase, which invalidates the iterator. The box is
                 // taken out before the board hears the answer, because handling it may open the
                 // next box in the same list.
                 const int id = move->id;
                 host.open.erase(move);
                 board->handle(game::BoxAnswered{id, Answer::Ok});
             }
             ASSERT_TRUE(board->closed());
             ASSERT_EQ(host.shown.back().text, "Выиграл игрок : Боря");
         },
         1},
        {"the placement's announcement",
         [&] {
             RaceSettings s = smallRace(3);
             s.manualPlacement = true;
             startRace(s);
         },
         1},
        {"a refusal",
         [&] {
             startRace(smallRace(2), [](Race& r) { r.racers[0].moved = true; });
             board->handle(game::WeaponChosen{Weapon::Rocket});
             // Player 0 is on the top row, so aiming the rocket up points off the board and is
             // refused with a box.
             key('8');
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        ASSERT_EQ(host.open.size(), c.openBoxes);
        // Read after the arranging, since some of the cases have closed their board already: the
        // count is 1 there and 0 in the others, and destroying must add nothing to either.
        const int closes = host.closes;

        board.reset(); // the window goes away under its boxes

        EXPECT_EQ(host.closes, closes) << "destroying is not closing";
    }
}

} // namespace
