// The race's pace and its announcements: the quick pace's intervals, which announcements
// become notices and which stay boxes, a race that goes on without an OK and shows its end a
// moment, the rounds, and the classic boxes that close by themselves when they concern
// computers alone.
#include "racehelpers.h"
#include "weaponsfixture.h"

#include "game/pace.h"

#include <algorithm>

using namespace game;
using namespace gametest;

namespace {

RaceSettings atPace(RaceSettings s, Pace pace)
{
    s.pace = pace;
    s.notices = pace == Pace::Quick;
    return s;
}

bool anyTaunt(const std::string& text, const std::string& name)
{
    for (int roll = 1; roll <= 8; ++roll) {
        if (text == taunt(roll, name)) {
            return true;
        }
    }
    return false;
}

class PaceTest : public WeaponTest {
  public:
    // For the tables' steps.
    using BoardTest::answerAll;
    using BoardTest::board;
    using BoardTest::endPause;
    using BoardTest::host;
    using BoardTest::key;
    using BoardTest::startRace;
    using BoardTest::tick;
    using WeaponTest::arm;
    using WeaponTest::fly;
    using WeaponTest::startWith;

    // The player arms the pig and launches it with `direction`.
    void launchPig(int direction)
    {
        arm(Weapon::Pig);
        key(direction);
        ASSERT_TRUE(race().pig.has_value());
    }
    // A new race on a host that has seen nothing yet.
    void restart(const RaceSettings& s, const std::vector<Placed>& placed,
                 const std::function<void(Race&)>& more = {})
    {
        board.reset();
        host = FakeHost{};
        startWith(s, placed, more);
    }

    // A race whose computers do what the test says (their board plays them as a log would).
    void startScripted(const RaceSettings& s, const std::vector<Placed>& placed,
                       const std::function<void(Race&)>& more = {})
    {
        board.reset();
        host = FakeHost{};
        Race race = newRace(s);
        placement(placed, more)(race);
        board = std::make_unique<Board>(std::move(race), host, 1, Board::Mode::Replay);
        board->handle(Begin{});
    }
    // The computer to move does that after its delay.
    void computerDoes(Weapon weapon, int key)
    {
        ASSERT_TRUE(board->handle(ComputerChose{{weapon, key}})) << "no computer may act";
        ASSERT_TRUE(board->handle(TimerFired{Timer::ComputerTurn}));
    }
    std::vector<std::string> noticeTexts() const
    {
        std::vector<std::string> out;
        for (const Notice& n : state().notices) {
            out.push_back(russian(n.text));
        }
        return out;
    }
};

// Every timer's interval as the rules start it, at each pace: the quick one shortens the pause
// and the explosions, doubles the flights' and the pig's speed and gives a computer 250 ms.
TEST_F(PaceTest, TheTimersRunAtThePacesIntervals)
{
    struct Case {
        const char* what;
        Timer timer;
        int classic, quick;
        std::function<void(PaceTest&)> act;
        std::function<void(Race&)> more = {};
    };
    const Case cases[] = {
        {"the blink", Timer::Blink, 400, 400, [](PaceTest&) {}},
        {"the watchdog", Timer::Watchdog, 1000, 1000, [](PaceTest&) {}},
        {"the pause between turns", Timer::TurnPause, 1000, 300, [](PaceTest& t) { t.key('5'); }},
        {"a mine's explosion", Timer::Explosion, 600, 300, [](PaceTest& t) { t.key('6'); },
         [](Race& r) {
             r.racers[1].laidMines[0] = Point{12, 10};
         }},
        {"a shell's step", Timer::Projectile, 150, 75,
         [](PaceTest& t) {
             t.arm(Weapon::Bazooka);
             t.key('4');
         }},
        {"a rocket's step", Timer::Projectile, 100, 50,
         [](PaceTest& t) {
             t.arm(Weapon::Rocket);
             t.key('7');
         }},
        {"the pig's step", Timer::PigStep, 300, 150, [](PaceTest& t) { t.launchPig('5'); }},
        {"the pig's time", Timer::PigTimeLimit, 30000, 15000,
         [](PaceTest& t) { t.launchPig('5'); }},
        {"the pig's explosion", Timer::PigExplosion, 1000, 300,
         [](PaceTest& t) {
             t.launchPig('5'); // onto his own node: its first step lands next to him
             t.tick(Timer::PigStep);
         }},
        {"a computer's delay", Timer::ComputerTurn, 500, 250, [](PaceTest&) {},
         [](Race& r) {
             r.settings.computer = {true, false, false};
         }},
        {"the won race on screen", Timer::RaceOver, 2000, 2000, [](PaceTest& t) { t.key('6'); },
         [](Race& r) {
             r.settings.notices = true;
             r.racers[1].position = {11, 10};
             r.racers[2].alive = false;
         }},
    };
    for (const Pace pace : {Pace::Classic, Pace::Quick}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.what << (pace == Pace::Quick ? ", quick" : ", classic"));
            host = FakeHost{};
            startWith(atPace(smallRace(3), pace), {{0, {10, 10}}, {1, {24, 10}}, {2, {24, 18}}},
                      c.more);
            c.act(*this);
            ASSERT_TRUE(host.isRunning(c.timer));
            EXPECT_EQ(host.intervalOf(c.timer), pace == Pace::Quick ? c.quick : c.classic);
            if (c.timer != Timer::Projectile) { // its interval is the flight's step
                EXPECT_EQ(timerInterval(c.timer, pace), pace == Pace::Quick ? c.quick : c.classic);
            }
        }
    }
    EXPECT_EQ(shellStepMs(Pace::Classic), kShellStepMs);
    EXPECT_EQ(rocketStepMs(Pace::Classic), kRocketStepMs);
}

