/*
 * Runs a network race from the choice of role to its last message box, for a host or for a joined
 * machine. The window's signals make or delete a session, and the session's signals come back here
 * to refill the window, open a board or end the race. start() opens the host's live board, begin()
 * the replaying board of a joined machine. During a race the window is hidden and not closed,
 * because its closed signal is what lets the sessions go and emits finished().
 */
#include "netrace.h"

#include "board/boardgeometry.h"
#include "board/boardwindow.h"
#include "common/messagebox.h"
#include "common/toolwindow.h"
#include "files/racesave.h"
#include "hostsession.h"
#include "joinsession.h"
#include "netracewindow.h"
#include "records/racesave.h"
#include "records/racesetup.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>

namespace ui {

// A relative name, which showHost() looks up in the current directory. continueRace() reads the
// same name and start() hands it to the host session, so the three must keep agreeing.
const QString NetRace::kAutosave = QStringLiteral("netrace.buz");

namespace {

// The addresses friends can reach this machine at; the loopback only when there is no other.
QStringList machineAddresses()
{
    // Kept apart so that IPv4 addresses come before IPv6 ones, whatever order the interfaces
    // report them in.
    QStringList v4, v6;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback() || a.isLinkLocal()) {
            continue;
        }
        (a.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6) << a.toString();
    }
    QStringList all = v4 + v6;
    if (all.isEmpty()) {
        all << NetRace::tr("127.0.0.1 (только этот компьютер)");
    }
    return all;
}

// The seat counts from zero and is shown from one: seat 0 of a host called Anna is shown as place
// 1. reservedFor matters to a waiting seat alone, where it names the player a continued race
// expects back.
QString seatText(int seat, const net::Seat& s, const std::string& reservedFor = {})
{
    const QString name = QString::fromStdString(s.name);
    QString what;
    switch (s.state) {
    case net::SeatState::Host:
        what = NetRace::tr("%1 (ведущий)").arg(name);
        break;
    case net::SeatState::Waiting:
        what = reservedFor.empty()
                   ? NetRace::tr("ждём игрока")
                   : NetRace::tr("ждём игрока %1").arg(QString::fromStdString(reservedFor));
        break;
    case net::SeatState::Player:
        what = name;
        break;
    case net::SeatState::Computer:
        what = NetRace::tr("%1 (компьютер)").arg(name);
        break;
    case net::SeatState::Away:
        what = NetRace::tr("%1 (нет связи)").arg(name);
        break;
    }
    // The name goes in last, so a "%1" typed into it is not taken for a placeholder by a later
    // arg().
    return NetRace::tr("Место %1: %2").arg(seat + 1).arg(what);
}

// The board of a race at the scale the dialog asks for, or smaller when this machine's screen
// has not the room the host's had.
double fittingScale(const game::RaceSettings& s, double wanted)
{
    // Measured at scale 1.0, so the number of times the board fits into this room is itself the
    // largest scale that fits.
    const game::BoardRoom room =
        boardRoom(maximisedWindowSize(QGuiApplication::primaryScreen()), 1.0);
    // The tighter direction decides. The divisors are at least 1, so a board without columns or
    // rows cannot divide by zero.
    const double fit = std::min(room.columns / std::max(1, game::columnsOf(s.lastColumn)),
                                room.rows / std::max(1, s.lastRow));
    // With 1.5 wanted, a fit of 1.2 gives 1.2 and a fit of 2 leaves 1.5. The lower bound comes
    // last and wins: a fit of 0.1 still gives 0.25.
    return std::max(0.25, std::min(wanted, fit));
}

} // namespace

NetRace::NetRace(NetProgram program, QObject* parent)
    : QObject(parent), program_(std::move(program))
{
}

NetRace::~NetRace()
{
    // The sessions are children of this object, but left to ~QObject they would go only after
    // window_ and the other members were destroyed. Deleting a null pointer does nothing, so it
    // does not matter which of them exist.
    delete host_.data();
    delete join_.data();
    delete window_.data();
}

