// The weapon window's view, arming through its buttons, the cancel key with a weapon armed, and
// the way back to moving after every weapon.
#include "weaponsfixture.h"

using namespace game;
using game::rules::weaponWindowView;
using namespace gametest;

namespace {

// The view's messages are compared with these character by character, so a change to a text in the
// game has to be repeated here.
const std::string kInvite = "Выберите оружие с нажатием соответствующей кнопки";
const std::string kUsed = "Оружие недоступно, т.к. игрок уже им воспользовался";
const std::string kFirstMove = "Игрок ходит первый раз, поэтому оружие недоступно";
const std::string kChosen =
    "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.";
const std::string kPreview = "Просмотр оружия игрока";

// Gives the status line expected once the weapon is armed. Weapon::None leaves the switch and
// yields an empty string; with no default label, a compiler that warns about switches can point
// out a newly added weapon.
const char* armingText(Weapon w)
{
    switch (w) {
    case Weapon::Bazooka:
        return "Игрок стреляет из ружья!";
    case Weapon::Mine:
        return "Игрок закладывает мину! Берегись!";
    case Weapon::Pig:
        return "Осторожно! Игрок выпускает Свинью!";
    case Weapon::Rocket:
        return "Игрок запускает ракету!";
    case Weapon::None:
        break;
    }
    return "";
}

// Weapon::None is left out because choosing it arms nothing, as the refusal cases check.
const Weapon kWeapons[] = {Weapon::Bazooka, Weapon::Mine, Weapon::Pig, Weapon::Rocket};

// Player 0 on (15,10) with velocity (1,0), so that the move-choice frame (16,10) and the aiming
// frame (15,10) differ.
const Placed kShooter{0, {15, 10}, 10, true, {1, 0}};
// Far from the shooter at (15,10), so the shots in these tests miss him; cases that want a hit
// place player 1 two cells away instead.
const Placed kFarAway{1, {29, 19}};

// The view is read in two ways: straight from a Race, with the previewed racer passed as an
// argument, and through the board, which keeps that racer in its own state. Racers count from 0,
// and the names in the captions follow that order.
class WeaponWindow : public WeaponTest {};

// Rows that meet several conditions fix the order: preview, then armed, then used, then first
// move. Used, not moved and Bazooka armed gives kChosen; the same flags with nothing armed give
// kUsed.
TEST_F(WeaponWindow, TextsByPriority)
{
    struct Case {
        bool used, moved;
        Weapon armed;
        bool preview;
        // A reference to one of the constants above, which outlive the table.
        const std::string& message;
        bool enabled;
    };
    const Case cases[] = {
        {false, true, Weapon::None, false, kInvite, true},
        {false, false, Weapon::None, false, kFirstMove, false},
        {true, true, Weapon::None, false, kUsed, false},
        {true, false, Weapon::None, false, kUsed, false},
        {false, true, Weapon::Rocket, false, kChosen, false},
        {true, false, Weapon::Bazooka, false, kChosen, false},
        {false, true, Weapon::None, true, kPreview, false},
        {true, false, Weapon::Pig, true, kPreview, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "used " << c.used << " moved " << c.moved << " armed "
                                        << static_cast<int>(c.armed) << " preview " << c.preview);
        Race r = newRace(smallRace(3));
        r.weaponUsed = c.used;
        r.armed = c.armed;
        // The moved flag belongs to the racer being shown, so a preview sets it on racer 2 and
        // leaves racer 0 as newRace made him.
        r.racers[c.preview ? 2 : 0].moved = c.moved;
        const WeaponWindowView v =
            weaponWindowView(r, c.preview ? std::optional<int>(2) : std::nullopt);
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(v.weaponsEnabled, c.enabled);
        EXPECT_EQ(v.frameCaption, std::string("Состояние игрока ") + (c.preview ? "Вера" : "Аня"));
    }
}

// The numbers pass through unchanged, even negative ones, while a button needs at least one piece.
// The last row shows -2 lives and -5 pigs, and enables only the mine and the rocket.
TEST_F(WeaponWindow, CountsAndButtonsFollowTheStock)
{
    struct Case {
        int16_t lives, shells, mines, pigs, rockets;
    };
    const Case cases[] = {{10, 9, 2, 2, 3}, {3, 0, 0, 1, -1}, {1, 1, 1, 0, 0}, {-2, -1, 2, -5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shells << ' ' << c.mines << ' ' << c.pigs << ' ' << c.rockets);
        Race r = newRace(smallRace(2));
        Racer& p = r.racers[0];
        // A racer who has not moved would get kFirstMove and a disabled frame, whatever his stock.
        p.moved = true;
        p.lives = c.lives;
        p.shells = c.shells;
        p.mines = c.mines;
        p.pigs = c.pigs;
        p.rockets = c.rockets;
        const WeaponWindowView v = weaponWindowView(r, std::nullopt);
        EXPECT_EQ(std::make_tuple(v.lives, v.shells, v.mines, v.pigs, v.rockets),
                  std::make_tuple(int(c.lives), int(c.shells), int(c.mines), int(c.pigs),
                                  int(c.rockets)));
        EXPECT_EQ(v.bazookaEnabled, c.shells > 0);
        EXPECT_EQ(v.mineEnabled, c.mines > 0);
        EXPECT_EQ(v.pigEnabled, c.pigs > 0);
        EXPECT_EQ(v.rocketEnabled, c.rockets > 0);
        EXPECT_TRUE(v.weaponsEnabled) << "the stock does not decide the frame";
        EXPECT_EQ(v.message, kInvite);
    }
}

TEST_F(WeaponWindow, PreviewOfARosterRowAfterAnEarlierPlayerDied)
{
    // The false puts racer 1 down as dead, so the roster skips him and row 1 leads to racer 2.
    startWith(smallRace(4), {{1, {20, 5}, 10, false}}, [](Race& r) {
        r.racers[2].mines = 0;
        r.racers[2].lives = 6;
    });
    board->handle(game::RosterRowChosen{1}); // Аня, Вера, Гоша: row 1 is Вера
    ASSERT_TRUE(view().previewEnabled);
    // Both copies are taken after the row is chosen, so the selection belongs to the state that
    // must come back when the window closes.
    const Race raceBefore = race();
    const BoardState stateBefore = state();

    ASSERT_TRUE(board->handle(game::PreviewAsked{}));

    EXPECT_TRUE(state().weaponWindowShown);
    // The state holds the racer's index, 2, and not the chosen row, 1.
    EXPECT_EQ(state().preview, std::optional<int>(2));
    EXPECT_FALSE(boxOpen());
    const WeaponWindowView v = board->weaponWindowView();
    EXPECT_EQ(v.frameCaption, "Состояние игрока Вера");
    EXPECT_EQ(v.message, kPreview);
    EXPECT_FALSE(v.weaponsEnabled);
    EXPECT_EQ(v.lives, 6);
    EXPECT_EQ(v.mines, 0);
    EXPECT_FALSE(v.mineEnabled);
    // Single buttons follow the previewed racer's stock, though weaponsEnabled is false for the
    // whole frame.
    EXPECT_TRUE(v.rocketEnabled);

    // Closing must also clear the preview and the shown flag, or the comparison with the earlier
    // state would fail.
    board->handle(game::WeaponWindowClosed{});
    EXPECT_EQ(race(), raceBefore) << "a preview changes nothing of the race";
    EXPECT_EQ(state(), stateBefore);
    EXPECT_EQ(race().current, 0);
    EXPECT_TRUE(host.isRunning(Timer::Blink)) << "the marker blinks on";
    EXPECT_EQ(board->weaponWindowView().frameCaption, "Состояние игрока Аня");
    EXPECT_EQ(board->weaponWindowView().message, kInvite);
}

TEST_F(WeaponWindow, PreviewWithoutASelectionAsksForOne)
{
    // An empty choice and a row outside 0 to 2 must end alike: no preview button, and a box asking
    // for a player.
    for (const std::optional<int> row : {std::optional<int>(), std::optional<int>(-1),
                                         std::optional<int>(3), std::optional<int>(7)}) {
        // Prints -100 for the empty choice, to tell it from the real -1 in the trace.
        SCOPED_TRACE(row.value_or(-100));
        // A new host for each row, so that its list of shown boxes starts empty and a count of one
        // means this request's box.
        host = FakeHost{};
        startWith(smallRace(4), {{3, {20, 5}, 10, false}}); // three rows: 0 to 2
        board->handle(game::RosterRowChosen{row});
        EXPECT_FALSE(view().previewEnabled);
        // Taken after the row is chosen, since only the request for a preview has to leave the
        // state alone.
        const Race raceBefore = race();
        const BoardState stateBefore = state();

        board->handle(game::PreviewAsked{});
        EXPECT_FALSE(state().weaponWindowShown);

        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "Надо выбрать игрока из списка!");
        EXPECT_EQ(host.shown[0].icon, Icon::Information);
        EXPECT_EQ(host.shown[0].buttons, Buttons::Ok);
        // The box is answered before comparing, because the saved state dates from before it
        // opened.
        answer();
        EXPECT_EQ(race(), raceBefore);
        EXPECT_EQ(state(), stateBefore);
        EXPECT_FALSE(state().preview.has_value());
    }
}

