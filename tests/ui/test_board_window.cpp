// The board window as a window: its size when it is not maximised, the keys it hands to the
// rules, and where the weapon window opens beside it.
#include "fixture.h"

#include "ui/board/boardcanvas.h"
#include "ui/board/weaponwindow.h"
#include "ui/common/twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>

namespace {

using game::Point;

// ---- the keys --------------------------------------------------------------------------------

TEST(BoardKeyCodeTest, ArrowsStandForTheirDigitsOnlyWhileThePlayersPlaceThemselves)
{
    // Each row is a key press as Qt reports it, and code is what the rules should receive, with
    // nullopt for a key that is not handed on. The keypad modifier must not count against a key as
    // Ctrl does: Key_3 with KeypadModifier still gives '3', while Key_Up with ControlModifier
    // gives nothing.
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<int> code;
    } cases[] = {
        // The arrows are the rules' to read: they move the placement disc, and nothing else.
        {"up", Qt::Key_Up, Qt::NoModifier, {}, game::kArrowUp},
        {"down", Qt::Key_Down, Qt::NoModifier, {}, game::kArrowDown},
        {"left", Qt::Key_Left, Qt::NoModifier, {}, game::kArrowLeft},
        {"right", Qt::Key_Right, Qt::NoModifier, {}, game::kArrowRight},
        // The keypad's 8 with NumLock off is the up arrow.
        {"keypad up", Qt::Key_Up, Qt::KeypadModifier, {}, game::kArrowUp},
        {"a digit", Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), '7'},
        {"a keypad digit", Qt::Key_3, Qt::KeypadModifier, QStringLiteral("3"), '3'},
        {"Enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27},
        {"space", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), ' '},
        {"Ctrl+W is the menu's", Qt::Key_W, Qt::ControlModifier, QStringLiteral("\x17"),
         std::nullopt},
        {"Ctrl+arrow is nobody's", Qt::Key_Up, Qt::ControlModifier, {}, std::nullopt},
        {"a key that types nothing", Qt::Key_F5, Qt::NoModifier, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::boardKeyCode(c.key, c.modifiers, c.text), c.code) << c.what;
    }
}

class BoardWindowTest : public ProgramTest {
  protected:
    // Waits until no message box is open, so that the next key reaches the board and not a box.
    // The ASSERT ends only this helper: after a timeout the calling test goes on, with the failure
    // recorded.
    void answerEverything()
    {
        ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
    }
};

TEST_F(BoardWindowTest, TheArrowKeysMoveThePlacementDisc)
{
    // Two names mean two placements, one after the other, before the race begins.
    game::RaceSettings s;
    s.names = {"Вася", "Петя"};
    s.manualPlacement = true;
    openRace(s);
    // Keys count only once the placement has been announced, and the announcement's box has to be
    // gone before the first arrow is sent.
    ASSERT_TRUE(waitUntil([&] { return state().placementAnnounced; }));
    answerEverything();
    // The rows depend on their order, since each starts where the one before ended. From (0, 0)
    // the disc goes right twice to (2, 0), down to (2, 1), left to (1, 1) and up to (1, 0); rows
    // count downwards.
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
    // The list of boxes was emptied just before the key, so the first one seen belongs to this
    // refused step and not to the placement's announcement.
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    EXPECT_EQ(boxes_.seen()[0].text, QStringLiteral("Однако, за границу нельзя вылезать!"));
    EXPECT_EQ(state().placementMarker, (Point{1, 0}));

    // Fixed, and in the race that follows the arrows do nothing.
    for (int i = 0; i < 7; ++i) {
        // The refused step left the disc at (1, 0), so seven steps right bring it to (8, 0).
        QTest::keyClick(board(), Qt::Key_Right);
    }
    QTest::keyClick(board(), Qt::Key_Return);
    answerEverything();
    // This is the second player's placement. One step down is enough for (8, 1), because his disc
    // starts where the first player was fixed, at (8, 0).
    QTest::keyClick(board(), Qt::Key_Down);
    QTest::keyClick(board(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return state().phase == game::BoardPhase::Racing; }));
    answerEverything();
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
    EXPECT_EQ(race().racers[1].position, (Point{8, 1}));
    // A locked keyboard would swallow the arrow too, and the checks below would then pass without
    // showing that the race ignores arrows.
    ASSERT_FALSE(race().keyboardLocked());
    QTest::keyClick(board(), Qt::Key_Right);
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
    // The position alone would not reveal a move that leaves the player where he is; the pause
    // that follows a move would.
    EXPECT_FALSE(board()->timerActive(game::Timer::TurnPause)) << "no move was made";
}

