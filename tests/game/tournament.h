#pragma once

#include "game/ai/ai.h"
#include "game/ai/model.h"
#include "game/board.h"
#include "reference.h"
#include "simhost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// Who plays a seat in a match: a computer at a level, the reference player, or a random one.
struct Seat {
    enum Kind { Computer, Reference, Random } kind = Computer;
    game::ai::Level level = game::ai::Level::Master;
};

struct Match {
    game::RaceSettings settings; // its computer flags are ignored: the match plays the seats
    std::vector<Seat> seats;
    std::vector<game::Point> starts; // empty: the game's own start nodes
    uint32_t seed = 1;
    int maxTurns = 400;
    // Called with every action before it is taken, to follow a race.
    std::function<void(const game::Race&, const game::ai::Decision&)> trace;
};

struct MatchOutcome {
    int winner = -1; // the seat left alone, -1 when nobody is (or the race did not end)
    bool finished = false;
    int64_t turns = 0;
    int mineSteps = 0;  // moves of a computer above the beginner next to a mine it could avoid
    int pigs = 0;       // pigs launched by computers
    int wastedPigs = 0; // ...that hurt no opponent
    int ownPigs = 0;    // ...that hurt their owner
    // How each seat went out: 'c' off the board, 'r' rammed, 'w' by weapons and mines; 0 not.
    std::vector<char> out;
    std::vector<int> rammedBy; // the seat that rammed him, -1
};

// Start nodes for `players` drawn at random, every two of them at least `apart` cells apart
// (each way), on the nodes of the board.
inline std::vector<game::Point> randomStarts(const game::RaceSettings& s, int players, int apart,
                                             uint32_t seed)
{
    game::Random random(seed ^ 0x5eedu);
    std::vector<game::Point> starts;
    while (static_cast<int>(starts.size()) < players) {
        const game::Point p{random.uniform(game::kFirstColumn, s.lastColumn),
                            random.uniform(0, s.lastRow)};
        bool far = true;
        for (game::Point q : starts) {
            far = far && std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)) >= apart;
        }
        if (far) {
            starts.push_back(p);
        }
    }
    return starts;
}

