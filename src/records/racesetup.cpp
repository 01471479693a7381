/*
 * Turns the dialog's settings into the values a race is built from. raceSettings gathers them
 * through the smaller conversions, some of which loading a save also uses.
 */
#include "racesetup.h"

#include "game/texts.h"

namespace records {

game::FieldSettings fieldSettings(const files::Settings& s)
{
    // Matched by position: on, large, vertical, hatched.
    return {s.field, s.largeField, s.verticalField, s.hatchedField};
}

game::ComputerLevel computerLevel(const files::Settings& s)
{
    switch (s.computerLevel) {
    case 0:
        return game::ComputerLevel::Beginner;
    case 2:
        return game::ComputerLevel::Master;
    // 1 and any number outside 0 to 2 end here.
    default:
        return game::ComputerLevel::Amateur;
    }
}

game::Pace pace(const files::Settings& s)
{
    return s.pace == 1 ? game::Pace::Quick : game::Pace::Classic;
}

double boardScale(const files::Settings& s)
{
    // A percentage: 150 gives 1.5.
    return s.scale / 100.0;
}

game::RaceSettings raceSettings(const files::Settings& s, game::BoardSize size)
{
    game::RaceSettings r;
    // The loop appends, so entries already in a fresh RaceSettings would shift the players' seats.
    r.names.clear();
    r.computer.clear();
    for (int i = 0; i < s.playerCount; ++i) {
        r.names.push_back(s.names[i].isEmpty() ? game::defaultPlayerName(i)
                                               : s.names[i].toStdString());
        r.computer.push_back(s.computer[i]);
    }
    r.lastColumn = game::lastColumnOf(size.columns);
    r.lastRow = size.rows;
    r.phrases = s.phrases;
    r.guidance = s.guidance;
    r.sound = s.sound;
    r.extraMessages = s.extraMessages;
    r.field = fieldSettings(s);
    r.realTimePig = s.realTimePig;
    r.manualPlacement = s.manualPlacement;
    r.computerLevel = computerLevel(s);
    r.pace = pace(s);
    // Follows from the pace, with no setting of its own; raceFromSave keeps the same rule.
    r.notices = r.pace == game::Pace::Quick;
    return r;
}

} // namespace records
