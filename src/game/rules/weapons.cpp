/*
 * Decides when a weapon may be armed, arms it, and gives the move back once it is done with.
 * weaponWindowView() derives the message, the stock and the buttons from the race and the
 * previewed seat; mayArm() asks that same view, so the two cannot disagree. arm() marks the weapon
 * and shows the aim frame, the next direction key fires it, and backToMoving() clears the flight
 * and returns the move frame and the keys.
 */
#include "weapons.h"

#include "markers.h"

namespace game::rules {

WeaponWindowView weaponWindowView(const Race& race, std::optional<int> preview)
{
    int shown = preview.value_or(race.current);
    // A preview of a seat that does not exist falls back to the current player's figures, yet
    // still counts as a preview below, so the buttons stay off. With 4 players, -1 and 4 fall back
    // while 3 is shown.
    if (shown < 0 || shown >= race.playerCount()) {
        shown = race.current;
    }
    const Racer& p = race.racers[shown];

    WeaponWindowView v;
    if (race.weaponUsed) {
        v.weaponsEnabled = false;
        v.message = Text::of(
            QT_TRANSLATE_NOOP("game", "Оружие недоступно, т.к. игрок уже им воспользовался"));
    } else if (p.moved) {
        v.message = Text::of(
            QT_TRANSLATE_NOOP("game", "Выберите оружие с нажатием соответствующей кнопки"));
    } else {
        v.weaponsEnabled = false;
        v.message = Text::of(
            QT_TRANSLATE_NOOP("game", "Игрок ходит первый раз, поэтому оружие недоступно"));
    }
    // Later checks overwrite earlier ones, so their order is the priority: a preview beats an
    // armed weapon, which beats a used one or a first move.
    if (race.armed != Weapon::None) {
        v.weaponsEnabled = false;
        v.message = Text::of(QT_TRANSLATE_NOOP(
            "game", "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне."));
    }
    if (preview) {
        v.weaponsEnabled = false;
        v.message = Text::of(QT_TRANSLATE_NOOP("game", "Просмотр оружия игрока"));
    }
    v.frameCaption = Text::of(QT_TRANSLATE_NOOP("game", "Состояние игрока %1"), p.name);
    v.lives = p.lives;
    v.shells = p.shells;
    v.mines = p.mines;
    v.pigs = p.pigs;
    v.rockets = p.rockets;
    // Stock alone sets these four; weaponsEnabled is a separate gate, and mayArm() wants both.
    v.bazookaEnabled = p.shells > 0;
    v.mineEnabled = p.mines > 0;
    v.pigEnabled = p.pigs > 0;
    v.rocketEnabled = p.rockets > 0;
    return v;
}

bool mayArm(const Race& race, const BoardState& shown, Weapon weapon)
{
    // The same conditions as the window's buttons, for anyone who presses them in its stead.
    const WeaponWindowView v = weaponWindowView(race, shown.preview);
    const bool stocked = (weapon == Weapon::Bazooka && v.bazookaEnabled) ||
                         (weapon == Weapon::Mine && v.mineEnabled) ||
                         (weapon == Weapon::Pig && v.pigEnabled) ||
                         (weapon == Weapon::Rocket && v.rocketEnabled);
    return v.weaponsEnabled && stocked;
}

void arm(Context& c, Weapon weapon)
{
    c.race.armed = weapon;
    c.shown.moveFrame.reset();
    if (weapon != Weapon::Mine) {
        c.stopTimer(Timer::Projectile);
    }
    showAimFrame(c);
    switch (weapon) {
    case Weapon::Bazooka:
        c.shown.statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Игрок стреляет из ружья!"));
        break;
    case Weapon::Mine:
        c.shown.statusLine =
            Text::of(QT_TRANSLATE_NOOP("game", "Игрок закладывает мину! Берегись!"));
        break;
    case Weapon::Pig:
        c.shown.statusLine =
            Text::of(QT_TRANSLATE_NOOP("game", "Осторожно! Игрок выпускает Свинью!"));
        break;
    case Weapon::Rocket:
        c.shown.statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Игрок запускает ракету!"));
        break;
    case Weapon::None:
        break;
    }
}

void backToMoving(Context& c)
{
    Race& race = c.race;
    // With a real-time pig its step timer runs on and the weapon counts as unused. Otherwise the
    // pig's steps stop here and the weapon is spent until beginTurn() or a cancel resets the flag.
    if (race.settings.realTimePig) {
        race.weaponUsed = false;
    } else {
        c.stopTimer(Timer::PigStep);
        race.weaponUsed = true;
    }
    c.stopTimer(Timer::Projectile);
    race.shell.reset();
    if (race.rocket) {
        race.rocket->flying = false; // a rocket stopped in flight stays where it was
        race.rocket->steps = 0;
    }
    c.shown.moveFrame.reset();
    if (c.shown.timerRunning(Timer::TurnPause)) {
        // A real-time pig ended while the turn changes: the pause's end shows the next
        // player's frame, starts his blink and gives him the keys; a key taken now would move
        // him before his turn.
        return;
    }
    showMoveFrame(c, race.current);
    c.startTimer(Timer::Blink);
    race.keyboard = Keyboard::Free;
}

} // namespace game::rules
