/*
 * Seats joined machines and keeps their boards in step with the host's. A connection passes from
 * the TCP listener through the WebSocket handshake into a Peer, and its texts go through
 * messageCame to hello, input or leaving. A Peer lasts as long as its connection, while a Player
 * keeps his seats through a race even when he is away. What the board takes comes back through
 * broadcast, which sends each started peer the part of the log it lacks. listen opens the lobby,
 * attach turns it into a race and raceEnded closes it.
 */
#include "hostsession.h"

#include "refusals.h"

#include "files/cp1251.h"
#include "files/racesave.h"
#include "game/digest.h"
#include "game/rules/turns.h"
#include "records/racesave.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace ui {

namespace {

constexpr int kPingMs = 2000;
constexpr int kSilentMs = 8000;      // a machine not heard of for this long has dropped
constexpr int kWrongCodes = 5;       // wrong codes from one address in a minute...
constexpr int kWrongCodesMs = 60000; // ...and it is refused for the rest of it

bool contains(const std::vector<int>& seats, int seat)
{
    return std::find(seats.begin(), seats.end(), seat) != seats.end();
}

// Why a name cannot be a player's, as the name boxes would refuse it; empty when it can.
std::string nameProblem(const std::string& name)
{
    const QString n = QString::fromStdString(name);
    // Trimmed for the test alone: a name of nothing but blanks is refused, while blanks around a
    // real name stay in it and count towards its length.
    if (n.trimmed().isEmpty()) {
        return refusals::said(refusals::kNoName);
    }
    // The length is that of the QString, not of the UTF-8 bytes: six Cyrillic letters count as 6,
    // not 12.
    if (n.size() > files::kNameLength || !files::cp1251CanHold(n)) {
        return refusals::said(refusals::kBadName, {name});
    }
    return {};
}

} // namespace

HostSession::HostSession(std::vector<std::string> names, std::vector<bool> computer, bool reserved,
                         std::string code, QObject* parent)
    : QObject(parent), code_(std::move(code))
{
    // A list shorter than the names is filled up with false, so the seats it leaves out are
    // people's and the loop below never reads past its end.
    computer.resize(names.size());
    bool hostSeated = false;
    for (size_t i = 0; i < names.size(); ++i) {
        std::string reservation;
        if (computer[i]) {
            seats_.push_back({names[i], net::SeatState::Computer});
        } else if (!hostSeated) {
            // The first seat not played by the computer is the host's. With computer, person,
            // person the seats become Computer, Host, Waiting.
            hostSeated = true;
            seats_.push_back({names[i], net::SeatState::Host});
        } else {
            // A waiting seat has an empty name. The dialog's name for it is kept in
            // originalNames_, for names() and makeComputer() to fall back on.
            seats_.push_back({{}, net::SeatState::Waiting});
            if (reserved) {
                reservation = names[i];
            }
        }
        // seats_, reservedFor_ and originalNames_ grow together, so one index means the same seat
        // in all three.
        reservedFor_.push_back(reservation);
        originalNames_.push_back(names[i]);
    }
    pings_ = new QTimer(this);
    pings_->setInterval(kPingMs);
    connect(pings_, &QTimer::timeout, this, &HostSession::tick);
    // The rate limits and the times of wrong codes are both read from this clock, so it has to run
    // before the first connection comes.
    clock_.start();
}

HostSession::~HostSession()
{
    // A host that goes away in the middle says so to every machine.
    for (const std::unique_ptr<Peer>& p : peers_) {
        // The flush pushes the farewell out before the socket is deleted a few lines below; there
        // is no event loop turn in between to send it.
        if (p->welcomed && !over_) {
            send(p.get(), net::RaceEnded{net::EndReason::HostLeft});
            p->socket->flush();
        }
        p->socket->disconnect(this);
        p->socket->close();
        // connectionCame took the socket away from its server, so it has no parent and is freed
        // here by hand.
        delete p->socket;
    }
}

