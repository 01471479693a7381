#include "boardfixture.h"

namespace game::test {
namespace {

class CommandsTest : public BoardTest {};

TEST_F(CommandsTest, ClearKeepsTheOldBoardOnTheClipboardAndRedrawsTheLiving)
{
    startRace(3);
    press('3'); // a trail for player 1
    race.G[2].Alive = false;
    host.clearLog();
    race.InputLock = true; // the menus do not care about the lock

    board->mnuItemClear_Click();

    ASSERT_FALSE(host.draws.empty());
    EXPECT_EQ(host.copies, 1);
    EXPECT_EQ(host.draws.front().kind, Draw::Kind::Clear);
    const std::vector<Draw> markers = host.circles();
    ASSERT_EQ(markers.size(), 2u); // players 1 and 3; the dead player 2 gets nothing
    EXPECT_EQ(markers[0].x1, race.G[1].CX);
    EXPECT_EQ(markers[0].fill, colorOf(1));
    EXPECT_EQ(markers[1].x1, race.G[3].CX);
    EXPECT_EQ(markers[1].fill, colorOf(3));
    EXPECT_EQ(host.lines().size(), static_cast<size_t>(29 - 6 + 19)); // the grid alone
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CommandsTest, ClearSaysNothingWhenTheClipboardFails)
{
    startRace(2);
    host.clipboardError = "нет буфера";
    board->mnuItemClear_Click();
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.draws.front().kind, Draw::Kind::Clear);
}

TEST_F(CommandsTest, CopyReportsAFailureWithItsDescription)
{
    startRace(2);
    board->mnuItemCopyToBuf_Click();
    EXPECT_EQ(host.copies, 1);
    EXPECT_TRUE(host.boxes.empty());

    host.clipboardError = "нет буфера";
    board->mnuItemCopyToBuf_Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, Icon::Critical);
    EXPECT_EQ(host.boxes[0].text, "Ошибка при копировании поля в буффер обмена!\r\n\r\nнет буфера");
    EXPECT_TRUE(host.draws.empty());
}

TEST_F(CommandsTest, CloseAsksFirst)
{
    startRace(2);
    host.answers = {Answer::No};
    board->mnuItemExit_Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Выйти из Гонки?");
    EXPECT_EQ(host.boxes[0].icon, Icon::Question);
    EXPECT_EQ(host.boxes[0].buttons, Buttons::YesNo);
    EXPECT_FALSE(board->closed());

    host.answers = {Answer::Yes};
    board->mnuItemExit_Click();
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
}

} // namespace
} // namespace game::test