// ---- the size --------------------------------------------------------------------------------

TEST(RestoredSizeTest, TheSizeAsMadeOrTheScreensWhenSmaller)
{
    // The expected client size is the smaller of 584 x 409 and the available area, taken
    // separately for width and height, less the frame. With margins of 1, 20, 1 and 5 (left, top,
    // right, bottom) that is 584 - 2 = 582 by 409 - 25 = 384; on a 500 x 380 screen it is 498 x
    // 355.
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
    // The window system may apply a change of state or geometry some time after it is asked for,
    // so these are waited for and not read at once.
    ASSERT_TRUE(waitUntil([&] { return board()->isMaximized(); }));
    ASSERT_TRUE(waitUntil([&] { return board()->frameGeometry() == area; }));
    EXPECT_EQ(board()->minimumSize(), QSize(0, 0)) << "maximised, it fills the screen";

    board()->showNormal();
    // At 15 twips to the pixel this is 584 x 409. It is compared with the frame geometry, as the
    // size includes title bar and border.
    const QSize made(ui::px(8760), ui::px(6135));
    ASSERT_TRUE(waitUntil([&] { return board()->frameGeometry().size() == made; }))
        << board()->frameGeometry().width() << " x " << board()->frameGeometry().height();
    // Equal minimum and maximum sizes are what fix the border. They hold the client size, without
    // the frame, and are set only when the window is restored: maximised, the minimum was still 0
    // x 0.
    EXPECT_EQ(board()->minimumSize(), board()->size());
    EXPECT_EQ(board()->maximumSize(), board()->size());
    const QPoint off = board()->frameGeometry().center() - area.center();
    // QRect::center() rounds to whole pixels, so a window and a screen whose sizes differ by an
    // odd number can be a pixel off and still be centred.
    EXPECT_LE(std::abs(off.x()), 1);
    EXPECT_LE(std::abs(off.y()), 1);

    // Its border is fixed: a request for another size changes nothing.
    board()->resize(500, 400);
    // Gives a late resize the time to arrive; without it the size might be read before the request
    // had any effect.
    processFor(20);
    EXPECT_EQ(board()->frameGeometry().size(), made);

    // And the race goes on in it.
    press('6');
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
}

// ---- the weapon window -----------------------------------------------------------------------