bool HostSession::listen(quint16 port)
{
    // Listening again first drops the earlier pair of servers, so that a second call, with another
    // port perhaps, leaves none behind.
    stopListening();
    server_ =
        new QWebSocketServer(QStringLiteral("buzilki"), QWebSocketServer::NonSecureMode, this);
    connect(server_, &QWebSocketServer::newConnection, this, &HostSession::connectionCame);
    // The connections are taken here and handed to the WebSocket server, so that each says
    // what it has to say at once: with Nagle's algorithm an event sent while the one before
    // is not acknowledged yet waited a round trip more.
    listener_ = new QTcpServer(this);
    listener_->setMaxPendingConnections(16);
    connect(listener_, &QTcpServer::newConnection, this, [this] {
        // The loop tests listener_ on every round as well, because stopListening clears the
        // pointer.
        while (listener_ && listener_->hasPendingConnections()) {
            QTcpSocket* socket = listener_->nextPendingConnection();
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            server_->handleConnection(socket);
        }
    });
    if (!listener_->listen(QHostAddress::Any, port)) {
        // The text is built before stopListening, which deletes the listener that knows the
        // reason.
        error_ = tr("Не удалось открыть порт %1: %2").arg(port).arg(listener_->errorString());
        stopListening();
        return false;
    }
    error_.clear();
    pings_->start();
    return true;
}

void HostSession::stopListening()
{
    // Only the taking of new connections ends here: the peers already in peers_ keep their sockets
    // and go on. Both pointers are cleared, which makes a second call harmless.
    if (listener_) {
        listener_->close();
        delete listener_;
        listener_ = nullptr;
    }
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
}

bool HostSession::listening() const
{
    return listener_ && listener_->isListening();
}

quint16 HostSession::port() const
{
    return listener_ ? listener_->serverPort() : 0;
}

void HostSession::makeComputer(int seat)
{
    // Only a waiting seat before the race can change hands: the host's seat, a joined player's or
    // an index out of range leaves everything as it is.
    if (racing() || seat < 0 || seat >= static_cast<int>(seats_.size()) ||
        seats_[seat].state != net::SeatState::Waiting) {
        return;
    }
    seats_[seat] = {originalNames_[seat], net::SeatState::Computer};
    // With the reservation gone the seat is nobody's; hello looks at waiting seats alone and will
    // not offer it again.
    reservedFor_[seat].clear();
    sendLobby();
    emit seatsChanged();
}

bool HostSession::ready() const
{
    return std::none_of(seats_.begin(), seats_.end(),
                        [](const net::Seat& s) { return s.state == net::SeatState::Waiting; });
}

std::vector<std::string> HostSession::names() const
{
    std::vector<std::string> out;
    for (size_t i = 0; i < seats_.size(); ++i) {
        // A seat still waiting has no name of its own and gives the dialog's, so the list is as
        // long as seats_ and in the same order.
        out.push_back(seats_[i].name.empty() ? originalNames_[i] : seats_[i].name);
    }
    return out;
}

std::vector<bool> HostSession::computers() const
{
    std::vector<bool> out;
    for (const net::Seat& s : seats_) {
        out.push_back(s.state == net::SeatState::Computer);
    }
    return out;
}

// Filters what the host does at his own window: the returned event goes on to the board, and
// nothing returned means that the input is dropped. Most inputs to a turn pass only while the
// current seat is the host's, so that he cannot play for a joined player.
std::optional<game::Event> HostSession::route(const game::Event& input)
{
    if (!window_) {
        return input;
    }
    const game::Board& board = window_->board();
    const game::Race& race = board.race();
    const bool hostsTurn = seatIsHosts(race.current);
    if (const auto* k = std::get_if<game::KeyPressed>(&input)) {
        if (k->code != game::rules::kEsc) {
            return hostsTurn ? std::optional<game::Event>(input) : std::nullopt;
        }
        // Esc ends the race for everybody, after its question; a weapon another player has
        // armed is his to take back, so the host is asked as by the menu's command.
        if (race.armed != game::Weapon::None && !hostsTurn) {
            return game::CommandGiven{game::Command::CloseRace, {}};
        }
        return input;
    }
    if (std::holds_alternative<game::NodeClicked>(input) ||
        std::holds_alternative<game::WeaponChosen>(input) ||
        std::holds_alternative<game::WeaponWindowAsked>(input) ||
        std::holds_alternative<game::WeaponWindowClosed>(input)) {
        return hostsTurn ? std::optional<game::Event>(input) : std::nullopt;
    }
    if (const auto* a = std::get_if<game::BoxAnswered>(&input)) {
        const game::Box* box = board.box(a->id);
        // An answer to a box that is no longer there is passed on. One that is still open must be
        // the host's to answer, or asked of no player in particular.
        return !box || here(box->player) ? std::optional<game::Event>(input) : std::nullopt;
    }
    // The roster's selection and a player's stock are each machine's own business, and change
    // nothing of the race: over the network they are left out.
    if (std::holds_alternative<game::RosterRowChosen>(input) ||
        std::holds_alternative<game::PreviewAsked>(input)) {
        return std::nullopt;
    }
    return input; // the timers, the menu's commands, the board held by another window
}

