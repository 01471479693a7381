/*
 * Flies the bazooka's shell and the rocket node by node. Firing puts the projectile on the
 * shooter's own node and makes the first step at once; further steps come from the projectile
 * timer, which a step restarts only if it neither hit nor missed. The armed weapon tells the tick
 * which of the two to move, so disarming ends the flight. Every ending costs the shooter one round
 * and gives him his move back.
 */
#include "projectiles.h"

#include "announcements.h"
#include "game/texts.h"
#include "markers.h"
#include "weapons.h"

namespace game::rules {

namespace {

constexpr int kShellLastStep = 14;  // steps after the first: the shell tests 15 nodes
constexpr int kRocketLastStep = 17; // the rocket 18

// One step of the shell: it misses, hits one player on exactly its new node, or flies on.
Task<> shellStep(Context& c)
{
    Race& race = c.race;
    Shell& shell = *race.shell;
    // Remembered here because the boxes below may outlast the turn, and the current player may
    // then be someone else.
    const int shooter = race.current;
    const Point next = shell.node + shell.direction;
    // The count is 0 on the first step and goes up before each later one: steps 0 to 14 test a
    // node, and at 15 the shell has missed even if it is still on the board.
    if (!race.onBoard(next) || shell.steps > kShellLastStep) {
        c.shown.statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Промах! Игрок продолжает ход..."));
        noteStatus(c);
        --race.racers[shooter].shells;
        race.armed = Weapon::None;
        backToMoving(c);
        co_return;
    }
    shell.node = next;

    for (int i = 0; i < race.playerCount(); ++i) {
        Racer& target = race.racers[i];
        // The shooter cannot hit himself, and standing beside the shell's node is not enough,
        // unlike with the rocket.
        if (i == shooter || !target.alive || target.position != next) {
            continue;
        }
        c.stopTimer(Timer::Projectile);
        c.shown.statusLine =
            Text::of(QT_TRANSLATE_NOOP("game", "Попадание!!! Игрок продолжает ход..."));
        c.tally.hurt(race, i, 1, Cause::Shell, shooter);
        --target.lives;
        refreshRoster(c);
        // Disarmed before the box is awaited: a tick that came meanwhile would find no bazooka
        // armed and move nothing.
        race.armed = Weapon::None;
        backToMoving(c);
        const Involved who = involving(shooter, i);
        co_await announce(
            c, Icon::Exclamation,
            Text::of(QT_TRANSLATE_NOOP("game", "Уведомление.\r\nВ результате артобстрела "
                                               "был подбит игрок %1...."),
                     target.name),
            who);
        // A shell takes one life, so a player with 1 drops to 0 and dies. He may have been put out
        // by something else during the box, hence the second test.
        if (target.lives == 0 && target.alive) {
            c.tally.eliminated(race, i, Cause::Shell, shooter, c.tally.newBlow());
            target.alive = false;
            shotDeadMark(c, target.position);
            refreshRoster(c);
            co_await announce(c, Icon::Exclamation,
                              Text::of(QT_TRANSLATE_NOOP("game", ".... и забит!")), who);
            co_await announceKill(c, i, shooter);
        }
        // The one who fired pays, even if the turn has moved on during the boxes.
        --race.racers[shooter].shells;
        // The first player found takes the hit, and the shell goes no further.
        co_return;
    }
    c.startTimer(Timer::Projectile, shellStepMs(race.settings.pace));
}

// One step of the rocket: a miss, a blast that strikes everybody within one node of it, or another
// step to come.
Task<> rocketStep(Context& c)
{
    Race& race = c.race;
    Rocket& rocket = *race.rocket;
    const int shooter = race.current;
    const Point next = rocket.node + rocket.direction;
    rocket.node = next;
    // Counted as for the shell: steps 0 to 17 test a node, and at 18 the rocket has missed.
    if (!race.onBoard(next) || rocket.steps > kRocketLastStep) {
        c.shown.statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Промах! Игрок продолжает ход..."));
        noteStatus(c);
        race.rocket.reset();
        race.armed = Weapon::None;
        --race.racers[shooter].rockets;
        backToMoving(c);
        co_return;
    }

    // Everybody on the rocket's node or next to it is hit, each in turn.
    const int blow = c.tally.newBlow();
    // Makes the blast cost one rocket however many it strikes: three neighbours lose 2 lives each,
    // the shooter a single rocket.
    bool hit = false;
    for (int i = 0; i < race.playerCount(); ++i) {
        Racer& target = race.racers[i];
        if (i == shooter || !target.alive || !isNeighbourOrSame(target.position, next)) {
            continue;
        }
        c.shown.statusLine =
            Text::of(QT_TRANSLATE_NOOP("game", "Попадание!!! Игрок продолжает ход..."));
        c.tally.hurt(race, i, 2, Cause::Rocket, shooter);
        target.lives = static_cast<int16_t>(target.lives - 2);
        refreshRoster(c);
        race.armed = Weapon::None;
        // This ends the life of what `rocket` refers to, so the rest of the loop must work from
        // `next`, which is a copy.
        race.rocket.reset();
        if (!hit) {
            --race.racers[shooter].rockets;
            hit = true;
        }
        backToMoving(c);
        const Involved who = involving(shooter, i);
        co_await announce(c, Icon::Exclamation,
                          Text::of(QT_TRANSLATE_NOOP("game", "Уведомление.\r\nВ результате "
                                                             "ракетно-бомбового удара был подбит "
                                                             "игрок %1...."),
                                   target.name),
                          who);
        // Two lives go at once, so a player with 1 is left with -1; testing for exactly 0 would
        // let him live on.
        if (target.lives <= 0 && target.alive) {
            c.tally.eliminated(race, i, Cause::Rocket, shooter, blow);
            target.alive = false;
            shotDeadMark(c, target.position);
            refreshRoster(c);
            co_await announce(
                c, Icon::Exclamation,
                Text::of(QT_TRANSLATE_NOOP("game", "....Он не избежал смертельного чмана !")), who);
            co_await announceKill(c, i, shooter);
        }
    }
    // The timer is restarted only after all players have been tested, since a rocket that struck
    // anybody is already gone.
    if (!hit) {
        c.startTimer(Timer::Projectile, rocketStepMs(race.settings.pace));
    }
}

} // namespace

Task<> fireBazooka(Context& c, Point direction)
{
    // The shell starts on the shooter's node, but that node is never tested: the step made at once
    // already looks at the next one.
    c.race.shell = Shell{c.race.currentRacer().position, direction, 0};
    co_await shellStep(c);
}

Task<> fireRocket(Context& c, Point direction)
{
    // Among the stopped rockets none keeps the new one's direction. The rocket still held joins
    // them if it no longer flies and points another way; otherwise the new one simply replaces it.
    std::erase_if(c.shown.stoppedRockets,
                  [&](const Rocket& r) { return r.direction == direction; });
    if (c.race.rocket && !c.race.rocket->flying && c.race.rocket->direction != direction) {
        c.shown.stoppedRockets.push_back(*c.race.rocket);
    }
    c.race.rocket = Rocket{c.race.currentRacer().position, direction, 0, true};
    co_await rocketStep(c);
}

Task<> projectileTick(Context& c)
{
    // Stopped first, so that a step which ends the flight leaves no tick behind; one that flies on
    // starts it again.
    c.stopTimer(Timer::Projectile);
    if (c.race.armed == Weapon::Bazooka && c.race.shell) {
        // Counted before the step, which compares the number with its limit.
        ++c.race.shell->steps;
        co_await shellStep(c);
    } else if (c.race.armed == Weapon::Rocket && c.race.rocket) {
        ++c.race.rocket->steps;
        co_await rocketStep(c);
    }
}

} // namespace game::rules
