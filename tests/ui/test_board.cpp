// The board window during a race: played with keys to its winner, its panel and roster, the
// drawing on its canvas and on the clipboard, and the ways a race is left.
#include "fixture.h"

#include "ui/board/boardcanvas.h"
#include "ui/common/messagebox.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Krelvox® Бузилки™ Сшибайка");
// The canvas colour where nothing is drawn. Finding it at a probe point means no trail, marker,
// grid line or overlay is there.
const QColor kBackground(224, 224, 224);

class BoardTest : public ProgramTest {
  protected:
    ui::BoardCanvas* canvas() { return board()->canvas(); }
    const ui::BoardGeometry& geometry() { return canvas()->boardGeometry(); }
    // The midpoint of two node centres. For neighbours it lies half a cell from both, 10 units at
    // the 20-unit cell of 100 %, so a probe there meets a trail or a grid line and not the markers
    // on the nodes.
    QPointF between(game::Point a, game::Point b)
    {
        return (geometry().centre(a) + geometry().centre(b)) / 2;
    }
    // The canvas as the player sees it, including what lies above the drawing: the field, the
    // move-choice frame and the labels. canvas()->snapshot() gives the drawing alone, and several
    // tests depend on that difference.
    QImage onScreen() { return canvas()->grab().toImage(); }
    QImage clipboard() { return QGuiApplication::clipboard()->image(); }
    QListWidget* roster() { return findByText<QListWidget>(board(), QStringLiteral("Игроки")); }
    QStringList rosterRows()
    {
        QStringList rows;
        for (int i = 0; i < roster()->count(); ++i) {
            rows << roster()->item(i)->text();
        }
        return rows;
    }
    // The click goes to the viewport because item views take their mouse events there and
    // visualItemRect() answers in its coordinates. The row must exist and be scrolled into view.
    void clickRow(int row)
    {
        QListWidget* r = roster();
        QTest::mouseClick(r->viewport(), Qt::LeftButton, {},
                          r->visualItemRect(r->item(row)).center());
    }
    QAbstractButton* previewButton()
    {
        return findByText<QAbstractButton>(board(), QStringLiteral("Свойства игрока"));
    }
    QAbstractButton* weaponButton()
    {
        return findByText<QAbstractButton>(board(), QStringLiteral("Оружие игрока CTRL+W"));
    }
    // Triggers a menu item by its text, which includes the mnemonic's ampersand where there is
    // one, as in the closing command. The assertions leave just this helper, so the calling test
    // runs on after a failure here.
    void command(const char* text)
    {
        QAction* item = menuItem(board(), QString::fromUtf8(text));
        ASSERT_NE(item, nullptr) << text;
        ASSERT_TRUE(item->isEnabled()) << text;
        item->trigger();
    }
    // Made to be polled by waitUntil. Pending deletions are carried out first, so a window already
    // due to go is gone when board() is asked. A window that is hidden but still alive counts as
    // over too.
    bool raceOver()
    {
        flushDeletes();
        return dialog().isVisible() && (board() == nullptr || !board()->isVisible());
    }

    // A small race of three on the smallest board, arranged as the test needs.
    void openThree(const std::function<void(game::Race&)>& arrange)
    {
        game::RaceSettings s;
        s.names = {"Вася", "Петя", "Коля"};
        s.lastColumn = 18;
        s.lastRow = 10;
        s.phrases = false;
        openRace(s, arrange);
    }
};

struct BoxSeen {
    const char* text; // a prefix when it ends in "..."
    QMessageBox::Icon icon;
};