NetRaceWindow* NetRace::window() const
{
    return window_;
}
HostSession* NetRace::host() const
{
    return host_;
}
JoinSession* NetRace::joined() const
{
    return join_;
}

bool NetRace::racing() const
{
    // A session that still waits for players is not a race yet, so open() can bring its window
    // back to the front.
    return (host_ && host_->racing()) || (join_ && join_->stage() == JoinSession::Stage::Racing);
}

void NetRace::open(const net::Options& options)
{
    // The window is hidden now; its controls could replace the session the race runs on.
    if (racing()) {
        return;
    }
    QWidget* dialog = program_.dialog();
    showToolWindow(window_, dialog, [this, dialog] {
        auto* w = new NetRaceWindow();
        connect(w, &NetRaceWindow::hostChosen, this, &NetRace::hostPage);
        connect(w, &NetRaceWindow::joinChosen, this, &NetRace::joinPage);
        connect(w, &NetRaceWindow::portChosen, this, &NetRace::makeHost);
        connect(w, &NetRaceWindow::continueChosen, this, &NetRace::continueRace);
        connect(w, &NetRaceWindow::computerAsked, this, [this](int seat) {
            if (host_) {
                host_->makeComputer(seat);
            }
        });
        connect(w, &NetRaceWindow::startAsked, this, &NetRace::start);
        connect(w, &NetRaceWindow::joinAsked, this, &NetRace::join);
        connect(w, &ToolWindow::closed, this, [this, dialog] {
            // Nothing of the race listens or connects once its window has gone. The sessions
            // may be saying so themselves: they go once they are done.
            if (host_) {
                // deleteLater() leaves the session alive until control is back in the event loop,
                // which over() needs, as it runs inside the session's own signal. The pointer is
                // cleared at once, so showHost() and the rest already find no session.
                host_->stopListening();
                host_->deleteLater();
                host_ = nullptr;
            }
            if (join_) {
                join_->leave();
                join_->deleteLater();
                join_ = nullptr;
            }
            continued_.reset();
            if (dialog) {
                dialog->setEnabled(true);
            }
            emit finished();
        });
        const files::Settings s = program_.settings();
        // Checking the join button emits joinChosen, so joinPage() runs before this window has
        // been handed back. window_ can still be null then, and showJoin() returns early for that
        // case.
        w->chooseJoin({}, {}, s.names[0]);
        return w;
    });
    // On a fresh window this checks the host button, whose signal leads through hostPage() to
    // makeHost(), so no session is made here directly.
    if (options.host) {
        window_->chooseHost(options.port);
    } else if (options.join) {
        const QString name =
            options.name ? QString::fromStdString(*options.name) : program_.settings().names[0];
        window_->chooseJoin(QString::fromStdString(*options.join),
                            QString::fromStdString(options.code.value_or("")), name);
        // Joins at once only when the address, the code and the name all came with the options. A
        // name taken from the settings merely fills the field and leaves the button to the player.
        if (options.code && options.name) {
            join(QString::fromStdString(*options.join), QString::fromStdString(*options.code),
                 name);
        }
    }
}

// --- creating a race ------------------------------------------------------------------------

void NetRace::hostPage()
{
    // One machine does not host and join at the same time, so the joining session goes first.
    delete join_.data();
    makeHost(window_->port());
}

void NetRace::makeHost(int port)
{
    // Replaces whatever host session there was with one that has a newly drawn code. It runs for
    // the host page, a new port and each change of the continue box, so players who had joined the
    // old session must join again.
    delete host_.data();
    std::vector<std::string> names;
    std::vector<bool> computer;
    if (continued_) {
        names = continued_->settings.names;
        computer = continued_->settings.computer;
    } else {
        // Only the names and the computer flags are used from here; the settings the race is run
        // with come from newRace() in start().
        const game::RaceSettings s = records::raceSettings(program_.settings(), {11, 10});
        names = s.names;
        computer = s.computer;
    }
    const std::string code = net::raceCode(QRandomGenerator::system()->generate());
    host_ = new HostSession(names, computer, continued_.has_value(), code, this);
    // Connected before listen(), so that a change reported while it runs is not missed. The
    // showHost() after it displays the outcome even when no signal came, including a port that
    // could not be opened. The spin box keeps ports between 1024 and 65535, so the cast loses
    // nothing.
    connect(host_, &HostSession::seatsChanged, this, &NetRace::showHost);
    connect(host_, &HostSession::finished, this, &NetRace::close);
    host_->listen(static_cast<quint16>(port));
    showHost();
}

