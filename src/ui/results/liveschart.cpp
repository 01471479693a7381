/*
 * Draws lives over rounds as a line chart with a legend, and gives the same figures as text. The
 * constructor takes the data once and builds the tool tip and the accessible description from it.
 * Painting works everything out again from the widget's size: first the highest figure and the
 * legend's width, then the plot area left over, then the axes, labels and lines. Text and drawing
 * share pointName, and both count a figure missing from a point as 0.
 */
#include "liveschart.h"

#include "common/colors.h"
#include "game/palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {

LivesChart::LivesChart(std::vector<std::string> names, std::vector<std::vector<int>> lives,
                       bool endedMidRound, QWidget* parent)
    : QWidget(parent), names_(std::move(names)), lives_(std::move(lives)),
      endedMidRound_(endedMidRound)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Жизни игроков по кругам"));
    setAccessibleDescription(figures());
    setToolTip(figures());
}

QString LivesChart::pointName(size_t point) const
{
    if (point == 0) {
        return tr("начало");
    }
    // Only a race that stopped inside a round has a last point without a number: five points are
    // then named начало, 1, 2, 3, конец, and otherwise начало, 1, 2, 3, 4.
    if (endedMidRound_ && point + 1 == lives_.size()) {
        return tr("конец");
    }
    return QString::number(point);
}

QString LivesChart::figures() const
{
    QStringList points;
    for (size_t i = 0; i < lives_.size(); ++i) {
        points << pointName(i);
    }
    QStringList lines{tr("Круги: ") + points.join(QStringLiteral(", "))};
    for (size_t p = 0; p < names_.size(); ++p) {
        QStringList figures;
        for (const std::vector<int>& point : lives_) {
            figures << QString::number(p < point.size() ? point[p] : 0);
        }
        lines << QString::fromStdString(names_[p]) + QStringLiteral(": ") +
                     figures.join(QStringLiteral(", "));
    }
    return lines.join(QLatin1Char('\n'));
}

void LivesChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (lives_.empty()) {
        return;
    }
    const QFontMetrics fm = fontMetrics();

    // The scale reaches at least 10, so low figures do not fill the whole height and yOf never
    // divides by zero.
    int most = 10;
    for (const std::vector<int>& point : lives_) {
        for (int v : point) {
            most = std::max(most, v);
        }
    }
    // The legend at the right, the names cut to what it has room for.
    int legend = 0;
    for (const std::string& n : names_) {
        legend = std::max(legend, fm.horizontalAdvance(QString::fromStdString(n)));
    }
    // The names get at most a quarter of the width; the 26 px more hold the colour stroke and the
    // gaps around it. At 400 px the legend takes 126 at most.
    legend = std::min(legend, width() / 4) + 26;
    const QRectF plot(fm.horizontalAdvance(QString::number(most)) + 10, fm.height() / 2 + 4,
                      width() - legend - fm.horizontalAdvance(QString::number(most)) - 22,
                      height() - fm.height() * 2 - 8);
    // The frame stays, but a plot this small is left empty.
    if (plot.width() < 20 || plot.height() < 20) {
        return;
    }
    const size_t points = lives_.size();
    auto xOf = [&](size_t i) {
        // A single point stands at the left edge, which also avoids a division by zero. Five
        // points on 200 px stand at 0, 50, 100, 150 and 200.
        return points < 2 ? plot.left() : plot.left() + plot.width() * i / (points - 1);
    };
    auto yOf = [&](double v) { return plot.bottom() - plot.height() * v / most; };

    // The axes, a line every five lives, and the rounds under them as far as there is room.
    p.setPen(QColor(220, 220, 220));
    for (int v = 5; v <= most; v += 5) {
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
    }
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int v = 0; v <= most; v += 5) {
        const QString t = QString::number(v);
        p.drawText(QPointF(plot.left() - fm.horizontalAdvance(t) - 4, yOf(v) + fm.ascent() / 2.0),
                   t);
    }
    double lastRight = -1e9;
    for (size_t i = 0; i < points; ++i) {
        const QString t = pointName(i);
        const double w = fm.horizontalAdvance(t);
        // Centred under its point, but pushed inwards where it would leave the widget.
        const double left = std::clamp(xOf(i) - w / 2, 0.0, width() - w);
        const bool last = i + 1 == points;
        // A label needs 6 px clear of the one drawn before it. With three points or more, those
        // before the last must also end 30 px short of the last point, which keeps room for the
        // label there.
        if (left > lastRight + 6 && (last || left + w < xOf(points - 1) - 30 || points < 3)) {
            p.drawText(QPointF(left, plot.bottom() + fm.ascent() + 3), t);
            lastRight = left + w;
        }
    }

    // A line a player, each a little apart from the others so that equal lives stay visible.
    p.setRenderHint(QPainter::Antialiasing, true);
    const double spread = names_.size() > 1 ? 1.5 : 0;
    for (size_t pl = 0; pl < names_.size(); ++pl) {
        const QColor c = toQColor(game::playerColor(static_cast<int>(pl)));
        // The shifts are centred on the true value: three players get -1.5, 0 and 1.5 px, and a
        // single one gets none.
        const double dy = (pl - (names_.size() - 1) / 2.0) * spread;
        QPainterPath path;
        for (size_t i = 0; i < points; ++i) {
            const int v = pl < lives_[i].size() ? lives_[i][pl] : 0;
            const QPointF at(xOf(i), yOf(v) + dy);
            if (i == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // From 30 points on the dots are left out and the line stands alone.
        if (points < 30) {
            p.setBrush(c);
            for (size_t i = 0; i < points; ++i) {
                const int v = pl < lives_[i].size() ? lives_[i][pl] : 0;
                p.drawEllipse(QPointF(xOf(i), yOf(v) + dy), 2.5, 2.5);
            }
        }
        // A legend row for each player, in seat order from the top of the plot; rows are not
        // limited to the plot's height.
        const double ly = plot.top() + pl * (fm.height() + 2) + fm.height() / 2.0;
        const double lx = width() - legend + 6;
        p.setPen(QPen(c, 3));
        p.drawLine(QPointF(lx, ly), QPointF(lx + 12, ly));
        p.setPen(Qt::black);
        p.drawText(QPointF(lx + 16, ly + fm.ascent() / 2.0 - 1),
                   fm.elidedText(QString::fromStdString(names_[pl]), Qt::ElideRight, legend - 26));
    }
}

} // namespace ui
