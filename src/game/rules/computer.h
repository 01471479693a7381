#pragma once

#include "context.h"
#include "game/ai/ai.h"

#include <array>
#include <cstdint>
#include <optional>

// Computer players on the board: a computer whose turn it is chooses what to do, shows it
// during a short delay and then does it, one key or weapon at a time, through the same rules
// as a person's keys and buttons. It waits while a box is open, during the pause between
// turns, while another window of the board is up and once the board has closed.
namespace game::rules {

// What the board keeps of its computers between their actions: their own random source, so
// that their choices draw nothing from the rules', and what each seat remembers. Not part of
// the race: a race played again from its log needs none of it.
struct Computers {
    explicit Computers(uint32_t raceSeed);
    Random random;
    std::array<ai::Memory, kMaxPlayers> seats{};
};

// The player whose keys are awaited is a computer: it presses them itself, so people's
// digits, Enter, clicks and weapon choices do not count (Esc and the menu stay anybody's).
bool computerToMove(const Race& race, const BoardState& shown);
// ...and may act now.
bool computerToAct(const Context& c);

// The node the computer to move has chosen, shown during its delay: where its move takes it,
// where its weapon is aimed, where the placement disc goes. Nothing while it is about to arm a
// weapon or has chosen nothing.
std::optional<Point> chosenNode(const Race& race, const BoardState& shown);

// What the computer to act would do now; its seat remembers what it needs for its next choice.
ComputerAction chooseAction(const Race& race, const BoardState& shown, Computers& computers);

} // namespace game::rules
