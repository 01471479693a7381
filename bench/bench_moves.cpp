// The cost of one move without drawing: 8 players and 16 mines laid, every mine scanned
// against every player.
#include "game/board.h"
#include "nullhost.h"

#include <benchmark/benchmark.h>

namespace {

void setUp(game::Race& race)
{
    race.NumGamers = 8;
    race.MW = 60;
    race.MH = 40;
    race.Placed = true;
    for (int i = 1; i <= 8; ++i) {
        race.G[i].Name = "Игрок " + std::to_string(i);
    }
    game::InitRace(race);
    // Two mines per player, in the middle of the board, away from everybody.
    for (int i = 1; i <= 8; ++i) {
        for (int k = 1; k <= 2; ++k) {
            race.G[i].Mina[k][1] = (20 + 2 * i) * game::kCell;
            race.G[i].Mina[k][2] = (10 + 3 * k) * game::kCell;
            race.G[i].Mine = static_cast<int16_t>(2 - k);
        }
    }
}

void SelTargetEightPlayersSixteenMines(benchmark::State& state)
{
    game::Race race;
    NullHost host;
    game::Random random(1);
    setUp(race);
    game::Board board(race, host, random);
    // Each player steps away from his edge, stops, steps back and stops again: no one leaves
    // the board.
    const int16_t cycle[4] = {300, -300, -300, 300};
    int16_t inward[9];
    for (int i = 1; i <= 8; ++i) {
        inward[i] = race.G[i].CX == race.MW * game::kCell ? -1 : 1;
    }
    int step = 0;
    for (auto _ : state) {
        const int16_t mover = race.CurG;
        board.SelTarget(mover, static_cast<int16_t>(inward[mover] * cycle[(step / 8) % 4]), 0);
        ++step;
        benchmark::DoNotOptimize(race.G[mover].CX);
    }
    if (game::Life(race) != 8) {
        state.SkipWithError("a player died: the benchmark left the board");
    }
}
BENCHMARK(SelTargetEightPlayersSixteenMines);

} // namespace
