// On the 1024 x 768 screen of old, with a second screen of two device pixels a pixel beside
// it: the board size checks against that screen, full screen, and the drawing when the board
// window moves to the other screen. Runs with screen-1024x768-two-ratios.json.
#include "fixture.h"

#include "ui/board/boardcanvas.h"
#include "ui/common/language.h"
#include "ui/common/messagebox.h"

#include <QComboBox>
#include <QScreen>

namespace {

class OldScreenTest : public ProgramTest {
  protected:
    void SetUp() override
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() != 2 || screens[0]->geometry() != QRect(0, 0, 1024, 768) ||
            screens[1]->devicePixelRatio() != 2) {
            GTEST_SKIP() << "needs the screens of screen-1024x768-two-ratios.json";
        }
        ProgramTest::SetUp();
    }
};

struct SizeCase {
    const char* columns;
    const char* rows;
    const char* refusal;         // nullptr: the race starts
    const char* scale = "100 %"; // the board's scale in the dialog
};

// The maximised board window is 15360 x 11520 twips: 15360 / 300 - 8 = 43.2 columns and
// 11520 / 300 - 5 = 33.4 rows, compared without rounding. Drawn twice as large, the nodes
// beside the panel and above the status lines have half the room: 21.6 columns, 16.7 rows.
const SizeCase kSizes[] = {
    {"43", "33", nullptr},
    {"44", "33", "Количество столбцов слишком велико!"},
    {"43", "34", "Количество строк слишком велико!"},
    {"11", "10", nullptr},
    {"10", "10", "Количество столбцов слишком мало!"},
    {"22", "9", "Количество строк слишком мало!"},
    {"ab", "19", "Количество столбцов слишком мало!"},
    {"5", "3", "Количество столбцов слишком мало!"}, // only the first failure is told
    {"99", "99", "Количество столбцов слишком велико!"},
    {" 3", "19", "Количество столбцов слишком мало!"},
    {"", "", "Количество столбцов слишком мало!"},
    {"21", "16", nullptr, "200 %"},
    {"22", "16", "Количество столбцов слишком велико!", "200 %"},
    {"21", "17", "Количество строк слишком велико!", "200 %"},
};

TEST_F(OldScreenTest, TheBoardSizeIsCheckedAgainstTheScreen)
{
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(std::string(c.columns) + " x " + c.rows + " at " + c.scale);
        start();
        auto* scale = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        ASSERT_NE(scale, nullptr);
        scale->setCurrentIndex(scale->findText(QString::fromUtf8(c.scale)));
        ASSERT_EQ(scale->currentText(), QString::fromUtf8(c.scale));
        type(QStringLiteral("Количество столбцов:"), QString::fromUtf8(c.columns));
        type(QStringLiteral("Количество строк:"), QString::fromUtf8(c.rows));
        ASSERT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
        processFor(20);
        if (c.refusal) {
            ASSERT_EQ(boxes_.seen().size(), 1u);
            EXPECT_EQ(boxes_.seen()[0].text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Information);
            EXPECT_EQ(boxes_.seen()[0].buttons, QStringList{QStringLiteral("OK")});
            EXPECT_TRUE(dialog().isVisible());
            EXPECT_TRUE(dialog().isEnabled());
            EXPECT_TRUE(board() == nullptr || !board()->isVisible());
            EXPECT_EQ(
                findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))->text(),
                QString::fromUtf8(c.columns));
        } else {
            EXPECT_TRUE(boxes_.seen().empty()) << boxes_.texts().join(" | ").toStdString();
            ASSERT_NE(board(), nullptr);
            EXPECT_TRUE(board()->isVisible());
            EXPECT_FALSE(dialog().isVisible());
            EXPECT_EQ(race().settings.lastColumn, QString::fromUtf8(c.columns).toInt() + 7);
            EXPECT_EQ(race().settings.lastRow, QString::fromUtf8(c.rows).toInt());
        }
        program_.reset();
        flushDeletes();
        boxes_.clear();
    }
}

TEST_F(OldScreenTest, FullScreenTakesTheWholeRoomAndTheBoardFitsTheWindow)
{
    start();
    type(QStringLiteral("Количество столбцов:"), QStringLiteral("ab"));
    type(QStringLiteral("Количество строк:"), QStringLiteral("99"));
    check(QStringLiteral("Поле на весь экран"), true);
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
    processFor(20);
    EXPECT_TRUE(boxes_.seen().empty()) << boxes_.texts().join(" | ").toStdString();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(race().settings.lastColumn, 43 + 7);
    EXPECT_EQ(race().settings.lastRow, 33);
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))->text(),
              QStringLiteral("ab"));

    // The whole board lies in the window, above its two status lines.
    ui::BoardCanvas* canvas = board()->canvas();
    const QPointF lastNode =
        canvas->boardGeometry().centre({race().settings.lastColumn, race().settings.lastRow});
    EXPECT_TRUE(QRectF(canvas->rect()).contains(lastNode)) << lastNode.x() << "," << lastNode.y();
    EXPECT_LE(canvas->mapTo(board(), canvas->rect().bottomRight()).x(), board()->width());
    auto* status = findByText<QLabel>(board(), ui::displayText(ui::shownText(state().statusLine)));
    ASSERT_NE(status, nullptr);
    EXPECT_GT(status->geometry().top(), lastNode.y() + canvas->boardGeometry().twips(40));
}

TEST_F(OldScreenTest, ATrailSurvivesTheMoveToAScreenOfAnotherPixelRatio)
{
    startRace();
    press('6'); // the first player from (7, 0) to (8, 0)
    const ui::BoardGeometry& g = board()->canvas()->boardGeometry();
    const QPointF onTrail = (g.centre({7, 0}) + g.centre({8, 0})) / 2;
    const QColor blue = toColor(game::playerColor(0));
    ASSERT_EQ(pixelAt(board()->canvas()->grab().toImage(), onTrail), blue);
    ASSERT_EQ(board()->canvas()->devicePixelRatioF(), 1);

    QScreen* sharp = QGuiApplication::screens()[1];
    board()->move(sharp->geometry().topLeft() + QPoint(20, 20));
    ASSERT_TRUE(waitUntil([&] { return board()->screen() == sharp; }));
    processFor(20);
    ASSERT_EQ(board()->canvas()->devicePixelRatioF(), 2);
    for (const QImage& image :
         {board()->canvas()->grab().toImage(), board()->canvas()->snapshot()}) {
        EXPECT_EQ(image.devicePixelRatio(), 2);
        EXPECT_EQ(pixelAt(image, onTrail), blue);
        // And the grid still lies where it did: the next column's line.
        EXPECT_EQ(pixelAt(image, g.centre({9, 0}) + QPointF(0, 5)), toColor(game::kGridGrey));
    }

    // Back on the first screen, the trail is still there, and the next move adds to it.
    endPause();
    press('5');
    endPause();
    board()->move(QPoint(10, 10));
    ASSERT_TRUE(waitUntil([&] { return board()->screen() == QGuiApplication::screens()[0]; }));
    press('5'); // the first player goes on by (1, 0) to (9, 0)
    processFor(20);
    const QImage back = board()->canvas()->grab().toImage();
    EXPECT_EQ(pixelAt(back, onTrail), blue);
    EXPECT_EQ(pixelAt(back, (g.centre({8, 0}) + g.centre({9, 0})) / 2), blue);
}

} // namespace
