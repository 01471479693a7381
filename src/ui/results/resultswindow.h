#pragma once

#include "endedrace.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

class LivesChart;

// "Итоги гонки": who won and how, the board as the race ended, a table of the players with
// their figures, a chart of their lives over the rounds, and what can be done with the race:
// play it again, watch its replay, save its log.
class ResultsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ResultsWindow(EndedRace race, QWidget* parent = nullptr);

    const EndedRace& race() const { return race_; }
    QTableWidget* table() const { return table_; }
    LivesChart* chart() const { return chart_; }

    // "Ещё раз" waits while another race is on; `why` is its tool tip meanwhile.
    void allowRematch(bool allowed, const QString& why = {});
    // A line under the chart: where the log was saved, or that it was not.
    void tell(const QString& note);

    // The table's columns.
    enum Column {
        Place,
        Name,
        Seat,
        Out,
        Lives,
        Moves,
        FirstHit,                                   // hits with the gun, rocket, mine, pig, ram
        FirstLoss = FirstHit + 5,                   // lives lost to the edge ... the pig
        ColumnCount = FirstLoss + game::kCauseCount // NOLINT
    };

  signals:
    void rematchRequested(); // "Ещё раз"
    void replayRequested();  // "Просмотреть запись"
    void saveRequested();    // "Сохранить запись..."

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fillTable(const game::RaceResults& results);
    void fitTableHeight(); // its rows, and a scroll bar when the window is narrower than it

    EndedRace race_;
    QTableWidget* table_ = nullptr;
    LivesChart* chart_ = nullptr;
    QPushButton* rematch_ = nullptr;
    QLabel* note_ = nullptr;
};

// What the heading says of a race's end: "Победил игрок Аня", "Победителя нет: ..."
QString outcomeText(const game::RaceResults& results, const game::Race& race);

} // namespace ui