// A race whose seats the harness plays itself, as the board's driver would: each computer
// seat with its own memory, the computers' random source drawn from the race's seed. Every
// box is answered by a quick person.
inline MatchOutcome playMatch(const Match& m)
{
    game::RaceSettings settings = m.settings;
    settings.computer.assign(m.seats.size(), false);
    game::Race race = game::newRace(settings);
    for (size_t i = 0; i < m.starts.size() && i < race.racers.size(); ++i) {
        race.racers[i].position = m.starts[i];
    }
    game::Random computers(m.seed * 2654435761u + 7);
    game::Random others(m.seed * 40503u + 11);
    SimHost host;
    game::Board board(std::move(race), host, m.seed);
    host.attach(board);
    board.handle(game::Begin{});

    const size_t n = m.seats.size();
    std::vector<game::ai::Memory> memory(n);
    std::vector<ReferencePlayer> reference(n);
    std::vector<int> armedAt(n, -1); // the turn in which a seat other than a computer armed
    int quietTurns = 0, livesSeen = -1;
    int64_t lastTurn = -1;
    MatchOutcome out;
    std::optional<int> pigOwner;
    bool pigSeen = false;
    std::vector<int> livesAtPig;

    out.out.assign(n, 0);
    out.rammedBy.assign(n, -1);
    int mover = -1;
    const auto noteTheFallen = [&] {
        for (size_t i = 0; i < n; ++i) {
            const game::Racer& p = board.race().racers[i];
            if (!p.alive && out.out[i] == 0) {
                out.out[i] = p.lives <= 0 ? 'w' : static_cast<int>(i) == mover ? 'c' : 'r';
                out.rammedBy[i] = out.out[i] == 'r' ? mover : -1;
            }
        }
    };
    const auto turn = [&] { return host.fired[static_cast<int>(game::Timer::TurnPause)]; };
    while (!board.closed() && turn() < m.maxTurns) {
        noteTheFallen();
        const game::Race& r = board.race();
        int lives = 0;
        for (const game::Racer& p : r.racers) {
            lives += p.alive ? p.lives + 100 : 0;
        }
        if (turn() != lastTurn) {
            lastTurn = turn();
            quietTurns = lives == livesSeen ? quietTurns + 1 : 0;
            livesSeen = lives;
        }
        if (pigOwner && r.pig) {
            pigSeen = true;
        }
        if (pigOwner && pigSeen && !r.pig) { // the pig is done with: whom did it hurt?
            bool hurtOther = false;
            for (size_t i = 0; i < n; ++i) {
                if (static_cast<int>(i) != *pigOwner && r.racers[i].lives < livesAtPig[i]) {
                    hurtOther = true;
                }
            }
            out.wastedPigs += hurtOther ? 0 : 1;
            out.ownPigs += r.racers[*pigOwner].lives < livesAtPig[*pigOwner] ? 1 : 0;
            pigOwner.reset();
            pigSeen = false;
        }
        if (!(board.takesInput() && !r.keyboardLocked() &&
              board.state().phase == game::BoardPhase::Racing && r.currentRacer().alive)) {
            if (!host.advance()) {
                break;
            }
            continue;
        }
        const int me = r.current;
        const Seat& seat = m.seats[me];
        game::ai::Decision d;
        if (seat.kind == Seat::Computer) {
            d = game::ai::decide(r, seat.level, memory[me], computers);
        } else if (seat.kind == Seat::Reference) {
            d = reference[me].act(r, armedAt[me] != turn(), quietTurns, others);
        } else {
            d = {game::Weapon::None, game::ai::randomMoveKey(r, others)};
        }
        if (m.trace) {
            m.trace(r, d);
        }
        if (r.armed == game::Weapon::None && d.weapon != game::Weapon::None) {
            armedAt[me] = static_cast<int>(turn());
            if (d.weapon == game::Weapon::Pig && seat.kind == Seat::Computer) {
                ++out.pigs;
                pigOwner = me;
                pigSeen = false;
                livesAtPig.clear();
                for (const game::Racer& p : r.racers) {
                    livesAtPig.push_back(p.lives);
                }
            }
            mover = -1;
            board.handle(game::WeaponChosen{d.weapon});
            continue;
        }
        if (r.armed == game::Weapon::None && seat.kind == Seat::Computer &&
            seat.level != game::ai::Level::Beginner) {
            // A step next to a mine when another move as lasting was clear of them all.
            const auto mined = [&r](game::Point p) {
                for (const game::Racer& q : r.racers) {
                    for (const auto& mine : q.laidMines) {
                        if (mine && game::isNeighbourOrSame(*mine, p)) {
                            return true;
                        }
                    }
                }
                return false;
            };
            const std::optional<game::Point> to = game::ai::destination(r, d);
            if (to && mined(*to)) {
                const game::Racer& p = r.currentRacer();
                game::ai::Survival survival(r.settings);
                const game::ai::State next = game::ai::afterMove(
                    r.settings, {p.position, p.velocity}, game::keyDirection(d.key));
                const int chosen = survival.depth(next);
                for (int k = '1'; k <= '9'; ++k) {
                    const game::ai::State other = game::ai::afterMove(
                        r.settings, {p.position, p.velocity}, game::keyDirection(k));
                    if (r.onBoard(other.position) && !mined(other.position) &&
                        survival.depth(other) >= chosen) {
                        ++out.mineSteps;
                        break;
                    }
                }
            }
        }
        mover = r.armed == game::Weapon::None ? me : -1;
        board.handle(game::KeyPressed{d.key});
    }
    noteTheFallen();
    out.finished = board.closed();
    out.turns = turn();
    if (out.finished) {
        for (size_t i = 0; i < n; ++i) {
            if (board.race().racers[i].alive && board.race().aliveCount() == 1) {
                out.winner = static_cast<int>(i);
            }
        }
    }
    return out;
}

// Side A against side B: in a race of two one seat each, in two-against-two two seats each,
// in turns A B A B and B A B A; random starts at least six cells apart or the game's own.
struct Pairing {
    Seat a, b;
    int players = 2; // 2 or 4
    bool randomStarts = true;
    bool field = false;
    int lastColumn = 29, lastRow = 19;
};

inline Match pairingMatch(const Pairing& p, int i, uint32_t firstSeed)
{
    Match m;
    m.settings = tournamentSettings(std::vector<bool>(p.players, true), p.lastColumn, p.lastRow);
    m.settings.field.on = p.field;
    const bool aFirst = i % 2 == 0;
    for (int s = 0; s < p.players; ++s) {
        m.seats.push_back((s % 2 == 0) == aFirst ? p.a : p.b);
    }
    m.seed = firstSeed + static_cast<uint32_t>(i);
    if (p.randomStarts) {
        m.starts = randomStarts(m.settings, p.players, 6, m.seed);
    }
    return m;
}

// Race i of a series of all-computer races at one level: 2 to 8 players in turn, the field
// off and on, on the default board and (if `fullScreen`) the largest of a 3840 x 2160 screen.
inline Match allComputerMatch(int i, game::ai::Level level, bool fullScreen, int maxTurns = 1000)
{
    const int players = 2 + i % 7;
    const bool large = fullScreen && i / 7 % 2 == 1;
    Match m;
    m.settings =
        tournamentSettings(std::vector<bool>(players, true), large ? 191 : 29, large ? 103 : 19);
    m.settings.field.on = i / (fullScreen ? 14 : 7) % 2 == 1;
    m.seats.assign(players, Seat{Seat::Computer, level});
    m.seed = static_cast<uint32_t>(1 + i);
    m.maxTurns = maxTurns;
    return m;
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
