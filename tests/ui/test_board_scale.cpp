// The board scale: where nodes are drawn, how much room a board has, and that the board drawn
// at 200 % is the board at 100 % twice as large and as sharp.
#include "fixture.h"

#include "game/race.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/boardgeometry.h"
#include "ui/board/weaponwindow.h"
#include "ui/common/colors.h"
#include "ui/common/pictures.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QtMath>

#include <cmath>

namespace {

using game::Point;

TEST(BoardGeometryTest, NodesLieWhereTheScaleSpacesThem)
{
    // Column 7 stays at the panel's edge and row 0 at the top; the columns under the panel
    // keep 20 pixels each at every scale.
    const struct {
        double scale;
        Point node;
        QPointF corner;
    } cases[] = {
        {1.0, {7, 0}, {140, 0}},  {1.0, {8, 1}, {160, 20}},     {1.0, {29, 19}, {580, 380}},
        {1.0, {6, 2}, {120, 40}}, {1.0, {0, 3}, {0, 60}},       {1.5, {7, 0}, {140, 0}},
        {1.5, {8, 1}, {170, 30}}, {1.5, {29, 19}, {800, 570}},  {1.5, {6, 2}, {120, 60}},
        {1.5, {0, 3}, {0, 90}},   {1.5, {66, 32}, {1910, 960}}, {2.0, {7, 0}, {140, 0}},
        {2.0, {8, 1}, {180, 40}}, {2.0, {29, 19}, {1020, 760}}, {2.0, {6, 2}, {120, 80}},
        {2.0, {0, 3}, {0, 120}},  {2.0, {51, 24}, {1900, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << " node (" << c.node.x << ", " << c.node.y << ")");
        const ui::BoardGeometry g(c.scale);
        EXPECT_EQ(g.corner(c.node), c.corner);
        // A click on the node's centre, or a little off it, finds the node again.
        const QPointF centre = g.centre(c.node);
        EXPECT_EQ(g.nodeAt(centre), std::optional(c.node));
        const double across = c.node.x < 7 ? 20.0 : 20.0 * c.scale;
        const double near = 0.4 * std::min(across, g.cell());
        EXPECT_EQ(g.nodeAt(centre + QPointF(near, -near)), std::optional(c.node));
        // Half-way between two nodes is neither.
        EXPECT_EQ(g.nodeAt(c.corner + QPointF(across / 2, 0)), std::nullopt);
        EXPECT_EQ(g.nodeAt(c.corner + QPointF(0, g.cell() / 2)), std::nullopt);
    }
}

TEST(BoardGeometryTest, TheRoomOfABoardShrinksWithTheScale)
{
    // At 100 % the old limits: W / 300 - 8 columns and H / 300 - 5 rows of the outer size in
    // twips; larger scales leave the panel and the status lines as they are.
    const struct {
        QSize screen;
        double scale;
        double columns, rows;
    } cases[] = {
        {{1920, 1080}, 1.0, 88, 49},          {{1920, 1080}, 1.5, 1760 / 30.0, 980 / 30.0},
        {{1920, 1080}, 2.0, 44, 24.5},        {{1024, 768}, 1.0, 43.2, 33.4},
        {{1024, 768}, 1.5, 28.8, 668 / 30.0}, {{1024, 768}, 2.0, 21.6, 16.7},
        {{1366, 768}, 2.0, 30.15, 16.7},
    };
    for (const auto& c : cases) {
        const game::BoardRoom room = ui::boardRoom(c.screen, c.scale);
        EXPECT_NEAR(room.columns, c.columns, 1e-9) << c.screen.width() << " at " << c.scale;
        EXPECT_NEAR(room.rows, c.rows, 1e-9) << c.screen.height() << " at " << c.scale;
    }
}

// Two board windows of the same race, one at 100 % and one at 200 %, given the same keys.
class ScaledDrawingTest : public ProgramTest {
  protected:
    void open(bool field)
    {
        game::RaceSettings s;
        s.names = {"Аня", "Боб"};
        s.computer = {false, false};
        s.phrases = false;
        s.sound = false;
        s.field.on = field;
        s.field.large = true;
        for (int i = 0; i < 2; ++i) {
            windows_[i] = std::make_unique<ui::BoardWindow>(game::newRace(s), 4242,
                                                            i == 0 ? 1.0 : 2.0);
            windows_[i]->begin();
        }
    }

    void TearDown() override
    {
        for (auto& w : windows_) {
            w.reset();
        }
        ProgramTest::TearDown();
    }

    // Gives both windows the same event, without running the event loop in between: no
    // real timer may fire in one window and not in the other.
    template <typename F> void both(F f)
    {
        for (auto& w : windows_) {
            f(*w);
        }
    }

    void move(char key)
    {
        both([&](ui::BoardWindow& w) {
            QTest::keyClick(&w, key);
            ASSERT_TRUE(w.timerActive(game::Timer::TurnPause)) << "the move was not taken";
            w.fireTimer(game::Timer::TurnPause);
        });
    }

    void layMine(char direction)
    {
        both([&](ui::BoardWindow& w) {
            findByText<QPushButton>(&w, QStringLiteral("Оружие игрока CTRL+W"))->click();
            ui::WeaponWindow* weapons = w.weaponWindow();
            ASSERT_NE(weapons, nullptr);
            findByText<QPushButton>(weapons, QStringLiteral("Заложить мину"))->click();
            QTest::keyClick(&w, direction);
        });
    }

    ui::BoardWindow& at100() { return *windows_[0]; }
    ui::BoardWindow& at200() { return *windows_[1]; }

    std::array<std::unique_ptr<ui::BoardWindow>, 2> windows_;
};

QColor pixel(const QImage& image, QPointF logical)
{
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(qFloor(logical.x() * r), qFloor(logical.y() * r));
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels in a row, from `from` going by `step`, have exactly that colour.
int run(const QImage& image, QPoint from, QPoint step, const QColor& colour)
{
    int n = 0;
    for (QPoint p = from; image.rect().contains(p) && image.pixelColor(p) == colour; p += step) {
        ++n;
    }
    return n;
}

TEST_F(ScaledDrawingTest, TheBoardAt200IsTheBoardAt100TwiceAsLargeAndAsSharp)
{
    open(false);
    move('3');    // Аня to (8, 1)
    move('7');    // Боб to (28, 18)
    layMine('6'); // at (9, 1)
    move('3');    // Аня to (10, 3)
    move('4');    // Боб to (26, 17)
    // The scale changes nothing but the picture.
    ASSERT_EQ(at100().board().state(), at200().board().state());
    ASSERT_EQ(at100().board().race(), at200().board().race());
    ASSERT_TRUE(at100().board().race().racers[0].laidMines[0].has_value()) << "no mine was laid";

    // What the window at 200 % shows, and the board at 100 % drawn on a screen of twice the
    // pixels: the same picture, pixel for pixel, once the panel's fixed width is taken out.
    ui::BoardCanvas* canvas = at200().canvas();
    ASSERT_EQ(canvas->devicePixelRatioF(), 1.0) << "run this at scale factor 1";
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage snapshot = canvas->snapshot().convertToFormat(QImage::Format_RGB32);
    QImage doubled(at100().canvas()->size() * 2, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    {
        QPainter p(&doubled);
        ui::BoardCanvas::paintDrawing(p, at100().board(), at100().canvas()->boardGeometry(),
                                      at100().canvas()->size());
    }
    const ui::BoardGeometry& g1 = at100().canvas()->boardGeometry();
    const ui::BoardGeometry& g2 = canvas->boardGeometry();
    ASSERT_EQ(g1.scale(), 1.0);
    ASSERT_EQ(g2.scale(), 2.0);
    const game::RaceSettings& s = at100().board().race().settings;
    // Lines run through the middle of their pixels at 100 % and between two at 200 %.
    const QPoint shift = (g1.centre({game::kFirstColumn, 0}) * 2).toPoint() -
                         g2.centre({game::kFirstColumn, 0}).toPoint();
    ASSERT_EQ(shift, QPoint(141, 1));

    const game::Point frame = at200().board().state().moveFrame.value();
    const QRectF frameArea = QRectF(g2.corner(frame - Point{1, 1}), g2.corner(frame + Point{1, 1}))
                                 .adjusted(-6, -6, 6, 6);
    const Point mine = *at200().board().race().racers[0].laidMines[0];
    const QRectF mineArea(g2.corner(mine) - QPointF(17, 17), QSizeF(34, 34));
    const QRect board = QRectF(g2.corner({game::kFirstColumn, 0}) - QPointF(2, 0),
                               g2.corner({s.lastColumn, s.lastRow}) + QPointF(3, 3))
                            .toRect();
    int compared = 0, differing = 0;
    for (int y = board.top(); y <= board.bottom(); ++y) {
        for (int x = board.left(); x <= board.right(); ++x) {
            if (mineArea.contains(x, y)) {
                continue;
            }
            const QColor want = doubled.pixelColor(QPoint(x, y) + shift);
            // The window's own picture is made bit by bit as the race goes; the frame lies
            // above it only there.
            if (!frameArea.contains(x, y) && !near(shown.pixelColor(x, y), want, 8)) {
                ++differing;
            }
            if (!near(snapshot.pixelColor(x, y), want, 8)) {
                ++differing;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 800 * 700);
    EXPECT_EQ(differing, 0);

    // Sharp: the grid's lines are two pixels wide in the grid's own grey with the background
    // right beside them, nothing in between.
    const QColor grey = ui::toQColor(game::kGridGrey);
    const QColor background(224, 224, 224);
    const QPoint rowLine = (g2.corner({20, 10}) + QPointF(g2.cell() / 2, -1)).toPoint();
    EXPECT_EQ(run(shown, rowLine, {0, 1}, grey), 2);
    EXPECT_EQ(shown.pixelColor(rowLine - QPoint(0, 1)), background);
    EXPECT_EQ(shown.pixelColor(rowLine + QPoint(0, 2)), background);
    const QPoint columnLine = (g2.corner({20, 10}) + QPointF(-1, g2.cell() / 2)).toPoint();
    EXPECT_EQ(run(shown, columnLine, {1, 0}, grey), 2);
    EXPECT_EQ(shown.pixelColor(columnLine - QPoint(1, 0)), background);
    EXPECT_EQ(shown.pixelColor(columnLine + QPoint(2, 0)), background);

    // The mine is drawn from its picture made for 200 %, not blown up from the small one:
    // where the picture is opaque, the board shows exactly it.
    const QImage sharp = ui::pictures::mine(2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage blownUp =
        ui::pictures::mine(1.0)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32)
            .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPoint topLeft = (g2.corner(mine) - QPointF(16, 16)).toPoint();
    for (const QImage* image : {&shown, &snapshot}) {
        const QImage drawn = image->copy(QRect(topLeft, sharp.size()));
        int opaque = 0, same = 0, sameAsBlownUp = 0;
        for (int y = 0; y < sharp.height(); ++y) {
            for (int x = 0; x < sharp.width(); ++x) {
                if (sharp.pixelColor(x, y).alpha() < 255) {
                    continue;
                }
                ++opaque;
                const QColor seen = drawn.pixelColor(x, y);
                same += near(seen, sharp.pixelColor(x, y), 4) ? 1 : 0;
                sameAsBlownUp += near(seen, blownUp.pixelColor(x, y), 4) ? 1 : 0;
            }
        }
        ASSERT_GT(opaque, sharp.width() * sharp.height() / 4);
        EXPECT_EQ(same, opaque);
        EXPECT_LT(sameAsBlownUp, opaque * 9 / 10)
            << "the sharp picture and the blown-up one look alike";
    }
}

TEST_F(ScaledDrawingTest, TheFieldAndTheMoveFrameGrowWithTheBoard)
{
    open(true);
    move('3');
    ASSERT_EQ(at100().board().state(), at200().board().state());
    const game::FieldRect f = game::fieldRect(at100().board().race().settings);
    const Point frame = at100().board().state().moveFrame.value();
    for (ui::BoardWindow* w : {&at100(), &at200()}) {
        const QImage image = w->canvas()->grab().toImage();
        const ui::BoardGeometry& g = w->canvas()->boardGeometry();
        SCOPED_TRACE(testing::Message() << "scale " << g.scale());
        const double inside = g.penWidth() / 2.0;
        // The field's frame runs along its nodes, blue.
        for (Point corner : {Point{f.left, f.top}, Point{f.left + f.width, f.top + f.height}}) {
            const QPointF at = g.corner(corner) + QPointF(corner.x == f.left ? inside : -inside,
                                                          corner.y == f.top ? inside : -inside);
            EXPECT_EQ(pixel(image, at), QColor(0, 0, 255)) << corner.x << ", " << corner.y;
        }
        // The frame around the move's nine nodes: its dotted lines lie on the outer nodes'
        // lines, red dots among them. It shows over the field where both lie.
        int red = 0;
        // The dots are OR-ed with the inverse of what lies below: sample beside the grid line.
        const QPointF from = g.centre(frame - Point{1, 1}) + QPointF(0, g.penWidth() / 2.0 + 0.5);
        for (int i = 0; i < qRound(2 * g.cell()); ++i) {
            const QColor c = pixel(image, from + QPointF(i, 0));
            red += (c.red() > 200 && c.green() < 140 && c.blue() < 140) ? 1 : 0;
        }
        EXPECT_GT(red, g.cell() / 2) << "top line of the move frame";
    }
}

} // namespace