// Compares the boxes in the order they appeared. Each must carry the common title and a single OK
// button, so this does not suit the yes/no questions.
void expectBoxes(const std::vector<BoxAnswerer::Seen>& seen, std::initializer_list<BoxSeen> want)
{
    // Must stop here on a mismatch: the loop below indexes seen by the position in want.
    ASSERT_EQ(seen.size(), want.size());
    size_t i = 0;
    for (const BoxSeen& w : want) {
        SCOPED_TRACE(w.text);
        QString text = QString::fromUtf8(w.text);
        if (text.endsWith(QStringLiteral("..."))) {
            // Drops the dots and compares the rest as a prefix: "Петя..." accepts whatever text
            // begins with Петя, for phrases whose wording is not fixed.
            text.chop(3);
            EXPECT_TRUE(seen[i].text.startsWith(text)) << seen[i].text.toStdString();
        } else {
            EXPECT_EQ(seen[i].text, text);
        }
        EXPECT_EQ(seen[i].icon, w.icon);
        EXPECT_EQ(seen[i].title, kTitle);
        EXPECT_EQ(seen[i].buttons, QStringList{QStringLiteral("OK")});
        ++i;
    }
}

TEST_F(BoardTest, ARaceFromTheDialogIsPlayedWithKeysToItsWinner)
{
    Choice c;
    c.names = {QStringLiteral("Вася <b>x</b>"), QStringLiteral("Петя")};
    c.phrases = true;
    startRace(c);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(board()->isMaximized());
    EXPECT_EQ(board()->windowTitle(),
              QStringLiteral("Krelvox® Бузилки™ Сшибайка - число играющих: 2, число погибших: 0"));
    // Names are shown as typed, never as markup.
    auto* name = findByText<QLabel>(board(), QStringLiteral("Вася <b>x</b>"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_TRUE(showsText(board(), QStringLiteral("Ходит игрок : Вася <b>x</b>")));
    EXPECT_TRUE(showsText(board(), QStringLiteral("10")));
    EXPECT_EQ(rosterRows(),
              (QStringList{QStringLiteral("Вася <b>x</b> (10)"), QStringLiteral("Петя (10)")}));

    // The first player reaches the other's corner in five moves; the other stands still.
    for (char key : {'6', '2', '3', '3'}) {
        SCOPED_TRACE(key);
        press(key);
        EXPECT_TRUE(showsText(board(), QStringLiteral("Переход хода. Обождите...")));
        const game::Point there = race().racers[0].position;
        press('5'); // ignored: the turn is passing
        EXPECT_EQ(race().racers[1].position, (game::Point{18, 10}));
        EXPECT_EQ(race().racers[0].position, there);
        // Without ending the pause the next key would be ignored, like the one above.
        endPause();
        EXPECT_TRUE(showsText(board(), QStringLiteral("Ходит игрок : Петя")));
        EXPECT_TRUE(showsText(board(), QStringLiteral("Петя")));
        // 5 leaves the speed as it is. Петя has none yet, so he stays on (18, 10), where the last
        // move has to find him.
        press('5');
        endPause();
        EXPECT_TRUE(showsText(board(), QStringLiteral("Ходит игрок : Вася <b>x</b>")));
    }
    EXPECT_EQ(race().racers[0].position, (game::Point{14, 6}));

    // Leaves the list to the boxes of the final move.
    boxes_.clear();
    // The speed grows to (4, 4), which takes Вася from (14, 6) exactly onto Петя at (18, 10).
    press('3');
    ASSERT_TRUE(waitUntil([&] { return raceOver(); }));
    expectBoxes(boxes_.seen(), {
                                   {"Внимание! Забит игрок Петя!", QMessageBox::Warning},
                                   {"Петя...", QMessageBox::NoIcon}, // the phrase
                                   {"Выиграл игрок : Вася <b>x</b>", QMessageBox::Warning},
                               });
    EXPECT_EQ(board(), nullptr) << "the race's window goes with it";
    EXPECT_TRUE(dialog().isEnabled());
}

TEST_F(BoardTest, ACrashAtTheEdgeIsAnnouncedAndTheOtherPlayerWins)
{
    startRace();
    // From (7, 0) this key leads to (6, -1), outside in both directions.
    press('7'); // off the top-left corner
    ASSERT_TRUE(waitUntil([&] { return raceOver(); }));
    expectBoxes(boxes_.seen(), {
                                   {"Внимание ! Игрок Вася врезался!.", QMessageBox::Information},
                                   {"Выиграл игрок : Петя", QMessageBox::Warning},
                               });
}

TEST_F(BoardTest, WhenTheRaceEndsItsTimersStopAndTheWindowGoes)
{
    startRace();
    // A QPointer turns null when its object is destroyed, which lets the test tell a window that
    // is merely hidden from one that is deleted.
    QPointer<ui::BoardWindow> w = board();
    // Held boxes stay open until the test presses their button, so the state right after the
    // winner's box can be examined before the window is deleted.
    boxes_.hold(true);
    press('7');
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() != nullptr; }));
    ASSERT_TRUE(BoxAnswerer::press(QStringLiteral("OK"))); // the crash
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() != nullptr; }));
    ASSERT_TRUE(BoxAnswerer::press(QStringLiteral("OK"))); // the winner
    // The window is hidden at this point but its deletion is still pending. The timers have to be
    // checked in this gap, while there is still a window to ask.
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    for (int t = 0; t < game::kTimerCount; ++t) {
        EXPECT_FALSE(w->timerActive(static_cast<game::Timer>(t))) << t;
    }
    EXPECT_TRUE(dialog().isVisible());
    flushDeletes();
    EXPECT_TRUE(w.isNull());
}

