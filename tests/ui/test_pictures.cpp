// The pictures are SVG files rendered at the asked ratio: their sizes, a few pixels that show each
// drawing is the right one, that a high ratio is really drawn sharper and not blown up, and that
// the windows carry the icon and the pointer.
#include "fixture.h"
#include "ui/common/pictures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pictures = ui::pictures;

namespace {

// The fractional ratio makes some sizes fall between whole pixels, as 57 x 1.5 = 85.5, so the
// rounding up is tested as well.
const qreal kRatios[] = {1.0, 1.5, 2.0, 3.0};

// The name only labels a failure. The size is in logical pixels, and render takes the device pixel
// ratio, so one entry can be drawn at several ratios.
struct Picture {
    const char* name;
    QSize size;
    std::function<QImage(qreal)> render;
};

// Brings a pixmap to straight, not premultiplied, 32-bit colour, so the colour tests below read
// the same kind of pixel whatever format the pixmap had. The device pixel ratio goes along with
// the image.
QImage image(const QPixmap& pm)
{
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

std::vector<Picture> allPictures()
{
    std::vector<Picture> all = {
        {"banner", {463, 108}, [](qreal r) { return image(pictures::banner(r)); }},
        {"logo", {57, 49}, [](qreal r) { return image(pictures::logo(r)); }},
        {"splash", {168, 120}, [](qreal r) { return image(pictures::splashPicture(r)); }},
        {"explosion", {32, 32}, [](qreal r) { return image(pictures::explosion(r)); }},
        {"pig", {32, 32}, [](qreal r) { return image(pictures::pig(r)); }},
        {"mine", {16, 16}, [](qreal r) { return image(pictures::mine(r)); }},
    };
    for (int key : {1, 3, 7, 9}) {
        // The key is captured by value, because the function is called long after this loop
        // variable is gone. The same holds for the sizes below.
        all.push_back(
            {"rocket", {32, 32}, [key](qreal r) { return image(pictures::rocket(key, r)); }});
    }
    // Sizes 36, 48 and 256 have no drawing of their own in the table of files below, so they also
    // exercise scaling from a drawing made for another size.
    for (int size : {16, 22, 24, 32, 36, 48, 256}) {
        all.push_back({"program icon", {size, size}, [size](qreal r) {
                           return image(pictures::programIcon(size, r));
                       }});
        all.push_back({"help icon", {size, size}, [size](qreal r) {
                           return pictures::helpIconImage(size, r).convertToFormat(
                               QImage::Format_ARGB32);
                       }});
    }
    return all;
}

// The pixel under logical point `at` of an image rendered at `ratio`.
QColor pixelAt(const QImage& img, QPointF at, qreal ratio)
{
    // Rounding down picks the pixel that contains the point: (0.5, 31.5) is pixel (0, 31) at ratio
    // 1 and (1, 94) at ratio 3. The point must lie inside the logical size, or the result falls
    // outside the image.
    return img.pixelColor(qFloor(at.x() * ratio), qFloor(at.y() * ratio));
}

bool transparent(const QColor& c)
{
    // Not exactly zero, so a faint trace of antialiasing in a corner still counts as empty.
    return c.alpha() < 8;
}
bool yellow(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 220 && c.green() > 180 && c.blue() < 130;
}
bool red(const QColor& c)
{
    // Alpha may stay below 255 here, unlike in yellow, pink and white, so a probe may land on a
    // slightly soft pixel.
    return c.alpha() > 200 && c.red() > 170 && c.green() < 70 && c.blue() < 70;
}
bool blue(const QColor& c)
{
    return c.alpha() > 200 && c.blue() > 150 && c.red() < 110;
}
bool pink(const QColor& c)
{
    // The lower bound on blue keeps a strong yellow out, and the upper bounds on green and blue
    // keep white out.
    return c.alpha() == 255 && c.red() > 220 && c.green() > 110 && c.green() < 200 &&
           c.blue() > 90 && c.blue() < 180;
}
bool flame(const QColor& c)
{
    // Green has no upper bound and blue none at all, so anything from orange to white passes. The
    // red of the nose cannot, since red() wants green below 70; a rocket drawn back to front
    // therefore fails both of its probes.
    return c.alpha() > 200 && c.red() > 240 && c.green() > 150;
}
bool white(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 235 && c.green() > 235 && c.blue() > 235;
}
bool dark(const QColor& c)
{
    return c.alpha() > 150 && c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// Pixels neither empty nor solid: the antialiased edges of the drawing.
int edgePixels(const QImage& img)
{
    // The limits 16 and 240 leave out pixels that are almost empty or almost solid. A see-through
    // area inside a drawing is counted too, so the count measures edges only for pictures that are
    // solid within.
    int count = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            count += (a > 16 && a < 240) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(PicturesTest, EveryPictureHasItsSizeAtEveryRatio)
{
    for (const Picture& p : allPictures()) {
        for (qreal ratio : kRatios) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3 at %4")
                             .arg(QLatin1String(p.name))
                             .arg(p.size.width())
                             .arg(p.size.height())
                             .arg(ratio)
                             .toStdString());
            const QImage img = p.render(ratio);
            ASSERT_FALSE(img.isNull());
            // Fractional sizes round up, never down, so nothing is cut off: the 57 x 49 logo at
            // 1.5 is 85.5 x 73.5 and must come out as 86 x 74.
            EXPECT_EQ(img.size(),
                      QSize(qCeil(p.size.width() * ratio), qCeil(p.size.height() * ratio)));
            // The image must carry the exact ratio asked for, even where its size was rounded up;
            // otherwise it would be laid out at the wrong logical size.
            EXPECT_DOUBLE_EQ(img.devicePixelRatio(), ratio);
            // Something was drawn: a picture that failed to load comes out empty.
            int solid = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    solid += qAlpha(img.pixel(x, y)) == 255 ? 1 : 0;
                }
            }
            // More than a tenth must be fully opaque. For a 16 x 16 picture at ratio 1 the
            // division gives 25, so at least 26 solid pixels are needed.
            EXPECT_GT(solid, img.width() * img.height() / 10);
        }
    }
    EXPECT_TRUE(pictures::rocket(5).isNull()) << "only the four diagonals have a rocket";
    EXPECT_EQ(pictures::pig(0.0).size(), QSize(32, 32)) << "a ratio that is no ratio means 1";
}

