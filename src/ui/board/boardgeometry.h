#pragma once

#include "game/boardsize.h"
#include "game/geometry.h"

#include <QPointF>
#include <QSize>
#include <QRectF>

#include <cmath>
#include <optional>

namespace ui {

// Where the board's nodes lie in the board window's drawing, in logical pixels. The window's
// layout is measured in twips at 15 a pixel: a cell is 300 twips, so 20 pixels at scale 1;
// column 7, the board's left edge, lies at the information panel's right edge (140 pixels)
// whatever the scale, and row 0 at the top.
class BoardGeometry {
  public:
    static constexpr double kPanelRight = 140.0;
    static constexpr double kCellPixels = 20.0;

    explicit BoardGeometry(double scale = 1.0) : scale_(scale > 0 ? scale : 1.0) {}

    double scale() const { return scale_; }
    // Lines are this wide; a node lies on the middle of such a line.
    int penWidth() const { return std::max(1, static_cast<int>(std::lround(scale_))); }
    double cell() const { return kCellPixels * scale_; }
    // A length of the layout in twips, at this scale.
    double twips(double t) const { return t * scale_ / 15.0; }

    // The corner of the node's cell, where lines through the node begin. The columns left of
    // the board lie under the information panel, which keeps its size: they keep theirs too,
    // so that a placement disc there stays on screen at any scale.
    QPointF corner(game::Point node) const
    {
        const int32_t column = node.x - game::kFirstColumn;
        return {kPanelRight + column * (column < 0 ? kCellPixels : cell()), node.y * cell()};
    }
    // The middle of the node's line, so that lines of the pen's width stay crisp.
    QPointF centre(game::Point node) const
    {
        const double half = penWidth() % 2 ? 0.5 : 0.0;
        return corner(node) + QPointF(half, half);
    }
    // The node a point lies on, when it lies within a little less than half a cell of it.
    std::optional<game::Point> nodeAt(QPointF p) const
    {
        const double x = p.x() - kPanelRight;
        const double across = x < 0 ? kCellPixels : cell();
        const game::Point node{static_cast<int32_t>(std::lround(x / across)) + game::kFirstColumn,
                               static_cast<int32_t>(std::lround(p.y() / cell()))};
        const QPointF d = p - corner(node);
        const double reach = 0.45 * std::min(across, cell());
        if (std::abs(d.x()) > reach || std::abs(d.y()) > reach) {
            return std::nullopt;
        }
        return node;
    }

    // A square of side `side` twips centred on the node's corner, shifted by `offset` twips.
    QRectF box(game::Point node, double offsetTwips, double sideTwips) const
    {
        return {corner(node) + QPointF(twips(offsetTwips), twips(offsetTwips)),
                QSizeF(twips(sideTwips), twips(sideTwips))};
    }

  private:
    double scale_;
};

// The room a board has in a maximised window of that outer size in pixels: beside the
// information panel (and a margin of one cell at scale 1) and above the two status lines,
// whose sizes do not change with the scale. At scale 1 these are W / 300 - 8 columns and
// H / 300 - 5 rows of the window's size W x H in twips.
inline game::BoardRoom boardRoom(QSize outerPixels, double scale)
{
    const double cell = BoardGeometry::kCellPixels * scale;
    return {(outerPixels.width() - 160.0) / cell, (outerPixels.height() - 100.0) / cell};
}

} // namespace ui
