// The keys of the board window, the cancel key, the start of a turn and the input watchdog.
#include "board.h"

#include "texts.h"

namespace game {

namespace {
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;
constexpr int kWatchdogTicks = 60;
} // namespace

// The lock is taken before the task starts, so a second key that comes while handleKey waits for a
// box or a move is turned away by the check above.
void Board::keyPressed(int code)
{
    if (!takesInput() || race_.keyboardLocked()) {
        return;
    }
    race_.keyboard = Keyboard::Locked;
    run(handleKey(code));
    driveComputer(); // a computer's own key: its next action
}

// Entered with the keyboard locked. Paths that end at once free it themselves; a move, a shot or a
// pig leaves that to the code it hands over to. Every return has to be checked against this when a
// branch is added, since a forgotten lock holds until the watchdog frees it.
Task<> Board::handleKey(int code)
{
    if (code == kEnter) {
        if (race_.placing) {
            co_await fixPlacement();
        }
        race_.keyboard = Keyboard::Free;
        co_return;
    }
    if (code == kEsc) {
        co_await cancelKey();
        co_return;
    }
    Point key;
    // Space leaves key at its default value, which the bazooka refuses as a shot at oneself.
    if (code == kSpace) {
        race_.keyboard = Keyboard::Free;
        if (race_.placing) {
            co_return;
        }
    } else if (isDigitKey(code)) {
        key = keyDirection(code);
    } else {
        race_.keyboard = Keyboard::Free;
        co_return;
    }

    // Blink and frame go before any action is drawn. A branch that ends without an action must
    // bring them back, as the refusal at the end does.
    stopTimer(Timer::Blink);
    s_.moveFrame.reset();

    if (race_.placing) {
        co_await movePlacementMarker(key);
        race_.keyboard = Keyboard::Free;
        co_return;
    }

    switch (race_.armed) {
    case Weapon::None: {
        const int p = race_.current;
        s_.drawing.add(Disc{race_.racers[p].position, DiscSize::Marker, playerColor(p), kWhite});
        s_.whitePhaseShown = true;
        if (race_.aliveCount() == 0) {
            co_await ask(Icon::None, "Все игроки сдохли!");
            co_await endRace();
        }
        if (!race_.currentRacer().alive) {
            // With nobody left to find, value_or keeps the present index, so current still names a
            // racer.
            race_.current = race_.nextAlive(race_.current).value_or(race_.current);
        }
        // Set after the search for a living racer, so that the mark goes to the one who really
        // moves. The weapon window offers nothing to a racer without it.
        race_.currentRacer().moved = true;
        co_await move(race_.current, key);
        co_return;
    }
    case Weapon::Bazooka:
        // break and co_return differ here: break leads to the shared refusal after the switch,
        // co_return skips it. Only the bazooka and the rocket ever break, which is why the refusal
        // can choose its text by asking for the bazooka alone.
        if (key == Point{}) {
            break; // refused below
        }
        co_await fireBazooka(key);
        co_return;
    // No unlocking is needed here: layMine disarms the weapon and calls backToMoving, which sees
    // to the frame, the blink and the keyboard.
    case Weapon::Mine:
        layMine(key);
        co_return;
    case Weapon::Pig:
        // Space has freed the keyboard above, so it is locked again for the pig.
        race_.keyboard = Keyboard::Locked;
        launchPig(key);
        co_return;
    case Weapon::Rocket:
        if (key.x == 0 || key.y == 0) {
            break; // refused below
        }
        co_await fireRocket(key);
        co_return;
    }

    // A refused direction: the weapon stays armed and the player tries another key.
    co_await ask(Icon::Information,
                 race_.armed == Weapon::Bazooka
                     ? "Вы не можете выстрелить в себя! Нажмите любую клавишу, кроме 5 (или "
                       "пробела)"
                     : "Вы не можете нажать эту клавишу, т.к. ракета летает только по "
                       "диагонали!");
    showAimFrame();
    race_.keyboard = Keyboard::Free;
    startTimer(Timer::Blink);
}

// Asks about the innermost thing that can be given up: first an armed weapon, then the race
// itself. While a start node is being chosen and no weapon is armed there is nothing to cancel,
// and only the lock is returned.
Task<> Board::cancelKey()
{
    if (race_.armed != Weapon::None) {
        const char* question = "";
        switch (race_.armed) {
        case Weapon::Bazooka:
            question = "Вы уверены, что хотите отменить выстрел?";
            break;
        case Weapon::Mine:
            question = "Вы уверены, что хотите отменит установку мины?";
            break;
        case Weapon::Pig:
            question = "Вы уверены, что хотите отменить запуск СВИНа?";
            break;
        case Weapon::Rocket:
            question = "Вы уверены, что хотите отменить запуск ракеты?";
            break;
        case Weapon::None:
            break;
        }
        // Not in the if's condition: GCC 12 miscompiles a co_await there (see confirmClose).
        const Answer a = co_await ask(Icon::Information, question, Buttons::YesNo);
        if (a == Answer::Yes) {
            s_.statusLine = "Игрок передумал....и продолжает ход...";
            // The order counts. Without a real-time pig backToMoving sets weaponUsed to true, as
            // after a real shot, so the flag is cleared after the call; the other way round, a
            // cancelled shot would use up the turn's weapon.
            race_.armed = Weapon::None;
            backToMoving();
            race_.weaponUsed = false;
        }
        race_.keyboard = Keyboard::Free;
        co_return;
    }
    if (!race_.placing) {
        const Answer a = co_await ask(
            Icon::Information,
            std::string("Вы уверены,  что хотите прекратить эту гонку?") + kBlankLine +
                "При выборе утвердительного ответа вы попадете в начальный экран настроек.",
            Buttons::YesNo);
        race_.keyboard = Keyboard::Free;
        if (a == Answer::Yes) {
            co_await endRace();
        }
        co_return;
    }
    race_.keyboard = Keyboard::Free;
}

// Ends the pause between turns. TurnPause is stopped first, because backToMoving takes a running
// pause to mean that the frame, the blink and the keyboard are still to be set up here.
void Board::beginTurn()
{
    stopTimer(Timer::TurnPause);
    const Racer& r = race_.currentRacer();
    s_.turnLine = "Ходит игрок : " + r.name;
    refreshPanel();
    tellTaunt(r.name);
    race_.keyboard = Keyboard::Free;
    showMoveFrame(race_.current);
    startTimer(Timer::Blink);
    // The new player starts with his weapon unused, but weaponWindowView still keeps the buttons
    // off until he has moved once.
    race_.weaponUsed = false;
    s_.weaponControlsEnabled = true;
}

// Counts ticks in a row with the keyboard locked, and any free tick resets the count.
Task<> Board::watchdogTick()
{
    if (!race_.keyboardLocked()) {
        s_.lockedTicks = 0;
        co_return;
    }
    // The count is raised before it is compared: at 58 it becomes 59 and the tick ends here, at 59
    // it becomes 60 and the keyboard is freed.
    if (++s_.lockedTicks < kWatchdogTicks) {
        co_return;
    }
    // Stopped before the box is awaited, so no further ticks are counted while the message is
    // open.
    stopTimer(Timer::Watchdog);
    race_.keyboard = Keyboard::Free;
    s_.lockedTicks = 0;
    co_await ask(Icon::Information,
                 "Было обнаружено, что в течение минуты клавиатура была заблокирована. Сейчас "
                 "игра может быть успешно продолжена.",
                 Buttons::Ok, "Системная защита");
}

} // namespace game
