// When a race ends: the results window beside the new-race dialog, which keeps the keys; none
// after Esc or the close box; "Ещё раз" with the same settings and scale; the race's log kept
// as the last race and saved where the players say; log files refused with their names.
#include "fixture.h"

#include "records/racelogfile.h"
#include "ui/board/boardcanvas.h"
#include "ui/replay/replaywindow.h"
#include "ui/results/liveschart.h"
#include "ui/results/resultsflow.h"
#include "ui/results/resultswindow.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTableWidget>

namespace {

using Column = ui::ResultsWindow::Column;

// The helpers look the window up afresh at each call, because it comes and goes with the races.
// results() is null while there is none; cell() does not check this, so call it once
// resultsShown() has held.
class ResultsTest : public ProgramTest {
  protected:
    ui::ResultsFlow& flow() { return *program_->results(); }
    ui::ResultsWindow* results() { return flow().resultsWindow(); }
    bool resultsShown() { return results() && results()->isVisible(); }
    QString cell(int row, int column) { return results()->table()->item(row, column)->text(); }
    QString lastRace() { return path(QStringLiteral("lastrace.buzlog")); }

    // Вася goes off the board at once: Петя wins.
    void crashRace()
    {
        startRace();
        press('7');
        // ASSERT_TRUE leaves just this helper when it fails, and the calling test runs on.
        ASSERT_TRUE(waitUntil([&] { return resultsShown(); }));
    }
};

TEST_F(ResultsTest, TheyComeUpBesideTheDialogWhichKeepsTheKeys)
{
    crashRace();
    flushDeletes();
    EXPECT_EQ(board(), nullptr) << "the board closed as ever";
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(results()->windowTitle(), QStringLiteral("Итоги гонки"));
    EXPECT_FALSE(results()->frameGeometry().intersects(dialog().frameGeometry()))
        << "beside the dialog, not over it";
    EXPECT_TRUE(dialog().screen()->availableGeometry().contains(results()->frameGeometry()));
    // Waits for the dialog to be active, then runs the event loop a little longer, so that a
    // results window which takes the focus late is noticed.
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &dialog(); }));
    processFor(50);
    EXPECT_EQ(QApplication::activeWindow(), &dialog()) << "the results took the focus";

    EXPECT_TRUE(showsText(results(), QStringLiteral("Победил игрок Петя")));
    EXPECT_EQ(cell(0, Column::Place), QStringLiteral("1"));
    EXPECT_EQ(cell(0, Column::Name), QStringLiteral("Петя"));
    EXPECT_EQ(cell(0, Column::Out), QStringLiteral("победил"));
    EXPECT_EQ(cell(1, Column::Name), QStringLiteral("Вася"));
    EXPECT_EQ(cell(1, Column::Place), QStringLiteral("2"));
    EXPECT_EQ(cell(1, Column::Seat), QStringLiteral("человек"));
    EXPECT_EQ(cell(1, Column::Out), QStringLiteral("край поля"));
    EXPECT_EQ(cell(1, Column::Lives), QStringLiteral("0"));
    EXPECT_EQ(cell(1, Column::Moves), QStringLiteral("1"));
    // The loss columns begin at FirstLoss, which is the one for the board's edge, as its heading
    // checked next says: he had 10 lives and ends with 0.
    EXPECT_EQ(cell(1, Column::FirstLoss), QStringLiteral("10")) << "all ten to the edge";
    EXPECT_EQ(results()->table()->horizontalHeaderItem(Column::FirstLoss)->text(),
              QStringLiteral("Потеряно жизней: край поля"));
    EXPECT_EQ(results()->chart()->accessibleDescription(),
              QStringLiteral("Круги: начало, конец\nВася: 10, 0\nПетя: 10, 10"));
    EXPECT_EQ(results()->chart()->toolTip(), results()->chart()->accessibleDescription());

    // Enter in the dialog starts the next race, and the results go.
    QWidget* focus = QApplication::focusWidget();
    // The key goes to whatever holds the focus, not to a chosen widget, so the test fails if the
    // results have taken the keyboard.
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), &dialog());
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->isVisible());
    flushDeletes();
    EXPECT_EQ(results(), nullptr);
}

