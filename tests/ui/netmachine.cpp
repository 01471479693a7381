// One machine of a race over the network, as a player would sit at it: the real program's
// windows (offscreen), a player who presses keys, opens the weapon window and answers his own
// boxes at a human pace, and a report of every event its board played with the digest of the
// state after it and when, of every input its player gave, and of how its race ended. The
// tests of races between processes and the network namespace script run it.
//
//   netmachine --host --players N [--port P] [--seed S] [--stand-in-ms MS] [--quit-after EVENTS]
//              [--kill-after EVENTS] --report FILE
//   netmachine --join ADDRESS --code CODE --name NAME [--seed S] [--drop-after EVENTS]
//              --report FILE
//
// Either gives up after three minutes, or after --give-up-s SECONDS.
//
// The host quits (its program goes, and says so) or is killed, a joined machine drops, once
// its board has played that many events.
//
// Report lines: "e <events> <ms> <digest> <event>" after each event; "s <ms> <event>" for an
// input of its own; "board" when a board begins (again, after a repair); "rtt <ms>" for the
// pings of a joined machine; last "end <how> repairs <n>". A host prints "listening <port>
// <code>" on its standard output once friends can join.
#include "game/ai/ai.h"
#include "game/digest.h"
#include "records/racelogtext.h"
#include "ui/app.h"
#include "ui/board/boardwindow.h"
#include "ui/board/weaponwindow.h"
#include "ui/common/fonts.h"
#include "ui/net/hostsession.h"
#include "ui/net/joinsession.h"
#include "ui/net/netrace.h"
#include "ui/net/netracewindow.h"
#include "ui/setup/newracedialog.h"
#include "ui/setup/splashwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Args {
    bool host = false;
    int players = 3;
    int port = 0;
    uint32_t seed = 1;
    int standInMs = ui::HostSession::kStandInMs;
    int quitAfter = -1, killAfter = -1, dropAfter = -1;
    int giveUpS = 180;
    QString join, code, name, report;
};

Args readArgs(const QStringList& a)
{
    Args out;
    for (int i = 1; i < a.size(); ++i) {
        const QString& k = a[i];
        const QString v = i + 1 < a.size() ? a[i + 1] : QString();
        if (k == QLatin1String("--host")) {
            out.host = true;
            continue;
        }
        ++i;
        if (k == QLatin1String("--players")) {
            out.players = v.toInt();
        } else if (k == QLatin1String("--port")) {
            out.port = v.toInt();
        } else if (k == QLatin1String("--seed")) {
            out.seed = v.toUInt();
        } else if (k == QLatin1String("--stand-in-ms")) {
            out.standInMs = v.toInt();
        } else if (k == QLatin1String("--quit-after")) {
            out.quitAfter = v.toInt();
        } else if (k == QLatin1String("--kill-after")) {
            out.killAfter = v.toInt();
        } else if (k == QLatin1String("--give-up-s")) {
            out.giveUpS = v.toInt();
        } else if (k == QLatin1String("--drop-after")) {
            out.dropAfter = v.toInt();
        } else if (k == QLatin1String("--join")) {
            out.join = v;
        } else if (k == QLatin1String("--code")) {
            out.code = v;
        } else if (k == QLatin1String("--name")) {
            out.name = v;
        } else if (k == QLatin1String("--report")) {
            out.report = QFileInfo(v).absoluteFilePath(); // before the machine moves house
        }
    }
    return out;
}

QMessageBox* boxOver(QWidget* window)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && box->parentWidget() == window) {
            return box;
        }
    }
    return nullptr;
}

class Machine : public QObject {
  public:
    explicit Machine(const Args& args)
        : args_(args), random_(args.seed), player_(args.seed * 31 + 7)
    {
        report_.setFileName(args.report);
        report_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        app_ = std::make_unique<ui::App>(random_);
        app_->start();
        app_->splash()->finish();
        if (args.host) {
            setUpHost();
        } else {
            net::Options o;
            o.join = args.join.toStdString();
            o.code = args.code.toStdString();
            o.name = args.name.toStdString();
            app_->openNetRace(o);
            connect(app_->netRace()->joined(), &ui::JoinSession::raceOver, this,
                    [this](const QString& why) {
                        end(why.isEmpty()                             ? (won_ ? "won" : "left")
                            : why.startsWith(QStringLiteral("Связь")) ? "lost"
                                                                      : "host-left");
                    });
        }
        connect(&ticks_, &QTimer::timeout, this, &Machine::tick);
        ticks_.start(20);
    }

