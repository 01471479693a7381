#include "filehelpers.h"

#include "files/number.h"
#include "files/racesave.h"

#include <gtest/gtest.h>

namespace {

game::Race twoPlayers()
{
    game::Race race;
    race.NumGamers = 2;
    race.MW = 29;
    race.MH = 19;
    race.CurG = 2;
    race.G[1].Name = "Игрок 1";
    race.G[1].Alive = true;
    race.G[1].CX = 2100;
    race.G[1].CY = 0;
    race.G[1].CVX = 300;
    race.G[1].CVY = 300;
    race.G[2].Name = "Игрок 2";
    race.G[2].Alive = true;
    race.G[2].CX = 8700;
    race.G[2].CY = 5700;
    return race;
}

TEST(BuildSaveText, NamesFirstThenPositionsAndVelocities)
{
    EXPECT_EQ(files::BuildSaveText(twoPlayers()),
              "[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=2\r\n"
              "N1=Игрок 1\r\nN1A=1\r\nN2=Игрок 2\r\nN2A=1\r\n"
              "N1CX=2100\r\nN1CY=0\r\nN1CVX=300\r\nN1CVY=300\r\n"
              "N2CX=8700\r\nN2CY=5700\r\nN2CVX=0\r\nN2CVY=0\r\n");
}

TEST(RaceSave, WrittenInWindows1251AndReadBack)
{
    Scratch dir;
    game::Race race = twoPlayers();
    race.NumGamers = 3;
    race.G[3].Name = " Вася = друг ";
    race.G[3].Alive = false;
    race.G[3].CX = -1;
    race.G[3].CVY = -600;
    const std::string path = dir.path(QStringLiteral("race.sav"));
    ASSERT_EQ(files::SaveRace(path, race), std::nullopt);
    EXPECT_TRUE(dir.read(QStringLiteral("race.sav")).contains("N1=\xC8\xE3\xF0\xEE\xEA 1\r\n"));

    const files::SavedRace saved = files::ReadRaceSave(path);
    EXPECT_EQ(saved.MW, 29);
    EXPECT_EQ(saved.MH, 19);
    EXPECT_EQ(saved.NUM, 3);
    EXPECT_EQ(saved.Curg, 2);
    EXPECT_EQ(saved.players[1].name, "Игрок 1");
    EXPECT_EQ(saved.players[3].name, " Вася = друг ");
    EXPECT_NE(saved.players[1].alive, 0);
    EXPECT_EQ(saved.players[3].alive, 0);
    EXPECT_EQ(saved.players[1].cvx, 300);
    EXPECT_EQ(saved.players[3].cx, -1);
    EXPECT_EQ(saved.players[3].cvy, -600);
}

TEST(RaceSave, ReaderTakesAnyCaseAndClampsThePlayersItReads)
{
    Scratch dir;
    const std::string path =
        dir.write(QStringLiteral("race.sav"),
                  bytes("[SAVE]\r\nmw=30\r\nMH=12\r\nnum=12\r\nN8=last\r\nN9=never\r\nN1A=-1\r\n"));
    const files::SavedRace saved = files::ReadRaceSave(path);
    EXPECT_EQ(saved.MW, 30);
    EXPECT_EQ(saved.NUM, 12);
    EXPECT_EQ(saved.players[8].name, "last");
    EXPECT_NE(saved.players[1].alive, 0);
    EXPECT_EQ(saved.players[2].alive, 0); // missing: dead
}

TEST(RaceSave, ANumberItsFieldCannotHoldIsAnOverflow)
{
    Scratch dir;
    const std::string path = dir.write(QStringLiteral("race.sav"), bytes("[Save]\r\nMW=40000\r\n"));
    EXPECT_THROW(files::ReadRaceSave(path), files::OverflowError);
    const std::string far =
        dir.write(QStringLiteral("far.sav"), bytes("[Save]\r\nNUM=2\r\nN1CX=3000000000\r\n"));
    EXPECT_THROW(files::ReadRaceSave(far), files::OverflowError);
}

TEST(RaceSave, ANameTheFileCannotHoldIsRefusedAndTheOldFileKept)
{
    Scratch dir;
    const std::string path = dir.write(QStringLiteral("race.sav"), bytes("old"));
    game::Race race = twoPlayers();
    race.G[1].Name = "🙂";
    const std::optional<std::string> error = files::SaveRace(path, race);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Не удалось сохранить гонку"), std::string::npos);
    EXPECT_EQ(dir.read(QStringLiteral("race.sav")), QByteArray("old"));
}

} // namespace
