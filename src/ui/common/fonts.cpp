/*
 * Builds every font from one family with a sans-serif fallback hint; arialFont only forwards to
 * uiFont.
 */
#include "fonts.h"

namespace ui {

QFont uiFont(double pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont arialFont(double pointSize, bool bold)
{
    return uiFont(pointSize, bold);
}

} // namespace ui
