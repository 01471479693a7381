// The key handler, the cancel key, the pause between turns and the input watchdog.
#include "board.h"
#include "texts.h"

namespace game {

namespace {
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;
} // namespace

// Works as a gate and a dispatcher: it takes the input lock, sorts the key into Enter, Esc, Space
// or a direction, and then acts by Placed and WeaponMode. A key that comes to nothing gives the
// lock back here. After SelTarget and the weapon calls this method does not release it, so that is
// left to what they set going, up to Pause_Timer at the start of the next turn.
void Board::Form_KeyPress(int code)
{
    if (closed_ || race_.InputLock) {
        return;
    }
    race_.InputLock = true;

    Direction dir;
    if (code == kEnter) {
        if (!race_.Placed) {
            SetPos();
            // The board may have closed during SetPos; the race is not touched after that.
            if (closed_) {
                return;
            }
        }
        race_.InputLock = false;
        return;
    }
    if (code == kEsc) {
        cancelKey();
        return;
    }
    // Space carries no direction: dir stays as constructed, and before placement the key does
    // nothing.
    if (code == kSpace) {
        race_.InputLock = false;
        if (!race_.Placed) {
            return;
        }
    } else if (!keyDirection(code, dir)) {
        race_.InputLock = false;
        return;
    }

    // The target must stop blinking before the key is acted on; the refusal branch below has to
    // start it again for the same reason.
    stopTimer(Timer::TargTimer);
    HideTarg();

    if (!race_.Placed) {
        ManualPos(race_.CurG, dir.offsetX(), dir.offsetY());
        if (!closed_) {
            race_.InputLock = false;
        }
        return;
    }

    if (race_.WeaponMode == 0) {
        TGamer& cur = race_.G[race_.CurG];
        s_.fillStyle = FillStyle::Solid;
        s_.fillColor = qbColor(15);
        circle(cur.CX, cur.CY, 40, race_.colorOf(race_.CurG));
        s_.Mig = true;
        if (Life(race_) == 0) {
            if (say(Icon::None, "Все игроки сдохли!")) {
                close();
            }
            return;
        }
        if (!race_.G[race_.CurG].Alive) {
            NextAlive(race_);
        }
        // G is indexed afresh because NextAlive may have moved CurG on; the reference cur would
        // still point at the earlier player. Moved matters beyond this method: the weapon manager
        // offers weapons only to a player who has it set.
        TGamer& mover = race_.G[race_.CurG];
        if (!mover.Moved) {
            mover.Moved = true;
        }
        SelTarget(race_.CurG, static_cast<int16_t>(dir.offsetX()),
                  static_cast<int16_t>(dir.offsetY()));
        return;
    }

    std::string refusal;
    if (race_.WeaponMode == 1 && dir.dx == 0 && dir.dy == 0) {
        // The product is 0 as soon as one component is 0, so one test finds the straight
        // directions and the centre: dx 1, dy 0 gives 0 and is refused, dx -1, dy 1 gives -1 and
        // goes through.
        refusal = "Вы не можете выстрелить в себя! Нажмите любую клавишу, кроме 5 (или пробела)";
    } else if (race_.WeaponMode == 4 && dir.dx * dir.dy == 0) {
        refusal = "Вы не можете нажать эту клавишу, т.к. ракета летает только по диагонали!";
    }
    // WeaponMode is left alone, so the weapon stays chosen and the next key is taken as another
    // try at aiming it.
    if (!refusal.empty()) {
        if (!say(Icon::Information, refusal)) {
            return;
        }
        ShowBazukaTarg();
        race_.InputLock = false;
        startTimer(Timer::TargTimer);
        return;
    }
    switch (race_.WeaponMode) {
    case 1:
        fireBazuka(dir);
        break;
    case 2:
        layMine(dir);
        break;
    // Space gave the lock back further up, so it is taken again here before the launch.
    case 3:
        race_.InputLock = true;
        launchSwin(dir);
        break;
    case 4:
        fireRocket(dir);
        break;
    default:
        race_.InputLock = false; // no such weapon: the key is lost, not the keyboard
        break;
    }
}

void Board::cancelKey()
{
    // Indexed by WeaponMode. Entry 0 is never read, because the condition below admits 1 to 4
    // only.
    static constexpr const char* questions[5] = {
        nullptr,
        "Вы уверены, что хотите отменить выстрел?",
        "Вы уверены, что хотите отменит установку мины?",
        "Вы уверены, что хотите отменить запуск СВИНа?",
        "Вы уверены, что хотите отменить запуск ракеты?",
    };
    if (race_.WeaponMode >= 1 && race_.WeaponMode <= 4) {
        const Answer a = ask(Icon::Information, questions[race_.WeaponMode]);
        if (closed_) {
            return;
        }
        // WeaponMode is cleared before ArmWeapon runs, so that it works with no weapon chosen.
        // WeaponUsed is cleared last: a cancelled shot does not cost the player his weapon for
        // this turn.
        if (a == Answer::Yes) {
            s_.lblMes = "Игрок передумал....и продолжает ход...";
            race_.WeaponMode = 0;
            ArmWeapon();
            race_.WeaponUsed = false;
        }
        race_.InputLock = false;
        return;
    }
    if (race_.Placed) {
        const Answer a = ask(Icon::Information,
                             std::string("Вы уверены,  что хотите прекратить эту гонку?") + kCrLf2 +
                                 "При выборе утвердительного ответа вы попадете в начальный "
                                 "экран настроек.");
        if (closed_) {
            return;
        }
        race_.InputLock = false;
        if (a == Answer::Yes) {
            close();
        }
        return;
    }
    race_.InputLock = false;
}

// Opens the turn of the player in CurG. The timer stops itself first, so one pause begins one
// turn, and the panel is filled in before the lock is released and the target starts blinking.
void Board::Pause_Timer()
{
    stopTimer(Timer::Pause);
    const TGamer& cur = race_.G[race_.CurG];
    s_.lbl = "Ходит игрок : " + cur.Name;
    s_.lblCurG = cur.Name;
    s_.lblLifes = std::to_string(cur.Lifes);
    ShowMes(cur.Name);
    race_.InputLock = false;
    ShowTarg(race_.CurG);
    startTimer(Timer::TargTimer);
    race_.WeaponUsed = false;
    setWeaponControls(true);
}

// Minute counts ticks in a row that find the lock held; one tick that finds it free starts the
// count again, so 59 locked ticks followed by a free one lead to nothing. On the 60th the lock is
// released before the message is shown.
void Board::NTTimer_Timer()
{
    if (!race_.InputLock) {
        s_.Minute = 0;
        return;
    }
    ++s_.Minute;
    if (s_.Minute >= 60) {
        stopTimer(Timer::NTTimer);
        race_.InputLock = false;
        s_.Minute = 0;
        say(Icon::Information,
            "Было обнаружено, что в течение минуты клавиатура была заблокирована. Сейчас игра "
            "может быть успешно продолжена.",
            "Системная защита");
    }
}

} // namespace game