TEST(PicturesTest, FilesAreValidDrawingsOnTheCanvasTheGameLaysThemOut)
{
    // This table is compared with the whole picture directory at the end of the test, so adding,
    // renaming or removing a picture file means changing a row here. The size is the one the SVG
    // itself declares, not the size it is shown at.
    const struct {
        const char* file;
        QSize size;
    } files[] = {
        {"banner.svg", {463, 108}},     {"logo.svg", {57, 49}},
        {"splash.svg", {168, 120}},     {"pointer.svg", {32, 32}},
        {"explosion.svg", {32, 32}},    {"pig.svg", {32, 32}},
        {"rocket.svg", {32, 32}},       {"mine.svg", {16, 16}},
        {"computer.svg", {12, 12}},
        {"icon.svg", {64, 64}},         {"icon-32.svg", {32, 32}},
        {"icon-24.svg", {24, 24}},      {"icon-22.svg", {22, 22}},
        {"icon-16.svg", {16, 16}},      {"help-icon.svg", {64, 64}},
        {"help-icon-32.svg", {32, 32}}, {"help-icon-24.svg", {24, 24}},
        {"help-icon-22.svg", {22, 22}}, {"help-icon-16.svg", {16, 16}},
    };
    QStringList expected;
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const QString path = QStringLiteral(":/pictures/") + QLatin1String(f.file);
        QSvgRenderer svg(path);
        EXPECT_TRUE(svg.isValid());
        EXPECT_EQ(svg.defaultSize(), f.size);
        expected << QLatin1String(f.file);
    }
    // No picture file is left out of the game, nor is one in it that the game never shows.
    QStringList built = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    // Both lists are sorted so that the order of the table does not matter; only a missing, extra
    // or repeated name makes them differ.
    built.sort();
    expected.sort();
    EXPECT_EQ(built, expected);
}

