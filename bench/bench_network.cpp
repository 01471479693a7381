// A race over the network on the loopback: a key pressed on a joined machine's board window
// until every machine (the host, that machine and another joined one) has played it and shows
// the state after it. Each iteration is one such key; the median and the worst of them are
// reported as counters.
#include "game/board.h"
#include "ui/board/boardwindow.h"
#include "ui/common/fonts.h"
#include "ui/net/hostsession.h"
#include "ui/net/joinsession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

bool spinUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The host with the first seat and two joined machines with the others, in one process.
struct Race {
    std::unique_ptr<ui::HostSession> host;
    std::unique_ptr<ui::BoardWindow> hostWindow;
    struct Joined {
        std::unique_ptr<ui::JoinSession> session;
        std::unique_ptr<ui::BoardWindow> window;
    };
    Joined joined[2];
    QElapsedTimer lastPress[3];

    bool start()
    {
        host = std::make_unique<ui::HostSession>(std::vector<std::string>{"Аня", "Боря", "Вера"},
                                                 std::vector<bool>{false, false, false}, false,
                                                 "123456");
        if (!host->listen(0)) {
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            Joined& j = joined[i];
            j.session = std::make_unique<ui::JoinSession>();
            QObject::connect(
                j.session.get(), &ui::JoinSession::raceBegins, [&j](const game::RaceLog& start) {
                    j.window = std::make_unique<ui::BoardWindow>(
                        start.start, start.seed, 1.0, nullptr, game::Board::Mode::Replay);
                    j.window->showBoard();
                    j.session->follow(j.window.get());
                });
            j.session->join({"127.0.0.1", host->port()}, "123456", i == 0 ? "Вася" : "Петя");
        }
        if (!spinUntil([&] { return host->ready(); })) {
            return false;
        }
        game::RaceSettings s;
        s.names = host->names();
        s.computer = host->computers();
        s.notices = true;
        hostWindow = std::make_unique<ui::BoardWindow>(game::newRace(s), 1);
        host->attach(hostWindow.get());
        hostWindow->showBoard();
        hostWindow->begin();
        return spinUntil([&] { return inStep(); });
    }

    bool inStep() const
    {
        const size_t n = hostWindow->board().log().events.size();
        return std::all_of(std::begin(joined), std::end(joined), [n](const Joined& j) {
            return j.window && j.window->board().log().events.size() == n;
        });
    }
    ui::BoardWindow* windowOf(int seat) const
    {
        return seat == 0 ? hostWindow.get() : joined[seat - 1].window.get();
    }
    // The seat to move may press his key: every machine shows his turn.
    bool turnOf(int seat)
    {
        return spinUntil([&] {
            const game::Board& b = hostWindow->board();
            return inStep() && b.race().current == seat && b.takesInput() &&
                   !b.race().keyboardLocked();
        });
    }
    // No faster than a person: a machine that sends more than 50 messages a second is let go.
    void pace(int seat)
    {
        QElapsedTimer& last = lastPress[seat];
        if (last.isValid()) {
            spinUntil([&] { return last.elapsed() >= 30; });
        }
        last.start();
    }
    void press(int seat)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(windowOf(seat), &key); // he stands still: the race never ends
    }
    // The pause after a move, without waiting for it.
    void nextTurn() { hostWindow->fireTimer(game::Timer::TurnPause); }
};

void KeyOnAJoinedMachineUntilEveryMachineShowsIt(benchmark::State& state)
{
    Race race;
    if (!race.start()) {
        state.SkipWithError("the race over the loopback did not begin");
        return;
    }
    std::vector<double> ms;
    race.turnOf(0); // the host's seat moves first
    race.press(0);
    race.nextTurn();
    int seat = 1;
    for (auto _ : state) {
        if (!race.turnOf(seat)) {
            state.SkipWithError("the turn did not come");
            break;
        }
        race.pace(seat);
        const size_t before = race.hostWindow->board().log().events.size();
        const auto t0 = std::chrono::steady_clock::now();
        race.press(seat);
        // Until the host has taken it and every machine has played up to it.
        const bool shown = spinUntil(
            [&] { return race.hostWindow->board().log().events.size() > before && race.inStep(); });
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!shown) {
            state.SkipWithError("the key did not reach every machine");
            break;
        }
        state.SetIterationTime(took);
        ms.push_back(took * 1000);
        // The host's own move, and on to the other joined machine.
        race.nextTurn();
        if (seat == 2) {
            race.turnOf(0);
            race.press(0);
            race.nextTurn();
        }
        seat = seat == 1 ? 2 : 1;
    }
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
        state.counters["repairs"] =
            race.joined[0].session->repairs() + race.joined[1].session->repairs();
    }
    race.hostWindow.reset();
    for (Race::Joined& j : race.joined) {
        j.window.reset();
        j.session.reset();
    }
}
BENCHMARK(KeyOnAJoinedMachineUntilEveryMachineShowsIt)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(ui::uiFont(8.25));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
