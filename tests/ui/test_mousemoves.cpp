// Moves by mouse: a click on one of the nine nodes of the move-choice frame does what that
// direction's key does, at every board scale; elsewhere, or when keys would not be taken, it
// does nothing. During placement a click puts the disc on the node.
#include "fixture.h"

#include "ui/board/boardcanvas.h"
#include "ui/board/weaponwindow.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using game::Point;

// Player 1 at (12, 8) moving (2, 1), so the frame lies around (14, 9); player 2 far away.
game::Race raceUnderWay(std::vector<bool> computer = {false, false})
{
    game::RaceSettings s;
    s.names = {"Вася", "Петя"};
    s.computer = std::move(computer);
    game::Race race = game::newRace(s);
    race.racers[0].position = {12, 8};
    race.racers[0].velocity = {2, 1};
    race.racers[1].position = {25, 15};
    for (game::Racer& r : race.racers) {
        r.moved = true;
    }
    return race;
}

// A board window of its own, with the same seed, so that two of them given the same race and
// the same events end in the same state.
struct Window {
    explicit Window(const game::Race& race, double scale = 1.0)
        : window(std::make_unique<ui::BoardWindow>(race, 777, scale))
    {
        window->begin();
    }
    const game::Board& board() const { return window->board(); }
    ui::BoardCanvas* canvas() const { return window->canvas(); }
    QPoint at(Point node) const { return canvas()->boardGeometry().centre(node).toPoint(); }
    void click(Point node) { QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(node)); }
    void key(int code) { QTest::keyClick(window.get(), static_cast<char>(code)); }
    void arm(const QString& weapon)
    {
        findAction(window.get(), QStringLiteral("Выбрать оружие"))->trigger();
        ASSERT_NE(window->weaponWindow(), nullptr);
        findByText<QPushButton>(window->weaponWindow(), weapon)->click();
    }
    Qt::CursorShape pointerOver(QPoint p)
    {
        QTest::mouseMove(canvas(), p);
        QApplication::processEvents();
        return canvas()->cursor().shape();
    }

    std::unique_ptr<ui::BoardWindow> window;
};

// The node of the frame a keypad digit stands for.
Point nodeOfKey(Point centre, int key)
{
    return centre + game::keyDirection(key);
}

class MouseMoves : public ProgramTest {
  protected:
    // Lets the boxes the rules opened be answered; the texts they showed, in order.
    QStringList answered()
    {
        waitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 2000);
        QStringList t = boxes_.texts();
        boxes_.clear();
        return t;
    }
};

TEST_F(MouseMoves, AClickOnAFrameNodeDoesWhatItsKeyDoes)
{
    for (double scale : {1.0, 1.5, 2.0}) {
        for (int key = '1'; key <= '9'; ++key) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", key " << char(key));
            const game::Race race = raceUnderWay();
            Window byKey(race, scale), byMouse(race, scale);
            ASSERT_EQ(byMouse.board().state().moveFrame, (Point{14, 9}));
            byKey.key(key);
            byMouse.click(nodeOfKey({14, 9}, key));
            const game::Racer& moved = byMouse.board().race().racers[0];
            EXPECT_EQ(moved.position, nodeOfKey({14, 9}, key));
            EXPECT_EQ(moved.velocity, (Point{2, 1} + game::keyDirection(key)));
            EXPECT_EQ(byMouse.board().race(), byKey.board().race());
            EXPECT_EQ(byMouse.board().state(), byKey.board().state());
            EXPECT_TRUE(byMouse.window->timerActive(game::Timer::TurnPause));
        }
    }
}

