/*
 * Paints a frame along the widget's own edge, so the widget's geometry places it.
 */
#include "outline.h"

#include <QPainter>

namespace ui {

Outline::Outline(const QColor& color, QWidget* parent) : QWidget(parent), color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(color_);
    // A one-pixel pen reaches one pixel beyond the given width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui
