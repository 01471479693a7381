// What the board window shows of its players: each roster row and the panel's current player
// with the player's colour, and the placement disc above the information panel.
#include "fixture.h"

#include "game/view.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/boardgeometry.h"
#include "ui/common/colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <set>

namespace {

class PlayerColoursTest : public ProgramTest {
  protected:
    void startRace(int players, int percent = 100, bool manual = false)
    {
        start();
        findByText<QRadioButton>(
            &dialog(), QStringLiteral("%1 игрок%2").arg(players).arg(players < 5 ? "а" : "ов"))
            ->setChecked(true);
        auto* scale = findByText<QComboBox>(&dialog(), QStringLiteral("Масштаб поля"));
        scale->setCurrentIndex(scale->findText(QStringLiteral("%1 %").arg(percent)));
        findByText<QCheckBox>(&dialog(), QStringLiteral("Расставить игроков вручную "))
            ->setChecked(manual);
        // Small enough for every screen the tests run on, at 200 % too.
        findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))
            ->setText(QStringLiteral("12"));
        findByText<QLineEdit>(&dialog(), QStringLiteral("Количество строк:"))
            ->setText(QStringLiteral("10"));
        findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"))->click();
        ASSERT_NE(board(), nullptr);
    }

    QListWidget* roster() { return findByText<QListWidget>(board(), QStringLiteral("Игроки")); }
    QGroupBox* panel() { return board()->findChild<QGroupBox*>(); }
};

// Where a colour lies in an image, in logical pixels: its box and how many pixels have it.
struct Spot {
    QRectF box;
    int pixels = 0;
};
Spot find(const QImage& image, const QRect& logical, const QColor& colour)
{
    const qreal r = image.devicePixelRatio();
    const QRect area =
        QRect((QRectF(logical).topLeft() * r).toPoint(), (QSizeF(logical.size()) * r).toSize()) &
        image.rect();
    QRect box;
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                box |= QRect(x, y, 1, 1);
                ++pixels;
            }
        }
    }
    return {QRectF(QPointF(box.topLeft()) / r, QSizeF(box.size()) / r), pixels};
}

TEST_F(PlayerColoursTest, EveryRosterRowShowsItsPlayersColourBesideTheUnchangedText)
{
    startRace(8);
    QListWidget* list = roster();
    ASSERT_NE(list, nullptr);
    const game::BoardView view = game::boardView(board()->board().race(), board()->board().state());
    ASSERT_EQ(list->count(), 8);
    ASSERT_EQ(view.roster.size(), 8u);
    // The list lays its rows out when the event loop next runs.
    ASSERT_TRUE(waitUntil([&] { return list->visualItemRect(list->item(7)).height() > 0; }));
    const QImage image = list->viewport()->grab().toImage();
    std::set<QRgb> colours;
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        QListWidgetItem* item = list->item(i);
        EXPECT_EQ(item->text(), QString::fromStdString(view.roster[i].text));
        const QColor colour = ui::toQColor(game::playerColor(view.roster[i].player));
        colours.insert(colour.rgb());
        // The disc lies left of the text, in the row, about twelve pixels across.
        const QRect row = list->visualItemRect(item);
        const Spot disc = find(image, row, colour);
        EXPECT_GT(disc.pixels, 40 * image.devicePixelRatio() * image.devicePixelRatio());
        EXPECT_NEAR(disc.box.width(), 10, 2);
        EXPECT_NEAR(disc.box.height(), 10, 2);
        EXPECT_TRUE(row.contains(disc.box.toAlignedRect()));
        // The text follows the disc, whole: its dark pixels begin right of the disc and span
        // the text's width.
        int textLeft = row.right(), textRight = row.left();
        const QRectF ring = disc.box.adjusted(-2, -2, 2, 2); // the disc's outline
        const qreal r = image.devicePixelRatio();
        for (int y = qRound(row.top() * r); y < qRound((row.bottom() + 1) * r); ++y) {
            for (int x = qRound(row.left() * r); x < qRound((row.right() + 1) * r); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (!ring.contains(x / r, y / r) && c.red() < 90 && c.green() < 90 &&
                    c.blue() < 90) {
                    textLeft = std::min(textLeft, qFloor(x / r));
                    textRight = std::max(textRight, qCeil(x / r));
                }
            }
        }
        EXPECT_GT(textLeft, ring.right()) << "the text begins under the disc";
        EXPECT_NEAR(textRight - textLeft,
                    QFontMetrics(item->font()).horizontalAdvance(item->text()), 5);
        // The other rows show other colours (a smoothed edge may come near this one).
        for (int j = 0; j < list->count(); ++j) {
            if (j != i) {
                EXPECT_LT(find(image, list->visualItemRect(list->item(j)), colour).pixels,
                          disc.pixels / 10)
                    << "row " << j;
            }
        }
    }
    EXPECT_EQ(colours.size(), 8u) << "two players share a colour";
}

TEST_F(PlayerColoursTest, ThePanelShowsTheCurrentPlayersColourBesideHisName)
{
    startRace(3);
    for (int turn = 0; turn < 3; ++turn) {
        const game::Race& race = board()->board().race();
        const int current = race.current;
        SCOPED_TRACE(testing::Message() << "player " << current);
        QLabel* name =
            findByText<QLabel>(panel(), QString::fromStdString(race.racers[current].name));
        ASSERT_NE(name, nullptr);
        const QImage image = panel()->grab().toImage();
        const QColor colour = ui::toQColor(game::playerColor(current));
        // Left of the name's text, on the name's first line.
        const int textLeft = name->x() + name->contentsMargins().left();
        const Spot disc =
            find(image, QRect(name->x(), name->y(), textLeft - name->x(), name->height()), colour);
        EXPECT_NEAR(disc.box.width(), 10, 2);
        EXPECT_NEAR(disc.box.height(), 10, 2);
        // Level with the name's line, which hangs from the top of its field.
        const QFontMetrics fm(name->font());
        EXPECT_NEAR(disc.box.center().y(), name->y() + fm.height() / 2.0, 1.5);
        // The other players' colours are not there.
        for (int other = 0; other < race.playerCount(); ++other) {
            if (other != current) {
                EXPECT_LT(
                    find(image, name->geometry(), ui::toQColor(game::playerColor(other))).pixels,
                    disc.pixels / 10);
            }
        }
        QTest::keyClick(board(), '5');
        ASSERT_TRUE(board()->timerActive(game::Timer::TurnPause));
        board()->fireTimer(game::Timer::TurnPause);
        ASSERT_EQ(board()->board().race().current, (current + 1) % 3);
    }
}

class PlacementDiscTest : public PlayerColoursTest, public testing::WithParamInterface<int> {};

TEST_P(PlacementDiscTest, TheDiscShowsAboveThePanelFromTheFirstKey)
{
    startRace(2, GetParam(), true);
    ASSERT_TRUE(waitUntil([&] {
        return board()->board().state().placementMarkerShown && board()->board().takesInput();
    })) << boxes_.texts().join('|').toStdString();
    const ui::BoardGeometry& g = board()->canvas()->boardGeometry();
    const double radius = g.twips(255) / 2;
    const QColor red(255, 0, 0);
    // Down and right once, then right along row 1 to the board's first column.
    QTest::keyClick(board(), '3');
    for (int column = 1; column <= game::kFirstColumn; ++column) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        ASSERT_EQ(board()->board().state().placementMarker, (game::Point{column, 1}));
        const QImage image = board()->grab().toImage();
        const QPoint centre = board()->canvas()->mapTo(board(), g.centre({column, 1}).toPoint());
        if (column < game::kFirstColumn) {
            EXPECT_TRUE(panel()->geometry().translated(board()->canvas()->pos()).contains(centre))
                << "this node lies under the panel";
        }
        // Red over the node, about as large as the layout makes it.
        const Spot disc = find(image, QRect(centre - QPoint(25, 25), QSize(50, 50)), red);
        EXPECT_EQ(image.pixelColor(centre * image.devicePixelRatio()), red);
        EXPECT_GT(disc.pixels,
                  2.0 * radius * radius * image.devicePixelRatio() * image.devicePixelRatio());
        EXPECT_GT(disc.box.width(), 1.6 * radius); // inside its black ring
        EXPECT_LE(disc.box.width(), 2 * radius);
        EXPECT_NEAR(disc.box.center().x(), centre.x(), 3.5 * g.scale());
        EXPECT_NEAR(disc.box.center().y(), centre.y(), 3.5 * g.scale());
        if (column < game::kFirstColumn) {
            QTest::keyClick(board(), '6');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PlacementDiscTest, testing::Values(100, 200),
                         [](const testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param);
                         });

} // namespace
