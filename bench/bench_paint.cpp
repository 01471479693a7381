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

struct Fixture {
    game::Race race;
    game::Random random{1};
    std::unique_ptr<ui::FrmMain> window;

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
    for (auto _ : state) {
        f.window->repaint();
    }
    state.counters["width"] = f.window->surface()->width();
    state.counters["height"] = f.window->surface()->height();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void RepaintAfterOneMove(benchmark::State& state)
{
    Fixture& f = fixture();
    const int16_t cycle[4] = {300, -300, -300, 300};
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.race.InputLock = false;
        game::Board& b = f.window->board();
        b.SelTarget(f.race.CurG, cycle[(step / 8) % 4], 0);
        b.onTimer(game::Timer::Pause); // the next turn's frame and labels
        f.window->syncView();
        ++step;
        state.ResumeTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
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
