/*
 * Plays a race on a joined machine without deciding anything there. Inputs at the board go through
 * route to the host, and come back as events that the board here takes. Stage leads from
 * Connecting through Waiting and Racing to Over, with Idle after a failure or refusal. The host's
 * log is the measure: when the local board falls out of step, the whole race is asked for again.
 * After raceBegins a window has to be given to follow, as events without one are dropped.
 */
#include "joinsession.h"

#include "common/messagebox.h"
#include "game/digest.h"
#include "game/rules/turns.h"
#include "refusals.h"

#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>

namespace ui {

namespace {

constexpr int kPingMs = 2000;
constexpr int kSilentMs = 8000;
constexpr int kConnectMs = 10000;

QString hostText(const net::Address& a)
{
    const QString host = QString::fromStdString(a.host);
    // An address with colons is put in brackets to set the port apart: ::1 with port 4000 reads
    // [::1]:4000.
    return (host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host) +
           QStringLiteral(":%1").arg(a.port);
}

// What the status says while the machine connects.
QString connectingText(const net::Address& a)
{
    // disconnected() compares the status with this same text to see whether a reason for the
    // failure has been shown yet.
    return JoinSession::tr("Подключение к %1...").arg(hostText(a));
}

} // namespace

JoinSession::JoinSession(QObject* parent) : QObject(parent)
{
    pings_ = new QTimer(this);
    pings_->setInterval(kPingMs);
    connect(pings_, &QTimer::timeout, this, &JoinSession::tick);
    connecting_ = new QTimer(this);
    connecting_->setSingleShot(true);
    connect(connecting_, &QTimer::timeout, this, [this] {
        if (socket_ && stage_ == Stage::Connecting) {
            // The status is set before the abort: disconnected() then finds the stage Idle and
            // leaves this message standing.
            setStatus(Stage::Idle,
                      tr("Не удалось подключиться к %1: нет ответа.").arg(hostText(host_)));
            socket_->abort();
        }
    });
}

JoinSession::~JoinSession()
{
    if (socket_) {
        // Cut off first, so that the close does not call back into a session being destroyed. The
        // socket has no parent and is deleted here.
        socket_->disconnect(this);
        socket_->close();
        delete socket_;
    }
    delete leaveQuestion_.data();
}

void JoinSession::join(const net::Address& host, std::string code, std::string name)
{
    // Joining again replaces a connection still open. Its signals are cut before the abort, so its
    // end is not taken for that of the new one.
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    host_ = host;
    code_ = std::move(code);
    name_ = std::move(name);
    lobby_.clear();
    seats_.clear();
    ended_ = false;
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, nullptr);
    socket_->setMaxAllowedIncomingMessageSize(net::kMaxMessageBytes);
    socket_->setMaxAllowedIncomingFrameSize(net::kMaxMessageBytes);
    connect(socket_, &QWebSocket::connected, this, &JoinSession::connected);
    connect(socket_, &QWebSocket::textMessageReceived, this, &JoinSession::messageCame);
    connect(socket_, &QWebSocket::pong, this, [this](quint64 elapsed, const QByteArray&) {
        heard_.restart();
        roundTripMs_ = static_cast<int>(elapsed);
    });
    // Queued, because disconnected() clears socket_, and an abort in tick or in the timer's slot
    // may emit the signal while that slot is still running.
    connect(socket_, &QWebSocket::disconnected, this, &JoinSession::disconnected,
            Qt::QueuedConnection);
    setStatus(Stage::Connecting, connectingText(host));
    connecting_->start(kConnectMs);
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(QString::fromStdString(host.host));
    url.setPort(host.port);
    url.setPath(QStringLiteral("/"));
    socket_->open(url);
}

void JoinSession::connected()
{
    // From here tick watches over the connection instead. The stage stays Connecting until the
    // host's welcome: an open socket does not mean a seat.
    connecting_->stop();
    // Must run before the pings start, since tick reads it.
    heard_.start();
    pings_->start();
    send(net::Hello{net::kProtocolVersion, code_, name_});
}

void JoinSession::leave()
{
    if (!socket_) {
        return;
    }
    if (stage_ == Stage::Racing || stage_ == Stage::Waiting) {
        send(net::Leaving{});
    }
    // With the signals cut disconnected() will not run, so the timers, the socket and the stage
    // are all cleared up here.
    socket_->disconnect(this);
    socket_->close();
    socket_->deleteLater();
    socket_ = nullptr;
    pings_->stop();
    connecting_->stop();
    // Remembered now because setStatus overwrites the stage, and end must follow only if a race
    // was under way.
    const bool racing = stage_ == Stage::Racing;
    setStatus(Stage::Idle, {});
    if (racing) {
        end({});
    }
}

