// One move: the edges, the velocity, the trail, the mines, ramming and the end of the move.
#include "boardfixture.h"

namespace game::test {
namespace {

const Rgb kWhite = qbColor(15);
const Rgb kBumRing{192, 255, 192};

class Moves : public BoardTest {};

struct MoveCase {
    const char* what;
    int32_t x, y, vx, vy;
    char key;
    bool crash;
    int32_t tx, ty; // the node the move aims at
};

TEST_F(Moves, EdgesAndVelocity)
{
    const MoveCase cases[] = {
        {"past the top-left corner", 2100, 0, 0, 0, '7', true, 1800, -300},
        {"past the left edge", 2100, 300, 0, 0, '4', true, 1800, 300},
        {"past the top edge", 3000, 0, 0, 0, '8', true, 3000, -300},
        {"past the right edge", 8700, 300, 0, 0, '6', true, 9000, 300},
        {"past the bottom edge", 3000, 5700, 0, 0, '3', true, 3300, 6000},
        {"carried off by the velocity alone", 2400, 300, -600, 0, '5', true, 1800, 300},
        {"onto the left edge", 2400, 600, 0, 0, '4', false, 2100, 600},
        {"onto the right edge", 8400, 300, 0, 0, '6', false, 8700, 300},
        {"onto the bottom edge", 3000, 5400, 0, 0, '2', false, 3000, 5700},
        {"onto the top edge", 3000, 600, 0, -300, '8', false, 3000, 0},
        {"onto the top-right corner", 8100, 600, 300, -300, '9', false, 8700, 0},
        {"velocity accumulates", 3000, 3000, 300, -300, '9', false, 3600, 2400},
        {"a key against the velocity stops him", 3000, 3000, 300, 0, '4', false, 3000, 3000},
        {"key 5 with no velocity stays", 3000, 3000, 0, 0, '5', false, 3000, 3000},
        {"space with no velocity stays", 3000, 3000, 0, 0, ' ', false, 3000, 3000},
        {"space moves by the velocity alone", 3000, 3000, 300, 600, ' ', false, 3300, 3600},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearLog();
        startRace(3);
        put(1, c.x, c.y, c.vx, c.vy);

        press(c.key);

        const TGamer& p = race.G[1];
        EXPECT_TRUE(p.Moved);
        ASSERT_FALSE(host.lines().empty());
        const Draw trail = host.lines().back();
        EXPECT_EQ(std::make_tuple(trail.x1, trail.y1, trail.x2, trail.y2),
                  std::make_tuple(c.x, c.y, c.tx, c.ty));
        EXPECT_EQ(trail.color, colorOf(1));
        if (c.crash) {
            EXPECT_FALSE(p.Alive);
            EXPECT_EQ(std::make_tuple(p.CX, p.CY, p.CVX, p.CVY),
                      std::make_tuple(c.x, c.y, c.vx, c.vy));
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, "Внимание ! Игрок Аня врезался!.");
            EXPECT_EQ(host.boxes[0].icon, Icon::Information);
            EXPECT_EQ(host.boxes[0].buttons, Buttons::Ok);
            EXPECT_EQ(st().lblMes, "Аня сгинул самостоятельно!");
            EXPECT_EQ(host.circles().size(), 1u) << "only the keyboard's white disc";
        } else {
            EXPECT_TRUE(p.Alive);
            EXPECT_EQ(std::make_tuple(p.CX, p.CY, p.CVX, p.CVY),
                      std::make_tuple(c.tx, c.ty, c.tx - c.x, c.ty - c.y));
            EXPECT_TRUE(host.boxes.empty());
        }
        EXPECT_EQ(race.CurG, 2) << "the turn passes either way";
        EXPECT_FALSE(board->closed());
    }
}

TEST_F(Moves, TrailDrawing)
{
    startRace(3);
    race.CurG = 3;
    put(3, 3000, 3000, 300, 0);

    press('9'); // to (3600, 2700)

    const Rgb c3 = colorOf(3);
    ASSERT_EQ(host.draws.size(), 4u);
    const Draw& lift = host.draws[0]; // the keyboard leaves the white phase on the old node
    EXPECT_EQ(lift.kind, Draw::Kind::Circle);
    EXPECT_EQ(std::make_tuple(lift.x1, lift.y1, lift.radius), std::make_tuple(3000, 3000, 40));
    EXPECT_EQ(lift.color, c3);
    EXPECT_EQ(lift.fill, kWhite);

    const Draw& dot = host.draws[1];
    EXPECT_EQ(dot.kind, Draw::Kind::Circle);
    EXPECT_EQ(std::make_tuple(dot.x1, dot.y1, dot.radius), std::make_tuple(3000, 3000, 40));
    EXPECT_EQ(dot.color, kWhite);
    EXPECT_FALSE(dot.fill.has_value()) << "transparent: the white disc stays";

    const Draw& marker = host.draws[2];
    EXPECT_EQ(marker.kind, Draw::Kind::Circle);
    EXPECT_EQ(std::make_tuple(marker.x1, marker.y1, marker.radius),
              std::make_tuple(3600, 2700, 40));
    EXPECT_EQ(marker.color, c3);
    EXPECT_EQ(marker.fill, c3);

    const Draw& trail = host.draws[3];
    EXPECT_EQ(trail.kind, Draw::Kind::Line);
    EXPECT_EQ(std::make_tuple(trail.x1, trail.y1, trail.x2, trail.y2),
              std::make_tuple(3000, 3000, 3600, 2700));
    EXPECT_EQ(trail.color, c3);

    EXPECT_EQ(st().fillStyle, FillStyle::Solid);
    EXPECT_EQ(race.CurG, 1);
}

TEST_F(Moves, PlayerSevenIsDrawnInLightCyan)
{
    startRace(8);
    race.CurG = 7;
    put(7, 4500, 3000);
    press('6');
    ASSERT_EQ(host.draws.size(), 4u);
    EXPECT_EQ(host.draws[2].fill, (Rgb{0, 255, 255}));
    EXPECT_EQ(host.draws[3].color, (Rgb{0, 255, 255}));
}

// ---- mines ----

TEST_F(Moves, OneMineHitsEveryLivingPlayerInItsArea)
{
    startRace(3);
    layMine(3, 1, 4500, 3000);
    layMine(3, 2, 7200, 600); // nobody near
    put(1, 3900, 3000);
    put(2, 4800, 3300); // diagonal neighbour of the mine, did not move

    press('6'); // player 1 to (4200, 3000), next to the mine

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "БУМ!!!!     Игрок Аня получил осколочное ранение!");
    EXPECT_EQ(host.boxes[1].text, "БУМ!!!!     Игрок Боря получил осколочное ранение!");
    for (const Box& b : host.boxes) {
        EXPECT_EQ(b.icon, Icon::Exclamation);
        EXPECT_EQ(b.buttons, Buttons::Ok);
    }
    EXPECT_EQ(race.G[1].Lifes, 5);
    EXPECT_EQ(race.G[2].Lifes, 5);
    EXPECT_EQ(race.G[3].Lifes, 10);