  private:
    void line(const QString& text)
    {
        report_.write(text.toUtf8() + '\n');
        report_.flush();
    }

    void setUpHost()
    {
        ui::NewRaceDialog* d = app_->dialog();
        const char* names[] = {"Аня", "Боря", "Вера", "Гоша", "Даша", "Егор", "Жора", "Зоя"};
        files::Settings s = d->settings();
        s.playerCount = args_.players;
        for (int i = 0; i < 8; ++i) {
            s.names[i] = QString::fromUtf8(names[i]);
            s.computer[i] = false;
        }
        s.columns = QStringLiteral("16");
        s.rows = QStringLiteral("12");
        s.fullScreen = false;
        s.manualPlacement = false;
        s.phrases = true;
        d->applySettings(s);
        net::Options o;
        o.host = true;
        app_->openNetRace(o);
        ui::HostSession* h = app_->netRace()->host();
        h->setStandInDelay(args_.standInMs);
        if (!h->listen(static_cast<quint16>(args_.port))) {
            std::fprintf(stderr, "netmachine: %s\n", qUtf8Printable(h->error()));
            std::exit(2);
        }
        std::printf("listening %d %s\n", h->port(), h->code().c_str());
        std::fflush(stdout);
        connect(h, &ui::HostSession::finished, this, [this] {
            const ui::BoardWindow* w = app_->boardWindow();
            end(w && w->board().race().aliveCount() <= 1 ? "won" : "ended");
        });
    }

    // The board this machine shows now: its events are reported from its first.
    void watch(ui::BoardWindow* w)
    {
        if (w == watched_) {
            return;
        }
        watched_ = w;
        line(QStringLiteral("board"));
        w->watch([this, w](const game::Event& e) {
            const ui::JoinSession* j = app_->netRace() ? app_->netRace()->joined() : nullptr;
            if (!args_.host && (!j || j->stage() != ui::JoinSession::Stage::Racing)) {
                return; // its board's own end, once the host's race is over for it
            }
            const game::Board& b = w->board();
            line(QStringLiteral("e %1 %2 %3 %4")
                     .arg(b.log().events.size())
                     .arg(nowMs(), 0, 'f', 3)
                     .arg(game::digest(b.race(), b.state()), 16, 16, QLatin1Char('0'))
                     .arg(QString::fromStdString(records::eventLine(e))));
        });
        connect(w, &ui::BoardWindow::raceEnded, this,
                [this, w] { won_ = w->board().race().aliveCount() <= 1; });
    }

    std::vector<int> seats() const
    {
        if (args_.host) {
            return {0};
        }
        const ui::JoinSession* j = app_->netRace() ? app_->netRace()->joined() : nullptr;
        return j ? j->seats() : std::vector<int>{};
    }

    void press(ui::BoardWindow* w, int key)
    {
        line(QStringLiteral("s %1 key %2 person").arg(nowMs(), 0, 'f', 3).arg(key));
        if (key == 13) {
            QTest::keyClick(w, Qt::Key_Return);
        } else {
            QTest::keyClick(w, static_cast<char>(key));
        }
        ++moves_;
    }

