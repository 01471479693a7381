// The computer players: how long one decision takes on the largest board (a full 3840 x 2160
// screen: last column 191, last row 103) with 8 players and 16 mines laid, and how well the
// computer plays in headless tournaments against random players.
#include "game/ai/ai.h"
#include "game/race.h"
#include "game/random.h"
#include "tournament.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr int kLastColumn = 191;
constexpr int kLastRow = 103;

// Races in the middle of play: every player has moved and holds all his weapons (his mines
// too, so that laying one is weighed), 16 mines lie on the board, velocities up to `speed`
// cells either way. Half of the races have the others crowded round the player to move, where
// the shots, the mines and the pig are all worth weighing; every third has the field on.
std::vector<game::Race> races(int speed)
{
    game::Random random(20240601);
    std::vector<game::Race> out;
    for (int n = 0; n < 96; ++n) {
        game::RaceSettings s;
        s.names.clear();
        for (int i = 0; i < 8; ++i) {
            s.names.push_back("Компьютер " + std::to_string(i + 1));
        }
        s.computer.assign(8, true);
        s.lastColumn = kLastColumn;
        s.lastRow = kLastRow;
        s.field.on = n % 3 == 0;
        s.field.vertical = n % 2 == 0;
        game::Race race = game::newRace(s);
        race.current = n % 8;
        const bool crowded = n % 2 == 0;
        const game::Point centre{random.uniform(20, kLastColumn - 13),
                                 random.uniform(13, kLastRow - 13)};
        for (int i = 0; i < 8; ++i) {
            game::Racer& r = race.racers[i];
            r.position = crowded ? game::Point{centre.x + random.uniform(-12, 12),
                                               centre.y + random.uniform(-12, 12)}
                                 : game::Point{random.uniform(game::kFirstColumn, kLastColumn),
                                               random.uniform(0, kLastRow)};
            r.velocity = {random.uniform(-speed, speed), random.uniform(-speed, speed)};
            r.moved = true;
            for (auto& m : r.laidMines) {
                m = game::Point{random.uniform(game::kFirstColumn, kLastColumn),
                                random.uniform(0, kLastRow)};
            }
        }
        out.push_back(std::move(race));
    }
    return out;
}

// Each iteration decides the next of the races; the counters give the median and the worst
// single decision of the run.
void DecisionFullScreenEightPlayersSixteenMines(benchmark::State& state)
{
    const std::vector<game::Race> all = races(static_cast<int>(state.range(0)));
    std::vector<double> ms, cpuMs;
    size_t i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        const game::ai::Decision d = game::ai::decide(all[i % all.size()]);
        cpuMs.push_back(threadCpuMs() - c0);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        benchmark::DoNotOptimize(d);
        ++i;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    // The processor time of the worst decision: what the machine's other work cannot inflate.
    state.counters["max_cpu_ms"] = cpuMs.back();
}
// Up to 5 cells a move, as in play; up to 9 and 20, where doomed players make the search dig
// deepest.
BENCHMARK(DecisionFullScreenEightPlayersSixteenMines)
    ->ArgName("speed")
    ->Arg(5)
    ->Arg(9)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

void report(benchmark::State& state, const gametest::TournamentFigures& f)
{
    state.counters["races"] = f.races;
    state.counters["computer_wins_pct"] = 100.0 * f.computerWins / f.races;
    state.counters["computer_place"] = f.computerPlace;
    state.counters["random_place"] = f.randomPlace;
    state.counters["unfinished"] = f.unfinished;
    state.counters["turns"] = f.meanTurns;
}

// Seeds 1 to 1000: the computer against one random player, each starting half the races.
void TournamentTwoPlayers(benchmark::State& state)
{
    for (auto _ : state) {
        report(state, gametest::tournament(2, 1, 1000, 1));
    }
}
BENCHMARK(TournamentTwoPlayers)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

// Four computers and four random players in turns, seeds 1 to 400; places 1 (the winner) to 8.
void TournamentEightPlayers(benchmark::State& state)
{
    for (auto _ : state) {
        report(state, gametest::tournament(8, 4, 400, 1));
    }
}
BENCHMARK(TournamentEightPlayers)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

// The same on a board of 60 x 40: more room to keep out of each other's way.
void TournamentEightPlayersLargeBoard(benchmark::State& state)
{
    for (auto _ : state) {
        report(state, gametest::tournament(8, 4, 200, 1, 60, 40));
    }
}
BENCHMARK(TournamentEightPlayersLargeBoard)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(1);

// Two computers against each other on the full-screen board, seeds 1 to 100.
void TournamentComputersFullScreen(benchmark::State& state)
{
    for (auto _ : state) {
        report(state, gametest::tournament(2, 2, 100, 1, kLastColumn, kLastRow));
    }
}
BENCHMARK(TournamentComputersFullScreen)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

} // namespace

BENCHMARK_MAIN();
