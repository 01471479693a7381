// The board scale in the program: the dialog's size checks and "Поле на весь экран" at each
// scale on the screen the tests run on, a loaded race fitted at the chosen scale, and the scale
// kept in the settings file from one run to the next.
#include "fixture.h"

#include "files/racesave.h"
#include "game/race.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/boardgeometry.h"
#include "ui/board/saveloadwindow.h"
#include "records/racesave.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>

namespace {

// Drives the program as a player would: widgets are found by the text shown with them, and the
// results are read from the board's settings, the message boxes and the settings file. An ASSERT
// in a void helper leaves only that helper, so the calling test goes on after it.
class ScaleProgramTest : public ProgramTest {
  protected:
    void chooseScale(int percent)
    {
        auto* scale = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        ASSERT_NE(scale, nullptr);
        // findText() gives -1 for a missing entry, so a scale that was dropped fails here with its
        // number and does not silently clear the selection.
        const int at = scale->findText(QStringLiteral("%1 %").arg(percent));
        ASSERT_GE(at, 0) << percent << " % is not offered";
        scale->setCurrentIndex(at);
    }

    QString shownScale()
    {
        return findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"))->currentText();
    }

    // Starts a race of that size, or "Поле на весь экран" without one; gives what the boxes
    // said when the race was refused.
    QString startRace(std::optional<std::pair<int, int>> size)
    {
        // Set on every call, because one dialog serves several races and an earlier call without a
        // size leaves the box ticked.
        findByText<QCheckBox>(&dialog(), QStringLiteral("Поле на весь экран"))->setChecked(!size);
        if (size) {
            findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))
                ->setText(QString::number(size->first));
            findByText<QLineEdit>(&dialog(), QStringLiteral("Количество строк:"))
                ->setText(QString::number(size->second));
        }
        // Boxes from an earlier attempt would otherwise be joined into this one's answer.
        boxes_.clear();
        findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"))->click();
        // A board right after the click means the race was accepted. The null string returned
        // compares equal to QString(), which is what the tests expect then.
        if (board()) {
            return {};
        }
        // A refusal is known only by its box, so wait for one. If none comes in time the result is
        // empty, just as for a started race, so an empty string alone does not prove that a board
        // exists.
        waitUntil([&] { return !boxes_.seen().empty(); });
        return boxes_.texts().join(QLatin1Char('|'));
    }

    void endRace()
    {
        board()->close();
        ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
        // Objects given to deleteLater() go only when their DeferredDelete event is handled, so it
        // is sent by hand. The old board must be gone, since startRace() takes any board() for a
        // new race.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(board(), nullptr);
    }

    // The board lies inside the window's drawing, above the two status lines.
    void expectBoardFits()
    {
        ui::BoardCanvas* canvas = board()->canvas();
        const ui::BoardGeometry& g = canvas->boardGeometry();
        const game::RaceSettings& s = board()->board().race().settings;
        // The far corner of the last field plus the pen's width, so that the thickness of the
        // closing grid line counts as part of the board.
        const QPointF last =
            g.corner({s.lastColumn, s.lastRow}) + QPointF(g.penWidth(), g.penWidth());
        EXPECT_LE(last.x(), canvas->width()) << "the last column is cut off";
        // Only direct children are taken, so each label's y() is in the canvas's own coordinates
        // and can be compared with the corner. Hidden labels take no room and are skipped.
        for (QLabel* line : canvas->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (line->isVisibleTo(board())) {
                EXPECT_LE(last.y(), line->y()) << "the last row lies under a status line";
            }
        }
    }

    void exitProgram()
    {
        bool finished = false;
        QObject::connect(program_.get(), &ui::App::finished, [&finished] { finished = true; });
        findByText<QPushButton>(&dialog(), QStringLiteral("X  Выход"))->click();
        ASSERT_TRUE(waitUntil([&] { return finished; })) << boxes_.texts().join('|').toStdString();
        // Ends this run completely, after the program has reported that it finished, so that a
        // test can call start() again as the next run and read the file in between.
        program_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QByteArray settingsFile()
    {
        // Read without the Text flag, so that line ends and encoding are compared byte for byte. A
        // file that can't be opened gives an empty array.
        QFile f(QStringLiteral("tolbix.cfg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

struct Limits {
    int percent;
    int columns, rows;             // the most a new race may have
    // Kept apart from the limits for typed sizes because it can be larger: at 150 % on 1920 x 1080
    // a typed race may have 58 by 32, the full screen gives 59 by 33.
    int fullColumns, fullRows;     // "Поле на весь экран"
    // In each row of the tables the columns equal the full-screen ones, while the rows are one or
    // two more, as 26 against 24 at 200 % on 1920 x 1080.
    int loadedColumns, loadedRows; // a loaded race too large for the room
};

// The limits of a maximised window filling the offscreen screen (no frame, no task bar).
std::vector<Limits> limitsOfThisScreen()
{
    // The sizes must match exactly. Any other screen gives an empty list, which the tests turn
    // into a failure, as looping over no limits would pass without checking anything.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen == QSize(1920, 1080)) {
        return {{100, 88, 49, 88, 49, 88, 50},
                {150, 58, 32, 59, 33, 59, 34},
                {200, 44, 24, 44, 24, 44, 26}};
    }
    if (screen == QSize(1024, 768)) {
        return {{100, 43, 33, 43, 33, 43, 34},
                {150, 28, 22, 29, 22, 29, 23},
                {200, 21, 16, 22, 17, 22, 18}};
    }
    return {};
}

TEST_F(ScaleProgramTest, TheScaleOffersThreeSizesNamedForScreenReaders)
{
    start();
    auto* scale = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->accessibleName(), QStringLiteral("Масштаб поля"));
    QStringList offered;
    for (int i = 0; i < scale->count(); ++i) {
        offered << scale->itemText(i);
    }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("100 %"), QStringLiteral("150 %"),
                                    QStringLiteral("200 %")}));
    EXPECT_EQ(scale->currentText(), QStringLiteral("100 %"));
    // Its label is the one a screen reader reads with it.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(scale);
    ASSERT_NE(a, nullptr);
    QStringList labels;
    // Asks for the relation itself and not just the text beside the box. The list must hold
    // exactly one label, whose text keeps the colon that the accessible name lacks.
    for (const auto& [label, relation] : a->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    EXPECT_EQ(labels, QStringList{QStringLiteral("Масштаб поля:")});
}

