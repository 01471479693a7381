#pragma once

#include <QString>

namespace ui {

// The help window's text, lines ending in CR LF.
QString helpText();
// The line of the text, counted from 0, that is the title of the section on the weapons.
int helpWeaponsLine();

} // namespace ui
