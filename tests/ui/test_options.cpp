/*
 * Fills in the options dialog through its own widgets and reads what came of it from the race, the
 * board window and the message boxes. A test calls start() before it touches options(), sets the
 * fields, and where a race is wanted presses the start button or Enter. Accepted settings hide the
 * dialog and show the board; a refused size leaves the dialog open with one box over it. The last
 * test starts no race and measures the dialog's texts instead.
 */
#include "fixture.h"

#include "ui/board/surface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Adds nothing of its own: start(), options(), board(), boxes_ and program_ are inherited, and the
// name only groups these tests.
class OptionsTest : public ProgramTest {};

// One row of the size table. The sizes are text, not numbers, so that letters, a leading space and
// an empty box can be tried too.
struct SizeCase {
    const char* columns;
    const char* rows;
    const char* refusal; // nullptr: the race starts
};

// The test screen is 1920 x 1080: the maximised board window is 28800 x 16200 twips, which
// allows 88 columns and 49 rows.
const SizeCase kSizes[] = {
    {"10", "10", "Количество столбцов слишком мало!"},
    {"11", "10", nullptr},
    {"88", "49", nullptr},
    {"89", "19", "Количество столбцов слишком велико!"},
    {"22", "9", "Количество строк слишком мало!"},
    {"22", "50", "Количество строк слишком велико!"},
    {"ab", "19", "Количество столбцов слишком мало!"},
    {"5", "3", "Количество столбцов слишком мало!"}, // only the first failure is told
    {" 3", "19", "Количество столбцов слишком мало!"},
    {"", "19", "Количество столбцов слишком мало!"},
};

TEST_F(OptionsTest, BoardSizeChecks)
{
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(std::string(c.columns) + " x " + c.rows);
        start();
        options().txtW->setText(QString::fromUtf8(c.columns));
        options().txtH->setText(QString::fromUtf8(c.rows));
        QTest::mouseClick(options().cmdStart, Qt::LeftButton);
        if (c.refusal) {
            // An ASSERT, because the lines below read seen()[0], which needs a box to be there.
            ASSERT_EQ(boxes_.seen().size(), 1u);
            EXPECT_EQ(boxes_.seen()[0].text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Information);
            EXPECT_TRUE(options().isVisible());
            EXPECT_TRUE(options().isEnabled());
            EXPECT_FALSE(board().isVisible());
            EXPECT_EQ(options().txtW->text(), QString::fromUtf8(c.columns));
        } else {
            EXPECT_TRUE(boxes_.seen().empty());
            EXPECT_TRUE(board().isVisible());
            EXPECT_FALSE(options().isVisible());
            // The race keeps the last column, 7 more than the columns typed: 11 gives 18 and 88
            // gives 95. Rows go in unchanged.
            EXPECT_EQ(program_->race().MW, QString::fromUtf8(c.columns).toInt() + 7);
            EXPECT_EQ(program_->race().MH, QString::fromUtf8(c.rows).toInt());
        }
        // The next row starts a program of its own, and the boxes seen must be forgotten, or its
        // count of one or none would include this row's.
        program_.reset();
        boxes_.clear();
    }
}

TEST_F(OptionsTest, FullScreenIgnoresTheSizeBoxes)
{
    start();
    options().txtW->setText(QStringLiteral("ab"));
    options().txtH->setText(QStringLiteral("99"));
    options().chkMaxMap->setChecked(true);
    EXPECT_FALSE(options().txtW->isEnabled());
    EXPECT_FALSE(options().txtH->isEnabled());
    EXPECT_FALSE(options().lblW->isEnabled());
    QTest::mouseClick(options().cmdStart, Qt::LeftButton);
    EXPECT_TRUE(boxes_.seen().empty());
    // The largest size this screen allows, the same 88 and 49 that the table above accepts.
    EXPECT_EQ(program_->race().MW, 88 + 7);
    EXPECT_EQ(program_->race().MH, 49);
    EXPECT_EQ(options().txtW->text(), QStringLiteral("ab"));

    // The whole board fits in the window.
    const QRect client = board().surface()->rect();
    // A node step is 300 twips and a pixel 15, so 20 pixels a step: column 95 lies at 1900 and row
    // 49 at 980.
    EXPECT_LE(program_->race().MW * 300 / 15, client.width());
    EXPECT_LE(program_->race().MH * 300 / 15, client.height());
}

