#include "view.h"

#include "boardstate.h"
#include "race.h"
#include "texts.h"

#include <algorithm>

namespace game {

Text placementCaption(const Race& race)
{
    // The first player is asked under one product name and the others under another.
    return Text::of(
        race.current == 0
            ? QT_TRANSLATE_NOOP("game", "Krelvox Бузилки Сшибайка - расположение игрока: %1")
            : QT_TRANSLATE_NOOP("game", "Krelvox Вжухалки 2000 - расположение игрока: %1"),
        race.currentRacer().name);
}

Text headCount(const Race& race)
{
    const int alive = race.aliveCount();
    return Text::of(
        QT_TRANSLATE_NOOP("game", "%1 - число играющих: %2, число погибших: %3"),
        Text::of(kAppTitle),
        Text::counted(QT_TRANSLATE_N_NOOP3("game", "%n", "players still racing, in the caption"),
                      alive),
        Text::counted(QT_TRANSLATE_N_NOOP3("game", "%n", "players knocked out, in the caption"),
                      race.playerCount() - alive));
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
