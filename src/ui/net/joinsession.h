#pragma once

#include "board/boardwindow.h"
#include "net/address.h"
#include "net/protocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QMessageBox;
class QTimer;
class QWebSocket;

namespace ui {

// A machine that joins a race over the network. It connects to the host with the race's code
// and the player's name, lists the race's players as they join, and once the race begins plays
// the host's log as it grows through a board of its own that decides nothing, checking its
// state against the digest every message carries: a state that differs asks for the whole log
// and plays it again. It sends the host only its own player's inputs, and only those that
// would count at one keyboard.
class JoinSession : public QObject, public BoardSeats {
    Q_OBJECT
  public:
    enum class Stage { Idle, Connecting, Waiting, Racing, Over };

    explicit JoinSession(QObject* parent = nullptr);
    ~JoinSession() override;

    void join(const net::Address& host, std::string code, std::string name);
    // The player leaves, before the race or during it; the host's computer plays on for him.
    void leave();

    Stage stage() const { return stage_; }
    QString status() const { return status_; }
    const std::vector<net::Seat>& lobby() const { return lobby_; }
    const std::vector<int>& seats() const { return seats_; }
    // How often this machine's state differed from the host's and it played the log again.
    int repairs() const { return repairs_; }
    // The round trip to the host of the last ping, in milliseconds (-1: none yet).
    int roundTripMs() const { return roundTripMs_; }

    // This machine's board of the race, made for the start raceBegins() gave: it plays the
    // host's events from now on.
    void follow(BoardWindow* window);
    BoardWindow* window() const { return window_; }

    // BoardSeats
    std::optional<game::Event> route(const game::Event& input) override;
    bool here(std::optional<int> player) const override;

  signals:
    void changed(); // the stage, the status or the list of players
    // The race begins, or begins again from its start after a repair: a board for it, please.
    void raceBegins(const game::RaceLog& start);
    // The race is over for this machine; why, when a box must say so (nothing: it ended as a
    // race ends, or the player left it).
    void raceOver(const QString& why);

  private:
    void connected();
    void messageCame(const QString& text);
    void events(const net::Events& m);
    void repair();
    void disconnected();
    void tick();
    void send(const net::Message& m);
    void setStatus(Stage stage, const QString& status);
    void askLeave();
    void end(const QString& why);
    bool mine(int seat) const;
    void sendInput(int seat, const game::Event& e);

    QWebSocket* socket_ = nullptr;
    QTimer* pings_ = nullptr;
    QTimer* connecting_ = nullptr;
    QElapsedTimer heard_;
    net::Address host_;
    std::string code_;
    std::string name_;
    Stage stage_ = Stage::Idle;
    QString status_;
    std::vector<net::Seat> lobby_;
    std::vector<int> seats_;
    QPointer<BoardWindow> window_;
    bool repairing_ = false;
    bool ended_ = false; // the host said the race is over
    int repairs_ = 0;
    int roundTripMs_ = -1;
    QPointer<QMessageBox> leaveQuestion_;
};

} // namespace ui
