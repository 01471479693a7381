#pragma once

// A race in which the current player has made his first move and can arm weapons.

#include "boardfixture.h"

#include <tuple>
#include <vector>

namespace game::test {

struct Placed {
    int player;
    int32_t x, y;
    bool alive = true;
    int16_t lifes = 10;
};

class WeaponTest : public BoardTest {
  protected:
    void arm(int32_t mode)
    {
        race.G[race.CurG].Moved = true;
        board->armWeapon(mode);
        host.clearLog();
    }

    void place(const std::vector<Placed>& players)
    {
        for (const Placed& p : players) {
            put(p.player, p.x, p.y);
            race.G[p.player].Alive = p.alive;
            race.G[p.player].Lifes = p.lifes;
        }
    }

    // Ticks the step timer until the projectile is done; returns the number of ticks.
    int fly()
    {
        int ticks = 0;
        while (running(Timer::WaitTimer) && ticks < 100) {
            board->onTimer(Timer::WaitTimer);
            ++ticks;
        }
        return ticks;
    }

    std::vector<int> intervalsOf(Timer t) const
    {
        std::vector<int> out;
        for (const TimerCall& c : host.started) {
            if (c.timer == t) {
                out.push_back(c.intervalMs);
            }
        }
        return out;
    }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> out;
        for (const Box& b : host.boxes) {
            out.push_back(b.text);
        }
        return out;
    }

    // What every end of a weapon's action leaves behind, the real-time pig being off.
    void expectBackToMoving()
    {
        EXPECT_EQ(race.WeaponMode, 0);
        EXPECT_FALSE(race.InputLock);
        EXPECT_TRUE(race.WeaponUsed);
        EXPECT_FALSE(st().shpTarg.visible);
        EXPECT_FALSE(running(Timer::WaitTimer));
        EXPECT_TRUE(running(Timer::TargTimer));
        EXPECT_EQ(std::make_tuple(race.ShotSteps, race.RocketSteps, race.ShotDX, race.ShotDY),
                  std::make_tuple(0, 0, 0, 0));
    }
};

} // namespace game::test