// Which announcements become notices with the race's notices on, and which stay boxes: every
// message of the race, brought about once with the notices off and once with them on.
TEST_F(PaceTest, AnnouncementsBecomeNoticesQuestionsAndRefusalsStayBoxes)
{
    enum Kind {
        Announcement, // a box, or a notice
        Status,       // the status line, and with notices the race's list as well
        Question,     // a box either way: a question or the refusal of a key or a click
    };
    struct Case {
        const char* what;
        Kind kind;
        std::function<bool(const std::string&)> text;
        std::function<void(PaceTest&, RaceSettings&)> play;
    };
    const auto is = [](std::string want) {
        return [want](const std::string& t) { return t == want; };
    };
    const auto startsWith = [](std::string want) {
        return [want](const std::string& t) { return t.rfind(want, 0) == 0; };
    };
    using P = PaceTest&;
    const std::vector<Placed> row = {{0, {10, 10}}, {1, {14, 10}}, {2, {24, 18}}};
    const Case cases[] = {
        {"a crash", Announcement, is(crashText("Аня")),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {29, 5}, 10, true, {3, 0}}});
             t.key('5');
         }},
        {"a kill by ramming", Announcement, is(killText("Боря")),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}}, {1, {11, 10}}});
             t.key('6');
         }},
        {"a phrase", Announcement, [](const std::string& x) { return isPhraseFor(x, "Боря"); },
         [](P t, RaceSettings& s) {
             s.phrases = true;
             t.startWith(s, {{0, {10, 10}}, {1, {11, 10}}});
             t.key('6');
         }},
        {"the winner", Announcement, is(winText("Аня")),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}}, {1, {11, 10}}, {2, {20, 4}, 10, false}});
             t.key('6');
         }},
        {"the end with nobody left", Announcement, is("Игра окончена! Последний выживший: Аня"),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}, 5}, {1, {11, 10}}, {2, {20, 4}, 10, false}},
                         [](Race& r) {
                             r.racers[1].laidMines[0] = Point{12, 11};
                         });
             t.key('6');
         }},
        {"everybody dead at a key", Announcement, is("Все игроки сдохли!"),
         [](P t, RaceSettings& s) {
             t.startWith(s, {}, [](Race& r) {
                 for (Racer& racer : r.racers) {
                     racer.alive = false;
                 }
             });
             t.key('5');
         }},
        {"a mine's wound", Announcement, is(hitText("Аня")),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}}}, [](Race& r) {
                 r.racers[1].laidMines[0] = Point{12, 10};
             });
             t.key('6');
         }},
        {"a mine's fatal wound", Announcement, is(kFatalText),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}, 5}}, [](Race& r) {
                 r.racers[1].laidMines[0] = Point{12, 10};
             });
             t.key('6');
         }},
        {"a shell's hit", Announcement, is(shellNote("Боря")),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.arm(Weapon::Bazooka);
             t.key('6');
             t.fly(shellStepMs(s.pace));
         }},
        {"a shell's kill", Announcement, is(".... и забит!"),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}}, {1, {14, 10}, 1}});
             t.arm(Weapon::Bazooka);
             t.key('6');
             t.fly(shellStepMs(s.pace));
         }},
        {"a rocket's hit", Announcement, is(rocketNote("Боря")),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}}, {1, {13, 13}}});
             t.arm(Weapon::Rocket);
             t.key('3');
             t.fly(rocketStepMs(s.pace));
         }},
        {"a rocket's kill", Announcement, is("....Он не избежал смертельного чмана !"),
         [](P t, RaceSettings& s) {
             t.startWith(s, {{0, {10, 10}}, {1, {13, 13}, 2}});
             t.arm(Weapon::Rocket);
             t.key('3');
             t.fly(rocketStepMs(s.pace));
         }},
        {"the pig's explosion", Announcement, is(pigSummary("Аня; ", "")),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.launchPig('5');
             t.tick(Timer::PigStep);
         }},
        {"the players told to place themselves", Announcement,
         startsWith("Сейчас вам потребуется расставить 3 игроков."),
         [](P t, RaceSettings& s) {
             s.manualPlacement = true;
             t.startRace(s);
         }},
        {"a player's place fixed", Announcement, startsWith("Позиция игрока Аня определена."),
         [](P t, RaceSettings& s) {
             s.manualPlacement = true;
             t.startRace(s);
             t.answerAll();
             t.key(13);
         }},
        {"all placed", Announcement, is("Игроки расставлены."),
         [](P t, RaceSettings& s) {
             s.manualPlacement = true;
             t.startRace(s);
             for (const int k : {13, int('6'), 13, int('6'), 13}) {
                 t.answerAll();
                 t.key(k);
             }
         }},
        {"the watchdog", Announcement, startsWith("Было обнаружено, что в течение минуты"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.key('5'); // the pause locks the keyboard; its timer is not fired
             for (int i = 0; i < 60; ++i) {
                 t.tick(Timer::Watchdog);
             }
         }},
        {"a taunt as a turn begins", Status,
         [](const std::string& x) { return anyTaunt(x, "Боря"); },
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.key('5');
             t.endPause();
         }},
        {"a shell's miss", Status, is("Промах! Игрок продолжает ход..."),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.arm(Weapon::Bazooka);
             t.key('4');
             t.fly(shellStepMs(s.pace));
         }},
        {"a rocket's miss", Status, is("Промах! Игрок продолжает ход..."),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.arm(Weapon::Rocket);
             t.key('7');
             t.fly(rocketStepMs(s.pace));
         }},
        {"the pig's time", Status, is("Время СВИНА вышло... Игрок продолжает ход..."),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.launchPig('6');
             t.tick(Timer::PigTimeLimit);
         }},
        {"ending the race with Esc", Question,
         startsWith("Вы уверены,  что хотите прекратить эту гонку?"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.key(27);
         }},
        {"disarming with Esc", Question, is("Вы уверены, что хотите отменить выстрел?"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.arm(Weapon::Bazooka);
             t.key(27);
         }},
        {"closing the race", Question, is("Выйти из Гонки?"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.board->handle(CommandGiven{Command::CloseRace});
         }},
        {"the bazooka refusing 5", Question, startsWith("Вы не можете выстрелить в себя!"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.arm(Weapon::Bazooka);
             t.key('5');
         }},
        {"the rocket refusing 8", Question, startsWith("Вы не можете нажать эту клавишу"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.arm(Weapon::Rocket);
             t.key('8');
         }},
        {"placement refusing the edge", Question, is("Однако, за границу нельзя вылезать!"),
         [](P t, RaceSettings& s) {
             s.manualPlacement = true;
             t.startRace(s);
             t.answerAll();
             t.key('8');
         }},
        {"placement refusing a taken node", Question, is("Это место уже занято игроком : Аня"),
         [](P t, RaceSettings& s) {
             s.manualPlacement = true;
             t.startRace(s);
             t.answerAll();
             t.key(13);
             t.answerAll();
             t.key(13);
         }},
        {"the preview without a row", Question, is("Надо выбрать игрока из списка!"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.board->handle(PreviewAsked{});
         }},
        {"a copy that failed", Question, startsWith("Ошибка при копировании поля"),
         [row](P t, RaceSettings& s) {
             t.startWith(s, row);
             t.host.copyError = "занято";
             t.board->handle(CommandGiven{Command::CopyBoard});
         }},
    };
    for (const Case& c : cases) {
        for (const bool notices : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (notices ? ", notices" : ", boxes"));
            board.reset();
            host = FakeHost{};
            RaceSettings s = smallRace(3);
            s.notices = notices;
            c.play(*this, s);
            if (c.kind == Status) {
                EXPECT_TRUE(c.text(russian(state().statusLine))) << state().statusLine;
            }
            const std::vector<std::string> noticed = noticeTexts();
            answerAll();
            const std::vector<std::string> boxes = shownTexts();
            const bool boxed = std::any_of(boxes.begin(), boxes.end(), c.text);
            const bool listed = std::any_of(noticed.begin(), noticed.end(), c.text);
            const bool asBox = c.kind == Question || (c.kind == Announcement && !notices);
            EXPECT_EQ(boxed, asBox);
            EXPECT_EQ(listed, notices && c.kind != Question);
            if (!notices) {
                EXPECT_TRUE(noticed.empty()) << "no list without the notices";
            }
        }
    }
}

