#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace ui::pictures {

namespace {

using Draw = std::function<void(QPainter&)>;

// Every picture is painted in logical pixels onto an image of size * dpr device pixels.
QImage render(QSize size, qreal dpr, const Draw& draw)
{
    if (!(dpr > 0.0)) {
        dpr = 1.0;
    }
    QImage img(qCeil(size.width() * dpr), qCeil(size.height() * dpr),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(p);
    p.end();
    return img;
}

QPixmap toPixmap(const QImage& img)
{
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(img.devicePixelRatio());
    return pm;
}

QPen pen(const QColor& c, qreal width)
{
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A shiny ball: the players' markers are discs, so a disc is the game's signature shape.
void drawBall(QPainter& p, QPointF c, qreal r, const QColor& base, const QColor& outline,
              qreal outlineWidth)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35);
    g.setColorAt(0.0, base.lighter(175));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, base.darker(160));
    p.setPen(outlineWidth > 0 ? pen(outline, outlineWidth) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.32, r * 0.22);
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width, qreal head)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len <= 0.0) {
        return;
    }
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setPen(pen(c, width));
    p.drawLine(from, to - u * head * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, to - u * head + n * head * 0.5, to - u * head - n * head * 0.5});
}

// A red dotted square, like the move-choice frame of the board. The dots are placed one by
// one, so every corner gets one and the sides look alike.
void drawFrame(QPainter& p, const QRectF& r, qreal dot, int gapsPerSide)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 0, 0));
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[side];
        const QPointF b = corners[(side + 1) % 4];
        for (int k = 0; k < gapsPerSide; ++k) {
            const QPointF c = a + (b - a) * (static_cast<qreal>(k) / gapsPerSide);
            p.drawRect(QRectF(c.x() - dot / 2, c.y() - dot / 2, dot, dot));
        }
    }
}

// ---- program icon ----------------------------------------------------------------------

// Drawn on a 64-unit tile; thin strokes never go below one device pixel, and small sizes drop
// the details that would only blur.
void drawIcon(QPainter& p, int size, bool question)
{
    const qreal unit = size / 64.0;
    const qreal onePx = 1.0 / unit; // one logical pixel in tile units
    const bool small = size < 24;
    const bool tiny = size < 40;
    p.save();
    p.scale(unit, unit);

    const QRectF tile(2, 2, 60, 60);
    const qreal radius = small ? 8 : 12;
    QLinearGradient bg(0, 2, 0, 62);
    bg.setColorAt(0.0, QColor(255, 255, 255));
    bg.setColorAt(1.0, QColor(176, 214, 255));
    p.setPen(pen(QColor(36, 84, 168), qMax(2.5, onePx)));
    p.setBrush(bg);
    p.drawRoundedRect(tile, radius, radius);

    QPainterPath clip;
    clip.addRoundedRect(tile.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.save();
    p.setClipPath(clip);
    if (!small) {
        p.setPen(QPen(QColor(128, 160, 204), qMax(1.5, onePx)));
        for (qreal v : {10.0, 26.0, 42.0, 58.0}) {
            p.drawLine(QPointF(v, 0), QPointF(v, 64));
            p.drawLine(QPointF(0, v), QPointF(64, v));
        }
    }
    p.restore();

    if (!question) {
        // The racer came from the lower left and is about to move up and right.
        p.setPen(pen(QColor(20, 70, 200), qMax(small ? 4.0 : 3.0, onePx)));
        p.drawLine(QPointF(10, 58), QPointF(26, 42));
        if (!small) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 70, 200));
            p.drawEllipse(QPointF(10, 58), 3.5, 3.5);
        }
        // Dots of whole pixels at small sizes, where anything finer turns pink.
        const qreal dot = small ? onePx : qMax(4.0, onePx);
        drawFrame(p, QRectF(30, 14, 24, 24), dot, small ? 3 : 4);
        if (!tiny) {
            drawArrow(p, QPointF(32, 36), QPointF(41, 27), QColor(20, 40, 110), 2.5, 7);
        }
        drawBall(p, QPointF(26, 42), small ? 11 : 10, QColor(30, 110, 255), QColor(10, 30, 110),
                 qMax(small ? 2.0 : 1.5, onePx));
    } else {
        // The question mark is a path, so no font can spoil it; its dot is a racer.
        QPainterPath q;
        q.moveTo(21, 22);
        q.cubicTo(21, 9, 43, 9, 43, 21);
        q.cubicTo(43, 29, 32, 30, 32, 39);
        q.lineTo(32, 38);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(255, 255, 255), 14));
        p.drawPath(q);
        p.setPen(pen(QColor(20, 50, 160), 8.5));
        p.drawPath(q);
        drawBall(p, QPointF(32, 52), small ? 7.5 : 6.5, QColor(235, 20, 20), QColor(110, 0, 0),
                 qMax(1.5, onePx));
    }
    p.restore();
}