TEST(PicturesTest, EachDrawingShowsWhatItShouldWhereItShould)
{
    // The keys lie as on a numeric keypad, and y grows downwards. The 8.5 applies to both axes:
    // key 7 gives (7.5, 7.5) at the upper left, key 3 gives (24.5, 24.5) at the lower right.
    const auto rocketNose = [](int key) {
        // The nose cone sits 8.5 px from the centre along the diagonal it flies.
        const qreal dx = (key == 3 || key == 9) ? 8.5 : -8.5;
        const qreal dy = (key == 7 || key == 9) ? -8.5 : 8.5;
        return QPointF(16 + dx, 16 + dy);
    };
    // One point of a picture and the colour test it must pass. The point is in logical pixels, so
    // the same probe serves at any ratio.
    struct Probe {
        const char* what;
        std::function<QImage(qreal)> render;
        QPointF at;
        std::function<bool(const QColor&)> looks;
    };
    std::vector<Probe> probes = {
        {"pig: face between the eyes",
         [](qreal r) { return image(pictures::pig(r)); },
         {16, 16},
         yellow},
        {"pig: snout", [](qreal r) { return image(pictures::pig(r)); }, {16, 25}, pink},
        {"pig: corner", [](qreal r) { return image(pictures::pig(r)); }, {0.5, 31.5}, transparent},
        {"pig: between the ears",
         [](qreal r) { return image(pictures::pig(r)); },
         {16, 1},
         transparent},
        {"mine: stick", [](qreal r) { return image(pictures::mine(r)); }, {6, 10.3}, red},
        {"mine: corner",
         [](qreal r) { return image(pictures::mine(r)); },
         {15.5, 15.5},
         transparent},
        {"explosion: white-hot core",
         [](qreal r) { return image(pictures::explosion(r)); },
         {16, 16},
         [](const QColor& c) {
             // Blue may be lower than red and green, which lets a slightly yellowish white pass.
             return c.alpha() == 255 && c.red() > 240 && c.green() > 240 && c.blue() > 180;
         }},
        {"explosion: corner",
         [](qreal r) { return image(pictures::explosion(r)); },
         {0.5, 0.5},
         transparent},
        {"logo: racer", [](qreal r) { return image(pictures::logo(r)); }, {37, 21}, red},
        {"logo: corner",
         [](qreal r) { return image(pictures::logo(r)); },
         {56.5, 48.5},
         transparent},
        {"banner: sky",
         [](qreal r) { return image(pictures::banner(r)); },
         {2, 2},
         [](const QColor& c) {
             // Blue has to exceed red, which tells a pale sky from plain white.
             return c.alpha() == 255 && c.blue() > 240 && c.red() > 220 && c.blue() > c.red();
         }},
        {"banner: waiting racer",
         [](qreal r) { return image(pictures::banner(r)); },
         {448.3, 99.6},
         blue},
        {"splash: night",
         [](qreal r) { return image(pictures::splashPicture(r)); },
         {1, 1},
         [](const QColor& c) { return c.alpha() == 255 && qGray(c.rgb()) < 20; }},
        {"splash: pig",
         [](qreal r) { return image(pictures::splashPicture(r)); },
         {139, 89},
         yellow},
        {"pointer: hot spot on the outline",
         [](qreal) { return pictures::pointerCursor().pixmap().toImage(); },
         {12.5, 1.5},
         dark},
        {"pointer: inside the finger",
         [](qreal) { return pictures::pointerCursor().pixmap().toImage(); },
         {12.5, 6.5},
         white},
        {"pointer: corner",
         [](qreal) { return pictures::pointerCursor().pixmap().toImage(); },
         {31.5, 0.5},
         transparent},
    };
    for (int key : {1, 3, 7, 9}) {
        const auto render = [key](qreal r) { return image(pictures::rocket(key, r)); };
        const QPointF nose = rocketNose(key);
        probes.push_back({"rocket: nose", render, nose, red});
        // Subtracting from (32, 32) mirrors the nose through the centre of the picture: for key 7
        // the nose at (7.5, 7.5) puts the flame at (24.5, 24.5).
        probes.push_back({"rocket: flame", render, QPointF(32, 32) - nose, flame});
        // Rockets 1 and 9 fly between the lower left and the upper right, so their upper left
        // corner must be empty; for 3 and 7 it is the upper right one. A drawing turned onto the
        // other diagonal would put something there.
        const QPointF offItsPath = (key == 1 || key == 9) ? QPointF(1.5, 1.5) : QPointF(30.5, 1.5);
        probes.push_back({"rocket: corner off its path", render, offItsPath, transparent});
    }
    for (int size : {16, 22, 24, 32, 48, 256}) {
        // Icon points are given on a 64 x 64 canvas and scaled to the size under test: at 48 the
        // unit is 0.75, so the racer's (26, 42) becomes (19.5, 31.5).
        const qreal unit = size / 64.0;
        probes.push_back({"program icon: racer",
                          [size](qreal r) { return pictures::programIconImage(size, r); },
                          {26 * unit, 42 * unit},
                          blue});
        if (size > 16) { // at 16 pixels the rounded corner still touches the corner pixel
            probes.push_back({"program icon: rounded corner",
                              [size](qreal r) { return pictures::programIconImage(size, r); },
                              {0.2 * unit, 0.2 * unit},
                              transparent});
        }
        probes.push_back({"help icon: the dot of its question mark",
                          [size](qreal r) { return pictures::helpIconImage(size, r); },
                          {32 * unit, 52 * unit},
                          red});
    }
    for (const Probe& p : probes) {
        for (qreal ratio : {1.0, 3.0}) {
            SCOPED_TRACE(QStringLiteral("%1 at (%2, %3), ratio %4")
                             .arg(QLatin1String(p.what))
                             .arg(p.at.x())
                             .arg(p.at.y())
                             .arg(ratio)
                             .toStdString());
            const QImage img = p.render(ratio).convertToFormat(QImage::Format_ARGB32);
            // The image's own ratio is used, not the loop's, because the pointer probes ignore the
            // ratio they are given. Their pixmap stays 32 pixels wide, and at ratio 3 the point x
            // = 31.5 would otherwise be looked up at pixel 94.
            const QColor c = pixelAt(img, p.at, img.devicePixelRatio());
            EXPECT_TRUE(p.looks(c)) << "colour (" << c.red() << ", " << c.green() << ", "
                                    << c.blue() << ", alpha " << c.alpha() << ")";
        }
    }
}

