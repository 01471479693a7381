#pragma once

#include "game/palette.h"

#include <QColor>

namespace ui {

inline QColor toQColor(game::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

} // namespace ui
