/*
 * Saved races are written to a file, loaded through LoadRace, and compared with what the program
 * then holds and shows. The file comes either from a race really played and stored with
 * files::saveRace, or from text written by hand to hold values out of range. After a load the
 * tests look at the race, the message boxes recorded in boxes_, and which window is visible. Since
 * boxes_ keeps adding up, it is cleared before a load whose boxes are to be counted.
 */
#include "fixture.h"

#include "files/racesave.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// What the save file keeps of a race.
files::SavedRace savedRace(const game::Race& race)
{
    files::SavedRace saved;
    saved.lastColumn = race.MW;
    saved.lastRow = race.MH;
    saved.current = race.CurG;
    // Players are numbered from 1 in the race but from 0 in the saved list, so G[1] becomes
    // players[0]. Lives are not copied.
    for (int i = 1; i <= race.NumGamers; ++i) {
        const game::TGamer& g = race.G[i];
        files::SavedPlayer p;
        p.name = QString::fromStdString(g.Name);
        p.alive = g.Alive;
        p.position = {g.CX, g.CY};
        p.velocity = {g.CVX, g.CVY};
        saved.players.push_back(p);
    }
    return saved;
}

class LoadRaceTest : public ProgramTest {
  protected:
    // Each call overwrites the same race.sav. The file is closed when f goes out of scope, so the
    // text is on disk before the caller loads it. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    std::string writeSave(const QByteArray& text)
    {
        QFile f(path(QStringLiteral("race.sav")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path(QStringLiteral("race.sav")).toStdString();
    }
};

TEST_F(LoadRaceTest, ASavedRaceComesBackReadyToPlay)
{
    start();
    options().txtW->setText(QStringLiteral("11"));
    options().txtH->setText(QStringLiteral("10"));
    // Index 1 gives a race of three players, as checked after loading.
    options().opGamers[1]->setChecked(true);
    QTest::mouseClick(options().cmdStart, Qt::LeftButton);
    QTest::keyClick(&board(), '3');
    // The pause after a move is ended by hand, so that the next key is taken without waiting for a
    // real timer.
    board().onTimerTick(game::Timer::Pause);
    QTest::keyClick(&board(), '7');
    board().onTimerTick(game::Timer::Pause);
    // A value other than 10 makes the check after loading tell something: the 10 found there
    // cannot be left over from this race.
    program_->race().G[3].Lifes = 4;
    // A copy, because the program's own race is replaced by the load.
    const game::Race before = program_->race();
    const std::string file = path(QStringLiteral("race.sav")).toStdString();
    ASSERT_EQ(files::saveRace(QString::fromStdString(file), savedRace(before)), std::nullopt);

    // The answer is prepared before Escape, which brings up the question.
    boxes_.script({QStringLiteral("Да")});
    QTest::keyClick(&board(), Qt::Key_Escape); // the race ends
    ASSERT_TRUE(options().isVisible());
    boxes_.clear();

    ASSERT_TRUE(program_->LoadRace(file));
    EXPECT_TRUE(boxes_.seen().empty());
    // A reference, so the InputLock checks at the end see the change made by the key press.
    const game::Race& after = program_->race();
    EXPECT_EQ(after.MW, before.MW);
    EXPECT_EQ(after.MH, before.MH);
    EXPECT_EQ(after.NumGamers, 3);
    EXPECT_EQ(after.CurG, before.CurG);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.G[i].Name, before.G[i].Name);
        EXPECT_EQ(after.G[i].CX, before.G[i].CX);
        EXPECT_EQ(after.G[i].CY, before.G[i].CY);
        EXPECT_EQ(after.G[i].CVX, before.G[i].CVX);
        EXPECT_EQ(after.G[i].CVY, before.G[i].CVY);
        EXPECT_TRUE(after.G[i].Alive);
        EXPECT_EQ(after.G[i].Lifes, 10); // lives are not saved
    }
    EXPECT_TRUE(board().isVisible());
    EXPECT_FALSE(options().isVisible());
    EXPECT_FALSE(after.InputLock);
    QTest::keyClick(&board(), '5'); // and it plays on
    EXPECT_TRUE(after.InputLock);
}

// One board size as written in the file, the messages it brings in order, and the size the race
// ends up with.
struct SizeCase {
    const char* mw;
    const char* mh;
    QStringList messages;
    int16_t MW; // < 0: the largest the window allows
    int16_t MH;
};

