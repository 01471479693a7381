#pragma once

#include "model.h"

#include <optional>
#include <vector>

// What the computer knows at the start of its decision, and the common scale its rule
// families score on.
namespace game::ai {

// Values in hundredths of a life.
inline constexpr double kLife = 100;
inline constexpr double kKill = 6000;   // another player out of the race
inline constexpr double kDeath = 20000; // out of the race oneself
inline constexpr double kWin = 1000000; // the last opponent out

inline constexpr int kMineDamage = 5;
inline constexpr int kShellDamage = 1;
inline constexpr int kRocketDamage = 2;
inline constexpr int kPigDamage = 4;

struct Opponent {
    int index = 0;
    State state;
    int lives = 0;
    bool computer = false;
    bool armsNext = false; // he may fire before his next move
    int shells = 0, rockets = 0, mines = 0;
    std::vector<Point> reach; // where his next move may end on the board
};

struct Situation {
    explicit Situation(const Race& race, int quietMoves = 0);

    const Race& race;
    const RaceSettings& settings;
    int me = 0;
    State self;
    int lives = 0;
    std::vector<Opponent> opponents; // the living ones
    std::vector<Point> mines;        // every mine on the board
    Survival survival;
    // How much the others' weapons and a narrow way are feared, how much the others' rams,
    // and how much catching or aiming at somebody is worth: less and more the longer nothing
    // has happened.
    double caution = 1;
    double nerve = 1;
    double eagerness = 1;

    const Opponent* opponentAt(Point p) const;
    // What taking damage[i] lives from opponents[i] is worth: lives for a wound, more for
    // each player put out, the race when none is left.
    double hitValue(const std::vector<int>& damage) const;
    double hitValue(const Opponent& o, int damage) const;
    // What losing `damage` lives costs the computer itself.
    double ownLoss(int damage) const { return damage >= lives ? kDeath : damage * kLife * 1.5; }
};

// One move as the computer rates it.
struct MoveRating {
    Point key;
    int moves = 0; // moves on the board in a row, this one first; 0: it ends him now
    double value = 0;
    bool wins = false; // rams the last opponent out

    // Winning first, then staying in the race, then the value.
    bool betterThan(const MoveRating& o) const;
};

// Every move from the situation, with a mine just laid at `newMine` if given.
std::array<MoveRating, 9> rateMoves(Situation& s, std::optional<Point> newMine = {});
MoveRating bestMove(Situation& s, std::optional<Point> newMine = {});

// A weapon and its aim, with what it is expected to bring.
struct Shot {
    Weapon weapon = Weapon::None;
    Point direction;
    double value = 0;
};

Shot aimShell(const Situation& s);  // shooting.cpp
Shot aimRocket(const Situation& s); // shooting.cpp
Shot aimMine(Situation& s);         // mines.cpp
Shot aimPig(const Situation& s);    // pig.cpp

} // namespace game::ai