TEST(PicturesTest, HighRatiosAreDrawnSharpNotBlownUp)
{
    // Blown up from one pixel a pixel, every soft edge pixel becomes a 3 x 3 block; drawn at
    // the ratio, an edge stays about one device pixel wide, so a third as many soft pixels.
    // (Pictures with see-through gradients, like the logo's tail, are soft inside too.)
    const struct {
        const char* what;
        std::function<QImage(qreal)> render;
    } sharp[] = {
        {"pig", [](qreal r) { return image(pictures::pig(r)); }},
        {"mine", [](qreal r) { return image(pictures::mine(r)); }},
        {"explosion", [](qreal r) { return image(pictures::explosion(r)); }},
        {"rocket", [](qreal r) { return image(pictures::rocket(7, r)); }},
        {"program icon", [](qreal r) { return image(pictures::programIcon(48, r)); }},
        {"help icon", [](qreal r) { return pictures::helpIconImage(32, r); }},
    };
    for (const auto& s : sharp) {
        SCOPED_TRACE(s.what);
        const QImage one = s.render(1.0);
        const QImage three = s.render(3.0);
        // The fast transformation copies the nearest pixel without blending, so the number of soft
        // pixels grows exactly ninefold. A smooth one would invent new soft pixels and spoil the
        // comparison.
        const QImage blownUp =
            one.scaled(one.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        ASSERT_EQ(three.size(), blownUp.size());
        const int soft = edgePixels(three);
        // Without this an empty or fully solid image, which has no soft pixels, would pass the
        // next check.
        EXPECT_GT(soft, 0);
        // With 100 soft pixels at ratio 1 the blown-up image has 900 and the limit is 540, while a
        // sharp drawing should have about 300. The factor leaves room for small details that do
        // not scale like a plain edge.
        EXPECT_LT(soft, edgePixels(blownUp) * 0.6);
    }

    // The same on a single edge: the left side of the pig's head, across its middle row.
    const QImage pig3 = image(pictures::pig(3.0));
    // The middle of logical row 17, which is device row 52 at ratio 3.
    const int row = qFloor(17.5 * 3);
    int firstSolid = -1;
    int lastEmpty = -1;
    // Scans the leftmost 8 logical pixels, 24 device pixels. It keeps the last empty pixel but
    // only the first solid one, so the gap between them is the width of the edge.
    for (int x = 0; x < 8 * 3; ++x) {
        const int a = qAlpha(pig3.pixel(x, row));
        if (a < 8) {
            lastEmpty = x;
        } else if (a == 255 && firstSolid < 0) {
            firstSolid = x;
        }
    }
    ASSERT_GE(lastEmpty, 0);
    // Also fails when no solid pixel was found, as firstSolid is then still -1, and when an empty
    // pixel follows a solid one.
    ASSERT_GT(firstSolid, lastEmpty);
    // A difference of 2 allows one soft pixel in between. A single soft pixel blown up three times
    // would give 4.
    EXPECT_LE(firstSolid - lastEmpty, 2) << "the head's edge is spread over several pixels";
}

TEST(PicturesTest, RepeatedCallsReuseTheRendering)
{
    const QImage first = pictures::programIconImage(48, 2.0);
    const QImage again = pictures::programIconImage(48, 2.0);
    // Copies of a QImage share their pixels until one is written to, so equal addresses mean that
    // both calls handed out the same rendering. constBits() is needed here because bits() would
    // detach the copy and make the addresses differ.
    EXPECT_EQ(first.constBits(), again.constBits());
    const QImage other = pictures::programIconImage(48, 3.0);
    // The ratio must count when a rendering is looked up again: the same icon is 96 pixels wide at
    // ratio 2 and 144 at ratio 3.
    EXPECT_NE(other.size(), first.size());
}

TEST(PicturesTest, IconsCoverTheUsualSizesAndDiffer)
{
    const QIcon program = pictures::windowIcon();
    const QIcon help = pictures::helpIcon();
    for (const QIcon* icon : {&program, &help}) {
        const QList<QSize> sizes = icon->availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64}) {
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        }
        // Any other size is drawn when asked for.
        EXPECT_EQ(icon->pixmap(QSize(128, 128), 1.0).size(), QSize(128, 128));
    }
    const QImage p = program.pixmap(QSize(48, 48), 1.0).toImage();
    const QImage h = help.pixmap(QSize(48, 48), 1.0).toImage();
    // Images of different formats never compare equal, so the expected one is first brought to the
    // format the icon's pixmap came back in.
    EXPECT_EQ(p, pictures::programIconImage(48).convertToFormat(p.format()));
    EXPECT_NE(p, h);
}