// ---- banner ------------------------------------------------------------------------------

// The banner is shown stretched to 479 x 71, so it is laid out in those units and squeezed
// into its 391 x 108 pixels: after the stretch the grid cells come out square and the discs
// round again.
constexpr qreal kBannerShownW = 479.0;
constexpr qreal kBannerShownH = 71.0;
constexpr qreal kBannerCell = 12.0;

QPointF bannerNode(qreal i, qreal j)
{
    return {5.0 + kBannerCell * i, 5.5 + kBannerCell * j};
}

void drawTrail(QPainter& p, const std::vector<QPointF>& cells, const QColor& c, qreal fadeFrom,
               qreal fadeTo)
{
    std::vector<QPointF> pts;
    for (const QPointF& cell : cells) {
        pts.push_back(bannerNode(cell.x(), cell.y()));
    }
    // Fainter under the titles, full colour on the free right-hand side.
    QLinearGradient fade(fadeFrom, 0, fadeTo, 0);
    QColor faint = c;
    faint.setAlpha(40);
    fade.setColorAt(0.0, faint);
    fade.setColorAt(1.0, c);
    QPen tp(QBrush(fade), 2.0);
    tp.setCapStyle(Qt::RoundCap);
    tp.setJoinStyle(Qt::RoundJoin);
    p.setPen(tp);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(fade));
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
        p.drawEllipse(pts[k], 2.2, 2.2);
    }
}

void drawBanner(QPainter& p)
{
    p.save();
    p.scale(391.0 / kBannerShownW, 108.0 / kBannerShownH);
    const QRectF all(0, 0, kBannerShownW, kBannerShownH);

    QLinearGradient sky(0, 0, kBannerShownW, 0);
    sky.setColorAt(0.0, QColor(238, 247, 255));
    sky.setColorAt(0.6, QColor(226, 240, 255));
    sky.setColorAt(1.0, QColor(168, 210, 250));
    p.fillRect(all, sky);
    QLinearGradient haze(0, 0, 0, kBannerShownH);
    haze.setColorAt(0.0, QColor(255, 255, 255, 0));
    haze.setColorAt(1.0, QColor(255, 255, 255, 150));
    p.fillRect(all, haze);

    // A faint board grid with its nodes.
    p.setPen(QPen(QColor(120, 160, 215, 60), 0.8));
    for (int i = 0; i < 40; ++i) {
        p.drawLine(QPointF(bannerNode(i, 0).x(), 0), QPointF(bannerNode(i, 0).x(), 71));
    }
    for (int j = 0; j < 6; ++j) {
        p.drawLine(QPointF(0, bannerNode(0, j).y()), QPointF(479, bannerNode(0, j).y()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 140, 200, 90));
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 6; ++j) {
            p.drawEllipse(bannerNode(i, j), 1.0, 1.0);
        }
    }

    // Two racers, right of the titles: each move adds at most one cell per axis to the
    // velocity, as in the game.
    const QColor red(225, 30, 30);
    const QColor green(0, 160, 60);
    drawTrail(p, {{23, 0}, {26, 0}, {29, 0}, {32, 1}, {34, 1}}, green, 281, 413);
    drawTrail(p, {{28, 5}, {30, 5}, {32, 4}, {35, 3}}, red, 341, 425);

    // The green racer's velocity; the red one's next move with its dotted move frame.
    const QPointF g0 = bannerNode(34, 1);
    drawArrow(p, g0, bannerNode(36, 1), QColor(0, 90, 30), 1.5, 6);
    drawBall(p, g0, 5.0, green, QColor(0, 70, 20), 1.0);

    const QPointF r0 = bannerNode(35, 3);
    const QPointF r1 = bannerNode(38, 2);
    drawFrame(p,
              QRectF(r1.x() - kBannerCell, r1.y() - kBannerCell, 2 * kBannerCell, 2 * kBannerCell),
              1.8, 6);
    drawArrow(p, r0, r1, QColor(150, 0, 0), 1.5, 6);
    drawBall(p, r0, 5.0, red, QColor(110, 0, 0), 1.0);

    // A third racer still waiting at the start.
    drawBall(p, bannerNode(37, 5), 4.0, QColor(30, 100, 245), QColor(10, 30, 120), 1.0);
    p.restore();
}

