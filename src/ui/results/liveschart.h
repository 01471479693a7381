#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace ui {

// Every player's lives over the rounds of a race, a line each in the player's colour. Its
// figures are its tool tip and its accessible description too, as text.
class LivesChart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ui::LivesChart)

  public:
    // lives: a point per round (as the race began, after each round, and as it ended when
    // that was in the middle of a round), a figure per seat.
    LivesChart(std::vector<std::string> names, std::vector<std::vector<int>> lives,
               bool endedMidRound, QWidget* parent = nullptr);

    // "Начало, круг 1, ...", then a line per player with his lives at each point.
    QString figures() const;

    QSize sizeHint() const override { return {380, 230}; }
    QSize minimumSizeHint() const override { return {240, 150}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString pointName(size_t point) const;

    std::vector<std::string> names_;
    std::vector<std::vector<int>> lives_;
    bool endedMidRound_;
};

} // namespace ui
