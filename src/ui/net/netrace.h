#pragma once

#include "files/settings.h"
#include "game/board.h"
#include "game/race.h"
#include "net/options.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace ui {

class BoardWindow;
class HostSession;
class JoinSession;
class NetRaceWindow;

// What a race over the network needs of the program: the new-race dialog's choices and the
// board windows it opens. The App gives it.
struct NetProgram {
    // The dialog, which opens the window and waits for it.
    std::function<QWidget*()> dialog;
    std::function<files::Settings()> settings;
    // The race the dialog's start button would begin, its size checked; nothing when the
    // dialog has refused it, and said so.
    std::function<std::optional<game::RaceSettings>()> newRace;
    // A board window of a race, shown by none yet and not begun: a live one for the host, one
    // that follows the host's for a joined machine.
    std::function<BoardWindow*(game::Race race, uint32_t seed, double scale,
                               game::Board::Mode mode)>
        board;
    std::function<uint32_t()> seed; // the next race's
};

// A race over the network from its window to its end: the window "Сетевая гонка", the session
// of the host or of a joined machine, and the board window of the race.
class NetRace : public QObject {
    Q_OBJECT
  public:
    // Where the host keeps its race whenever it waits for a move, beside the settings file, so
    // that a race cut short can be hosted again.
    static const QString kAutosave;

    explicit NetRace(NetProgram program, QObject* parent = nullptr);
    ~NetRace() override;

    // Opens the window, or brings it to the front, on the page the options ask for.
    void open(const net::Options& options = {});

    NetRaceWindow* window() const;
    HostSession* host() const;
    JoinSession* joined() const;
    // A race runs: the window is put away meanwhile.
    bool racing() const;

  signals:
    void finished(); // the window has closed: the dialog is the players' again

  private:
    void hostPage();
    void joinPage();
    void makeHost(int port);
    void showHost();
    void showJoin();
    void continueRace(bool on);
    void start();
    void join(const QString& address, const QString& code, const QString& name);
    void begin(const game::RaceLog& start);
    void over(const QString& why);
    void close();

    NetProgram program_;
    QPointer<NetRaceWindow> window_;
    QPointer<HostSession> host_;
    QPointer<JoinSession> join_;
    std::optional<game::Race> continued_; // the race cut short that is hosted again
    QString continueProblem_;
};

} // namespace ui
