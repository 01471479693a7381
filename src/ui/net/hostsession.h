#pragma once

#include "board/boardwindow.h"
#include "net/protocol.h"
#include "net/ratelimit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTcpServer;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace ui {

// The host of a race over the network. It listens while its window is open, and takes the
// players who come with the race's code into the seats that wait for them. Once the race
// begins in its board window, whose rules decide for everybody, it sends every machine the
// race's start and then every event the board takes, with the digest of the state after them;
// it hands a joined player's inputs for his own seats to the board, which takes them as it
// would take a key of its own keyboard, and it refuses and lets go of a machine that sends
// anything else. A player who drops keeps his seats for a while; then the computer plays them
// until he comes back with his name and the code.
class HostSession : public QObject, public BoardSeats {
    Q_OBJECT
  public:
    static constexpr int kStandInMs = 15000; // a dropped player's seats wait this long for him

    // The seats as the new-race dialog sets them up: their names (a joined player's name
    // replaces that of the seat he takes) and which the computer plays. The first person's
    // seat is the host's own; the other people's wait for players. reserved: the seats of a
    // race hosted again, which wait for the players of their names alone.
    HostSession(std::vector<std::string> names, std::vector<bool> computer, bool reserved,
                std::string code, QObject* parent = nullptr);
    ~HostSession() override;

    // Listens on every address of the machine; false when it cannot (error() says why).
    bool listen(quint16 port);
    void stopListening();
    bool listening() const;
    quint16 port() const;
    QString error() const { return error_; }
    const std::string& code() const { return code_; }

    // The seats before the race, as the host's window and the joined machines list them.
    const std::vector<net::Seat>& seats() const { return seats_; }
    // A seat that waits for a player is the computer's from now on.
    void makeComputer(int seat);
    // No seat waits: the race can begin.
    bool ready() const;
    // The race's names and the computer's seats, as the seats stand now.
    std::vector<std::string> names() const;
    std::vector<bool> computers() const;

    // The race begins in that window, not begun yet; its board decides for every machine.
    void attach(BoardWindow* window);
    bool racing() const { return window_ != nullptr && !over_; }

    // BoardSeats, for the host's own window.
    std::optional<game::Event> route(const game::Event& input) override;
    bool here(std::optional<int> player) const override;

    // Whenever the race waits for a move it is written there, so that a host who drops out
    // can load it and host it again.
    void autosaveTo(const QString& path) { autosave_ = path; }
    void setStandInDelay(int ms) { standInMs_ = ms; }
    // What the joined machines did: how often one asked for the whole log again, and how many
    // connections were refused.
    int repairsAsked() const { return repairs_; }
    int refusals() const { return refusals_; }

  signals:
    void seatsChanged();
    // The race has ended and every machine has been told; the session listens no more.
    void finished();

  private:
    struct Peer {
        QWebSocket* socket = nullptr;
        std::string name; // once it has said hello with the code
        bool welcomed = false;
        bool started = false; // it has the race's start
        uint64_t sent = 0;    // events of the log sent to it
        net::RateLimit rate;
        QElapsedTimer heard; // since its last message or pong
    };
    // A joined player of the race, there or away.
    struct Player {
        std::string name;
        std::vector<int> seats;
        Peer* peer = nullptr; // nothing while he is away
        QTimer* standIn = nullptr;
    };

    void connectionCame();
    void messageCame(Peer* peer, const QByteArray& bytes);
    void hello(Peer* peer, const net::Hello& m);
    void input(Peer* peer, const net::Input& m);
    // The input counts for nobody now (a late key, a box another answer has closed): nothing
    // is done. False when the machine sent what no player of its seats could have.
    bool allowed(const Player& player, const net::Input& m, bool& counts) const;
    void refuse(Peer* peer, const std::string& reason);
    void gone(Peer* peer);
    void leaving(Peer* peer);
    void standIn(Player& player);
    void send(Peer* peer, const net::Message& m);
    void sendRace(Peer* peer); // the start and the whole log
    void broadcast();          // the events the joined machines have not had yet
    void sendLobby();
    void tick(); // pings; a machine silent too long has dropped
    void raceEnded();
    void save();
    Player* playerOf(const Peer* peer);
    Player* playerNamed(const std::string& name);
    bool seatIsHosts(int seat) const;
    bool wrongCodesFrom(const QString& address);

    std::string code_;
    std::vector<net::Seat> seats_;
    std::vector<std::string> reservedFor_;   // a race hosted again: whose each seat is
    std::vector<std::string> originalNames_; // as the dialog named the seats
    QTcpServer* listener_ = nullptr;         // listens while the window is open
    QWebSocketServer* server_ = nullptr;     // the handshakes of what it takes
    QString error_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::vector<Player> players_;
    QPointer<BoardWindow> window_;
    bool over_ = false;
    QTimer* pings_ = nullptr;
    int standInMs_ = kStandInMs;
    QString autosave_;
    uint64_t savedDigest_ = 0;
    int repairs_ = 0;
    int refusals_ = 0;
    std::map<QString, std::vector<qint64>> wrongCodes_; // by address: when
    QElapsedTimer clock_;
};

} // namespace ui
