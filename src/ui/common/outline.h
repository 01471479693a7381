#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A one-pixel rectangle around a place of a layout, drawn over what lies below, through which
// clicks pass. (A style sheet would do it too, but would bring its whole engine into start-up.)
class Outline : public QWidget {
  public:
    Outline(const QColor& color, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_;
};

} // namespace ui