bool HostSession::here(std::optional<int> player) const
{
    // A box that names no player belongs to the host. JoinSession::here says no in the same case,
    // so such a box is answered on one machine.
    return !player || seatIsHosts(*player);
}

bool HostSession::seatIsHosts(int seat) const
{
    return seat >= 0 && seat < static_cast<int>(seats_.size()) &&
           seats_[seat].state == net::SeatState::Host;
}

// --- connections ----------------------------------------------------------------------------

void HostSession::connectionCame()
{
    while (server_ && server_->hasPendingConnections()) {
        QWebSocket* socket = server_->nextPendingConnection();
        // The server hands out the socket as its own child. Without a parent it survives the
        // deletion of server_ in stopListening, and the Peer's pointer to it stays good; gone or
        // the destructor frees it.
        socket->setParent(nullptr);
        socket->setMaxAllowedIncomingMessageSize(net::kMaxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(net::kMaxMessageBytes);
        auto peer = std::make_unique<Peer>();
        // The slots below hold this plain pointer. It stays valid while peers_ grows, since the
        // vector moves the unique_ptrs and not the Peers.
        Peer* p = peer.get();
        p->socket = socket;
        // Started at once, so that a connection which never says a word is dropped by tick like
        // any other silent one.
        p->heard.start();
        peers_.push_back(std::move(peer));
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, p](const QString& text) { messageCame(p, text.toUtf8()); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, p](const QByteArray&) { refuse(p, refusals::said(refusals::kUnreadable)); });
        connect(socket, &QWebSocket::pong, this,
                [p](quint64, const QByteArray&) { p->heard.restart(); });
        // Queued: a socket may say so while the session is still busy with it.
        connect(
            socket, &QWebSocket::disconnected, this, [this, p] { gone(p); }, Qt::QueuedConnection);
        if (over_) {
            refuse(p, refusals::said(refusals::kRaceOver));
        }
    }
}

void HostSession::messageCame(Peer* peer, const QByteArray& bytes)
{
    if (peer->socket->state() != QAbstractSocket::ConnectedState) {
        return; // refused already: what it still sends counts for nothing
    }
    peer->heard.restart();
    // Messages are counted before they are decoded, so a flood of unreadable ones meets the limit
    // too.
    if (!peer->rate.allow(clock_.elapsed())) {
        refuse(peer, refusals::said(refusals::kTooManyMessages));
        return;
    }
    const net::Decoded d = net::decode(bytes);
    if (!d.message) {
        qInfo("buzilki: refused a message from %s: %s",
              qUtf8Printable(peer->socket->peerAddress().toString()), d.problem.c_str());
        refuse(peer, refusals::said(refusals::kUnreadable));
        return;
    }
    // Hello is the one message taken from a machine not welcomed yet; the test after it stops all
    // the others.
    if (const auto* h = std::get_if<net::Hello>(&*d.message)) {
        hello(peer, *h);
        return;
    }
    if (!peer->welcomed) {
        refuse(peer, refusals::said(refusals::kNotIntroduced));
        return;
    }
    if (const auto* in = std::get_if<net::Input>(&*d.message)) {
        input(peer, *in);
    } else if (std::holds_alternative<net::LogWanted>(*d.message)) {
        // A machine that has lost step gets the start and the whole log again. Before or after the
        // race there is no log to send, and the request is passed over.
        if (racing()) {
            ++repairs_;
            sendRace(peer);
        }
    } else if (std::holds_alternative<net::Leaving>(*d.message)) {
        leaving(peer);
    } else {
        refuse(peer, refusals::said(refusals::kHostOnly));
    }
}

bool HostSession::wrongCodesFrom(const QString& address)
{
    std::vector<qint64>& times = wrongCodes_[address];
    const qint64 now = clock_.elapsed();
    // The minute slides. With wrong codes at 0, 10, 20, 30 and 40 s the address is refused until
    // 60 s, when the first one expires and four are left. Attempts refused meanwhile are not
    // added, so they do not prolong the wait.
    std::erase_if(times, [now](qint64 t) { return now - t >= kWrongCodesMs; });
    return static_cast<int>(times.size()) >= kWrongCodes;
}