TEST_F(ScaleProgramTest, TheDialogHoldsABoardToTheRoomItHasAtTheChosenScale)
{
    const std::vector<Limits> limits = limitsOfThisScreen();
    ASSERT_FALSE(limits.empty()) << "no limits known for a screen of "
                                 << QGuiApplication::primaryScreen()->size().width() << " x "
                                 << QGuiApplication::primaryScreen()->size().height();
    start();
    for (const Limits& l : limits) {
        SCOPED_TRACE(testing::Message() << l.percent << " %");
        chooseScale(l.percent);
        // One step over in one direction with the other at its limit, so just one message may
        // appear: at 100 % on 1920 x 1080 that is 89 by 49, then 88 by 50.
        EXPECT_EQ(startRace(std::pair{l.columns + 1, l.rows}),
                  QStringLiteral("Количество столбцов слишком велико!"));
        EXPECT_EQ(startRace(std::pair{l.columns, l.rows + 1}),
                  QStringLiteral("Количество строк слишком велико!"));
        ASSERT_EQ(startRace(std::pair{l.columns, l.rows}), QString());
        ASSERT_NE(board(), nullptr);
        // 1.0, 1.5 and 2.0 are exact in binary, so plain equality is enough.
        EXPECT_EQ(board()->canvas()->boardGeometry().scale(), l.percent / 100.0);
        // The settings hold the number of the last column, counted on from kFirstColumn, and not a
        // count; rows need no such shift.
        EXPECT_EQ(board()->board().race().settings.lastColumn, game::kFirstColumn + l.columns);
        EXPECT_EQ(board()->board().race().settings.lastRow, l.rows);
        expectBoardFits();
        endRace();

        ASSERT_EQ(startRace(std::nullopt), QString());
        ASSERT_NE(board(), nullptr);
        EXPECT_EQ(board()->board().race().settings.lastColumn, game::kFirstColumn + l.fullColumns);
        EXPECT_EQ(board()->board().race().settings.lastRow, l.fullRows);
        expectBoardFits();
        endRace();
        // The smallest boards are the same at every scale.
        EXPECT_EQ(startRace(std::pair{10, 10}),
                  QStringLiteral("Количество столбцов слишком мало!"));
        // Eleven columns pass the column check, so the complaint is about the nine rows alone.
        EXPECT_EQ(startRace(std::pair{11, 9}), QStringLiteral("Количество строк слишком мало!"));
    }
}