// Covers the board's side of a weapon: choosing it, refusing the choice and taking it back with
// Esc.
class Arming : public WeaponTest {};

TEST_F(Arming, EachButtonArmsAndAims)
{
    for (const Weapon w : kWeapons) {
        SCOPED_TRACE(armingText(w));
        startWith(smallRace(2), {kShooter, kFarAway});
        // Position (15,10) plus velocity (1,0) gives the move frame (16,10). Arming must bring it
        // back to (15,10), as aiming ignores the velocity; a shooter at rest would not show the
        // difference.
        ASSERT_EQ(state().moveFrame, (std::optional<Point>(Point{16, 10})));
        // A copy, so that it still holds the old counts when compared after arming.
        const Racer stock = race().racers[0];

        board->handle(game::WeaponChosen{w});

        EXPECT_EQ(race().armed, w);
        EXPECT_EQ(state().statusLine, armingText(w));
        EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{15, 10}))) << "aiming frame";
        EXPECT_EQ(race().keyboard, Keyboard::Free) << "arming leaves the keyboard free";
        EXPECT_TRUE(host.isRunning(Timer::Blink)) << "the key that fires stops the blink";
        EXPECT_FALSE(race().weaponUsed);
        EXPECT_EQ(race().racers[0], stock) << "nothing is used up by arming";
        const WeaponWindowView v = board->weaponWindowView();
        EXPECT_EQ(v.message, kChosen);
        EXPECT_FALSE(v.weaponsEnabled);
    }
}

