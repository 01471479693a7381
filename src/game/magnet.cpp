// The magnetic field: its rectangle on the board and its push on the players' moves.
#include "board.h"

namespace game {

// The enlargement is added to the size already in shape, so a second call on the same shape would
// make it grow again. Without MagnitLines the caller's fill stays as it was.
void prepareMagnitShape(const Race& race, ControlRect& shape, FillStyle& fill)
{
    if (race.MagnitBig) {
        shape.height += 600;
        shape.width += 2400;
    }
    if (race.MagnitLines) {
        fill = race.MagnitVert ? FillStyle::VerticalLines : FillStyle::HorizontalLines;
    }
}

void placeMagnitShape(const Race& race, ControlRect& shape)
{
    shape.visible = true;
    // Uses the size the shape has on entry, so any enlarging must come first. Dividing before
    // multiplying by kCell keeps the corner on a whole cell.
    shape.left = (race.MW / 2 - shape.width / 600 + 3) * kCell;
    shape.top = (race.MH / 2 - shape.height / 600) * kCell;
}

void Board::magnetPush(int32_t& x, int32_t& y, TGamer& p) const
{
    const ControlRect& f = s_.MagnitShape;
    const int32_t l = f.left, t = f.top, w = f.width, h = f.height;
    if (!race_.MagnitVert) {
        // The edges count as inside, the axis itself gets no push. With l = 3000 and w = 1200 the
        // axis is 3600: x = 3599 goes right, 3601 left.
        const int32_t axis = l + w / 2;
        if (l <= x && x <= axis - 1 && t <= y && y <= t + h) {
            x += kCell;
            p.CVX += kCell;
        } else if (axis + 1 <= x && x <= l + w && t <= y && y <= t + h) {
            x -= kCell;
            p.CVX -= kCell;
        }
    } else {
        const int32_t axis = t + h / 2;
        if (l <= x && x <= l + w && t <= y && y <= axis - 1) {
            y += kCell;
            p.CVY += kCell;
        } else if (l <= x && x <= l + w && axis + 1 <= y && y <= t + h) {
            y -= kCell;
            p.CVY -= kCell;
        }
    }
}

} // namespace game
