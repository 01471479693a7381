/*
 * Keeps the board as two layers: a lasting drawing in image_, and overlays painted afresh from the
 * game state at each paint event. The drawing methods take twips, draw into image_ and mark the
 * touched area for repainting; paintEvent() then copies that area to the screen and paints the
 * overlays over it. Overlays never enter the image, so after the state changes syncOverlays() has
 * to be called to repaint the ones that moved. The state is a borrowed pointer that must stay
 * valid while set; with null there are no overlays.
 */
#include "surface.h"

#include "common/colors.h"
#include "common/pictures.h"
#include "common/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
const QColor kBackground(224, 224, 224);
} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the background, so paintEvent() must cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Surface::ensureImage()
{
    const qreal dpr = devicePixelRatioF();
    // At least the screen's size: the board is drawn before the window manager has maximised
    // the window, and nothing drawn may be lost then.
    QSize logical = size();
    if (const QScreen* s = screen()) {
        logical = logical.expandedTo(s->geometry().size());
    }
    // The size is in device pixels: a 1920 x 1080 screen at a ratio of 1.5 needs 2880 x 1620. The
    // minimum of 1 x 1 keeps the image from being null.
    const QSize want = (QSizeF(logical) * dpr).toSize().expandedTo(QSize(1, 1));
    if (!image_.isNull() && dpr == dpr_ && image_.width() >= want.width() &&
        image_.height() >= want.height()) {
        return;
    }
    // The drawing persists: a larger window keeps what was drawn so far.
    const bool keep = !image_.isNull() && dpr == dpr_;
    // Neither side shrinks while the ratio stays the same: 2000 x 1000 with a wanted 1500 x 1200
    // becomes 2000 x 1200. After a change of ratio the image starts again as plain background.
    QImage grown(want.expandedTo(keep ? image_.size() : QSize()), QImage::Format_RGB32);
    grown.fill(kBackground);
    grown.setDevicePixelRatio(dpr);
    if (keep) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    dpr_ = dpr;
    image_ = grown;
}

void Surface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

// If a pixel has 15 twips, x = 37 gives floor(2.47) + 0.5 = 2.5. floor also rounds negative places
// to the left, where an integer division would round towards zero.
QPointF Surface::toPixel(int32_t x, int32_t y)
{
    // The centre of the logical pixel that holds the point, so that one-pixel lines stay crisp;
    // the painter scales logical pixels to the screen's device pixels.
    return QPointF(std::floor(x / qreal(kTwipsPerPixel)) + 0.5,
                   std::floor(y / qreal(kTwipsPerPixel)) + 0.5);
}

// Rounds outwards, so that a partly touched pixel is included. With 15 twips to a pixel, left 20
// and width 20 give 1 and 3, and as QRect counts its second corner as inside, pixels 1 to 3 are
// covered. The sums are made in double so that they cannot overflow int32_t.
QRect Surface::logicalRect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    const int l = static_cast<int>(std::floor(left / double(kTwipsPerPixel)));
    const int t = static_cast<int>(std::floor(top / double(kTwipsPerPixel)));
    const int r = static_cast<int>(std::ceil((double(left) + width) / kTwipsPerPixel));
    const int b = static_cast<int>(std::ceil((double(top) + height) / kTwipsPerPixel));
    return QRect(QPoint(l, t), QPoint(r, b));
}

void Surface::markDirty(const QRect& logical)
{
    // The margin takes in the pen's width and the soft edges of antialiasing.
    update(logical.adjusted(-2, -2, 2, 2));
}

void Surface::clear()
{
    ensureImage();
    image_.fill(kBackground);
    update();
}

void Surface::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, game::Rgb color)
{
    ensureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The square cap adds half a pixel at each end: a line from 2.5 to 5.5 fills pixels 2 to 5
    // completely.
    QPen pen(toQColor(color), 1, Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    const QPointF a = toPixel(x1, y1);
    const QPointF b = toPixel(x2, y2);
    // Both ends lie in the same pixel, so that pixel is filled directly instead of drawing a line
    // without length.
    if (a == b) {
        p.fillRect(QRectF(a - QPointF(0.5, 0.5), QSizeF(1, 1)), pen.color());
    } else {
        p.drawLine(a, b);
    }
    markDirty(logicalRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                          std::abs(y2 - y1) + 1));
}

