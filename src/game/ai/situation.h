#pragma once

#include "ai.h"
#include "model.h"

#include <optional>
#include <vector>

// What the computer knows at the start of its decision, how well its level plays, and the
// common scale its rule families score on.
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

// Nodes a shell tests and a rocket flies, counted from the shooter's node.
inline constexpr int kShellNodes = 15;
inline constexpr int kRocketNodes = 18;

// How a level plays.
struct Skill {
    double seesShot = 1;       // chance of noticing a shot that is there, each weapon a turn
    double misjudges = 0;      // chance a decision brakes as if the board were a cell larger
    bool minesFirst = true;    // a blast counts before everything but the edge
    bool weighsReplies = true; // what the others' next moves leave them open to
    double fear = 1;           // how much the others' shots are feared
    double spread = 0;         // values this close to the best are as good as the best
    bool laysTraps = true;     // mines where somebody may step, not only next to him
    double pigRisk = 0.08;     // the highest chance of its own pig hurting him he accepts
    // Turns of the race after which he grows bold, and after which anything goes: a beginner
    // loses patience first.
    int boldAfter = 120;
    int recklessAfter = 200;
};
Skill skillOf(Level level);

struct Opponent {
    int index = 0;
    int order = 0; // 1: he moves next after the computer, 2: after him...
    State state;
    int lives = 0;
    bool armsNext = false; // he may fire before his next move
    int shells = 0, rockets = 0, mines = 0, pigs = 0;
    std::vector<Point> reach;   // where his next move may end on the board
    std::vector<Point> replies; // of those, where a careful player would go
};

struct Situation {
    // `quietTurns`: turns since anybody lost a life; `raceTurns`: turns since the race began
    // (both as the computer counts them: its own moves times the players alive).
    Situation(const Race& race, const Skill& skill, int quietTurns, int raceTurns, Random& random);

    const Race& race;
    const RaceSettings& settings;
    const Skill& skill;
    int me = 0;
    State self;
    int lives = 0;
    std::vector<Opponent> opponents; // the living ones
    std::vector<Point> mines;        // every mine on the board
    Survival survival;               // his own, misjudged or not
    Survival theirs;                 // the others' way on, mines aside
    // How much the others' weapons and a narrow way are feared, how much the others' rams,
    // and how much catching or aiming at somebody is worth: less and more the longer nothing
    // has happened.
    double caution = 1;
    double nerve = 1;
    double eagerness = 1;
    double boredom = 0;   // 0 while things happen, 1 once nothing has for long
    double desperate = 0; // 1 once nothing has for very long: anything goes

    const Opponent* opponentAt(Point p) const;
    // What taking damage[i] lives from opponents[i] is worth: lives for a wound, more for
    // each player put out, the race when none is left.
    double hitValue(const std::vector<int>& damage) const;
    double hitValue(const Opponent& o, int damage) const;
    // What losing `damage` lives costs the computer itself.
    double ownLoss(int damage) const { return damage >= lives ? kDeath : damage * kLife * 1.5; }
};

// Shots. `bodies` are the living players a shot may hit, the shooter not among them.
// The shell: the index of the first body on its way, or -1.
int shellHit(const RaceSettings& s, Point from, Point direction, const std::vector<Point>& bodies);
// The rocket: bit i for every body next to the node where it goes off.
unsigned rocketHits(const RaceSettings& s, Point from, Point diagonal,
                    const std::vector<Point>& bodies);
// The most lives one shot from `from` can take off bodies[target] with the weapons in stock.
int shotDamage(const RaceSettings& s, Point from, size_t target, const std::vector<Point>& bodies,
               bool shells, bool rockets);

// The chance that a pig sent by a player at `from` (the best way for it) finds a player at
// `at` before it finds its owner, the board's edges aside; 0 from more than a few cells off.
double pigChance(Point from, Point at);

// One move as the computer rates it.
struct MoveRating {
    Point key;
    int moves = 0;  // moves on the board in a row, this one first; 0: it ends him now
    int blasts = 0; // lives the mines next to where it ends take off him
    bool minesFirst = true;
    double value = 0;
    bool wins = false; // rams the last opponent out

    // Winning first, then staying in the race, then keeping clear of mines, then the value.
    bool betterThan(const MoveRating& o) const;
    // Nothing but the value tells them apart.
    bool sameClass(const MoveRating& o) const;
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

Shot aimShell(const Situation& s);            // shooting.cpp
Shot aimRocket(const Situation& s);           // shooting.cpp
Shot aimMine(Situation& s);                   // mines.cpp
Shot aimPig(const Situation& s, Random& rnd); // pig.cpp

} // namespace game::ai