TEST(WeaponWindowPlaceTest, BesideTheBoardWhereThereIsRoomElseOverTheFewestPlayers)
{
    // The window is 300 x 300 and keeps a gap of 8 from the board. A board 600 wide puts it at x =
    // 608, where it ends at 908 and fits; one 900 wide would need 1208, so it goes below, at 20 +
    // 350 + 8 = 378. A board starting at y = 500 would push it past 700, so it moves up to 400.
    const QRect area(0, 0, 1000, 700);
    const QSize outer(300, 300);
    // A square of 9 x 9 pixels with (x, y) as its middle pixel.
    auto marker = [](int x, int y) { return QRect(x - 4, y - 4, 9, 9); };
    const struct {
        const char* what;
        QRect board;
        std::vector<QRect> players;
        QPoint place;
    } cases[] = {
        {"room on the right", {0, 20, 600, 400}, {marker(300, 200)}, {608, 20}},
        {"room below only", {0, 20, 900, 350}, {marker(300, 200)}, {0, 378}},
        {"right, pushed up to fit", {0, 500, 600, 150}, {}, {608, 400}},
        {"no room: the top right corner covers nobody",
         {0, 20, 1000, 680},
         {marker(200, 100), marker(900, 650)},
         {700, 0}},
        {"no room: a player in the top right, the bottom right is free",
         {0, 20, 1000, 680},
         {marker(900, 100)},
         {700, 400}},
        {"no room: players in the right corners",
         {0, 20, 1000, 680},
         {marker(900, 100), marker(900, 650)},
         {0, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::weaponWindowPlace(outer, c.board, area, c.players), c.place) << c.what;
    }
}

// The scale as the dialog's list shows it and the same scale as a number. The two must agree,
// since the text sets the board and the number works out how many nodes fit.
struct WeaponPlaceCase {
    const char* scale;
    double factor;
};

class WeaponWindowPlacement : public BoardWindowTest {
  protected:
    // Starts a race through the dialog at that board scale, makes the first move and opens the
    // weapon window with Ctrl+W.
    ui::WeaponWindow* openAt(const WeaponPlaceCase& c, bool fullScreen = false)
    {
        start();
        check(QStringLiteral("Поле на весь экран"), fullScreen);
        auto* combo = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        EXPECT_NE(combo, nullptr);
        // findText() gives -1 for a text that is not in the list, and that would clear the
        // selection, so the case's text must match an entry exactly.
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(c.scale)));
        Choice choice;
        choice.names = {QStringLiteral("Вася"), QStringLiteral("Петя"), QStringLiteral("Коля"),
                        QStringLiteral("Маша")};
        // The dialog's 22 x 19, or as much as the screen holds at that scale.
        const game::BoardRoom room =
            ui::boardRoom(ui::maximisedWindowSize(QGuiApplication::primaryScreen()), c.factor);
        // One less than the room, so that the board is not refused for its size: room for 18
        // columns asks for 17, room for 30 asks for the full 22.
        choice.columns = QString::number(std::min(22, static_cast<int>(room.columns) - 1));
        choice.rows = QString::number(std::min(19, static_cast<int>(room.rows) - 1));
        startRace(choice);
        // Ctrl+W belongs to the menu, and Qt runs a window's shortcuts only while that window is
        // active.
        board()->activateWindow();
        processFor(20);
        QTest::keyClick(board(), Qt::Key_W, Qt::ControlModifier);
        if (!waitUntil(
                [&] { return board()->weaponWindow() && board()->weaponWindow()->isVisible(); })) {
            return nullptr;
        }
        return board()->weaponWindow();
    }

    // The board in screen coordinates, from the canvas's corner to the corner of the last node.
    // The canvas itself may be larger, so its own rectangle would not do for measuring the room
    // beside the board.
    QRect boardOnScreen()
    {
        const ui::BoardGeometry& g = board()->canvas()->boardGeometry();
        const QPointF far = g.corner({race().settings.lastColumn, race().settings.lastRow});
        return QRect(board()->canvas()->mapToGlobal(QPoint(0, 0)),
                     board()->canvas()->mapToGlobal(far.toPoint()));
    }

    // The living players whose markers the window covers.
    QStringList covered(const QRect& frame)
    {
        const ui::BoardGeometry& g = board()->canvas()->boardGeometry();
        QStringList names;
        for (const game::Racer& r : race().racers) {
            const QPoint at = board()->canvas()->mapToGlobal(g.centre(r.position).toPoint());
            // The frame is grown by 3 pixels on each side, so a marker centred just outside still
            // counts: with the left edge at 700, a centre at x = 698 is covered. Players out of
            // the race do not count.
            if (r.alive && frame.adjusted(-3, -3, 3, 3).contains(at)) {
                names << QString::fromStdString(r.name);
            }
        }
        return names;
    }
};

TEST_F(WeaponWindowPlacement, BesideTheBoardAtEveryScale)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const std::vector<WeaponPlaceCase> cases = {{"100 %", 1.0}, {"150 %", 1.5}, {"200 %", 2.0}};
    for (const WeaponPlaceCase& c : cases) {
        SCOPED_TRACE(c.scale);
        ui::WeaponWindow* w = openAt(c);
        ASSERT_NE(w, nullptr);
        const QRect frame = w->frameGeometry();
        const QRect b = boardOnScreen();
        // The place depends on the screen the test runs on, so the figures go into the test
        // report.
        RecordProperty(std::string("place at ") + c.scale,
                       QStringLiteral("%1,%2 %3x%4 beside a board to x %5 on %6x%7")
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(b.right())
                           .arg(area.width())
                           .arg(area.height())
                           .toStdString());
        EXPECT_TRUE(area.contains(frame));
        EXPECT_TRUE(covered(frame).isEmpty()) << covered(frame).join(", ").toStdString();
        // Being beside the board is demanded only where the window fits there. On a smaller screen
        // it is enough that it stays on the screen and covers no player.
        if (area.right() - b.right() >= frame.width()) {
            EXPECT_GT(frame.left(), b.right()) << "the screen has room beside the board";
        }
        // openAt() starts a new program for each scale, so the old one and its windows have to be
        // gone first.
        program_.reset();
        flushDeletes();
    }
}

// The largest board the screen holds leaves no room beside it: the window covers nobody.
TEST_F(WeaponWindowPlacement, OverAFullBoardItCoversNoPlayer)
{
    ui::WeaponWindow* w = openAt({"200 %", 2.0}, true);
    ASSERT_NE(w, nullptr);
    // A refused board would let the check below pass without a real window over a real board.
    ASSERT_FALSE(board()->board().closed()) << "the board was refused";
    EXPECT_TRUE(covered(w->frameGeometry()).isEmpty())
        << covered(w->frameGeometry()).join(", ").toStdString();
}

} // namespace
