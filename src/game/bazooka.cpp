// Shells and rockets: the launch, the flight step by step, the hits.
#include "board.h"
#include "texts.h"

#include <cstdlib>

namespace game {

namespace {
constexpr int kShellInterval = 150;
constexpr int kRocketInterval = 100;
constexpr int16_t kShellLastStep = 14;  // ShotSteps of the 15th step
constexpr int16_t kRocketLastStep = 17; // RocketSteps of the 18th step

// The rocket's step for its direction key; false for any other value.
bool rocketStep(int16_t dir, int16_t& nvx, int16_t& nvy)
{
    // Keys lie as on a keypad and y grows downwards, so 7 is up and left: both steps negative.
    switch (dir) {
    case 7:
        nvx = -kCell, nvy = -kCell;
        return true;
    case 1:
        nvx = -kCell, nvy = kCell;
        return true;
    case 9:
        nvx = kCell, nvy = -kCell;
        return true;
    case 3:
        nvx = kCell, nvy = kCell;
        return true;
    default:
        return false;
    }
}
} // namespace

void Board::deadMark(const TGamer& p, Rgb color)
{
    // Only the outline colour is passed; the fill is whatever fillColor and fillStyle the last
    // drawing left.
    circle(p.CX, p.CY, 30, color);
}

void Board::fireBazuka(Direction dir)
{
    race_.ShotDX = dir.dx;
    race_.ShotDY = dir.dy;
    const TGamer& cur = race_.G[race_.CurG];
    // The shell's position is kept 150 left of and above the point it stands for; BazukaEXE adds
    // the 150 back when it looks for a target.
    s_.shpTarg.left = cur.CX - 150;
    s_.shpTarg.top = cur.CY - 150;
    s_.shpTarg.visible = true;
    // The first step runs at once, with ShotSteps still 0 from ArmWeapon. The timer adds one
    // before each later step, so the sixteenth call sees 15 and is a miss. A positive ShotDY flies
    // upwards, hence the minus.
    BazukaEXE(static_cast<int16_t>(kCell * race_.ShotDX),
              static_cast<int16_t>(-kCell * race_.ShotDY));
}

void Board::BazukaEXE(int16_t nvx, int16_t nvy)
{
    if (closed_) {
        return;
    }
    ControlRect& shell = s_.shpTarg;
    // The new place is tested before it is stored, so on a miss the shell's rectangle keeps its
    // last place on the board.
    const int32_t left = shell.left + nvx;
    const int32_t top = shell.top + nvy;
    const int16_t shooter = race_.CurG;

    if (left < kBoardLeft - shell.width || top < -shell.height || left > race_.MW * kCell ||
        top > race_.MH * kCell || race_.ShotSteps > kShellLastStep) {
        s_.lblMes = "Промах! Игрок продолжает ход...";
        race_.ShotSteps = 0;
        --race_.G[shooter].Bazuka;
        // Has to come before ArmWeapon(), which switches on it; with 1 still set, the aiming frame
        // would come back instead of the move frame.
        race_.WeaponMode = 0;
        ArmWeapon();
        return;
    }
    shell.left = left;
    shell.top = top;

    for (int16_t i = 1; i <= race_.NumGamers; ++i) {
        TGamer& target = race_.G[i];
        // Exact equality works because the shell starts on the shooter's node and moves by whole
        // cells; a player who is not whole cells away could never be hit. If two stand on one
        // node, the lower number takes the shell, as the loop returns after one hit.
        if (i == shooter || !target.Alive || target.CX != left + 150 || target.CY != top + 150) {
            continue;
        }
        stopTimer(Timer::WaitTimer);
        s_.lblMes = "Попадание!!! Игрок продолжает ход...";
        --target.Lifes;
        UpdateG();
        // The weapon is put away before the box opens, so whatever runs while it waits finds the
        // board back in moving mode.
        race_.WeaponMode = 0;
        ArmWeapon();
        if (!say(Icon::Exclamation, std::string("Уведомление.") + kCrLf +
                                        "В результате артобстрела был подбит игрок " + target.Name +
                                        "....")) {
            return;
        }
        if (target.Lifes == 0) {
            // Has to be cleared before UpdateG() and Victory(), which both go by who is still
            // alive.
            target.Alive = false;
            deadMark(target, rawColor(4));
            UpdateG();
            if (!say(Icon::Exclamation, ".... и забит!")) {
                return;
            }
            Victory(shooter, i);
            if (s_.MustExit || closed_) {
                return;
            }
        }
        // The one who fired pays, even if the turn has moved on during the boxes.
        --race_.G[shooter].Bazuka;
        return;
    }

    // Neither hit nor miss: WaitTimer_Timer brings the next step.
    startTimer(Timer::WaitTimer, kShellInterval);
}

void Board::fireRocket(Direction dir)
{
    // (1, 1) is 9, (1, -1) is 3, (-1, 1) is 7, (-1, -1) is 1: the key of the direction
    race_.RocketDir = static_cast<int16_t>(5 + dir.dx + 3 * dir.dy);
    const TGamer& cur = race_.G[race_.CurG];
    ControlRect& rocket = s_.imgR[race_.RocketDir];
    // 180 is half of the 360 by 360 image, so the rocket starts centred on the player.
    rocket.left = cur.CX - 180;
    rocket.top = cur.CY - 180;
    rocket.visible = true;
    int16_t nvx = 0, nvy = 0;
    if (rocketStep(race_.RocketDir, nvx, nvy)) {
        RocketEXE(nvx, nvy);
    }
}

void Board::RocketEXE(int16_t nvx, int16_t nvy)
{
    // RocketDir indexes imgR below, so a value outside 1 to 9 must not get past here.
    if (closed_ || race_.RocketDir < 1 || race_.RocketDir > 9) {
        return;
    }
    ControlRect& rocket = s_.imgR[race_.RocketDir];
    const int32_t left = rocket.left + nvx;
    const int32_t top = rocket.top + nvy;
    rocket.left = left;
    rocket.top = top;
    const int16_t shooter = race_.CurG;

    // RocketSteps is 0 on the launch step, so eighteen steps can fly and the nineteenth call, with
    // 18, is a miss.
    if (left < 1740 || top < -360 || left > race_.MW * kCell || top > race_.MH * kCell ||
        race_.RocketSteps > kRocketLastStep) {
        race_.RocketSteps = 0;
        s_.lblMes = "Промах! Игрок продолжает ход...";
        rocket.visible = false;
        race_.WeaponMode = 0;
        --race_.G[shooter].Rocket;
        ArmWeapon();
        return;
    }

    // Unlike the shell, the rocket hits everyone within one cell of its centre, diagonals
    // included. The loop therefore goes on after a hit, and this flag makes the shooter pay for
    // one rocket however many are struck.
    bool hit = false;
    for (int16_t i = 1; i <= race_.NumGamers; ++i) {
        TGamer& target = race_.G[i];
        if (i == shooter || !target.Alive || std::abs(target.CX - (left + 180)) > kCell ||
            std::abs(target.CY - (top + 180)) > kCell) {
            continue;
        }
        s_.lblMes = "Попадание!!! Игрок продолжает ход...";
        target.Lifes = static_cast<int16_t>(target.Lifes - 2);
        UpdateG();
        race_.WeaponMode = 0;
        rocket.visible = false;
        if (!hit) {
            --race_.G[shooter].Rocket;
            hit = true;
        }
        // Runs again for each player struck; that is harmless to the frame because ArmWeapon()
        // sends it home before showing it.
        ArmWeapon();
        if (!say(Icon::Exclamation, std::string("Уведомление.") + kCrLf +
                                        "В результате ракетно-бомбового удара был подбит игрок " +
                                        target.Name + "....")) {
            return;
        }
        // Two lives go at once, so a player with 1 ends at -1; a test for exactly 0 would leave
        // him alive.
        if (target.Lifes <= 0) {
            target.Alive = false;
            deadMark(target, rawColor(4));
            UpdateG();
            if (!say(Icon::Exclamation, "....Он не избежал смертельного чмана !")) {
                return;
            }
            Victory(shooter, i);
            if (s_.MustExit || closed_) {
                return;
            }
        }
    }
    // After a hit the flight is over, so no further step is scheduled.
    if (!hit) {
        startTimer(Timer::WaitTimer, kRocketInterval);
    }
}

void Board::WaitTimer_Timer()
{
    // Each firing is good for one step; BazukaEXE or RocketEXE starts the timer again while the
    // flight lasts.
    stopTimer(Timer::WaitTimer);
    // If the weapon has been put away meanwhile, WeaponMode is 0 and the tick does nothing more.
    if (race_.WeaponMode == 1) {
        ++race_.ShotSteps;
        BazukaEXE(static_cast<int16_t>(kCell * race_.ShotDX),
                  static_cast<int16_t>(-kCell * race_.ShotDY));
    } else if (race_.WeaponMode == 4) {
        ++race_.RocketSteps;
        int16_t nvx = 0, nvy = 0;
        if (rocketStep(race_.RocketDir, nvx, nvy)) {
            RocketEXE(nvx, nvy);
        }
    }
}

} // namespace game
