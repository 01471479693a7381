/*
 * Paints an antialiased disc with a black rim on a transparent pixmap of size times ratio device
 * pixels.
 */
#include "colors.h"

#include <QPainter>

namespace ui {

QPixmap colorDisc(game::Rgb color, int size, qreal ratio)
{
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(toQColor(color));
    // The half-pixel inset keeps the one-pixel rim inside the pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    return pm;
}

} // namespace ui
