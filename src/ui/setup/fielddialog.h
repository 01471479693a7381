#pragma once

#include "common/toolwindow.h"
#include "game/race.h"

#include <QRadioButton>

#include <array>

class QCheckBox;
class QGroupBox;

namespace ui {

// An option button whose caption wraps onto as many lines as its place holds, as the tall
// option buttons of the field dialog expect. The whole place answers a click.
class WrapRadio : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;
    QRect textArea() const; // where the caption is drawn, right of the indicator

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// The magnetic field's dialog: its size, orientation and look, and the real-time pig.
class FieldDialog : public ToolWindow {
    Q_OBJECT
  public:
    // fieldOn: the new-race dialog's field check box; it decides whether the choices show the
    // settings or are greyed out.
    FieldDialog(const game::FieldSettings& field, bool fieldOn, bool realTimePig,
                QWidget* parent = nullptr);

  signals:
    // OK: what the buttons show, also when they are greyed out.
    void accepted(game::FieldSettings field, bool realTimePig);
    // The real-time check box takes effect at once, OK or not.
    void realTimePigChanged(bool on);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    std::array<WrapRadio*, 2> size_{};
    std::array<WrapRadio*, 2> orientation_{};
    std::array<WrapRadio*, 2> look_{};
    std::array<QGroupBox*, 3> groups_{};
    QCheckBox* realTime_ = nullptr;
};

} // namespace ui
