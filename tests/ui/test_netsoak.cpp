// The network soak: races over an unsteady network, all in this process. The host's board window
// decides; joined machines play its log through boards of their own, each behind a relay that
// delays its messages at random (in order, as a slow line does) and now and then cuts it off;
// every machine's player acts at random (keys, clicks, the weapon window, his own boxes, Esc
// and its question), and a machine cut off comes back a little later with its name and the
// code. After every race, every joined machine's state after every event it played is the
// host's after that event, and no machine had to ask for the log again. A crash ends the test.
//
//   BUZILKI_NET_SOAK_SECONDS=T  how long to play (20 by default, for CI)
//   BUZILKI_NET_SOAK_SEED=S     the first race's seed (a failure names the seed)
#include "fixture.h"

#include "game/digest.h"
#include "records/racelogtext.h"
#include "ui/board/boardgeometry.h"
#include "ui/board/weaponwindow.h"
#include "ui/net/hostsession.h"
#include "ui/net/joinsession.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>
#include <map>

namespace {

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Stands between one joined machine and the host: every message waits a while, never
// overtaking the one before it, and the line can be cut.
class Relay : public QObject {
  public:
    Relay(quint16 hostPort, game::Random& random) : hostPort_(hostPort), random_(random)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QWebSocketServer::newConnection, this, &Relay::connection);
    }
    ~Relay() override { cut(); }
    quint16 port() const { return server_.serverPort(); }
    void setDelay(int maxMs) { maxDelayMs_ = maxMs; }
    void cut()
    {
        for (QWebSocket* s : {client_, upstream_}) {
            if (s) {
                s->disconnect(this);
                s->abort();
                s->deleteLater();
            }
        }
        client_ = upstream_ = nullptr;
        toHost_.clear();
        toClient_.clear();
    }
    bool connected() const { return client_ != nullptr; }

  private:
    struct Line {
        std::deque<std::pair<qint64, QString>> waiting; // when each goes, in order
        QTimer timer;
        void clear()
        {
            waiting.clear();
            timer.stop();
        }
    };

    void connection()
    {
        QWebSocket* c = server_.nextPendingConnection();
        cut();
        client_ = c;
        upstream_ = new QWebSocket();
        QObject::connect(client_, &QWebSocket::textMessageReceived, this,
                         [this](const QString& m) { pass(toHost_, m); });
        QObject::connect(upstream_, &QWebSocket::textMessageReceived, this,
                         [this](const QString& m) { pass(toClient_, m); });
        QObject::connect(client_, &QWebSocket::disconnected, this, &Relay::cut);
        QObject::connect(upstream_, &QWebSocket::disconnected, this, &Relay::cut);
        QObject::connect(upstream_, &QWebSocket::connected, this, [this] { flush(toHost_); });
        toHost_.timer.setSingleShot(true);
        toClient_.timer.setSingleShot(true);
        QObject::connect(&toHost_.timer, &QTimer::timeout, this, [this] { flush(toHost_); });
        QObject::connect(&toClient_.timer, &QTimer::timeout, this, [this] { flush(toClient_); });
        upstream_->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(hostPort_)));
    }
    void pass(Line& line, const QString& m)
    {
        const qint64 last = line.waiting.empty() ? 0 : line.waiting.back().first;
        line.waiting.emplace_back(
            std::max(last, clock_.elapsed() + random_.uniform(0, maxDelayMs_)), m);
        if (!line.timer.isActive()) {
            line.timer.start(static_cast<int>(
                std::max<qint64>(0, line.waiting.front().first - clock_.elapsed())));
        }
    }
    void flush(Line& line)
    {
        QWebSocket* to = &line == &toHost_ ? upstream_ : client_;
        if (!to || to->state() != QAbstractSocket::ConnectedState) {
            return; // the upstream is not there yet: it goes when it is
        }
        while (!line.waiting.empty() && line.waiting.front().first <= clock_.elapsed()) {
            to->sendTextMessage(line.waiting.front().second);
            line.waiting.pop_front();
        }
        if (!line.waiting.empty()) {
            line.timer.start(static_cast<int>(line.waiting.front().first - clock_.elapsed()));
        }
    }

    QWebSocketServer server_{QStringLiteral("relay"), QWebSocketServer::NonSecureMode};
    quint16 hostPort_;
    game::Random& random_;
    QWebSocket* client_ = nullptr;
    QWebSocket* upstream_ = nullptr;
    Line toHost_, toClient_;
    int maxDelayMs_ = 30;
    QElapsedTimer clock_ = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
};

using Digests = std::map<size_t, uint64_t>;

