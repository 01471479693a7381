// Repainting the board window on a 3840 x 2160 screen: the whole window, and what one move
// changes.
#include "game/board.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/boardgeometry.h"
#include "ui/board/boardwindow.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the paint events of the board, so a benchmark cannot time a repaint that did not
// happen.
struct PaintCounter : QObject {
    int paints = 0;
    // Returning false lets the paint event go on to the canvas, so counting never suppresses the
    // drawing being timed.
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// One window serves all the benchmarks here, so the game state, `step` and the paint count carry
// over from one run to the next.
struct Fixture {
    std::unique_ptr<ui::BoardWindow> window;
    int inward[8] = {};
    int step = 0;
    PaintCounter counter;

    Fixture()
    {
        const game::BoardRoom room =
            ui::boardRoom(ui::maximisedWindowSize(QGuiApplication::primaryScreen()), 1.0);
        game::RaceSettings s;
        s.names.clear();
        for (int i = 0; i < 8; ++i) {
            s.names.push_back("Игрок " + std::to_string(i + 1));
        }
        s.lastColumn = static_cast<int>(room.columns) + 7;
        s.lastRow = static_cast<int>(room.rows);
        window = std::make_unique<ui::BoardWindow>(game::newRace(s), 1);
        window->begin();
        // Events already waiting are worked off before the counter is installed, so their paints
        // are not counted.
        QApplication::processEvents();
        for (int i = 0; i < 8; ++i) {
            // A player on the last column has to step left to stay on the board; the others step
            // right.
            inward[i] = window->board().race().racers[i].position.x == s.lastColumn ? -1 : 1;
        }
        window->canvas()->installEventFilter(&counter);
    }
};

Fixture& fixture()
{
    // Built on the first call, which must come after main() has made the QApplication, since a
    // widget cannot exist without one.
    static Fixture f;
    return f;
}

void FullRepaint(benchmark::State& state)
{
    Fixture& f = fixture();
    const int before = f.counter.paints;
    for (auto _ : state) {
        // repaint() paints at once, where update() would only post a request, so each iteration
        // should give exactly one paint event.
        f.window->canvas()->repaint();
    }
    if (f.counter.paints - before != static_cast<int>(state.iterations())) {
        state.SkipWithError("the board was not repainted");
    }
    state.counters["width"] = f.window->canvas()->width();
    state.counters["height"] = f.window->canvas()->height();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// Making the whole picture again from the rules' state, as after a change of size or scale.
void RenderFromState(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.window->canvas()->snapshot());
    }
}
BENCHMARK(RenderFromState)->Unit(benchmark::kMillisecond);

void RepaintAfterOneMove(benchmark::State& state)
{
    Fixture& f = fixture();
    // `step / 8` is the round, as eight players move in turn. A player's velocity goes 1, 0, -1, 0
    // over four rounds, which brings him back to his start. At step 17 the round is 2 and the
    // factor -1, so a player with `inward` -1 gets dx = 1 and presses 6.
    const int cycle[4] = {1, -1, -1, 1};
    int& step = f.step; // the window lives on between the runs of this benchmark
    const int before = f.counter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        const int mover = f.window->board().race().current;
        const int dx = f.inward[mover] * cycle[(step / 8) % 4];
        QKeyEvent press(QEvent::KeyPress, dx > 0 ? Qt::Key_6 : Qt::Key_4, Qt::NoModifier,
                        dx > 0 ? QStringLiteral("6") : QStringLiteral("4"));
        QApplication::sendEvent(f.window.get(), &press);
        f.window->fireTimer(game::Timer::TurnPause); // the next turn's frame and labels
        ++step;
        state.ResumeTiming();
        // Only the repaint is timed: the move above has merely scheduled updates, and this
        // delivers them without waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    // A move may cause more than one paint, so only too few is an error.
    if (f.counter.paints - before < static_cast<int>(state.iterations())) {
        state.SkipWithError("the moves were not repainted");
    }
    if (f.window->board().race().aliveCount() != 8) {
        state.SkipWithError("a player died: the benchmark left the board");
    }
}
BENCHMARK(RepaintAfterOneMove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BENCH_SCREEN_CONFIG);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(ui::uiFont(8.25));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static fixture outlives main(), so its window is destroyed here, while the QApplication
    // still exists.
    fixture().window.reset();
    return 0;
}