// Admits a machine to the lobby, or back into a running race. The code is compared before the name
// and the state of the race are looked at, so a machine without it is told nothing about either.
void HostSession::hello(Peer* peer, const net::Hello& m)
{
    if (peer->welcomed) {
        refuse(peer, refusals::said(refusals::kIntroducedAlready));
        return;
    }
    if (m.protocol != net::kProtocolVersion) {
        refuse(peer, refusals::said(refusals::kOtherVersion, {std::to_string(net::kProtocolVersion),
                                                              std::to_string(m.protocol)}));
        return;
    }
    const QString address = peer->socket->peerAddress().toString();
    // Tested before the code is compared: while the address is shut out even the right code is
    // refused.
    if (wrongCodesFrom(address)) {
        refuse(peer, refusals::said(refusals::kTooManyCodes));
        return;
    }
    if (m.code != code_) {
        wrongCodes_[address].push_back(clock_.elapsed());
        refuse(peer, refusals::said(refusals::kWrongCode));
        return;
    }
    if (const std::string problem = nameProblem(m.name); !problem.empty()) {
        refuse(peer, problem);
        return;
    }
    if (over_) {
        refuse(peer, refusals::said(refusals::kRaceOver));
        return;
    }
    if (racing()) {
        // During the race nobody new gets in. A player is known by his name alone, and finds the
        // seats he had.
        Player* p = playerNamed(m.name);
        if (!p) {
            refuse(peer, refusals::said(refusals::kNotInRace, {m.name}));
            return;
        }
        if (p->peer) {
            // His old connection has not noticed that it is gone: this one takes its place.
            Peer* old = p->peer;
            p->peer = nullptr;
            old->welcomed = false;
            old->socket->abort();
        }
        p->peer = peer;
        p->standIn->stop();
        peer->name = m.name;
        peer->welcomed = true;
        // The order matters. The welcome tells him his seats, sendRace brings him level with the
        // log and marks him as started, and so the events below reach him through broadcast as the
        // next ones.
        send(peer, net::Welcome{net::kProtocolVersion, p->seats});
        sendRace(peer);
        std::vector<game::Event> back;
        for (const int seat : p->seats) {
            back.push_back(game::PresenceChanged{seat, game::Presence::Back});
        }
        window_->take(back); // everybody hears it, he too
        return;
    }
    for (const net::Seat& s : seats_) {
        if ((s.state == net::SeatState::Host || s.state == net::SeatState::Player) &&
            s.name == m.name) {
            refuse(peer, refusals::said(refusals::kNameTaken, {m.name}));
            return;
        }
    }
    // A seat reserved for this name goes first, then the first one free for anybody. With two
    // seats waiting for A and B, B gets the second, and C is refused although both may still be
    // empty.
    int seat = -1;
    for (size_t i = 0; i < seats_.size() && seat < 0; ++i) {
        if (seats_[i].state == net::SeatState::Waiting && reservedFor_[i] == m.name &&
            !m.name.empty()) {
            seat = static_cast<int>(i);
        }
    }
    for (size_t i = 0; i < seats_.size() && seat < 0; ++i) {
        if (seats_[i].state == net::SeatState::Waiting && reservedFor_[i].empty()) {
            seat = static_cast<int>(i);
        }
    }
    if (seat < 0) {
        refuse(peer, refusals::said(refusals::kNoSeats));
        return;
    }
    seats_[seat] = {m.name, net::SeatState::Player};
    Player player{m.name, {seat}, peer, new QTimer(this)};
    player.standIn->setSingleShot(true);
    // The timer keeps the name and not a pointer, because players_ moves its elements when it
    // grows or loses one.
    connect(player.standIn, &QTimer::timeout, this, [this, name = m.name] {
        if (Player* p = playerNamed(name)) {
            standIn(*p);
        }
    });
    players_.push_back(std::move(player));
    peer->name = m.name;
    peer->welcomed = true;
    // The welcome goes before the lobby, so that the machine knows its own seat when the list
    // arrives.
    send(peer, net::Welcome{net::kProtocolVersion, {seat}});
    sendLobby();
    emit seatsChanged();
}