// ---- logo -------------------------------------------------------------------------------

void drawLogo(QPainter& p)
{
    const QPointF c(37, 19);
    const qreal r = 12.5;

    // A comet tail towards the lower left: where the racer came from.
    QPainterPath tail;
    tail.moveTo(c + QPointF(-r * 0.2, -r * 0.98));
    tail.cubicTo(QPointF(20, 16), QPointF(10, 34), QPointF(3, 46));
    tail.cubicTo(QPointF(16, 40), QPointF(24, 34), c + QPointF(r * 0.98, r * 0.2));
    tail.closeSubpath();
    QLinearGradient tg(QPointF(4, 46), c);
    tg.setColorAt(0.0, QColor(255, 200, 0, 0));
    tg.setColorAt(0.55, QColor(255, 190, 0, 170));
    tg.setColorAt(1.0, QColor(255, 110, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(tail);

    // Earlier positions of the racer along its path.
    p.setBrush(QColor(255, 140, 0, 130));
    p.drawEllipse(QPointF(12.5, 37.5), 2.5, 2.5);
    p.setBrush(QColor(255, 120, 0, 190));
    p.drawEllipse(QPointF(21.5, 30), 3.5, 3.5);

    // Speed lines.
    p.setPen(pen(QColor(40, 90, 200), 1.6));
    p.drawLine(QPointF(8, 24), QPointF(18, 17));
    p.drawLine(QPointF(20, 44), QPointF(29, 37.5));

    drawBall(p, c, r, QColor(235, 30, 20), QColor(120, 0, 0), 1.3);

    // Velocity arrow out of the disc.
    drawArrow(p, c + QPointF(r * 0.75, -r * 0.75), QPointF(54.5, 3.5), QColor(20, 60, 180), 2.0,
              6.5);
}

// ---- pig --------------------------------------------------------------------------------

// A yellow pig's face in a 32 x 32 box, scaled to `box`.
void drawPigFace(QPainter& p, const QRectF& box)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32.0, box.height() / 32.0);

    const QColor outline(140, 80, 0);
    const QColor earFill(255, 196, 0);

    // Ears.
    p.setPen(pen(outline, 1.0));
    p.setBrush(earFill);
    for (qreal side : {1.0, -1.0}) {
        // Floppy ears with a rounded tip, mirrored for the right one.
        auto at = [side](qreal x, qreal y) { return QPointF(16 + side * (x - 16), y); };
        QPainterPath ear;
        ear.moveTo(at(14.5, 7));
        ear.quadTo(at(6, 1), at(3, 3));
        ear.quadTo(at(2, 8.5), at(6.5, 14));
        ear.closeSubpath();
        p.setPen(pen(outline, 1.0));
        p.setBrush(earFill);
        p.drawPath(ear);
        QPainterPath inner;
        inner.moveTo(at(11.8, 7.8));
        inner.quadTo(at(6.5, 4), at(4.8, 5.2));
        inner.quadTo(at(4.4, 8.5), at(7.2, 11.6));
        inner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 110));
        p.drawPath(inner);
    }

    // Head.
    QRadialGradient head(QPointF(12.5, 12), 19);
    head.setColorAt(0.0, QColor(255, 248, 150));
    head.setColorAt(0.55, QColor(255, 222, 0));
    head.setColorAt(1.0, QColor(240, 170, 0));
    p.setPen(pen(outline, 1.0));
    p.setBrush(head);
    p.drawEllipse(QRectF(3, 5, 26, 25));

    // Eyes with a glint, and brows that show it means business.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 10, 0));
    p.drawEllipse(QPointF(11, 14.5), 2.0, 2.4);
    p.drawEllipse(QPointF(21, 14.5), 2.0, 2.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11.7, 13.6), 0.75, 0.75);
    p.drawEllipse(QPointF(21.7, 13.6), 0.75, 0.75);
    p.setPen(pen(QColor(90, 40, 0), 1.4));
    p.drawLine(QPointF(8, 10), QPointF(13.2, 11.6));
    p.drawLine(QPointF(24, 10), QPointF(18.8, 11.6));

    // Snout.
    p.setPen(pen(QColor(180, 70, 40), 1.0));
    p.setBrush(QColor(255, 160, 130));
    p.drawEllipse(QRectF(10, 18.5, 12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 30, 20));
    p.drawEllipse(QPointF(13.6, 22.5), 1.2, 1.8);
    p.drawEllipse(QPointF(18.4, 22.5), 1.2, 1.8);
    p.setBrush(QColor(255, 210, 190));
    p.drawEllipse(QPointF(14.5, 20.3), 2.0, 0.8);

    // Cheeks.
    p.setBrush(QColor(255, 120, 60, 90));
    p.drawEllipse(QPointF(7.5, 21), 2.3, 1.6);
    p.drawEllipse(QPointF(24.5, 21), 2.3, 1.6);
    p.restore();
}

