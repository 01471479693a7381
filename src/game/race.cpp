/*
 * Answers questions about a race's players and board, and works out its starting state and the
 * magnetic field's geometry. Nothing here draws, waits or changes a race under way: newRace builds
 * a fresh one, the rest only compute from what they are given. The field's rectangle is derived
 * from the settings on each call, so fieldPush cannot disagree with fieldRect.
 */
#include "race.h"

namespace game {

int Race::aliveCount() const
{
    int alive = 0;
    for (const Racer& r : racers) {
        alive += r.alive ? 1 : 0;
    }
    return alive;
}

std::optional<int> Race::firstAlive() const
{
    for (int i = 0; i < playerCount(); ++i) {
        if (racers[i].alive) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> Race::nextAlive(int from) const
{
    const int n = playerCount();
    // With four players and from = 2 it tries 3, 0, 1 and then 2 itself. The starting player may
    // be dead, as he is after a crash.
    for (int step = 1; step <= n; ++step) {
        const int i = (from + step) % n;
        if (racers[i].alive) {
            return i;
        }
    }
    return std::nullopt;
}

bool Race::onBoard(Point p) const
{
    return p.x >= kFirstColumn && p.x <= settings.lastColumn && p.y >= 0 && p.y <= settings.lastRow;
}

Point startNode(int player, int lastColumn, int lastRow)
{
    // Halves round down: a last column of 29 and last row of 19 give 14 and 9, so player 5 starts
    // at column 17.
    const int32_t midColumn = lastColumn / 2;
    const int32_t midRow = lastRow / 2;
    switch (player) {
    case 0:
        return {kFirstColumn, 0};
    case 1:
        return {lastColumn, lastRow};
    case 2:
        return {kFirstColumn, lastRow};
    case 3:
        return {lastColumn, 0};
    case 4:
        return {kFirstColumn, midRow};
    case 5:
        return {midColumn + 3, 0};
    case 6:
        return {lastColumn, midRow};
    default:
        return {midColumn + 4, lastRow};
    }
}

Race newRace(const RaceSettings& settings)
{
    Race race;
    race.settings = settings;
    // Surplus entries are cut off as well, so the list matches the names one to one.
    race.settings.computer.resize(settings.names.size()); // a seat without an entry is a person's
    race.placing = settings.manualPlacement;
    race.racers.resize(settings.names.size());
    for (int i = 0; i < race.playerCount(); ++i) {
        Racer& r = race.racers[i];
        r.name = settings.names[i];
        r.position = race.placing ? kNowhere : startNode(i, settings.lastColumn, settings.lastRow);
    }
    return race;
}

FieldRect fieldRect(const RaceSettings& settings)
{
    FieldRect f;
    f.width = settings.field.large ? 12 : 4;
    f.height = settings.field.large ? 10 : 8;
    // Its middle lies on column lastColumn / 2 + 3 and row lastRow / 2.
    f.left = settings.lastColumn / 2 - f.width / 2 + 3;
    // For the large field and a last row of 19: 9 - 5 = 4, so it covers rows 4 to 14.
    f.top = settings.lastRow / 2 - f.height / 2;
    return f;
}

// Does not look at field.on; Board::move checks that before calling.
Point fieldPush(const RaceSettings& settings, Point node)
{
    const FieldRect f = fieldRect(settings);
    const bool inColumns = node.x >= f.left && node.x <= f.left + f.width;
    const bool inRows = node.y >= f.top && node.y <= f.top + f.height;
    if (!inColumns || !inRows) {
        return {};
    }
    if (!settings.field.vertical) {
        // Both widths are even, so the axis falls on a node column. With left = 11 and width = 12
        // it is 17: node 11 gets +1, node 23 gets -1.
        const int32_t axis = f.left + f.width / 2;
        return {node.x < axis ? 1 : node.x > axis ? -1 : 0, 0};
    }
    const int32_t axis = f.top + f.height / 2;
    return {0, node.y < axis ? 1 : node.y > axis ? -1 : 0};
}

} // namespace game
