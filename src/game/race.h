#pragma once

#include "bool16.h"
#include "palette.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace game {

inline constexpr int32_t kCell = 300;       // one grid cell in twips
inline constexpr int32_t kBoardLeft = 2100; // column 7: left of it lies the information panel
inline constexpr int32_t kNoMine = -100;    // an empty mine slot

struct TGamer {
    int32_t CX = 0;
    int32_t CY = 0;
    int16_t Lifes = 0;
    int16_t Bazuka = 0;
    int16_t Mine = 0;
    int16_t Swin = 0;
    int16_t Rocket = 0;
    int32_t Mina[3][3] = {}; // Mina[k][1] is x, Mina[k][2] is y of mine k (1..2)
    int16_t MinaPic[3] = {}; // MinaPic[k], k = 1..2
    std::string Name;        // UTF-8
    int32_t CVX = 0;
    int32_t CVY = 0;
    Bool16 Moved;
    Bool16 Alive;
};

// One of the eight compass keys or the centre of the numeric keypad.
struct Direction {
    int16_t dx = 0;
    int16_t dy = 0; // positive is up the screen
    int32_t offsetX() const { return dx * kCell; }
    int32_t offsetY() const { return -dy * kCell; }
};

// The direction of a key "1".."9"; false for any other character code.
bool keyDirection(int code, Direction& out);

// The program's single random source: seeded from the clock unless a fixed seed is given.
class Random {
  public:
    Random();
    explicit Random(uint32_t seed) : engine_(seed) {}
    void reseed(uint32_t seed) { engine_.seed(seed); }
    int uniform(int lo, int hi); // both ends included
    double unit();               // [0, 1)

  private:
    std::mt19937 engine_;
};

struct BoardState;

// A mine picture object. Every one wraps the same hidden mine image BombA of a board window, so
// all of them share its place, size and visibility: a write through any slot moves the one image.
// Once that window is gone the object wraps nothing, and writes through it are lost.
class Pic {
  public:
    Pic() = default;
    explicit Pic(BoardState& board) : board_(&board) {}

    void Visible(int16_t value); // visible exactly when the value is true (-1)
    int32_t Left() const;
    void Left(int32_t value);
    int32_t Top() const;
    void Top(int32_t value);
    void Stretch(int16_t value); // on exactly when the value is true (-1)
    int16_t Height() const;
    void Height(int16_t value);
    int16_t Width() const;
    void Width(int16_t value);

    bool wraps(const BoardState* board) const { return board_ == board; }
    void detach() { board_ = nullptr; }

  private:
    BoardState* board_ = nullptr;
};

inline constexpr int kMineSlots = 16; // eight players with two mines each

// The race-wide state: the player records G(1..8) and the module's variables.
struct Race {
    std::array<TGamer, 9> G{}; // G[0] is unused: the game counts players from 1

    int16_t NumGamers = 2;
    int16_t MW = 0;
    int16_t MH = 0;
    int16_t CurG = 1;
    Bool16 Placed;
    Bool16 InputLock;
    int32_t WeaponMode = 0;
    Bool16 WeaponUsed;
    int16_t Schet = 0;
    Bool16 ShowPhrases;
    Bool16 SelTargOn;
    Bool16 SoundOn;
    Bool16 AdvOn;
    Bool16 MagnitOn;
    Bool16 MagnitBig = true;
    Bool16 MagnitVert;
    Bool16 MagnitLines;
    Bool16 RealTimeSwin;
    Bool16 SwinRunning;
    int16_t SwinOwner = 0;
    int16_t RocketDir = 0;
    int16_t ShotDX = 0;
    int16_t ShotDY = 0;
    int16_t ShotSteps = 0;
    int16_t RocketSteps = 0;
    int16_t MineIdx = 1;
    std::array<Pic, kMineSlots + 1> MinePics{}; // 1..16
    int16_t PreviewG = 0;
    Bool16 PreviewMode;
    Bool16 SaveMode;
    std::string CfgPath = "tolbix.cfg";
    std::string ReleaseDate = "18.09.2000.0";
    int16_t Revision = 0;
    std::array<int16_t, 11> ColorIdx{}; // 1..10
    std::array<std::string, 9> Phrases; // 1..8

    // The palette colour of player p.
    Rgb colorOf(int p) const { return qbColor(ColorIdx[p]); }
};

inline constexpr int16_t kMajorVersion = 3;

void InitRace(Race& race);
int16_t Life(const Race& race);
int16_t GetRandomSchet(Race& race, Random& random);
// Moves CurG on to the next living player, cyclically. Needs at least one living player.
void NextAlive(Race& race);

} // namespace game
