#pragma once

// Races in which the players have made their first moves and may use their weapons, with the
// players put where a test needs them.

#include "boardfixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace gametest {

struct Placed {
    int player = 0;
    game::Point at;
    int lives = 10;
    bool alive = true;
    game::Point velocity{};
};

inline std::string shellNote(const std::string& name)
{
    return "Уведомление.\r\nВ результате артобстрела был подбит игрок " + name + "....";
}

inline std::string rocketNote(const std::string& name)
{
    return "Уведомление.\r\nВ результате ракетно-бомбового удара был подбит игрок " + name + "....";
}

inline std::string pigSummary(const std::string& wounded, const std::string& killed)
{
    return "Последствия нашествия свина:\r\n\r\nРанены: " + wounded + "\r\nУбиты: " + killed;
}

template <typename M> std::vector<M> marksOf(const game::Drawing& d)
{
    std::vector<M> out;
    for (const game::Mark& m : d.marks()) {
        if (const M* x = std::get_if<M>(&m)) {
            out.push_back(*x);
        }
    }
    return out;
}

inline std::vector<game::Disc> deadMarks(const game::Drawing& d)
{
    std::vector<game::Disc> out;
    for (const game::Disc& disc : marksOf<game::Disc>(d)) {
        if (disc.size == game::DiscSize::DeadMark) {
            out.push_back(disc);
        }
    }
    return out;
}

class WeaponTest : public BoardTest {
  protected:
    // Starts a race in which every player has made his first move; the listed players stand
    // where listed, the others on their start nodes. `more` may change the race further.
    void startWith(const game::RaceSettings& settings, const std::vector<Placed>& placed,
                   const std::function<void(game::Race&)>& more = {}, uint32_t seed = 1)
    {
        startRace(settings, placement(placed, more), seed);
    }

    static std::function<void(game::Race&)> placement(std::vector<Placed> placed,
                                                      std::function<void(game::Race&)> more)
    {
        return [placed = std::move(placed), more = std::move(more)](game::Race& r) {
            for (game::Racer& racer : r.racers) {
                racer.moved = true;
            }
            for (const Placed& p : placed) {
                game::Racer& racer = r.racers[p.player];
                racer.position = p.at;
                racer.lives = static_cast<int16_t>(p.lives);
                racer.alive = p.alive;
                racer.velocity = p.velocity;
            }
            if (more) {
                more(r);
            }
        };
    }

    void arm(game::Weapon w)
    {
        board->handle(game::WeaponChosen{w});
        ASSERT_EQ(race().armed, w) << "the weapon was not armed";
    }

    // Ticks the projectile timer until the flight is over, checking the interval of every
    // restart; returns the number of ticks.
    int fly(int intervalMs)
    {
        int ticks = 0;
        while (host.isRunning(game::Timer::Projectile) && ticks < 100) {
            EXPECT_EQ(host.intervalOf(game::Timer::Projectile), intervalMs) << "tick " << ticks;
            tick(game::Timer::Projectile);
            ++ticks;
        }
        return ticks;
    }

    // The current player makes his move with `moveKey`, every other living player stays
    // where his velocity takes him with '5', and the turn is back with the current player.
    void playRound(int moveKey)
    {
        const int me = race().current;
        key(moveKey);
        ASSERT_FALSE(boxOpen()) << topBox().text;
        endPause();
        while (race().current != me) {
            key('5');
            ASSERT_FALSE(boxOpen()) << topBox().text;
            endPause();
        }
    }

    // What every end of a weapon's action leaves: the same player makes his move now.
    void expectBackToMoving(bool weaponUsed = true)
    {
        const game::Racer& me = race().currentRacer();
        EXPECT_EQ(race().armed, game::Weapon::None);
        EXPECT_EQ(race().keyboard, game::Keyboard::Free);
        EXPECT_EQ(race().weaponUsed, weaponUsed);
        EXPECT_FALSE(race().shell.has_value());
        EXPECT_FALSE(host.isRunning(game::Timer::Projectile));
        EXPECT_TRUE(host.isRunning(game::Timer::Blink));
        EXPECT_EQ(state().moveFrame, std::optional<game::Point>(me.position + me.velocity))
            << "the move-choice frame is back";
    }

    // The pig's rule for one axis: beyond 3 cells a step it is slowed first, then it is one
    // cell slower or faster by one draw.
    static int32_t pigSpeed(int32_t v, game::Random& r)
    {
        v = std::clamp(v, -3, 3);
        return r.unit() < 0.5 ? v - 1 : v + 1;
    }

    // The pig's velocity after its first step when it is launched in `direction` in a race
    // started with these settings, arrangement and seed, nothing else drawing from the random
    // source before that step. Where the players stand does not change what the start draws
    // (who is alive does), so `arrange` may leave out the places that depend on the answer.
    game::Point firstPigVelocity(const game::RaceSettings& settings,
                                 const std::vector<Placed>& arrange, game::Point direction,
                                 const std::function<void(game::Race&)>& more = {},
                                 uint32_t seed = 1)
    {
        startWith(settings, arrange, more, seed);
        game::Random copy = board->random();
        const int32_t vx = pigSpeed(direction.x, copy);
        const int32_t vy = pigSpeed(direction.y, copy);
        board.reset();
        host = FakeHost{};
        return {vx, vy};
    }
};

} // namespace gametest
