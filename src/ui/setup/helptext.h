#pragma once

#include <QString>

namespace ui {

// The help window's text, lines ending in CR LF.
QString helpText();

} // namespace ui
