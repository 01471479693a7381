// The battle pig: its launch, its random walk, its explosion and its time limit.
#include "board.h"

#include "texts.h"

#include <cmath>

namespace game {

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

void Board::launchPig(Point direction)
{
    race_.keyboard = Keyboard::Locked;
    // A second pig in real time takes over the one that runs: there is one pig on the board.
    race_.pig = Pig{race_.currentRacer().position + 2 * direction, direction, race_.current};
    startTimer(Timer::PigStep);
    startTimer(Timer::PigTimeLimit);
    if (race_.settings.realTimePig) {
        race_.armed = Weapon::None;
        backToMoving();
    }
}

Task<> Board::pigStep()
{
    Pig& pig = *race_.pig;
    pig.velocity.x = nextSpeed(pig.velocity.x, random_);
    pig.velocity.y = nextSpeed(pig.velocity.y, random_);
    stopTimer(Timer::PigStep);
    pig.node += pig.velocity;
    const int owner = pig.owner;

    if (!race_.onBoard(pig.node)) {
        race_.pig.reset();
        s_.statusLine = "Свин сгинул! Игрок продолжает ход...";
        stopTimer(Timer::PigTimeLimit);
        --race_.racers[owner].pigs;
        race_.armed = Weapon::None;
        backToMoving();
        co_return;
    }

    // Everybody next to the pig is hit, its owner and the current player included.
    const Point at = pig.node;
    std::string wounded, killed;
    bool anyHit = false;
    bool currentKilled = false;
    for (int i = 0; i < race_.playerCount(); ++i) {
        Racer& r = race_.racers[i];
        if (!r.alive || !isNeighbourOrSame(r.position, at)) {
            continue;
        }
        if (!anyHit) {
            // It explodes here: its time limit cannot end it a second time while the boxes
            // of this explosion wait.
            anyHit = true;
            race_.pig->running = false;
            stopTimer(Timer::PigTimeLimit);
            stopTimer(Timer::PigStep);
        }
        r.lives = static_cast<int16_t>(r.lives - 4);
        if (r.lives > 0) {
            wounded += r.name + "; ";
            continue;
        }
        r.alive = false;
        if (i == race_.current) {
            // His shell or rocket in flight stops with him: it would fly on, and be paid
            // for, in the turn of the player who takes over.
            stopTimer(Timer::Projectile);
        }
        deadMarkWithCross(r.position, s_.drawing.lastFill());
        killed += r.name + "; ";
        refreshRoster(); // as before every kill's announcement
        co_await announceKill(i);
        if (i == race_.current) {
            // The next player takes over at once, without the pause between turns.
            race_.weaponUsed = false;
            race_.pig->exploding = true;
            startTimer(Timer::PigExplosion);
            race_.current = race_.nextAlive(race_.current).value_or(race_.current);
            currentKilled = true;
        }
    }

    if (!anyHit) {
        startTimer(Timer::PigStep);
        co_return;
    }

    race_.pig->exploding = true;
    startTimer(Timer::PigExplosion);
    refreshRoster();
    co_await ask(Icon::Information, std::string("Последствия нашествия свина:") + kBlankLine +
                                        "Ранены: " + wounded + kCrLf + "Убиты: " + killed);
    race_.pig.reset();
    race_.armed = Weapon::None;
    --race_.racers[owner].pigs;
    backToMoving();
    if (currentKilled) {
        race_.weaponUsed = false; // the new current player has not used a weapon yet
    }
}

void Board::pigTimeLimit()
{
    if (!race_.pig || !race_.pig->running) {
        return;
    }
    s_.statusLine = "Время СВИНА вышло... Игрок продолжает ход...";
    --race_.racers[race_.pig->owner].pigs;
    stopTimer(Timer::PigStep);
    race_.pig.reset();
    race_.armed = Weapon::None;
    stopTimer(Timer::PigTimeLimit);
    backToMoving();
}

} // namespace game
