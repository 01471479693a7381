#include "computer.h"

#include "game/ai/ai.h"

namespace game::rules {

bool computerToMove(const Race& race, const BoardState& shown)
{
    if (shown.phase == BoardPhase::Closed || !race.settings.isComputer(race.current)) {
        return false;
    }
    if (shown.phase == BoardPhase::Placing) {
        return race.placing;
    }
    return shown.phase == BoardPhase::Racing && race.currentRacer().alive;
}

bool computerToAct(const Context& c)
{
    if (!c.takesInput() || c.race.keyboardLocked() || c.shown.held ||
        !computerToMove(c.race, c.shown)) {
        return false;
    }
    return c.shown.phase == BoardPhase::Racing || c.shown.placementAnnounced;
}

void forgetTurn(const Race& race, const BoardState& shown, ComputerMemory& memory)
{
    if (memory.armed && (*memory.armed != race.current || shown.timerRunning(Timer::TurnPause))) {
        memory.armed.reset();
    }
}

ComputerAction chooseAction(const Race& race, const BoardState& shown, ComputerMemory& memory)
{
    if (race.placing) {
        return {Weapon::None, ai::placementKey(race, shown.placementMarker)};
    }
    int lives = 0;
    for (const Racer& r : race.racers) {
        lives += r.alive ? r.lives + 100 : 0;
    }
    if (lives != memory.lives) {
        memory.lives = lives;
        memory.quietMoves = 0;
    }
    // One weapon a turn, even where the rules would let a player arm again (with the real-time
    // pig): the computer keeps to what a turn is meant to be.
    const int me = race.current;
    const ai::Decision d = ai::decide(race, memory.armed != me, memory.quietMoves);
    if (race.armed == Weapon::None && d.weapon != Weapon::None) {
        memory.armed = me; // also when the weapon window refuses it: then it moves instead
        return {d.weapon, d.key};
    }
    if (race.armed == Weapon::None) {
        ++memory.quietMoves;
    }
    return {Weapon::None, d.key};
}

} // namespace game::rules
