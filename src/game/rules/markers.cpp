/*
 * Turns the race's state into drawing orders and status fields of the board: discs and crosses are
 * appended to the drawing, while the turn line and the move frame are overwritten. Whoever calls
 * for a dead mark settles the victim's lives and alive flag himself. The blink keeps its phase in
 * the shown state, so each tick paints the opposite of the one before.
 */
#include "markers.h"

#include "announcements.h"

namespace game::rules {

void drawMarker(Context& c, int player)
{
    const Racer& r = c.race.racers[player];
    if (!r.alive) {
        return;
    }
    // A player who has not chosen his start node yet has no marker (when the traces are
    // cleared during placement).
    if (r.position != kNowhere) {
        c.shown.drawing.add(
            Disc{r.position, DiscSize::Marker, playerColor(player), playerColor(player)});
    }
    // The name is the current player's, which need not be the `player` whose disc was just added.
    const std::string& name = c.race.currentRacer().name;
    c.shown.turnLine = Text::of(QT_TRANSLATE_NOOP("game", "Ходит игрок : %1"), name);
    tellTaunt(c, name);
}

void showMoveFrame(Context& c, int player)
{
    if (!c.race.settings.guidance) {
        return;
    }
    const Racer& r = c.race.racers[player];
    // At node (5,3) with velocity (2,-1) the frame centres on (7,2), the node reached when the key
    // adds nothing.
    c.shown.moveFrame = r.position + r.velocity;
}

void showAimFrame(Context& c)
{
    c.shown.moveFrame = c.race.currentRacer().position;
}

void blink(Context& c)
{
    const int p = c.race.current;
    Disc d{c.race.racers[p].position, DiscSize::Marker, {}, {}};
    if (c.shown.whitePhaseShown) {
        d.fill = playerColor(p);
        d.outline = kRed;
    } else {
        d.fill = kWhite;
        d.outline = playerColor(p);
    }
    c.shown.whitePhaseShown = !c.shown.whitePhaseShown;
    c.shown.drawing.add(d);
}

void deadMarkWithCross(Context& c, Point at, Rgb fill)
{
    c.shown.drawing.add(Disc{at, DiscSize::DeadMark, kMineDeadOutline, fill});
    c.shown.drawing.add(Cross{at});
}

void shotDeadMark(Context& c, Point at)
{
    // The fill is read before this disc is added, so it comes from what was drawn earlier.
    c.shown.drawing.add(Disc{at, DiscSize::DeadMark, kShotDeadOutline, c.shown.drawing.lastFill()});
}

} // namespace game::rules
