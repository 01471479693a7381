// The magnetic-field dialog: what it shows on opening, what OK and Cancel keep, the real-time
// switch, and whether its texts fit.
#include "game/race.h"
#include "ui/common/twips.h"
#include "ui/setup/frmMore.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ui::FrmMore;

// One case for the three Magnit settings; the braces in the test list them in this order.
struct Settings {
    bool big, vert, lines;
};

void flushDeletes()
{
    // processEvents() alone doesn't carry out deleteLater() when no event loop is running, so the
    // deferred deletes are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Which option of each group is selected: 0 or 1, -1 when none.
int selected(const std::array<ui::WrapRadio*, 2>& group)
{
    // The first button wins if both are checked, so this doesn't prove that a group is exclusive.
    return group[0]->isChecked() ? 0 : group[1]->isChecked() ? 1 : -1;
}

// The controls that are enabled and greyed together with the field. The real-time box isn't among
// them, as it must work with the field off too.
std::vector<QWidget*> taggedX(FrmMore& d)
{
    return {d.Frame1,      d.Frame2,      d.Frame3,      d.opSize[0],  d.opSize[1],
            d.opOrient[0], d.opOrient[1], d.opAppear[0], d.opAppear[1]};
}

// Each test sets up race, opens the dialog on it and reads the outcome back from race. Only one
// dialog is tracked at a time, so a second open() must come after expectGone().
class MoreTest : public ::testing::Test {
  protected:
    void open()
    {
        dialog = new FrmMore(race);
        // A new spy for each opening starts its count at 0, and it listens before the dialog is
        // shown.
        unloads = std::make_unique<QSignalSpy>(dialog.data(), &FrmMore::unloaded);
        dialog->show();
    }
    void TearDown() override
    {
        // Null, and so harmless, when the dialog has already destroyed itself; a dialog that a
        // test leaves open is deleted here.
        delete dialog.data();
        flushDeletes();
    }
    // Closed, unloaded once and destroyed.
    void expectGone()
    {
        // Order matters: closing must already have sent the signal, while the object itself goes
        // only with the deferred deletes. The QPointer then turns null by itself.
        EXPECT_EQ(unloads->count(), 1);
        flushDeletes();
        EXPECT_TRUE(dialog.isNull());
    }

    game::Race race; // as a program starts: field off, large, horizontal, frame only
    QPointer<FrmMore> dialog;
    std::unique_ptr<QSignalSpy> unloads;
};

TEST_F(MoreTest, WithTheFieldOffTheGroupsAreGreyedAndOkStoresTheirDefaults)
{
    // The three settings start as true so that the defaults are told apart from them: the dialog
    // must show the first option of each group, and OK must write false over true.
    race.MagnitOn = false;
    race.MagnitBig = true;
    race.MagnitVert = true;
    race.MagnitLines = true;
    open();
    EXPECT_EQ(dialog->windowTitle(),
              QStringLiteral("Дополнительные параметры магнитного поля Бузилок 2000"));
    for (QWidget* w : taggedX(*dialog)) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_TRUE(dialog->chkRTM->isEnabled());
    EXPECT_EQ(selected(dialog->opSize), 0);
    EXPECT_EQ(selected(dialog->opOrient), 0);
    EXPECT_EQ(selected(dialog->opAppear), 0);

    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(race.MagnitBig);
    EXPECT_FALSE(race.MagnitVert);
    EXPECT_FALSE(race.MagnitLines);
    EXPECT_FALSE(race.MagnitOn);
    EXPECT_EQ(race.MagnitBig.raw(), 0);
    expectGone();
}

TEST_F(MoreTest, WithTheFieldOnTheGroupsShowTheSettings)
{
    // Each setting is on alone once, so an option wired to the wrong field shows up; the last case
    // has them all on.
    const Settings cases[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const Settings& c : cases) {
        SCOPED_TRACE(testing::Message() << c.big << c.vert << c.lines);
        race.MagnitOn = true;
        race.MagnitBig = c.big;
        race.MagnitVert = c.vert;
        race.MagnitLines = c.lines;
        open();
        for (QWidget* w : taggedX(*dialog)) {
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        }
        EXPECT_EQ(selected(dialog->opSize), c.big ? 1 : 0);
        EXPECT_EQ(selected(dialog->opOrient), c.vert ? 1 : 0);
        EXPECT_EQ(selected(dialog->opAppear), c.lines ? 1 : 0);
        // OK without a change keeps them, as true = -1.
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        EXPECT_EQ(race.MagnitBig.raw(), c.big ? -1 : 0);
        EXPECT_EQ(race.MagnitVert.raw(), c.vert ? -1 : 0);
        EXPECT_EQ(race.MagnitLines.raw(), c.lines ? -1 : 0);
        // The next round opens another dialog on the same race, so this one must be gone first.
        expectGone();
    }
}

TEST_F(MoreTest, OkStoresTheChoiceCancelAndTheCloseBoxKeepTheSettings)
{
    const struct {
        const char* how;
        bool stores;
    } ways[] = {{"OK", true}, {"Enter", true}, {"Cancel", false}, {"close box", false}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        // Set again in every round, because the rounds that store leave all three true behind.
        race.MagnitOn = true;
        race.MagnitBig = false;
        race.MagnitVert = false;
        race.MagnitLines = false;
        open();
        // Clicks anywhere on the wrapped captions choose too.
        QTest::mouseClick(dialog->opSize[1], Qt::LeftButton, {},
                          dialog->opSize[1]->rect().center());
        // Without a position QTest clicks the centre; the next click lands four pixels from the
        // bottom right corner, far from the round mark.
        QTest::mouseClick(dialog->opOrient[1], Qt::LeftButton);
        QTest::mouseClick(
            dialog->opAppear[1], Qt::LeftButton, {},
            QPoint(dialog->opAppear[1]->width() - 4, dialog->opAppear[1]->height() - 4));
        // Makes sure the clicks changed the choice; otherwise the Cancel rounds would pass without
        // having had anything to discard.
        ASSERT_EQ(selected(dialog->opSize), 1);
        ASSERT_EQ(selected(dialog->opOrient), 1);
        ASSERT_EQ(selected(dialog->opAppear), 1);
        const std::string how = w.how;
        if (how == "OK") {
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        } else if (how == "Enter") {
            // The key goes to an option, not to the button: QDialog hands Return on to its default
            // button, which here is OK.
            QTest::keyClick(dialog->opAppear[1], Qt::Key_Return);
        } else if (how == "Cancel") {
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        } else {
            dialog->close();
        }
        EXPECT_EQ(bool(race.MagnitBig), w.stores);
        EXPECT_EQ(bool(race.MagnitVert), w.stores);
        EXPECT_EQ(bool(race.MagnitLines), w.stores);
        expectGone();
    }
}

// QDialog by itself closes on Escape, so staying open is behaviour that FrmMore has to provide.
// TearDown() deletes the dialog afterwards.
TEST_F(MoreTest, EscapeLeavesItOpen)
{
    open();
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(unloads->count(), 0);
}

TEST_F(MoreTest, TheRealTimeSwitchActsAtOnceAndCancelKeepsIt)
{
    race.RealTimeSwin = false;
    open();
    EXPECT_FALSE(dialog->chkRTM->isChecked());
    QTest::mouseClick(dialog->chkRTM, Qt::LeftButton);
    // Read before any button closes the dialog: the click alone must have written the value,
    // unlike the three Magnit settings, which wait for OK.
    EXPECT_EQ(race.RealTimeSwin.raw(), -1);
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(race.RealTimeSwin);
    expectGone();

    // The second opening must show the stored value; switching it off must again act before OK is
    // pressed.
    open();
    EXPECT_TRUE(dialog->chkRTM->isChecked());
    QTest::mouseClick(dialog->chkRTM, Qt::LeftButton);
    EXPECT_FALSE(race.RealTimeSwin);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(race.RealTimeSwin);
    expectGone();
}

TEST_F(MoreTest, ControlsSitInTheirPlacesOnWhite)
{
    open();
    const struct {
        QWidget* w;
        // QRect only carries x, y, width and height in twips here. Places are relative to the
        // parent, so the options count from the corner of their own frame.
        QRect twips;
    } places[] = {
        {dialog->Label1, {120, 120, 4335, 255}},      {dialog->Frame1, {120, 480, 4455, 975}},
        {dialog->opSize[0], {240, 240, 2175, 255}},   {dialog->opSize[1], {240, 600, 4095, 255}},
        {dialog->Frame2, {120, 1560, 4455, 1335}},    {dialog->opOrient[0], {240, 240, 4095, 375}},
        {dialog->opOrient[1], {240, 720, 3975, 495}}, {dialog->Frame3, {4680, 480, 2295, 2415}},
        {dialog->opAppear[0], {120, 360, 2055, 375}}, {dialog->opAppear[1], {120, 720, 2055, 1575}},
        {dialog->chkRTM, {240, 3240, 6375, 255}},     {dialog->cmdOK, {4200, 3720, 1335, 375}},
        {dialog->cmdCancel, {5640, 3720, 1335, 375}},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.w->objectName().toStdString());
        const QRect want = ui::rectTw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
        // Position and width must match exactly; only the height has some slack.
        EXPECT_EQ(p.w->pos(), want.topLeft());
        EXPECT_EQ(p.w->width(), want.width());
        // A caption may take a few pixels more than its place where there is room below.
        EXPECT_GE(p.w->height(), want.height());
        EXPECT_LE(p.w->height(), want.height() + 3);
        // The slack must not push a control out of its parent. The last look option ends at 720 +
        // 1575 = 2295 twips in a frame 2415 high, which leaves 120.
        EXPECT_TRUE(p.w->parentWidget()->rect().contains(p.w->geometry()));
    }
    // In twips the first look option ends at 360 + 375 = 735 and the second begins at 720, so they
    // overlap by 15. The other groups have gaps: 240 + 255 = 495 before 600, and 240 + 375 = 615
    // before 720. Rectangles that don't meet give a height of 0.
    for (const auto& group : {dialog->opSize, dialog->opOrient, dialog->opAppear}) {
        // The layout itself lets the look group's two buttons share one pixel row.
        EXPECT_LE(group[0]->geometry().intersected(group[1]->geometry()).height(), 1)
            << group[0]->objectName().toStdString();
    }
    EXPECT_TRUE(dialog->cmdOK->isDefault());
    EXPECT_FALSE(dialog->cmdCancel->isDefault());
    const QColor white(255, 255, 255);
    for (QWidget* w :
         {static_cast<QWidget*>(dialog.data()), static_cast<QWidget*>(dialog->Frame3),
          static_cast<QWidget*>(dialog->opAppear[1]), static_cast<QWidget*>(dialog->chkRTM)}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), white) << w->objectName().toStdString();
    }
    EXPECT_EQ(dialog->cmdOK->palette().color(QPalette::Button), QColor(192, 255, 192));
    EXPECT_EQ(dialog->cmdCancel->palette().color(QPalette::Button), QColor(192, 255, 192));
    EXPECT_FALSE(dialog->isSizeGripEnabled());
    // Equal limits mean that the user can't resize the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
}

