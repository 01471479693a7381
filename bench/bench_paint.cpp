// Repainting the board window on a 3840 x 2160 screen: the whole window, and what one move
// changes.
#include "game/board.h"
#include "ui/board/frmMain.h"
#include "ui/board/surface.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the paint events of the board's surface, so a benchmark cannot time a repaint that
// did not happen.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

struct Fixture {
    game::Race race;
    game::Random random{1};
    std::unique_ptr<ui::FrmMain> window;
    int16_t inward[9] = {}; // which way each player steps without leaving the board
    int step = 0;
    PaintCounter counter;

    Fixture()
    {
        race.NumGamers = 8;
        race.Placed = true;
        race.SelTargOn = true;
        for (int i = 1; i <= 8; ++i) {
            race.G[i].Name = "Игрок " + std::to_string(i);
        }
        window = std::make_unique<ui::FrmMain>(race, random);
        const QSize outer = window->maximizedOuterSizeTwips();
        race.MW = static_cast<int16_t>(outer.width() / 300 - 8 + 7);
        race.MH = static_cast<int16_t>(outer.height() / 300 - 5);
        window->showForRace();
        game::InitRace(race);
        window->board().state().windowHeight = outer.height();
        window->board().FLoad();
        window->syncView();
        QApplication::processEvents();
        for (int i = 1; i <= 8; ++i) {
            inward[i] = race.G[i].CX == race.MW * game::kCell ? -1 : 1;
        }
        window->surface()->installEventFilter(&counter);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void FullRepaint(benchmark::State& state)
{
    Fixture& f = fixture();
    const int before = f.counter.paints;
    for (auto _ : state) {
        f.window->surface()->repaint();
    }
    if (f.counter.paints - before != static_cast<int>(state.iterations())) {
        state.SkipWithError("the surface was not repainted");
    }
    state.counters["width"] = f.window->surface()->width();
    state.counters["height"] = f.window->surface()->height();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void RepaintAfterOneMove(benchmark::State& state)
{
    Fixture& f = fixture();
    const int16_t cycle[4] = {300, -300, -300, 300};
    int& step = f.step; // the window lives on between the runs of this benchmark
    const int before = f.counter.paints;
    for (auto _ : state) {
        state.PauseTiming();
        f.race.InputLock = false;
        game::Board& b = f.window->board();
        const int16_t mover = f.race.CurG;
        b.SelTarget(mover, static_cast<int16_t>(f.inward[mover] * cycle[(step / 8) % 4]), 0);
        b.onTimer(game::Timer::Pause); // the next turn's frame and labels
        f.window->syncView();
        ++step;
        state.ResumeTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (f.counter.paints - before < static_cast<int>(state.iterations())) {
        state.SkipWithError("the moves were not repainted");
    }
    if (game::Life(f.race) != 8) {
        state.SkipWithError("a player died: the benchmark left the board");
    }
}
BENCHMARK(RepaintAfterOneMove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BENCH_SCREEN_CONFIG);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(ui::uiFont(8.25));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture().window.reset();
    return 0;
}