// ---- splash -----------------------------------------------------------------------------

// The board seen from low above: ground point (x, z) in cells, z the distance.
QPointF ground(qreal x, qreal z)
{
    constexpr qreal horizon = 38.0;
    constexpr qreal cx = 84.0;
    return {cx + 24.0 * x / z, horizon + 82.0 / z};
}

void drawSplash(QPainter& p)
{
    const QRectF all(0, 0, 168, 120);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0.0, QColor(0, 0, 0));
    sky.setColorAt(0.31, QColor(18, 30, 80));
    sky.setColorAt(0.32, QColor(4, 20, 30));
    sky.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(all, sky);

    // Stars.
    p.setPen(Qt::NoPen);
    constexpr std::array<std::array<qreal, 3>, 10> stars{{{12, 6, 0.8},
                                                          {31, 15, 0.6},
                                                          {47, 4, 0.7},
                                                          {70, 11, 0.5},
                                                          {95, 5, 0.8},
                                                          {118, 14, 0.6},
                                                          {139, 7, 0.9},
                                                          {158, 18, 0.5},
                                                          {6, 24, 0.5},
                                                          {150, 28, 0.6}}};
    p.setBrush(QColor(255, 255, 255, 210));
    for (const auto& s : stars) {
        p.drawEllipse(QPointF(s[0], s[1]), s[2], s[2]);
    }

    // The grid, fading into the distance: nodes every half unit of ground.
    p.save();
    p.setClipRect(QRectF(0, 38.5, 168, 82));
    QLinearGradient far(0, 120, 0, 40);
    far.setColorAt(0.0, QColor(0, 230, 160, 230));
    far.setColorAt(1.0, QColor(0, 230, 160, 10));
    p.setPen(QPen(QBrush(far), 0.7));
    for (int x = -40; x <= 40; ++x) {
        p.drawLine(ground(x * 0.5, 0.6), ground(x * 0.5, 60));
    }
    // Every line up close; further away only every other one, or they would run together.
    for (qreal z = 1.0; z <= 16.0; z += (z < 4.0 ? 0.5 : 1.0)) {
        const int alpha = qMax(15, qRound(240 - 14 * z));
        p.setPen(QPen(QColor(0, 230, 160, alpha), 0.7));
        p.drawLine(ground(-40, z), ground(40, z));
    }
    p.restore();
    QLinearGradient glow(0, 30, 0, 46);
    glow.setColorAt(0.0, QColor(0, 200, 255, 0));
    glow.setColorAt(0.5, QColor(0, 200, 255, 90));
    glow.setColorAt(1.0, QColor(0, 200, 255, 0));
    p.fillRect(QRectF(0, 30, 168, 16), glow);

    // Two racers side by side, racing away from us along their trails.
    auto trail = [&](const std::vector<QPointF>& pts, const QColor& c) {
        std::vector<QPointF> s;
        for (const QPointF& g : pts) {
            s.push_back(ground(g.x(), g.y()));
        }
        QColor halo = c;
        halo.setAlpha(70);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(halo, 4.0));
        p.drawPolyline(s.data(), static_cast<int>(s.size()));
        p.setPen(pen(c, 1.6));
        p.drawPolyline(s.data(), static_cast<int>(s.size()));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (size_t k = 0; k + 1 < s.size(); ++k) {
            const qreal z = pts[k].y();
            p.drawEllipse(s[k], 4.0 / z + 0.5, 2.4 / z + 0.4);
        }
        const qreal z = pts.back().y();
        drawBall(p, s.back(), 8.0 / z + 1.0, c, c.darker(220), 0.6);
    };
    trail({{-5, 1}, {-4, 1.5}, {-3.5, 2}, {-3, 2.5}}, QColor(255, 220, 0));
    trail({{1.5, 1}, {1, 1.5}, {0, 2}, {-0.5, 2.5}, {-0.5, 3}}, QColor(255, 50, 50));

    // And the battle pig, coming at us.
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(QPointF(138, 113), 20);
    shadow.setColorAt(0.0, QColor(0, 230, 160, 90));
    shadow.setColorAt(1.0, QColor(0, 230, 160, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(138, 113), 22, 6);
    drawPigFace(p, QRectF(116, 66, 46, 46));
}

