// The race records, the new-race reset, the head count, the draw and the turn order.
#include "game/race.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

namespace game {
namespace {

Race raceOf(int n, int16_t mw, int16_t mh, bool placed)
{
    Race r;
    r.NumGamers = static_cast<int16_t>(n);
    r.MW = mw;
    r.MH = mh;
    r.Placed = placed;
    return r;
}

// A record as an earlier race may have left it.
void spoil(TGamer& p)
{
    p.CX = 3300;
    p.CY = 600;
    p.Lifes = 3;
    p.Bazuka = 1;
    p.Mine = 0;
    p.Swin = 1;
    p.Rocket = 0;
    p.Mina[1][1] = 2400;
    p.Mina[1][2] = 900;
    p.Mina[2][1] = 3000;
    p.Mina[2][2] = 1200;
    p.MinaPic[1] = 4;
    p.MinaPic[2] = 5;
    p.CVX = 600;
    p.CVY = -300;
    p.Moved = true;
    p.Alive = false;
}

void expectFresh(const TGamer& p)
{
    EXPECT_EQ(p.Lifes, 10);
    EXPECT_EQ(p.Bazuka, 9);
    EXPECT_EQ(p.Mine, 2);
    EXPECT_EQ(p.Swin, 2);
    EXPECT_EQ(p.Rocket, 3);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(p.Mina[k][1], -100);
        EXPECT_EQ(p.Mina[k][2], -100);
        EXPECT_EQ(p.MinaPic[k], 0);
    }
    EXPECT_EQ(p.CVX, 0);
    EXPECT_EQ(p.CVY, 0);
    EXPECT_EQ(p.Moved.raw(), 0);
    EXPECT_EQ(p.Alive.raw(), -1);
}

TEST(InitRace, ResetsOnlyTheRacingRecordsAndKeepsNames)
{
    Race r = raceOf(2, 29, 19, true);
    for (int i = 1; i <= 8; ++i) {
        spoil(r.G[i]);
        r.G[i].Name = "n" + std::to_string(i);
    }
    r.CurG = 2;
    r.RocketDir = 9;
    r.RocketSteps = 4;
    r.ShotSteps = 5;
    r.MineIdx = 7;

    InitRace(r);

    expectFresh(r.G[1]);
    expectFresh(r.G[2]);
    for (int i = 3; i <= 8; ++i) {
        SCOPED_TRACE(i);
        TGamer stale;
        spoil(stale);
        EXPECT_EQ(r.G[i].Lifes, stale.Lifes);
        EXPECT_EQ(r.G[i].Bazuka, stale.Bazuka);
        EXPECT_EQ(r.G[i].Mina[2][1], stale.Mina[2][1]);
        EXPECT_EQ(r.G[i].MinaPic[1], stale.MinaPic[1]);
        EXPECT_EQ(r.G[i].CVX, stale.CVX);
        EXPECT_FALSE(r.G[i].Alive);
        EXPECT_TRUE(r.G[i].Moved);
    }
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.G[i].Name, "n" + std::to_string(i));
    }
    EXPECT_EQ(r.CurG, 1);
    EXPECT_EQ(r.RocketDir, 0);
    EXPECT_EQ(r.RocketSteps, 0);
    EXPECT_EQ(r.ShotSteps, 0);
    EXPECT_EQ(r.MineIdx, 1);
}

TEST(InitRace, PlayerColours)
{
    Race r = raceOf(2, 29, 19, true);
    InitRace(r);
    const std::array<int16_t, 11> expected{0, 1, 2, 3, 4, 5, 6, 11, 8, 9, 10};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(r.ColorIdx[i], expected[i]) << i;
    }
    EXPECT_EQ(r.colorOf(7), (Rgb{0, 255, 255}));
    EXPECT_EQ(r.colorOf(8), (Rgb{128, 128, 128}));
}

TEST(InitRace, DefaultStartPositionsForAllEightWhateverTheCount)
{
    const std::pair<int32_t, int32_t> expected[9] = {
        {0, 0},       {2100, 0}, {8700, 5700}, {2100, 5700}, {8700, 0},
        {2100, 2700}, {5100, 0}, {8700, 2700}, {5400, 5700},
    };
    for (int n : {2, 5, 8}) {
        SCOPED_TRACE(n);
        Race r = raceOf(n, 29, 19, true);
        for (int i = 1; i <= 8; ++i) {
            spoil(r.G[i]);
        }
        InitRace(r);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(std::make_pair(r.G[i].CX, r.G[i].CY), expected[i]) << "player " << i;
        }
    }
}

