#pragma once

#include "context.h"

#include <string>

// What the race tells its players about itself: a taunt when a turn begins, a phrase after an
// elimination, the kill and the winner.
namespace game::rules {

void tellTaunt(Context& c, const std::string& name);

// A player was knocked out: the kill's box and phrase; the race ends when one player is left.
Task<> announceKill(Context& c, int killed);

// A phrase about the eliminated player, when the phrases are on.
Task<> phraseBox(Context& c, int player);

// The last player alive has won: the status line, the fanfare, the box; the race ends.
Task<> announceWinner(Context& c, Text statusLine, int winner);

} // namespace game::rules