void JoinSession::send(const net::Message& m)
{
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->sendTextMessage(QString::fromUtf8(net::encode(m)));
    }
}

void JoinSession::setStatus(Stage stage, const QString& status)
{
    stage_ = stage;
    status_ = status;
    emit changed();
}

void JoinSession::messageCame(const QString& text)
{
    heard_.restart();
    const net::Decoded d = net::decode(text.toUtf8());
    if (!d.message) {
        return; // nothing the host sends is broken; a machine of a later version may say more
    }
    const net::Message& m = *d.message;
    if (const auto* w = std::get_if<net::Welcome>(&m)) {
        seats_ = w->seats;
        if (stage_ == Stage::Connecting) {
            QStringList places;
            for (const int s : seats_) {
                // Seats count from 0 and places from 1: the seats 0 and 2 are shown as "1, 3".
                places << QString::number(s + 1);
            }
            setStatus(Stage::Waiting, tr("Вы в гонке, место %1. Ждём, когда ведущий её начнёт.")
                                          .arg(places.join(QStringLiteral(", "))));
        }
    } else if (const auto* r = std::get_if<net::Refused>(&m)) {
        setStatus(Stage::Idle, tr("Ведущий отказал: %1").arg(refusals::shown(r->reason)));
    } else if (const auto* l = std::get_if<net::Lobby>(&m)) {
        lobby_ = l->seats;
        emit changed();
    } else if (const auto* s = std::get_if<net::RaceStart>(&m)) {
        // The start comes at the beginning of a race and also as the answer to repair(), so
        // raceBegins may be emitted more than once in a race. Events count again from here on.
        repairing_ = false;
        setStatus(Stage::Racing, tr("Гонка идёт."));
        emit raceBegins(s->log);
    } else if (const auto* e = std::get_if<net::Events>(&m)) {
        events(*e);
    } else if (const auto* o = std::get_if<net::RaceEnded>(&m)) {
        ended_ = true;
        if (stage_ != Stage::Racing) {
            setStatus(Stage::Idle, tr("Ведущий закрыл гонку."));
        } else {
            end(o->reason == net::EndReason::HostLeft ? tr("Ведущий прекратил гонку.") : QString());
        }
    }
}

void JoinSession::follow(BoardWindow* window)
{
    window_ = window;
    window->setSeats(this);
}

// Brings the board up to date with a part of the host's log. m.from is the place of its first
// event in the log, and the board's own log tells how many are played already.
void JoinSession::events(const net::Events& m)
{
    if (!window_ || repairing_ || stage_ != Stage::Racing) {
        return;
    }
    const uint64_t played = window_->board().log().events.size();
    if (m.from > played) {
        repair(); // something was lost on the way
        return;
    }
    // Events known already are skipped: with 12 played and five sent from 10 on, the first two go
    // and three are taken. With 20 played the skip would be 10; min holds it at 5 and nothing is
    // left to take.
    const std::vector<game::Event> fresh(
        m.events.begin() + std::min<uint64_t>(played - m.from, m.events.size()), m.events.end());
    if (!window_->take(fresh)) {
        repair();
        return;
    }
    const game::Board& board = window_->board();
    // The host's digest belongs to the board after logSize events. While more of them are on the
    // way the states differ rightly, so they are compared only at equal length.
    if (board.log().events.size() == m.logSize &&
        game::digest(board.race(), board.state()) != m.digest) {
        repair();
    }
}

void JoinSession::repair()
{
    ++repairs_;
    // events() ignores everything until the next RaceStart clears this, so one loss leads to one
    // request and not to one for each message still coming.
    repairing_ = true;
    send(net::LogWanted{});
}

void JoinSession::disconnected()
{
    pings_->stop();
    connecting_->stop();
    if (socket_) {
        // The status still says that it is connecting, so nobody has given a reason yet and the
        // socket's own is shown. Read before the socket is let go.
        if (stage_ == Stage::Connecting && status_ == connectingText(host_)) {
            setStatus(Stage::Idle, tr("Не удалось подключиться к %1: %2")
                                       .arg(hostText(host_), socket_->errorString()));
        }
        socket_->deleteLater();
        socket_ = nullptr;
    }
    // Idle and Over are left alone: there a refusal, a timeout or the end of the race has been
    // reported already.
    if (stage_ == Stage::Racing) {
        end(ended_ ? QString() : tr("Связь с ведущим гонки потеряна. Гонка окончена."));
    } else if (stage_ == Stage::Waiting) {
        setStatus(Stage::Idle, tr("Ведущий закрыл гонку."));
    } else if (stage_ == Stage::Connecting) {
        setStatus(Stage::Idle, status_);
    }
}

