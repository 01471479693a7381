#pragma once

namespace ui {

// What the program sets up once its QApplication exists, before any window: its name, the
// style and font the layouts were made for, and Qt's own texts in Russian.
void configureApplication();

} // namespace ui