// With notices a kill goes by without an OK: the list says what happened in which round, the
// status line shows the last of it on one line, and the turn passes on at once.
TEST_F(PaceTest, WithNoticesTheRaceGoesOnWithoutAnOk)
{
    RaceSettings s = atPace(smallRace(3), Pace::Quick);
    s.phrases = true;
    startWith(s, {{0, {10, 10}}, {1, {11, 10}}, {2, {24, 4}}});
    ASSERT_EQ(state().notices.size(), 1u) << "the taunt about the first to move";
    EXPECT_TRUE(anyTaunt(russian(state().notices[0].text), "Аня"));
    key('6'); // Аня rams Боря
    EXPECT_FALSE(boxOpen());
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    ASSERT_EQ(state().notices.size(), 3u);
    EXPECT_EQ(state().notices[1].round, 1);
    EXPECT_EQ(state().notices[1].text, killText("Боря"));
    EXPECT_TRUE(isPhraseFor(state().notices[2].text, "Боря"));
    EXPECT_EQ(russian(state().statusLine), russian(state().notices[2].text));
    EXPECT_EQ(view().roster.size(), 2u);

    endPause(); // Вера's turn
    EXPECT_EQ(state().round, 1);
    EXPECT_TRUE(anyTaunt(russian(state().notices.back().text), "Вера"));
    arm(Weapon::Bazooka);
    key('4'); // towards the left edge, hitting nobody
    fly(shellStepMs(Pace::Quick));
    EXPECT_EQ(state().notices.back().round, 1);
    EXPECT_EQ(state().notices.back().text, "Промах! Игрок продолжает ход...");
    key('5');
    endPause(); // Аня again: the second round
    EXPECT_EQ(race().current, 0);
    EXPECT_EQ(state().round, 2);
    EXPECT_EQ(state().notices.back().round, 2);

    // A text of several lines is one line in the status line; the list keeps it as it is.
    startWith(s, {{0, {10, 10}}, {1, {14, 10}}, {2, {24, 4}}});
    arm(Weapon::Bazooka);
    key('6');
    fly(shellStepMs(Pace::Quick));
    EXPECT_EQ(state().notices.back().text, shellNote("Боря"));
    EXPECT_EQ(state().statusLine,
              "Уведомление. В результате артобстрела был подбит игрок Боря....");
    expectBackToMoving();
    host = FakeHost{};
    startWith(s, {{0, {10, 10}}, {1, {14, 10}}, {2, {24, 4}}});
    launchPig('5');
    tick(Timer::PigStep);
    EXPECT_EQ(state().notices.back().text, pigSummary("Аня; ", ""));
    EXPECT_EQ(state().statusLine, "Последствия нашествия свина: Ранены: Аня; Убиты: ");
    // The pig is gone, and its explosion's picture stays up for its own time.
    EXPECT_FALSE(race().pig.has_value());
    ASSERT_TRUE(state().pigBlast.has_value());
    EXPECT_TRUE(isNeighbourOrSame(*state().pigBlast, {10, 10}));
    ASSERT_TRUE(tick(Timer::PigExplosion));
    EXPECT_FALSE(state().pigBlast.has_value());
}

