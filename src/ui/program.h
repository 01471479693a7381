#pragma once

#include "common/language.h"

#include <QStringList>

#include <optional>
#include <thread>

namespace ui {

// Reads the system's font configuration on a thread of its own, to be started before the
// QApplication: the first window's texts need it, and reading it takes about as long as
// connecting to the display, which the QApplication does meanwhile. Join it once the
// QApplication exists, so that Qt's font database finds the configuration loaded.
std::jthread loadFontConfiguration();

// What the program sets up once its QApplication exists, before any window: its name, and the
// style and font the layouts were made for.
void configureApplication();

// --lang ru|en: the language of this run, whatever the settings file says; the last one given
// counts. A language the game does not speak is ignored, and put in `refused`.
std::optional<Language> languageOfThisRun(const QStringList& arguments, QString* refused);

// Qt's own texts (its file dialog, its boxes' buttons) in Russian, when the program speaks
// Russian. Needed by no window of the start-up: the program installs them once its first
// window is on screen.
void installQtTranslations();

} // namespace ui
