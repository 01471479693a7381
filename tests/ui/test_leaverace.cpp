// A race in progress left for a saved one: the old race ends with its window, before the
// window is deleted, so that nothing it still receives runs its rules.
#include "fixture.h"

#include "ui/board/saveloadwindow.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

class LeaveRaceTest : public ProgramTest {
  protected:
    // Types a name into the save/load window and presses its button, the way a player does.
    void useFile(const QString& name, const QString& button)
    {
        ui::SaveLoadWindow* w = program_->saveLoadWindow();
        ASSERT_NE(w, nullptr);
        findByText<QLineEdit>(w, QStringLiteral("Имя файла"))->setText(name);
        auto* b = findByText<QPushButton>(w, button);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(LeaveRaceTest, ALoadedRaceEndsTheRaceItReplaces)
{
    boxes_.hold(true); // the boxes are answered below, at once
    startRace();
    press('6');
    endPause();
    ASSERT_TRUE(board()->board().canSave());
    menuItem(board(), QStringLiteral("Сохранить гонку..."))->trigger();
    useFile(QStringLiteral("left"), QStringLiteral("Сохранить"));
    flushDeletes();
    ASSERT_EQ(program_->saveLoadWindow(), nullptr) << "saved and closed";

    press('7'); // the race goes on after the save
    endPause();
    QPointer<ui::BoardWindow> old = board();
    menuItem(old, QStringLiteral("Загрузить гонку..."))->trigger();
    ASSERT_TRUE(BoxAnswerer::press(QStringLiteral("Да")));
    useFile(QStringLiteral("left"), QStringLiteral("Загрузить"));
    ASSERT_NE(board(), old.data());

    // The old window waits for its deletion: its race is over, and stays as it was.
    ASSERT_FALSE(old.isNull());
    EXPECT_FALSE(old->isVisible());
    EXPECT_TRUE(old->board().closed());
    for (int t = 0; t < game::kTimerCount; ++t) {
        EXPECT_FALSE(old->timerActive(static_cast<game::Timer>(t))) << "timer " << t;
    }
    const game::Race race = old->board().race();
    const game::BoardState state = old->board().state();
    old->fireTimer(game::Timer::Blink);
    old->fireTimer(game::Timer::Watchdog);
    QTest::keyClick(old, '6');
    EXPECT_TRUE(old->board().race() == race);
    EXPECT_TRUE(old->board().state() == state);
    EXPECT_TRUE(board()->isVisible()) << "the loaded race is played";
    EXPECT_FALSE(dialog().isVisible()) << "the dialog stays away";
    flushDeletes();
    EXPECT_TRUE(old.isNull());
}

} // namespace