TEST_F(ScaleProgramTest, ALoadedRaceTooLargeForTheScaleIsFittedAsAt100)
{
    const std::vector<Limits> limits = limitsOfThisScreen();
    ASSERT_FALSE(limits.empty());
    // A race made on a larger screen at 100 %, and one that fits everywhere.
    game::RaceSettings large;
    large.names = {"Аня", "Боб"};
    // 90 by 60 is beyond the largest loaded limit in the tables, 88 by 50, so this race has to be
    // cut at every scale. The small one, 12 by 11, is below the lowest, 21 by 16.
    large.lastColumn = game::kFirstColumn + 90;
    large.lastRow = 60;
    game::RaceSettings small = large;
    small.lastColumn = game::kFirstColumn + 12;
    small.lastRow = 11;
    ASSERT_EQ(
        files::saveRace(path(QStringLiteral("large.buz")), records::savedRace(game::newRace(large))),
        std::nullopt);
    ASSERT_EQ(
        files::saveRace(path(QStringLiteral("small.buz")), records::savedRace(game::newRace(small))),
        std::nullopt);

    start();
    for (const Limits& l : limits) {
        chooseScale(l.percent);
        for (const char* file : {"large", "small"}) {
            SCOPED_TRACE(testing::Message() << file << " at " << l.percent << " %");
            // The two messages for the large race must not be counted against the small one that
            // follows.
            boxes_.clear();
            findByText<QPushButton>(&dialog(), QStringLiteral("Загрузить гонку..."))->click();
            ui::SaveLoadWindow* w = program_->saveLoadWindow();
            ASSERT_NE(w, nullptr);
            findByText<QLineEdit>(w, QStringLiteral("Имя файла"))
                ->setText(QString::fromLatin1(file));
            findByText<QPushButton>(w, QStringLiteral("Загрузить"))->click();
            // A race that is too large is not refused on loading: the messages appear and the
            // board still opens, cut to the room.
            ASSERT_TRUE(waitUntil([&] { return boardBegun(); }));
            const game::RaceSettings& s = board()->board().race().settings;
            EXPECT_EQ(board()->canvas()->boardGeometry().scale(), l.percent / 100.0);
            // Made a std::string so that the characters are compared and not two pointers.
            if (file == std::string("large")) {
                // As at 100 %: the columns of the room, the rows of the room and one more.
                EXPECT_EQ(boxes_.texts(),
                          (QStringList{QStringLiteral("Количество столбцов слишком велико!"),
                                       QStringLiteral("Количество строк слишком велико!")}));
                // At 150 % on 1920 x 1080 the saved 90 by 60 becomes 59 by 34.
                EXPECT_EQ(s.lastColumn, game::kFirstColumn + l.loadedColumns);
                EXPECT_EQ(s.lastRow, l.loadedRows);
            } else {
                EXPECT_TRUE(boxes_.texts().isEmpty()) << boxes_.texts().join('|').toStdString();
                EXPECT_EQ(s.lastColumn, small.lastColumn);
                EXPECT_EQ(s.lastRow, small.lastRow);
            }
            endRace();
        }
    }
}

TEST_F(ScaleProgramTest, TheScaleIsKeptFromOneRunToTheNextAnd100LeavesTheOldFileAsItWas)
{
    // What the game has always written for these choices.
    const QString oldText = QStringLiteral(
        "[settings]\r\nnum=3\r\nname1=Вася\r\nname2=Торпеда\r\nname3=Колобок\r\nname4=Метеор\r\n"
        "name5=Зигзаг\r\nname6=Бублик\r\nname7=Хрюндель\r\nname8=Вжух\r\n"
        "adv=0\r\nsel=0\r\nmes=1\r\nsnd=1\r\n\r\n\r\n");
    const QByteArray oldBytes = QStringEncoder("windows-1251").encode(oldText);
    // An encoder that Qt does not have gives no bytes, and the comparisons below would then mean
    // nothing.
    ASSERT_FALSE(oldBytes.isEmpty());
    {
        // The inner block closes the file, and so flushes it, before the program starts. Without
        // the Text flag the \r\n pairs are written unchanged on every platform.
        QFile f(QStringLiteral("tolbix.cfg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(oldBytes);
    }

    start();
    EXPECT_EQ(shownScale(), QStringLiteral("100 %"));
    // Shows that the file was really read, since 100 % is also what the dialog offers without a
    // choice.
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 1"))->text(),
              QStringLiteral("Вася"));
    exitProgram();
    EXPECT_EQ(settingsFile(), oldBytes) << "read and written again at 100 %";

    start();
    // No race is started in this run, so only the scale line is added, after the blank lines that
    // end the old text.
    chooseScale(200);
    exitProgram();
    EXPECT_EQ(settingsFile(), oldBytes + "scale=200\r\n");

    start();
    EXPECT_EQ(shownScale(), QStringLiteral("200 %"));
    // The race takes the remembered scale.
    ASSERT_EQ(startRace(std::pair{20, 15}), QString());
    EXPECT_EQ(board()->canvas()->boardGeometry().scale(), 2.0);
    endRace();
    chooseScale(150);
    exitProgram();
    // The size of that race is remembered too.
    EXPECT_EQ(settingsFile(), oldBytes + "scale=150\r\ncolumns=20\r\nrows=15\r\n");

    start();
    EXPECT_EQ(shownScale(), QStringLiteral("150 %"));
    chooseScale(100);
    // The 20 by 15 of the last race would otherwise be written again. With 22 and 19 in the boxes
    // and 100 % chosen, none of the three added lines remains.
    findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))
        ->setText(QStringLiteral("22"));
    findByText<QLineEdit>(&dialog(), QStringLiteral("Количество строк:"))
        ->setText(QStringLiteral("19"));
    exitProgram();
    EXPECT_EQ(settingsFile(), oldBytes) << "back at 100 %, byte for byte the old file";
}

} // namespace
