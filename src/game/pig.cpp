// The battle pig: its launch, its random walk, its explosion and its time limit.
#include "board.h"
#include "texts.h"

#include <cmath>
#include <cstdlib>

namespace game {

namespace {
constexpr int32_t kSwinCentre = 180; // the pig's node from the top-left of its picture

// One cell less or one more, with equal chance; never faster than four cells a step.
int16_t nextSpeed(int16_t v, Random& random)
{
    if (v > 3) {
        --v;
    } else if (v < -3) {
        ++v;
    }
    const double r = random.unit();
    return static_cast<int16_t>(v + 2 * static_cast<int>(std::floor(r + 0.5)) - 1);
}
} // namespace

void Board::launchSwin(Direction dir)
{
    race_.InputLock = true;
    const TGamer& cur = race_.G[race_.CurG];
    s_.imgSwin.left = cur.CX + 2 * kCell * dir.dx - kSwinCentre;
    s_.imgSwin.top = cur.CY - 2 * kCell * dir.dy - kSwinCentre;
    s_.imgSwin.visible = true;
    s_.StartX = dir.dx;
    s_.StartY = dir.dy;
    startTimer(Timer::SwinTimer);
    race_.SwinRunning = true;
    startTimer(Timer::SwinLock);
    race_.SwinOwner = race_.CurG;
    if (race_.RealTimeSwin) {
        race_.WeaponMode = 0;
        ArmWeapon();
    }
}

void Board::SwinTimer_Timer()
{
    // Each axis gets a fresh draw of the program's one generator, so a fixed seed replays a
    // race exactly.
    s_.StartX = nextSpeed(s_.StartX, random_);
    s_.StartY = nextSpeed(s_.StartY, random_);
    SwinRun(static_cast<int16_t>(-kCell * s_.StartX), static_cast<int16_t>(kCell * s_.StartY));
}

void Board::SwinRun(int16_t nvx, int16_t nvy)
{
    if (closed_) {
        return;
    }
    stopTimer(Timer::SwinTimer);
    ControlRect& swin = s_.imgSwin;
    swin.left -= nvx;
    swin.top -= nvy;
    host_.refresh();

    if (swin.top < -kSwinCentre || swin.top > race_.MH * kCell - 120 ||
        swin.left < kBoardLeft - kSwinCentre || swin.left > race_.MW * kCell - 120) {
        swin.visible = false;
        s_.lblMes = "Свин сгинул! Игрок продолжает ход...";
        race_.SwinRunning = false;
        stopTimer(Timer::SwinLock);
        --race_.G[race_.SwinOwner].Swin;
        race_.WeaponMode = 0;
        ArmWeapon();
        return;
    }

    std::string wounded, killed;
    bool anyHit = false;
    bool currentKilled = false;
    for (int16_t i = 1; i <= race_.NumGamers; ++i) {
        TGamer& p = race_.G[i];
        // The place is read afresh for every player: an explosion on the way moves the picture.
        if (!p.Alive || std::abs(p.CX - (swin.left + kSwinCentre)) > kCell ||
            std::abs(p.CY - (swin.top + kSwinCentre)) > kCell) {
            continue;
        }
        anyHit = true;
        p.Lifes = static_cast<int16_t>(p.Lifes - 4);
        if (p.Lifes > 0) {
            wounded += p.Name + "; ";
            continue;
        }
        p.Alive = false;
        deadMark(p, rawColor(15));
        line(p.CX - 60, p.CY - 60, p.CX + 60, p.CY + 60, qbColor(4));
        line(p.CX + 60, p.CY - 60, p.CX - 60, p.CY + 60, qbColor(4));
        killed += p.Name + "; ";
        Victory(race_.CurG, i);
        if (s_.MustExit || closed_) {
            return;
        }
        if (i == race_.CurG) {
            // The next player takes over at once, without the pause between turns.
            race_.WeaponUsed = false;
            SwinoBomba();
            NextAlive(race_);
            currentKilled = true;
        }
    }

    if (!anyHit) {
        startTimer(Timer::SwinTimer);
        return;
    }

    stopTimer(Timer::SwinLock);
    stopTimer(Timer::SwinTimer);
    race_.SwinRunning = false;
    SwinoBomba();
    UpdateG();
    if (!say(Icon::Information, std::string("Последствия нашествия свина:") + kCrLf2 +
                                    "Ранены: " + wounded + kCrLf + "Убиты: " + killed)) {
        return;
    }
    swin.visible = false;
    race_.WeaponMode = 0;
    --race_.G[race_.SwinOwner].Swin;
    ArmWeapon();
    if (currentKilled) {
        race_.WeaponUsed = false; // the new current player has not used a weapon yet
    }
}

void Board::SwinoBomba()
{
    ControlRect& swin = s_.imgSwin;
    swin.width = 600;
    swin.height = 600;
    swin.top -= swin.height / 4;
    swin.left -= swin.width / 4;
    startTimer(Timer::SwinBumTimer);
}

void Board::SwinBumTimer_Timer()
{
    stopTimer(Timer::SwinBumTimer);
    ControlRect& swin = s_.imgSwin;
    swin.height = 360;
    swin.width = 360;
    swin.left += 480;
    swin.top += 480;
}

void Board::SwinLock_Timer()
{
    if (!race_.SwinRunning) {
        return;
    }
    s_.lblMes = "Время СВИНА вышло... Игрок продолжает ход...";
    race_.SwinRunning = false;
    --race_.G[race_.SwinOwner].Swin;
    stopTimer(Timer::SwinTimer);
    s_.imgSwin.visible = false;
    race_.WeaponMode = 0;
    stopTimer(Timer::SwinLock);
    ArmWeapon();
}

} // namespace game