TEST_F(BoardTest, EscAsksAndNoKeepsTheRaceYesEndsIt)
{
    startRace();
    // One full round, so that a trail lies between (7, 0) and (8, 0) and it is the first player's
    // turn again. The end of the test looks for that trail on the next race's board.
    press('6');
    endPause();
    press('5');
    endPause();
    boxes_.script({QStringLiteral("Нет")});
    QTest::keyClick(board(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    // A recorded box does not prove that its answer has been dealt with, so the event loop runs on
    // a little before the state is checked.
    processFor(10);
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Вы уверены,  что хотите прекратить эту гонку?\n\nПри выборе "
                             "утвердительного ответа вы попадете в начальный экран настроек."));
    EXPECT_EQ(boxes_.seen()[0].buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_TRUE(board()->isVisible());
    EXPECT_EQ(race().keyboard, game::Keyboard::Free);

    boxes_.script({QStringLiteral("Да")});
    QTest::keyClick(board(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return raceOver(); }));

    // The next race gets a window of its own, as made, with a clean board.
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
    ASSERT_NE(board(), nullptr);
    EXPECT_FALSE(board()->board().closed());
    EXPECT_TRUE(showsText(board(), QStringLiteral("Ходит игрок : Вася")));
    EXPECT_EQ(rosterRows().size(), 2);
    // The first race left its trail here. Row 0 has no grid line, so on a clean board this point
    // is plain background.
    EXPECT_EQ(pixelAt(onScreen(), between({7, 0}, {8, 0})), kBackground);
}

TEST_F(BoardTest, TheCloseCommandAsksAndTheCloseBoxDoesNot)
{
    startRace();
    boxes_.script({QStringLiteral("Нет")});
    command("З&акрыть");
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    processFor(10);
    EXPECT_EQ(boxes_.seen()[0].text, QStringLiteral("Выйти из Гонки?"));
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes_.seen()[0].buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_TRUE(board()->isVisible());
    press('6');
    EXPECT_EQ(race().racers[0].position, (game::Point{8, 0})) << "the race goes on";

    boxes_.script({QStringLiteral("Да")});
    command("З&акрыть");
    ASSERT_TRUE(waitUntil([&] { return raceOver(); }));

    // Drops the two questions asked above, so that an empty list really shows that the close box
    // asked nothing.
    boxes_.clear();
    startRace();
    closeBox(board());
    ASSERT_TRUE(waitUntil([&] { return raceOver(); }));
    EXPECT_TRUE(boxes_.seen().empty()) << "the close box asks nothing";

    // While a box of the race is open, the window waits for its answer.
    startRace();
    boxes_.hold(true);
    press('7');
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() != nullptr; }));
    closeBox(board());
    processFor(20);
    EXPECT_TRUE(board()->isVisible());
    // Boxes are answered by themselves again. The last one names the winner, which shows that the
    // race ran to its own end and was not cut short by the earlier attempt to close.
    boxes_.hold(false);
    ASSERT_TRUE(waitUntil([&] { return raceOver(); }));
    EXPECT_EQ(boxes_.texts().last(), QStringLiteral("Выиграл игрок : Петя"));
}

