#pragma once

#include "game/geometry.h"
#include "game/race.h"
#include "game/random.h"

// Computer players. A computer plays by the rules a person plays by: it only chooses the keys
// a person would press, and the board takes them through its usual entry points.
namespace game::ai {

// What a computer does next: arm a weapon (and aim it with `key` at its next action), or press
// `key` ('1'..'9': a move, or the aim of the weapon already armed; Enter fixes a placement).
struct Decision {
    Weapon weapon = Weapon::None;
    int key = '5';
    friend bool operator==(const Decision&, const Decision&) = default;
};

// What the computer playing race.current does now. With a weapon armed, its aim; otherwise a
// weapon to fire first when one would pay (and `mayArm` allows: one weapon a turn), or the move.
// `quietMoves`: moves made since anybody last lost a life. The longer nothing happens, the
// bolder the computer gets, so that computers who keep out of each other's way end their race.
// The same arguments always give the same decision.
Decision decide(const Race& race, bool mayArm = true, int quietMoves = 0);

// During placement: the key that takes the placement marker towards a free start node for
// race.current, and Enter once it is there.
int placementKey(const Race& race, Point marker);

// The tournament's opponent: a move chosen uniformly among those that keep race.current on
// the board next turn (landing on it, with a move left that lands on it again); failing
// that, among those that land on it; failing that, any.
int randomMoveKey(const Race& race, Random& random);

} // namespace game::ai
