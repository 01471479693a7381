#pragma once

#include "game/palette.h"

#include <QColor>
#include <QPixmap>

namespace ui {

inline QColor toQColor(game::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// A small disc in a player's colour, as a screen of that ratio shows it crisply.
QPixmap colorDisc(game::Rgb color, int size, qreal ratio);

} // namespace ui
