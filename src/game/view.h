#pragma once

#include "text.h"

#include <string>
#include <vector>

namespace game {

struct Race;
struct BoardState;

struct RosterRow {
    std::string text; // "Name (lives)"
    int player = 0;
    friend bool operator==(const RosterRow&, const RosterRow&) = default;
};

// What the board window's caption, information panel and roster show.
struct BoardView {
    Text caption;
    Text panelName; // the current player's name
    std::string panelLives;
    std::vector<RosterRow> roster; // the living players in order
    bool previewEnabled = false;   // a roster row is selected
    friend bool operator==(const BoardView&, const BoardView&) = default;
};

// The view as the rules last refreshed it, with the preview button as the roster's selection
// says now.
BoardView boardView(const Race& race, const BoardState& state);

// The head-count caption and the roster of the living players, as the race stands.
Text headCount(const Race& race);
std::vector<RosterRow> rosterOf(const Race& race);
std::string livesText(int lives); // as the roster and the panel write them
// The caption while the current player chooses his start node.
Text placementCaption(const Race& race);

} // namespace game