// The board refuses whatever the window's disabled buttons refuse, for anyone who presses them
// in the window's stead.
TEST_F(Arming, RefusedWhenTheWindowsButtonsAreDisabled)
{
    // A case can change the race before it starts, through more, or play events on the running
    // board, through before. Either may be left empty.
    struct Case {
        const char* what;
        Weapon weapon;
        std::function<void(Race&)> more;
        std::function<void()> before;
    };
    // Builds a function that sets one count of racer 0, chosen by a pointer to member:
    // stock(&Racer::mines, 0) takes away his mines. The captures are by value because field and n
    // are gone by the time the function runs.
    auto stock = [](int16_t Racer::*field, int16_t n) {
        return [=](Race& r) { r.racers[0].*field = n; };
    };
    const Case cases[] = {
        {"before the first move", Weapon::Bazooka, [](Race& r) { r.racers[0].moved = false; }, {}},
        {"no shells", Weapon::Bazooka, stock(&Racer::shells, 0), {}},
        {"no mines", Weapon::Mine, stock(&Racer::mines, 0), {}},
        {"no pigs", Weapon::Pig, stock(&Racer::pigs, 0), {}},
        {"fewer than no rockets", Weapon::Rocket, stock(&Racer::rockets, -1), {}},
        {"nothing", Weapon::None, {}, {}},
        {"after a weapon was used",
         Weapon::Rocket,
         {},
         [this] {
             // Key 5 lays the mine at once, with no timer to step, so the turn's weapon is already
             // used when the rocket is asked for.
             board->handle(game::WeaponChosen{Weapon::Mine});
             board->handle(game::KeyPressed{'5'});
         }},
        {"while another is armed",
         Weapon::Bazooka,
         {},
         [this] { board->handle(game::WeaponChosen{Weapon::Rocket}); }},
        {"while the same is armed",
         Weapon::Rocket,
         {},
         [this] { board->handle(game::WeaponChosen{Weapon::Rocket}); }},
        {"while the shell flies",
         Weapon::Mine,
         {},
         [this] {
             // No timer is ticked after the shot, so the shell is still in the air when the mine
             // is asked for.
             board->handle(game::WeaponChosen{Weapon::Bazooka});
             board->handle(game::KeyPressed{'8'});
         }},
        {"while the pig runs",
         Weapon::Pig,
         {},
         [this] {
             // The pig, too, is set off and left running, as its timer is never ticked here.
             board->handle(game::WeaponChosen{Weapon::Pig});
             board->handle(game::KeyPressed{'6'});
         }},
        {"in a preview",
         Weapon::Bazooka,
         {},
         [this] {
             board->handle(game::RosterRowChosen{0});
             board->handle(game::PreviewAsked{});
             // A failed ASSERT leaves only this lambda, not the test; without the check, a preview
             // that did not open would make the case test something else.
             ASSERT_TRUE(state().weaponWindowShown);
         }},
        {"while a box is open", Weapon::Bazooka, {}, [this] { board->handle(game::KeyPressed{27}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        startWith(smallRace(2), {kShooter, kFarAway}, c.more);
        // Calling an empty std::function throws std::bad_function_call, and most cases leave
        // before empty.
        if (c.before) {
            c.before();
        }
        // Taken after the preparation, so that the comparison covers the last choice alone and not
        // the events that led up to it.
        const Race raceBefore = race();
        const BoardState stateBefore = state();
        // The refusal has to be silent as well: no box may be added, whatever number the
        // preparation has already shown.
        const size_t boxes = host.shown.size();

        board->handle(game::WeaponChosen{c.weapon});

        EXPECT_EQ(race(), raceBefore);
        EXPECT_EQ(state(), stateBefore);
        EXPECT_EQ(host.shown.size(), boxes);
    }
}

// Esc with a weapon armed asks about that weapon instead of about leaving the board. Yes restores
// the ordinary move, No keeps the weapon armed, and neither answer costs any stock.
TEST_F(Arming, EscWithAWeaponArmed)
{
    struct Case {
        Weapon weapon;
        const char* question;
    };
    const Case cases[] = {
        {Weapon::Bazooka, "Вы уверены, что хотите отменить выстрел?"},
        {Weapon::Mine, "Вы уверены, что хотите отменит установку мины?"},
        {Weapon::Pig, "Вы уверены, что хотите отменить запуск СВИНа?"},
        {Weapon::Rocket, "Вы уверены, что хотите отменить запуск ракеты?"},
    };
    for (const Case& c : cases) {
        // Each answer gets its own race, since Yes changes what No would start from.
        for (const Answer a : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(testing::Message() << c.question << (a == Answer::Yes ? " Yes" : " No"));
            host = FakeHost{};
            startWith(smallRace(2), {kShooter, kFarAway});
            arm(c.weapon);
            const Racer stock = race().racers[0];

            key(27);
            // The checks below read the top box, so the test must stop here if none is open.
            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(topBox().text, c.question);
            EXPECT_EQ(topBox().icon, Icon::Information);
            EXPECT_EQ(topBox().buttons, Buttons::YesNo);
            answer(a);

            EXPECT_FALSE(boxOpen());
            // Even Yes takes back only the weapon and must not close the board.
            EXPECT_FALSE(board->closed());
            EXPECT_EQ(race().keyboard, Keyboard::Free);
            EXPECT_EQ(race().racers[0], stock);
            if (a == Answer::Yes) {
                EXPECT_EQ(state().statusLine, "Игрок передумал....и продолжает ход...");
                EXPECT_EQ(race().armed, Weapon::None);
                EXPECT_FALSE(race().weaponUsed) << "a cancelled weapon is not used";
                // The frame moves from the aim at (15,10) back to the move choice at (16,10), so
                // the velocity counts again.
                EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{16, 10})));
                EXPECT_TRUE(host.isRunning(Timer::Blink));
                EXPECT_EQ(board->weaponWindowView().message, kInvite);
                // Arms a different weapon where possible, to show that the cancelled one does not
                // use up the turn's chance.
                board->handle(game::WeaponChosen{Weapon::Bazooka});
                EXPECT_EQ(race().armed, Weapon::Bazooka) << "he may arm again";
            } else {
                // After No, the weapon, its status line and the aiming frame must all be as they
                // were before Esc.
                EXPECT_EQ(race().armed, c.weapon);
                EXPECT_EQ(state().statusLine, armingText(c.weapon));
                EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{15, 10})));
            }
        }
    }
}

