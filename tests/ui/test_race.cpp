#include "fixture.h"

#include "ui/board/surface.h"

#include "game/board.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class RaceWindowTest : public ProgramTest {
  protected:
    // Two players on the smallest board: player 1 at the top-left node, player 2 bottom-right.
    void startSmallRace(bool phrases)
    {
        start();
        options().txt[0]->setText(QStringLiteral("Вася <b>x</b>"));
        options().txt[1]->setText(QStringLiteral("Петя"));
        options().opGamers[0]->setChecked(true);
        options().txtW->setText(QStringLiteral("11"));
        options().txtH->setText(QStringLiteral("10"));
        options().chkX->setChecked(phrases);
        QTest::mouseClick(options().cmdStart, Qt::LeftButton);
        ASSERT_TRUE(program_->boardWindow()->isVisible());
    }

    void press(char key) { QTest::keyClick(&board(), key); }

    // The pause between turns, without waiting a second for it.
    void endPause() { board().onTimerTick(game::Timer::Pause); }

    QString labelText(const char* name)
    {
        return board().findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
};

TEST_F(RaceWindowTest, RaceStartedFromTheDialogIsPlayedWithKeysToItsWinner)
{
    startSmallRace(true);
    EXPECT_FALSE(options().isVisible());
    EXPECT_EQ(program_->race().MW, 18);
    EXPECT_EQ(program_->race().MH, 10);
    EXPECT_EQ(board().windowTitle(),
              QStringLiteral("Krelvox® Бузилки™ Сшибайка - число играющих: 2, число погибших: 0"));
    EXPECT_EQ(labelText("lbl"), QStringLiteral("Ходит игрок : Вася <b>x</b>"));
    auto* roster = board().findChild<QListWidget*>(QStringLiteral("GList"));
    ASSERT_EQ(roster->count(), 2);
    EXPECT_EQ(roster->item(0)->text(), QStringLiteral("Вася <b>x</b> (10)"));

    // Player 1 reaches player 2's corner in five moves; player 2 stands still.
    const char moves[] = {'6', '2', '3', '3'};
    for (char key : moves) {
        press(key);
        EXPECT_EQ(labelText("lbl"), QStringLiteral("Переход хода. Обождите..."));
        press('5'); // ignored: the turn is passing
        endPause();
        EXPECT_EQ(labelText("lblCurG"), QStringLiteral("Петя"));
        press('5');
        endPause();
        EXPECT_EQ(labelText("lblCurG"), QStringLiteral("Вася <b>x</b>"));
    }
    EXPECT_EQ(program_->race().G[1].CX, 2100 + 7 * 300);
    EXPECT_EQ(program_->race().G[1].CY, 6 * 300);

    boxes_.clear();
    press('3');
    ASSERT_GE(boxes_.seen().size(), 3u);
    EXPECT_EQ(boxes_.seen()[0].text, QStringLiteral("Внимание! Забит игрок Петя!"));
    EXPECT_TRUE(boxes_.seen()[1].text.startsWith(QStringLiteral("Петя"))); // the phrase
    EXPECT_EQ(boxes_.seen()[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes_.seen().back().text, QStringLiteral("Выиграл игрок : Вася <b>x</b>"));
    EXPECT_EQ(boxes_.seen().back().title, QStringLiteral("Krelvox® Бузилки™ Сшибайка"));
    EXPECT_EQ(boxes_.seen().back().icon, QMessageBox::Warning);

    EXPECT_FALSE(board().isVisible());
    EXPECT_TRUE(options().isVisible());
    EXPECT_TRUE(board().board().closed());
    for (int t = 0; t < game::kTimerCount; ++t) {
        EXPECT_FALSE(board().timer(static_cast<game::Timer>(t))->isActive()) << t;
    }
}

TEST_F(RaceWindowTest, CrashAtTheEdgeIsAnnouncedAndTheOtherPlayerWins)
{
    startSmallRace(false);
    press('7'); // off the top-left corner
    const QStringList texts = boxes_.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("Внимание ! Игрок Вася <b>x</b> врезался!."));
    EXPECT_EQ(texts[1], QStringLiteral("Выиграл игрок : Петя"));
    EXPECT_TRUE(options().isVisible());
}

TEST_F(RaceWindowTest, EscapeAsksAndNoKeepsTheRaceYesEndsIt)
{
    startSmallRace(false);
    boxes_.script({QStringLiteral("Нет")});
    QTest::keyClick(&board(), Qt::Key_Escape);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Вы уверены,  что хотите прекратить эту гонку?\n\nПри выборе "
                             "утвердительного ответа вы попадете в начальный экран настроек."));
    EXPECT_EQ(boxes_.seen()[0].buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_TRUE(board().isVisible());
    EXPECT_FALSE(program_->race().InputLock);

    boxes_.script({QStringLiteral("Да")});
    QTest::keyClick(&board(), Qt::Key_Escape);
    EXPECT_FALSE(board().isVisible());
    EXPECT_TRUE(options().isVisible());

    // The next race gets a window of its own, as created.
    QTest::mouseClick(options().cmdStart, Qt::LeftButton);
    ASSERT_TRUE(board().isVisible());
    EXPECT_FALSE(board().board().closed());
    EXPECT_EQ(labelText("lbl"), QStringLiteral("Ходит игрок : Вася <b>x</b>"));
}