TEST_F(MouseMoves, ArmedAClickFiresThatWayWithTheKeysRefusals)
{
    const struct {
        QString weapon;
        int key;
        bool refused;
    } cases[] = {
        {QStringLiteral("Выстрелить из ружья"), '5', true}, // not at himself
        {QStringLiteral("Выстрелить из ружья"), '6', false},
        {QStringLiteral("Выстрелить из ружья"), '7', false},
        {QStringLiteral("Запуск ракеты"), '8', true}, // diagonals only
        {QStringLiteral("Запуск ракеты"), '6', true},
        {QStringLiteral("Запуск ракеты"), '3', false},
        {QStringLiteral("Заложить мину"), '4', false},
        {QStringLiteral("Запуск Боевого Свина"), '1', false},
    };
    for (double scale : {1.0, 2.0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << c.weapon.toStdString()
                                            << ", key " << char(c.key));
            const game::Race race = raceUnderWay();
            Window byKey(race, scale), byMouse(race, scale);
            byKey.arm(c.weapon);
            byMouse.arm(c.weapon);
            ASSERT_NE(byMouse.board().race().armed, game::Weapon::None);
            const game::Race armed = byMouse.board().race();
            const game::BoardState aimed = byMouse.board().state();
            // Armed, the frame lies around the player himself.
            ASSERT_EQ(byMouse.board().state().moveFrame, (Point{12, 8}));
            byKey.key(c.key);
            const QStringList keySaid = answered();
            byMouse.click(nodeOfKey({12, 8}, c.key));
            const QStringList mouseSaid = answered();
            EXPECT_EQ(mouseSaid, keySaid);
            EXPECT_EQ(mouseSaid.size(), c.refused ? 1 : 0) << mouseSaid.join('|').toStdString();
            EXPECT_EQ(byMouse.board().race().armed != game::Weapon::None,
                      c.refused || c.weapon != QStringLiteral("Заложить мину"));
            EXPECT_EQ(byMouse.board().race(), byKey.board().race());
            EXPECT_EQ(byMouse.board().state(), byKey.board().state());
            const bool changed =
                !(byMouse.board().race() == armed && byMouse.board().state() == aimed);
            EXPECT_TRUE(changed || !mouseSaid.isEmpty()) << "the click did nothing";
        }
    }
}

TEST_F(MouseMoves, AClickOffTheFrameDoesNothing)
{
    Window w(raceUnderWay(), 1.5);
    const game::Race race = w.board().race();
    const game::BoardState before = w.board().state();
    const ui::BoardGeometry& g = w.canvas()->boardGeometry();
    const QPoint places[] = {
        w.at({16, 9}),
        w.at({14, 11}),
        w.at({12, 7}),
        w.at({12, 8}), // nodes outside the frame
        (g.corner({14, 9}) + QPointF(g.cell() / 2, g.cell() / 2)).toPoint(), // between nodes
        (g.corner({13, 9}) + QPointF(g.cell() / 2, 0)).toPoint(),
        QPoint(60, 200), // the information panel
    };
    for (const QPoint& p : places) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, p);
        EXPECT_EQ(w.board().race(), race);
        EXPECT_EQ(w.board().state(), before);
    }
    // Another button on a frame node does nothing either.
    QTest::mouseClick(w.canvas(), Qt::RightButton, {}, w.at({14, 9}));
    QTest::mouseClick(w.canvas(), Qt::MiddleButton, {}, w.at({15, 9}));
    EXPECT_EQ(w.board().race(), race);
    EXPECT_TRUE(answered().isEmpty());
}

TEST_F(MouseMoves, ClicksCountOnlyWhenKeysWould)
{
    // The pause between turns: the keyboard is locked.
    {
        Window w(raceUnderWay());
        w.key('5');
        ASSERT_TRUE(w.window->timerActive(game::Timer::TurnPause));
        const game::Race paused = w.board().race();
        for (int key = '1'; key <= '9'; ++key) {
            w.click(nodeOfKey({25, 15}, key)); // where the next player's frame will be
            w.click(nodeOfKey({16, 10}, key)); // and where the mover's would be
        }
        EXPECT_EQ(w.board().race(), paused);
    }
    // A box open. The box keeps the mouse from the window; sent to the board all the same,
    // the click is not taken either.
    {
        boxes_.hold(true);
        Window w(raceUnderWay());
        boxes_.script({QStringLiteral("Нет")});
        QTest::keyClick(w.window.get(), Qt::Key_Escape); // shall the race end?
        ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
        ASSERT_TRUE(w.board().boxOpen());
        const game::Race waiting = w.board().race();
        for (int key = '1'; key <= '9'; ++key) {
            const QPointF at = w.at(nodeOfKey({14, 9}, key));
            QMouseEvent press(QEvent::MouseButtonPress, at, w.canvas()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.canvas(), &press);
        }
        EXPECT_EQ(w.board().race(), waiting);
        boxes_.hold(false);
        answered();
        w.click({15, 9}); // the box answered, clicks count again
        EXPECT_EQ(w.board().race().racers[0].position, (Point{15, 9}));
    }
    // A computer's turn.
    {
        Window w(raceUnderWay({true, false}));
        const game::Race race = w.board().race();
        ASSERT_TRUE(w.board().computerToMove());
        for (int key = '1'; key <= '9'; ++key) {
            w.click(nodeOfKey({14, 9}, key));
        }
        EXPECT_EQ(w.board().race(), race);
        EXPECT_EQ(w.pointerOver(w.at({14, 9})), Qt::ArrowCursor);
        EXPECT_TRUE(w.window->timerActive(game::Timer::ComputerTurn));
    }
}

