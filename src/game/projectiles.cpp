// The bazooka's shell and the rocket: the launch, one step per tick, the hits.
#include "board.h"

#include "texts.h"

namespace game {

namespace {
constexpr int kShellLastStep = 14;  // steps after the first: the shell tests 15 nodes
constexpr int kRocketLastStep = 17; // the rocket 18
} // namespace

// The first step is taken at once, without waiting for the timer; it tests the node next to the
// shooter, not his own.
Task<> Board::fireBazooka(Point direction)
{
    race_.shell = Shell{race_.currentRacer().position, direction, 0};
    co_await shellStep();
}

Task<> Board::shellStep()
{
    Shell& shell = *race_.shell;
    // Kept from before the boxes: a real-time pig can hand the turn on while one is open, and
    // race_.current would then charge the wrong player.
    const int shooter = race_.current;
    const Point next = shell.node + shell.direction;
    // Leaving the board and running out of range are the same miss, and it costs a shell too. The
    // test comes before the move, so the shell's node never lies off the board.
    if (!race_.onBoard(next) || shell.steps > kShellLastStep) {
        s_.statusLine = "Промах! Игрок продолжает ход...";
        --race_.racers[shooter].shells;
        race_.armed = Weapon::None;
        backToMoving();
        co_return;
    }
    shell.node = next;

    for (int i = 0; i < race_.playerCount(); ++i) {
        Racer& target = race_.racers[i];
        // The shell needs an exact match with the node, unlike the rocket, which also hits
        // neighbours. The first player found ends the flight.
        if (i == shooter || !target.alive || target.position != next) {
            continue;
        }
        stopTimer(Timer::Projectile);
        s_.statusLine = "Попадание!!! Игрок продолжает ход...";
        --target.lives;
        refreshRoster();
        race_.armed = Weapon::None;
        backToMoving();
        co_await ask(Icon::Exclamation, std::string("Уведомление.") + kCrLf +
                                            "В результате артобстрела был подбит игрок " +
                                            target.name + "....");
        // A shell takes one life, so a living player with 1 left lands exactly on 0. He is tested
        // for being alive again because the pig may have killed him while the box was open; he
        // must not be announced twice.
        if (target.lives == 0 && target.alive) {
            target.alive = false;
            s_.drawing.add(
                Disc{target.position, DiscSize::DeadMark, kShotDeadOutline, s_.drawing.lastFill()});
            refreshRoster();
            co_await ask(Icon::Exclamation, ".... и забит!");
            co_await announceKill(i);
        }
        // The one who fired pays, even if the turn has moved on during the boxes.
        --race_.racers[shooter].shells;
        co_return;
    }
    startTimer(Timer::Projectile, kShellStepMs);
}

Task<> Board::fireRocket(Point direction)
{
    // Keeps at most one stopped rocket per direction: the new one replaces its namesake in the
    // list. A stopped rocket still in race_.rocket moves to the list if it points elsewhere;
    // otherwise the assignment below simply overwrites it.
    std::erase_if(s_.stoppedRockets, [&](const Rocket& r) { return r.direction == direction; });
    if (race_.rocket && !race_.rocket->flying && race_.rocket->direction != direction) {
        s_.stoppedRockets.push_back(*race_.rocket);
    }
    race_.rocket = Rocket{race_.currentRacer().position, direction, 0, true};
    co_await rocketStep();
}

Task<> Board::rocketStep()
{
    Rocket& rocket = *race_.rocket;
    const int shooter = race_.current;
    // A copy, because the loop goes on comparing with it after the first hit has reset
    // race_.rocket and left the reference dangling.
    const Point next = rocket.node + rocket.direction;
    rocket.node = next;
    if (!race_.onBoard(next) || rocket.steps > kRocketLastStep) {
        s_.statusLine = "Промах! Игрок продолжает ход...";
        race_.rocket.reset();
        race_.armed = Weapon::None;
        --race_.racers[shooter].rockets;
        backToMoving();
        co_return;
    }

    // Everybody on the rocket's node or next to it is hit, each in turn.
    bool hit = false;
    for (int i = 0; i < race_.playerCount(); ++i) {
        Racer& target = race_.racers[i];
        if (i == shooter || !target.alive || !isNeighbourOrSame(target.position, next)) {
            continue;
        }
        s_.statusLine = "Попадание!!! Игрок продолжает ход...";
        target.lives = static_cast<int16_t>(target.lives - 2);
        refreshRoster();
        race_.armed = Weapon::None;
        race_.rocket.reset();
        // One rocket is paid for however many it hits, and before the first box opens. With three
        // players in reach, rockets drops by 1, not 3.
        if (!hit) {
            --race_.racers[shooter].rockets;
            hit = true;
        }
        backToMoving();
        co_await ask(Icon::Exclamation, std::string("Уведомление.") + kCrLf +
                                            "В результате ракетно-бомбового удара был подбит игрок " +
                                            target.name + "....");
        // Two lives go at once, so the count can pass zero: 3 becomes 1 and he lives on, 1 becomes
        // -1 and he dies. Hence <= where the shell tests for 0.
        if (target.lives <= 0 && target.alive) {
            target.alive = false;
            s_.drawing.add(
                Disc{target.position, DiscSize::DeadMark, kShotDeadOutline, s_.drawing.lastFill()});
            refreshRoster();
            co_await ask(Icon::Exclamation, "....Он не избежал смертельного чмана !");
            co_await announceKill(i);
        }
    }
    // Only a rocket that hit nobody flies on; after a hit there is none left to step.
    if (!hit) {
        startTimer(Timer::Projectile, kRocketStepMs);
    }
}

} // namespace game