    // one explosion, at the mine
    int rings = 0;
    for (const Draw& d : host.circles()) {
        if (d.color == kBumRing) {
            ++rings;
            EXPECT_EQ(std::make_tuple(d.x1, d.y1), std::make_tuple(4500, 3000));
            EXPECT_FALSE(d.fill.has_value());
        }
    }
    EXPECT_EQ(rings, 1);
    int bumStarts = 0;
    for (const TimerCall& t : host.started) {
        bumStarts += t.timer == Timer::BumTimer;
    }
    EXPECT_EQ(bumStarts, 1);
    EXPECT_EQ(st().imgBum, (ControlRect{4260, 2760, 480, 480, true}));
    EXPECT_TRUE(running(Timer::BumTimer));

    EXPECT_EQ(race.G[3].Mina[1][1], -100);
    EXPECT_EQ(race.G[3].Mina[1][2], -100);
    EXPECT_EQ(race.G[3].Mina[2][1], 7200) << "the other mine stays";
    EXPECT_EQ(st().lblMes, "Оглушительный взрыв! Игрок подбит!");
    EXPECT_EQ(st().GList, (std::vector<std::string>{"Аня (5)", "Боря (5)", "Вера (10)"}));
    EXPECT_EQ(race.CurG, 2);
    EXPECT_TRUE(running(Timer::Pause));
}

