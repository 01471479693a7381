// The weapon manager: the text it shows, its buttons, arming, and the preview of a player.
#include "boardfixture.h"

namespace game::test {
namespace {

// Each test sets fields of the race by hand or drives the board, then reads the view that
// weaponManagerView builds from the race alone. Players in race.G count from 1, and player 1 has
// the turn unless a preview points elsewhere.
class WeaponManager : public BoardTest {};

const std::string kInvite = "Выберите оружие с нажатием соответствующей кнопки";
const std::string kUsed = "Оружие недоступно, т.к. игрок уже им воспользовался";
const std::string kFirstMove = "Игрок ходит первый раз, поэтому оружие недоступно";
const std::string kChosen =
    "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.";
const std::string kPreview = "Просмотр оружия игрока";

// A preview outranks an armed weapon, which outranks a used one, which outranks the first move.
// The row with used true, moved false and mode 1 meets three of these rules at once and must show
// kChosen. Only the invitation comes with enabled weapons.
TEST_F(WeaponManager, TextByPriority)
{
    struct Case {
        bool used, moved;
        int32_t mode;
        bool preview;
        const std::string& mes;
        bool enabled;
    };
    const Case cases[] = {
        {false, true, 0, false, kInvite, true},  {false, false, 0, false, kFirstMove, false},
        {true, true, 0, false, kUsed, false},    {true, false, 0, false, kUsed, false},
        {false, true, 4, false, kChosen, false}, {true, false, 1, false, kChosen, false},
        {false, true, 0, true, kPreview, false}, {true, false, 3, true, kPreview, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "used " << c.used << " moved " << c.moved << " mode "
                                        << c.mode << " preview " << c.preview);
        // A new board for each row, so that no flag set for one case carries over to the next.
        createBoard(3);
        race.WeaponUsed = c.used;
        race.WeaponMode = c.mode;
        race.PreviewMode = c.preview;
        race.PreviewG = 2;
        // The flag goes to the player whose state is shown: G[2] in a preview, otherwise G[1].
        race.G[c.preview ? 2 : 1].Moved = c.moved;
        const WeaponManagerView v = weaponManagerView(race);
        EXPECT_EQ(v.mes, c.mes);
        EXPECT_EQ(v.weaponsEnabled, c.enabled);
        EXPECT_EQ(v.frameCaption, std::string("Состояние игрока ") + (c.preview ? "Боря" : "Аня"));
    }
}

// Counts reach the view unclamped, even below zero, and a button is enabled only by a count above
// zero. In the row 3, 0, 0, 1, -1 only the swin button is on.
TEST_F(WeaponManager, CountsAndButtons)
{
    struct Case {
        int16_t lifes, bazuka, mine, swin, rocket;
    };
    const Case cases[] = {{10, 9, 2, 2, 3}, {3, 0, 0, 1, -1}, {1, 1, 1, 0, 0}, {-2, -1, 2, -5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.bazuka << ' ' << c.mine << ' ' << c.swin << ' ' << c.rocket);
        createBoard(2);
        TGamer& p = race.G[1];
        // Without this the first-move rule would disable the whole frame and the last check of the
        // loop would fail.
        p.Moved = true;
        p.Lifes = c.lifes;
        p.Bazuka = c.bazuka;
        p.Mine = c.mine;
        p.Swin = c.swin;
        p.Rocket = c.rocket;
        const WeaponManagerView v = weaponManagerView(race);
        EXPECT_EQ(std::make_tuple(v.lifes, v.bazuka, v.mine, v.swin, v.rocket),
                  std::make_tuple(c.lifes, c.bazuka, c.mine, c.swin, c.rocket));
        EXPECT_EQ(v.bazukaEnabled, c.bazuka > 0);
        EXPECT_EQ(v.bombEnabled, c.mine > 0);
        EXPECT_EQ(v.swinEnabled, c.swin > 0);
        EXPECT_EQ(v.rocketEnabled, c.rocket > 0);
        EXPECT_TRUE(v.weaponsEnabled) << "the counts do not decide the frame";
    }
}

TEST_F(WeaponManager, ButtonsArmAndTheManagerThenRefuses)
{
    // The empty first entry lets the mode, 1 to 4, serve as the index.
    const char* status[5] = {"", "Игрок стреляет из ружья!", "Игрок закладывает мину! Берегись!",
                             "Осторожно! Игрок выпускает Свинью!", "Игрок запускает ракету!"};
    for (int32_t mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        startRace(3);
        put(1, 3000, 3000);
        race.G[1].Moved = true;
        board->armWeapon(mode);
        EXPECT_EQ(race.WeaponMode, mode);
        EXPECT_EQ(st().lblMes, status[mode]);
        // The frame is expected 300 less than the player's 3000 on both axes.
        expectFrame(st(), 2700, 2700);
        EXPECT_FALSE(race.InputLock) << "arming leaves the keyboard free";
        const WeaponManagerView v = weaponManagerView(race);
        EXPECT_EQ(v.mes, kChosen);
        EXPECT_FALSE(v.weaponsEnabled);
    }
}

TEST_F(WeaponManager, AfterAShotTheWeaponIsUsed)
{
    startRace(3);
    put(1, 3000, 3000);
    race.G[1].Moved = true;
    board->armWeapon(1);
    press('4');
    // The timer is stepped by hand until the shot ends; the limit of 30 keeps a shot that never
    // ends from hanging the test.
    for (int n = 0; n < 30 && running(Timer::WaitTimer); ++n) {
        board->onTimer(Timer::WaitTimer);
    }
    // A mode still set would show kChosen, which outranks kUsed, so the checks below need the shot
    // to be over.
    ASSERT_EQ(race.WeaponMode, 0);
    const WeaponManagerView v = weaponManagerView(race);
    EXPECT_EQ(v.mes, kUsed);
    EXPECT_FALSE(v.weaponsEnabled);
    EXPECT_EQ(v.bazuka, 8);
}

TEST_F(WeaponManager, PreviewOfARosterRow)
{
    startRace(4);
    // With player 2 dead, rows 0, 1 and 2 stand for players 1, 3 and 4, so a row is not simply the
    // player's number less one.
    race.G[2].Alive = false;
    race.G[3].Mine = 0;
    race.G[3].Lifes = 6;
    board->UpdateG();
    // Clears what starting the race logged, so that the check for no boxes speaks of the preview
    // alone.
    host.clearLog();
    const std::string raceBefore = dumpRace(race);

    ASSERT_TRUE(board->cmdPreview_Click(1));
    EXPECT_TRUE(race.PreviewMode);
    EXPECT_EQ(race.PreviewG, 3) << "row 1 is the second living player";
    EXPECT_TRUE(host.boxes.empty());
    const WeaponManagerView v = weaponManagerView(race);
    EXPECT_EQ(v.frameCaption, "Состояние игрока Вера");
    EXPECT_EQ(v.mes, kPreview);
    EXPECT_FALSE(v.weaponsEnabled);
    EXPECT_EQ(v.lifes, 6);
    EXPECT_FALSE(v.bombEnabled);
    // The rocket button follows the stock even here; it is weaponsEnabled that keeps a preview
    // from arming anything.
    EXPECT_TRUE(v.rocketEnabled);

    board->weaponManagerClosed();
    EXPECT_FALSE(race.PreviewMode);
    EXPECT_EQ(race.CurG, 1);
    EXPECT_EQ(dumpRace(race), raceBefore) << "a preview changes nothing of the race";
    EXPECT_TRUE(running(Timer::TargTimer));
    EXPECT_EQ(weaponManagerView(race).frameCaption, "Состояние игрока Аня");
}

TEST_F(WeaponManager, PreviewWithoutARow)
{
    // No row, the first row past the end, and one far past it. With player 4 dead the rows are 0
    // to 2, so row 3 would be valid only if all four lived.
    for (int row : {-1, 3, 7}) {
        SCOPED_TRACE(row);
        startRace(4);
        race.G[4].Alive = false;
        board->UpdateG();
        host.clearLog();
        EXPECT_FALSE(board->cmdPreview_Click(row));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "Надо выбрать игрока из списка!");
        EXPECT_EQ(host.boxes[0].icon, Icon::Information);
        EXPECT_FALSE(race.PreviewMode);
        // Players count from 1, so 0 means that no player was picked for the preview.
        EXPECT_EQ(race.PreviewG, 0);
    }
}

} // namespace
} // namespace game::test
