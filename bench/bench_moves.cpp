// The cost of one move without drawing: 8 players and 16 mines laid, every mine scanned
// against every player.
#include "game/board.h"
#include "nullhost.h"

#include <benchmark/benchmark.h>

namespace {

game::Race eightPlayersSixteenMines()
{
    game::RaceSettings s;
    s.names.clear();
    for (int i = 0; i < 8; ++i) {
        s.names.push_back("Игрок " + std::to_string(i + 1));
    }
    s.lastColumn = 60;
    s.lastRow = 40;
    game::Race race = game::newRace(s);
    // Two mines per player, in the middle of the board, away from everybody.
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 2; ++k) {
            race.racers[i].laidMines[k] = game::Point{20 + 2 * i, 10 + 3 * k};
        }
        race.racers[i].mines = 0;
    }
    return race;
}

void MoveEightPlayersSixteenMines(benchmark::State& state)
{
    NullHost host;
    game::Board board(eightPlayersSixteenMines(), host, 1);
    board.handle(game::Begin{});
    // Each player steps away from his edge, stops, steps back and stops again: no one leaves
    // the board.
    int inward[8];
    for (int i = 0; i < 8; ++i) {
        inward[i] = board.race().racers[i].position.x == 60 ? -1 : 1;
    }
    const int cycle[4] = {1, -1, -1, 1};
    int step = 0;
    for (auto _ : state) {
        const int mover = board.race().current;
        const int dx = inward[mover] * cycle[(step / 8) % 4];
        board.handle(game::KeyPressed{dx > 0 ? '6' : '4'});
        board.handle(game::TimerFired{game::Timer::TurnPause});
        ++step;
        benchmark::DoNotOptimize(board.race().racers[mover].position);
    }
    if (board.race().aliveCount() != 8 || host.boxes != 0) {
        state.SkipWithError("a player died or a box opened: the benchmark left the board");
    }
}
BENCHMARK(MoveEightPlayersSixteenMines);

} // namespace
