#pragma once

// A board with a recording host, a race of named players and helpers to read the result.

#include "fakehost.h"
#include "game/board.h"
#include "game/race.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace game::test {

inline const std::string kNames[9] = {"",     "Аня",  "Боря", "Вера", "Гоша",
                                      "Даша", "Егор", "Жора", "Зина"};

inline std::string dumpRace(const Race& r)
{
    std::ostringstream o;
    for (int i = 1; i <= 8; ++i) {
        const TGamer& p = r.G[i];
        o << i << ':' << p.CX << ',' << p.CY << ' ' << p.Lifes << ' ' << p.Bazuka << ' ' << p.Mine
          << ' ' << p.Swin << ' ' << p.Rocket << ' ' << p.Mina[1][1] << ',' << p.Mina[1][2] << ','
          << p.Mina[2][1] << ',' << p.Mina[2][2] << ' ' << p.MinaPic[1] << ',' << p.MinaPic[2]
          << ' ' << p.Name << ' ' << p.CVX << ',' << p.CVY << ' ' << p.Moved.raw() << ' '
          << p.Alive.raw() << '\n';
    }
    o << r.NumGamers << ' ' << r.MW << ' ' << r.MH << ' ' << r.CurG << ' ' << r.Placed.raw() << ' '
      << r.InputLock.raw() << ' ' << r.WeaponMode << ' ' << r.WeaponUsed.raw() << ' ' << r.Schet
      << ' ' << r.MineIdx << ' ' << r.ShotDX << ' ' << r.ShotDY << ' ' << r.RocketDir;
    return o.str();
}

inline std::string dumpBoard(const BoardState& s)
{
    std::ostringstream o;
    o << s.caption << '|' << s.lblCurG << '|' << s.lblLifes << '|' << s.lblMes << '|' << s.lbl
      << '|' << s.lblVisible << '|' << s.weaponControlsEnabled << '|' << s.cmdPreviewEnabled << '|'
      << s.imgBum.visible << '|' << s.shpTarg.left << ',' << s.shpTarg.top << ','
      << s.shpTarg.visible << '|' << s.Mig.raw() << '|' << s.Minute << '|';
    for (const std::string& row : s.GList) {
        o << row << ';';
    }
    for (bool t : s.timerRunning) {
        o << t;
    }
    for (const LineControl& l : s.targ) {
        o << '|' << l.x1 << ',' << l.y1 << ',' << l.x2 << ',' << l.y2 << ',' << l.visible;
    }
    return o.str();
}

// The four frame lines form the 600 × 600 square with this top-left corner and are shown.
inline void expectFrame(const BoardState& s, int32_t left, int32_t top)
{
    const int32_t r = left + 600, b = top + 600;
    EXPECT_EQ(s.targ[0], (LineControl{r, top, r, b, true})) << "right side";
    EXPECT_EQ(s.targ[1], (LineControl{left, b, r, b, true})) << "bottom side";
    EXPECT_EQ(s.targ[2], (LineControl{left, top, r, top, true})) << "top side";
    EXPECT_EQ(s.targ[3], (LineControl{left, top, left, b, true})) << "left side";
}

inline void expectFrameHidden(const BoardState& s)
{
    EXPECT_EQ(s.targ[0], (LineControl{600, 0, 600, 600, false}));
    EXPECT_EQ(s.targ[1], (LineControl{0, 600, 600, 600, false}));
    EXPECT_EQ(s.targ[2], (LineControl{0, 0, 600, 0, false}));
    EXPECT_EQ(s.targ[3], (LineControl{0, 0, 0, 600, false}));
}

class BoardTest : public ::testing::Test {
  protected:
    Race race;
    FakeHost host;
    Random random{20000918};
    std::unique_ptr<Board> board;

    // Creates the window, as the new-race start does, without preparing the board.
    void createBoard(int n, int16_t mw = 29, int16_t mh = 19, bool placed = true)
    {
        race.NumGamers = static_cast<int16_t>(n);
        race.MW = mw;
        race.MH = mh;
        race.Placed = placed;
        race.CurG = 1;
        for (int i = 1; i <= 8; ++i) {
            race.G[i].Name = kNames[i];
        }
        board = std::make_unique<Board>(race, host, random);
        InitRace(race);
    }

    // A race of n players on their default start nodes, player 1 to move, the log empty.
    void startRace(int n, int16_t mw = 29, int16_t mh = 19)
    {
        createBoard(n, mw, mh, true);
        board->FLoad();
        host.clearLog();
    }

    void put(int i, int32_t x, int32_t y, int32_t vx = 0, int32_t vy = 0)
    {
        race.G[i].CX = x;
        race.G[i].CY = y;
        race.G[i].CVX = vx;
        race.G[i].CVY = vy;
    }

    void layMine(int owner, int k, int32_t x, int32_t y)
    {
        race.G[owner].Mina[k][1] = x;
        race.G[owner].Mina[k][2] = y;
    }

    void press(char key) { board->Form_KeyPress(static_cast<unsigned char>(key)); }
    BoardState& st() { return board->state(); }
    bool running(Timer t) const { return board->state().timerRunning[static_cast<int>(t)]; }
    Rgb colorOf(int i) const { return race.colorOf(i); }
};

} // namespace game::test