TEST_F(ResultsTest, NoneAfterEscOrTheCloseBoxButTheLastRaceIsKept)
{
    struct Way {
        const char* what;
        std::function<void()> end;
    };
    // Three ways out of a race before anybody has won. 27 is the code of Esc.
    const Way ways[] = {
        {"Esc", [this] { press(27); }},
        {"З&акрыть", [this] { menuItem(board(), QStringLiteral("З&акрыть"))->trigger(); }},
        {"the close box", [this] { closeBox(board()); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        // Each way must write the file anew; one left from the way before would let the load below
        // succeed by itself.
        QFile::remove(lastRace());
        startRace();
        press('6');
        endPause();
        // Copied before the end, as the board is gone afterwards. The same seed and start with
        // more events show that the kept log is this race, carried on to its end.
        const game::RaceLog before = board()->board().log();
        w.end(); // the question is answered Yes
        ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
        // Results that come up late would show within this time.
        processFor(50);
        EXPECT_EQ(results(), nullptr);
        const records::RaceLogLoad kept = records::loadRaceLog(lastRace());
        ASSERT_TRUE(kept.log.has_value()) << kept.refusal.toStdString();
        EXPECT_EQ(kept.log->seed, before.seed);
        EXPECT_EQ(kept.log->start, before.start);
        EXPECT_GT(kept.log->events.size(), before.events.size()) << "with its end";
    }
}

TEST_F(ResultsTest, EverybodyOutAtOnceShowsTheTableWithNoWinner)
{
    game::RaceSettings s;
    s.names = {"Вася", "Петя"};
    s.lastColumn = 18;
    s.lastRow = 10;
    s.phrases = false;
    // Вася at (12, 5) steps with 6 onto the mine at (13, 5), one node from Петя at (14, 5). The
    // blast has to take his 5 lives and Петя's 4 together, so that nobody is left to win.
    openRace(s, [](game::Race& r) {
        r.racers[0].position = {12, 5};
        r.racers[0].lives = 5;
        r.racers[1].position = {14, 5};
        r.racers[1].lives = 4;
        r.racers[1].laidMines[0] = game::Point{13, 5};
    });
    press('6'); // onto Петя's mine, beside him
    ASSERT_TRUE(waitUntil([&] { return resultsShown(); }));
    // The box still names a last survivor, while the results below count no winner.
    EXPECT_TRUE(boxes_.texts().contains(QStringLiteral("Игра окончена! Последний выживший: Вася")));
    EXPECT_TRUE(
        showsText(results(), QStringLiteral("Победителя нет: последние игроки выбыли разом")));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(cell(row, Column::Place), QStringLiteral("1")) << "out at once: a shared place";
        EXPECT_EQ(cell(row, Column::Lives), QStringLiteral("0"));
    }
    // The mine is Петя's, so the cause reads differently by row: his name for Вася, his own mine
    // for himself.
    EXPECT_EQ(cell(0, Column::Out), QStringLiteral("мина: Петя"));
    EXPECT_EQ(cell(1, Column::Out), QStringLiteral("мина (свой)"));
    // Columns from FirstHit on count the hits a player made; offset 2 is the one for mines.
    EXPECT_EQ(cell(1, Column::FirstHit + 2), QStringLiteral("1")) << "Петя's mine hit Вася";
}

TEST_F(ResultsTest, AgainStartsTheSameRaceAtTheSameScaleWithAFreshSeed)
{
    start();
    check(QStringLiteral("Включить магнитное поле"), true);
    findByText<QAbstractButton>(&dialog(), QStringLiteral("Компьютер 2"))->setChecked(true);
    findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"))->setCurrentIndex(1);
    startRace();
    // Copies of the race as it was opened, for comparing after the board has gone and the dialog
    // has been changed.
    const game::RaceSettings settings = race().settings;
    const uint32_t seed = board()->board().log().seed;
    ASSERT_EQ(board()->canvas()->boardGeometry().scale(), 1.5);
    ASSERT_TRUE(settings.field.on);
    // Players are counted from 0 here, so 1 is the player of the box "Компьютер 2".
    ASSERT_TRUE(settings.isComputer(1));
    // The dialog changes meanwhile: the rematch keeps the race's own settings.
    check(QStringLiteral("Включить магнитное поле"), false);
    findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"))->setCurrentIndex(0);
    press('7'); // Вася off the board: the computer wins
    ASSERT_TRUE(waitUntil([&] { return resultsShown(); }));

    ASSERT_TRUE(click(results(), QStringLiteral("Ещё раз")));
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(race().settings, settings);
    // The log's start equals a new race built from the settings, so nothing of the finished race,
    // such as positions or lives, is carried over.
    EXPECT_EQ(board()->board().log().start, game::newRace(settings)) << "from the start";
    EXPECT_EQ(board()->canvas()->boardGeometry().scale(), 1.5);
    EXPECT_NE(board()->board().log().seed, seed);
    flushDeletes();
    EXPECT_EQ(results(), nullptr);
}

TEST_F(ResultsTest, TheLogIsSavedWhereThePlayersSayAndAFileIsNotReplacedUnasked)
{
    crashRace();
    const game::RaceLog played = results()->race().log;

    // Through the file dialog.
    ASSERT_TRUE(click(results(), QStringLiteral("Сохранить запись...")));
    QFileDialog* files = flow().fileDialog();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->windowTitle(), QStringLiteral("Сохранить запись"));
    EXPECT_TRUE(files->selectedFiles().value(0).endsWith(QLatin1String(".buzlog")));
    files->selectFile(path(QStringLiteral("гонка.buzlog")));
    static_cast<QDialog*>(files)->accept();
    const records::RaceLogLoad saved = records::loadRaceLog(path(QStringLiteral("гонка.buzlog")));
    ASSERT_TRUE(saved.log.has_value()) << saved.refusal.toStdString();
    // Read back through the loader and compared whole, which checks the writing and the reading
    // together.
    EXPECT_EQ(*saved.log, played);
    EXPECT_TRUE(showsText(results(), QStringLiteral("Запись гонки сохранена в файл %1")
                                         .arg(path(QStringLiteral("гонка.buzlog")))));

    // A file of that name: asked first, kept on No, replaced on Yes.
    const QString other = path(QStringLiteral("занято.buzlog"));
    {
        // The braces close the file, and so write its bytes out, before saveLog looks at it.
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("чужое");
    }
    boxes_.clear();
    boxes_.script({QStringLiteral("Нет")});
    // The call can return before the box is answered, hence the wait.
    flow().saveLog(other);
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    EXPECT_EQ(boxes_.texts().last(), QStringLiteral("Файл %1 уже есть. Заменить его?").arg(other));
    // Gives a wrongly started write the time to show before the bytes are compared.
    processFor(20);
    EXPECT_EQ(fileBytes(other), QByteArray("чужое"));
    boxes_.script({QStringLiteral("Да")});
    flow().saveLog(other);
    // The list was not cleared after the first question, so the second makes it 2.
    ASSERT_TRUE(waitUntil([&] { return boxes_.seen().size() == 2; }));
    processFor(20);
    ASSERT_TRUE(records::loadRaceLog(other).log.has_value());

    // A folder that is not there: said, and nothing else changes.
    boxes_.clear();
    flow().saveLog(path(QStringLiteral("нет папки/гонка.buzlog")));
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    EXPECT_TRUE(
        boxes_.texts().last().startsWith(QStringLiteral("Не удалось записать запись гонки")));
    EXPECT_TRUE(resultsShown());
}