void Surface::circle(int32_t x, int32_t y, int32_t radius, game::Rgb outline,
                     std::optional<game::Rgb> fill)
{
    ensureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = toPixel(x, y);
    const qreal r = radius / qreal(kTwipsPerPixel);
    p.setPen(QPen(toQColor(outline), 1));
    // Without a fill, the drawing inside the circle stays visible.
    p.setBrush(fill ? QBrush(toQColor(*fill)) : Qt::NoBrush);
    p.drawEllipse(c, r, r);
    markDirty(logicalRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1));
}

void Surface::paintPicture(game::Picture picture, int32_t x, int32_t y)
{
    // Must come first, because it brings dpr_ up to date, and the picture is made for that ratio.
    ensureImage();
    if (picture == game::Picture::Mine && mine_.isNull()) {
        mine_ = pictures::mine(dpr_);
    }
    QPainter p(&image_);
    const QPointF at(std::floor(x / qreal(kTwipsPerPixel)), std::floor(y / qreal(kTwipsPerPixel)));
    p.drawPixmap(at, mine_);
    // The size is in logical pixels: a pixmap 48 pixels wide with a ratio of 1.5 covers 32.
    markDirty(QRect(at.toPoint(), mine_.deviceIndependentSize().toSize()));
}

QImage Surface::snapshot() const
{
    // The image can be larger than the widget, so only the widget's part is cut out: 800 x 600 at
    // a ratio of 1.5 gives 1200 x 900 pixels. If no image exists yet, the result is null.
    QImage copy = image_.copy(QRect(QPoint(0, 0), (QSizeF(size()) * dpr_).toSize()));
    copy.setDevicePixelRatio(dpr_);
    return copy;
}

// Each overlay has a fixed slot, so syncOverlays() can compare old and new places by index; a
// hidden one has a null rectangle. A new overlay needs a slot here, room in the array and its
// drawing in paintOverlays().
Surface::OverlayRects Surface::overlayRects() const
{
    OverlayRects o;
    if (!state_) {
        return o;
    }
    const game::BoardState& s = *state_;
    auto rectOf = [](const game::ControlRect& c) {
        return c.visible ? logicalRect(c.left, c.top, c.width, c.height).adjusted(-1, -1, 1, 1)
                         : QRect();
    };
    o.rects[0] = rectOf(s.MagnitShape);
    o.rects[1] = rectOf(s.shpTarg);
    for (int i = 0; i < 4; ++i) {
        const game::LineControl& l = s.targ[i];
        o.rects[2 + i] = l.visible
                             ? logicalRect(std::min(l.x1, l.x2), std::min(l.y1, l.y2),
                                           std::abs(l.x2 - l.x1) + 1, std::abs(l.y2 - l.y1) + 1)
                                   .adjusted(-2, -2, 2, 2)
                             : QRect();
    }
    o.rects[6] = rectOf(s.imgSwin);
    o.rects[7] = rectOf(s.imgR[1]);
    o.rects[8] = rectOf(s.imgR[3]);
    o.rects[9] = rectOf(s.imgR[7]);
    o.rects[10] = rectOf(s.imgR[9]);
    o.rects[11] = rectOf(s.imgBum);
    return o;
}

// Compares places and visibility only. For a moved overlay both rectangles are updated: the old
// one to uncover the drawing, the new one to show the overlay. One that has just appeared has no
// old place to update.
void Surface::syncOverlays()
{
    const OverlayRects now = overlayRects();
    if (now == lastOverlays_) {
        return;
    }
    for (size_t i = 0; i < now.rects.size(); ++i) {
        if (now.rects[i] != lastOverlays_.rects[i]) {
            if (!lastOverlays_.rects[i].isNull()) {
                update(lastOverlays_.rects[i]);
            }
            if (!now.rects[i].isNull()) {
                update(now.rects[i]);
            }
        }
    }
    lastOverlays_ = now;
}

