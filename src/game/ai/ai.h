#pragma once

#include "game/geometry.h"
#include "game/race.h"
#include "game/random.h"

#include <optional>

// Computer players. A computer plays by the rules a person plays by: it only chooses the keys
// a person would press, and the board takes them through its usual entry points.
namespace game::ai {

// How well the computer plays. The beginner overlooks shots and misjudges his braking now and
// then; the amateur sees what a move leads to at once; the master also weighs the others'
// replies.
enum class Level { Beginner, Amateur, Master };

// What a computer does next: arm a weapon (and aim it with `key` at its next action), or press
// `key` ('1'..'9': a move, or the aim of the weapon already armed; Enter fixes a placement).
struct Decision {
    Weapon weapon = Weapon::None;
    int key = '5';
    friend bool operator==(const Decision&, const Decision&) = default;
};

// What one computer seat remembers between its actions within one race: how long nothing has
// happened, and whether it has armed a weapon this turn. Starts empty with the race.
struct Memory {
    int quietMoves = 0;   // own moves since anybody last lost a life
    int livesSeen = -1;   // the living players' lives (and head-count) at the last look
    int movesMade = 0;    // own moves in this race
    int turnsSeen = 0;    // the race's turns so far, counted as the players alive at each move
    int armedAtMove = -1; // movesMade when a weapon was last armed: one weapon a turn
    int aimKey = 0;       // where that weapon is to go
    friend bool operator==(const Memory&, const Memory&) = default;
};

// What the computer playing race.current does now. With a weapon armed, its aim; otherwise a
// weapon to fire first when one would pay (one a turn, even where the real-time pig would let
// a player arm again), or the move. Near-equal choices and the beginner's mistakes draw from
// `random`, the computers' own source for the race; `memory` is the seat's and is updated.
// The same race, level, memory and random state always give the same decision.
Decision decide(const Race& race, Level level, Memory& memory, Random& random);

// The node a decision's key takes race.current to, the field's push included: nothing for a
// weapon (armed or to arm) or a key that is no move.
std::optional<Point> destination(const Race& race, const Decision& decision);

// During placement: the key that takes the placement marker towards a free start node for
// race.current, and Enter once it is there.
int placementKey(const Race& race, Point marker);

// The tournament's weakest opponent: a move chosen uniformly among those that keep
// race.current on the board next turn (landing on it, with a move left that lands on it
// again); failing that, among those that land on it; failing that, any.
int randomMoveKey(const Race& race, Random& random);

} // namespace game::ai
