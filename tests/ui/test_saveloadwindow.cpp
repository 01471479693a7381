// Saving and loading races through the save/load window, from the board window and from the
// new-race dialog, as a player does it.
#include "fixture.h"

#include "files/cp1251.h"
#include "files/racesave.h"
#include "game/texts.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/saveloadwindow.h"
#include "ui/board/weaponwindow.h"
#include "records/racesave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSaveItem = QStringLiteral("Сохранить гонку...");
const QString kLoadItem = QStringLiteral("Загрузить гонку...");
const QString kLeaveQuestion =
    QStringLiteral("Прервать текущую гонку, чтобы загрузить сохраненную?");
const QString kTitle = QString::fromUtf8(game::kAppTitle);

// Two players on a 22 x 19 board, as the dialog starts them, each having made one move:
// Шумахер rides right from (7, 0), Торпеда stands at (29, 19).
game::Race raceUnderWay(std::vector<bool> computer = {false, false})
{
    game::RaceSettings s;
    s.names = {"Шумахер", "Торпеда"};
    s.computer = std::move(computer);
    game::Race race = game::newRace(s);
    // With the velocity (1, 0), the key 5, which changes no speed, takes him from (9, 0) to (10,
    // 0); a test below counts on that.
    race.racers[0].position = {9, 0};
    race.racers[0].velocity = {1, 0};
    race.racers[1].position = {29, 19};
    for (game::Racer& r : race.racers) {
        // Set by hand, as no move was played: the race has to look like one whose players have
        // already moved once.
        r.moved = true;
    }
    return race;
}

// Works the window as a player would, through its name box and captioned buttons. window() is null
// while none is open, and nameBox() and button() search inside it, so both need an open window.
// The program and its board are reached afresh at each call, since a load or a reset replaces
// them.
class SaveLoadWindows : public ProgramTest {
  protected:
    ui::SaveLoadWindow* window() { return program_->saveLoadWindow(); }
    QLineEdit* nameBox() { return findByText<QLineEdit>(window(), QStringLiteral("Имя файла")); }
    QPushButton* button(const QString& text) { return findByText<QPushButton>(window(), text); }