// The order is the stacking order, with the explosion on top. Pictures are loaded when first
// visible, which is why their members are mutable in this const method.
void Surface::paintOverlays(QPainter& p) const
{
    if (!state_) {
        return;
    }
    const game::BoardState& s = *state_;
    auto r = [](const game::ControlRect& c) {
        return QRectF(c.left / qreal(kTwipsPerPixel), c.top / qreal(kTwipsPerPixel),
                      c.width / qreal(kTwipsPerPixel), c.height / qreal(kTwipsPerPixel));
    };

    if (s.MagnitShape.visible) {
        const QColor blue(0, 0, 255);
        p.setPen(QPen(blue, 1));
        switch (s.magnitFill) {
        case game::FillStyle::HorizontalLines:
            p.setBrush(QBrush(blue, Qt::HorPattern));
            break;
        case game::FillStyle::VerticalLines:
            p.setBrush(QBrush(blue, Qt::VerPattern));
            break;
        default:
            p.setBrush(Qt::NoBrush);
            break;
        }
        p.drawRect(r(s.MagnitShape).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (s.shpTarg.visible) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(r(s.shpTarg).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    // The move-choice frame: dotted red, OR-ed with the inverse of what lies below so it
    // stays visible over the grid, the trails and the markers.
    p.save();
    // Works per channel as source OR NOT destination: red over the background of 224, 224, 224
    // gives 255, 31, 31, and over black it gives white. The restore() below brings back normal
    // drawing for the pictures.
    p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
    QPen frame(QColor(255, 0, 0), 2, Qt::DotLine, Qt::FlatCap);
    p.setPen(frame);
    for (const game::LineControl& l : s.targ) {
        if (l.visible) {
            const QPointF a(l.x1 / qreal(kTwipsPerPixel) + 0.5, l.y1 / qreal(kTwipsPerPixel) + 0.5);
            const QPointF b(l.x2 / qreal(kTwipsPerPixel) + 0.5, l.y2 / qreal(kTwipsPerPixel) + 0.5);
            p.drawLine(a, b);
        }
    }
    p.restore();

    auto picture = [&](const game::ControlRect& c, const QPixmap& pm, bool stretch) {
        if (!c.visible || pm.isNull()) {
            return;
        }
        if (stretch) {
            // Rockets are scaled to fill their control, while the pig and the explosion keep their
            // own size. The source rectangle is in the pixmap's own pixels.
            p.drawPixmap(r(c), pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
        } else {
            p.drawPixmap(r(c).topLeft(), pm);
        }
    };
    if (s.imgSwin.visible && pig_.isNull()) {
        pig_ = pictures::pig(devicePixelRatioF());
    }
    picture(s.imgSwin, pig_, false);
    for (int key : {1, 3, 7, 9}) {
        if (s.imgR[key].visible && rockets_[key].isNull()) {
            rockets_[key] = pictures::rocket(key, devicePixelRatioF());
        }
        picture(s.imgR[key], rockets_[key], true);
    }
    if (s.imgBum.visible && explosion_.isNull()) {
        explosion_ = pictures::explosion(devicePixelRatioF());
    }
    picture(s.imgBum, explosion_, false);
}

void Surface::paintEvent(QPaintEvent* event)
{
    ensureImage();
    QPainter p(this);
    for (const QRect& rect : event->region()) {
        // The image is addressed in device pixels: at a ratio of 1.5 an exposed rectangle at 10,
        // 20 of 100 x 50 is read from 15, 30 with 150 x 75.
        const QRectF source(QPointF(rect.topLeft()) * dpr_, QSizeF(rect.size()) * dpr_);
        p.drawImage(QRectF(rect), image_, source);
    }
    // The frame's colours depend on the pixels below it, so overlays may only fall where the
    // drawing has just been copied; painted twice over the same pixels, the frame would change
    // colour.
    p.setClipRegion(event->region());
    paintOverlays(p);
}

} // namespace ui