// With notices nobody answers the winner's box: the won race stays on screen a moment, takes
// nothing but the close box meanwhile, and then the board closes by itself.
TEST_F(PaceTest, AWonRaceWithNoticesShowsItsEndThenCloses)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "closed meanwhile" : "left to close");
        host = FakeHost{};
        startWith(atPace(smallRace(2), Pace::Quick), {{0, {10, 10}}, {1, {11, 10}}});
        key('6');
        EXPECT_EQ(state().phase, BoardPhase::Over);
        EXPECT_EQ(state().statusLine, winText("Аня"));
        EXPECT_EQ(host.winSounds, 1);
        EXPECT_EQ(host.closes, 0);
        EXPECT_FALSE(boxOpen());
        for (int t = 0; t < kTimerCount; ++t) {
            EXPECT_EQ(host.isRunning(static_cast<Timer>(t)), t == int(Timer::RaceOver)) << t;
        }
        const Race before = race();
        const size_t logged = board->log().events.size();
        for (const int k : {int('5'), 27, 13}) {
            EXPECT_FALSE(board->handle(KeyPressed{k}));
        }
        EXPECT_FALSE(board->handle(NodeClicked{{11, 10}}));
        EXPECT_FALSE(board->handle(CommandGiven{Command::CloseRace}));
        EXPECT_FALSE(board->handle(CommandGiven{Command::ClearTraces}));
        EXPECT_FALSE(board->handle(WeaponWindowAsked{}));
        EXPECT_FALSE(board->handle(TimerFired{Timer::Blink}));
        EXPECT_FALSE(board->canSave());
        EXPECT_FALSE(board->weaponControlsEnabled());
        EXPECT_FALSE(board->takesInput());
        EXPECT_EQ(race(), before);
        EXPECT_EQ(board->log().events.size(), logged);
        if (closeBox) {
            EXPECT_TRUE(board->handle(CommandGiven{Command::CloseWindow}));
        } else {
            EXPECT_TRUE(tick(Timer::RaceOver));
        }
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        EXPECT_FALSE(host.isRunning(Timer::RaceOver));
    }
    // Without notices the winner's box is answered and the board closes at once, as it always
    // has; a race the players end closes at once with notices too.
    host = FakeHost{};
    startWith(smallRace(2), {{0, {10, 10}}, {1, {11, 10}}});
    key('6');
    answerAll();
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.starts[int(Timer::RaceOver)], 0);
    host = FakeHost{};
    startWith(atPace(smallRace(2), Pace::Quick), {{0, {10, 10}}, {1, {20, 10}}});
    key(27);
    answer(Answer::Yes);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.starts[int(Timer::RaceOver)], 0);
}

