#pragma once

#include "common/toolwindow.h"

class QPlainTextEdit;
class QPushButton;

namespace ui {

// The help window: the rules and the weapons in a read-only text.
class HelpWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Scrolls the text to the section on the weapons, as the weapon window's "Справка" asks.
    void showWeapons();

  signals:
    void aboutRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPlainTextEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace ui