TEST_F(MoreTest, EveryTextFitsItsPlace)
{
    open();
    const QFontMetrics labelFm = dialog->Label1->fontMetrics();
    EXPECT_LE(labelFm.horizontalAdvance(dialog->Label1->text()), dialog->Label1->width());
    for (ui::WrapRadio* op : {dialog->opSize[0], dialog->opSize[1], dialog->opOrient[0],
                              dialog->opOrient[1], dialog->opAppear[0], dialog->opAppear[1]}) {
        SCOPED_TRACE(op->objectName().toStdString());
        const QRect area = op->textArea();
        // Checked first, since text that fits an area reaching outside the button would still be
        // cut off.
        EXPECT_TRUE(op->rect().contains(area));
        const QRect need = op->fontMetrics().boundingRect(area, Qt::TextWordWrap, op->text());
        // Wrapping breaks only between words, so one word wider than the area shows up here; too
        // many lines show up in the height.
        EXPECT_LE(need.width(), area.width());
        EXPECT_LE(need.height(), area.height());
    }
    // The check box's caption is one line beside its indicator.
    const int indicator = dialog->chkRTM->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          dialog->chkRTM->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    // The indicator and the gap after it take their width from the style, so the room left for the
    // caption is worked out from the style in use.
    EXPECT_LE(dialog->chkRTM->fontMetrics().horizontalAdvance(dialog->chkRTM->text()),
              dialog->chkRTM->width() - indicator);
    for (QPushButton* b : {dialog->cmdOK, dialog->cmdCancel}) {
        // The 8 pixels keep the caption off the button's edges; the group titles below get 16, as
        // the frame line needs room beside them.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width());
    }
    for (QGroupBox* g : {dialog->Frame1, dialog->Frame2, dialog->Frame3}) {
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width());
    }
}

} // namespace
