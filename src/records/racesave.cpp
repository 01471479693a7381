#include "racesave.h"

#include "racesetup.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace records {

namespace {

constexpr int32_t kTwipsPerCell = 300;

files::Place twipsOf(game::Point p)
{
    return {p.x * kTwipsPerCell, p.y * kTwipsPerCell};
}

// The nearest whole number of cells; exact for every 32-bit value, so nothing overflows.
int32_t cellsOf(int32_t twips)
{
    return static_cast<int32_t>(std::nearbyint(twips / double(kTwipsPerCell)));
}

game::Point nodeOf(files::Place p)
{
    return {cellsOf(p.x), cellsOf(p.y)};
}

} // namespace

files::SavedRace savedRace(const game::Race& race)
{
    files::SavedRace s;
    s.lastColumn = static_cast<int16_t>(race.settings.lastColumn);
    s.lastRow = static_cast<int16_t>(race.settings.lastRow);
    s.current = static_cast<int16_t>(race.current + 1);
    for (const game::Racer& r : race.racers) {
        files::SavedPlayer p;
        p.name = QString::fromStdString(r.name);
        p.alive = r.alive;
        p.position = twipsOf(r.position);
        p.velocity = twipsOf(r.velocity);
        p.lives = r.lives;
        p.shells = r.shells;
        p.minesLeft = r.mines;
        p.pigs = r.pigs;
        p.rockets = r.rockets;
        p.moved = r.moved;
        p.computer = race.settings.isComputer(static_cast<int>(s.players.size()));
        for (int k = 0; k < 2; ++k) {
            if (r.laidMines[k]) {
                p.mines[k] = twipsOf(*r.laidMines[k]);
            }
        }
        s.players.push_back(p);
    }
    const game::RaceSettings& o = race.settings;
    s.phrases = o.phrases;
    s.guidance = o.guidance;
    s.sound = o.sound;
    s.extraMessages = o.extraMessages;
    s.field = o.field.on;
    s.largeField = o.field.large;
    s.verticalField = o.field.vertical;
    s.hatchedField = o.field.hatched;
    s.realTimePig = o.realTimePig;
    s.weaponUsed = race.weaponUsed;
    return s;
}

std::variant<LoadedRace, QString> raceFromSave(const files::SavedRace& saved,
                                               const files::Settings& defaults,
                                               game::BoardRoom room, const QString& path)
{
    LoadedRace loaded;
    const game::FittedSize fitted =
        game::fitSize(game::columnsOf(saved.lastColumn), saved.lastRow, room);
    loaded.corrections = fitted.messages;

    game::RaceSettings s;
    s.names.clear();
    for (const files::SavedPlayer& p : saved.players) {
        s.names.push_back(p.name.toStdString());
    }
    s.lastColumn = game::lastColumnOf(fitted.size.columns);
    s.lastRow = fitted.size.rows;
    s.phrases = saved.phrases.value_or(defaults.phrases);
    s.guidance = saved.guidance.value_or(defaults.guidance);
    s.sound = saved.sound.value_or(defaults.sound);
    s.extraMessages = saved.extraMessages.value_or(defaults.extraMessages);
    s.field.on = saved.field.value_or(defaults.field);
    s.field.large = saved.largeField.value_or(defaults.largeField);
    s.field.vertical = saved.verticalField.value_or(defaults.verticalField);
    s.field.hatched = saved.hatchedField.value_or(defaults.hatchedField);
    s.realTimePig = saved.realTimePig.value_or(defaults.realTimePig);
    s.manualPlacement = false; // the positions are the race's
    s.computerLevel = computerLevel(defaults);
    s.pace = pace(defaults);
    s.notices = s.pace == game::Pace::Quick;
    s.computer.clear();
    for (const files::SavedPlayer& p : saved.players) {
        s.computer.push_back(p.computer.value_or(false));
    }

    game::Race race = game::newRace(s);
    for (size_t i = 0; i < saved.players.size(); ++i) {
        const files::SavedPlayer& p = saved.players[i];
        game::Racer& r = race.racers[i];
        r.alive = p.alive;
        r.moved = p.moved.value_or(r.moved);
        // On the nearest node of the board: a position between nodes or past an edge cannot
        // be played. A player who has not moved yet may stand under the information panel,
        // where he placed himself, and a dead one lies where he was, there too.
        const game::Point at = nodeOf(p.position);
        const int firstColumn = !r.alive || !r.moved ? 0 : game::kFirstColumn;
        r.position = {std::clamp(at.x, firstColumn, s.lastColumn), std::clamp(at.y, 0, s.lastRow)};
        // A speed beyond the board's size leaves it on the next move whatever the key; held
        // at one cell more than that it does the same, and nothing adds up past 32 bits.
        const game::Point speed = nodeOf(p.velocity);
        const int32_t across = s.lastColumn - game::kFirstColumn + 2, down = s.lastRow + 2;
        r.velocity = {std::clamp(speed.x, -across, across), std::clamp(speed.y, -down, down)};
        r.lives = p.lives.value_or(r.lives);
        r.shells = p.shells.value_or(r.shells);
        r.mines = p.minesLeft.value_or(r.mines);
        r.pigs = p.pigs.value_or(r.pigs);
        r.rockets = p.rockets.value_or(r.rockets);
        for (int k = 0; k < 2; ++k) {
            // A mine more than a cell off the board lies where nobody can ever come near it.
            const std::optional<game::Point> mine =
                p.mines[k] ? std::optional(nodeOf(*p.mines[k])) : std::nullopt;
            if (mine && mine->x >= game::kFirstColumn - 1 && mine->x <= s.lastColumn + 1 &&
                mine->y >= -1 && mine->y <= s.lastRow + 1) {
                r.laidMines[k] = mine;
            }
        }
    }
    // A dead player's turn goes on to the next living one, as when a turn begins; a turn of
    // nobody in the race to the first living player.
    const int current = saved.current - 1;
    std::optional<int> turn;
    if (current < 0 || current >= race.playerCount()) {
        turn = race.firstAlive();
    } else if (race.racers[current].alive) {
        turn = current;
    } else {
        turn = race.nextAlive(current);
    }
    if (turn) {
        race.current = *turn;
    } else {
        return QCoreApplication::translate(
                   "records", "Не удалось загрузить гонку из файла %1: в ней не осталось живых "
                              "игроков.")
            .arg(path);
    }
    race.weaponUsed = saved.weaponUsed.value_or(false);
    loaded.race = std::move(race);
    return loaded;
}

} // namespace records
