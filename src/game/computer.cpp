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

void Board::driveComputer()
{
    // A new turn (or the pig's handing on) frees the weapons again.
    if (computer_.armed &&
        (*computer_.armed != race_.current || s_.timerRunning(Timer::TurnPause))) {
        computer_.armed.reset();
    }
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
    int lives = 0;
    for (const Racer& r : race_.racers) {
        lives += r.alive ? r.lives + 100 : 0;
    }
    if (lives != computer_.lives) {
        computer_.lives = lives;
        computer_.quietMoves = 0;
    }
    // One weapon a turn, even where the rules would let a player arm again (with the real-time
    // pig): the computer keeps to what a turn is meant to be.
    const int me = race_.current;
    const ai::Decision d = ai::decide(race_, computer_.armed != me, computer_.quietMoves);
    if (race_.armed == Weapon::None && d.weapon != Weapon::None) {
        computer_.armed = me; // also when the weapon window refuses it: then it moves instead
        chooseWeapon(d.weapon);
        return;
    }
    if (race_.armed == Weapon::None) {
        ++computer_.quietMoves;
    }
    keyPressed(d.key);
}

} // namespace game