TEST_F(Moves, MineAreaIsTheNodeAndItsEightNeighbours)
{
    startRace(3);
    layMine(3, 1, 6000, 3000);
    struct Spot {
        int32_t x, y;
        bool hit;
    };
    const Spot spots[] = {
        {6000, 3000, true}, {5700, 2700, true},  {6300, 3300, true},  {6300, 2700, true},
        {5700, 3000, true}, {6600, 3000, false}, {6000, 3600, false}, {5400, 2400, false},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(board->IsGamerOnTheMina(3, 1, s.x, s.y), s.hit) << s.x << "," << s.y;
    }
    // an empty slot reaches no node of the board
    EXPECT_FALSE(board->IsGamerOnTheMina(3, 2, 2100, 0));
    EXPECT_TRUE(board->IsGamerOnTheMina(3, 2, 0, 0));
}

TEST_F(Moves, BothMinesOfOneOwnerGoOffAndOnlyTheLastIsRemoved)
{
    startRace(3);
    race.G[2].Lifes = 20;
    put(2, 4800, 3000); // inside both areas
    layMine(3, 1, 4500, 3000);
    layMine(3, 2, 5100, 3000);
    put(1, 2400, 600);

    press('6'); // player 1 far away; player 2 did not move

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "БУМ!!!!     Игрок Боря получил осколочное ранение!");
    EXPECT_EQ(host.boxes[1].text, host.boxes[0].text);
    EXPECT_EQ(race.G[2].Lifes, 10);
    EXPECT_EQ(st().imgBum.left, 4500 - 240) << "the picture is shown at the first mine only";
    EXPECT_EQ(race.G[3].Mina[1][1], 4500) << "the first mine keeps its place";
    EXPECT_EQ(race.G[3].Mina[2][1], -100);
    EXPECT_EQ(race.G[3].Mina[2][2], -100);

    // player 2's own turn: standing still sets off the remaining mine
    board->onTimer(Timer::BumTimer);
    board->onTimer(Timer::Pause);
    ASSERT_EQ(race.CurG, 2);
    host.clearLog();
    press('5');
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(race.G[2].Lifes, 5);
    EXPECT_EQ(race.G[3].Mina[1][1], -100);
}

TEST_F(Moves, AVictimKilledByTheFirstMineDoesNotSetOffTheSecond)
{
    startRace(3);
    race.G[2].Lifes = 5;
    put(2, 4800, 3000);
    layMine(3, 1, 4500, 3000);
    layMine(3, 2, 5100, 3000);

    press('6');

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text, "... ранение оказалось смертельным...");
    EXPECT_EQ(race.G[2].Lifes, 0);
    EXPECT_EQ(race.G[3].Mina[1][1], -100) << "the mine that went off";
    EXPECT_EQ(race.G[3].Mina[2][1], 5100) << "never went off";
}

TEST_F(Moves, RecordsBeyondTheRaceNeitherLayNorTakeMines)
{
    startRace(2);
    race.G[4].Alive = true; // left over from a bigger race
    race.G[4].Lifes = 10;
    put(4, 4800, 3000);
    layMine(1, 1, 4500, 3000);
    layMine(4, 1, 2400, 0); // where player 1 lands

    press('6');

    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(race.G[4].Lifes, 10);
    EXPECT_EQ(race.G[1].Lifes, 10);
    EXPECT_EQ(race.G[1].Mina[1][1], 4500);
    EXPECT_EQ(race.CurG, 2);
}

