// Mines: where a key lays one, the first and the second, their stamps on the board, and what
// the moves after it see.
#include "weaponsfixture.h"

using namespace game;
using namespace gametest;

namespace {

class Mines : public WeaponTest {};

// Names Боря alone, so the tests that expect it place him as the only player within reach of the
// mine.
const std::string kBlast = "БУМ!!!!     Игрок Боря получил осколочное ранение!";

// Gives the nodes in the order the stamps were drawn, so the tests can check the order of laying
// too. It reads the drawing and not the racers' mines, and the two can differ.
std::vector<Point> stamps(const Drawing& d)
{
    std::vector<Point> out;
    for (const MineStamp& m : marksOf<MineStamp>(d)) {
        out.push_back(m.at);
    }
    return out;
}

TEST_F(Mines, OneKeyAwayOrOnTheOwnNode)
{
    struct Case {
        int key;
        Point at;
    };
    // The digits point as on a numeric keypad, and both 5 and the space bar mean his own node. He
    // has a velocity of (1,0), which must not count: key 5 lays the mine at (15,10), not at
    // (16,10).
    const Case cases[] = {{'5', {15, 10}}, {' ', {15, 10}}, {'9', {16, 9}},
                          {'1', {14, 11}}, {'6', {16, 10}}, {'8', {15, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(char(c.key));
        // A fresh host for each key, so that the check for no boxes covers this round alone.
        host = FakeHost{};
        startWith(smallRace(2), {{0, {15, 10}, 10, true, {1, 0}}, {1, {29, 19}}});
        arm(Weapon::Mine);

        key(c.key);

        const Racer& me = race().racers[0];
        EXPECT_EQ(me.laidMines[0], std::optional<Point>(c.at));
        EXPECT_FALSE(me.laidMines[1].has_value());
        // This counts the mines he still has, not those he has laid: it starts at 2.
        EXPECT_EQ(me.mines, 1);
        EXPECT_EQ(stamps(state().drawing), std::vector<Point>{c.at});
        EXPECT_EQ(me.position, (Point{15, 10})) << "laying is not moving";
        expectBackToMoving();
        EXPECT_TRUE(host.shown.empty());
    }
}

TEST_F(Mines, FirstThenSecondThenNone)
{
    startWith(smallRace(2), {{0, {15, 10}}, {1, {29, 19}}});
    const WeaponWindowView full = board->weaponWindowView();
    EXPECT_EQ(full.mines, 2);
    EXPECT_TRUE(full.mineEnabled);

    arm(Weapon::Mine);
    key('9');
    EXPECT_EQ(race().racers[0].mines, 1);
    board->handle(game::WeaponChosen{Weapon::Mine});
    EXPECT_EQ(race().armed, Weapon::None) << "one weapon a turn";

    // The mine at (16,9) reaches the nodes next to it, and (14,10) is two columns away, so his own
    // move does not set it off.
    playRound('4'); // to (14,10), away from the mine
    const WeaponWindowView one = board->weaponWindowView();
    EXPECT_EQ(one.mines, 1);
    EXPECT_TRUE(one.mineEnabled);
    arm(Weapon::Mine);
    key('1');

    const Racer& me = race().racers[0];
    // The slots fill in the order of laying, and the second mine leaves the first where it is.
    // From (14,10) key 1 lays it at (13,11).
    EXPECT_EQ(me.laidMines[0], std::optional<Point>(Point{16, 9}));
    EXPECT_EQ(me.laidMines[1], std::optional<Point>(Point{13, 11}));
    EXPECT_EQ(me.mines, 0);
    EXPECT_EQ(stamps(state().drawing), (std::vector<Point>{{16, 9}, {13, 11}}));

    playRound('8'); // to (13,9), clear of both
    const WeaponWindowView none = board->weaponWindowView();
    EXPECT_EQ(none.mines, 0);
    EXPECT_FALSE(none.mineEnabled);
    EXPECT_TRUE(none.bazookaEnabled);
    // With none left the choice is refused outright. Were it accepted, the next key would be taken
    // as a place for a mine and not as a move.
    board->handle(game::WeaponChosen{Weapon::Mine});
    EXPECT_EQ(race().armed, Weapon::None);
    EXPECT_EQ(race().racers[0].laidMines[1], std::optional<Point>(Point{13, 11}));
}

// Every race's board draws its mines where they are laid, also after an earlier race.
TEST_F(Mines, StampsOfASecondRace)
{
    startWith(smallRace(2), {{0, {15, 10}}, {1, {29, 19}}});
    arm(Weapon::Mine);
    key('9');
    ASSERT_EQ(stamps(state().drawing), (std::vector<Point>{Point{16, 9}}));

    // The player starts elsewhere this time, so a stamp left from the first race at (16,9) could
    // not be mistaken for the new one at (21,6).
    startWith(smallRace(3), {{0, {20, 5}}, {1, {29, 19}}, {2, {7, 19}}});
    EXPECT_TRUE(stamps(state().drawing).empty());
    arm(Weapon::Mine);
    key('3');
    EXPECT_EQ(stamps(state().drawing), (std::vector<Point>{Point{21, 6}}));
    EXPECT_EQ(race().racers[0].laidMines[0], std::optional<Point>(Point{21, 6}));
}

TEST_F(Mines, NextToAPlayerItGoesOffAtTheEndOfTheLayersMove)
{
    // Боря at (17,10) is next to the mine from the moment it is laid, yet mines are judged only
    // when a move ends. By then the layer is at (14,10), two columns from it, and keeps his 10
    // lives while Боря loses 5.
    startWith(smallRace(3), {{0, {15, 10}}, {1, {17, 10}}, {2, {29, 19}}});
    arm(Weapon::Mine);
    key('6'); // on (16,10), next to Боря
    EXPECT_TRUE(host.shown.empty()) << "laying sets nothing off";
    EXPECT_EQ(race().racers[1].lives, 10);

    key('4'); // the layer goes to (14,10), out of its reach

    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, kBlast);
    EXPECT_EQ(topBox().icon, Icon::Exclamation);
    EXPECT_EQ(state().mineExplosion, std::optional<Point>(Point{16, 10}));
    answer();
    EXPECT_EQ(race().racers[1].lives, 5);
    EXPECT_EQ(race().racers[0].lives, 10);
    EXPECT_FALSE(race().racers[0].laidMines[0].has_value()) << "gone off";
    EXPECT_EQ(stamps(state().drawing), (std::vector<Point>{Point{16, 10}}))
        << "its stamp stays on the board";
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
}

TEST_F(Mines, OneCellOutsideTheBoardItCoversTheEdge)
{
    // The leftmost column is 7, so key 4 lays the mine at (6,10), where no player can stand. It is
    // accepted there and still reaches Боря at (7,11), diagonally next to it.
    startWith(smallRace(3), {{0, {7, 10}}, {1, {7, 11}}, {2, {29, 19}}});
    arm(Weapon::Mine);
    key('4');
    ASSERT_EQ(race().racers[0].laidMines[0], std::optional<Point>(Point{6, 10}));

    key('6'); // to (8,10), two cells from the mine
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kBlast});
    answerAll();
    EXPECT_EQ(race().racers[0].lives, 10);
    EXPECT_EQ(race().racers[1].lives, 5) << "the edge node next to the mine is in its reach";
}

TEST_F(Mines, ClearingTheTracesRemovesTheStampsNotTheMine)
{
    // Боря gets 20 lives instead of 10, and the blast takes a fixed 5 from him, which leaves 15.
    startWith(smallRace(3), {{0, {15, 10}}, {1, {17, 10}, 20}, {2, {29, 19}}});
    arm(Weapon::Mine);
    key('6');
    ASSERT_EQ(stamps(state().drawing).size(), 1u);

    board->handle(game::CommandGiven{game::Command::ClearTraces});
    EXPECT_TRUE(stamps(state().drawing).empty());
    // The stamp is only a picture: the mine itself is kept with the racer, so it still goes off at
    // the end of the next move.
    EXPECT_EQ(race().racers[0].laidMines[0], std::optional<Point>(Point{16, 10}));

    key('4');
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kBlast});
    answerAll();
    EXPECT_EQ(race().racers[1].lives, 15);
}

} // namespace