// Two answers in one: the result says whether the machine may send this at all, counts whether it
// has an effect now. False ends in a refusal; true with counts false is dropped quietly, as
// happens to inputs that were merely late.
bool HostSession::allowed(const Player& player, const net::Input& m, bool& counts) const
{
    counts = false;
    if (!contains(player.seats, m.seat)) {
        return false; // another player's seat
    }
    const game::Board& board = window_->board();
    if (const auto* a = std::get_if<game::BoxAnswered>(&m.event)) {
        const game::Box* box = board.box(a->id);
        if (!box) {
            return true; // answered or closed already
        }
        counts = true;
        // An open box asked of another seat, or of no seat, makes the result false, and the
        // machine is refused.
        return box->player == m.seat; // a box he was asked
    }
    const game::Race& race = board.race();
    // A key sent just before the turn passed on arrives with race.current at another seat: counts
    // is false and the key is lost, but the player stays. The same goes for a seat the computer is
    // playing in his stead.
    counts = race.current == m.seat && !race.racers[m.seat].standIn;
    if (const auto* k = std::get_if<game::KeyPressed>(&m.event);
        k && k->code == game::rules::kEsc) {
        // His Esc takes back his weapon; ending the race for everybody is the host's.
        counts = counts && race.armed != game::Weapon::None;
    }
    return true;
}

void HostSession::input(Peer* peer, const net::Input& m)
{
    Player* p = playerOf(peer);
    if (!p || !racing() || !peer->started) {
        return; // nothing counts before the race
    }
    bool counts = false;
    if (!allowed(*p, m, counts)) {
        refuse(peer, refusals::said(refusals::kNotYourSeat));
        return;
    }
    if (counts) {
        // The sender is not answered directly: the event reaches him in the broadcast, like
        // everybody else, and his board moves only then.
        window_->take({m.event});
    }
}

