#include "boardpicture.h"

#include "board/boardcanvas.h"
#include "board/boardgeometry.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

const QColor kBackground(224, 224, 224);

// The board's cells across and down, with half a cell of margin all round.
QSizeF cellsOf(const game::RaceSettings& s)
{
    return {s.lastColumn - game::kFirstColumn + 1.0, s.lastRow + 1.0};
}

} // namespace

BoardPicture::BoardPicture(game::RaceSettings settings, game::BoardState shown, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)), shown_(std::move(shown))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize BoardPicture::sizeHint() const
{
    // Ten pixels a cell, as much as the results need to tell the trails apart.
    return (cellsOf(settings_) * 10).toSize().boundedTo(QSize(480, 360));
}

QSize BoardPicture::minimumSizeHint() const
{
    return (cellsOf(settings_) * 5).toSize().boundedTo(QSize(200, 150));
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const QSizeF cells = cellsOf(settings_);
    const double cell = std::min(width() / cells.width(), height() / cells.height());
    if (cell <= 0) {
        return;
    }
    const BoardGeometry g(cell / BoardGeometry::kCellPixels);
    const QSizeF board = cells * cell;
    const QPointF origin((width() - board.width()) / 2, (height() - board.height()) / 2);
    // The board's first node half a cell inside the picture: the drawing has it at the panel's
    // edge, which the picture leaves out.
    const QPointF shift = origin + QPointF(cell / 2, cell / 2) - g.corner({game::kFirstColumn, 0});
    p.setClipRect(QRectF(origin, board));
    p.translate(shift);
    BoardCanvas::paintDrawing(p, settings_, shown_, g,
                              (QSizeF(size()) - QSizeF(shift.x(), shift.y())).toSize() +
                                  QSize(1, 1));
}

} // namespace ui
