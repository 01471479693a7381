#pragma once

#include "files/settings.h"
#include "game/boardsize.h"
#include "game/race.h"

// From what the new-race dialog shows to the race it starts.
namespace records {

// The race the dialog's settings set up on a board of that size: its players (an empty name
// box gives "Игрок 1"...), seats, options and field.
game::RaceSettings raceSettings(const files::Settings& settings, game::BoardSize size);

// The field as the dialog has it set up.
game::FieldSettings fieldSettings(const files::Settings& settings);

game::ComputerLevel computerLevel(const files::Settings& settings);

// The pace the dialog has chosen. A race at the quick pace has its announcements as notices.
game::Pace pace(const files::Settings& settings);

// How many times as far apart the board's nodes are drawn: 1, 1.5 or 2.
double boardScale(const files::Settings& settings);

} // namespace records