TEST_F(Moves, MinesOfTwoOwnersEachTakeFiveAndBothGo)
{
    startRace(3);
    race.G[2].Lifes = 20;
    put(2, 4800, 3000);
    layMine(1, 2, 4500, 3000);
    layMine(3, 1, 5100, 3300);
    put(1, 2400, 600);

    press('6');

    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(race.G[2].Lifes, 10);
    EXPECT_EQ(race.G[1].Mina[2][1], -100);
    EXPECT_EQ(race.G[3].Mina[1][1], -100);
}

TEST_F(Moves, DeadlyMineMarksTheVictim)
{
    startRace(3);
    race.G[2].Lifes = 5;
    put(2, 4800, 3000);
    layMine(3, 1, 4500, 3000);
    put(1, 2400, 600);

    press('6');

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text, "... ранение оказалось смертельным...");
    EXPECT_EQ(host.boxes[1].icon, Icon::Information);
    EXPECT_FALSE(race.G[2].Alive);
    EXPECT_EQ(st().lblMes, "Игрок подорвался на мине!");

    // the dead mark comes last: a white disc ringed in raw colour 15 and a red cross
    ASSERT_GE(host.draws.size(), 3u);
    const Draw& ring = host.draws[host.draws.size() - 3];
    EXPECT_EQ(ring.kind, Draw::Kind::Circle);
    EXPECT_EQ(std::make_tuple(ring.x1, ring.y1, ring.radius), std::make_tuple(4800, 3000, 30));
    EXPECT_EQ(ring.color, (Rgb{15, 0, 0}));
    EXPECT_EQ(ring.fill, kWhite);
    const Draw& a = host.draws[host.draws.size() - 2];
    const Draw& b = host.draws.back();
    EXPECT_EQ(std::make_tuple(a.kind, a.x1, a.y1, a.x2, a.y2),
              std::make_tuple(Draw::Kind::Line, 4740, 2940, 4860, 3060));
    EXPECT_EQ(std::make_tuple(b.kind, b.x1, b.y1, b.x2, b.y2),
              std::make_tuple(Draw::Kind::Line, 4860, 2940, 4740, 3060));
    EXPECT_EQ(a.color, qbColor(4));
    EXPECT_EQ(b.color, qbColor(4));

    EXPECT_EQ(st().GList, (std::vector<std::string>{"Аня (10)", "Вера (10)"}));
    EXPECT_EQ(race.CurG, 3) << "the dead player is skipped";
}

TEST_F(Moves, MineKillOfTheMoverLeavesTheOtherAsWinner)
{
    startRace(2);
    race.SoundOn = true;
    race.G[1].Lifes = 5;
    put(1, 3900, 3000);
    layMine(2, 1, 4500, 3000);

    press('6');

    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[2].text, "Выиграл игрок : Боря");
    EXPECT_EQ(host.boxes[2].icon, Icon::Exclamation);
    EXPECT_EQ(st().lblMes, "Боря крут!");
    EXPECT_EQ(race.CurG, 2);
    EXPECT_EQ(host.sounds, 1);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    EXPECT_FALSE(host.wasStarted(Timer::Pause));
}

TEST_F(Moves, MineThatKillsEverybodyNamesTheMover)
{
    startRace(2);
    race.SoundOn = true;
    race.G[1].Lifes = 5;
    race.G[2].Lifes = 5;
    put(1, 3900, 3000);
    put(2, 4800, 3000);
    layMine(2, 1, 4500, 3000);

    press('6');

    ASSERT_EQ(host.boxes.size(), 5u);
    EXPECT_EQ(host.boxes[4].text, "Игра окончена! Последний выживший: Аня");
    EXPECT_EQ(host.boxes[4].icon, Icon::Information);
    EXPECT_EQ(st().lblMes, "Все забили на игру...");
    EXPECT_EQ(host.sounds, 0);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
}

TEST_F(Moves, MoverKilledByAMineStillRamsAndTheThirdPlayerWins)
{
    startRace(3);
    race.G[1].Lifes = 5;
    put(1, 3900, 3000);
    put(2, 4200, 3000);
    layMine(3, 1, 4500, 3000);

    press('6'); // onto player 2's node, next to the mine

    ASSERT_EQ(host.boxes.size(), 5u);
    EXPECT_EQ(host.boxes[3].text, "Внимание! Забит игрок Боря!");
    EXPECT_EQ(host.boxes[4].text, "Выиграл игрок : Вера");
    EXPECT_EQ(st().lblMes, "Поздравления игроку Вера");
    EXPECT_TRUE(st().MustExit);
    EXPECT_TRUE(board->closed());
    EXPECT_FALSE(host.wasStarted(Timer::Pause));
}

TEST_F(Moves, MoverKilledByAMineRamsTheLastOtherAndNobodyIsLeft)
{
    startRace(2);
    race.G[1].Lifes = 5;
    race.G[2].Lifes = 10;
    put(1, 3900, 3000);
    put(2, 4200, 3000);
    layMine(2, 1, 4500, 3000);

    press('6');

    ASSERT_EQ(host.boxes.size(), 5u);
    EXPECT_EQ(host.boxes[3].text, "Внимание! Забит игрок Боря!");
    EXPECT_EQ(host.boxes[4].text, "Игра окончена! Последний выживший: Аня")
        << "the kill announces no winner; the end of the move finds nobody";
    EXPECT_EQ(st().lblMes, "Все забили на игру...");
    EXPECT_FALSE(st().MustExit);
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
}

// ---- ramming ----

TEST_F(Moves, RammingOneOfThree)
{
    for (bool phrases : {false, true}) {
        SCOPED_TRACE(phrases);
        host.clearLog();
        startRace(3);
        race.ShowPhrases = phrases;
        put(2, 2400, 0);

        press('6');

        EXPECT_FALSE(race.G[2].Alive);
        ASSERT_EQ(host.boxes.size(), phrases ? 2u : 1u);
        EXPECT_EQ(host.boxes[0].text, "Внимание! Забит игрок Боря!");
        EXPECT_EQ(host.boxes[0].icon, Icon::Exclamation);
        if (phrases) {
            EXPECT_EQ(host.boxes[1].text, "Боря" + race.Phrases[race.Schet]);
            EXPECT_EQ(host.boxes[1].icon, Icon::None);
            EXPECT_EQ(host.boxes[1].buttons, Buttons::Ok);
        }
        EXPECT_EQ(st().lblMes, "Боря был заб{ы/и}т...");
        EXPECT_FALSE(st().MustExit);
        EXPECT_FALSE(board->closed());
        EXPECT_EQ(st().GList, (std::vector<std::string>{"Аня (10)", "Вера (10)"}));
        EXPECT_EQ(race.CurG, 3);
        EXPECT_TRUE(running(Timer::Pause));
    }
}

TEST_F(Moves, LandingOnANodeOfNobodyInTheRaceDoesNothing)
{
    struct Case {
        const char* what;
        int other;
        bool alive;
    };
    for (const Case c :
         {Case{"a dead player", 2, false}, Case{"a record beyond the race", 4, true}}) {
        SCOPED_TRACE(c.what);
        host.clearLog();
        startRace(3);
        put(c.other, 2400, 0);
        race.G[c.other].Alive = c.alive;

        press('6');

        EXPECT_TRUE(host.boxes.empty());
        EXPECT_EQ(race.G[c.other].Alive, c.alive);
        EXPECT_TRUE(race.G[1].Alive);
        EXPECT_EQ(std::make_pair(race.G[1].CX, race.G[1].CY), std::make_pair(2400, 0));
        EXPECT_EQ(race.CurG, c.alive ? 2 : 3);
    }
}

