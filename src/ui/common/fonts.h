#pragma once

#include <QFont>

namespace ui {

// The layouts were made for MS Sans Serif; Liberation Sans has the metrics of Arial and keeps
// the texts inside their places.
QFont uiFont(double pointSize = 8.25, bool bold = false);
QFont arialFont(double pointSize, bool bold = false);

} // namespace ui