TEST_F(ResultsTest, ALogFileThatIsBrokenCutShortOrOfAnotherRaceIsRefusedWithItsName)
{
    crashRace();
    // The log a real race has just left is the base for most of the broken ones below, so that
    // those differ from a good file in one respect.
    const QByteArray good = fileBytes(lastRace());
    ASSERT_FALSE(good.isEmpty());
    QByteArray otherRace = good;
    // 55 is the code of the key 7 that Вася pressed and 54 that of 6: the line is still well
    // formed, but the move no longer leads to the events recorded after it.
    otherRace.replace("key 55 person", "key 54 person"); // Вася's move, made another way
    ASSERT_NE(otherRace, good);
    struct Bad {
        const char* name;
        QByteArray text;
        const char* why;
    };
    // The length 12 is given because the first byte is zero, where a plain C string would end. The
    // shortened log is cut just after the last line end in its first half: if that is at 480 of
    // 1000 bytes, left(481) is kept, so the last line is whole and the missing rest is what makes
    // it bad.
    const Bad bad[] = {
        {"мусор.buzlog", QByteArray("\x00\xff\x7f garbage", 12), "двоичные данные"},
        {"сохранение.buzlog", QByteArray("[Save]\r\nMW=29\r\n"), "это не запись гонки"},
        {"обрезок.buzlog", good.left(good.lastIndexOf('\n', good.size() / 2) + 1),
         "запись обрывается"},
        {"новее.buzlog", QByteArray(good).replace("buzilki race log 1", "buzilki race log 9"),
         "другой версии"},
        {"другая.buzlog", otherRace, ""},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        const QString file = path(QString::fromUtf8(b.name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.text);
        // Closed by hand, since openReplay reads the file while f is still in scope.
        f.close();
        boxes_.clear();
        flow().openReplay(file, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
        const QString said = boxes_.texts().last();
        EXPECT_TRUE(said.startsWith(QStringLiteral("Не удалось открыть запись гонки ") + file))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(b.why))) << said.toStdString();
        EXPECT_EQ(boxes_.seen().back().icon, QMessageBox::Critical);
        EXPECT_EQ(flow().replayWindow(), nullptr) << "nothing is played";
    }
}

TEST_F(ResultsTest, TheDialogsButtonOffersTheLastRaceAndPlaysIt)
{
    crashRace();
    // Taken now, because the results window goes when the replay opens.
    const game::RaceLog played = results()->race().log;
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Просмотреть запись...")));
    QFileDialog* files = flow().fileDialog();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->windowTitle(), QStringLiteral("Просмотреть запись"));
    EXPECT_EQ(QFileInfo(files->selectedFiles().value(0)).fileName(),
              QStringLiteral("lastrace.buzlog"));
    static_cast<QDialog*>(files)->accept();
    ui::ReplayWindow* replay = flow().replayWindow();
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->isVisible());
    EXPECT_EQ(replay->replay().log(), played);
    flushDeletes();
    EXPECT_EQ(results(), nullptr) << "the results go while the race is watched";
    replay->close();
    flushDeletes();
}

} // namespace
