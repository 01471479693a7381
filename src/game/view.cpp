#include "view.h"

#include "texts.h"

namespace game {

namespace {
std::string headCount(const Race& race)
{
    const int alive = race.aliveCount();
    return std::string(kAppTitle) + " - число играющих: " + std::to_string(alive) +
           ", число погибших: " + std::to_string(race.playerCount() - alive);
}

std::string placementCaption(const Race& race)
{
    // The first player is asked under one product name and the others under another.
    const char* product = race.current == 0 ? "Krelvox Бузилки Сшибайка" : "Krelvox Вжухалки 2000";
    return std::string(product) + " - расположение игрока: " + race.currentRacer().name;
}
} // namespace

BoardView boardView(const Race& race, const BoardState& state)
{
    BoardView v;
    switch (state.phase) {
    case BoardPhase::Preparing:
        v.caption = "Бузилки";
        v.panelName = "Игрок";
        v.panelLives = "10";
        return v;
    case BoardPhase::Placing:
        v.caption = state.placementAnnounced ? placementCaption(race) : "Бузилки";
        break;
    case BoardPhase::Racing:
    case BoardPhase::Closed:
        v.caption = headCount(race);
        for (int i = 0; i < race.playerCount(); ++i) {
            const Racer& r = race.racers[i];
            if (r.alive) {
                v.roster.push_back({r.name + " (" + std::to_string(r.lives) + ")", i});
            }
        }
        v.previewEnabled = state.rosterSelection.has_value();
        break;
    }
    const Racer& shown = race.racers[state.panelPlayer];
    v.panelName = shown.name;
    v.panelLives = std::to_string(shown.lives);
    return v;
}

} // namespace game
