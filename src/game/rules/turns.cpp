/*
 * Carries a race from key to key and from turn to turn. prepare() clears the board and leads into
 * the placement or, through beginRacing(), into the race; handleKey() then sorts a key into a
 * cancel, a placement step, a move or a shot. The keyboard lock ties these together: handleKey()
 * is entered locked, and each way out frees it or leaves that to the rule it started. beginTurn()
 * gives the next player his keys, and watchdogTick() ends a lock that lasts too long.
 */
#include "turns.h"

#include "announcements.h"
#include "game/texts.h"
#include "markers.h"
#include "mines.h"
#include "moves.h"
#include "pig.h"
#include "placement.h"
#include "projectiles.h"
#include "weapons.h"

namespace game::rules {

namespace {

// Ticks in a row with the keyboard locked before watchdogTick() acts: the 59th still returns, the
// 60th frees the keys.
constexpr int kWatchdogTicks = 60;

void beginRacing(Context& c)
{
    Race& race = c.race;
    c.shown.turnLineVisible = true;
    // A race read from a file may have mines laid already.
    for (const Racer& r : race.racers) {
        for (const std::optional<Point>& mine : r.laidMines) {
            if (mine) {
                c.shown.drawing.add(MineStamp{*mine});
            }
        }
    }
    for (int i = 0; i < race.playerCount(); ++i) {
        drawMarker(c, i);
    }
    c.startTimer(Timer::Blink);
    noteStatus(c); // the taunt about the first to move
    refreshRoster(c);
    showMoveFrame(c, race.current);
    // Undoes the lock from prepare(). The watchdog starts after it, with lockedTicks at 0, so the
    // setup does not count as locked time.
    race.keyboard = Keyboard::Free;
    c.startTimer(Timer::Watchdog);
}

const char* cancelQuestion(Weapon armed)
{
    switch (armed) {
    case Weapon::Bazooka:
        return QT_TRANSLATE_NOOP("game", "Вы уверены, что хотите отменить выстрел?");
    case Weapon::Mine:
        return QT_TRANSLATE_NOOP("game", "Вы уверены, что хотите отменит установку мины?");
    case Weapon::Pig:
        return QT_TRANSLATE_NOOP("game", "Вы уверены, что хотите отменить запуск СВИНа?");
    case Weapon::Rocket:
        return QT_TRANSLATE_NOOP("game", "Вы уверены, что хотите отменить запуск ракеты?");
    case Weapon::None:
        break;
    }
    return "";
}

// Esc is tried in this order: drop the armed weapon, give up the race, or, during placement with
// nothing armed, just free the keyboard. A No to the weapon question leaves it armed, so the next
// direction key can still fire it.
Task<> cancelKey(Context& c)
{
    Race& race = c.race;
    if (race.armed != Weapon::None) {
        const Answer a = co_await c.askMover(Icon::Information,
                                             Text::of(cancelQuestion(race.armed)), Buttons::YesNo);
        if (a == Answer::Yes) {
            c.shown.statusLine =
                Text::of(QT_TRANSLATE_NOOP("game", "Игрок передумал....и продолжает ход..."));
            race.armed = Weapon::None;
            backToMoving(c);
            // Has to follow backToMoving(), which marks the weapon as used unless the pig runs in
            // real time. A cancelled weapon was never fired, so the player may arm again this
            // turn.
            race.weaponUsed = false;
        }
        race.keyboard = Keyboard::Free;
        co_return;
    }
    if (!race.placing) {
        const Answer a =
            co_await c.ask(Icon::Information,
                           Text::of(QT_TRANSLATE_NOOP(
                               "game", "Вы уверены,  что хотите прекратить эту гонку?\r\n\r\nПри "
                                       "выборе утвердительного ответа вы попадете в начальный "
                                       "экран настроек.")),
                           Buttons::YesNo);
        race.keyboard = Keyboard::Free;
        if (a == Answer::Yes) {
            co_await c.abandonRace();
        }
        co_return;
    }
    race.keyboard = Keyboard::Free;
}

} // namespace

Task<> prepare(Context& c)
{
    c.shown.lockedTicks = 0;
    c.race.keyboard = Keyboard::Locked;
    refreshPanel(c);
    c.shown.whitePhaseShown = false;
    c.shown.drawing.clear(); // the grid and, when on, the field show from here on
    if (c.race.placing) {
        c.shown.phase = BoardPhase::Placing;
        co_await announcePlacement(c);
        co_return;
    }
    c.shown.phase = BoardPhase::Racing;
    beginRacing(c);
}

Task<> handleKey(Context& c, int code)
{
    Race& race = c.race;
    // Arrows steer only the placement, where they become digits and take the digit branch below;
    // in a race they are dropped.
    if (isArrowKey(code)) {
        if (!race.placing) {
            race.keyboard = Keyboard::Free;
            co_return;
        }
        code = digitOfArrow(code);
    }
    if (code == kEnter) {
        if (race.placing) {
            co_await fixPlacement(c);
        }
        race.keyboard = Keyboard::Free;
        co_return;
    }
    if (code == kEsc) {
        co_await cancelKey(c);
        co_return;
    }
    Point key;
    if (code == kSpace) {
        race.keyboard = Keyboard::Free;
        if (race.placing) {
            co_return;
        }
    } else if (isDigitKey(code)) {
        key = keyDirection(code);
    } else {
        race.keyboard = Keyboard::Free;
        co_return;
    }

    // Keys ignored above have returned before this, so they leave the frame blinking. From here
    // on, a path that lets the player try again must restore both, as the refusal at the end does.
    c.stopTimer(Timer::Blink);
    c.shown.moveFrame.reset();

    if (race.placing) {
        co_await movePlacementMarker(c, key);
        race.keyboard = Keyboard::Free;
        co_return;
    }

    switch (race.armed) {
    case Weapon::None: {
        const int p = race.current;
        c.shown.drawing.add(
            Disc{race.racers[p].position, DiscSize::Marker, playerColor(p), kWhite});
        c.shown.whitePhaseShown = true;
        if (race.aliveCount() == 0) {
            co_await announce(c, Icon::None,
                              Text::of(QT_TRANSLATE_NOOP("game", "Все игроки сдохли!")),
                              involving(p));
            // Does not come back: endRace() leads to Forever, so nothing below looks for a current
            // racer when everybody is dead.
            co_await c.endRace(RaceEnd::NobodyLeft);
        }
        if (!race.currentRacer().alive) {
            handTurnOn(c);
        }
        race.currentRacer().moved = true;
        co_await move(c, race.current, key);
        co_return;
    }
    case Weapon::Bazooka:
        if (key == Point{}) {
            break; // refused below
        }
        co_await fireBazooka(c, key);
        co_return;
    case Weapon::Mine:
        layMine(c, key);
        co_return;
    case Weapon::Pig:
        // Space has freed the keyboard further up and is a valid key for the pig, so the lock is
        // set again before the launch.
        race.keyboard = Keyboard::Locked;
        launchPig(c, key);
        co_return;
    case Weapon::Rocket:
        // A diagonal needs both parts non-zero: (1, 0) is refused, (1, -1) flies.
        if (key.x == 0 || key.y == 0) {
            break; // refused below
        }
        co_await fireRocket(c, key);
        co_return;
    }

    // A refused direction: the weapon stays armed and the player tries another key.
    co_await c.askMover(
        Icon::Information,
        Text::of(race.armed == Weapon::Bazooka
                     ? QT_TRANSLATE_NOOP("game", "Вы не можете выстрелить в себя! "
                                                 "Нажмите любую клавишу, кроме 5 (или "
                                                 "пробела)")
                     : QT_TRANSLATE_NOOP("game", "Вы не можете нажать эту клавишу, т.к. "
                                                 "ракета летает только по диагонали!")));
    showAimFrame(c);
    race.keyboard = Keyboard::Free;
    c.startTimer(Timer::Blink);
}

void beginTurn(Context& c)
{
    // backToMoving() holds back the frame, the blink and the keys while this timer runs, so it
    // stops before the new turn is set up.
    c.stopTimer(Timer::TurnPause);
    const Racer& r = c.race.currentRacer();
    c.shown.turnLine = Text::of(QT_TRANSLATE_NOOP("game", "Ходит игрок : %1"), r.name);
    refreshPanel(c);
    tellTaunt(c, r.name);
    noteStatus(c);
    c.race.keyboard = Keyboard::Free;
    showMoveFrame(c, c.race.current);
    c.startTimer(Timer::Blink);
    c.race.weaponUsed = false;
    c.shown.weaponControlsEnabled = true;
}

Task<> watchdogTick(Context& c)
{
    // One tick with the keys free starts the count over, so short locks do not add up.
    if (!c.race.keyboardLocked()) {
        c.shown.lockedTicks = 0;
        co_return;
    }
    if (++c.shown.lockedTicks < kWatchdogTicks) {
        co_return;
    }
    // The keys are freed before the box is awaited, so the way out of the lock does not depend on
    // its answer.
    c.stopTimer(Timer::Watchdog);
    c.race.keyboard = Keyboard::Free;
    c.shown.lockedTicks = 0;
    co_await announce(
        c, Icon::Information,
        Text::of(QT_TRANSLATE_NOOP("game", "Было обнаружено, что в течение минуты "
                                           "клавиатура была заблокирована. Сейчас игра "
                                           "может быть успешно продолжена.")),
        Involved::everyone(), Text::of(QT_TRANSLATE_NOOP("game", "Системная защита")));
}

} // namespace game::rules
