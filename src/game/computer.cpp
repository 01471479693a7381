// Computer players on the board: a computer whose turn it is acts after a short delay, one key
// or weapon choice at a time, through the same entry points as a person's keys and buttons.
// It waits while a box is open, during the pause between turns and once the board has closed:
// then the keyboard is locked or input is not taken.
#include "ai/ai.h"
#include "board.h"

namespace game {

bool Board::computerTakesPart() const
{
    for (int i = 0; i < race_.playerCount(); ++i) {
        if (race_.settings.isComputer(i)) {
            return true;
        }
    }
    return false;
}

bool Board::humanPlays() const
{
    for (int i = 0; i < race_.playerCount(); ++i) {
        if (race_.racers[i].alive && !race_.settings.isComputer(i)) {
            return true;
        }
    }
    return false;
}

bool Board::computerToMove() const
{
    if (closed() || !race_.settings.isComputer(race_.current)) {
        return false;
    }
    if (s_.phase == BoardPhase::Placing) {
        return race_.placing;
    }
    return s_.phase == BoardPhase::Racing && race_.currentRacer().alive;
}

bool Board::computerToAct() const
{
    if (!takesInput() || race_.keyboardLocked() || !computerToMove()) {
        return false;
    }
    return s_.phase == BoardPhase::Racing || s_.placementAnnounced;
}

namespace {
// Until the new-race dialog offers the choice, every computer plays its best.
constexpr ai::Level kLevel = ai::Level::Master;
} // namespace

uint32_t Board::computerSeed(const Race& race, Random& rules)
{
    for (int i = 0; i < race.playerCount(); ++i) {
        if (race.settings.isComputer(i)) {
            return static_cast<uint32_t>(rules.uniform(0, INT32_MAX));
        }
    }
    return 0;
}

void Board::driveComputer()
{
    if (computerToAct() && !s_.timerRunning(Timer::ComputerTurn)) {
        startTimer(Timer::ComputerTurn);
    }
}

void Board::computerAct()
{
    stopTimer(Timer::ComputerTurn);
    if (!computerToAct()) {
        return;
    }
    if (race_.placing) {
        keyPressed(ai::placementKey(race_, s_.placementMarker));
        return;
    }
    const int me = race_.current;
    const ai::Decision d = ai::decide(race_, kLevel, computerMemory_[me], computerRandom_);
    if (race_.armed == Weapon::None && d.weapon != Weapon::None) {
        // When the weapon window refuses it, the seat's memory has it move next.
        chooseWeapon(d.weapon);
        return;
    }
    keyPressed(d.key);
}

} // namespace game
