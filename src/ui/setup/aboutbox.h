#pragma once

#include "common/toolwindow.h"

class QPushButton;

namespace ui {

// The about box: name, edition, build and release date.
class AboutBox : public ToolWindow {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The whole edition text, its second line included; its label shows the first line.
    static QString editionText();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* ok_ = nullptr;
};

} // namespace ui
