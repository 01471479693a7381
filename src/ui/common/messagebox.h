#pragma once

#include "game/host.h"

#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace ui {

// Turns the game's CR LF line breaks into the line breaks a widget shows.
QString displayText(const std::string& text);
QString displayText(const QString& text);

// A box of a window's own, its texts made already in the language it speaks. An empty title
// gives the application title.
game::Box windowBox(game::Icon icon, const QString& text, game::Buttons buttons = game::Buttons::Ok,
                    const QString& title = {});

// Opens an application-modal box with Russian buttons and plain text, and returns at once.
// `answered` runs once the box is answered; never when the box is destroyed unanswered (with
// its parent window, for instance). An empty title gives the application title.
QMessageBox* openBox(QWidget* parent, const game::Box& box,
                     std::function<void(game::Answer)> answered = {});

} // namespace ui