TEST_F(BoardTest, TheTimersGoOnWhileABoxIsOpen)
{
    // A mine of the second player lies beside the node the first one moves to.
    openThree([](game::Race& r) { r.racers[1].laidMines[0] = game::Point{8, 1}; });
    boxes_.hold(true);
    press('6');
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() != nullptr; }));
    EXPECT_EQ(BoxAnswerer::open()->text(),
              QStringLiteral("БУМ!!!!     Игрок Вася получил осколочное ранение!"));
    EXPECT_TRUE(state().mineExplosion.has_value());
    EXPECT_TRUE(board()->timerActive(game::Timer::Explosion));
    // The explosion's 600 ms pass with the box open: its picture goes and its hold ends.
    ASSERT_TRUE(waitUntil([&] { return !state().mineExplosion.has_value(); }, 3000));
    // The keyboard is free although the box is still open: the hold ends with the explosion's
    // timer, not with the player's answer.
    EXPECT_EQ(race().keyboard, game::Keyboard::Free);
    EXPECT_NE(BoxAnswerer::open(), nullptr);
    boxes_.hold(false);
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
    processFor(10);
    EXPECT_EQ(race().racers[0].lives, 5);
    // The end of the move locks the keyboard for the pause.
    EXPECT_EQ(race().keyboard, game::Keyboard::Locked);
    EXPECT_TRUE(board()->timerActive(game::Timer::TurnPause));
    EXPECT_TRUE(rosterRows().contains(QStringLiteral("Вася (5)")));
}

