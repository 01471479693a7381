#pragma once

#include "context.h"

#include <optional>
#include <string>

// The weapon window's view and arming: from his second move on, once a turn and before he
// moves, a player may arm one weapon; his next direction key fires it. Every weapon's action
// ends in backToMoving(), the one way back to the move.
namespace game::rules {

// What the weapon window shows when it opens.
struct WeaponWindowView {
    Text frameCaption;          // "Состояние игрока %1" with the player's name
    Text message;               // shown by the window's blinking line
    bool weaponsEnabled = true; // the weapon frame and its four buttons
    int lives = 0, shells = 0, mines = 0, pigs = 0, rockets = 0;
    bool bazookaEnabled = true, mineEnabled = true, pigEnabled = true, rocketEnabled = true;
    friend bool operator==(const WeaponWindowView&, const WeaponWindowView&) = default;
};
WeaponWindowView weaponWindowView(const Race& race, std::optional<int> preview);

// Whether the weapon window's button for `weapon` would arm it now.
bool mayArm(const Race& race, const BoardState& shown, Weapon weapon);
void arm(Context& c, Weapon weapon);

// The armed weapon is done with: the player makes his move.
void backToMoving(Context& c);

} // namespace game::rules
