/*
 * Turns a timer into its log name; the switch has no default, so compilers that warn about
 * unhandled enumerators can point out a timer left out here.
 */
#include "event.h"

namespace game {

const char* timerName(Timer timer)
{
    switch (timer) {
    case Timer::Blink:
        return "Blink";
    case Timer::Explosion:
        return "Explosion";
    case Timer::TurnPause:
        return "TurnPause";
    case Timer::Watchdog:
        return "Watchdog";
    case Timer::Projectile:
        return "Projectile";
    case Timer::PigStep:
        return "PigStep";
    case Timer::PigExplosion:
        return "PigExplosion";
    case Timer::PigTimeLimit:
        return "PigTimeLimit";
    case Timer::ComputerTurn:
        return "ComputerTurn";
    case Timer::RaceOver:
        return "RaceOver";
    }
    // Reached only by a value that no case names.
    return "?";
}

} // namespace game