void NetRace::showHost()
{
    // Also a slot of the session, which may report when the window is gone.
    if (!window_ || !host_) {
        return;
    }
    NetRaceWindow::HostView v;
    v.code = QString::fromStdString(host_->code());
    v.addresses = machineAddresses();
    const std::vector<net::Seat>& seats = host_->seats();
    const std::vector<std::string> names = host_->names();
    for (size_t i = 0; i < seats.size(); ++i) {
        const bool waiting = seats[i].state == net::SeatState::Waiting;
        // In a continued race an empty seat belongs to a particular saved player, so the list says
        // whom it waits for.
        v.seats << seatText(static_cast<int>(i), seats[i],
                            waiting && continued_ ? names[i] : std::string());
        v.waiting.push_back(waiting);
    }
    // The first that applies is shown, the most pressing first: without a listening port nobody
    // can join, and a refused save must be explained even when all seats are already taken.
    if (!host_->listening()) {
        v.status = host_->error();
    } else if (!continueProblem_.isEmpty()) {
        v.status = continueProblem_;
    } else if (host_->ready()) {
        v.status = tr("Все места заняты: можно начинать.");
    } else {
        v.status = tr("Ждём игроков: порт %1. Назовите им адрес и код гонки.").arg(host_->port());
    }
    v.canStart = host_->listening() && host_->ready();
    v.canContinue = QFileInfo(kAutosave).isFile();
    v.continuing = continued_.has_value();
    window_->showHost(v);
}

void NetRace::continueRace(bool on)
{
    // Forgets the earlier choice first, so after a refusal continued_ is empty and the session
    // below is made for an ordinary new race, with continueProblem_ as its status. The problem
    // outlasts a change of port and is cleared by the next change of the box.
    continued_.reset();
    continueProblem_.clear();
    if (on) {
        const files::RaceLoad read = files::readRaceSave(kAutosave);
        if (!read.race) {
            continueProblem_ = read.refusal;
        } else {
            const files::Settings s = program_.settings();
            // start() takes its scale from boardScale() too, so the room is measured for the scale
            // the board will open at.
            const double scale = records::boardScale(s);
            std::variant<records::LoadedRace, QString> made = records::raceFromSave(
                *read.race, s,
                boardRoom(maximisedWindowSize(QGuiApplication::primaryScreen()), scale), kAutosave);
            if (const QString* refusal = std::get_if<QString>(&made)) {
                continueProblem_ = *refusal;
            } else {
                continued_ = std::get<records::LoadedRace>(std::move(made)).race;
            }
        }
    }
    // A session is given its names and computer flags when constructed, so ticking, unticking and
    // a refused save all need a new one.
    makeHost(window_->port());
}

