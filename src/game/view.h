#pragma once

#include "boardstate.h"
#include "race.h"

#include <string>
#include <vector>

namespace game {

struct RosterRow {
    std::string text; // "Name (lives)"
    int player = 0;
    friend bool operator==(const RosterRow&, const RosterRow&) = default;
};

// What the board window's caption, information panel and roster show, made from the state.
struct BoardView {
    std::string caption;
    std::string panelName;
    std::string panelLives;
    std::vector<RosterRow> roster; // the living players in order
    bool previewEnabled = false;   // a roster row is selected
    friend bool operator==(const BoardView&, const BoardView&) = default;
};

BoardView boardView(const Race& race, const BoardState& state);

} // namespace game
