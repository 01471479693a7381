#pragma once

#include "host.h"

namespace game {

// How quickly a race goes: the game's own pace, or a quicker one of ours.
enum class Pace { Classic, Quick };

// A timer's interval at that pace. The quick pace shortens the pause between turns and the
// explosions' pictures to 300 ms, lets shells, rockets and the pig go twice as fast (the pig's
// time limit with them, so that it runs as many steps) and gives a computer 250 ms an action.
// The blink, the watchdog and the won race's moment on screen keep their time.
inline constexpr int timerInterval(Timer t, Pace pace)
{
    if (pace == Pace::Classic) {
        return timerInterval(t);
    }
    constexpr int quick[kTimerCount] = {400, 300, 300, 1000, 75, 150, 300, 15000, 250, 2000};
    return quick[static_cast<int>(t)];
}

// A flight's step: the projectile timer's interval for a shell and for a rocket.
inline constexpr int shellStepMs(Pace pace)
{
    return pace == Pace::Classic ? kShellStepMs : kShellStepMs / 2;
}
inline constexpr int rocketStepMs(Pace pace)
{
    return pace == Pace::Classic ? kRocketStepMs : kRocketStepMs / 2;
}

} // namespace game
