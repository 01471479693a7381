// A replay in a window of its own: it comes to the race's own end at every speed, takes no
// key, click or weapon into its rules, shows the race's boxes in a list and the status line
// instead of as boxes, and brings up the results at its end; opened from a race's board, that
// board waits for it.
#include "fixture.h"

#include "game/replaypace.h"
#include "ui/board/boardcanvas.h"
#include "ui/replay/replaywindow.h"
#include "ui/results/resultsflow.h"
#include "ui/results/resultswindow.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>

namespace {

// The tests get a log by playing a live race through the program's own windows, then give it to a
// ReplayWindow, either made directly or opened through flow(). The live race is the measure the
// replay is held to.
class ReplayWindowTest : public ProgramTest {
  protected:
    ui::ResultsFlow& flow() { return *program_->results(); }

    // A race of two people that ends at Вася's third move, played through the windows; its
    // log, and the race and board as it ended.
    struct Played {
        game::RaceLog log;
        game::Race race;
        game::BoardState state;
    };
    // Вася moves with 6, the next player with 5, and Вася's 7 ends the race. With the velocity (1,
    // 0) that 6 gave him, 7 makes it (0, -1), which takes him over the top edge from row 0. The
    // wait has to come before the return: the watcher writes into the local p by reference.
    Played playShortRace()
    {
        Played p;
        startRace();
        press('6');
        endPause();
        press('5');
        endPause();
        p.log = board()->board().log();
        // The board window goes away once the race has ended, so its log, race and state must be
        // copied while events still arrive. Each reported event overwrites the copies, which
        // leaves those of the last one.
        QPointer<ui::BoardWindow> w = board();
        w->watch([&](const game::Event&) {
            p.log = w->board().log();
            p.race = w->board().race();
            p.state = w->board().state();
        });
        press('7'); // up and to the left, and off the board
        EXPECT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
        return p;
    }

