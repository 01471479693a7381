// Arming a weapon, the weapon window's view, the way back to moving, and laying mines.
#include "board.h"

namespace game {

WeaponWindowView weaponWindowView(const Race& race, std::optional<int> preview)
{
    int shown = preview.value_or(race.current);
    if (shown < 0 || shown >= race.playerCount()) {
        shown = race.current;
    }
    const Racer& p = race.racers[shown];

    WeaponWindowView v;
    if (race.weaponUsed) {
        v.weaponsEnabled = false;
        v.message = "Оружие недоступно, т.к. игрок уже им воспользовался";
    } else if (p.moved) {
        v.message = "Выберите оружие с нажатием соответствующей кнопки";
    } else {
        v.weaponsEnabled = false;
        v.message = "Игрок ходит первый раз, поэтому оружие недоступно";
    }
    if (race.armed != Weapon::None) {
        v.weaponsEnabled = false;
        v.message = "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.";
    }
    if (preview) {
        v.weaponsEnabled = false;
        v.message = "Просмотр оружия игрока";
    }
    v.frameCaption = "Состояние игрока " + p.name;
    v.lives = p.lives;
    v.shells = p.shells;
    v.mines = p.mines;
    v.pigs = p.pigs;
    v.rockets = p.rockets;
    v.bazookaEnabled = p.shells > 0;
    v.mineEnabled = p.mines > 0;
    v.pigEnabled = p.pigs > 0;
    v.rocketEnabled = p.rockets > 0;
    return v;
}

void Board::chooseWeapon(Weapon weapon)
{
    if (!takesInput() || weapon == Weapon::None) {
        return;
    }
    // The same conditions as the window's buttons, for anyone who presses them in its stead.
    const WeaponWindowView v = weaponWindowView();
    const bool stocked = (weapon == Weapon::Bazooka && v.bazookaEnabled) ||
                         (weapon == Weapon::Mine && v.mineEnabled) ||
                         (weapon == Weapon::Pig && v.pigEnabled) ||
                         (weapon == Weapon::Rocket && v.rocketEnabled);
    if (!v.weaponsEnabled || !stocked) {
        return;
    }
    race_.armed = weapon;
    applyArmedWeapon();
    driveComputer(); // a computer that armed it aims it next
}

void Board::applyArmedWeapon()
{
    s_.moveFrame.reset();
    if (race_.armed != Weapon::Mine) {
        stopTimer(Timer::Projectile);
    }
    showAimFrame();
    switch (race_.armed) {
    case Weapon::Bazooka:
        s_.statusLine = "Игрок стреляет из ружья!";
        break;
    case Weapon::Mine:
        s_.statusLine = "Игрок закладывает мину! Берегись!";
        break;
    case Weapon::Pig:
        s_.statusLine = "Осторожно! Игрок выпускает Свинью!";
        break;
    case Weapon::Rocket:
        s_.statusLine = "Игрок запускает ракету!";
        break;
    case Weapon::None:
        break;
    }
}

void Board::backToMoving()
{
    if (race_.settings.realTimePig) {
        race_.weaponUsed = false;
    } else {
        stopTimer(Timer::PigStep);
        race_.weaponUsed = true;
    }
    stopTimer(Timer::Projectile);
    race_.shell.reset();
    if (race_.rocket) {
        race_.rocket->flying = false; // a rocket stopped in flight stays where it was
        race_.rocket->steps = 0;
    }
    s_.moveFrame.reset();
    if (s_.timerRunning(Timer::TurnPause)) {
        // A real-time pig ended while the turn changes: the pause's end shows the next
        // player's frame, starts his blink and gives him the keys; a key taken now would move
        // him before his turn.
        return;
    }
    showMoveFrame(race_.current);
    startTimer(Timer::Blink);
    race_.keyboard = Keyboard::Free;
}

void Board::layMine(Point direction)
{
    Racer& r = race_.currentRacer();
    if (r.mines == 2 || r.mines == 1) {
        const Point at = r.position + direction;
        r.laidMines[2 - r.mines] = at;
        s_.drawing.add(MineStamp{at});
        --r.mines;
    }
    race_.armed = Weapon::None;
    backToMoving();
}

} // namespace game