TEST_F(LoadRaceTest, BoardSizesAreCorrectedWithAMessage)
{
    const SizeCase cases[] = {
        {"5", "10", {QStringLiteral("Количество столбцов слишком мало!")}, 6, 10},
        {"20", "3", {QStringLiteral("Количество строк слишком мало!")}, 20, 6},
        {"5",
         "3",
         {QStringLiteral("Количество столбцов слишком мало!"),
          QStringLiteral("Количество строк слишком мало!")},
         6,
         6},
        {"500",
         "500",
         {QStringLiteral("Количество столбцов слишком велико!"),
          QStringLiteral("Количество строк слишком велико!")},
         -1,
         -1},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mw) + " x " + c.mh);
        start();
        const std::string file = writeSave(QByteArray("[Save]\r\nMW=") + c.mw + "\r\nMH=" + c.mh +
                                           "\r\nNUM=2\r\nCurg=1\r\nN1=a\r\nN1A=1\r\nN2=b\r\n"
                                           "N2A=1\r\nN1CX=2100\r\nN2CX=2400\r\n");
        ASSERT_TRUE(program_->LoadRace(file));
        EXPECT_EQ(boxes_.texts(), c.messages);
        const QRect outer = board().frameGeometry();
        // The largest size depends on the window, so it is worked out from the open board's frame:
        // a width of 1020 gives 1020 * 15 / 300 - 1 = 50, and a height of 800 gives 40 - 4 = 36.
        const int16_t wantW =
            c.MW >= 0 ? c.MW : static_cast<int16_t>(qRound(outer.width() * 15 / 300.0 - 1));
        const int16_t wantH =
            c.MH >= 0 ? c.MH : static_cast<int16_t>(qRound(outer.height() * 15 / 300.0 - 4));
        EXPECT_EQ(program_->race().MW, wantW);
        EXPECT_EQ(program_->race().MH, wantH);
        // The next case starts with a new program and no recorded boxes, so its messages are its
        // own.
        program_.reset();
        boxes_.clear();
    }
}

TEST_F(LoadRaceTest, PlayerCountTurnAndPositionsAreMadePlayable)
{
    start();
    const std::string file =
        writeSave("[save]\r\nMW=20\r\nMH=10\r\nNUM=12\r\nCurg=0\r\nN1=a\r\nN1A=0\r\nN2=b\r\n"
                  "N2A=-1\r\nN2CX=2450\r\nN2CY=140\r\nN2CVX=-290\r\n"
                  "N1CY=2147483647\r\nN1CVX=-2147483648\r\n");
    ASSERT_TRUE(program_->LoadRace(file));
    const game::Race& race = program_->race();
    EXPECT_EQ(race.NumGamers, 8);
    EXPECT_FALSE(race.G[1].Alive);
    EXPECT_TRUE(race.G[2].Alive);
    EXPECT_EQ(race.CurG, 2); // the first living player moves
    // Values go to the nearest multiple of 300: 2450 to 2400, 140 to 0 and -290 to -300.
    EXPECT_EQ(race.G[2].CX, 2400);
    EXPECT_EQ(race.G[2].CY, 0);
    EXPECT_EQ(race.G[2].CVX, -300);
    // The nearest multiple would be 2147483700, beyond the 32-bit limit of 2147483647, so the one
    // before it is taken; the negative end mirrors this.
    EXPECT_EQ(race.G[1].CY, 2147483400); // the last node that fits in 32 bits
    EXPECT_EQ(race.G[1].CVX, -2147483400);
}

TEST_F(LoadRaceTest, AMissingOrDamagedFileLoadsNothing)
{
    start();
    EXPECT_FALSE(program_->LoadRace(path(QStringLiteral("nothing.sav")).toStdString()));
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(board().isVisible());

    boxes_.clear();
    // A width of 500 is corrected with a message, but 99999 makes the whole file refused, and the
    // box names the entry at fault.
    EXPECT_FALSE(program_->LoadRace(writeSave("[Save]\r\nNUM=2\r\nMW=99999\r\n")));
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_TRUE(
        boxes_.seen()[0].text.startsWith(QStringLiteral("Не удалось загрузить гонку из файла ")));
    EXPECT_TRUE(boxes_.seen()[0].text.contains(QStringLiteral("MW=99999")));
    EXPECT_FALSE(board().isVisible());
    EXPECT_TRUE(options().isVisible());
}

} // namespace
