/*
 * Decides when a computer seat may act and what it does. computerToMove() tells whether the turn
 * is a computer's, computerToAct() adds that nothing holds the board up, and chooseAction() picks
 * one key or weapon with the ai's help. chosenNode() turns the choice kept in the board's state
 * into the node to show.
 */
#include "computer.h"

namespace game::rules {

bool computerToMove(const Race& race, const BoardState& shown)
{
    if (shown.phase == BoardPhase::Closed || !race.playedByComputer(race.current)) {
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

namespace {
ai::Level levelOf(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner:
        return ai::Level::Beginner;
    case ComputerLevel::Amateur:
        return ai::Level::Amateur;
    case ComputerLevel::Master:
        break;
    }
    return ai::Level::Master;
}
} // namespace

std::optional<Point> chosenNode(const Race& race, const BoardState& shown)
{
    const std::optional<ComputerChoice>& choice = shown.computerChoice;
    // A choice left from another seat's turn is ignored, and so is one that picks a weapon, as it
    // has no node to show.
    if (!choice || choice->player != race.current || choice->action.weapon != Weapon::None) {
        return std::nullopt;
    }
    const int key = choice->action.key;
    if (race.placing) {
        // A digit moves the disc one step from the marker; with another key it goes where the
        // marker is.
        return isDigitKey(key) ? shown.placementMarker + keyDirection(key) : shown.placementMarker;
    }
    if (!isDigitKey(key)) {
        return std::nullopt;
    }
    if (race.armed != Weapon::None) {
        return race.currentRacer().position + keyDirection(key);
    }
    return ai::destination(race, {Weapon::None, key});
}

// The XOR makes this seed differ from the race's, yet the same race seed still gives the same one.
Computers::Computers(uint32_t raceSeed) : random(raceSeed ^ 0x5bd1e995u) {}

ComputerAction chooseAction(const Race& race, const BoardState& shown, Computers& computers)
{
    if (race.placing) {
        return {Weapon::None, ai::placementKey(race, shown.placementMarker)};
    }
    const ai::Decision d = ai::decide(race, levelOf(race.settings.computerLevel),
                                      computers.seats[race.current], computers.random);
    // A shot takes two calls: the first returns the weapon, and once it is armed the next decides
    // again and returns only a key.
    if (race.armed == Weapon::None && d.weapon != Weapon::None) {
        return {d.weapon, d.key}; // when the weapon window refuses it, the seat moves next
    }
    return {Weapon::None, d.key};
}

} // namespace game::rules
