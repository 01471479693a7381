// Applying the armed weapon to the board, and the way back to moving.
#include "board.h"

namespace game {

// Acts on the WeaponMode the caller has just set: 0 puts the weapon away and resets the flight
// state, 1 to 4 show the aiming frame around the current player.
void Board::ArmWeapon()
{
    switch (race_.WeaponMode) {
    case 0:
        if (race_.RealTimeSwin) {
            race_.WeaponUsed = false;
        } else {
            stopTimer(Timer::SwinTimer);
            race_.WeaponUsed = true;
        }
        stopTimer(Timer::WaitTimer);
        // The next launch counts its steps from whatever is here, so a leftover count would
        // shorten its flight.
        race_.ShotSteps = 0;
        race_.RocketSteps = 0;
        race_.ShotDX = 0;
        race_.ShotDY = 0;
        s_.shpTarg.visible = false;
        // The frame is moved by offsets from its home square; showing it again without this reset
        // would add the two moves together.
        HideTarg();
        ShowTarg(race_.CurG);
        startTimer(Timer::TargTimer);
        race_.InputLock = false;
        break;
    case 1:
        HideTarg();
        ShowBazukaTarg();
        stopTimer(Timer::WaitTimer);
        s_.lblMes = "Игрок стреляет из ружья!";
        break;
    case 2:
        HideTarg();
        ShowBazukaTarg();
        s_.lblMes = "Игрок закладывает мину! Берегись!";
        break;
    case 3:
        HideTarg();
        stopTimer(Timer::WaitTimer);
        ShowBazukaTarg();
        s_.lblMes = "Осторожно! Игрок выпускает Свинью!";
        break;
    case 4:
        HideTarg();
        stopTimer(Timer::WaitTimer);
        ShowBazukaTarg();
        s_.lblMes = "Игрок запускает ракету!";
        break;
    default:
        break;
    }
}

} // namespace game
