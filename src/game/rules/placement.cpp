/*
 * Takes the players through choosing their start nodes, one after another, with the race's current
 * index serving as the one who places. After the opening boxes, keys shift a single shared marker
 * and fixing it writes the node into the current racer, then moves the index on. The last player's
 * fix resets the index and hands over to the preparation of the first turn.
 */
#include "placement.h"

#include "announcements.h"
#include "game/texts.h"
#include "game/view.h"
#include "markers.h"
#include "turns.h"

namespace game::rules {

Task<> announcePlacement(Context& c)
{
    c.shown.turnLineVisible = false;
    co_await announce(
        c, Icon::Information,
        Text::counted(QT_TRANSLATE_N_NOOP("game", "Сейчас вам потребуется расставить %n игроков. "
                                                  "Используйте для этого правую часть "
                                                  "клавиатуры (стрелки - движение, "
                                                  "Enter-готово). Убедитесь, что NumLock "
                                                  "включен."),
                      c.race.playerCount()),
        Involved::everyone());
    // The marker appears and keys are taken only once the first box is done with; the second box
    // already finds both in place.
    c.shown.placementMarkerShown = true;
    c.race.keyboard = Keyboard::Free;
    co_await announce(c, Icon::Information,
                      Text::of(QT_TRANSLATE_NOOP("game", "Сейчас вам потребуется выбрать позицию "
                                                         "игрока: %1"),
                               c.race.currentRacer().name),
                      Involved::everyone());
    c.shown.placementAnnounced = true;
    c.shown.view.caption = placementCaption(c.race);
}

Task<> movePlacementMarker(Context& c, Point key)
{
    const Point to = c.shown.placementMarker + key;
    // The target is tested before the marker is touched, so a refused step leaves it where it was.
    if (!placementAllows(c.race, to)) {
        co_await c.askMover(Icon::Exclamation, Text::of(QT_TRANSLATE_NOOP(
                                                   "game", "Однако, за границу нельзя вылезать!")));
        co_return;
    }
    c.shown.placementMarker = to;
}

bool placementAllows(const Race& race, Point node)
{
    // Both ends are inclusive: with a last column of 20, x may be 0 to 20, while -1 and 21 are
    // refused.
    return node.x >= 0 && node.y >= 0 && node.x <= race.settings.lastColumn &&
           node.y <= race.settings.lastRow;
}

Task<> fixPlacement(Context& c)
{
    Race& race = c.race;
    const Point node = c.shown.placementMarker;
    // Players place in index order, so only those up to the current one can hold a node: with
    // current 2, indices 0, 1 and 2 are compared. A taken node ends the call with the index
    // unchanged, and the same player chooses again.
    for (int i = 0; i <= race.current; ++i) {
        if (race.racers[i].position == node) {
            co_await c.askMover(
                Icon::None, Text::of(QT_TRANSLATE_NOOP("game", "Это место уже занято игроком : %1"),
                                     race.racers[i].name));
            co_return;
        }
    }
    race.currentRacer().position = node;

    // Indices start at 0, so among four players the one with index 3 is the last.
    if (race.current == race.playerCount() - 1) {
        // The race begins: that concerns everybody.
        co_await announce(c, Icon::None, Text::of(QT_TRANSLATE_NOOP("game", "Игроки расставлены.")),
                          Involved::everyone());
        race.keyboard = Keyboard::Locked;
        race.placing = false;
        c.shown.placementMarkerShown = false;
        // The turn goes back to the first player before the preparation, which would otherwise
        // start from the last one who placed.
        race.current = 0;
        co_await prepare(c);
        co_return;
    }

    // Drawn before the index moves on, because the turn line it sets takes the current player's
    // name.
    drawMarker(c, race.current);
    const std::string previous = race.currentRacer().name;
    // Worked out while the index still points at the player just placed: the box concerns him and
    // the one after him.
    const Involved who = involving(race.current, race.current + 1);
    ++race.current;
    co_await announce(
        c, Icon::Information,
        Text::of(QT_TRANSLATE_NOOP("game", "Позиция игрока %1 определена.\r\n\r\nСейчас "
                                           "надо будет выбрать позицию игрока: %2"),
                 previous, race.currentRacer().name),
        who);
    c.shown.view.caption = placementCaption(race); // once the box is answered
}

} // namespace game::rules
