#pragma once

#include "endedrace.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace ui {

class ReplayWindow;
class ResultsWindow;

// What follows a race: its log kept as the last race, its results window beside the new-race
// dialog, "Ещё раз", its log saved, and replays of it or of any log file in windows of their
// own. The program calls it where a race ends, is left or starts.
class ResultsFlow : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> raceRunning;   // a race is on: "Ещё раз" waits for its end
        std::function<double()> chosenScale; // the dialog's scale, for a race from a file
    };
    // lastRaceFile: where the last race played is kept.
    ResultsFlow(QString lastRaceFile, Hooks hooks);
    ~ResultsFlow() override;

    // A race's board has closed. Its log is kept as the last race; when the race ended with a
    // winner or with nobody left, its results come up beside `dialog`, which keeps the focus.
    void raceClosed(const game::Board& board, double scale, QWidget* dialog);
    // A race was left for a loaded one: its log is kept, nothing is shown.
    void raceLeft(const game::Board& board);
    // A race begins: the results and the replay go.
    void raceStarting();

    // "Просмотреть запись...": a file dialog, then the replay. `held` (the board of a race in
    // progress, or nothing) takes no input meanwhile.
    void chooseReplay(QWidget* held);
    // The replay of the log in that file, or a box that says why it cannot be played.
    void openReplay(const QString& path, QWidget* held);
    // The log of the results shown, written to that file (asking before it replaces one).
    void saveLog(const QString& path);

    const QString& lastRaceFile() const { return lastRaceFile_; }
    ResultsWindow* resultsWindow() const;
    ReplayWindow* replayWindow() const;
    QFileDialog* fileDialog() const;

  signals:
    // "Ещё раз": the same settings, a board that fits at this scale.
    void rematchRequested(game::Race race, double scale);

  private:
    std::optional<QString> keep(const game::RaceLog& log);
    ResultsWindow* showResults(EndedRace race, QWidget* beside, bool activate);
    void rematch();
    void chooseSaveFile();
    void writeLog(const QString& path);
    void startReplay(game::RaceLog log, std::optional<double> scale, const QString& name,
                     QWidget* held);
    void release(); // the window held for a replay takes input again

    QString lastRaceFile_;
    Hooks hooks_;
    QPointer<ResultsWindow> results_;
    QPointer<ReplayWindow> replay_;
    QPointer<QFileDialog> files_;
    QPointer<QWidget> held_;
};

// Puts `window` beside `anchor` on the anchor's screen without covering it: at its right, its
// left, below or above, whichever has room; when neither side has room for both side by side
// but the screen has, the anchor moves over. Only a screen too small for both makes them meet.
void placeBeside(QWidget* window, QWidget* anchor);

} // namespace ui