    // Types the name into the window and presses its OK button, whatever it is captioned.
    void choose(const QString& name)
    {
        ASSERT_NE(window(), nullptr);
        nameBox()->setText(name);
        // The one OK button bears a different caption for saving and for loading, so the mode
        // picks the text to look for.
        QPushButton* ok =
            button(window()->saving() ? QStringLiteral("Сохранить") : QStringLiteral("Загрузить"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    }
    bool windowGone()
    {
        // The window does not have to be gone when the click returns, so its going is waited for.
        // A refused name keeps it open, and this then runs out and gives false.
        return waitUntil([&] { return window() == nullptr; });
    }

    ui::BoardWindow* startDefaultRace()
    {
        start();
        findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"))->click();
        return board();
    }
    // The board of a race that is under way, opened as the program opens every race.
    ui::BoardWindow* openRace(game::Race race, double scale = 1.0)
    {
        start();
        // Goes past the dialog, so a test can start from any position, turn or stock it has set up
        // in the race.
        program_->openBoard(std::move(race), scale);
        return board();
    }

    // Writes a save of the race into the test's folder.
    void writeSave(const QString& name, const game::Race& race)
    {
        // saveRace gives back something that counts as false when the write went well.
        ASSERT_FALSE(files::saveRace(path(name), records::savedRace(race)));
    }
    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A key to the board, then the pause between turns at once.
    void move(int key)
    {
        QTest::keyClick(board(), static_cast<char>(key));
        // The pause timer starts once the move is made; firing it here passes the turn without
        // waiting out the real pause.
        ASSERT_TRUE(waitUntil([&] { return board()->timerActive(game::Timer::TurnPause); }));
        board()->fireTimer(game::Timer::TurnPause);
    }
};

TEST_F(SaveLoadWindows, OneWindowCaptionedForWhatItWasLastShownFor)
{
    // This window stands alone, without the program behind it. One object goes through save, load
    // and save again: both labels exist the whole time, so a switch that forgot to hide the other
    // one would be noticed.
    ui::SaveLoadWindow w;
    w.showForSave(QStringLiteral("a.buz"));
    w.show();
    auto* saveLabel =
        findByText<QLabel>(&w, QStringLiteral("Имя файла, в который будет сохранена гонка:"));
    auto* loadLabel =
        findByText<QLabel>(&w, QStringLiteral("Имя файла, из которого будет загружена гонка:"));
    auto* name = findByText<QLineEdit>(&w, QStringLiteral("Имя файла"));
    ASSERT_TRUE(saveLabel && loadLabel && name);
    EXPECT_NE(findByText<QPushButton>(&w, QStringLiteral("Обзор...")), nullptr);
    EXPECT_NE(findByText<QPushButton>(&w, QStringLiteral("Отмена")), nullptr);
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowModality(), Qt::NonModal);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Сохранить игру"));
    EXPECT_TRUE(saveLabel->isVisible());
    EXPECT_FALSE(loadLabel->isVisible());
    EXPECT_NE(findByText<QPushButton>(&w, QStringLiteral("Сохранить")), nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("a.buz"));

    w.showForLoad(QStringLiteral("b.buz"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Загрузить игру"));
    EXPECT_FALSE(saveLabel->isVisible());
    EXPECT_TRUE(loadLabel->isVisible());
    EXPECT_NE(findByText<QPushButton>(&w, QStringLiteral("Загрузить")), nullptr);
    EXPECT_EQ(findByText<QPushButton>(&w, QStringLiteral("Сохранить")), nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("b.buz"));
    EXPECT_FALSE(w.saving());

    // An empty name is allowed: the mode must change all the same.
    w.showForSave(QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Сохранить игру"));
    EXPECT_TRUE(saveLabel->isVisible());
    EXPECT_FALSE(loadLabel->isVisible());
    EXPECT_TRUE(w.saving());
    w.close();
}

TEST_F(SaveLoadWindows, ANameMeansAFileFromTheCurrentFolderWithTheGamesExtension)
{
    const QDir here = QDir::current();
    // A file and a folder without an extension, for the last three cases: they must exist, because
    // loading looks at the disk before it adds .buz.
    writeBytes(QStringLiteral("half"), "[Save]\r\n");
    ASSERT_TRUE(here.mkdir(QStringLiteral("folder")));
    // Blanks around the name go. A name with an extension keeps it, and .buz is added to one
    // without; the dot is looked for in the file name alone, so old.v2/race becomes
    // old.v2/race.buz. For loading, an existing file of the bare name comes first: half stays
    // half, while a save goes to half.buz. A folder does not count as such a file, so folder gives
    // folder.buz both ways.
    const struct {
        QString typed, saved, loaded;
    } cases[] = {
        {QStringLiteral("race"), here.filePath(QStringLiteral("race.buz")),
         here.filePath(QStringLiteral("race.buz"))},
        {QStringLiteral("  race  "), here.filePath(QStringLiteral("race.buz")),
         here.filePath(QStringLiteral("race.buz"))},
        {QStringLiteral("race.buz"), here.filePath(QStringLiteral("race.buz")),
         here.filePath(QStringLiteral("race.buz"))},
        {QStringLiteral("race.sav"), here.filePath(QStringLiteral("race.sav")),
         here.filePath(QStringLiteral("race.sav"))},
        {QStringLiteral("гонка 1"), here.filePath(QStringLiteral("гонка 1.buz")),
         here.filePath(QStringLiteral("гонка 1.buz"))},
        {QStringLiteral("sub/race"), here.filePath(QStringLiteral("sub/race.buz")),
         here.filePath(QStringLiteral("sub/race.buz"))},
        {QStringLiteral("old.v2/race"), here.filePath(QStringLiteral("old.v2/race.buz")),
         here.filePath(QStringLiteral("old.v2/race.buz"))},
        {QStringLiteral("/tmp/race"), QStringLiteral("/tmp/race.buz"),
         QStringLiteral("/tmp/race.buz")},
        {QStringLiteral("/tmp/race.txt"), QStringLiteral("/tmp/race.txt"),
         QStringLiteral("/tmp/race.txt")},
        // A file without the extension is loaded as it is named; a save still gets it.
        {QStringLiteral("half"), here.filePath(QStringLiteral("half.buz")),
         here.filePath(QStringLiteral("half"))},
        {QStringLiteral(" half "), here.filePath(QStringLiteral("half.buz")),
         here.filePath(QStringLiteral("half"))},
        {QStringLiteral("folder"), here.filePath(QStringLiteral("folder.buz")),
         here.filePath(QStringLiteral("folder.buz"))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::SaveLoadWindow::fileFor(c.typed, true), c.saved) << c.typed.toStdString();
        EXPECT_EQ(ui::SaveLoadWindow::fileFor(c.typed, false), c.loaded) << c.typed.toStdString();
    }
}

TEST_F(SaveLoadWindows, ASaveNamedWithoutTheExtensionIsLoaded)
{
    game::Race saved = raceUnderWay();
    // A name unlike the default ones, so that the race compared below can't be a new one from the
    // dialog.
    saved.racers[1].name = "Без расширения";
    writeSave(QStringLiteral("half"), saved);
    start();
    findByText<QPushButton>(&dialog(), kLoadItem)->click();
    choose(QStringLiteral("half"));
    ASSERT_TRUE(windowGone()) << boxes_.texts().join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->board().race().racers, saved.racers);
    EXPECT_TRUE(boxes_.seen().empty()) << boxes_.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(SaveLoadWindows, ARaceSavedFromTheBoardGoesOnWhereItWas)
{
    ui::BoardWindow* b = startDefaultRace();
    move('6');
    // current counts from 0, so 1 is the second player, and the file written below says Curg=2.
    const game::Race before = b->board().race();
    ASSERT_EQ(before.current, 1);

    QAction* save = findAction(b, kSaveItem);
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Сохранить игру"));
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(nameBox()->text(), QString()); // nothing used yet in this run

    choose(QStringLiteral("half"));
    ASSERT_TRUE(windowGone());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(board(), b);
    EXPECT_EQ(b->board().race(), before);
    // Said in the status line, with the file as the window names it.
    EXPECT_EQ(b->board().state().statusLine, "Гонка сохранена в файл half.buz");
    EXPECT_TRUE(showsText(b, QStringLiteral("Гонка сохранена в файл half.buz")));
    EXPECT_TRUE(boxes_.seen().empty()) << boxes_.texts().join(QStringLiteral(" | ")).toStdString();

    // Windows-1251 with CR LF, every line ended.
    const QByteArray bytes = fileBytes(path(QStringLiteral("half.buz")));
    // MW and MH are the numbers of the last column and row, not counts: the board is 22 cells wide
    // and runs from column 7 to 29.
    EXPECT_TRUE(bytes.startsWith("[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=2\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nN1=" + files::toCp1251(QStringLiteral("Шумахер")) + "\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // A line feed without a carriage return would make the first count larger than the second.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const files::RaceLoad read = files::readRaceSave(path(QStringLiteral("half.buz")));
    ASSERT_TRUE(read.race);
    EXPECT_EQ(*read.race, records::savedRace(before));

    // The race goes on: Торпеда moves.
    QTest::keyClick(b, '4');
    EXPECT_EQ(b->board().race().racers[1].position, (game::Point{28, 19}));

    // The window offers the name last used, also for loading.
    b->fireTimer(game::Timer::TurnPause);
    // The pause after the move had to be ended first, as nothing can be saved while it runs.
    save->trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(nameBox()->text(), QStringLiteral("half.buz"));
    // Selected whole, so that a new name typed replaces it.
    EXPECT_EQ(nameBox()->selectedText(), QStringLiteral("half.buz"));
    EXPECT_EQ(window()->focusWidget(), nameBox());
    // Typed through the keyboard, because setText would replace the text whether or not it was
    // selected; with no selection, half.buz would still be part of the result.
    QTest::keyClicks(nameBox(), "other");
    EXPECT_EQ(nameBox()->text(), QStringLiteral("other"));
    button(QStringLiteral("Отмена"))->click();
    ASSERT_TRUE(windowGone());
    EXPECT_TRUE(b->isEnabled());
    findAction(b, kLoadItem)->trigger(); // the default answer is Yes
    ASSERT_TRUE(waitUntil([&] { return window() != nullptr; }));
    // The cancelled name "other" was not kept; half.buz is still the last one used.
    EXPECT_EQ(nameBox()->text(), QStringLiteral("half.buz"));
    EXPECT_EQ(nameBox()->selectedText(), QStringLiteral("half.buz"));
    window()->close();
    ASSERT_TRUE(windowGone());
    EXPECT_TRUE(b->isEnabled());
}

TEST_F(SaveLoadWindows, AnExistingFileIsReplacedOnlyAfterYes)
{
    ui::BoardWindow* b = startDefaultRace();
    move('3');
    // The player types race and the file meant is race.buz, so the question arises for the name
    // after the extension is added.
    writeBytes(QStringLiteral("race.buz"), "older bytes");
    findAction(b, kSaveItem)->trigger();

    boxes_.script({QStringLiteral("Нет")});
    choose(QStringLiteral("race"));
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    QApplication::processEvents();
    const BoxAnswerer::Seen& asked = boxes_.seen().front();
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.title, kTitle);
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_TRUE(asked.text.contains(path(QStringLiteral("race.buz")))) << asked.text.toStdString();
    EXPECT_EQ(fileBytes(path(QStringLiteral("race.buz"))), QByteArray("older bytes"));
    // No leaves the window open, so another name can be tried; the second choose() below uses the
    // same window.
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(b->isEnabled());

    boxes_.script({QStringLiteral("Да")});
    choose(QStringLiteral("race"));
    ASSERT_TRUE(windowGone());
    EXPECT_EQ(boxes_.seen().size(), 2u);
    EXPECT_TRUE(fileBytes(path(QStringLiteral("race.buz"))).startsWith("[Save]\r\n"));
    EXPECT_TRUE(b->isEnabled());
}

TEST_F(SaveLoadWindows, AFailedWriteSaysWhyAndLosesNothing)
{
    ui::BoardWindow* b = startDefaultRace();
    move('6');
    const game::Race before = b->board().race();
    // Named with the extension, since the player's taken becomes taken.buz.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("taken.buz")));
    writeBytes(QStringLiteral("kept.buz"), "kept");
    // mkfifo, symlink and stat are system calls that take bytes, so the name is turned into the
    // file system's encoding first.
    const QByteArray pipe = QFile::encodeName(path(QStringLiteral("pipe.buz")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // The target pipe.buz has no folder, so it is resolved from the folder of the link itself.
    ASSERT_EQ(symlink("pipe.buz", QFile::encodeName(path(QStringLiteral("link.buz"))).constData()),
              0);
    findAction(b, kSaveItem)->trigger();

    // A folder that does not exist; a name that is a folder already; a pipe, and a link to it.
    for (const QString& name : {QStringLiteral("no/such/folder/race"), QStringLiteral("taken"),
                                QStringLiteral("pipe"), QStringLiteral("link")}) {
        SCOPED_TRACE(name.toStdString());
        boxes_.clear();
        choose(name);
        // A box is noted as seen while it is still open. The second wait lets it close, otherwise
        // the next name would be typed under a modal box.
        ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
        // A single box: the failure is told at once, with no question about replacing the folder,
        // the pipe or the link first.
        ASSERT_EQ(boxes_.seen().size(), 1u) << boxes_.texts().join('|').toStdString();
        const BoxAnswerer::Seen& error = boxes_.seen().back();
        EXPECT_EQ(error.icon, QMessageBox::Critical);
        const QString file = ui::SaveLoadWindow::fileFor(name, true);
        EXPECT_TRUE(error.text.contains(file)) << error.text.toStdString();
        // The message must have more than 10 characters besides the full path, which a bare file
        // name could not meet.
        EXPECT_GT(error.text.size(), file.size() + 10)
            << "no reason given: " << error.text.toStdString();
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->board().race(), before);
    }
    // A failed save must not leave the folders of the path half made.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("no"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.buz"))).isDir());
    struct stat st {};
    ASSERT_EQ(stat(pipe.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
    // Hidden files are listed too, so that a temporary file left by a failed write would appear.
    // Folders are not asked for, and a pipe does not count as a plain file.
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("kept.buz"), QStringLiteral("link.buz")}));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.buz"))).isSymLink());
    EXPECT_EQ(fileBytes(path(QStringLiteral("kept.buz"))), QByteArray("kept"));

    // The race goes on after all, and the window offers no name that failed.
    button(QStringLiteral("Отмена"))->click();
    ASSERT_TRUE(windowGone());
    EXPECT_TRUE(b->isEnabled());
    findAction(b, kSaveItem)->trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(nameBox()->text(), QString());
    window()->close();
    ASSERT_TRUE(windowGone());
    QTest::keyClick(b, '5');
    // Key 5 leaves the velocity as it is, and he has none, so he stays at (29, 19); the running
    // pause shows that the move was taken.
    EXPECT_EQ(b->board().race().racers[1].position, (game::Point{29, 19}));
    EXPECT_TRUE(b->timerActive(game::Timer::TurnPause));
}

TEST_F(SaveLoadWindows, ASaveOpenedFromTheDialogPlaysOnWithItsMinesDrawn)
{
    // The first player is a person and the second a computer. The lives and the laid mine differ
    // from those of a new race, so a loader that fell back on defaults would be noticed.
    game::Race saved = raceUnderWay({false, true});
    saved.racers[0].lives = 3;
    saved.racers[0].mines = 1;
    saved.racers[0].laidMines[0] = game::Point{15, 10};
    saved.current = 0;
    writeSave(QStringLiteral("saved.buz"), saved);

    start();
    auto* load = findByText<QPushButton>(&dialog(), kLoadItem);
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(load->isEnabled());
    load->click();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Загрузить игру"));
    EXPECT_NE(button(QStringLiteral("Загрузить")), nullptr);
    EXPECT_FALSE(dialog().isEnabled());

    choose(QStringLiteral("saved"));
    ASSERT_TRUE(windowGone());
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(dialog().isEnabled()); // for when it comes back after the race
    const game::Race& race = board()->board().race();
    EXPECT_EQ(race.racers, saved.racers);
    EXPECT_EQ(race.settings, saved.settings);
    EXPECT_EQ(race.current, 0);
    EXPECT_TRUE(boxes_.seen().empty()) << boxes_.texts().join(QStringLiteral(" | ")).toStdString();

    // The mine is on the board: its node looks unlike the same place beside it.
    const QImage shot = board()->canvas()->snapshot();
    const ui::BoardGeometry& g = board()->canvas()->boardGeometry();
    // Cuts out a square of 16 by 16 pixels around the node's corner point, reaching 8 pixels from
    // it to each side.
    auto patch = [&](game::Point node) {
        return shot.copy(QRectF(g.corner(node) - QPointF(8, 8), QSizeF(16, 16)).toRect());
    };
    EXPECT_NE(patch({15, 10}), patch({16, 10}));
    // The control: two nodes without a mine look the same, so the difference above comes from the
    // mine and not from the place on the board.
    EXPECT_EQ(patch({16, 10}), patch({17, 10}));

    // The race plays on: Шумахер moves, then the computer takes its turn by itself.
    QTest::keyClick(board(), '5');
    EXPECT_EQ(board()->board().race().racers[0].position, (game::Point{10, 0}));
    board()->fireTimer(game::Timer::TurnPause);
    EXPECT_EQ(board()->board().race().current, 1);
    // The turn passed to player 1, whose seat is the computer's, and its timer runs without a key
    // being pressed.
    EXPECT_TRUE(board()->board().computerToMove());
    EXPECT_TRUE(board()->timerActive(game::Timer::ComputerTurn));
}

TEST_F(SaveLoadWindows, AFileOfAnOlderVersionTakesTheDialogsOptions)
{
    // Positions are in steps of 300 to a cell: 8700 / 300 = 29 and 5700 / 300 = 19, so the second
    // player stands at (29, 19) and the key 8 takes him to (29, 18). The text holds no lives,
    // phrases or field, so these have to come from somewhere else.
    writeBytes(QStringLiteral("old.sav"),
               files::toCp1251(QStringLiteral(
                   "[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=2\r\nN1=Игрок 1\r\nN1A=1\r\n"
                   "N2=Вася\r\nN2A=1\r\nN1CX=2100\r\nN1CY=0\r\nN1CVX=300\r\nN1CVY=300\r\n"
                   "N2CX=8700\r\nN2CY=5700\r\nN2CVX=0\r\nN2CVY=0\r\n")));
    start();
    findByText<QCheckBox>(&dialog(), QStringLiteral("Включить прикольные выражения"))
        ->setChecked(false);
    findByText<QCheckBox>(&dialog(), QStringLiteral("Включить магнитное поле"))->setChecked(true);
    // Set against the file on purpose: phrases and the field are taken from the dialog, who is a
    // computer is not.
    findByText<QCheckBox>(&dialog(), QStringLiteral("Компьютер 2"))->setChecked(true);
    findByText<QPushButton>(&dialog(), kLoadItem)->click();
    choose(QStringLiteral("old.sav"));
    ASSERT_TRUE(windowGone());
    ASSERT_NE(board(), nullptr);
    const game::Race& race = board()->board().race();
    EXPECT_FALSE(race.settings.phrases);
    EXPECT_TRUE(race.settings.field.on);
    EXPECT_EQ(race.settings.computer, (std::vector<bool>{false, false})); // the file says whose
    EXPECT_EQ(race.racers[0].lives, 10);
    EXPECT_EQ(race.racers[1].name, "Вася");
    EXPECT_EQ(race.current, 1);
    QTest::keyClick(board(), '8');
    EXPECT_EQ(board()->board().race().racers[1].position, (game::Point{29, 18}));
}

TEST_F(SaveLoadWindows, AFileThatIsNoSaveIsRefusedAndNothingChanges)
{
    writeBytes(QStringLiteral("notes.txt"), "[Other]\r\nx=1\r\n");
    writeBytes(QStringLiteral("empty.buz"), "");
    writeBytes(QStringLiteral("huge.buz"), "[Save]\r\nNUM=2\r\n" + QByteArray(100 * 1024, 'x'));
    writeBytes(QStringLiteral("nobody.buz"), "[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=1\r\n");
    // Five ways to be no save: no such file, another section, nothing at all, far too long, and a
    // header that promises two players without describing them.
    const QString refusedNames[] = {QStringLiteral("missing"), QStringLiteral("notes.txt"),
                                    QStringLiteral("empty"), QStringLiteral("huge"),
                                    QStringLiteral("nobody")};

    // opener is the window the load was asked from, and it has to stay disabled through all five
    // refusals, which go through one and the same load window.
    auto refuseAll = [&](QWidget* opener) {
        for (const QString& name : refusedNames) {
            SCOPED_TRACE(name.toStdString());
            boxes_.clear();
            choose(name);
            ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
            ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
            ASSERT_EQ(boxes_.seen().size(), 1u)
                << boxes_.texts().join(QStringLiteral(" | ")).toStdString();
            const BoxAnswerer::Seen& error = boxes_.seen().front();
            EXPECT_EQ(error.icon, QMessageBox::Critical);
            const QString file = ui::SaveLoadWindow::fileFor(name, false);
            EXPECT_TRUE(error.text.contains(file)) << error.text.toStdString();
            EXPECT_GT(error.text.size(), file.size() + 10) << error.text.toStdString();
            ASSERT_NE(window(), nullptr);
            EXPECT_TRUE(window()->isVisible());
            EXPECT_FALSE(opener->isEnabled());
        }
    };

    // From the dialog: no board comes.
    start();
    findByText<QPushButton>(&dialog(), kLoadItem)->click();
    refuseAll(&dialog());
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(dialog().isVisible());
    window()->close();
    ASSERT_TRUE(windowGone());
    EXPECT_TRUE(dialog().isEnabled());
    findByText<QPushButton>(&dialog(), kLoadItem)->click();
    EXPECT_EQ(nameBox()->text(), QString()) << "a file that was refused is offered again";
    window()->close();
    ASSERT_TRUE(windowGone());

    // From a race: the race stays as it was.
    findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"))->click();
    ui::BoardWindow* b = board();
    move('6');
    const game::Race before = b->board().race();
    findAction(b, kLoadItem)->trigger();
    ASSERT_TRUE(waitUntil([&] { return window() != nullptr; }));
    refuseAll(b);
    EXPECT_EQ(board(), b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->board().race(), before);
    window()->close();
    ASSERT_TRUE(windowGone());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(dialog().isVisible());
}

// A name from a file keeps to what the name boxes take; lives and stocks no race comes to are
// refused, with the file and the value named.
TEST_F(SaveLoadWindows, NamesLivesAndStocksOfASaveKeepToWhatARaceCanHold)
{
    // The two parts are shared by the three files; N1, the first player's name, is put between
    // them, so that one file can make it too long and the others spoil a single value at the end.
    const QString head = QStringLiteral("[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=1\r\n");
    const QString players = QStringLiteral("N1A=1\r\nN2=Петя\r\nN2A=1\r\nN1CX=2100\r\nN1CY=0\r\n"
                                           "N2CX=8700\r\nN2CY=5700\r\nN1.moved=1\r\n");
    writeBytes(QStringLiteral("long.buz"),
               files::toCp1251(head + QStringLiteral("N1=") + QString(30000, QChar(0x0416)) +
                               QStringLiteral("\r\n") + players));
    writeBytes(QStringLiteral("nolives.buz"),
               files::toCp1251(head + QStringLiteral("N1=Вася\r\n") + players +
                               QStringLiteral("N1.lives=0\r\n")));
    writeBytes(QStringLiteral("stocks.buz"),
               files::toCp1251(head + QStringLiteral("N1=Вася\r\n") + players +
                               QStringLiteral("N2.rockets=-3\r\n")));
    start();
    findByText<QPushButton>(&dialog(), kLoadItem)->click();
    // The load window stays open after a refusal, so the loop goes on in it, and so does the good
    // file after the loop.
    for (const auto& [name, why] :
         {std::pair{QStringLiteral("nolives"), QStringLiteral("значение N1.lives=0 невозможно")},
          std::pair{QStringLiteral("stocks"),
                    QStringLiteral("значение N2.rockets=-3 невозможно")}}) {
        SCOPED_TRACE(name.toStdString());
        boxes_.clear();
        choose(name);
        ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
        const BoxAnswerer::Seen& error = boxes_.seen().front();
        EXPECT_EQ(error.icon, QMessageBox::Critical);
        EXPECT_TRUE(error.text.contains(path(name + QStringLiteral(".buz"))))
            << error.text.toStdString();
        EXPECT_TRUE(error.text.contains(why)) << error.text.toStdString();
        EXPECT_EQ(board(), nullptr);
        ASSERT_NE(window(), nullptr);
    }

    choose(QStringLiteral("long"));
    ASSERT_TRUE(windowGone());
    ASSERT_NE(board(), nullptr);
    // 30000 letters come down to 20, in the race and in the roster, where the 10 in brackets is
    // his lives.
    const QString cut(20, QChar(0x0416));
    EXPECT_EQ(QString::fromStdString(board()->board().race().racers[0].name), cut);
    auto* roster = findByText<QListWidget>(board(), QStringLiteral("Игроки"));
    ASSERT_NE(roster, nullptr);
    ASSERT_GE(roster->count(), 1);
    EXPECT_EQ(roster->item(0)->text(), cut + QStringLiteral(" (10)"));
}

TEST_F(SaveLoadWindows, LoadingDuringARaceAsksFirstAndThenReplacesIt)
{
    game::Race saved = raceUnderWay();
    saved.racers[0].name = "Загруженный";
    saved.racers[1].position = {20, 10};
    saved.current = 1;
    writeSave(QStringLiteral("other.buz"), saved);

    // A QPointer turns null when its window is deleted, which is how the end of the old board is
    // checked below.
    QPointer<ui::BoardWindow> old = startDefaultRace();
    move('6');
    const game::Race before = old->board().race();

    // No: nothing changes.
    boxes_.script({QStringLiteral("Нет")});
    findAction(old, kLoadItem)->trigger();
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
    const BoxAnswerer::Seen asked = boxes_.seen().front();
    EXPECT_EQ(asked.text, kLeaveQuestion);
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.title, kTitle);
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    QApplication::processEvents();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(old->isEnabled());
    EXPECT_EQ(old->board().race(), before);
    QTest::keyClick(old, '5'); // the race still plays
    EXPECT_EQ(old->board().race().racers[1].position, (game::Point{29, 19}));
    old->fireTimer(game::Timer::TurnPause);

    // Yes: the load window, and the loaded race in a new board window.
    boxes_.clear();
    boxes_.script({QStringLiteral("Да")});
    findAction(old, kLoadItem)->trigger();
    ASSERT_TRUE(waitUntil([&] { return window() != nullptr; }));
    EXPECT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Загрузить игру"));
    EXPECT_FALSE(old->isEnabled());
    choose(QStringLiteral("other"));
    ASSERT_TRUE(windowGone());
    // The old board is hidden first and deleted later, when its deferred deletion is carried out;
    // in between the pointer is still good.
    ASSERT_FALSE(old.isNull());
    EXPECT_FALSE(old->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull()) << "the old board window stays";
    ui::BoardWindow* b = board();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(dialog().isVisible()); // leaving the old race brought no dialog back
    EXPECT_EQ(b->board().race().racers, saved.racers);
    EXPECT_EQ(b->board().race().current, 1);

    QTest::keyClick(b, '7');
    // The loaded turn is the second player's: from rest at (20, 10) the key 7 takes him one left
    // and one up, to (19, 9).
    EXPECT_EQ(b->board().race().racers[1].position, (game::Point{19, 9}));
    ASSERT_TRUE(b->timerActive(game::Timer::TurnPause));
    b->fireTimer(game::Timer::TurnPause);
    EXPECT_EQ(b->board().race().current, 0);
}

// The room a loaded board has is the room at the scale the dialog shows: a board too large
// for it is made smaller, with a message for each correction.
TEST_F(SaveLoadWindows, ABoardThatDoesNotFitIsCorrectedWithMessagesAtTheDialogsScale)
{
    // Two corrections are called for: 200 is beyond the room at either scale, and 3 rows are too
    // few, so the last row becomes 6. The second player stands in the far corner, so that
    // narrowing the board has to move him too.
    game::Race saved = raceUnderWay();
    saved.settings.lastColumn = 200;
    saved.settings.lastRow = 3;
    saved.racers[1].position = {200, 3};
    writeSave(QStringLiteral("wide.buz"), saved);

    // 1920 x 1080: 88 columns at scale 1, 44 at scale 2.
    const struct {
        QString scale;
        // 7 is the first column, so the rooms give 7 + 44 = 51 and 7 + 88 = 95 as the last one.
        int lastColumn;
    } cases[] = {{QStringLiteral("200 %"), 7 + 44}, {QStringLiteral("100 %"), 7 + 88}};
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale.toStdString());
        auto* scale = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        ASSERT_NE(scale, nullptr);
        scale->setCurrentText(c.scale);
        ASSERT_EQ(scale->currentText(), c.scale);
        // The first pass finds no board and loads from the dialog; the second comes from the board
        // that the first left open. The scale is still the dialog's, though it is hidden by then.
        if (board()) {
            findAction(board(), kLoadItem)->trigger(); // Yes
        } else {
            findByText<QPushButton>(&dialog(), kLoadItem)->click();
        }
        ASSERT_TRUE(waitUntil([&] { return window() != nullptr; }));
        boxes_.clear();
        choose(QStringLiteral("wide"));
        ASSERT_TRUE(windowGone());
        // The board of the first pass is begun already, so boardBegun() alone could hold before
        // the new one is up. Its last column tells them apart: 51, then 95.
        ASSERT_TRUE(waitUntil([&] {
            return boardBegun() && board()->board().race().settings.lastColumn == c.lastColumn;
        }));
        ASSERT_GE(boxes_.seen().size(), 2u);
        // The last two boxes, in the order they came: columns first, then rows.
        const std::vector<BoxAnswerer::Seen> told(boxes_.seen().end() - 2, boxes_.seen().end());
        EXPECT_EQ(told[0].text, QString::fromUtf8(game::kTooManyColumns));
        EXPECT_EQ(told[1].text, QString::fromUtf8(game::kTooFewRows));
        for (const BoxAnswerer::Seen& s : told) {
            EXPECT_EQ(s.icon, QMessageBox::Information);
            EXPECT_EQ(s.title, kTitle);
            EXPECT_EQ(s.buttons, QStringList{QStringLiteral("OK")});
        }
        const game::Race& race = board()->board().race();
        EXPECT_EQ(race.settings.lastRow, 6);
        // He is brought from column 200 to the last one there is; row 3 is kept, as it lies within
        // the 6.
        EXPECT_EQ(race.racers[1].position, (game::Point{c.lastColumn, 3}));
        EXPECT_DOUBLE_EQ(board()->canvas()->boardGeometry().scale(), c.scale == "200 %" ? 2 : 1);
    }
}

// A race left for a save while its shot flies, or while its real-time pig runs: it ends the
// moment the save is found good, so that nothing of it comes up any more, and the save's board
// is on screen before the players are told how it was made to fit.
TEST_F(SaveLoadWindows, ALoadEndsTheRaceItLeavesAtOnceAndTellsItsCorrectionsOverTheNewBoard)
{
    game::Race wide = raceUnderWay();
    wide.settings.lastColumn = 200;
    wide.settings.lastRow = 3;
    wide.racers[1].position = {200, 3};
    writeSave(QStringLiteral("wide.buz"), wide);

    for (const bool pig : {false, true}) {
        SCOPED_TRACE(pig ? "the real-time pig runs" : "a shot flies");
        // Шумахер to move; Торпеда, with one life left, stands 14 cells below him.
        game::Race race = raceUnderWay();
        race.settings.realTimePig = pig;
        // He shares column 9 with the player who fires down with the key 2, and a single hit would
        // take his last life and end the race. This gives the left race something to show if it
        // went on.
        race.racers[1].position = {9, 14};
        race.racers[1].lives = 1;
        race.current = 0;
        const QPointer<ui::BoardWindow> old = openRace(race);
        findAction(old, QStringLiteral("Выбрать оружие"))->trigger();
        ASSERT_NE(old->weaponWindow(), nullptr);
        findByText<QPushButton>(old->weaponWindow(), pig ? QStringLiteral("Запуск Боевого Свина")
                                                         : QStringLiteral("Выстрелить из ружья"))
            ->click();
        QTest::keyClick(old, '2');
        const game::Timer flight = pig ? game::Timer::PigStep : game::Timer::Projectile;
        ASSERT_TRUE(old->timerActive(flight));

        boxes_.clear();
        findAction(old, kLoadItem)->trigger(); // Yes
        ASSERT_TRUE(waitUntil([&] { return window() != nullptr; }));
        // The flight runs in real time while the question is answered, so it may be over by now;
        // the rest would then prove nothing.
        ASSERT_TRUE(old->timerActive(flight)) << "the test is too slow for the flight";

        // Each starts at the value that fails its check, so that a callback which is not called
        // can't pass for success.
        bool oldEnded = false, overTheNewBoard = false, begun = true;
        boxes_.whileOpen([&] {
            QMessageBox* box = BoxAnswerer::open();
            // Either is good: the old window deleted already, or its race closed.
            oldEnded = !old || old->board().closed();
            overTheNewBoard = box && board() && board() != old && board()->isVisible() &&
                              box->parentWidget() == board();
            begun = boardBegun();
            // Had the left race gone on, its shot would hit now and end it, box after box.
            for (int i = 0; i < 30 && old && old->timerActive(flight); ++i) {
                old->fireTimer(flight);
            }
        });
        choose(QStringLiteral("wide"));
        ASSERT_TRUE(waitUntil([&] { return boardBegun() && board() != old; }))
            << boxes_.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(oldEnded) << "the left race still ran while the corrections were told";
        EXPECT_TRUE(overTheNewBoard) << "the corrections came before the new board";
        EXPECT_FALSE(begun) << "the new board was the players' before they were told";
        // The whole list, so that a box from the left race, such as a hit or a winner, would make
        // it differ.
        EXPECT_EQ(boxes_.texts(),
                  (QStringList{kLeaveQuestion, QString::fromUtf8(game::kTooManyColumns),
                               QString::fromUtf8(game::kTooFewRows)}));
        if (old) {
            // The old window may be gone by now, so these checks run if it is still there: no
            // timer is left active, and the single life shows that nothing hit him.
            for (int t = 0; t < game::kTimerCount; ++t) {
                EXPECT_FALSE(old->timerActive(static_cast<game::Timer>(t))) << "timer " << t;
            }
            EXPECT_EQ(old->board().race().racers[1].lives, 1);
        }
        const game::Race& loaded = board()->board().race();
        EXPECT_EQ(loaded.racers[1].name, "Торпеда");
        // 10, not 1: the lives come from the save, and not from the left race, where a player of
        // the same name had one.
        EXPECT_EQ(loaded.racers[1].lives, 10);
        EXPECT_EQ(loaded.settings.lastRow, 6);
        EXPECT_TRUE(board()->isVisible());
        EXPECT_TRUE(board()->isEnabled());
        EXPECT_FALSE(dialog().isVisible());
        program_.reset();
        flushDeletes();
    }
}

TEST_F(SaveLoadWindows, BrowsingPicksAFileWithoutHoldingUpTheProgram)
{
    writeBytes(QStringLiteral("picked.buz"), "x");
    start();
    findByText<QPushButton>(&dialog(), kLoadItem)->click();
    ASSERT_NE(window(), nullptr);
    button(QStringLiteral("Обзор..."))->click();
    QFileDialog* picker = nullptr;
    // The picker is a child of the load window, so it is found there without the program handing
    // it out.
    ASSERT_TRUE(waitUntil([&] {
        picker = window()->findChild<QFileDialog*>();
        return picker && picker->isVisible();
    }));
    // Shown, and the click came back at once: no loop of its own holds the program up.
    EXPECT_NE(picker->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(dialog().isVisible());
    picker->selectFile(path(QStringLiteral("picked.buz")));
    // accept() is protected in QFileDialog, but as a slot it can be called by its name.
    QMetaObject::invokeMethod(picker, "accept"); // as its own button does
    // The full path was picked; being in the current folder, it is shown as the bare file name.
    ASSERT_TRUE(waitUntil([&] { return nameBox()->text() == QStringLiteral("picked.buz"); }))
        << nameBox()->text().toStdString();
    window()->close();
    ASSERT_TRUE(windowGone());
}

TEST_F(SaveLoadWindows, NothingIsSavedInAFlightThePauseOrPlacement)
{
    ui::BoardWindow* b = openRace(raceUnderWay());
    QAction* save = findAction(b, kSaveItem);
    // Saving is possible to begin with, so a refusal below is due to what was done in between.
    ASSERT_TRUE(save && save->isEnabled());
    // Whatever brings the command: the item, or a trigger that comes before the item greys.
    auto refused = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(save->isEnabled());
        // trigger() does nothing on a disabled action, so the signal is sent directly to reach the
        // code behind it.
        emit save->triggered();
        QApplication::processEvents();
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(b->isEnabled());
    };
    // Chooses through the weapon window, whose buttons arm the player to move; the next direction
    // key then fires instead of moving.
    auto arm = [&](const QString& weapon) {
        findAction(b, QStringLiteral("Выбрать оружие"))->trigger();
        ui::WeaponWindow* w = b->weaponWindow();
        ASSERT_NE(w, nullptr);
        findByText<QPushButton>(w, weapon)->click();
    };
    // Steps the flight by hand, at most 100 times so that one which doesn't end can't hang the
    // test. A step may open a box, and the next waits until it is closed.
    auto flyOut = [&](game::Timer t) {
        for (int i = 0; i < 100 && b->timerActive(t); ++i) {
            b->fireTimer(t);
            waitUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 1000);
        }
    };

    arm(QStringLiteral("Выстрелить из ружья"));
    ASSERT_EQ(b->board().race().armed, game::Weapon::Bazooka);
    refused("armed");
    QTest::keyClick(b, '2');
    ASSERT_TRUE(b->board().race().shell);
    refused("shell");
    flyOut(game::Timer::Projectile);
    // A shot does not use up the turn: the same player still has his move, and between the two the
    // race can be saved.
    ASSERT_FALSE(b->board().race().shell);
    EXPECT_TRUE(save->isEnabled()); // the shot is over, the move is still to come
    QTest::keyClick(b, '5');
    ASSERT_TRUE(b->timerActive(game::Timer::TurnPause));
    refused("pause");
    b->fireTimer(game::Timer::TurnPause);
    EXPECT_TRUE(save->isEnabled());

    arm(QStringLiteral("Запуск ракеты"));
    QTest::keyClick(b, '7');
    ASSERT_TRUE(b->board().race().rocket && b->board().race().rocket->flying);
    refused("rocket");
    flyOut(game::Timer::Projectile);
    QTest::keyClick(b, '5');
    b->fireTimer(game::Timer::TurnPause);

    arm(QStringLiteral("Запуск Боевого Свина"));
    QTest::keyClick(b, '4');
    ASSERT_TRUE(b->board().race().pig);
    refused("pig");
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList());
    b->close();

    // Manual placement.
    program_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    game::RaceSettings s;
    s.manualPlacement = true;
    b = openRace(game::newRace(s));
    save = findAction(b, kSaveItem);
    // Waits for the placement to be announced, so that the key sent below finds the board ready
    // for it.
    ASSERT_TRUE(waitUntil([&] { return b->board().state().placementAnnounced; }));
    ASSERT_TRUE(b->board().race().placing);
    refused("placement");
    // Return settles the first player's place and passes the placing to the second, where saving
    // is still refused.
    QTest::keyClick(b, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return b->board().race().current == 1; }));
    refused("placement of the second");
}

} // namespace