// ---- explosion --------------------------------------------------------------------------

QPolygonF star(QPointF c, const std::array<qreal, 12>& outer, qreal innerScale, qreal turn)
{
    QPolygonF poly;
    const int n = static_cast<int>(outer.size());
    for (int k = 0; k < n; ++k) {
        const qreal a1 = (k + turn) * 2 * M_PI / n;
        const qreal a2 = (k + 0.5 + turn) * 2 * M_PI / n;
        poly << c + outer[k] * QPointF(std::cos(a1), std::sin(a1));
        const qreal inner = innerScale * outer[(k + 1) % n];
        poly << c + inner * QPointF(std::cos(a2), std::sin(a2));
    }
    return poly;
}

void drawExplosion(QPainter& p)
{
    const QPointF c(16, 16);
    constexpr std::array<qreal, 12> spikes{15.5, 12.5, 15.0, 13.0, 15.5, 11.5,
                                           15.0, 13.5, 15.5, 12.0, 14.5, 13.0};
    p.setPen(pen(QColor(150, 0, 0), 1.0));
    p.setBrush(QColor(230, 30, 10));
    p.drawPolygon(star(c, spikes, 0.55, 0.1));

    std::array<qreal, 12> mid{};
    for (size_t k = 0; k < spikes.size(); ++k) {
        mid[k] = spikes[(k + 3) % spikes.size()] * 0.72;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 0));
    p.drawPolygon(star(c, mid, 0.6, 0.45));

    QRadialGradient core(c, 7);
    core.setColorAt(0.0, QColor(255, 255, 255));
    core.setColorAt(0.35, QColor(255, 255, 150));
    core.setColorAt(1.0, QColor(255, 220, 0));
    std::array<qreal, 12> inner{};
    for (size_t k = 0; k < spikes.size(); ++k) {
        inner[k] = spikes[(k + 7) % spikes.size()] * 0.45;
    }
    p.setBrush(core);
    p.drawPolygon(star(c, inner, 0.65, 0.8));

    // Flying sparks between the spikes.
    p.setBrush(QColor(255, 200, 40));
    for (int k = 0; k < 4; ++k) {
        const qreal a = (k * 3 + 1.5) * 2 * M_PI / 12;
        p.drawEllipse(c + 13.5 * QPointF(std::cos(a), std::sin(a)), 1.0, 1.0);
    }
}

// ---- rockets ----------------------------------------------------------------------------

