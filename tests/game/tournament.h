#pragma once

#include "game/ai/ai.h"
#include "game/board.h"
#include "simhost.h"

#include <cstdint>
#include <memory>
#include <vector>

// Whole races between computers and random players, without a window: the computers play
// through the board's own driver, the random players press their keys as soon as the board
// takes them.
namespace gametest {

struct RaceOutcome {
    std::vector<double> place; // 1 for the winner; players out together share their places
    bool finished = false;     // somebody won (or nobody is left) before the turn limit
    int64_t turns = 0;
    int64_t virtualMs = 0;
};

inline game::RaceSettings tournamentSettings(const std::vector<bool>& computer, int lastColumn = 29,
                                             int lastRow = 19)
{
    game::RaceSettings s;
    s.names.clear();
    for (size_t i = 0; i < computer.size(); ++i) {
        s.names.push_back((computer[i] ? "Компьютер " : "Случайный ") + std::to_string(i + 1));
    }
    s.computer = computer;
    s.lastColumn = lastColumn;
    s.lastRow = lastRow;
    s.phrases = false;
    s.sound = false;
    return s;
}

inline RaceOutcome playRace(const game::RaceSettings& settings, uint32_t seed, int maxTurns = 400)
{
    game::Random players(seed * 2654435761u + 1);
    SimHost host;
    game::Board board(game::newRace(settings), host, seed);
    host.attach(board);
    board.handle(game::Begin{});

    const int n = settings.playerCount();
    RaceOutcome out;
    out.place.assign(n, 0);
    int stillIn = n; // the places still to give, from the last one up
    const auto placeTheFallen = [&] {
        std::vector<int> fallen;
        for (int i = 0; i < n; ++i) {
            if (out.place[i] == 0 && !board.race().racers[i].alive) {
                fallen.push_back(i);
            }
        }
        if (fallen.empty()) {
            return;
        }
        const int k = static_cast<int>(fallen.size());
        const double shared = stillIn - (k - 1) / 2.0; // the mean of places stillIn-k+1..stillIn
        for (int i : fallen) {
            out.place[i] = shared;
        }
        stillIn -= k;
    };

    while (!board.closed() && host.fired[static_cast<int>(game::Timer::TurnPause)] < maxTurns) {
        const game::Race& race = board.race();
        if (board.takesInput() && !race.keyboardLocked() &&
            board.state().phase == game::BoardPhase::Racing && !board.computerToMove() &&
            race.currentRacer().alive) {
            board.handle(game::KeyPressed{game::ai::randomMoveKey(race, players)});
        } else if (!host.advance()) {
            break;
        }
        placeTheFallen();
    }
    out.finished = board.closed();
    // Those left at the end share the best places.
    const double shared = (stillIn + 1) / 2.0;
    for (int i = 0; i < n; ++i) {
        if (out.place[i] == 0) {
            out.place[i] = shared;
        }
    }
    out.turns = host.fired[static_cast<int>(game::Timer::TurnPause)];
    out.virtualMs = host.now();
    return out;
}

struct TournamentFigures {
    int races = 0;
    int computerWins = 0;     // races a computer won (ended with a computer the only one left)
    int unfinished = 0;       // races that hit the turn limit
    double computerPlace = 0; // mean place of the computers
    double randomPlace = 0;   // mean place of the random players
    double meanTurns = 0;
};

// `races` races from seed `firstSeed` on; the seats alternate so that each side starts as
// often as the other.
inline TournamentFigures tournament(int players, int computers, int races, uint32_t firstSeed,
                                    int lastColumn = 29, int lastRow = 19, int maxTurns = 400)
{
    TournamentFigures f;
    double computerPlaces = 0, randomPlaces = 0;
    int computerSeats = 0, randomSeats = 0;
    for (int r = 0; r < races; ++r) {
        std::vector<bool> computer(players, false);
        for (int c = 0; c < computers; ++c) {
            // Spread the computers over the seats, shifted by one each race.
            computer[(c * players / computers + r) % players] = true;
        }
        const RaceOutcome o =
            playRace(tournamentSettings(computer, lastColumn, lastRow), firstSeed + r, maxTurns);
        ++f.races;
        f.unfinished += o.finished ? 0 : 1;
        f.meanTurns += o.turns;
        for (int i = 0; i < players; ++i) {
            if (computer[i]) {
                computerPlaces += o.place[i];
                ++computerSeats;
                f.computerWins += o.finished && o.place[i] == 1 ? 1 : 0;
            } else {
                randomPlaces += o.place[i];
                ++randomSeats;
            }
        }
    }
    f.computerPlace = computerSeats ? computerPlaces / computerSeats : 0;
    f.randomPlace = randomSeats ? randomPlaces / randomSeats : 0;
    f.meanTurns /= races;
    return f;
}

} // namespace gametest
