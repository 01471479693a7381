#include "race.h"

#include <chrono>

namespace game {

bool keyDirection(int code, Direction& out)
{
    if (code < '1' || code > '9') {
        return false;
    }
    const int k = code - '1'; // 0..8, keypad rows from the bottom
    out.dx = static_cast<int16_t>(k % 3 - 1);
    out.dy = static_cast<int16_t>(k / 3 - 1);
    return true;
}

Random::Random()
    : engine_(static_cast<uint32_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

int Random::uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double Random::unit()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void InitRace(Race& race)
{
    for (int i = 1; i <= 10; ++i) {
        race.ColorIdx[i] = static_cast<int16_t>(i);
    }
    race.ColorIdx[7] = 11;

    race.RocketDir = 0;
    race.RocketSteps = 0;
    race.ShotSteps = 0;

    for (int i = 1; i <= race.NumGamers; ++i) {
        TGamer& p = race.G[i];
        p.CVX = 0;
        p.CVY = 0;
        p.Alive = true;
        p.Moved = false;
        p.Lifes = 10;
        p.Bazuka = 9;
        p.Mine = 2;
        p.Swin = 2;
        p.Rocket = 3;
        for (int k = 1; k <= 2; ++k) {
            p.MinaPic[k] = 0;
            p.Mina[k][1] = kNoMine;
            p.Mina[k][2] = kNoMine;
        }
    }

    race.MineIdx = 1;

    if (race.Placed) {
        const int32_t right = race.MW * kCell;
        const int32_t bottom = race.MH * kCell;
        const int32_t midY = (race.MH / 2) * kCell;
        const int32_t midX = (race.MW / 2) * kCell;
        const int32_t start[9][2] = {
            {0, 0},
            {kBoardLeft, 0},
            {right, bottom},
            {kBoardLeft, bottom},
            {right, 0},
            {kBoardLeft, midY},
            {midX + 900, 0},
            {right, midY},
            {midX + 1200, bottom},
        };
        for (int i = 1; i <= 8; ++i) {
            race.G[i].CX = start[i][0];
            race.G[i].CY = start[i][1];
        }
    } else {
        for (int i = 1; i <= race.NumGamers; ++i) {
            race.G[i].CX = -1;
            race.G[i].CY = -1;
        }
    }

    race.CurG = 1;
}

int16_t Life(const Race& race)
{
    int16_t alive = 0;
    for (int i = 1; i <= race.NumGamers; ++i) {
        if (race.G[i].Alive) {
            ++alive;
        }
    }
    return alive;
}

int16_t GetRandomSchet(Race& race, Random& random)
{
    race.Schet = static_cast<int16_t>(random.uniform(1, 8));
    return race.Schet;
}

void NextAlive(Race& race)
{
    // Bounded, so that a caller's mistake cannot hang the program when nobody is alive.
    for (int tries = 0; tries <= race.NumGamers; ++tries) {
        race.CurG = static_cast<int16_t>((race.CurG + 1) % (race.NumGamers + 1));
        if (race.CurG == 0) {
            race.CurG = 1;
        }
        if (race.G[race.CurG].Alive) {
            return;
        }
    }
}

} // namespace game