// A rocket pointing up, centred on the origin; the caller turns it.
void drawRocketUp(QPainter& p)
{
    const QColor outline(60, 20, 20);

    // Flame.
    QPainterPath flame;
    flame.moveTo(-3.5, 10);
    flame.cubicTo(-3.5, 14, -1.5, 16, 0, 19);
    flame.cubicTo(1.5, 16, 3.5, 14, 3.5, 10);
    flame.closeSubpath();
    QLinearGradient fg(0, 10, 0, 19);
    fg.setColorAt(0.0, QColor(255, 250, 160));
    fg.setColorAt(0.4, QColor(255, 200, 0));
    fg.setColorAt(1.0, QColor(255, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(flame);

    // Fins.
    p.setPen(pen(outline, 0.9));
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(QPolygonF{{-4, 3}, {-8.5, 9}, {-8.5, 12}, {-4, 9.5}});
    p.drawPolygon(QPolygonF{{4, 3}, {8.5, 9}, {8.5, 12}, {4, 9.5}});

    // Body with a pointed nose.
    QPainterPath body;
    body.moveTo(-4, 10.5);
    body.lineTo(-4, -6);
    body.cubicTo(-4, -11, -1.5, -15, 0, -18);
    body.cubicTo(1.5, -15, 4, -11, 4, -6);
    body.lineTo(4, 10.5);
    body.closeSubpath();
    QLinearGradient bg(-4, 0, 4, 0);
    bg.setColorAt(0.0, QColor(170, 175, 190));
    bg.setColorAt(0.4, QColor(255, 255, 255));
    bg.setColorAt(1.0, QColor(150, 155, 170));
    p.setBrush(bg);
    p.drawPath(body);

    // Red nose cone.
    QPainterPath nose;
    nose.moveTo(-3.6, -8);
    nose.cubicTo(-3, -11.5, -1.5, -15, 0, -18);
    nose.cubicTo(1.5, -15, 3, -11.5, 3.6, -8);
    nose.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 20, 20));
    p.drawPath(nose);

    // Window.
    p.setPen(pen(outline, 0.8));
    p.setBrush(QColor(60, 160, 255));
    p.drawEllipse(QPointF(0, -2.5), 2.0, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(-0.6, -3.1), 0.7, 0.7);
}

// ---- mine -------------------------------------------------------------------------------