class BackToMoving : public WeaponTest {};

// Every end of a weapon's action hands the player his move back; without the real-time pig
// the weapon is then used for this turn, with it he may arm again.
TEST_F(BackToMoving, AfterEveryEndThePlayerMakesHisMove)
{
    // The key sets the weapon off and finish then brings its action to an end. A mine needs no
    // finish, because the key itself lays it. An empty status means that the line is not checked,
    // and realTime may be left off a row, as it defaults to false.
    struct Case {
        const char* what;
        Weapon weapon;
        Placed shooter;
        int key;
        Placed other;
        std::function<void()> finish;
        const char* status;
        bool realTime = false;
    };
    // Once the flight is over the boxes are answered, because the player gets his move back only
    // when none is left open.
    auto flyShell = [this] {
        fly(kShellStepMs);
        answerAll();
    };
    auto flyRocket = [this] {
        fly(kRocketStepMs);
        answerAll();
    };
    // One step is enough for both cases that use it: from (8,10) with key 4 the pig is gone at
    // once, and with key 5 it explodes.
    auto pigStep = [this] {
        ASSERT_TRUE(tick(Timer::PigStep));
        answerAll();
    };
    // Ends the run by the pig's time limit alone, without a single step of the pig.
    auto pigTime = [this] { ASSERT_TRUE(tick(Timer::PigTimeLimit)); };
    const char* miss = "Промах! Игрок продолжает ход...";
    const char* hit = "Попадание!!! Игрок продолжает ход...";
    // For the hits, player 1 stands two cells from the shooter at (15,10): at (15,12) for the
    // shell on key 2, and at (17,12) for the rocket on key 3, which goes along both axes.
    const Case cases[] = {
        {"shell misses", Weapon::Bazooka, kShooter, '8', kFarAway, flyShell, miss},
        {"shell hits", Weapon::Bazooka, kShooter, '2', {1, {15, 12}}, flyShell, hit},
        {"rocket misses", Weapon::Rocket, kShooter, '9', kFarAway, flyRocket, miss},
        {"rocket hits", Weapon::Rocket, kShooter, '3', {1, {17, 12}}, flyRocket, hit},
        {"mine laid",
         Weapon::Mine,
         kShooter,
         '5',
         kFarAway,
         {},
         "Игрок закладывает мину! Берегись!"},
        {"pig gone",
         Weapon::Pig,
         {0, {8, 10}, 10, true, {1, 0}},
         '4',
         kFarAway,
         pigStep,
         "Свин сгинул! Игрок продолжает ход..."},
        {"pig exploded", Weapon::Pig, kShooter, '5', kFarAway, pigStep, ""},
        {"pig's time out", Weapon::Pig, kShooter, '6', kFarAway, pigTime,
         "Время СВИНА вышло... Игрок продолжает ход..."},
        {"shell misses, real-time pig", Weapon::Bazooka, kShooter, '8', kFarAway, flyShell, miss,
         true},
        {"mine laid, real-time pig",
         Weapon::Mine,
         kShooter,
         '5',
         kFarAway,
         {},
         "Игрок закладывает мину! Берегись!",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        RaceSettings s = smallRace(2);
        s.realTimePig = c.realTime;
        startWith(s, {c.shooter, c.other});
        arm(c.weapon);
        key(c.key);
        if (c.finish) {
            c.finish();
        }
        ASSERT_FALSE(boxOpen());

        // The argument says whether the turn's weapon must now count as used: true in the plain
        // cases, false with the real-time pig.
        expectBackToMoving(!c.realTime);
        EXPECT_EQ(race().current, 0);
        // Tests the first character, so an empty string skips the check.
        if (*c.status) {
            EXPECT_EQ(state().statusLine, c.status);
        }
        EXPECT_EQ(board->weaponWindowView().message, c.realTime ? kInvite : kUsed);

        // Read before the key, since the shooter does not start from the same cell in every case.
        const Point from = race().racers[0].position;
        // The same kind of key that aimed the weapon now steers the racer: 6 adds (1,0) to his
        // velocity (1,0), taking him from (15,10) to (17,10). A velocity lost during the weapon's
        // action would move him only one cell.
        key('6');
        EXPECT_EQ(race().racers[0].position, (from + Point{2, 0})) << "velocity (1,0) and key 6";
        EXPECT_TRUE(host.isRunning(Timer::TurnPause)) << "his move passes the turn";
    }
}

// The guidance setting governs the move frame only. The aiming frame appears without it, and once
// the mine is laid there is no frame to return to, though the keyboard is free and the player may
// move.
TEST_F(BackToMoving, WithoutGuidanceNoFrameComesBack)
{
    RaceSettings s = smallRace(2);
    s.guidance = false;
    startWith(s, {kShooter, kFarAway});
    arm(Weapon::Mine);
    EXPECT_EQ(state().moveFrame, (std::optional<Point>(Point{15, 10}))) << "the aim still shows";
    key('5');
    EXPECT_FALSE(state().moveFrame.has_value());
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    EXPECT_EQ(race().armed, Weapon::None);
}

} // namespace