    static QStringList items(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
};

TEST_F(ReplayWindowTest, ComesToTheRacesOwnEndAtEverySpeed)
{
    const Played played = playShortRace();
    // Guards the reference itself: had the copies been taken before the race closed, the
    // comparisons below would hold the replay to a race still under way.
    ASSERT_TRUE(played.state.phase == game::BoardPhase::Closed);
    for (int speed : {16, 4, 1}) {
        SCOPED_TRACE(speed);
        auto* w = new ui::ReplayWindow(played.log, QStringLiteral("Просмотр"));
        QSignalSpy ended(w, &ui::ReplayWindow::reachedEnd);
        w->setSpeed(speed);
        w->show();
        EXPECT_TRUE(w->playing()) << "it plays as it opens";

        // Its waits are the race's pace at that speed: the second event is Вася's key, which
        // came before the blink's first tick.
        ASSERT_TRUE(waitUntil([&] { return w->replay().position() >= 1; }));
        // The wait above polls, so at speed 16 the replay may already be past position 1, and the
        // next delay would then belong to another event.
        if (w->replay().position() == 1) {
            const int blink = game::timerInterval(game::Timer::Blink);
            // Division rounded to the nearest whole: an interval of 250 at speed 4 would give (250
            // + 2) / 4 = 63, where plain division gives 62. At speed 1 nothing is added, since 1 /
            // 2 is 0.
            EXPECT_EQ(w->nextDelayMs(), (blink + speed / 2) / speed);
        }
        ASSERT_TRUE(waitUntil([&] { return w->replay().atEnd(); }, 20000));
        EXPECT_EQ(w->replay().board().race(), played.race);
        EXPECT_EQ(w->replay().board().state(), played.state);
        EXPECT_FALSE(w->playing());
        // Lets the event loop run on after the end, so that a second reachedEnd would be counted
        // too.
        processFor(20);
        EXPECT_EQ(ended.count(), 1);
        delete w;
    }
}

TEST_F(ReplayWindowTest, NoKeyClickOrWeaponReachesItsRules)
{
    const Played played = playShortRace();
    auto* w = new ui::ReplayWindow(played.log, QStringLiteral("Просмотр"));
    w->show();
    w->pause();
    // Before the race has begun a key might be ignored for that reason alone, so the replay is
    // stepped to a point where a live board would take a move.
    for (int i = 0; i < 3; ++i) {
        w->stepOnce(); // the race has begun: Вася's turn
    }
    const size_t at = w->replay().position();
    const game::Race race = w->replay().board().race();
    const game::BoardState state = w->replay().board().state();
    // The live race put its own boxes into the list; without this the check for none would fail.
    boxes_.clear();

    ui::BoardCanvas* canvas = w->canvas();
    ASSERT_NE(canvas, nullptr);
    // Sent to the window and to the canvas in it, since either could be the one that handles keys.
    for (Qt::Key key : {Qt::Key_6, Qt::Key_5, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return}) {
        QTest::keyClick(w, key);
        QTest::keyClick(canvas, key);
    }
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    const game::Racer& vasya = race.racers[0];
    for (const game::Point node : {vasya.position + vasya.velocity, vasya.position}) {
        QTest::mouseClick(canvas, Qt::LeftButton, {},
                          canvas->boardGeometry().centre(node).toPoint());
    }
    processFor(50);

    EXPECT_EQ(w->replay().position(), at);
    EXPECT_EQ(w->replay().board().race(), race);
    EXPECT_EQ(w->replay().board().state(), state);
    EXPECT_TRUE(boxes_.seen().empty()) << "no box came up";
    EXPECT_EQ(windowTitled(QStringLiteral("Бузилки: Weapon Manager")), nullptr);
    delete w;
}

TEST_F(ReplayWindowTest, TheRacesBoxesAreAListAndTheStatusLine)
{
    const Played played = playShortRace();
    // What the live race showed in boxes is the reference for the list, so the replay's messages
    // must match in text and in order.
    const QStringList said = boxes_.texts();
    ASSERT_EQ(said, (QStringList{QStringLiteral("Внимание ! Игрок Вася врезался!."),
                                 QStringLiteral("Выиграл игрок : Петя")}));
    boxes_.clear();
    auto* w = new ui::ReplayWindow(played.log, QStringLiteral("Просмотр"));
    w->show();
    w->toEnd();
    processFor(50);
    EXPECT_TRUE(boxes_.seen().empty()) << "the replay opens no box";
    auto* list = findByText<QListWidget>(w, QStringLiteral("Сообщения гонки"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(items(list), said);
    EXPECT_TRUE(showsText(w, QStringLiteral("Сообщение: Выиграл игрок : Петя")));
    // QString::arg replaces every occurrence of the lowest marker, so one call fills both places:
    // 12 events read "Событие 12 из 12".
    EXPECT_TRUE(showsText(w, QStringLiteral("Событие %1 из %1").arg(played.log.events.size())));
    for (const char* control : {"Пуск", "Шаг", "В конец"}) {
        auto* b = findByText<QAbstractButton>(w, QString::fromUtf8(control));
        ASSERT_NE(b, nullptr) << control;
        EXPECT_FALSE(b->isEnabled()) << control << ": nothing is left to play";
    }
    delete w;
}

TEST_F(ReplayWindowTest, PausesStepsAndBringsUpTheResultsAtItsEnd)
{
    playShortRace();
    ASSERT_NE(flow().resultsWindow(), nullptr);
    // Copied now, because opening the replay takes the results window away.
    const game::RaceResults live = flow().resultsWindow()->race().results();
    ASSERT_TRUE(click(flow().resultsWindow(), QStringLiteral("Просмотреть запись")));
    ui::ReplayWindow* w = flow().replayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    flushDeletes();
    EXPECT_EQ(flow().resultsWindow(), nullptr) << "they come back at the end";

    ASSERT_TRUE(click(w, QStringLiteral("Пауза")));
    EXPECT_FALSE(w->playing());
    const size_t at = w->replay().position();
    processFor(700);
    EXPECT_EQ(w->replay().position(), at) << "paused";
    ASSERT_TRUE(click(w, QStringLiteral("Шаг")));
    EXPECT_EQ(w->replay().position(), at + 1);
    EXPECT_FALSE(w->playing());
    // The speed is changed while paused, and must still hold once play goes on.
    ASSERT_TRUE(click(w, QStringLiteral("×16")));
    ASSERT_TRUE(click(w, QStringLiteral("Пуск")));
    EXPECT_TRUE(w->playing());
    EXPECT_EQ(w->speed(), 16);
    ASSERT_TRUE(click(w, QStringLiteral("В конец")));
    EXPECT_TRUE(w->replay().atEnd());

    ui::ResultsWindow* results = flow().resultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->race().results(), live) << "the same results from the log";
    EXPECT_TRUE(findByText<QAbstractButton>(results, QStringLiteral("Ещё раз"))->isEnabled());
}

TEST_F(ReplayWindowTest, FromARacesMenuTheRaceWaitsForIt)
{
    // A finished race comes first so that there is a last race for the file dialog to offer during
    // the second one.
    playShortRace();
    startRace();
    press('6');
    endPause();
    QPointer<ui::BoardWindow> live = board();
    QAction* item = menuItem(live, QStringLiteral("Просмотреть запись..."));
    ASSERT_NE(item, nullptr);
    item->trigger();
    QFileDialog* files = flow().fileDialog();
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(live->isEnabled()) << "the board takes nothing while the file is chosen";
    EXPECT_TRUE(live->board().state().held);
    // QFileDialog has accept() protected; through the base class QDialog it is public, and the
    // virtual call still reaches the file dialog's own.
    static_cast<QDialog*>(files)->accept(); // the last race, offered
    ui::ReplayWindow* w = flow().replayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(live->isEnabled()) << "nor while the replay is up";
    w->toEnd();
    ui::ResultsWindow* results = flow().resultsWindow();
    ASSERT_NE(results, nullptr);
    auto* again = findByText<QAbstractButton>(results, QStringLiteral("Ещё раз"));
    EXPECT_FALSE(again->isEnabled()) << "another race is on";
    EXPECT_EQ(again->toolTip(), QStringLiteral("Сначала закончите текущую гонку"));
    results->close();
    w->close();
    flushDeletes();
    ASSERT_FALSE(live.isNull());
    EXPECT_TRUE(live->isEnabled());
    EXPECT_FALSE(live->board().state().held);
    EXPECT_FALSE(live->board().closed()) << "the race goes on";

    // A file chosen and cancelled gives the board back at once.
    item->trigger();
    ASSERT_NE(flow().fileDialog(), nullptr);
    EXPECT_FALSE(live->isEnabled());
    static_cast<QDialog*>(flow().fileDialog())->reject();
    EXPECT_TRUE(live->isEnabled());
}

} // namespace
