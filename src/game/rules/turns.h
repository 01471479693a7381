#pragma once

#include "context.h"

// The turn flow: preparing the board, the keys of the player to move, the cancel key, the
// start of a turn after the pause, and the watchdog that frees a keyboard locked too long.
namespace game::rules {

inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;

// The players place themselves, or the race begins.
Task<> prepare(Context& c);

// A key the board has taken: the keyboard is locked until the rule it starts frees it.
Task<> handleKey(Context& c, int code);

// The pause between turns has ended: the next player's turn begins.
void beginTurn(Context& c);

Task<> watchdogTick(Context& c);

} // namespace game::rules
