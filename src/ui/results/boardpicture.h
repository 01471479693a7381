#pragma once

#include "game/boardstate.h"
#include "game/race.h"

#include <QWidget>

namespace ui {

// A board as it stood at some moment, drawn from its marks (trails, markers, dead marks, mine
// stamps) at whatever size fits the widget, the board's shape kept.
class BoardPicture : public QWidget {
  public:
    BoardPicture(game::RaceSettings settings, game::BoardState shown, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    game::RaceSettings settings_;
    game::BoardState shown_;
};

} // namespace ui
