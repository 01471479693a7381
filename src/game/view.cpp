#include "view.h"

#include "boardstate.h"
#include "race.h"
#include "texts.h"

#include <algorithm>

namespace game {

std::string placementCaption(const Race& race)
{
    // The first player is asked under one product name and the others under another.
    const char* product = race.current == 0 ? "Krelvox Бузилки Сшибайка" : "Krelvox Вжухалки 2000";
    return std::string(product) + " - расположение игрока: " + race.currentRacer().name;
}

std::string headCount(const Race& race)
{
    const int alive = race.aliveCount();
    return std::string(kAppTitle) + " - число играющих: " + std::to_string(alive) +
           ", число погибших: " + std::to_string(race.playerCount() - alive);
}

std::string livesText(int lives)
{
    // A rocket takes two lives of a player who has one: he has none, not minus one.
    return std::to_string(std::max(0, lives));
}

std::vector<RosterRow> rosterOf(const Race& race)
{
    std::vector<RosterRow> rows;
    for (int i = 0; i < race.playerCount(); ++i) {
        const Racer& r = race.racers[i];
        if (r.alive) {
            rows.push_back({r.name + " (" + livesText(r.lives) + ")", i});
        }
    }
    return rows;
}

BoardView boardView(const Race&, const BoardState& state)
{
    BoardView v = state.view;
    v.previewEnabled = (state.phase == BoardPhase::Racing || state.phase == BoardPhase::Closed) &&
                       state.rosterSelection.has_value();
    return v;
}

} // namespace game
