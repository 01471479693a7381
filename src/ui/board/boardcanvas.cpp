/*
 * Paints a race board in two layers: a cached image with background, grid and marks, and overlays
 * (field, shell, move frame, pig, rockets, explosions) drawn over it at paint time. After the
 * board changes, sync() compares the drawing's counters with those stored at the last rendering
 * and either rebuilds the cache or adds the new marks to it. It then compares overlay rectangles
 * and requests repaints where they differ. paintEvent() copies the damaged parts from the cache
 * and draws the overlays on top, so a moving overlay never has to be erased from the cache. A null
 * cache means that everything must be rendered again.
 */
#include "boardcanvas.h"

#include "common/colors.h"
#include "common/pictures.h"
#include "game/race.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <variant>

namespace ui {

namespace {

const QColor kBackground(224, 224, 224);

// Sizes of the layout, in twips.
constexpr double kMarkerRadius = 40;
constexpr double kDeadMarkRadius = 30;
// Measured from the centre to a tip along each axis, so the whole cross is 120 twips wide. At 15
// twips to a pixel (240 for 16) that makes 8 pixels.
constexpr double kCrossArm = 60;
constexpr double kMineStamp = 240;     // 16 pixels
constexpr double kPicture = 480;       // 32 pixels: pig and explosion
constexpr double kRocketPicture = 360; // the rocket's 32 pixels shown in 24
constexpr double kDisc = 255;          // the shell and the placement disc
constexpr double kChoiceRing = 390;    // around the node a computer has chosen

// These values are the keys of the pictures_ cache. The digits of the rockets are the numbers
// handed to pictures::rocket().
enum PictureId { Pig, Explosion, Mine, Rocket1, Rocket3, Rocket7, Rocket9 };

// The digits lie as on a numeric keypad, with y growing downwards: direction (1, -1) goes up and
// to the right and gives Rocket9. A zero x counts as left and a zero y as down, so every direction
// gets a picture.
int rocketPicture(game::Point d)
{
    if (d.x > 0) {
        return d.y < 0 ? Rocket9 : Rocket3;
    }
    return d.y < 0 ? Rocket7 : Rocket1;
}

QPen pen(const BoardGeometry& g, QColor color)
{
    return QPen(color, g.penWidth(), Qt::SolidLine, Qt::SquareCap);
}

void paintLine(QPainter& p, const BoardGeometry& g, QPointF a, QPointF b, QColor color)
{
    // A line between equal points has no direction to stroke, so a square of the pen's width
    // stands for it, centred on the point. With a width of 2 it reaches 1 to each side.
    if (a == b) {
        const double w = g.penWidth();
        p.fillRect(QRectF(a - QPointF(w / 2, w / 2), QSizeF(w, w)), color);
        return;
    }
    p.setPen(pen(g, color));
    p.drawLine(a, b);
}

// The area to repaint after paintMark() has drawn this mark. It must not be smaller than what is
// painted there, or part of a new mark stays off the screen until something else repaints it; a
// change of size in one needs the same in the other.
QRectF markBounds(const game::Mark& mark, const BoardGeometry& g)
{
    // Room for the pen, whose square caps reach past the ends of a line, and for smoothed edges.
    const double margin = g.penWidth() + 2;
    auto around = [&](game::Point at, double half) {
        const QPointF c = g.centre(at);
        return QRectF(c - QPointF(half, half), QSizeF(2 * half, 2 * half))
            .adjusted(-margin, -margin, margin, margin);
    };
    return std::visit(
        [&](const auto& m) -> QRectF {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, game::Disc>) {
                // The larger of the two disc radii, so the box holds a dead mark as well.
                return around(m.at, g.twips(kMarkerRadius));
            } else if constexpr (std::is_same_v<T, game::Trail>) {
                // A trail may run left or up, which gives a negative width or height; normalized()
                // turns it round before the margin is added.
                return QRectF(g.centre(m.from), g.centre(m.to))
                    .normalized()
                    .adjusted(-margin, -margin, margin, margin);
            } else if constexpr (std::is_same_v<T, game::Cross>) {
                return around(m.at, g.twips(kCrossArm));
            } else {
                return around(m.at, g.twips(kMineStamp) / 2 + 1);
            }
        },
        mark);
}

} // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear the background before a paint, so paintEvent() has to cover each damaged
    // pixel itself; copying the cache does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void BoardCanvas::setGeometryOfBoard(BoardGeometry geometry)
{
    geometry_ = geometry;
    // The marks in the cache were placed by the old geometry. Nulling it makes the next sync() or
    // paintEvent() render all of them again.
    cache_ = QImage();
    pictures_.clear();
    update();
}

