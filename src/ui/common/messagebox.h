#pragma once

#include "game/host.h"

#include <QString>

class QWidget;

namespace ui {

// Converts the game's CR LF line breaks for display.
QString displayText(const std::string& text);
QString displayText(const QString& text);

// A modal box with Russian buttons and plain text. An empty title gives the application title.
game::Answer messageBox(QWidget* parent, game::Icon icon, const QString& text,
                        game::Buttons buttons = game::Buttons::Ok, const QString& title = {});

// Closes every box opened through messageBox() whose parent is inside `window`, answering as
// its escape button would.
void closeBoxesOf(QWidget* window);

} // namespace ui
