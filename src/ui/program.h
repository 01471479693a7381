#pragma once

namespace ui {

// What the program sets up once its QApplication exists, before any window: its name, and the
// style and font the layouts were made for.
void configureApplication();

// Qt's own texts (its file dialog, its boxes' buttons) in Russian. Needed by no window of the
// start-up: the program installs them once its first window is on screen.
void installQtTranslations();

} // namespace ui