    void tick()
    {
        if (ended_) {
            return;
        }
        ticks_.setInterval(player_.uniform(30, 150)); // a person's pace, give or take
        if (args_.host && !started_) {
            ui::HostSession* h = app_->netRace()->host();
            if (h && h->ready()) {
                started_ = true;
                auto* start = app_->netRace()->window()->findChild<QPushButton*>();
                for (QPushButton* b : app_->netRace()->window()->findChildren<QPushButton*>()) {
                    if (b->text() == QStringLiteral("Начать гонку")) {
                        start = b;
                    }
                }
                QTest::mouseClick(start, Qt::LeftButton);
            }
            return;
        }
        if (!args_.host) {
            if (const ui::JoinSession* j = app_->netRace() ? app_->netRace()->joined() : nullptr;
                j && j->roundTripMs() >= 0 && j->roundTripMs() != lastRtt_) {
                lastRtt_ = j->roundTripMs();
                line(QStringLiteral("rtt %1").arg(lastRtt_));
            }
        }
        ui::BoardWindow* w = app_->boardWindow();
        if (!w || !w->isVisible()) {
            return;
        }
        watch(w);
        const int played = static_cast<int>(w->board().log().events.size());
        if (args_.quitAfter >= 0 && played >= args_.quitAfter) {
            line(QStringLiteral("end quit repairs 0"));
            report_.close();
            app_.reset(); // the host's program goes: the others are told
            QTimer::singleShot(300, [] { QApplication::exit(0); });
            ended_ = true;
            return;
        }
        if ((args_.killAfter >= 0 && played >= args_.killAfter) ||
            (args_.dropAfter >= 0 && played >= args_.dropAfter)) {
            line(QStringLiteral("end dropped repairs 0"));
            report_.close();
            ::_exit(3); // as if the machine were switched off
        }
        if (QMessageBox* box = boxOver(w)) {
            // His own box: a refusal's OK, or "Нет" to a question.
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("Нет")) {
                    b->click();
                    return;
                }
            }
            return;
        }
        const game::Board& b = w->board();
        const game::Race& race = b.race();
        const std::vector<int> mine = seats();
        const bool myTurn = std::find(mine.begin(), mine.end(), race.current) != mine.end() &&
                            b.takesInput() && !race.keyboardLocked() && !b.computerToMove() &&
                            (b.state().phase == game::BoardPhase::Racing ||
                             b.state().phase == game::BoardPhase::Placing);
        if (!myTurn) {
            return;
        }
        if (ui::WeaponWindow* ww = w->weaponWindow(); ww && ww->isVisible()) {
            std::vector<QPushButton*> weapons;
            for (QPushButton* p : ww->findChildren<QPushButton*>()) {
                if (p->isEnabled() && p->parentWidget() &&
                    p->parentWidget()->property("title").toString() ==
                        QStringLiteral("Выбор оружия")) {
                    weapons.push_back(p);
                }
            }
            if (weapons.empty() || player_.uniform(0, 4) == 0) {
                ww->close();
            } else {
                QTest::mouseClick(weapons[player_.uniform(0, static_cast<int>(weapons.size()) - 1)],
                                  Qt::LeftButton);
            }
            return;
        }
        if (race.placing) {
            press(w, player_.uniform(0, 5) == 0 ? 13 : player_.uniform('1', '9'));
            return;
        }
        if (race.armed != game::Weapon::None) {
            const int aim[] = {'1', '3', '7', '9', '2', '4', '6', '8'};
            press(w, aim[player_.uniform(race.armed == game::Weapon::Rocket ? 0 : 0,
                                         race.armed == game::Weapon::Rocket ? 3 : 7)]);
            return;
        }
        if (race.currentRacer().moved && b.weaponControlsEnabled() && player_.uniform(0, 9) == 0) {
            for (QPushButton* p : w->findChildren<QPushButton*>()) {
                if (p->text() == QStringLiteral("Оружие игрока CTRL+W") && p->isEnabled()) {
                    QTest::mouseClick(p, Qt::LeftButton);
                    return;
                }
            }
        }
        // At first a move that keeps him on the board; later now and then whatever comes to
        // hand, so that the race has an end.
        const bool careless = moves_ > 15 && player_.uniform(0, 3) == 0;
        press(w, careless ? player_.uniform('1', '9') : game::ai::randomMoveKey(race, player_));
    }

    void end(const char* how)
    {
        if (ended_) {
            return;
        }
        ended_ = true;
        int repairs = 0;
        if (!args_.host && app_->netRace() && app_->netRace()->joined()) {
            repairs = app_->netRace()->joined()->repairs();
        } else if (args_.host && app_->netRace() && app_->netRace()->host()) {
            repairs = app_->netRace()->host()->repairsAsked();
        }
        line(QStringLiteral("end %1 repairs %2").arg(QString::fromUtf8(how)).arg(repairs));
        report_.close();
        QTimer::singleShot(500, [] { QApplication::exit(0); }); // the last messages go out
    }

    Args args_;
    game::Random random_;
    game::Random player_;
    std::unique_ptr<ui::App> app_;
    QFile report_;
    QTimer ticks_;
    QPointer<ui::BoardWindow> watched_;
    int moves_ = 0;
    int lastRtt_ = -1;
    bool started_ = false;
    bool ended_ = false;
    bool won_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    // Read before Qt takes its own options out of the arguments (--name among them).
    QStringList raw;
    for (int i = 0; i < argc; ++i) {
        raw << QString::fromLocal8Bit(argv[i]);
    }
    const Args args = readArgs(raw);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(ui::uiFont(8.25));
    // Each machine in a folder of its own, as on a computer of its own.
    QTemporaryDir home;
    QDir::setCurrent(home.path());
    Machine machine(args);
    QTimer::singleShot(args.giveUpS * 1000, [] { // never outlives a test that forgot it
        std::fprintf(stderr, "netmachine: its time is over\n");
        QApplication::exit(4);
    });
    return QApplication::exec();
}
