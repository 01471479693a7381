/*
 * Plays one two-player race through the real windows, from the start button in the dialog to the
 * winner's box and back to the dialog.
 */
#include "fixture.h"

#include "ui/board/boardcanvas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SmokeTest : public ProgramTest {};

TEST_F(SmokeTest, ARaceStartedFromTheDialogIsPlayedWithKeysToItsWinner)
{
    start();
    ASSERT_TRUE(dialog().isVisible());
    auto* startButton = findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"));
    ASSERT_NE(startButton, nullptr);
    startButton->click();
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(dialog().isVisible());
    const game::Race& race = board()->board().race();
    EXPECT_EQ(race.playerCount(), 2);
    // Player 0 rides right along the top row until he leaves the board.
    for (int turn = 0; turn < 40 && board() && !board()->board().closed(); ++turn) {
        // The board is fetched afresh each turn because its window may be gone once the race ends;
        // the cap of 40 turns makes an endless race fail below instead of hanging.
        const int who = board()->board().race().current;
        QTest::keyClick(board(), who == 0 ? '6' : '5');
        // The null test comes first, as the later conditions dereference the board.
        waitUntil([&] { return !board() || board()->board().closed() ||
                                 board()->board().race().keyboard == game::Keyboard::Free ||
                                 board()->timerActive(game::Timer::TurnPause); });
        if (board() && board()->timerActive(game::Timer::TurnPause)) {
            // Firing the pause by hand hands over the turn without waiting out its interval.
            board()->fireTimer(game::Timer::TurnPause);
        }
    }
    ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
    EXPECT_TRUE(boxes_.texts().contains(QStringLiteral("Выиграл игрок : Торпеда")))
        << boxes_.texts().join(QStringLiteral(" | ")).toStdString();
}

} // namespace