// Loads a picture on first use and keeps it for the current ratio. The reference holds until the
// ratio or the board's geometry changes, since both empty the cache.
const QPixmap& BoardCanvas::picture(int which) const
{
    // Screen ratio times board scale: 1.5 and 2 ask for pictures at 3 times their base size, so
    // they need no stretching from a smaller one.
    const qreal ratio = devicePixelRatioF() * geometry_.scale();
    if (ratio != picturesRatio_) {
        pictures_.clear();
        picturesRatio_ = ratio;
    }
    auto it = pictures_.find(which);
    if (it == pictures_.end()) {
        QPixmap pm;
        switch (which) {
        case Pig:
            pm = pictures::pig(ratio);
            break;
        case Explosion:
            pm = pictures::explosion(ratio);
            break;
        case Mine:
            pm = pictures::mine(ratio);
            break;
        case Rocket1:
            pm = pictures::rocket(1, ratio);
            break;
        case Rocket3:
            pm = pictures::rocket(3, ratio);
            break;
        case Rocket7:
            pm = pictures::rocket(7, ratio);
            break;
        default:
            pm = pictures::rocket(9, ratio);
            break;
        }
        it = pictures_.emplace(which, pm).first;
    }
    return it->second;
}

namespace {

// `mine` may be null as long as the mark is no mine stamp; a stamp without a picture is skipped.
void paintMark(QPainter& p, const game::Mark& mark, const BoardGeometry& g, const QPixmap* mine)
{
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, game::Disc>) {
                const double r =
                    g.twips(m.size == game::DiscSize::Marker ? kMarkerRadius : kDeadMarkRadius);
                p.setPen(QPen(toQColor(m.outline), g.penWidth()));
                // Without a fill the disc is a ring, and the grid and trails beneath show through.
                p.setBrush(m.fill ? QBrush(toQColor(*m.fill)) : Qt::NoBrush);
                p.drawEllipse(g.centre(m.at), r, r);
            } else if constexpr (std::is_same_v<T, game::Trail>) {
                paintLine(p, g, g.centre(m.from), g.centre(m.to), toQColor(m.color));
            } else if constexpr (std::is_same_v<T, game::Cross>) {
                const QPointF c = g.centre(m.at);
                const double a = g.twips(kCrossArm);
                const QColor red = toQColor(game::kRed);
                paintLine(p, g, c + QPointF(-a, -a), c + QPointF(a, a), red);
                paintLine(p, g, c + QPointF(a, -a), c + QPointF(-a, a), red);
            } else if (mine) {
                const double side = g.twips(kMineStamp);
                const QPointF corner = g.corner(m.at) - QPointF(side / 2, side / 2);
                // The source rectangle is in the pixmap's own pixels and takes in the whole
                // picture, whatever its resolution; the target alone sets the size on the board.
                p.drawPixmap(QRectF(corner, QSizeF(side, side)), *mine,
                             QRectF(QPointF(0, 0), QSizeF(mine->size())));
            }
        },
        mark);
}

void paintGrid(QPainter& p, const game::RaceSettings& s, const BoardGeometry& g)
{
    // Straight lines through pixel centres need no smoothing, and long smoothed lines are slow.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor grey = toQColor(game::kGridGrey);
    for (int c = game::kFirstColumn; c <= s.lastColumn; ++c) {
        paintLine(p, g, g.centre({c, 0}), g.centre({c, s.lastRow}), grey);
    }
    // No line for row 0: the top row of nodes lies on the drawing's top edge.
    for (int r = 1; r <= s.lastRow; ++r) {
        paintLine(p, g, g.centre({game::kFirstColumn, r}), g.centre({s.lastColumn, r}), grey);
    }
}

