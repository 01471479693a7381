#pragma once

#include <QScreen>
#include <QWidget>

namespace ui {

// Puts a window, frame included, in the middle of the screen's free area.
inline void centreOnScreen(QWidget* window)
{
    const QScreen* where = window->screen();
    if (where == nullptr) {
        return;
    }
    const QRect area = where->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

} // namespace ui