// The first windows' pictures come rendered at build time; they must be what the drawings
// give at run time, pixel for pixel.
TEST(PicturesTest, PicturesRenderedAtBuildTimeAreTheDrawings)
{
    // The size is that of the finished picture, which may differ from the drawing's canvas:
    // icon.svg is 64 x 64 but is checked here at 48 x 48.
    struct Case {
        const char* file;
        QSize size;
        std::function<QImage(qreal)> picture;
    };
    const Case cases[] = {
        {"splash.svg", {168, 120}, [](qreal r) { return image(pictures::splashPicture(r)); }},
        {"logo.svg", {57, 49}, [](qreal r) { return image(pictures::logo(r)); }},
        {"banner.svg", {463, 108}, [](qreal r) { return image(pictures::banner(r)); }},
        {"icon.svg", {48, 48}, [](qreal r) { return pictures::programIconImage(48, r); }},
        {"icon-16.svg", {16, 16}, [](qreal r) { return pictures::programIconImage(16, r); }},
    };
    for (const Case& c : cases) {
        for (qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(ratio));
            // Only whole ratios are used, so the size needs no rounding up.
            QImage drawn(c.size * ratio, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and the parts the drawing leaves empty would
            // keep them.
            drawn.fill(Qt::transparent);
            {
                QSvgRenderer svg(QStringLiteral(":/pictures/") + QString::fromLatin1(c.file));
                ASSERT_TRUE(svg.isValid());
                // The painter lives only in this block, so it has finished with the image before
                // the pixels are compared.
                QPainter p(&drawn);
                p.scale(ratio, ratio);
                // The target rectangle scales the canvas to the wanted size and the painter's
                // scale adds the ratio: icon.svg goes from 64 to 48 logical pixels, then to 96
                // device pixels at ratio 2.
                svg.render(&p, QRectF(QPointF(0, 0), QSizeF(c.size)));
            }
            const QImage shown = c.picture(ratio).convertToFormat(drawn.format());
            EXPECT_EQ(shown.size(), drawn.size());
            EXPECT_TRUE(shown == drawn);
        }
    }
}

TEST(PicturesTest, PointerHasItsHotSpotAtTheFingertip)
{
    const QCursor pointer = pictures::pointerCursor();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
    // The same pixel that the "hot spot on the outline" probe looks at, (12, 1). If the drawing
    // moves, the two have to change together.
    EXPECT_EQ(pointer.hotSpot(), QPoint(12, 1));
    // Given in the pixmap's own pixels, so the pixmap is one device pixel a pixel whatever
    // the screen's ratio.
    EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32));
    EXPECT_DOUBLE_EQ(pointer.pixmap().devicePixelRatio(), 1.0);
}

// Adds nothing to the fixture; it only gives the tests that need the running program a suite name
// of their own.
class PicturesInWindowsTest : public ProgramTest {};

TEST_F(PicturesInWindowsTest, NewRaceDialogShowsItsPicturesIconAndPointer)
{
    start();
    // The call needs this->, since the new local variable already hides the method of the same
    // name in its own initializer.
    ui::NewRaceDialog& dialog = this->dialog();
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_TRUE(dialog.windowIcon().availableSizes().contains(QSize(16, 16)));
    const qreal ratio = dialog.devicePixelRatioF();
    // The banner is the picture at the top left, under the dialog's texts.
    const QLabel* banner = nullptr;
    // The label is found by its place and by having a pixmap, so moving the banner from the corner
    // makes the search come back empty.
    for (const QLabel* l : dialog.findChildren<QLabel*>()) {
        if (!l->pixmap().isNull() && l->pos() == QPoint(0, 0)) {
            banner = l;
        }
    }
    ASSERT_NE(banner, nullptr);
    // Dividing by the ratio can leave a fraction when the pixel size was rounded up: at 1.5 the
    // banner is 695 pixels wide, 463.33 logical ones, which toSize() rounds back to 463.
    EXPECT_EQ(banner->pixmap().deviceIndependentSize().toSize(), QSize(463, 108));
    EXPECT_DOUBLE_EQ(banner->pixmap().devicePixelRatio(), ratio);
    for (const char* text : {"Новая гонка!", "Загрузить гонку...", "?  Помощь", "X  Выход"}) {
        SCOPED_TRACE(text);
        const QPushButton* b = findByText<QPushButton>(&dialog, QString::fromUtf8(text));
        ASSERT_NE(b, nullptr);
        // A bitmap shape means the button has the drawn pointer and not one of the system's
        // standard shapes.
        EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(b->cursor().hotSpot(), QPoint(12, 1));
    }
}
