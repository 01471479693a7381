// Mines: laying, the picture slots that share the one mine image, and what the moves see.
#include "weaponsfixture.h"

namespace game::test {
namespace {

class Mines : public WeaponTest {};

std::vector<Draw> pictures(const FakeHost& h)
{
    std::vector<Draw> out;
    for (const Draw& d : h.draws) {
        if (d.kind == Draw::Kind::Picture) {
            out.push_back(d);
        }
    }
    return out;
}

TEST_F(Mines, WhereTheKeyLaysIt)
{
    struct Case {
        char key;
        int32_t x, y;
    };
    const Case cases[] = {{'5', 3000, 3000}, {' ', 3000, 3000}, {'9', 3300, 2700},
                          {'1', 2700, 3300}, {'6', 3300, 3000}, {'8', 3000, 2700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        startRace(2);
        race.SelTargOn = true;
        place({{1, 3000, 3000}, {2, 8700, 5700}});
        board->createMinePics();
        arm(2);

        press(c.key);

        const TGamer& p = race.G[1];
        EXPECT_EQ(std::make_pair(p.Mina[1][1], p.Mina[1][2]), std::make_pair(c.x, c.y));
        EXPECT_EQ(std::make_pair(p.Mina[2][1], p.Mina[2][2]), std::make_pair(kNoMine, kNoMine));
        EXPECT_EQ(p.MinaPic[1], 1);
        EXPECT_EQ(p.Mine, 1);
        EXPECT_EQ(race.MineIdx, 2);
        const std::vector<Draw> pics = pictures(host);
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_EQ(pics[0].picture, Picture::Mine);
        EXPECT_EQ(std::make_pair(pics[0].x1, pics[0].y1), std::make_pair(c.x - 120, c.y - 120));
        EXPECT_EQ(st().BombA, (ControlRect{c.x - 120, c.y - 120, 240, 240, false}))
            << "the image is moved, never shown";
        expectBackToMoving();
        expectFrame(st(), 2700, 2700); // the move-choice frame is back
        EXPECT_TRUE(host.boxes.empty());
    }
}

TEST_F(Mines, SecondMineAndNoThird)
{
    startRace(2);
    place({{1, 3000, 3000}, {2, 8700, 5700}});
    board->createMinePics();
    arm(2);
    press('4');
    race.WeaponUsed = false;
    arm(2);
    press('6');

    TGamer& p = race.G[1];
    EXPECT_EQ(std::make_tuple(p.Mina[1][1], p.Mina[1][2], p.Mina[2][1], p.Mina[2][2]),
              std::make_tuple(2700, 3000, 3300, 3000));
    EXPECT_EQ(p.MinaPic[1], 1);
    EXPECT_EQ(p.MinaPic[2], 2);
    EXPECT_EQ(p.Mine, 0);
    EXPECT_EQ(race.MineIdx, 3);
    const std::vector<Draw> pics = pictures(host);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(std::make_pair(pics[0].x1, pics[0].y1), std::make_pair(3180, 2880));
    EXPECT_EQ(st().fillStyle, FillStyle::Solid);

    // without mines nothing is laid
    host.clearLog();
    st().fillStyle = FillStyle::Transparent;
    board->SetMina(300, 0);
    EXPECT_TRUE(host.draws.empty());
    EXPECT_EQ(p.Mine, 0);
    EXPECT_EQ(std::make_pair(p.Mina[2][1], p.Mina[2][2]), std::make_pair(3300, 3000));
    EXPECT_EQ(st().fillStyle, FillStyle::Solid);
}

TEST_F(Mines, EightPlayersUseTheSlotsInTheOrderTheyLay)
{
    startRace(8);
    board->createMinePics();
    const int order[8] = {3, 1, 8, 2, 7, 4, 6, 5};
    int16_t slot = 1;
    for (int round = 1; round <= 2; ++round) {
        for (int who : order) {
            race.CurG = static_cast<int16_t>(who);
            put(who, 3000 + 600 * who, 900 + 1800 * round);
            race.WeaponUsed = false;
            arm(2);
            press('5');
            EXPECT_EQ(race.G[who].MinaPic[round], slot) << "player " << who;
            ++slot;
        }
    }
    EXPECT_EQ(race.MineIdx, 17);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(race.G[i].Mine, 0);
        EXPECT_TRUE(race.MinePics[i].wraps(&st()));
    }
}

TEST_F(Mines, SlotsShareTheOneImage)
{
    createBoard(2);
    const ControlRect asCreated = st().BombA;
    EXPECT_EQ(asCreated, (ControlRect{6480, 480, 240, 240, false}));
    board->createMinePics();
    EXPECT_EQ(st().BombA, (ControlRect{100, 100, 240, 240, false}));
    for (int i = 1; i <= 16; ++i) {
        EXPECT_TRUE(race.MinePics[i].wraps(&st())) << i;
    }
    EXPECT_FALSE(race.MinePics[0].wraps(&st())) << "slot 0 is not one of them";

    race.MinePics[5].Left(4000);
    race.MinePics[9].Top(-50);
    race.MinePics[16].Height(300);
    EXPECT_EQ(race.MinePics[12].Left(), 4000);
    EXPECT_EQ(race.MinePics[1].Top(), -50);
    EXPECT_EQ(race.MinePics[3].Height(), 300);
    EXPECT_EQ(race.MinePics[3].Width(), 240);

    struct Case {
        int16_t value;
        bool on;
    };
    for (const Case& c :
         {Case{-1, true}, Case{0, false}, Case{1, false}, Case{-1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.value);
        race.MinePics[7].Visible(c.value);
        EXPECT_EQ(st().BombA.visible, c.on) << "only true (-1) shows it";
        race.MinePics[8].Stretch(c.value);
        EXPECT_EQ(st().BombAStretch, c.on);
    }
}

TEST_F(Mines, SlotsOfAGoneWindowReachNothing)
{
    createBoard(2);
    board->createMinePics();
    createBoard(2); // the next race's window; the old one is gone
    const ControlRect fresh = st().BombA;
    for (int i = 1; i <= 16; ++i) {
        EXPECT_FALSE(race.MinePics[i].wraps(&st()));
        race.MinePics[i].Left(1);
        race.MinePics[i].Visible(-1);
    }
    EXPECT_EQ(st().BombA, fresh);
    EXPECT_EQ(race.MinePics[1].Height(), 0);
}

TEST_F(Mines, ExplosionHidesTheImageThroughTheMinesSlot)
{
    startRace(3);
    board->createMinePics();
    place({{1, 3000, 3000}, {2, 3600, 3000}, {3, 8700, 5700}});
    arm(2);
    press('6'); // next to player 2
    race.MinePics[4].Visible(-1);
    ASSERT_TRUE(st().BombA.visible);
    host.clearLog();

    press('4'); // the layer moves away; the mine goes off under player 2

    EXPECT_EQ(race.G[2].Lifes, 5);
    EXPECT_EQ(race.G[1].Lifes, 10);
    EXPECT_FALSE(st().BombA.visible);
    EXPECT_EQ(std::make_pair(race.G[1].Mina[1][1], race.G[1].Mina[1][2]),
              std::make_pair(kNoMine, kNoMine));
    EXPECT_EQ(race.G[1].MinaPic[1], 1) << "the slot number stays";
    EXPECT_TRUE(pictures(host).empty()) << "the painted mine stays in the drawing";
}

TEST_F(Mines, MineOutsideTheBoardCoversTheEdge)
{
    startRace(3);
    place({{1, 2100, 3000}, {2, 2100, 3300}, {3, 8700, 5700}});
    arm(2);
    press('4');
    ASSERT_EQ(std::make_pair(race.G[1].Mina[1][1], race.G[1].Mina[1][2]),
              std::make_pair(1800, 3000));
    press('6'); // to (2400, 3000), two cells from the mine
    EXPECT_EQ(race.G[1].Lifes, 10);
    EXPECT_EQ(race.G[2].Lifes, 5) << "the edge node next to the mine is in its area";
}

TEST_F(Mines, ClearedMineStillExplodes)
{
    startRace(3);
    place({{1, 3000, 3000}, {2, 3600, 3000}, {3, 8700, 5700}});
    race.G[2].Lifes = 20; // survives, so the blast is the only event
    arm(2);
    press('6');
    ASSERT_EQ(pictures(host).size(), 1u);
    host.clearLog();
    board->mnuItemClear_Click();
    ASSERT_EQ(host.draws.front().kind, Draw::Kind::Clear);
    EXPECT_TRUE(pictures(host).empty()) << "the clear redraws no mines";
    host.clearLog();
    press('4');
    EXPECT_EQ(race.G[2].Lifes, 15);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_NE(host.boxes[0].text.find("БУМ!!!!"), std::string::npos);
}

} // namespace
} // namespace game::test
