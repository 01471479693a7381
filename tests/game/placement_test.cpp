// Manual placement: the players choose their start nodes with the placement frame.
#include "boardfixture.h"

namespace game::test {
namespace {

const std::string kOutside = "Однако, за границу нельзя вылезать!";

class Placement : public BoardTest {
  protected:
    void begin(int n, int16_t mw = 29, int16_t mh = 19)
    {
        createBoard(n, mw, mh, false);
        race.SelTargOn = true;
        board->FLoad();
        host.clearLog();
    }

    void pressTimes(char key, int times)
    {
        for (int i = 0; i < times; ++i) {
            press(key);
        }
    }

    // The node the frame designates.
    std::pair<int32_t, int32_t> node() const
    {
        const ControlRect& t = board->state().shpTarg;
        return {t.left + 150, t.top + 150};
    }
};

TEST_F(Placement, Start)
{
    createBoard(3, 29, 19, false);
    bool lockedInSecondBox = true, frameInSecondBox = false;
    host.duringBoxNumber(1, [&] {
        lockedInSecondBox = race.InputLock;
        frameInSecondBox = st().shpTarg.visible;
    });

    board->FLoad();

    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text,
              "Сейчас вам потребуется расставить 3 игроков. Используйте для этого правую часть "
              "клавиатуры (стрелки - движение, Enter-готово). Убедитесь, что NumLock включен.");
    EXPECT_EQ(host.boxes[1].text, "Сейчас вам потребуется выбрать позицию игрока: Аня");
    EXPECT_EQ(host.boxes[0].icon, Icon::Information);
    EXPECT_EQ(host.boxes[1].icon, Icon::Information);
    EXPECT_FALSE(lockedInSecondBox);
    EXPECT_TRUE(frameInSecondBox);
    EXPECT_EQ(st().shpTarg, (ControlRect{-150, -150, 255, 255, true}));
    EXPECT_FALSE(st().lblVisible);
    EXPECT_EQ(st().caption, "Krelvox Бузилки Сшибайка - расположение игрока: Аня");
    EXPECT_FALSE(race.InputLock);
    EXPECT_TRUE(host.started.empty()) << "no blink, no frame, no watchdog";
    EXPECT_TRUE(host.circles().empty());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(std::make_pair(race.G[i].CX, race.G[i].CY), std::make_pair(-1, -1));
    }
}

TEST_F(Placement, FrameStaysWithinTheLimits)
{
    struct Case {
        const char* what;
        std::vector<std::pair<char, int>> presses; // key, times, before the tested key
        char key;
        bool refused;
        std::pair<int32_t, int32_t> node; // designated afterwards
    };
    const Case cases[] = {
        {"up from the start", {}, '8', true, {0, 0}},
        {"left from the start", {}, '4', true, {0, 0}},
        {"up-left from the start", {}, '7', true, {0, 0}},
        {"down-left from the start", {}, '1', true, {0, 0}},
        {"key 5 stays silently", {}, '5', false, {0, 0}},
        {"down-right from the start", {}, '3', false, {300, 300}},
        {"seven steps right reach the board", {{'6', 6}}, '6', false, {2100, 0}},
        {"the right-most column 18", {{'6', 17}}, '6', false, {5400, 0}},
        {"not column 19", {{'6', 18}}, '6', true, {5400, 0}},
        {"the bottom row 10", {{'2', 9}}, '2', false, {0, 3000}},
        {"not row 11", {{'2', 10}}, '2', true, {0, 3000}},
        {"not past the bottom-right corner", {{'3', 10}, {'6', 8}}, '3', true, {5400, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(2, 18, 10);
        for (const auto& [k, times] : c.presses) {
            pressTimes(k, times);
        }
        ASSERT_TRUE(host.boxes.empty()) << "the way there is free";

        press(c.key);

        if (c.refused) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, kOutside);
            EXPECT_EQ(host.boxes[0].icon, Icon::Exclamation);
        } else {
            EXPECT_TRUE(host.boxes.empty());
        }
        EXPECT_EQ(node(), c.node);
        EXPECT_FALSE(race.InputLock);
        EXPECT_TRUE(st().shpTarg.visible);
    }
}