bool showsGrid(const game::BoardState& shown)
{
    return shown.phase != game::BoardPhase::Preparing;
}

bool showsGrid(const game::Board& board)
{
    return showsGrid(board.state());
}

} // namespace

// Works from its arguments and not from the widget's cache, so the same code serves renderAll()
// and snapshot().
void BoardCanvas::paintDrawing(QPainter& p, const game::Board& board, const BoardGeometry& g,
                               QSize logicalSize)
{
    paintDrawing(p, board.race().settings, board.state(), g, logicalSize);
}

void BoardCanvas::paintDrawing(QPainter& p, const game::RaceSettings& settings,
                               const game::BoardState& shown, const BoardGeometry& g,
                               QSize logicalSize)
{
    p.fillRect(QRect(QPoint(0, 0), logicalSize), kBackground);
    if (!showsGrid(shown)) {
        return;
    }
    paintGrid(p, settings, g);
    // paintGrid() has left smoothing off; the discs and slanting trails need it again.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPixmap mine;
    for (const game::Mark& m : shown.drawing.marks()) {
        // Loaded at the first mine stamp, for the ratio of the device being painted, which need
        // not be this widget's.
        if (std::holds_alternative<game::MineStamp>(m) && mine.isNull()) {
            mine = pictures::mine(p.device()->devicePixelRatioF() * g.scale());
        }
        paintMark(p, m, g, &mine);
    }
}