TEST_F(BoardTest, TheWeaponControlsAreOffDuringThePause)
{
    startRace();
    QAction* item = menuItem(board(), QStringLiteral("Выбрать оружие"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(weaponButton()->isEnabled());
    EXPECT_TRUE(item->isEnabled());
    press('6');
    EXPECT_FALSE(weaponButton()->isEnabled());
    EXPECT_FALSE(item->isEnabled());
    // The shortcut needs an active window. Without this the key could go unheard for that reason
    // alone, and the check that no weapon window opened would prove nothing.
    board()->activateWindow();
    QTest::keyClick(board(), Qt::Key_W, Qt::ControlModifier);
    processFor(10);
    EXPECT_EQ(board()->weaponWindow(), nullptr);
    EXPECT_TRUE(board()->isEnabled());
    endPause();
    EXPECT_TRUE(weaponButton()->isEnabled());
    EXPECT_TRUE(item->isEnabled());
}

// Covers a refill with the same rows and one with a row fewer. In the second case the row chosen
// beforehand is the one that disappears.
TEST_F(BoardTest, AfterTheRosterIsRefilledNoRowIsSelected)
{
    const struct {
        const char* move;
        std::function<void(game::Race&)> arrange;
        QStringList rowsAfter;
    } cases[] = {
        {"a move that changes no row",
         {},
         {QStringLiteral("Вася (10)"), QStringLiteral("Петя (10)"), QStringLiteral("Коля (10)")}},
        {"a move that rams the third player",
         [](game::Race& r) {
             // Puts Коля on the node that key 6 takes Вася to, so the move rams him and his row
             // goes.
             r.racers[2].position = {8, 0};
         },
         {QStringLiteral("Вася (10)"), QStringLiteral("Петя (10)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        openThree(c.arrange);
        ASSERT_FALSE(previewButton()->isEnabled());
        clickRow(2);
        EXPECT_EQ(roster()->currentRow(), 2);
        EXPECT_EQ(roster()->selectedItems().size(), 1);
        EXPECT_TRUE(previewButton()->isEnabled());
        press('6');
        // The ramming brings a box, the plain move does not. The condition holds for both once
        // nothing is waiting for an answer.
        ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
        processFor(10);
        EXPECT_EQ(rosterRows(), c.rowsAfter);
        EXPECT_TRUE(roster()->selectedItems().isEmpty());
        EXPECT_EQ(roster()->currentRow(), -1);
        EXPECT_FALSE(previewButton()->isEnabled());
        // A row can be chosen again.
        clickRow(1);
        EXPECT_TRUE(previewButton()->isEnabled());
        // The next case opens a race of its own, so the whole program is taken down first, along
        // with the deletions it leaves pending.
        program_.reset();
        flushDeletes();
    }
}

TEST_F(BoardTest, TheCaptionCountsTheDead)
{
    openThree([](game::Race& r) { r.racers[2].position = {8, 0}; });
    press('6');
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
    processFor(10);
    EXPECT_EQ(board()->windowTitle(),
              QStringLiteral("Krelvox® Бузилки™ Сшибайка - число играющих: 2, число погибших: 1"));
    // A single box: the race goes on with two players, so no winner is announced, and openThree
    // has turned the phrases off.
    EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("Внимание! Забит игрок Коля!")});
}

// ---- the drawing -----------------------------------------------------------------------------

TEST_F(BoardTest, AfterAMoveItsTrailIsOnTheCanvasAtEveryScale)
{
    for (const char* scale : {"100 %", "150 %", "200 %"}) {
        SCOPED_TRACE(scale);
        // The program has to be up before the race begins, because the scale is chosen in its
        // dialog.
        start();
        auto* combo = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(scale)));
        startRace();
        // The combo's data is the percentage: 100 gives a cell of 20, 150 gives 30 and 200 gives
        // 40.
        EXPECT_EQ(geometry().cell(), 20 * combo->currentData().toInt() / 100.0);
        // Row 0 has no grid line, so this point is background before the move and the trail's
        // colour after it.
        const QPointF onTrail = between({7, 0}, {8, 0});
        EXPECT_EQ(pixelAt(onScreen(), onTrail), kBackground);
        press('6');
        const QColor blue = toColor(game::playerColor(0));
        EXPECT_EQ(pixelAt(onScreen(), onTrail), blue);
        EXPECT_EQ(pixelAt(canvas()->snapshot(), onTrail), blue);
        // The marker on the new node, in the player's colour.
        EXPECT_EQ(pixelAt(onScreen(), geometry().centre({8, 0}) + QPointF(0, 1)), blue);

        // The second player's move to the left along the bottom grid line, in his colour.
        endPause();
        press('4');
        const QColor green = toColor(game::playerColor(1));
        // Unlike row 0, row 10 has a grid line, so green here also shows that the trail is drawn
        // over the grid.
        EXPECT_EQ(pixelAt(onScreen(), between({18, 10}, {17, 10})), green);
        program_.reset();
        flushDeletes();
    }
}

TEST_F(BoardTest, TheGridRunsFromColumnSevenAndRowOneToTheBoardsEdges)
{
    startRace(); // 11 x 10: the last column is 18, the last row 10
    // The snapshot leaves out what lies above the drawing, which could otherwise hide a grid line
    // from the probes.
    const QImage drawing = canvas()->snapshot();
    const QColor grey = toColor(game::kGridGrey);
    const ui::BoardGeometry& g = geometry();
    // Between two nodes of a row and of a column, away from the markers.
    auto alongRow = [&](int column, int row) {
        return g.centre({column, row}) + QPointF(g.cell() / 2, 0);
    };
    auto alongColumn = [&](int column, int row) {
        return g.centre({column, row}) + QPointF(0, g.cell() / 2);
    };
    int vertical = 0;
    // The scan goes past the board on both sides, so a stray line would be found. The probes lie
    // between rows 4 and 5, far from the racers in the corners.
    for (int c = 0; c <= 20; ++c) {
        if (pixelAt(drawing, alongColumn(c, 4)) == grey) {
            ++vertical;
            EXPECT_GE(c, 7) << c;
            EXPECT_LE(c, 18) << c;
        }
    }
    // Columns 7 to 18, both included: 18 - 7 + 1 = 12.
    EXPECT_EQ(vertical, 12);
    int horizontal = 0;
    for (int r = 0; r <= 12; ++r) {
        if (pixelAt(drawing, alongRow(9, r)) == grey) {
            ++horizontal;
            EXPECT_GE(r, 1) << "no line for row 0";
            EXPECT_LE(r, 10) << r;
        }
    }
    // Rows 1 to 10. Row 0 is a row of nodes without a line of its own.
    EXPECT_EQ(horizontal, 10);
    // Nothing right of the last column or left of the first.
    EXPECT_EQ(pixelAt(drawing, alongRow(18, 5)), kBackground);
    // Half a cell right of column 6 less a quarter: the probe is at 6.25, three quarters of a cell
    // left of the first line.
    EXPECT_EQ(pixelAt(drawing, alongRow(6, 5) - QPointF(g.cell() / 4, 0)), kBackground);
}

TEST_F(BoardTest, TheFieldLiesAboveTheDrawing)
{
    game::RaceSettings s;
    s.names = {"Вася", "Петя"};
    s.lastColumn = 18;
    s.lastRow = 10;
    s.field.on = true;
    s.field.large = false; // columns 10 to 14, rows 1 to 9
    openRace(s);
    const QColor blue(0, 0, 255);
    // On column 10 between rows 5 and 6. The field's left side and a grid line share this place,
    // so blue means the field is shown and grey means the bare drawing.
    const QPointF onLeftSide = geometry().centre({10, 5}) + QPointF(0, geometry().cell() / 2);
    EXPECT_EQ(pixelAt(onScreen(), onLeftSide), blue);
    command("Скопировать поле в буффер");
    EXPECT_EQ(pixelAt(clipboard(), onLeftSide), toColor(game::kGridGrey));
    // Clearing the traces leaves it where it was.
    command("Очистить следы");
    EXPECT_EQ(pixelAt(onScreen(), onLeftSide), blue);
    EXPECT_EQ(pixelAt(canvas()->snapshot(), onLeftSide), toColor(game::kGridGrey));
}

TEST_F(BoardTest, TheCopyHoldsTheDrawingWithoutWhatLiesAboveIt)
{
    startRace();
    command("Скопировать поле в буффер");
    const QImage copy = clipboard();
    ASSERT_FALSE(copy.isNull());
    EXPECT_TRUE(boxes_.seen().empty());
    const QImage drawing = canvas()->snapshot();
    EXPECT_EQ(copy.size(), drawing.size());
    // Widget sizes are in logical units and the image's in physical pixels, hence the factor.
    EXPECT_EQ(copy.size(), canvas()->size() * canvas()->devicePixelRatioF());
    // QImage's comparison fails on differing formats, and the trip through the clipboard may
    // change the format. Both sides are brought to one format so that the pixels decide.
    EXPECT_EQ(copy.convertToFormat(QImage::Format_RGB32),
              drawing.convertToFormat(QImage::Format_RGB32));

    // The first player's disc is in it, in his colour.
    EXPECT_EQ(pixelAt(copy, geometry().centre({7, 0}) + QPointF(1, 1)),
              toColor(game::playerColor(0)));
    // The move-choice frame runs down the right side of its square, over the grid line of
    // column 8: on screen, not on the clipboard.
    const QImage screen = onScreen();
    int frameOnScreen = 0;
    for (int y = 0; y < int(geometry().cell()); ++y) {
        const QPointF at(geometry().centre({8, 0}).x(), y + 0.5);
        EXPECT_EQ(pixelAt(copy, at), toColor(game::kGridGrey)) << y;
        const QColor c = pixelAt(screen, at);
        // Red at full strength with a lower green picks out the frame, since the background and
        // the grid are greys. The frame need not cover the whole side: one such pixel in the
        // column is enough.
        frameOnScreen += c.red() == 255 && c.green() < 200 ? 1 : 0;
    }
    EXPECT_GT(frameOnScreen, 0);
    // The information panel and the status lines lie above the drawing too.
    for (const QString& text : {QStringLiteral("Вася"), QStringLiteral("Ходит игрок : Вася")}) {
        SCOPED_TRACE(text.toStdString());
        auto* label = findByText<QLabel>(board(), text);
        ASSERT_NE(label, nullptr);
        // The label sits above the canvas, so a point just inside its corner is mapped to the
        // canvas's coordinates. The same spot can then be probed in both images.
        const QPointF at = label->mapTo(canvas(), QPointF(2, 2));
        EXPECT_NE(pixelAt(screen, at), kBackground);
        EXPECT_EQ(pixelAt(copy, at), kBackground);
    }
}

// The clipboard says nothing when a picture does not arrive: another program that takes it at
// once stands for a window system that refused it. The copy reads it back and says so; the
// clearing goes on without a word.
TEST_F(BoardTest, ACopyThatDidNotArriveIsReported)
{
    startRace();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // setText() itself makes the clipboard report a change and so enters the handler again; the
    // flag stops that second call from acting.
    bool taking = false;
    const QMetaObject::Connection thief =
        QObject::connect(clipboard, &QClipboard::dataChanged, [&] {
            // Reacts to pictures alone; text or an emptied clipboard passes untouched.
            if (!taking && !clipboard->image().isNull()) {
                taking = true;
                clipboard->setText(QStringLiteral("чужое"));
                taking = false;
            }
        });
    command("Скопировать поле в буффер");
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Ошибка при копировании поля в буффер обмена!\n\nРисунок не попал в "
                             "буфер обмена."));
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes_.seen()[0].buttons, QStringList{QStringLiteral("OK")});

    boxes_.clear();
    press('6');
    endPause();
    // Clearing also puts the old board on the clipboard, so the thief strikes here as well. This
    // time the loss must neither bring up a box nor keep the traces from going.
    command("Очистить следы");
    processFor(20);
    EXPECT_TRUE(boxes_.seen().empty()) << "clearing says nothing";
    EXPECT_EQ(pixelAt(onScreen(), between({7, 0}, {8, 0})), kBackground) << "and clears";
    // The handler holds references to locals of this test, while the clipboard lives on after it.
    // It also has to be gone for the undisturbed copy below.
    QObject::disconnect(thief);

    // With the clipboard as it should be, a copy says nothing.
    command("Скопировать поле в буффер");
    processFor(20);
    EXPECT_TRUE(boxes_.seen().empty());
    EXPECT_FALSE(clipboard->image().isNull());
}