void drawMine(QPainter& p)
{
    // A stick of dynamite lying at a slant, the fuse out of its upper end.
    p.save();
    p.translate(6.0, 10.3);
    p.rotate(42);
    const QRectF stick(-3.0, -5.4, 6.0, 10.8);
    QLinearGradient g(-3.0, 0, 3.0, 0);
    g.setColorAt(0.0, QColor(255, 100, 80));
    g.setColorAt(0.45, QColor(235, 20, 10));
    g.setColorAt(1.0, QColor(150, 0, 0));
    p.setPen(pen(QColor(80, 0, 0), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(stick, 1.3, 1.3);
    // A paper band and the dark cap the fuse comes out of.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 170));
    p.drawRect(QRectF(-2.5, 0.6, 5.0, 1.6));
    p.setBrush(QColor(90, 20, 10));
    p.drawEllipse(QPointF(0, -5.2), 1.6, 0.8);
    p.restore();

    // Fuse, then the spark.
    QPainterPath fuse;
    fuse.moveTo(9.5, 6.4);
    fuse.cubicTo(10.0, 4.4, 12.2, 5.6, 12.3, 3.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(50, 40, 30), 1.2));
    p.drawPath(fuse);

    const QPointF spark(12.8, 3.0);
    p.setPen(pen(QColor(255, 120, 0), 1.0));
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4 + 0.4;
        const qreal len = (k % 2 == 0) ? 2.9 : 2.0;
        p.drawLine(spark + 1.0 * QPointF(std::cos(a), std::sin(a)),
                   spark + len * QPointF(std::cos(a), std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 90));
    p.drawEllipse(spark, 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(spark, 0.7, 0.7);
}

// ---- pointer ----------------------------------------------------------------------------

// A pointing hand on the pixel grid: lines run through pixel centres, so the one-pixel outline
// stays sharp, and the top of the fingertip is the pixel (12, 1).
void drawPointer(QPainter& p)
{
    QPainterPath hand;
    hand.moveTo(10.5, 16.5);
    hand.lineTo(10.5, 3.5);
    hand.arcTo(QRectF(10.5, 1.5, 4, 4), 180, -180); // fingertip
    hand.lineTo(14.5, 11.5);
    hand.arcTo(QRectF(14.5, 9.5, 4, 4), 180, -180); // middle finger
    hand.lineTo(18.5, 12.5);
    hand.arcTo(QRectF(18.5, 10.5, 4, 4), 180, -180); // ring finger
    hand.lineTo(22.5, 13.5);
    hand.arcTo(QRectF(22.5, 11.5, 4, 4), 180, -180); // little finger
    hand.lineTo(26.5, 22.5);
    hand.cubicTo(26.5, 26.5, 24.5, 28.5, 22.5, 29.5);
    hand.lineTo(22.5, 30.5);
    hand.lineTo(11.5, 30.5);
    hand.lineTo(11.5, 29.5);
    hand.cubicTo(9.5, 27.5, 7.5, 24.5, 5.5, 21.5);
    hand.lineTo(4.0, 19.0);
    hand.cubicTo(3.0, 17.5, 4.5, 15.5, 6.5, 16.5);
    hand.lineTo(10.5, 20.5);
    hand.closeSubpath();

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen outline(Qt::black, 1.0);
    outline.setJoinStyle(Qt::MiterJoin);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(hand);
    // The gaps between the fingers.
    p.drawLine(QPointF(14.5, 13.5), QPointF(14.5, 17.5));
    p.drawLine(QPointF(18.5, 14.5), QPointF(18.5, 17.5));
    p.drawLine(QPointF(22.5, 15.5), QPointF(22.5, 17.5));
}

} // namespace

QImage programIconImage(int size, qreal dpr)
{
    size = qMax(size, 1);
    return render(QSize(size, size), dpr, [size](QPainter& p) { drawIcon(p, size, false); });
}

QImage helpIconImage(int size, qreal dpr)
{
    size = qMax(size, 1);
    return render(QSize(size, size), dpr, [size](QPainter& p) { drawIcon(p, size, true); });
}

QPixmap banner(qreal dpr)
{
    return toPixmap(render(QSize(391, 108), dpr, drawBanner));
}

QPixmap logo(qreal dpr)
{
    return toPixmap(render(QSize(57, 49), dpr, drawLogo));
}

QPixmap splashPicture(qreal dpr)
{
    return toPixmap(render(QSize(168, 120), dpr, drawSplash));
}

QPixmap programIcon(int size, qreal dpr)
{
    return toPixmap(programIconImage(size, dpr));
}

namespace {

QIcon iconAtUsualSizes(QImage (*make)(int, qreal))
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(toPixmap(make(size, 1.0)));
    }
    return icon;
}

} // namespace

QIcon windowIcon()
{
    return iconAtUsualSizes(programIconImage);
}

QIcon helpIcon()
{
    return iconAtUsualSizes(helpIconImage);
}

QCursor pointerCursor()
{
    // At ratio 1 on purpose: the hot spot is given in the pixmap's own pixels.
    return QCursor(toPixmap(render(QSize(32, 32), 1.0, drawPointer)), 12, 1);
}

QPixmap explosion(qreal dpr)
{
    return toPixmap(render(QSize(32, 32), dpr, drawExplosion));
}

QPixmap pig(qreal dpr)
{
    return toPixmap(
        render(QSize(32, 32), dpr, [](QPainter& p) { drawPigFace(p, QRectF(0, 0, 32, 32)); }));
}

QPixmap rocket(int key, qreal dpr)
{
    qreal angle = 0;
    switch (key) {
    case 1:
        angle = -135;
        break;
    case 3:
        angle = 135;
        break;
    case 7:
        angle = -45;
        break;
    case 9:
        angle = 45;
        break;
    default:
        return {};
    }
    return toPixmap(render(QSize(32, 32), dpr, [angle](QPainter& p) {
        p.translate(16, 16);
        p.rotate(angle);
        drawRocketUp(p);
    }));
}

QPixmap mine(qreal dpr)
{
    return toPixmap(render(QSize(16, 16), dpr, drawMine));
}

} // namespace ui::pictures
