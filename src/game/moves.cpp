// One move of the current player: velocity, edge, trail, mines, ramming and the end of the move.
#include "board.h"

#include <cstdlib>

namespace game {

bool Board::IsGamerOnTheMina(int16_t num, int16_t min, int32_t npx, int32_t npy) const
{
    const TGamer& o = race_.G[num];
    return std::abs(o.Mina[min][1] - npx) <= kCell && std::abs(o.Mina[min][2] - npy) <= kCell;
}

void Board::SelTarget(int16_t num, int16_t nvx, int16_t nvy)
{
    if (closed_) {
        return;
    }
    TGamer& p = race_.G[num];

    int32_t x = p.CX + p.CVX + nvx;
    int32_t y = p.CY + p.CVY + nvy;

    if (race_.MagnitOn) {
        magnetPush(x, y, p);
    }

    const bool crash = x < kBoardLeft || y < 0 || x > race_.MW * kCell || y > race_.MH * kCell;
    if (crash) {
        line(p.CX, p.CY, x, y, race_.colorOf(num));
        p.Alive = false;
        s_.lblMes = p.Name + " сгинул самостоятельно!";
        if (!say(Icon::Information, "Внимание ! Игрок " + p.Name + " врезался!.")) {
            return;
        }
        if (race_.ShowPhrases && !phraseBox(num)) {
            return;
        }
        endOfMove();
        return;
    }

    p.CVX += nvx;
    p.CVY += nvy;
    s_.fillStyle = FillStyle::Transparent;
    circle(p.CX, p.CY, 40, qbColor(15));
    s_.fillStyle = FillStyle::Solid;
    s_.fillColor = race_.colorOf(race_.CurG);
    circle(x, y, 40, race_.colorOf(num));
    line(p.CX, p.CY, x, y, race_.colorOf(num));
    p.CX = x;
    p.CY = y;

    bool bumShown = false;
    for (int16_t o = 1; o <= race_.NumGamers; ++o) {
        int16_t remembered = 0; // mine k of owner o that went off last in this scan
        for (int16_t j = 1; j <= race_.NumGamers; ++j) {
            for (int16_t k = 1; k <= 2; ++k) {
                TGamer& victim = race_.G[j];
                if (!IsGamerOnTheMina(o, k, victim.CX, victim.CY) || !victim.Alive) {
                    continue;
                }
                if (!bumShown) {
                    ShowBum(race_.G[o].Mina[k][1], race_.G[o].Mina[k][2]);
                    bumShown = true;
                }
                s_.lblMes = "Оглушительный взрыв! Игрок подбит!";
                if (!say(Icon::Exclamation,
                         "БУМ!!!!     Игрок " + victim.Name + " получил осколочное ранение!")) {
                    return;
                }
                victim.Lifes = static_cast<int16_t>(victim.Lifes - 5);
                if (victim.Lifes < 1) {
                    s_.lblMes = "Игрок подорвался на мине!";
                    if (!say(Icon::Information, "... ранение оказалось смертельным...")) {
                        return;
                    }
                    victim.Alive = false;
                    s_.fillColor = qbColor(15);
                    circle(victim.CX, victim.CY, 30, rawColor(15));
                    line(victim.CX - 60, victim.CY - 60, victim.CX + 60, victim.CY + 60,
                         qbColor(4));
                    line(victim.CX + 60, victim.CY - 60, victim.CX - 60, victim.CY + 60,
                         qbColor(4));
                }
                remembered = k;
            }
        }
        if (remembered != 0) {
            mineSlot(race_.G[o].MinaPic[remembered]).Visible(0);
            race_.G[o].Mina[remembered][1] = kNoMine;
            race_.G[o].Mina[remembered][2] = kNoMine;
        }
    }

    s_.MustExit = false;
    for (int16_t j = 1; j <= race_.NumGamers; ++j) {
        TGamer& other = race_.G[j];
        if (other.CX == x && other.CY == y && other.Alive && j != race_.CurG) {
            other.Alive = false;
            UpdateG();
            s_.lblMes = other.Name + " был заб{ы/и}т...";
            Victory(num, j);
            if (s_.MustExit || closed_) {
                return;
            }
        }
    }

    endOfMove();
}

void Board::endOfMove()
{
    const int16_t h = race_.CurG;
    UpdateG();

    const int16_t alive = Life(race_);
    if (alive == 0) {
        s_.lblMes = "Все забили на игру...";
        if (!say(Icon::Information, "Игра окончена! Последний выживший: " + race_.G[h].Name)) {
            return;
        }
        close();
        return;
    }

    if (alive == 1) {
        if (!race_.G[race_.CurG].Alive) {
            for (int16_t i = 1; i <= race_.NumGamers; ++i) {
                if (race_.G[i].Alive) {
                    race_.CurG = i;
                    break;
                }
            }
        }
        const std::string& name = race_.G[race_.CurG].Name;
        s_.lblMes = name + " крут!";
        if (race_.SoundOn) {
            host_.playWinSound();
        }
        if (!say(Icon::Exclamation, "Выиграл игрок : " + name)) {
            return;
        }
        close();
        return;
    }

    NextAlive(race_);
    race_.InputLock = true;
    race_.WeaponUsed = false;
    setWeaponControls(false);
    startTimer(Timer::Pause);
    s_.lbl = "Переход хода. Обождите...";
}

} // namespace game