TEST_F(Moves, RammingTheLastOtherPlayerWins)
{
    struct Case {
        bool phrases, sound;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.phrases);
        host.clearLog();
        startRace(2);
        race.ShowPhrases = c.phrases;
        race.SoundOn = c.sound;
        race.WeaponUsed = true;
        put(2, 2400, 0);

        press('6');

        ASSERT_EQ(host.boxes.size(), c.phrases ? 3u : 2u);
        EXPECT_EQ(host.boxes.front().text, "Внимание! Забит игрок Боря!");
        EXPECT_EQ(host.boxes.back().text, "Выиграл игрок : Аня");
        EXPECT_EQ(host.boxes.back().icon, Icon::Exclamation);
        EXPECT_EQ(st().lblMes, "Поздравления игроку Аня");
        EXPECT_EQ(host.sounds, c.sound ? 1 : 0);
        EXPECT_TRUE(st().MustExit);
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        // the end of the move did not run
        EXPECT_FALSE(host.wasStarted(Timer::Pause));
        EXPECT_NE(st().lbl, "Переход хода. Обождите...");
        EXPECT_TRUE(st().weaponControlsEnabled);
        EXPECT_TRUE(race.WeaponUsed);
        EXPECT_EQ(race.CurG, 1);
    }
}

// ---- the end of a move ----

struct EndingCase {
    const char* what;
    int players;
    int16_t mover;
    std::vector<int> deadBefore;
    bool phrases;
    // expected
    bool closed;
    int16_t nextCurG;
    std::string lastBox;
    Icon lastIcon;
    std::string lblMes;
};

TEST_F(Moves, TheThreeEndingsOfAMove)
{
    const EndingCase cases[] = {
        {"turn passes",
         3,
         1,
         {},
         false,
         false,
         2,
         "Внимание ! Игрок Аня врезался!.",
         Icon::Information,
         "Аня сгинул самостоятельно!"},
        {"turn passes and wraps",
         4,
         4,
         {},
         false,
         false,
         1,
         "Внимание ! Игрок Гоша врезался!.",
         Icon::Information,
         "Гоша сгинул самостоятельно!"},
        {"turn passes over the dead",
         5,
         2,
         {3, 4},
         false,
         false,
         5,
         "Внимание ! Игрок Боря врезался!.",
         Icon::Information,
         "Боря сгинул самостоятельно!"},
        {"the other player wins",
         2,
         1,
         {},
         true,
         true,
         2,
         "Выиграл игрок : Боря",
         Icon::Exclamation,
         "Боря крут!"},
        {"nobody left",
         2,
         1,
         {2},
         false,
         true,
         1,
         "Игра окончена! Последний выживший: Аня",
         Icon::Information,
         "Все забили на игру..."},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearLog();
        startRace(c.players);
        race.ShowPhrases = c.phrases;
        race.WeaponUsed = true;
        for (int d : c.deadBefore) {
            race.G[d].Alive = false;
        }
        race.CurG = c.mover;
        put(c.mover, 2100, 3000);

        press('4'); // off the left edge

        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().text, c.lastBox);
        EXPECT_EQ(host.boxes.back().icon, c.lastIcon);
        if (c.phrases) {
            ASSERT_GE(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[1].icon, Icon::None);
            EXPECT_EQ(host.boxes[1].text.rfind(kNames[c.mover], 0), 0u);
        }
        EXPECT_EQ(st().lblMes, c.lblMes);
        EXPECT_EQ(board->closed(), c.closed);
        EXPECT_EQ(host.closes, c.closed ? 1 : 0);
        EXPECT_EQ(race.CurG, c.nextCurG);
        if (!c.closed) {
            EXPECT_TRUE(race.InputLock);
            EXPECT_FALSE(race.WeaponUsed);
            EXPECT_FALSE(st().weaponControlsEnabled);
            EXPECT_TRUE(running(Timer::Pause));
            EXPECT_FALSE(running(Timer::TargTimer));
            EXPECT_EQ(st().lbl, "Переход хода. Обождите...");
        } else {
            EXPECT_FALSE(host.wasStarted(Timer::Pause));
            for (bool r : st().timerRunning) {
                EXPECT_FALSE(r);
            }
        }
    }
}

} // namespace
} // namespace game::test
