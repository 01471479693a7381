// The board window as a window: its size when it is not maximised and the keys it hands to
// the rules.
#include "fixture.h"

#include "ui/common/twips.h"

#include <QKeyEvent>
#include <QScreen>

namespace {

using game::Point;

// ---- the keys --------------------------------------------------------------------------------

TEST(BoardKeyCodeTest, ArrowsStandForTheirDigitsOnlyWhileThePlayersPlaceThemselves)
{
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool placing;
        std::optional<int> code;
    } cases[] = {
        {"up while placing", Qt::Key_Up, Qt::NoModifier, {}, true, '8'},
        {"down while placing", Qt::Key_Down, Qt::NoModifier, {}, true, '2'},
        {"left while placing", Qt::Key_Left, Qt::NoModifier, {}, true, '4'},
        {"right while placing", Qt::Key_Right, Qt::NoModifier, {}, true, '6'},
        // The keypad's 8 with NumLock off is the up arrow: it moves the disc as well.
        {"keypad up while placing", Qt::Key_Up, Qt::KeypadModifier, {}, true, '8'},
        // In a race the keypad without NumLock types no digit and does nothing.
        {"up in a race", Qt::Key_Up, Qt::NoModifier, {}, false, std::nullopt},
        {"keypad left in a race", Qt::Key_Left, Qt::KeypadModifier, {}, false, std::nullopt},
        {"a digit in a race", Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), false, '7'},
        {"a keypad digit while placing", Qt::Key_3, Qt::KeypadModifier, QStringLiteral("3"), true,
         '3'},
        {"Enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true, 13},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), false, 27},
        {"space", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, ' '},
        {"Ctrl+W is the menu's", Qt::Key_W, Qt::ControlModifier, QStringLiteral("\x17"), false,
         std::nullopt},
        {"Ctrl+arrow is nobody's", Qt::Key_Up, Qt::ControlModifier, {}, true, std::nullopt},
        {"a key that types nothing", Qt::Key_F5, Qt::NoModifier, {}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::boardKeyCode(c.key, c.modifiers, c.text, c.placing), c.code) << c.what;
    }
}

class BoardWindowTest : public ProgramTest {
  protected:
    void answerEverything()
    {
        ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
    }
};

TEST_F(BoardWindowTest, TheArrowKeysMoveThePlacementDisc)
{
    game::RaceSettings s;
    s.names = {"Вася", "Петя"};
    s.manualPlacement = true;
    openRace(s);
    ASSERT_TRUE(waitUntil([&] { return state().placementAnnounced; }));
    answerEverything();
    const struct {
        Qt::Key key;
        Point to;
    } steps[] = {
        {Qt::Key_Right, {1, 0}}, {Qt::Key_Right, {2, 0}}, {Qt::Key_Down, {2, 1}},
        {Qt::Key_Left, {1, 1}},  {Qt::Key_Up, {1, 0}},
    };
    for (const auto& step : steps) {
        QTest::keyClick(board(), step.key);
        EXPECT_EQ(state().placementMarker, step.to) << step.key;
    }
    // At the edge an arrow is refused as its digit is.
    boxes_.clear();
    QTest::keyClick(board(), Qt::Key_Up);
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    EXPECT_EQ(boxes_.seen()[0].text, QStringLiteral("Однако, за границу нельзя вылезать!"));
    EXPECT_EQ(state().placementMarker, (Point{1, 0}));

    // Fixed, and in the race that follows the arrows do nothing.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(board(), Qt::Key_Right);
    }
    QTest::keyClick(board(), Qt::Key_Return);
    answerEverything();
    QTest::keyClick(board(), Qt::Key_Down);
    QTest::keyClick(board(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return state().phase == game::BoardPhase::Racing; }));
    answerEverything();
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
    EXPECT_EQ(race().racers[1].position, (Point{8, 1}));
    ASSERT_FALSE(race().keyboardLocked());
    QTest::keyClick(board(), Qt::Key_Right);
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
    EXPECT_FALSE(board()->timerActive(game::Timer::TurnPause)) << "no move was made";
}

// ---- the size --------------------------------------------------------------------------------

TEST(RestoredSizeTest, TheSizeAsMadeOrTheScreensWhenSmaller)
{
    const struct {
        QSize available;
        QMargins frame;
        QSize client;
    } cases[] = {
        {{1920, 1040}, {}, {584, 409}},
        {{1920, 1040}, {1, 20, 1, 5}, {582, 384}}, // the frame counts in the size
        {{1024, 768}, {1, 20, 1, 1}, {582, 388}},
        {{500, 380}, {1, 20, 1, 5}, {498, 355}}, // a screen smaller than the window
        {{584, 409}, {}, {584, 409}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::restoredClientSize(c.available, c.frame), c.client)
            << c.available.width() << " x " << c.available.height();
    }
}

TEST_F(BoardWindowTest, RestoredItHasItsSizeAsMadeCentredAndKeepsIt)
{
    startRace();
    const QRect area = board()->screen()->availableGeometry();
    ASSERT_TRUE(waitUntil([&] { return board()->isMaximized(); }));
    ASSERT_TRUE(waitUntil([&] { return board()->frameGeometry() == area; }));
    EXPECT_EQ(board()->minimumSize(), QSize(0, 0)) << "maximised, it fills the screen";

    board()->showNormal();
    const QSize made(ui::px(8760), ui::px(6135));
    ASSERT_TRUE(waitUntil([&] { return board()->frameGeometry().size() == made; }))
        << board()->frameGeometry().width() << " x " << board()->frameGeometry().height();
    EXPECT_EQ(board()->minimumSize(), board()->size());
    EXPECT_EQ(board()->maximumSize(), board()->size());
    const QPoint off = board()->frameGeometry().center() - area.center();
    EXPECT_LE(std::abs(off.x()), 1);
    EXPECT_LE(std::abs(off.y()), 1);

    // Its border is fixed: a request for another size changes nothing.
    board()->resize(500, 400);
    processFor(20);
    EXPECT_EQ(board()->frameGeometry().size(), made);

    // And the race goes on in it.
    press('6');
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
}

} // namespace
