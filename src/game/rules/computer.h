#pragma once

#include "context.h"

#include <optional>

// Computer players on the board: a computer whose turn it is chooses what to do, shows it
// during a short delay and then does it, one key or weapon at a time, through the same rules
// as a person's keys and buttons. It waits while a box is open, during the pause between
// turns, while another window of the board is up and once the board has closed.
namespace game::rules {

// What the board remembers of its computers between their actions; not part of the race, so
// a race played again from its log needs none of it.
struct ComputerMemory {
    std::optional<int> armed; // the computer that has armed a weapon this turn
    int quietMoves = 0;       // computer moves since anybody lost a life
    int lives = -1;           // the lives of the living players, then
};

// The player whose keys are awaited is a computer: it presses them itself, so people's
// digits, Enter, clicks and weapon choices do not count (Esc and the menu stay anybody's).
bool computerToMove(const Race& race, const BoardState& shown);
// ...and may act now.
bool computerToAct(const Context& c);

// What the computer to act would do now; remembers what it needs for its next choice.
ComputerAction chooseAction(const Race& race, const BoardState& shown, ComputerMemory& memory);
// A new turn frees the weapons again.
void forgetTurn(const Race& race, const BoardState& shown, ComputerMemory& memory);

} // namespace game::rules