TEST_F(BoardTest, ClearTracesPutsTheOldBoardOnTheClipboardFirst)
{
    openThree({});
    press('6'); // Вася to (8, 0)
    endPause();
    press('4'); // Петя from (18, 10) to (17, 10)
    endPause();
    // Leads to (6, 11), so Коля crashes and one box appears. It is the one counted after the
    // clearing.
    press('1'); // Коля off the board from (7, 10)
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
    processFor(10);
    const QColor blue = toColor(game::playerColor(0));
    const QColor green = toColor(game::playerColor(1));
    ASSERT_EQ(pixelAt(onScreen(), between({7, 0}, {8, 0})), blue);
    // Empties the clipboard, so a picture found there afterwards can come from the clearing alone.
    QGuiApplication::clipboard()->clear();

    command("Очистить следы");
    EXPECT_TRUE(boxes_.seen().size() == 1) << "clearing says nothing";
    const QImage before = clipboard();
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(pixelAt(before, between({7, 0}, {8, 0})), blue);
    EXPECT_EQ(pixelAt(before, between({18, 10}, {17, 10})), green);

    for (const QImage& after : {onScreen(), canvas()->snapshot()}) {
        EXPECT_EQ(pixelAt(after, between({7, 0}, {8, 0})), kBackground);
        // Row 10 has a grid line, which shows again once the trail is gone; row 0 has none, so the
        // point above it turns to background.
        EXPECT_EQ(pixelAt(after, between({18, 10}, {17, 10})), toColor(game::kGridGrey));
        // The living get their markers again where they are; the dead get nothing.
        EXPECT_EQ(pixelAt(after, geometry().centre({8, 0}) + QPointF(1, 1)), blue);
        EXPECT_EQ(pixelAt(after, geometry().centre({17, 10}) + QPointF(1, -1)), green);
        // The lines of column 7 and row 10 cross in this node. One pixel aside, the probe misses
        // both and would meet just a marker, if Коля still had one.
        EXPECT_EQ(pixelAt(after, geometry().centre({7, 10}) + QPointF(1, -1)), kBackground);
    }
    // And the race goes on.
    EXPECT_TRUE(board()->timerActive(game::Timer::TurnPause));
}

} // namespace