// The round counts on each time the turn comes round to the first seats, past the dead, and
// when the pig hands the turn on.
TEST_F(PaceTest, TheRoundCountsWhenTheTurnComesRound)
{
    startWith(atPace(smallRace(4), Pace::Quick),
              {{0, {10, 10}}, {1, {14, 4}}, {2, {24, 18}, 10, false}, {3, {24, 4}}});
    EXPECT_EQ(state().round, 1);
    for (const int expected : {1, 1, 2, 2, 2, 3}) {
        key('5');
        endPause();
        EXPECT_EQ(state().round, expected) << "player " << race().current;
    }
    // Гоша (the last seat) is killed by his own pig: Аня takes over at once, in a new round.
    restart(atPace(smallRace(4), Pace::Quick), {{0, {10, 10}}, {1, {14, 4}}, {3, {24, 4}, 4}},
            [](Race& r) { r.current = 3; });
    launchPig('5');
    tick(Timer::PigStep);
    EXPECT_FALSE(race().racers[3].alive);
    EXPECT_EQ(race().current, 0);
    EXPECT_EQ(state().round, 2);
}

// In the classic pace a box that a computer's action caused closes by itself, while a person
// plays on, when it is about computers alone; a box about a person's player, or caused by a
// person, waits for an OK; questions and refusals always wait.
TEST_F(PaceTest, ClassicBoxesAboutComputersAloneCloseByThemselves)
{
    // Аня and Гоша are people, Боря and Вера computers.
    RaceSettings s = smallRace(4);
    s.computer = {false, true, true, false};
    struct Case {
        const char* what;
        std::vector<Placed> placed;
        std::function<void(Race&)> more;
        std::function<void(PaceTest&)> act;
        std::vector<bool> byThemselves; // the boxes, in order
    };
    const auto current = [](int player) { return [player](Race& r) { r.current = player; }; };
    const Case cases[] = {
        {"a computer crashes",
         {{1, {29, 5}, 10, true, {3, 0}}},
         current(1),
         [](PaceTest& t) { t.computerDoes(Weapon::None, '5'); },
         {true}},
        {"a computer rams a computer",
         {{1, {10, 10}}, {2, {11, 10}}},
         current(1),
         [](PaceTest& t) { t.computerDoes(Weapon::None, '6'); },
         {true}},
        {"a computer rams a person",
         {{1, {10, 10}}, {0, {11, 10}}},
         current(1),
         [](PaceTest& t) { t.computerDoes(Weapon::None, '6'); },
         {false}},
        {"a computer shoots a computer",
         {{1, {10, 10}}, {2, {14, 10}}},
         current(1),
         [](PaceTest& t) {
             t.computerDoes(Weapon::Bazooka, '6');
             t.computerDoes(Weapon::None, '6');
             t.fly(kShellStepMs);
         },
         {true}},
        {"a computer shoots a person",
         {{1, {10, 10}}, {3, {14, 10}}},
         current(1),
         [](PaceTest& t) {
             t.computerDoes(Weapon::Bazooka, '6');
             t.computerDoes(Weapon::None, '6');
             t.fly(kShellStepMs);
         },
         {false}},
        {"a person shoots a computer",
         {{0, {10, 10}}, {2, {14, 10}}},
         current(0),
         [](PaceTest& t) {
             t.arm(Weapon::Bazooka);
             t.key('6');
             t.fly(kShellStepMs);
         },
         {false}},
        {"a computer's rocket kills a computer",
         {{1, {10, 10}}, {2, {13, 13}, 2}},
         current(1),
         [](PaceTest& t) {
             t.computerDoes(Weapon::Rocket, '3');
             t.computerDoes(Weapon::None, '3');
             t.fly(kRocketStepMs);
         },
         {true, true, true}},
        {"a computer on a computer's mine",
         {{1, {10, 10}}},
         [](Race& r) {
             r.current = 1;
             r.racers[2].laidMines[0] = Point{12, 10};
         },
         [](PaceTest& t) { t.computerDoes(Weapon::None, '6'); },
         {true}},
        {"a computer on a person's mine",
         {{1, {10, 10}}},
         [](Race& r) {
             r.current = 1;
             r.racers[3].laidMines[0] = Point{12, 10};
         },
         [](PaceTest& t) { t.computerDoes(Weapon::None, '6'); },
         {false}},
        {"a computer's pig on itself",
         {{1, {10, 10}}},
         current(1),
         [](PaceTest& t) {
             t.computerDoes(Weapon::Pig, '5');
             t.computerDoes(Weapon::None, '5');
             t.tick(Timer::PigStep);
         },
         {true}},
        {"a person's Esc while a computer plays",
         {{1, {10, 10}}},
         current(1),
         [](PaceTest& t) { t.key(27); },
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startScripted(s, c.placed, c.more);
        c.act(*this);
        std::vector<bool> byThemselves;
        for (int guard = 0; boxOpen() && guard < 10; ++guard) {
            byThemselves.push_back(topBox().closesByItself);
            answer(topBox().buttons == Buttons::YesNo ? Answer::No : Answer::Ok);
        }
        EXPECT_EQ(byThemselves, c.byThemselves);
    }
}

} // namespace
