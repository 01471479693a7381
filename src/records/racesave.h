#pragma once

#include "files/racesave.h"
#include "files/settings.h"
#include "game/boardsize.h"
#include "game/race.h"

#include <QString>

#include <string>
#include <variant>
#include <vector>

namespace records {

// The race as its save file keeps it: positions in twips, players counted from 1.
files::SavedRace savedRace(const game::Race& race);

struct LoadedRace {
    game::Race race;
    std::vector<std::string> corrections; // the size messages, in order
};

// The race a save holds, ready to play: the board fitted into the room with its messages,
// every player on a node of it, the turn with a living player (a dead one's passes to the next
// living player, a turn of nobody in the race to the first). A save without our own keys
// gives new-race lives and stocks and no mines. The refusal's text when nobody is left alive.
std::variant<LoadedRace, QString> raceFromSave(const files::SavedRace& saved,
                                               const files::Settings& defaults,
                                               game::BoardRoom room, const QString& path);

} // namespace records
