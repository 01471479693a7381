#pragma once

#include <QPushButton>

namespace ui {

// A push button whose caption wraps onto several lines when it is wider than the button, as the
// tall buttons of the layouts expect. Its text stays the one caption for screen readers.
class WrapButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