void NetRace::start()
{
    if (!host_ || !host_->ready() || host_->racing()) {
        return;
    }
    game::Race race;
    const std::vector<std::string> names = host_->names();
    if (continued_) {
        // A copy, so continued_ still holds the saved race after the board has taken this one.
        race = *continued_;
    } else {
        const std::optional<game::RaceSettings> s = program_.newRace();
        if (!s) {
            return; // the dialog has said why
        }
        game::RaceSettings settings = *s;
        settings.names = names;
        race = game::newRace(settings);
    }
    // The session knows who took each seat and which went to the computer, so its lists replace
    // those of the settings or of the save. The loop below gives the racers the same names and
    // relies on there being a racer for each name.
    race.settings.computer = host_->computers();
    race.settings.names = names;
    // Nobody waits for another machine's OK: the announcements are notices on every one.
    race.settings.notices = true;
    for (size_t i = 0; i < names.size(); ++i) {
        race.racers[i].name = names[i];
    }
    const double scale = records::boardScale(program_.settings());
    // Hidden only: closing it would drop the host session just before the race begins.
    window_->hide();
    BoardWindow* w =
        program_.board(std::move(race), program_.seed(), scale, game::Board::Mode::Live);
    // The session gets its save file and the board before begin(), so it is in place for the
    // race's first event.
    host_->autosaveTo(kAutosave);
    host_->attach(w);
    w->begin();
}

// --- joining a race -------------------------------------------------------------------------

void NetRace::joinPage()
{
    // Changing to the join page gives up hosting, and with it the choice to continue a saved race.
    delete host_.data();
    continued_.reset();
    showJoin();
}

void NetRace::join(const QString& address, const QString& code, const QString& name)
{
    // Checks here cover text that did not pass the fields' validators, such as values from the
    // options, and codes still too short. A problem is shown with the form left enabled, and no
    // session is made or touched.
    const std::optional<net::Address> a =
        net::parseAddress(address.toStdString(), net::kDefaultPort);
    QString problem;
    if (!a) {
        problem = tr("Адрес «%1» не подходит: нужно имя или адрес компьютера, "
                     "а после двоеточия можно порт.")
                      .arg(address);
    } else if (code.size() != net::kCodeDigits) {
        problem = tr("Код гонки — шесть цифр.");
    } else if (name.trimmed().isEmpty()) {
        problem = tr("Нужно имя игрока.");
    }
    if (!problem.isEmpty()) {
        if (window_) {
            window_->showJoin({problem, {}, true});
        }
        return;
    }
    // Later attempts reuse the session. Connecting again on each attempt would make every slot run
    // several times for one signal.
    if (!join_) {
        join_ = new JoinSession(this);
        connect(join_, &JoinSession::changed, this, &NetRace::showJoin);
        connect(join_, &JoinSession::raceBegins, this, &NetRace::begin);
        connect(join_, &JoinSession::raceOver, this, &NetRace::over);
    }
    join_->join(*a, code.toStdString(), name.toStdString());
}

void NetRace::showJoin()
{
    if (!window_) {
        return;
    }
    NetRaceWindow::JoinView v;
    if (join_) {
        v.status = join_->status();
        for (size_t i = 0; i < join_->lobby().size(); ++i) {
            v.players << seatText(static_cast<int>(i), join_->lobby()[i]);
        }
        // The form is locked from the first attempt until the session is idle again.
        v.canJoin = join_->stage() == JoinSession::Stage::Idle;
    }
    window_->showJoin(v);
}

// Runs for the start of the race and again after each repair, each time with a new board built
// from the host's start and seed. The board opens in Replay mode and then follows the session,
// which feeds it the host's events.
void NetRace::begin(const game::RaceLog& start)
{
    const double scale =
        fittingScale(start.start.settings, records::boardScale(program_.settings()));
    if (window_) {
        window_->hide();
    }
    BoardWindow* w = program_.board(start.start, start.seed, scale, game::Board::Mode::Replay);
    w->showBoard();
    join_->follow(w);
}

void NetRace::over(const QString& why)
{
    // The board is told to leave while join_ still exists, since close() clears it. The box comes
    // last, when the closed handler has enabled the dialog it belongs to; an empty reason shows
    // none.
    if (join_) {
        if (BoardWindow* w = join_->window(); w && !w->board().closed()) {
            w->leave();
        }
    }
    QWidget* dialog = program_.dialog();
    close();
    if (!why.isEmpty()) {
        openBox(dialog, windowBox(game::Icon::Information, why));
    }
}

void NetRace::close()
{
    if (window_) {
        window_->close(); // the sessions go with it
    }
}

} // namespace ui