void JoinSession::end(const QString& why)
{
    // The host's farewell and the loss of the connection may both arrive; the first one counts,
    // and raceOver is emitted once.
    if (stage_ == Stage::Over) {
        return;
    }
    delete leaveQuestion_.data();
    // An ordinary end gets a plain status, but raceOver carries the empty text on, so that its
    // receiver can tell it from a broken-off race.
    setStatus(Stage::Over, why.isEmpty() ? tr("Гонка окончена.") : why);
    emit raceOver(why);
}

void JoinSession::tick()
{
    if (!socket_) {
        return;
    }
    if (heard_.elapsed() > kSilentMs) {
        // disconnected() follows and, in a race, ends it as a lost connection.
        socket_->abort(); // the host is gone without a word
        return;
    }
    socket_->ping();
}

bool JoinSession::mine(int seat) const
{
    return std::find(seats_.begin(), seats_.end(), seat) != seats_.end();
}

bool JoinSession::here(std::optional<int> player) const
{
    // A box that names no player is the host's to answer, so here it is nobody's.
    return player && mine(*player);
}

void JoinSession::sendInput(int seat, const game::Event& e)
{
    send(net::Input{seat, e});
}

void JoinSession::askLeave()
{
    // One question at a time: a second Esc while it is open opens no other.
    if (leaveQuestion_ || !window_) {
        return;
    }
    leaveQuestion_ = openBox(
        window_,
        windowBox(game::Icon::Question, tr("Выйти из сетевой гонки?"), game::Buttons::YesNo),
        [this](game::Answer a) {
            if (a == game::Answer::Yes) {
                leave();
            }
        });
}

// Sends the host what this machine's players may do now and returns nothing in every case, so the
// board here waits for the host's events. The tests spare the host inputs without effect; he makes
// his own, since the turn may have passed while a message was on its way.
std::optional<game::Event> JoinSession::route(const game::Event& input)
{
    if (!window_ || stage_ != Stage::Racing) {
        return std::nullopt;
    }
    const game::Board& board = window_->board();
    const game::Race& race = board.race();
    const int seat = race.current;
    // The keys and clicks of the player to move, when the board here would take them.
    const bool hisTurn = mine(seat) && board.takesInput() && !board.computerToMove();
    if (const auto* k = std::get_if<game::KeyPressed>(&input)) {
        if (k->by != game::Presser::Person) {
            return std::nullopt;
        }
        if (k->code == game::rules::kEsc) {
            // Esc has two meanings: with a weapon armed in his own turn it goes to the host,
            // otherwise it asks whether to leave the race.
            if (hisTurn && race.armed != game::Weapon::None && !race.keyboardLocked()) {
                sendInput(seat, input); // he takes back his weapon
            } else {
                askLeave();
            }
        } else if (hisTurn && !race.keyboardLocked()) {
            sendInput(seat, input);
        }
    } else if (const auto* c = std::get_if<game::NodeClicked>(&input)) {
        if (mine(seat) && board.clickCounts(c->node)) {
            sendInput(seat, input);
        }
    } else if (std::holds_alternative<game::WeaponChosen>(input) ||
               std::holds_alternative<game::WeaponWindowAsked>(input)) {
        if (hisTurn) {
            sendInput(seat, input);
        }
    } else if (std::holds_alternative<game::WeaponWindowClosed>(input)) {
        // Needs only that the seat is his, not that the board takes input at this moment as the
        // choices above do.
        if (mine(seat)) {
            sendInput(seat, input);
        }
    } else if (const auto* a = std::get_if<game::BoxAnswered>(&input)) {
        const game::Box* box = board.box(a->id);
        // The answer is sent for the seat that was asked, which need not be the one whose turn it
        // is.
        if (box && box->player && mine(*box->player)) {
            sendInput(*box->player, input);
        }
    } else if (const auto* cmd = std::get_if<game::CommandGiven>(&input)) {
        // The command that ends the race for everybody at the host only leads this machine out of
        // it, after a question.
        if (cmd->command == game::Command::CloseRace) {
            askLeave();
        } else if (cmd->command == game::Command::CloseWindow) {
            leave(); // the close box asks nothing
        }
    }
    return std::nullopt; // nothing here decides: what counts comes back from the host
}

} // namespace ui