TEST(InitRace, ManualPlacementLeavesRacersUnplacedAndOthersAlone)
{
    Race r = raceOf(3, 29, 19, false);
    for (int i = 1; i <= 8; ++i) {
        spoil(r.G[i]);
    }
    InitRace(r);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(r.G[i].CX, -1) << i;
        EXPECT_EQ(r.G[i].CY, -1) << i;
    }
    for (int i = 4; i <= 8; ++i) {
        EXPECT_EQ(r.G[i].CX, 3300) << i;
        EXPECT_EQ(r.G[i].CY, 600) << i;
    }
}

TEST(Life, CountsOnlyTheRacingRecords)
{
    Race r = raceOf(4, 29, 19, true);
    InitRace(r);
    for (int i = 5; i <= 8; ++i) {
        r.G[i].Alive = true; // stale records of a bigger race
    }
    EXPECT_EQ(Life(r), 4);
    r.G[2].Alive = false;
    r.G[4].Alive = false;
    EXPECT_EQ(Life(r), 2);
    r.G[1].Alive = false;
    r.G[3].Alive = false;
    EXPECT_EQ(Life(r), 0);
}

struct NextAliveCase {
    int numGamers;
    std::set<int> dead;
    int16_t from;
    int16_t expected;
};

TEST(NextAlive, VisitsTheLivingCyclically)
{
    const NextAliveCase cases[] = {
        {4, {}, 1, 2},        {4, {}, 4, 1}, // wraps from the last player
        {4, {2, 3}, 1, 4},                   // skips the dead
        {4, {4}, 3, 1},                      // skips the dead and wraps
        {3, {1, 2}, 3, 3},                   // back to himself when nobody else lives
        {8, {1, 2, 3}, 7, 8},                // the eighth record takes part
        {8, {8, 1}, 7, 2},    {2, {}, 2, 1},
    };
    for (const NextAliveCase& c : cases) {
        Race r = raceOf(c.numGamers, 29, 19, true);
        InitRace(r);
        for (int i = c.numGamers + 1; i <= 8; ++i) {
            r.G[i].Alive = true; // must not be visited
        }
        for (int d : c.dead) {
            r.G[d].Alive = false;
        }
        r.CurG = c.from;
        NextAlive(r);
        EXPECT_EQ(r.CurG, c.expected) << "from " << c.from << " of " << c.numGamers;
    }
}

TEST(NextAlive, EndsWhenNobodyLives)
{
    Race r = raceOf(3, 29, 19, true);
    InitRace(r);
    for (int i = 1; i <= 8; ++i) {
        r.G[i].Alive = false;
    }
    r.CurG = 2;
    NextAlive(r);
    EXPECT_GE(r.CurG, 1);
    EXPECT_LE(r.CurG, 3);
}

TEST(GetRandomSchet, StaysWithinOneToEightAndHitsEveryValue)
{
    Race r;
    Random random(7);
    std::array<int, 10> seen{};
    constexpr int kDraws = 8000;
    for (int n = 0; n < kDraws; ++n) {
        const int16_t v = GetRandomSchet(r, random);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 8);
        ASSERT_EQ(r.Schet, v);
        ++seen[v];
    }
    for (int v = 1; v <= 8; ++v) {
        // a fair draw gives 1000 each; this is many standard deviations wide
        EXPECT_GT(seen[v], 800) << v;
        EXPECT_LT(seen[v], 1200) << v;
    }
}

TEST(KeyDirection, KeypadDigitsGiveTheCompassVectors)
{
    struct Case {
        char key;
        int16_t dx, dy;
        int32_t ox, oy;
    };
    const Case cases[] = {
        {'1', -1, -1, -300, 300}, {'2', 0, -1, 0, 300}, {'3', 1, -1, 300, 300},
        {'4', -1, 0, -300, 0},    {'5', 0, 0, 0, 0},    {'6', 1, 0, 300, 0},
        {'7', -1, 1, -300, -300}, {'8', 0, 1, 0, -300}, {'9', 1, 1, 300, -300},
    };
    for (const Case& c : cases) {
        Direction d;
        ASSERT_TRUE(keyDirection(c.key, d)) << c.key;
        EXPECT_EQ(d.dx, c.dx) << c.key;
        EXPECT_EQ(d.dy, c.dy) << c.key;
        EXPECT_EQ(d.offsetX(), c.ox) << c.key;
        EXPECT_EQ(d.offsetY(), c.oy) << c.key;
    }
    for (int code : {48, 58, 32, 13, 27, 97, 0, 255}) {
        Direction d;
        EXPECT_FALSE(keyDirection(code, d)) << code;
    }
}

} // namespace
} // namespace game