// The state after every event the board plays; a joined machine's only while it plays the
// host's (its board closes by an event of its own when it is cut off).
void watch(ui::BoardWindow* w, Digests& digests, const ui::JoinSession* session = nullptr)
{
    w->watch([w, &digests, session](const game::Event&) {
        if (session && session->stage() != ui::JoinSession::Stage::Racing) {
            return;
        }
        const game::Board& b = w->board();
        digests[b.log().events.size()] = game::digest(b.race(), b.state());
    });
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

struct Joined {
    std::string name;
    std::unique_ptr<Relay> relay;
    std::unique_ptr<ui::JoinSession> session;
    QPointer<ui::BoardWindow> window;
    Digests digests;
    qint64 backAt = -1; // cut off: when he comes back
};

struct Figures {
    int races = 0, events = 0, drops = 0, rejoins = 0, repairs = 0, differences = 0;
};

class NetSoak : public ::testing::Test {
  protected:
    void TearDown() override
    {
        clear();
        flushDeletes();
    }
    void clear()
    {
        // The windows first: each refers to its machine's session.
        for (const std::unique_ptr<Joined>& j : joined_) {
            delete j->window.data();
        }
        delete hostWindow_.data();
        joined_.clear();
        delete host_.data();
        flushDeletes();
    }

    // One race from its lobby to its end, or to the end of the time.
    void race(uint32_t seed, qint64 until)
    {
        game::Random random(seed);
        const int players = random.uniform(2, 4);
        const char* names[] = {"Аня", "Боря", "Вера", "Гоша"};
        std::vector<std::string> seatNames(names, names + players);
        std::vector<bool> computer(players, false);
        if (players > 2 && random.uniform(0, 1)) {
            computer[players - 1] = true;
        }
        host_ = new ui::HostSession(seatNames, computer, false, "123456");
        host_->setStandInDelay(random.uniform(100, 1200));
        ASSERT_TRUE(host_->listen(0));
        for (int i = 1; i < players; ++i) {
            if (computer[i]) {
                continue;
            }
            auto j = std::make_unique<Joined>();
            j->name = "Игрок-" + std::to_string(i);
            j->relay = std::make_unique<Relay>(host_->port(), random);
            j->relay->setDelay(random.uniform(0, 40));
            joined_.push_back(std::move(j));
        }
        for (const std::unique_ptr<Joined>& j : joined_) {
            follow(*j);
            join(*j);
        }
        ASSERT_TRUE(waitUntil([&] { return host_->ready(); }, 10000)) << "every seat is taken";

        game::RaceSettings s;
        s.names = host_->names();
        s.computer = host_->computers();
        s.lastColumn = game::lastColumnOf(16);
        s.lastRow = 12;
        s.notices = true;
        s.pace = game::Pace::Quick;
        s.phrases = random.uniform(0, 1) == 1;
        s.manualPlacement = random.uniform(0, 3) == 0;
        s.field.on = random.uniform(0, 2) == 0;
        hostWindow_ = new ui::BoardWindow(game::newRace(s), seed);
        Digests hostDigests;
        watch(hostWindow_, hostDigests);
        host_->attach(hostWindow_);
        hostWindow_->showBoard();
        hostWindow_->begin();

        QElapsedTimer clock;
        clock.start();
        const qint64 longest = 25000; // a race that goes on longer is ended by its host
        bool asked = false;
        while (hostWindow_ && !hostWindow_->board().closed() && clock_.elapsed() < until) {
            step(random);
            if (clock.elapsed() > longest && !asked && hostWindow_->board().takesInput()) {
                asked = true;
                QTest::keyClick(hostWindow_, Qt::Key_Escape);
                if (QMessageBox* b = boxOver(hostWindow_)) {
                    for (QAbstractButton* button : b->buttons()) {
                        if (button->text() == QStringLiteral("Да")) {
                            button->click();
                        }
                    }
                }
            }
            processFor(random.uniform(5, 25));
        }
        // The last messages reach everybody who is still there.
        processFor(300);
        ++figures_.races;
        figures_.events += static_cast<int>(hostDigests.size());
        for (const std::unique_ptr<Joined>& j : joined_) {
            figures_.repairs += j->session->repairs();
            EXPECT_EQ(j->session->repairs(), 0) << j->name << ", seed " << seed;
            for (const auto& [n, d] : j->digests) {
                if (!hostDigests.count(n) || hostDigests.at(n) != d) {
                    ++figures_.differences;
                    ADD_FAILURE() << j->name << " differs after event " << n << ", seed " << seed;
                }
            }
        }
        EXPECT_EQ(host_->repairsAsked(), 0);
        clear();
    }

    void follow(Joined& j)
    {
        j.session = std::make_unique<ui::JoinSession>();
        Joined* p = &j;
        QObject::connect(j.session.get(), &ui::JoinSession::raceBegins,
                         [p](const game::RaceLog& start) {
                             delete p->window.data();
                             p->window = new ui::BoardWindow(start.start, start.seed, 1.0, nullptr,
                                                             game::Board::Mode::Replay);
                             watch(p->window, p->digests, p->session.get());
                             p->window->showBoard();
                             p->session->follow(p->window);
                         });
        QObject::connect(j.session.get(), &ui::JoinSession::raceOver, [this, p](const QString&) {
            if (p->window) {
                if (!p->window->board().closed()) {
                    p->window->leave();
                }
                p->window->deleteLater();
            }
            // Cut off or gone on purpose: he comes back a little later, while there is a race.
            p->backAt = clock_.elapsed() + 300 + static_cast<qint64>(p->name.size()) * 50;
        });
    }
    void join(Joined& j)
    {
        j.backAt = -1;
        j.session->join({"127.0.0.1", j.relay->port()}, "123456", j.name);
    }

    // One thing somebody does: a player at his keys, or the network.
    void step(game::Random& random)
    {
        const int who = random.uniform(0, static_cast<int>(joined_.size()) + 1);
        if (who > static_cast<int>(joined_.size())) {
            network(random);
            return;
        }
        ui::BoardWindow* w = who == 0 ? hostWindow_.data() : joined_[who - 1]->window.data();
        if (!w || !w->isVisible() || w->board().closed()) {
            return;
        }
        if (QMessageBox* box = boxOver(w)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            QAbstractButton* b = buttons[random.uniform(0, static_cast<int>(buttons.size()) - 1)];
            // The host rarely ends the race, a player rarely leaves it.
            if (b->text() != QStringLiteral("Да") || random.uniform(0, 9) == 0) {
                b->click();
            }
            return;
        }
        if (ui::WeaponWindow* ww = w->weaponWindow(); ww && ww->isVisible()) {
            std::vector<QPushButton*> weapons;
            for (QPushButton* p : ww->findChildren<QPushButton*>()) {
                if (p->isEnabled() && qobject_cast<QGroupBox*>(p->parentWidget())) {
                    weapons.push_back(p);
                }
            }
            if (weapons.empty() || random.uniform(0, 3) == 0) {
                ww->close();
            } else {
                QTest::mouseClick(weapons[random.uniform(0, static_cast<int>(weapons.size()) - 1)],
                                  Qt::LeftButton);
            }
            return;
        }
        const game::Race& race = w->board().race();
        switch (random.uniform(0, 19)) {
        case 0:
            if (random.uniform(0, 4) == 0) {
                QTest::keyClick(w, Qt::Key_Escape);
            }
            break;
        case 1:
            QTest::keyClick(w, Qt::Key_Return);
            break;
        case 2:
        case 3: {
            const game::Racer& r = race.currentRacer();
            const game::Point node =
                r.position == game::kNowhere
                    ? game::Point{random.uniform(0, 20), random.uniform(0, 12)}
                    : r.position + r.velocity +
                          game::Point{random.uniform(-1, 1), random.uniform(-1, 1)};
            const ui::BoardGeometry g(1.0);
            QTest::mouseClick(w->centralWidget(), Qt::LeftButton, {}, g.centre(node).toPoint());
            break;
        }
        case 4:
            for (QPushButton* p : w->findChildren<QPushButton*>()) {
                if (p->text() == QStringLiteral("Оружие игрока CTRL+W") && p->isEnabled()) {
                    QTest::mouseClick(p, Qt::LeftButton);
                }
            }
            break;
        default:
            QTest::keyClick(w, static_cast<char>(random.uniform('1', '9')));
            break;
        }
    }

    void network(game::Random& random)
    {
        for (const std::unique_ptr<Joined>& j : joined_) {
            if (j->backAt >= 0 && clock_.elapsed() >= j->backAt && hostWindow_ &&
                !hostWindow_->board().closed()) {
                ++figures_.rejoins;
                join(*j);
                return;
            }
        }
        if (random.uniform(0, 40) != 0 || joined_.empty()) {
            return;
        }
        Joined& j = *joined_[random.uniform(0, static_cast<int>(joined_.size()) - 1)];
        if (random.uniform(0, 2) == 0) {
            j.relay->setDelay(random.uniform(0, 80));
        } else if (j.relay->connected()) {
            ++figures_.drops;
            j.relay->cut(); // the line goes down
        }
    }

    std::vector<std::unique_ptr<Joined>> joined_;
    QPointer<ui::HostSession> host_;
    QPointer<ui::BoardWindow> hostWindow_;
    QElapsedTimer clock_;
    Figures figures_;
};

TEST_F(NetSoak, RacesOverAnUnsteadyNetworkKeepEveryMachineInStep)
{
    const int seconds = fromEnvironment("BUZILKI_NET_SOAK_SECONDS", 20);
    uint32_t seed = static_cast<uint32_t>(fromEnvironment("BUZILKI_NET_SOAK_SEED", 1));
    clock_.start();
    const qint64 until = seconds * 1000LL;
    while (clock_.elapsed() < until && !HasFailure()) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        race(seed++, until);
    }
    std::printf("network soak: %d races, %d events, %d drops, %d rejoins, %d repairs, "
                "%d differences in %lld s\n",
                figures_.races, figures_.events, figures_.drops, figures_.rejoins, figures_.repairs,
                figures_.differences, static_cast<long long>(clock_.elapsed() / 1000));
    EXPECT_GE(figures_.races, 1);
    EXPECT_EQ(figures_.repairs, 0);
    EXPECT_EQ(figures_.differences, 0);
}

} // namespace