TEST_F(Placement, EachPlayerFixesHisNode)
{
    begin(3);
    pressTimes('6', 7);
    press(13);

    EXPECT_EQ(std::make_pair(race.G[1].CX, race.G[1].CY), std::make_pair(2100, 0));
    EXPECT_EQ(race.CurG, 2);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Позиция игрока Аня определена.\r\n\r\n"
                                  "Сейчас надо будет выбрать позицию игрока: Боря");
    EXPECT_EQ(host.boxes[0].icon, Icon::Information);
    EXPECT_EQ(st().caption, "Krelvox Вжухалки 2000 - расположение игрока: Боря");
    const std::vector<Draw> discs = host.circles();
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(std::make_pair(discs[0].x1, discs[0].y1), std::make_pair(2100, 0));
    EXPECT_EQ(discs[0].fill, colorOf(1));
    EXPECT_FALSE(race.InputLock);
    EXPECT_TRUE(st().shpTarg.visible) << "the frame stays where it was left";
    EXPECT_EQ(node(), std::make_pair(2100, 0));

    // the next player on the same node is refused and goes on choosing
    host.clearLog();
    press(13);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Это место уже занято игроком : Аня");
    EXPECT_EQ(host.boxes[0].icon, Icon::None);
    EXPECT_EQ(race.CurG, 2);
    EXPECT_EQ(std::make_pair(race.G[2].CX, race.G[2].CY), std::make_pair(-1, -1));
    EXPECT_FALSE(race.InputLock);
}

TEST_F(Placement, LastPlayerStartsTheRace)
{
    begin(3);
    pressTimes('3', 2); // (600, 600)
    press(13);
    press('6'); // (900, 600)
    press(13);
    press(13); // player 3 on player 2's node
    ASSERT_EQ(host.boxes.back().text, "Это место уже занято игроком : Боря");
    press('2'); // (900, 900)
    host.clearLog();

    press(13);

    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes[0].text, "Игроки расставлены.");
    EXPECT_EQ(host.boxes[0].icon, Icon::None);
    EXPECT_EQ(host.boxes.size(), 1u) << "the race begins without the placement boxes";
    EXPECT_TRUE(race.Placed);
    EXPECT_FALSE(st().shpTarg.visible);
    EXPECT_EQ(race.CurG, 1);
    EXPECT_EQ(std::make_pair(race.G[3].CX, race.G[3].CY), std::make_pair(900, 900));
    EXPECT_TRUE(st().lblVisible);
    EXPECT_EQ(st().lbl, "Ходит игрок : Аня");
    EXPECT_TRUE(running(Timer::TargTimer));
    EXPECT_TRUE(running(Timer::NTTimer));
    EXPECT_FALSE(race.InputLock);
    expectFrame(st(), 300, 300); // centred on player 1's node
    EXPECT_EQ(st().caption, "Krelvox® Бузилки™ Сшибайка - число играющих: 3, число погибших: 0");
    // the grid is drawn again, which wipes the placement markers, then all three markers
    ASSERT_FALSE(host.draws.empty());
    EXPECT_EQ(host.draws[0].kind, Draw::Kind::Clear);
    EXPECT_EQ(host.circles().size(), 3u);
}

TEST_F(Placement, ANodeLeftOfTheBoardEndsTheFirstMove)
{
    begin(2);
    press(13); // player 1 on node (0, 0)
    press('6');
    press(13); // player 2 on node (300, 0)
    ASSERT_TRUE(race.Placed);
    host.clearLog();

    press('9'); // to (300, -300): off the board
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes[0].text, "Внимание ! Игрок Аня врезался!.");
    EXPECT_EQ(host.boxes.back().text, "Выиграл игрок : Боря");
    EXPECT_TRUE(board->closed());
}

} // namespace
} // namespace game::test
