/*
 * Plays one move, saves the race through the save window, then drops the whole program, starts a
 * new one and loads the file back. The racers, the turn and the settings must come through
 * unchanged. What the second run is checked against is a copy of the race taken before the first
 * one was dropped.
 */
#include "fixture.h"

#include "ui/board/saveloadwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

class SaveLoadSmoke : public ProgramTest {
  protected:
    // Compares the full text, dots and any & included; null if no action has it.
    QAction* menuItem(QWidget* window, const QString& text)
    {
        for (QAction* a : window->findChildren<QAction*>()) {
            if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
};

TEST_F(SaveLoadSmoke, ARaceSavedHalfwayComesBackAfterARestart)
{
    start();
    findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"))->click();
    QTest::keyClick(board(), '6');
    // Fired by hand to end the pause between turns at once; until then the race can't be saved.
    board()->fireTimer(game::Timer::TurnPause);
    ASSERT_TRUE(board()->board().canSave());
    menuItem(board(), QStringLiteral("Сохранить гонку..."))->trigger();
    ui::SaveLoadWindow* w = program_->saveLoadWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Сохранить игру"));
    EXPECT_FALSE(board()->isEnabled());
    findByText<QLineEdit>(w, QStringLiteral("Имя файла"))->setText(QStringLiteral("half"));
    findByText<QPushButton>(w, QStringLiteral("Сохранить"))->click();
    ASSERT_TRUE(waitUntil([&] { return !program_->saveLoadWindow(); }));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("half.buz"))));
    const game::Race saved = board()->board().race();

    program_.reset();
    // Windows waiting for deferred deletion are removed before the next program starts.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    start();
    findByText<QPushButton>(&dialog(), QStringLiteral("Загрузить гонку..."))->click();
    w = program_->saveLoadWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Загрузить игру"));
    findByText<QLineEdit>(w, QStringLiteral("Имя файла"))->setText(QStringLiteral("half"));
    findByText<QPushButton>(w, QStringLiteral("Загрузить"))->click();
    ASSERT_TRUE(waitUntil([&] { return boardBegun(); }));
    const game::Race& loaded = board()->board().race();
    EXPECT_EQ(loaded.racers, saved.racers);
    EXPECT_EQ(loaded.current, saved.current);
    EXPECT_EQ(loaded.settings, saved.settings);
}

} // namespace