TEST_F(OptionsTest, NamesComeFromTheBoxesOrFromTheirNumber)
{
    start();
    options().opGamers[1]->setChecked(true); // three players
    // The boxes count from 0 and the racers from 1, so txt[0] names G[1] and txt[2] names G[3].
    // Two spaces are kept as a name; only an empty box gives way to the number.
    options().txt[0]->setText(QStringLiteral("  "));
    options().txt[2]->clear();
    options().txt[3]->clear();
    QTest::mouseClick(options().cmdStart, Qt::LeftButton);
    const game::Race& race = program_->race();
    EXPECT_EQ(race.NumGamers, 3);
    EXPECT_EQ(race.G[1].Name, "  ");
    EXPECT_EQ(race.G[3].Name, "Игрок 3");
}

TEST_F(OptionsTest, NameBoxesKeepWhatTheSettingsFileCanHold)
{
    start();
    QLineEdit* box = options().txt[4];
    box->clear();
    box->setFocus();
    // Each character travels as the event's text, as if typed. The emoji and the Chinese character
    // must be dropped, and the Cyrillic and Latin letters stay.
    for (const QString& ch : {QStringLiteral("Ж"), QStringLiteral("ё"), QStringLiteral("😀"),
                              QStringLiteral("中"), QStringLiteral("a")}) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, ch, Qt::NoModifier);
    }
    EXPECT_EQ(box->text(), QStringLiteral("Жёa"));
    // Three characters are in the box already, so 17 of these 30 fit before the limit of 20.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(box, 'x');
    }
    EXPECT_EQ(box->text().size(), 20);
    EXPECT_EQ(box->maxLength(), 20);
}

TEST_F(OptionsTest, EnterStartsTheRace)
{
    start();
    // The smallest board the size check accepts, so no refusal can stand between Enter and the
    // race.
    options().txtW->setText(QStringLiteral("11"));
    options().txtH->setText(QStringLiteral("10"));
    options().txt[0]->setFocus();
    QTest::keyClick(options().txt[0], Qt::Key_Return);
    EXPECT_TRUE(board().isVisible());
}

TEST_F(OptionsTest, OptionsReachTheRace)
{
    start();
    options().chkX->setChecked(false);
    options().chkSelTarg->setChecked(false);
    options().chkSound->setChecked(false);
    options().chkAdv->setChecked(true);
    EXPECT_TRUE(program_->race().AdvOn); // at once, before any race
    options().chkManual->setChecked(false);
    QTest::mouseClick(options().cmdStart, Qt::LeftButton);
    const game::Race& race = program_->race();
    EXPECT_FALSE(race.ShowPhrases);
    EXPECT_FALSE(race.SelTargOn);
    EXPECT_FALSE(race.SoundOn);
    EXPECT_TRUE(race.Placed);
    EXPECT_EQ(race.ShowPhrases.raw(), 0);
    // True is held as -1, not 1, so code that reads the raw value must not compare it with 1.
    EXPECT_EQ(race.Placed.raw(), -1);
    // Without guidance no move-choice frame is shown.
    for (const game::LineControl& l : board().board().state().targ) {
        EXPECT_FALSE(l.visible);
    }
}

TEST_F(OptionsTest, DialogTextsFitTheirPlaces)
{
    start();
    for (QWidget* w : options().findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        }
        if (text.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(w->objectName().toStdString());
        const int need = w->fontMetrics().horizontalAdvance(text);
        // A check box or radio button gives up 18 pixels to its mark: one 100 wide leaves 82, and
        // with the pixel of tolerance below a text of 83 still passes.
        const int room = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)
                             ? w->width() - 18
                             : w->width();
        EXPECT_LE(need, room + 1) << text.toStdString();
    }
}

} // namespace
