/*
 * Keeps each player's two mine slots, fires the mines after a move and runs the explosion picture.
 * A laid mine stays in its owner's slot until a scan finds a living player on or beside it; the
 * scan then takes lives, waits on the boxes and empties the slot. The picture runs apart from the
 * boxes, on its own timer, and shares the race's keyboard state with the other rules.
 */
#include "mines.h"

#include "announcements.h"
#include "markers.h"
#include "weapons.h"

namespace game::rules {

void layMine(Context& c, Point direction)
{
    Racer& r = c.race.currentRacer();
    // The count left picks the slot: with 2 left the mine goes to slot 0, with 1 left to slot 1.
    // With none left nothing is laid, yet the weapon is still put away and the move given back.
    if (r.mines == 2 || r.mines == 1) {
        const Point at = r.position + direction;
        r.laidMines[2 - r.mines] = at;
        c.shown.drawing.add(MineStamp{at});
        --r.mines;
    }
    c.race.armed = Weapon::None;
    backToMoving(c);
}

Task<> setOffMines(Context& c, int mover, int blow)
{
    Race& race = c.race;
    bool explosionShown = false;
    for (int owner = 0; owner < race.playerCount(); ++owner) {
        std::optional<int> spent; // the owner's mine that went off last in this scan
        for (int j = 0; j < race.playerCount(); ++j) {
            for (int k = 0; k < 2; ++k) {
                // The mine is copied, so its node stays valid across the boxes awaited below.
                const std::optional<Point> mine = race.racers[owner].laidMines[k];
                Racer& victim = race.racers[j];
                if (!mine || !victim.alive || !isNeighbourOrSame(*mine, victim.position)) {
                    continue;
                }
                // One picture for the whole scan, at the first mine that goes off; later ones
                // neither move it nor restart its timer.
                if (!explosionShown) {
                    showMineExplosion(c, *mine);
                    explosionShown = true;
                }
                c.shown.statusLine =
                    Text::of(QT_TRANSLATE_NOOP("game", "Оглушительный взрыв! Игрок подбит!"));
                const Involved who = involving(mover, j, owner);
                co_await announce(c, Icon::Exclamation,
                                  Text::of(QT_TRANSLATE_NOOP("game", "БУМ!!!!     Игрок %1 получил "
                                                                     "осколочное ранение!"),
                                           victim.name),
                                  who);
                // Noted before the alive test, so the mine is used up even if its victim died
                // while the box was open. The slot is emptied only after all players have been
                // tested: one mine can wound several of them.
                spent = k;
                if (!victim.alive) {
                    continue; // the pig was quicker
                }
                c.tally.hurt(race, j, 5, Cause::Mine, owner);
                victim.lives = static_cast<int16_t>(victim.lives - 5);
                // A player with 6 lives is left with 1 and goes on; one with 5 drops to 0 and is
                // out.
                if (victim.lives < 1) {
                    c.shown.statusLine =
                        Text::of(QT_TRANSLATE_NOOP("game", "Игрок подорвался на мине!"));
                    co_await announce(
                        c, Icon::Information,
                        Text::of(QT_TRANSLATE_NOOP("game", "... ранение оказалось смертельным...")),
                        who);
                    // Tested again because the second box may have waited too: a player already
                    // out must not be tallied twice.
                    if (victim.alive) {
                        c.tally.eliminated(race, j, Cause::Mine, owner, blow);
                        victim.alive = false;
                        deadMarkWithCross(c, victim.position, kWhite);
                    }
                }
            }
        }
        if (spent) {
            race.racers[owner].laidMines[*spent].reset();
        }
    }
}

void showMineExplosion(Context& c, Point at)
{
    c.shown.mineExplosion = at;
    c.shown.drawing.add(Disc{at, DiscSize::Marker, kExplosionRing, std::nullopt});
    c.startTimer(Timer::Explosion);
    c.race.keyboard = Keyboard::LockedByExplosion;
    c.shown.statusLine = {};
}

void mineExplosionEnded(Context& c)
{
    c.shown.mineExplosion.reset();
    c.stopTimer(Timer::Explosion);
    // Only the explosion's own lock is lifted. If the turn was passed on meanwhile, the keyboard
    // is locked for the pause, and freeing it here would let keys in too early.
    if (c.race.keyboard == Keyboard::LockedByExplosion) {
        c.race.keyboard = Keyboard::Free;
    }
}

} // namespace game::rules
