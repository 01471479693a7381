// The computer players: how long one decision takes on the largest board (a full 3840 x 2160
// screen: last column 191, last row 103) with 8 players and 16 mines laid, and how well the
// computer plays in headless tournaments: against random players, level against level, the
// master against the reference opponent (tests/game/reference.h), and how long races of
// computers last. The tournaments run once each, on up to six threads:
//   bench_ai --benchmark_filter='Level|Master|RacesEnd'
#include "game/ai/ai.h"
#include "game/race.h"
#include "game/random.h"
#include "tournament.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <thread>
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

// Each iteration decides the next of the races at the master's level; the counters give the
// median and the worst single decision of the run. `quiet`: the seat's own moves since
// anybody lost a life, 0 or enough for the longest search a long quiet sets off.
void DecisionFullScreenEightPlayersSixteenMines(benchmark::State& state)
{
    const std::vector<game::Race> all = races(static_cast<int>(state.range(0)));
    const int quiet = static_cast<int>(state.range(1));
    std::vector<double> ms, cpuMs;
    game::Random random(1);
    size_t i = 0;
    for (auto _ : state) {
        const game::Race& race = all[i % all.size()];
        game::ai::Memory memory;
        memory.quietMoves = quiet;
        memory.turnsSeen = quiet * 8;
        memory.livesSeen = 0; // nobody has lost a life since the last look
        for (const game::Racer& r : race.racers) {
            memory.livesSeen += r.alive ? r.lives + 100 : 0;
        }
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        const game::ai::Decision d =
            game::ai::decide(race, game::ai::Level::Master, memory, random);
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
    ->ArgNames({"speed", "quiet"})
    ->ArgsProduct({{5, 9, 20}, {0, 40}})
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

// Matches played on up to six threads; each match is a function of its number alone.
std::vector<gametest::MatchOutcome> playAll(int count,
                                            const std::function<gametest::Match(int)>& make)
{
    std::vector<gametest::MatchOutcome> out(count);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    const int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6);
    for (int t = 0; t < n; ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                out[i] = gametest::playMatch(make(i));
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    return out;
}

// The Wilson interval at 95 %.
std::pair<double, double> wilson(double wins, double n)
{
    const double z = 1.96, p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {centre - half, centre + half};
}

void pairingFigures(benchmark::State& state, const gametest::Pairing& p, int races)
{
    for (auto _ : state) {
        const std::vector<gametest::MatchOutcome> all =
            playAll(races, [&](int i) { return gametest::pairingMatch(p, i, 1); });
        int aWins = 0, bWins = 0, unfinished = 0;
        double turns = 0;
        for (int i = 0; i < races; ++i) {
            const gametest::MatchOutcome& o = all[i];
            unfinished += o.finished ? 0 : 1;
            turns += o.turns;
            if (o.winner >= 0) {
                const bool aFirst = i % 2 == 0;
                ((o.winner % 2 == 0) == aFirst ? aWins : bWins) += 1;
            }
        }
        const auto [lo, hi] = wilson(aWins, races);
        state.counters["races"] = races;
        state.counters["a_wins_pct"] = 100.0 * aWins / races;
        state.counters["a_lo95_pct"] = 100 * lo;
        state.counters["a_hi95_pct"] = 100 * hi;
        state.counters["b_wins_pct"] = 100.0 * bWins / races;
        state.counters["unfinished"] = unfinished;
        state.counters["turns"] = turns / races;
    }
}

using game::ai::Level;
using gametest::Seat;
const Seat kMaster{Seat::Computer, Level::Master};
const Seat kAmateur{Seat::Computer, Level::Amateur};
const Seat kBeginner{Seat::Computer, Level::Beginner};
const Seat kReference{Seat::Reference};

// Each level against the one below, and the master against the reference: side A's share of
// the races won (draws and races still on after 400 turns count for neither), 95 % interval.
void LevelAgainstLevel(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    gametest::Pairing p;
    p.a = which < 8 ? kMaster : kAmateur;
    p.b = which < 8 ? kAmateur : kBeginner;
    p.randomStarts = which % 2 == 0;
    p.field = which % 4 >= 2;
    p.players = 2;
    state.SetLabel(std::string(which < 8 ? "master-amateur" : "amateur-beginner") +
                   (p.randomStarts ? " random starts" : " game starts") +
                   (p.field ? " field on" : " field off"));
    pairingFigures(state, p, 1000);
}
BENCHMARK(LevelAgainstLevel)
    ->DenseRange(0, 3)
    ->DenseRange(8, 11)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(1);

void MasterAgainstReference(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    gametest::Pairing p;
    p.a = kMaster;
    p.b = kReference;
    p.randomStarts = which % 2 == 0;
    p.field = which % 4 >= 2;
    p.players = which < 4 ? 2 : 4;
    state.SetLabel(std::string(p.players == 2 ? "two players" : "two against two") +
                   (p.randomStarts ? " random starts" : " game starts") +
                   (p.field ? " field on" : " field off"));
    pairingFigures(state, p, 1000);
}
BENCHMARK(MasterAgainstReference)
    ->DenseRange(0, 7)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(1);

// A thousand all-computer races of 2 to 8 players at one level, on the default board and the
// full-screen one, with the field on and off: the longest race and those over 300 turns; for
// the levels above the beginner, the steps next to a mine another move kept clear of, and the
// pigs that hurt no opponent or their owner.
void RacesEnd(benchmark::State& state)
{
    const auto level = static_cast<Level>(state.range(0));
    constexpr int kRaces = 1000;
    state.SetLabel(level == Level::Master    ? "master"
                   : level == Level::Amateur ? "amateur"
                                             : "beginner");
    for (auto _ : state) {
        const std::vector<gametest::MatchOutcome> all =
            playAll(kRaces, [&](int i) { return gametest::allComputerMatch(i, level, true); });
        int64_t longest = 0;
        int over = 0, mineSteps = 0, pigs = 0, wasted = 0, own = 0;
        for (const gametest::MatchOutcome& o : all) {
            longest = std::max(longest, o.finished ? o.turns : 1000);
            over += !o.finished || o.turns > 300 ? 1 : 0;
            mineSteps += o.mineSteps;
            pigs += o.pigs;
            wasted += o.wastedPigs;
            own += o.ownPigs;
        }
        state.counters["races"] = kRaces;
        state.counters["longest_turns"] = static_cast<double>(longest);
        state.counters["over_300"] = over;
        state.counters["mine_steps"] = mineSteps;
        state.counters["pigs"] = pigs;
        state.counters["wasted_pigs_pct"] = pigs ? 100.0 * wasted / pigs : 0;
        state.counters["own_pigs_pct"] = pigs ? 100.0 * own / pigs : 0;
    }
}
BENCHMARK(RacesEnd)->DenseRange(0, 2)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

} // namespace

BENCHMARK_MAIN();