void BoardCanvas::renderAll()
{
    const qreal ratio = devicePixelRatioF();
    // A 400 by 300 widget at ratio 1.5 gets a 600 by 450 image. The minimum of one pixel keeps the
    // image valid for QPainter while the widget has no size.
    const QSize device = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (cache_.size() != device || cacheRatio_ != ratio) {
        cache_ = QImage(device, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(ratio);
    }
    cacheRatio_ = ratio;
    QPainter p(&cache_);
    if (board_) {
        paintDrawing(p, *board_, geometry_, size());
        const game::Drawing& d = board_->state().drawing;
        // What the cache now contains; sync() decides by these values whether new marks can simply
        // be added.
        cachedClears_ = d.clears();
        cachedAdded_ = d.added();
        cachedGrid_ = showsGrid(*board_);
    } else {
        p.fillRect(rect(), kBackground);
    }
    update();
}

// Needs a valid cache and no more new marks than the drawing still holds; sync() checks both.
// Marks are painted in order, so putting the latest on top gives the same picture as a full
// rendering.
void BoardCanvas::renderNewMarks()
{
    const game::Drawing& d = board_->state().drawing;
    const auto& marks = d.marks();
    const uint64_t fresh = d.added() - cachedAdded_;
    QPainter p(&cache_);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPixmap* mine = nullptr;
    // The new marks are the last ones in the list: with 12 marks, 12 added in all and 10 of them
    // cached, the loop starts at index 10.
    for (size_t i = marks.size() - fresh; i < marks.size(); ++i) {
        if (std::holds_alternative<game::MineStamp>(marks[i]) && !mine) {
            mine = &picture(Mine);
        }
        paintMark(p, marks[i], geometry_, mine);
        update(markBounds(marks[i], geometry_).toAlignedRect());
    }
    cachedAdded_ = d.added();
}

void BoardCanvas::sync()
{
    if (!board_) {
        return;
    }
    const game::Drawing& d = board_->state().drawing;
    // Any of these makes the cached image useless as a base. The last one also protects
    // renderNewMarks(): with 8 marks added but 5 held, its start index would wrap below zero.
    if (cache_.isNull() || cacheRatio_ != devicePixelRatioF() || d.clears() != cachedClears_ ||
        showsGrid(*board_) != cachedGrid_ || d.added() - cachedAdded_ > d.marks().size()) {
        renderAll();
    } else if (d.added() != cachedAdded_) {
        renderNewMarks();
    }
    const Overlays now = overlays();
    if (now != shown_) {
        for (size_t i = 0; i < now.rects.size(); ++i) {
            if (now.rects[i] != shown_.rects[i]) {
                // The old place is repainted to remove the overlay and the new one to show it.
                update(shown_.rects[i].toAlignedRect());
                update(now.rects[i].toAlignedRect());
            }
        }
        shown_ = now;
    }
}

// The drawing alone, without the overlays, rendered afresh at the screen's ratio; a null image
// when there is no board.
QImage BoardCanvas::snapshot() const
{
    if (!board_) {
        return {};
    }
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    paintDrawing(p, *board_, geometry_, size());
    return image;
}

// The areas the overlays cover, an unused slot staying empty. Conditions, offsets and sizes must
// match those in paintOverlays(), or a moving overlay leaves traces. An overlay must keep its slot
// from call to call, because sync() compares slot by slot.
BoardCanvas::Overlays BoardCanvas::overlays() const
{
    Overlays o;
    if (!board_) {
        return o;
    }
    const game::Race& race = board_->race();
    const game::BoardState& s = board_->state();
    const BoardGeometry& g = geometry_;
    const double margin = 2 * g.penWidth() + 2;
    auto grown = [&](QRectF r) { return r.adjusted(-margin, -margin, margin, margin); };
    if (race.settings.field.on && s.phase != game::BoardPhase::Preparing) {
        const game::FieldRect f = game::fieldRect(race.settings);
        o.rects[0] = grown(
            QRectF(g.corner({f.left, f.top}), g.corner({f.left + f.width, f.top + f.height})));
    }
    if (s.moveFrame) {
        const game::Point c = *s.moveFrame;
        o.rects[1] =
            grown(QRectF(g.corner(c - game::Point{1, 1}), g.corner(c + game::Point{1, 1})));
    }
    if (race.shell) {
        o.rects[2] = grown(g.box(race.shell->node, -150, kDisc));
    }
    if (race.rocket) {
        o.rects[4] = grown(g.box(race.rocket->node, -kRocketPicture / 2, kRocketPicture));
    }
    for (size_t i = 0; i < s.stoppedRockets.size() && 7 + i < o.rects.size(); ++i) {
        o.rects[7 + i] =
            grown(g.box(s.stoppedRockets[i].node, -kRocketPicture / 2, kRocketPicture));
    }
    if (race.pig) {
        // An exploding pig is drawn at another offset, so its rectangle changes and gets repainted
        // even though the node is the same.
        o.rects[5] = grown(g.box(race.pig->node, race.pig->exploding ? -330 : -180, kPicture));
    }
    if (s.pigBlast) {
        o.rects[3] = grown(g.box(*s.pigBlast, -330, kPicture));
    }
    if (s.mineExplosion) {
        o.rects[6] = grown(g.box(*s.mineExplosion, -kPicture / 2, kPicture));
    }
    if (const std::optional<game::Point> chosen = board_->computerChoiceNode()) {
        o.rects[10] = grown(g.box(*chosen, -kChoiceRing / 2, kChoiceRing));
    }
    return o;
}

// Needs a board; paintEvent() checks for it. Later overlays cover earlier ones, so the mine
// explosion comes out on top.
void BoardCanvas::paintOverlays(QPainter& p) const
{
    const game::Race& race = board_->race();
    const game::BoardState& s = board_->state();
    const BoardGeometry& g = geometry_;
    const double w = g.penWidth();

    if (race.settings.field.on && s.phase != game::BoardPhase::Preparing) {
        const game::FieldRect f = game::fieldRect(race.settings);
        const QColor blue(0, 0, 255);
        p.setPen(QPen(blue, w));
        if (race.settings.field.hatched) {
            p.setBrush(
                QBrush(blue, race.settings.field.vertical ? Qt::VerPattern : Qt::HorPattern));
        } else {
            p.setBrush(Qt::NoBrush);
        }
        // Drawn half a pen inwards, so the outline stays within the field's rectangle.
        p.drawRect(QRectF(g.corner({f.left, f.top}), g.corner({f.left + f.width, f.top + f.height}))
                       .adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }

    auto disc = [&](game::Point node) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, w));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(g.box(node, -150, kDisc).adjusted(w / 2, w / 2, -w / 2, -w / 2));
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    if (race.shell) {
        disc(race.shell->node);
    }

    if (s.moveFrame) {
        // Dotted red, OR-ed with the inverse of what lies below, so that it stays visible over
        // the grid, the trails and the markers.
        p.save();
        // On the 224 grey background this gives (255, 31, 31), and on pure red it gives white. The
        // restore() below matters, as the pictures that follow must be drawn normally.
        p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
        p.setPen(QPen(QColor(255, 0, 0), 2 * w, Qt::DotLine, Qt::FlatCap));
        // For the node (5, 5) the frame runs from (4, 4) to (6, 6), around the nine nodes.
        const game::Point c = *s.moveFrame;
        const QPointF tl = g.centre(c - game::Point{1, 1});
        const QPointF br = g.centre(c + game::Point{1, 1});
        const QPointF tr(br.x(), tl.y());
        const QPointF bl(tl.x(), br.y());
        p.drawLine(tr, br);
        p.drawLine(bl, br);
        p.drawLine(tl, tr);
        p.drawLine(tl, bl);
        p.restore();
    }

    if (const std::optional<game::Point> chosen = board_->computerChoiceNode()) {
        // A red ring on the node the computer will go to, in the half second it thinks.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(255, 0, 0), 2 * w));
        p.setBrush(Qt::NoBrush);
        // The pen is 2w wide and half of it falls outside the ellipse, so moving in by w keeps the
        // ring inside its box.
        p.drawEllipse(g.box(*chosen, -kChoiceRing / 2, kChoiceRing).adjusted(w, w, -w, -w));
        p.restore();
    }

    auto draw = [&](int which, const QRectF& target) {
        const QPixmap& pm = picture(which);
        p.drawPixmap(target, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    };
    if (race.pig) {
        draw(Pig, g.box(race.pig->node, race.pig->exploding ? -330 : -180, kPicture));
    }
    if (s.pigBlast) { // where a pig exploded, as it showed while its box was up
        draw(Pig, g.box(*s.pigBlast, -330, kPicture));
    }
    for (const game::Rocket& r : s.stoppedRockets) {
        draw(rocketPicture(r.direction), g.box(r.node, -kRocketPicture / 2, kRocketPicture));
    }
    if (race.rocket) {
        draw(rocketPicture(race.rocket->direction),
             g.box(race.rocket->node, -kRocketPicture / 2, kRocketPicture));
    }
    if (s.mineExplosion) {
        draw(Explosion, g.box(*s.mineExplosion, -kPicture / 2, kPicture));
    }
}

void BoardCanvas::paintEvent(QPaintEvent* event)
{
    if (cache_.isNull() || cacheRatio_ != devicePixelRatioF()) {
        renderAll();
    }
    QPainter p(this);
    for (const QRect& r : event->region()) {
        // The source is in image pixels: at ratio 1.5 the area at (10, 20) sized 30 by 40 is read
        // from (15, 30) sized 45 by 60.
        p.drawImage(QRectF(r), cache_,
                    QRectF(QPointF(r.topLeft()) * cacheRatio_, QSizeF(r.size()) * cacheRatio_));
    }
    if (board_) {
        // The move frame mixes with the pixels below it, so it may only touch those just refreshed
        // from the cache; drawn over itself it would change colour.
        p.setClipRegion(event->region());
        paintOverlays(p);
    }
}

void BoardCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Neither sync() nor paintEvent() compares the cache's size with the widget's, so the new size
    // has to be taken up here.
    renderAll(); // at the new size
}

void BoardCanvas::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal) {
        // Another screen may have another pixel ratio; paintEvent() renders the cache again for
        // it.
        cache_ = QImage();
        update();
    }
}

} // namespace ui
