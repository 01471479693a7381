// The roster and caption, the taunts, and the kill and win announcement.
#include "boardfixture.h"

#include <set>

namespace game::test {
namespace {

class Announce : public BoardTest {};

TEST_F(Announce, RosterAndCaption)
{
    createBoard(4);
    board->UpdateG();
    EXPECT_EQ(st().caption, "Krelvox® Бузилки™ Сшибайка - число играющих: 4, число погибших: 0");
    EXPECT_EQ(st().GList,
              (std::vector<std::string>{"Аня (10)", "Боря (10)", "Вера (10)", "Гоша (10)"}));

    board->GList_Click(1);
    ASSERT_TRUE(st().cmdPreviewEnabled);
    race.G[2].Alive = false;
    race.G[3].Lifes = 5;
    race.G[4].Lifes = 15;
    board->UpdateG();
    EXPECT_EQ(st().caption, "Krelvox® Бузилки™ Сшибайка - число играющих: 3, число погибших: 1");
    ASSERT_EQ(st().GList, (std::vector<std::string>{"Аня (10)", "Вера (5)", "Гоша (15)"}));
    EXPECT_EQ(st().GList[1], "Вера (5)") << "row 1 is player 3 once player 2 is gone";
    EXPECT_FALSE(st().cmdPreviewEnabled);
}

TEST_F(Announce, RosterLeavesOutRecordsBeyondTheRace)
{
    createBoard(2);
    race.G[3].Alive = true;
    race.G[1].Alive = false;
    race.G[2].Alive = false;
    board->UpdateG();
    EXPECT_TRUE(st().GList.empty());
    EXPECT_EQ(st().caption, "Krelvox® Бузилки™ Сшибайка - число играющих: 0, число погибших: 2");
}

TEST_F(Announce, TauntsCoverAllEightDraws)
{
    createBoard(2);
    const std::string expected[9] = {
        "",
        "Мики забивает на всех!",
        "Мики пошел мочить(ся)",
        "Мики, забей свина!",
        "Идет Мики! Берегись!",
        "Куда прешь, Мики?",
        "Мики, передай следующему чман!",
        "Осторожно! Мики бросает горшки!",
        "Хрымзич рядом....",
    };
    std::set<int> seen;
    for (int n = 0; n < 500 && seen.size() < 8; ++n) {
        board->ShowMes("Мики");
        ASSERT_GE(race.Schet, 1);
        ASSERT_LE(race.Schet, 8);
        EXPECT_EQ(st().lblMes, expected[race.Schet]) << "draw " << race.Schet;
        seen.insert(race.Schet);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(Announce, PhraseTable)
{
    createBoard(2);
    const std::array<std::string, 9> expected{"",
                                              " канул в Лету.",
                                              " чистяк сгинул!",
                                              " чман заработал!",
                                              "-неудачник.",
                                              ", забить Свина!",
                                              ", на кого чман точишь?",
                                              ", горшок ему на голову!",
                                              ", так тебе и надо!"};
    EXPECT_EQ(race.Phrases, expected);
    EXPECT_EQ(race.Schet, 1);
    EXPECT_TRUE(race.InputLock) << "a new window locks the keyboard";
}

TEST_F(Announce, KillWithoutWinner)
{
    createBoard(3);
    race.SoundOn = true;
    race.G[2].Alive = false;
    board->Victory(1, 2);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Внимание! Забит игрок Боря!");
    EXPECT_EQ(host.boxes[0].icon, Icon::Exclamation);
    EXPECT_EQ(host.boxes[0].buttons, Buttons::Ok);
    EXPECT_FALSE(st().MustExit);
    EXPECT_FALSE(board->closed());
    EXPECT_EQ(host.sounds, 0);
}

TEST_F(Announce, WinnerIsWhoeverIsLeft)
{
    struct Case {
        const char* what;
        int players;
        int16_t credited, killed;
        std::vector<int> alsoDead;
        std::string winner;
    };
    const Case cases[] = {
        {"the credited player", 2, 1, 2, {}, "Аня"},
        {"the credited player, not first", 3, 3, 1, {2}, "Вера"},
        {"another when the credited one died too", 3, 1, 2, {1}, "Вера"},
        {"the other when a player kills himself", 2, 2, 2, {}, "Аня"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearLog();
        createBoard(c.players);
        race.SoundOn = true;
        race.ShowPhrases = true;
        race.G[c.killed].Alive = false;
        for (int d : c.alsoDead) {
            race.G[d].Alive = false;
        }

        board->Victory(c.credited, c.killed);

        ASSERT_EQ(host.boxes.size(), 3u);
        EXPECT_EQ(host.boxes[0].text, "Внимание! Забит игрок " + kNames[c.killed] + "!");
        EXPECT_EQ(host.boxes[1].text, kNames[c.killed] + race.Phrases[race.Schet]);
        EXPECT_EQ(host.boxes[1].icon, Icon::None);
        EXPECT_EQ(host.boxes[2].text, "Выиграл игрок : " + c.winner);
        EXPECT_EQ(host.boxes[2].icon, Icon::Exclamation);
        EXPECT_EQ(st().lblMes, "Поздравления игроку " + c.winner);
        EXPECT_EQ(host.sounds, 1);
        EXPECT_TRUE(st().MustExit);
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
    }
}

TEST_F(Announce, TheSoundStartsBeforeTheWinBox)
{
    createBoard(2);
    race.SoundOn = true;
    race.G[2].Alive = false;
    int soundsWhileOpen = -1;
    host.duringBox("Выиграл", [&] { soundsWhileOpen = host.sounds; });
    board->Victory(1, 2);
    EXPECT_EQ(soundsWhileOpen, 1);
}

} // namespace
} // namespace game::test