TEST_F(MouseMoves, ThePointerIsAHandOverTheNineNodes)
{
    for (double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        Window w(raceUnderWay(), scale);
        const ui::BoardGeometry& g = w.canvas()->boardGeometry();
        for (int key = '1'; key <= '9'; ++key) {
            EXPECT_EQ(w.pointerOver(w.at(nodeOfKey({14, 9}, key))), Qt::PointingHandCursor)
                << char(key);
        }
        EXPECT_EQ(w.pointerOver(w.at({16, 9})), Qt::ArrowCursor);
        EXPECT_EQ(w.pointerOver((g.corner({14, 9}) + QPointF(g.cell() / 2, 0)).toPoint()),
                  Qt::ArrowCursor);
        // Armed, the nodes around the player himself.
        w.arm(QStringLiteral("Выстрелить из ружья"));
        EXPECT_EQ(w.pointerOver(w.at({13, 9})), Qt::PointingHandCursor);
        EXPECT_EQ(w.pointerOver(w.at({15, 10})), Qt::ArrowCursor);
    }
}

TEST_F(MouseMoves, DuringPlacementAClickPutsTheDiscOnTheNodeAndEnterFixesIt)
{
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        game::RaceSettings s;
        s.names = {"Вася", "Петя"};
        s.manualPlacement = true;
        Window w(game::newRace(s), scale);
        ASSERT_TRUE(waitUntil([&] { return w.board().state().placementAnnounced; }));
        answered();

        w.click({15, 6});
        EXPECT_EQ(w.board().state().placementMarker, (Point{15, 6}));
        EXPECT_EQ(w.pointerOver(w.at({20, 3})), Qt::PointingHandCursor);
        w.click({3, 2}); // under the information panel, where keys can take it as well
        EXPECT_EQ(w.board().state().placementMarker, (Point{3, 2}));
        w.click({15, 6});
        w.click({30, 6});  // past the right edge
        w.click({15, 20}); // past the bottom
        EXPECT_EQ(w.board().state().placementMarker, (Point{15, 6}));
        EXPECT_EQ(w.pointerOver(w.at({30, 6})), Qt::ArrowCursor);
        EXPECT_TRUE(answered().isEmpty());

        QTest::keyClick(w.window.get(), Qt::Key_Return);
        answered();
        EXPECT_EQ(w.board().race().racers[0].position, (Point{15, 6}));
        ASSERT_EQ(w.board().race().current, 1);

        w.click({20, 10});
        QTest::keyClick(w.window.get(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !w.board().race().placing; }));
        answered();
        EXPECT_EQ(w.board().race().racers[1].position, (Point{20, 10}));
        EXPECT_EQ(w.board().state().phase, game::BoardPhase::Racing);
        // And the race is played by mouse from there.
        ASSERT_TRUE(waitUntil([&] { return !w.board().race().keyboardLocked(); }));
        w.click({16, 5});
        EXPECT_EQ(w.board().race().racers[0].position, (Point{16, 5}));
    }
}

TEST_F(MouseMoves, AComputerPlacesItselfWhateverIsClicked)
{
    game::RaceSettings s;
    s.names = {"Робот", "Вася"};
    s.computer = {true, false};
    s.manualPlacement = true;
    Window w(game::newRace(s));
    ASSERT_TRUE(waitUntil([&] { return w.board().state().placementAnnounced; }));
    answered();
    ASSERT_TRUE(w.board().computerToMove());
    const Point marker = w.board().state().placementMarker;
    w.click({15, 6});
    EXPECT_EQ(w.board().state().placementMarker, marker);
    EXPECT_EQ(w.pointerOver(w.at({15, 6})), Qt::ArrowCursor);
}

} // namespace
