// What the canvas draws of the rules' state, pinned on the rendered image: the field's hatching,
// the move-choice frame's draw mode, the explosion, rocket and pig pictures where they belong,
// the dead mark's size; and the colours of the board window's status lines.
#include "fixture.h"

#include "game/board.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/boardgeometry.h"
#include "ui/common/pictures.h"

#include <QPainter>

#include <cmath>

namespace {

using game::Point;

// The rules with nobody at the window: boxes stay open until the test answers them, and timers
// fire only when the test fires them.
class StillHost : public game::BoardHost {
  public:
    void openBox(int id, const game::Box& box) override { open.push_back({id, box}); }
    void startTimer(game::Timer t, int) override { running[static_cast<int>(t)] = true; }
    void stopTimer(game::Timer t) override { running[static_cast<int>(t)] = false; }
    void playWinSound() override {}
    std::optional<std::string> copyDrawingToClipboard() override { return std::nullopt; }
    void closeBoardWindow() override {}

    std::vector<std::pair<int, game::Box>> open;
    std::array<bool, game::kTimerCount> running{};
};

QImage rgb(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

// A canvas showing a board whose rules the test drives.
class DrawnBoard : public ::testing::Test {
  protected:
    void startRace(game::RaceSettings settings, const std::function<void(game::Race&)>& arrange,
                   double scale = 1.0)
    {
        settings.phrases = false;
        settings.sound = false;
        game::Race race = game::newRace(settings);
        for (game::Racer& r : race.racers) {
            r.moved = true;
        }
        if (arrange) {
            arrange(race);
        }
        board_ = std::make_unique<game::Board>(std::move(race), host_, 1);
        canvas_.setBoard(board_.get());
        canvas_.setGeometryOfBoard(ui::BoardGeometry(scale));
        const QPointF far = g().corner({settings.lastColumn, settings.lastRow});
        canvas_.resize(int(far.x()) + 40, int(far.y()) + 40);
        board_->handle(game::Begin{});
    }

    const ui::BoardGeometry& g() const { return canvas_.boardGeometry(); }
    const game::Race& race() const { return board_->race(); }
    const game::BoardState& state() const { return board_->state(); }

    void key(int code) { board_->handle(game::KeyPressed{code}); }
    bool fire(game::Timer t)
    {
        if (!host_.running[static_cast<int>(t)]) {
            return false;
        }
        board_->handle(game::TimerFired{t});
        return true;
    }
    void answerAll()
    {
        while (!host_.open.empty()) {
            const int id = host_.open.back().first;
            host_.open.pop_back();
            board_->handle(game::BoxAnswered{id, game::Answer::Ok});
        }
    }
    void move(int code)
    {
        key(code);
        answerAll();
        ASSERT_TRUE(fire(game::Timer::TurnPause)) << "the move did not pass the turn";
    }

    // The canvas as shown, and its drawing alone, in device pixels.
    QImage screen()
    {
        canvas_.sync();
        return rgb(canvas_.grab().toImage());
    }
    QImage drawing()
    {
        canvas_.sync();
        return rgb(canvas_.snapshot());
    }

    // The drawing with these pictures painted over it as the canvas paints its pictures: each
    // at its own size stretched to its box.
    QImage drawingWith(const std::vector<std::pair<QPixmap, QRectF>>& pictures)
    {
        QImage image = drawing();
        QPainter p(&image);
        for (const auto& [pm, box] : pictures) {
            p.drawPixmap(box, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
        }
        return image;
    }
    qreal pictureRatio() const { return canvas_.devicePixelRatioF() * g().scale(); }

    // Whether two images agree in a region given in logical pixels.
    static bool sameIn(const QImage& a, const QImage& b, const QRectF& logical)
    {
        const qreal r = a.devicePixelRatio();
        const QRect area =
            QRectF(logical.topLeft() * r, logical.size() * r).toAlignedRect() & a.rect() & b.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    StillHost host_;
    std::unique_ptr<game::Board> board_;
    ui::BoardCanvas canvas_;
};

game::RaceSettings players(int n)
{
    game::RaceSettings s;
    s.names.clear();
    for (int i = 0; i < n; ++i) {
        s.names.push_back("Игрок " + std::to_string(i + 1));
    }
    s.lastColumn = 22;
    s.lastRow = 14;
    return s;
}

// ---- the field -------------------------------------------------------------------------------

TEST_F(DrawnBoard, TheFieldIsHatchedInItsPushsDirectionOrABareFrame)
{
    const QColor blue(0, 0, 255);
    const struct {
        const char* what;
        bool hatched, vertical;
        bool rows, columns; // whole blue rows or columns inside a cell of the field
    } cases[] = {
        {"horizontal lines", true, false, true, false},
        {"vertical lines", true, true, false, true},
        {"a bare frame", false, false, false, false},
        {"a bare frame, vertical push", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::RaceSettings s = players(2);
        s.field.on = true;
        s.field.large = true;
        s.field.hatched = c.hatched;
        s.field.vertical = c.vertical;
        startRace(s, [](game::Race& r) {
            r.racers[0].position = {7, 0};
            r.racers[1].position = {22, 14};
        });
        const QImage image = screen();
        const game::FieldRect f = game::fieldRect(s);
        // Inside one cell of the field, clear of the grid lines.
        const QPointF cell = g().corner({f.left + 2, f.top + 2});
        int blueRows = 0, blueColumns = 0, bluePixels = 0;
        const int side = 14;
        for (int i = 0; i < side; ++i) {
            bool row = true, column = true;
            for (int j = 0; j < side; ++j) {
                row = row && pixelAt(image, cell + QPointF(3 + j, 3 + i)) == blue;
                column = column && pixelAt(image, cell + QPointF(3 + i, 3 + j)) == blue;
                bluePixels += pixelAt(image, cell + QPointF(3 + j, 3 + i)) == blue ? 1 : 0;
            }
            blueRows += row ? 1 : 0;
            blueColumns += column ? 1 : 0;
        }
        EXPECT_EQ(blueRows > 0, c.rows) << blueRows;
        EXPECT_EQ(blueColumns > 0, c.columns) << blueColumns;
        if (!c.hatched) {
            EXPECT_EQ(bluePixels, 0) << "nothing inside a bare frame";
        }
        // The frame itself, on the middle of its left side.
        EXPECT_EQ(pixelAt(image, g().corner({f.left, f.top + 3}) + QPointF(0.5, g().cell() / 2)),
                  blue);
    }
}

// ---- the move-choice frame -------------------------------------------------------------------

// Dotted red OR-ed with the inverse of what lies below: over the red player's trail and marker
// it comes out white, over the board red. Drawn plain red it would vanish over them.
TEST_F(DrawnBoard, TheMoveChoiceFrameIsRedOredWithTheInverseOfWhatLiesBelow)
{
    startRace(players(4), [](game::Race& r) {
        r.racers[0].position = {10, 5};
        r.racers[1].position = {20, 2};
        r.racers[2].position = {20, 12};
        r.racers[3].position = {11, 2};
        r.racers[3].velocity = {0, 3};
    });
    move('5');
    move('5');
    move('5');
    move('2'); // the red player from (11, 2) to (11, 6): along the frame's right side
    ASSERT_EQ(race().racers[3].position, (Point{11, 6}));
    ASSERT_EQ(state().moveFrame, std::optional<Point>(Point{10, 5}));

    const QImage shown = screen();
    const QImage below = drawing();
    const QColor red = toColor(game::playerColor(3));
    int painted = 0, overRed = 0;
    const double x = g().centre({11, 5}).x();
    for (double y = g().centre({11, 4}).y(); y <= g().centre({11, 6}).y(); y += 1) {
        for (double dx : {-1.0, 0.0, 1.0}) {
            const QColor under = pixelAt(below, {x + dx, y});
            const QColor seen = pixelAt(shown, {x + dx, y});
            if (seen == under) {
                continue; // a gap of the dots
            }
            ++painted;
            EXPECT_EQ(seen, QColor(255, 255 - under.green(), 255 - under.blue()))
                << "over (" << under.red() << ", " << under.green() << ", " << under.blue()
                << ") at " << x + dx << ", " << y;
            if (under == red) {
                ++overRed;
                EXPECT_EQ(seen, QColor(255, 255, 255));
            }
        }
    }
    EXPECT_GT(painted, 10);
    EXPECT_GT(overRed, 3) << "the frame crosses the red trail";
}

// ---- the pictures ----------------------------------------------------------------------------

TEST_F(DrawnBoard, TheExplosionPictureIsCentredOnTheMine)
{
    const Point mine{12, 6};
    startRace(players(2), [&](game::Race& r) {
        r.racers[0].position = {10, 5};
        r.racers[1].position = {20, 12};
        r.racers[1].laidMines[0] = mine;
    });
    key('6'); // to (11, 5), next to the mine
    ASSERT_EQ(state().mineExplosion, std::optional<Point>(mine));
    const QRectF box = g().box(mine, -240, 480);
    EXPECT_EQ(box.center(), g().corner(mine));
    const QImage expected = drawingWith({{ui::pictures::explosion(pictureRatio()), box}});
    EXPECT_TRUE(sameIn(screen(), expected, box.adjusted(-12, -12, 12, 12)));
    EXPECT_FALSE(sameIn(screen(), drawing(), box)) << "the picture is drawn at all";
}

TEST_F(DrawnBoard, EachDiagonalHasItsRocketPicture)
{
    const struct {
        int key;
        Point step;
    } diagonals[] = {{'1', {-1, 1}}, {'3', {1, 1}}, {'7', {-1, -1}}, {'9', {1, -1}}};
    for (const auto& d : diagonals) {
        SCOPED_TRACE(char(d.key));
        const Point from{14, 7};
        startRace(players(2), [&](game::Race& r) {
            r.racers[0].position = from;
            r.racers[1].position = {22, 14};
        });
        board_->handle(game::WeaponChosen{game::Weapon::Rocket});
        key(d.key);
        ASSERT_TRUE(race().rocket.has_value());
        const Point at = from + d.step;
        ASSERT_EQ(race().rocket->node, at);
        const QRectF box = g().box(at, -180, 360);
        const QImage shown = screen();
        EXPECT_TRUE(sameIn(shown,
                           drawingWith({{ui::pictures::rocket(d.key - '0', pictureRatio()), box}}),
                           box.adjusted(-12, -12, 12, 12)));
        for (int other : {1, 3, 7, 9}) {
            if (other != d.key - '0') {
                EXPECT_FALSE(sameIn(
                    shown, drawingWith({{ui::pictures::rocket(other, pictureRatio()), box}}), box))
                    << "the picture of " << other;
            }
        }
    }
}

// A real-time pig's end stops a rocket; a rocket fired another way flies beside it.
TEST_F(DrawnBoard, AStoppedRocketIsDrawnBesideTheOneInFlight)
{
    game::RaceSettings s = players(3);
    s.realTimePig = true;
    startRace(s, [](game::Race& r) {
        r.racers[0].position = {14, 7};
        r.racers[1].position = {16, 10};
        r.racers[2].position = {22, 0};
    });
    board_->handle(game::WeaponChosen{game::Weapon::Pig});
    key('4'); // it runs on by itself
    move('5');
    board_->handle(game::WeaponChosen{game::Weapon::Rocket});
    key('7');
    ASSERT_TRUE(fire(game::Timer::PigTimeLimit));
    answerAll();
    ASSERT_TRUE(race().rocket.has_value());
    ASSERT_FALSE(race().rocket->flying);
    const Point stopped = race().rocket->node;
    board_->handle(game::WeaponChosen{game::Weapon::Rocket});
    key('3');
    ASSERT_TRUE(race().rocket.has_value());
    const Point flying = race().rocket->node;
    ASSERT_EQ(flying, (Point{17, 11}));

    const QRectF a = g().box(stopped, -180, 360);
    const QRectF b = g().box(flying, -180, 360);
    const QImage expected = drawingWith({{ui::pictures::rocket(7, pictureRatio()), a},
                                         {ui::pictures::rocket(3, pictureRatio()), b}});
    const QImage shown = screen();
    EXPECT_TRUE(sameIn(shown, expected, a.adjusted(-12, -12, 12, 12)));
    EXPECT_TRUE(sameIn(shown, expected, b.adjusted(-12, -12, 12, 12)));
}

// The pig's picture hangs 180 twips up and left of its node; while it explodes its box is made
// 600 twips and moved 150 further up and left, with the picture at the box's corner.
TEST_F(DrawnBoard, ThePigsPictureMovesUpAndLeftWhileItExplodes)
{
    startRace(players(2), [](game::Race& r) {
        r.racers[0].position = {14, 7};
        r.racers[1].position = {22, 14};
    });
    board_->handle(game::WeaponChosen{game::Weapon::Pig});
    key('5'); // on his own node: the first step is next to him
    ASSERT_TRUE(race().pig.has_value());
    const Point walking = race().pig->node;
    const QRectF before = g().box(walking, -180, 480);
    EXPECT_TRUE(sameIn(screen(), drawingWith({{ui::pictures::pig(pictureRatio()), before}}),
                       before.adjusted(-12, -12, 12, 12)));

    ASSERT_TRUE(fire(game::Timer::PigStep));
    ASSERT_FALSE(host_.open.empty()) << "it did not explode";
    ASSERT_TRUE(race().pig && race().pig->exploding);
    const Point at = race().pig->node;
    const QRectF exploding = g().box(at, -330, 480);
    EXPECT_TRUE(sameIn(screen(), drawingWith({{ui::pictures::pig(pictureRatio()), exploding}}),
                       exploding.adjusted(-12, -12, 12, 12)));

    // Its explosion's time over, the picture is back where it hangs, under the open summary.
    ASSERT_TRUE(fire(game::Timer::PigExplosion));
    const QRectF after = g().box(at, -180, 480);
    EXPECT_TRUE(sameIn(screen(), drawingWith({{ui::pictures::pig(pictureRatio()), after}}),
                       after.adjusted(-12, -12, 12, 12)));
}

// ---- the dead mark ---------------------------------------------------------------------------

// Drawn at eight device pixels a pixel, the dark ring of a dead mark lies 30 twips (2 pixels)
// from its node, inside the 40 twips of a marker.
TEST_F(DrawnBoard, TheDeadMarkHasARadiusOfThirtyTwips)
{
    const struct {
        const char* what;
        std::function<void()> kill;
        Point at;
    } kills[] = {
        {"by a mine",
         [this] {
             key('6');
             answerAll();
         },
         {11, 5}},
        {"by a shell",
         [this] {
             board_->handle(game::WeaponChosen{game::Weapon::Bazooka});
             key('6');
             while (fire(game::Timer::Projectile)) {
             }
             answerAll();
         },
         {16, 5}},
    };
    for (const auto& k : kills) {
        SCOPED_TRACE(k.what);
        startRace(players(3), [](game::Race& r) {
            r.racers[0].position = {10, 5};
            r.racers[0].lives = 5;
            r.racers[1].position = {16, 5};
            r.racers[1].lives = 1;
            r.racers[1].laidMines[0] = Point{12, 6};
            r.racers[2].position = {22, 14};
        });
        k.kill();
        const int dead = k.at == Point{11, 5} ? 0 : 1;
        ASSERT_FALSE(race().racers[dead].alive);

        constexpr qreal kRatio = 8;
        QImage image(canvas_.size() * kRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(kRatio);
        {
            QPainter p(&image);
            ui::BoardCanvas::paintDrawing(p, *board_, g(), canvas_.size());
        }
        // Right from the node's centre, the outermost near-black pixel of the ring.
        const QPointF c = g().centre(k.at);
        int ring = -1;
        for (int d = 0; d < 40; ++d) {
            const QColor px = image.pixelColor(int(c.x() * kRatio) + d, int(c.y() * kRatio));
            if (px.red() < 60 && px.green() < 40 && px.blue() < 40) {
                ring = d;
            }
        }
        // 2 pixels at 8 device pixels each, with the pen's half width beyond.
        EXPECT_GE(ring, 15);
        EXPECT_LE(ring, 20) << "a marker's ring would lie at 21";
    }
}

// ---- the status lines ------------------------------------------------------------------------

class StatusLinesTest : public ProgramTest {};

TEST_F(StatusLinesTest, RedOnLightCyanAndRedOnWhite)
{
    startRace();
    const struct {
        QString text;
        QColor background;
    } lines[] = {
        {QString::fromStdString(game::russian(state().statusLine)), QColor(192, 255, 255)},
        {QStringLiteral("Ходит игрок : Вася"), QColor(255, 255, 255)},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text.toStdString());
        auto* label = findByText<QLabel>(board(), l.text);
        ASSERT_NE(label, nullptr);
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), l.background);
        int red = 0, other = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == l.background) {
                    continue;
                }
                // The letters are red; their soft edges lie between red and the background.
                const bool reddish = c.red() >= 190 && c.green() <= l.background.green() &&
                                     c.blue() <= l.background.blue();
                red += c.red() >= 240 && c.green() <= 40 && c.blue() <= 40 ? 1 : 0;
                other += reddish ? 0 : 1;
            }
        }
        EXPECT_GT(red, 10) << "red letters";
        EXPECT_EQ(other, 0) << "nothing but red letters on the background";
    }
}

} // namespace