void HostSession::refuse(Peer* peer, const std::string& reason)
{
    // Closing takes the socket out of the connected state, so further refusals of the same machine
    // do nothing and refusals_ counts it once.
    if (peer->socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    ++refusals_;
    send(peer, net::Refused{reason});
    // Closed and not aborted, so that the reason just sent can still go out.
    peer->socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

void HostSession::gone(Peer* peer)
{
    const auto it =
        std::find_if(peers_.begin(), peers_.end(),
                     [peer](const std::unique_ptr<Peer>& p) { return p.get() == peer; });
    if (it == peers_.end()) {
        return;
    }
    // Looked up while the peer still exists, since the erase below frees it. No player is found
    // for a machine never welcomed, for one that left during the race, or for one replaced by a
    // newer connection.
    Player* player = playerOf(peer);
    peer->socket->deleteLater();
    peers_.erase(it);
    if (!player) {
        return;
    }
    player->peer = nullptr;
    if (!racing()) {
        if (over_) {
            return;
        }
        // Before the race his seat waits for somebody again.
        for (const int seat : player->seats) {
            // reservedFor_ is left alone, so a reserved seat goes on waiting for the same name.
            seats_[seat] = {{}, net::SeatState::Waiting};
        }
        // A copy, because erase_if shifts the elements of players_ while it compares, and player
        // points into them.
        const std::string name = player->name;
        std::erase_if(players_, [&name](const Player& p) { return p.name == name; });
        sendLobby();
        emit seatsChanged();
        return;
    }
    std::vector<game::Event> dropped;
    for (const int seat : player->seats) {
        if (!window_->board().race().racers[seat].standIn) {
            dropped.push_back(game::PresenceChanged{seat, game::Presence::Dropped});
        }
    }
    // If he is not back when this runs out, standIn gives his seats to the computer; hello stops
    // it when he returns in time.
    player->standIn->start(standInMs_);
    window_->take(dropped);
}

void HostSession::leaving(Peer* peer)
{
    Player* player = playerOf(peer);
    if (player && racing()) {
        // Cleared first for two reasons: standIn does nothing while the player has a peer, and
        // gone, which follows the close, must not report him as dropped as well. Before the race
        // the peer stays, so that gone can free his seat.
        player->peer = nullptr;
        standIn(*player); // he will not be back soon: the computer plays on at once
    }
    peer->socket->close();
}

void HostSession::standIn(Player& player)
{
    // The timer may fire late, with the race over or the player back; then nothing changes.
    if (!racing() || player.peer) {
        return;
    }
    std::vector<game::Event> standIns;
    for (const int seat : player.seats) {
        if (!window_->board().race().racers[seat].standIn) {
            standIns.push_back(game::PresenceChanged{seat, game::Presence::StandIn});
        }
    }
    window_->take(standIns);
}

HostSession::Player* HostSession::playerOf(const Peer* peer)
{
    for (Player& p : players_) {
        // Players who are away have a null peer, so without the second test a null argument would
        // match the first of them.
        if (p.peer == peer && peer) {
            return &p;
        }
    }
    return nullptr;
}

HostSession::Player* HostSession::playerNamed(const std::string& name)
{
    for (Player& p : players_) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

void HostSession::tick()
{
    std::vector<Peer*> silent;
    for (const std::unique_ptr<Peer>& p : peers_) {
        // Pings go out every 2 s and a pong restarts heard, so a live machine stays well below 8
        // s. A dead one is found at the first tick after that, about 10 s at the latest.
        if (p->heard.elapsed() > kSilentMs) {
            silent.push_back(p.get());
        } else if (p->socket->state() == QAbstractSocket::ConnectedState) {
            p->socket->ping();
        }
    }
    // Aborted only after the walk through peers_ has ended, so that nothing an abort sets off can
    // disturb the loop.
    for (Peer* p : silent) {
        p->socket->abort(); // its disconnection drops the player
    }
}

// --- the race -------------------------------------------------------------------------------

void HostSession::send(Peer* peer, const net::Message& m)
{
    peer->socket->sendTextMessage(QString::fromUtf8(net::encode(m)));
}

void HostSession::sendLobby()
{
    const net::Lobby lobby{seats_};
    for (const std::unique_ptr<Peer>& p : peers_) {
        if (p->welcomed) {
            send(p.get(), lobby);
        }
    }
}

void HostSession::attach(BoardWindow* window)
{
    // From here on racing() is true: hello stops giving out seats and lets only known players back
    // in.
    window_ = window;
    window->setSeats(this);
    connect(window, &BoardWindow::eventsTaken, this, &HostSession::broadcast);
    connect(window, &BoardWindow::raceEnded, this, &HostSession::raceEnded);
    // The machines that joined in the lobby get the start now. Until sendRace has marked a peer as
    // started, broadcast passes it by and input ignores what it sends.
    for (const std::unique_ptr<Peer>& p : peers_) {
        if (p->welcomed) {
            sendRace(p.get());
        }
    }
}

// Brings one machine level from nothing; used at the start, for a player who comes back and for a
// repair. The start is a copy of the log without its events, which follow in messages of their
// own.
void HostSession::sendRace(Peer* peer)
{
    const game::Board& board = window_->board();
    game::RaceLog start = board.log();
    start.events.clear();
    send(peer, net::RaceStart{std::move(start)});
    const std::vector<game::Event>& log = board.log().events;
    for (const net::Events& m :
         net::eventMessages(log, 0, game::digest(board.race(), board.state()))) {
        send(peer, m);
    }
    peer->started = true;
    // broadcast goes on from here. After a log of 120 events, the next one that finds 123 sends
    // this peer the last three.
    peer->sent = log.size();
}

void HostSession::broadcast()
{
    if (!window_ || over_) {
        return;
    }
    const game::Board& board = window_->board();
    const std::vector<game::Event>& log = board.log().events;
    // Worked out once for all peers: it describes the board after the whole log, wherever a peer's
    // own part begins.
    const uint64_t digest = game::digest(board.race(), board.state());
    for (const std::unique_ptr<Peer>& p : peers_) {
        if (p->started && p->sent < log.size()) {
            for (const net::Events& m : net::eventMessages(log, p->sent, digest)) {
                send(p.get(), m);
            }
            p->sent = log.size();
        }
    }
    save();
}

void HostSession::save()
{
    const game::Board& board = window_->board();
    if (autosave_.isEmpty() || !board.canSave()) {
        return;
    }
    const uint64_t digest = game::digest(board.race(), board.state());
    // broadcast comes here after every batch of events. The same digest as at the last save means
    // that the race stands as it did, and the file is not written again.
    if (digest == savedDigest_) {
        return;
    }
    // Nobody waits for it: a failure leaves the last one that was written.
    if (!files::saveRace(autosave_, records::savedRace(board.race()))) {
        savedDigest_ = digest;
    }
}

void HostSession::raceEnded()
{
    if (over_ || !window_) {
        return;
    }
    // Must come before over_ is set, since broadcast sends nothing once the race is over.
    broadcast(); // the last events, which have closed the board
    over_ = true;
    // With at most one racer alive the race was played out; with more it was broken off, and the
    // machines are told that the host left.
    const bool won = window_->board().race().aliveCount() <= 1;
    for (const std::unique_ptr<Peer>& p : peers_) {
        if (p->welcomed) {
            send(p.get(),
                 net::RaceEnded{won ? net::EndReason::RaceOver : net::EndReason::HostLeft});
        }
        p->socket->close();
    }
    for (Player& p : players_) {
        p.standIn->stop();
    }
    stopListening();
    pings_->stop();
    emit finished();
}

} // namespace ui