TEST_F(RaceWindowTest, TimersGoOnWhileABoxIsOpen)
{
    startSmallRace(false);
    // The explosion timer fires while the mine's message is open: it hides the picture and
    // frees the keyboard, and the end of the move locks it again for the pause.
    game::Race& race = program_->race();
    race.G[2].Mina[1][1] = 2100 + 300;
    race.G[2].Mina[1][2] = 0;
    bool pictureHiddenDuringBox = false;
    bool lockFreedDuringBox = false;
    boxes_.whileOpen([&] {
        EXPECT_TRUE(board().board().state().imgBum.visible);
        EXPECT_TRUE(board().timer(game::Timer::BumTimer)->isActive());
        waitUntil([&] { return !board().board().state().imgBum.visible; }, 3000);
        pictureHiddenDuringBox = !board().board().state().imgBum.visible;
        lockFreedDuringBox = !race.InputLock;
    });
    press('6');
    EXPECT_TRUE(pictureHiddenDuringBox);
    EXPECT_TRUE(lockFreedDuringBox);
    ASSERT_FALSE(boxes_.seen().empty());
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("БУМ!!!!     Игрок Вася <b>x</b> получил осколочное ранение!"));
    EXPECT_EQ(race.G[1].Lifes, 5);
    EXPECT_TRUE(race.InputLock);
    EXPECT_TRUE(board().timer(game::Timer::Pause)->isActive());
}

TEST_F(RaceWindowTest, BoardClosedDuringABoxStopsTheRule)
{
    startSmallRace(true);
    // The window goes away while the crash message is open (as a timer ending the race
    // would do): the move must not go on to the phrase box, the winner or the pause.
    boxes_.whileOpen([&] { board().close(); });
    press('7');
    EXPECT_EQ(boxes_.seen().size(), 1u);
    EXPECT_FALSE(board().isVisible());
    EXPECT_TRUE(options().isVisible());
    EXPECT_FALSE(board().timer(game::Timer::Pause)->isActive());
    EXPECT_EQ(program_->race().CurG, 1);
}

TEST_F(RaceWindowTest, NamesAreShownAsTyped)
{
    startSmallRace(false);
    auto* cur = board().findChild<QLabel*>(QStringLiteral("lblCurG"));
    EXPECT_EQ(cur->textFormat(), Qt::PlainText);
    EXPECT_EQ(cur->text(), QStringLiteral("Вася <b>x</b>"));
}

TEST_F(RaceWindowTest, WeaponControlsAreOffDuringThePause)
{
    startSmallRace(false);
    auto* ctrlw = board().findChild<QPushButton*>(QStringLiteral("cmdCTRLW"));
    EXPECT_TRUE(ctrlw->isEnabled());
    press('6');
    EXPECT_FALSE(ctrlw->isEnabled());
    endPause();
    EXPECT_TRUE(ctrlw->isEnabled());
}

} // namespace

namespace {

TEST_F(RaceWindowTest, CopyPutsTheDrawingAloneOnTheClipboard)
{
    startSmallRace(false);
    QAction* copy = board().findChild<QAction*>(QStringLiteral("mnuItemCopyToBuf"));
    ASSERT_NE(copy, nullptr);
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // One logical pixel is 15 twips, and d device pixels on a HiDPI screen.
    const int d = qRound(board().surface()->devicePixelRatioF());
    EXPECT_EQ(image.width(), board().surface()->width() * d);
    // Player 1's disc at the top-left node is in the drawing...
    EXPECT_EQ(QColor(image.pixel(140 * d, 0)), QColor(0, 0, 128));
    // ...and the grid, but not the move-choice frame that lies above it: its right side runs
    // down x = 2400 twips (pixel 160) over the grid's vertical line there.
    const QImage onScreen = board().surface()->grab().toImage();
    auto reddish = [](QColor c) { return c.red() == 255 && c.green() < 200; };
    int frameOnScreen = 0;
    for (int y = 0; y < 20 * d; ++y) {
        for (int x = 160 * d; x < 161 * d; ++x) {
            EXPECT_EQ(QColor(image.pixel(x, y)), QColor(128, 128, 128)) << x << ',' << y;
            frameOnScreen += reddish(QColor(onScreen.pixel(x, y))) ? 1 : 0;
        }
    }
    EXPECT_GT(frameOnScreen, 0);
    EXPECT_TRUE(boxes_.seen().empty());
}

} // namespace
