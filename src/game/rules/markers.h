#pragma once

#include "context.h"

// What the rules draw of the players: their markers, the blinking marker of the one to move,
// the dotted frame of the nodes his move can reach, and the marks of the dead.
namespace game::rules {

// The player's marker, and the turn line and a taunt for whoever is to move.
void drawMarker(Context& c, int player);
// The frame around the node the player's velocity leads to (when the frame is on).
void showMoveFrame(Context& c, int player);
// The frame around the player himself, while a weapon is aimed.
void showAimFrame(Context& c);
// One tick of the blinking marker.
void blink(Context& c);
// A player killed by a mine or the pig: a dead mark with a cross.
void deadMarkWithCross(Context& c, Point at, Rgb fill);
// A player killed by a shell or a rocket: a dead mark in the board's last fill.
void shotDeadMark(Context& c, Point at);

} // namespace game::rules
