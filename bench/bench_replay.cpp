// Playing a long race again from its log, without a window: what a replay, the results of a
// race and a joined machine of a network race spend on it.
#include "game/replay.h"
#include "simhost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// An all-computer race of eight with the field and the real-time pig, played to its end on a
// virtual clock: a few thousand events.
game::RaceLog longRace()
{
    game::RaceSettings s;
    s.names.clear();
    for (int i = 0; i < 8; ++i) {
        s.names.push_back("Компьютер " + std::to_string(i + 1));
    }
    s.computer.assign(8, true);
    s.lastColumn = 60;
    s.lastRow = 40;
    s.field.on = true;
    s.realTimePig = true;
    gametest::SimHost host;
    game::Board board(game::newRace(s), host, 7);
    host.attach(board);
    board.handle(game::Begin{});
    while (host.advance()) {
    }
    return board.log();
}

void ReplayLongRace(benchmark::State& state)
{
    const game::RaceLog log = longRace();
    if (log.events.size() < 500) {
        state.SkipWithError("the race is too short for this benchmark");
        return;
    }
    for (auto _ : state) {
        game::Replay replay(log);
        replay.playToEnd();
        if (replay.refused()) {
            state.SkipWithError("an event of the log was refused");
            return;
        }
        benchmark::DoNotOptimize(replay.board().race());
    }
    state.counters["events"] = static_cast<double>(log.events.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(log.events.size()));
}
BENCHMARK(ReplayLongRace)->Unit(benchmark::kMillisecond);

} // namespace
