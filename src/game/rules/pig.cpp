#include "pig.h"

#include "announcements.h"
#include "game/texts.h"
#include "markers.h"
#include "weapons.h"

#include <cmath>

namespace game::rules {

namespace {
// One cell slower or faster with equal chance, never beyond four cells a step.
int32_t nextSpeed(int32_t v, Random& random)
{
    if (v > 3) {
        --v;
    } else if (v < -3) {
        ++v;
    }
    return v + 2 * static_cast<int32_t>(std::floor(random.unit() + 0.5)) - 1;
}
} // namespace

void launchPig(Context& c, Point direction)
{
    Race& race = c.race;
    race.keyboard = Keyboard::Locked;
    // A second pig in real time takes over the one that runs: there is one pig on the board.
    race.pig = Pig{race.currentRacer().position + 2 * direction, direction, race.current};
    c.startTimer(Timer::PigStep);
    c.startTimer(Timer::PigTimeLimit);
    if (race.settings.realTimePig) {
        race.armed = Weapon::None;
        backToMoving(c);
    }
}

Task<> pigStep(Context& c)
{
    Race& race = c.race;
    Pig& pig = *race.pig;
    pig.velocity.x = nextSpeed(pig.velocity.x, c.random);
    pig.velocity.y = nextSpeed(pig.velocity.y, c.random);
    c.stopTimer(Timer::PigStep);
    pig.node += pig.velocity;
    const int owner = pig.owner;

    if (!race.onBoard(pig.node)) {
        race.pig.reset();
        c.shown.statusLine =
            Text::of(QT_TRANSLATE_NOOP("game", "Свин сгинул! Игрок продолжает ход..."));
        noteStatus(c);
        c.stopTimer(Timer::PigTimeLimit);
        --race.racers[owner].pigs;
        race.armed = Weapon::None;
        backToMoving(c);
        co_return;
    }

    // Everybody next to the pig is hit, its owner and the current player included.
    const Point at = pig.node;
    const int blow = c.tally.newBlow();
    std::string wounded, killed;
    Involved hit = involving(owner);
    bool anyHit = false;
    bool currentKilled = false;
    for (int i = 0; i < race.playerCount(); ++i) {
        Racer& r = race.racers[i];
        if (!r.alive || !isNeighbourOrSame(r.position, at)) {
            continue;
        }
        if (!anyHit) {
            // It explodes here: its time limit cannot end it a second time while the boxes
            // of this explosion wait.
            anyHit = true;
            race.pig->running = false;
            c.stopTimer(Timer::PigTimeLimit);
            c.stopTimer(Timer::PigStep);
        }
        c.tally.hurt(race, i, 4, Cause::Pig, owner);
        r.lives = static_cast<int16_t>(r.lives - 4);
        hit = hit.with(i);
        if (r.lives > 0) {
            wounded += r.name + "; ";
            continue;
        }
        c.tally.eliminated(race, i, Cause::Pig, owner, blow);
        r.alive = false;
        if (i == race.current) {
            // His shell or rocket in flight stops with him: it would fly on, and be paid
            // for, in the turn of the player who takes over.
            c.stopTimer(Timer::Projectile);
        }
        deadMarkWithCross(c, r.position, c.shown.drawing.lastFill());
        killed += r.name + "; ";
        refreshRoster(c); // as before every kill's announcement
        co_await announceKill(c, i, owner);
        if (i == race.current) {
            // The next player takes over at once, without the pause between turns.
            race.weaponUsed = false;
            race.pig->exploding = true;
            c.startTimer(Timer::PigExplosion);
            handTurnOn(c);
            currentKilled = true;
        }
    }

    if (!anyHit) {
        c.startTimer(Timer::PigStep);
        co_return;
    }

    race.pig->exploding = true;
    c.startTimer(Timer::PigExplosion);
    refreshRoster(c);
    co_await announce(
        c, Icon::Information,
        Text::of(QT_TRANSLATE_NOOP("game", "Последствия нашествия свина:\r\n\r\nРанены: "
                                           "%1\r\nУбиты: %2"),
                 wounded, killed),
        hit);
    if (c.race.settings.notices && race.pig) {
        c.shown.pigBlast = race.pig->node; // nobody waited on the box: its picture stays up
    }
    race.pig.reset();
    race.armed = Weapon::None;
    --race.racers[owner].pigs;
    backToMoving(c);
    if (currentKilled) {
        race.weaponUsed = false; // the new current player has not used a weapon yet
    }
}

void pigExplosionEnded(Context& c)
{
    c.stopTimer(Timer::PigExplosion);
    c.shown.pigBlast.reset();
    if (c.race.pig) {
        c.race.pig->exploding = false;
    }
}

void pigTimeLimit(Context& c)
{
    Race& race = c.race;
    if (!race.pig || !race.pig->running) {
        return;
    }
    c.shown.statusLine =
        Text::of(QT_TRANSLATE_NOOP("game", "Время СВИНА вышло... Игрок продолжает ход..."));
    noteStatus(c);
    --race.racers[race.pig->owner].pigs;
    c.stopTimer(Timer::PigStep);
    race.pig.reset();
    race.armed = Weapon::None;
    c.stopTimer(Timer::PigTimeLimit);
    backToMoving(c);
}

} // namespace game::rules
