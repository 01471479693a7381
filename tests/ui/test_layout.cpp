// The windows' layouts: every text fits its place, controls sit where the layout puts them,
// and the secondary windows open centred on the screen (the weapon window beside the board).
#include "fixture.h"

#include "ui/board/boardcanvas.h"
#include "ui/board/weaponwindow.h"
#include "ui/common/twips.h"
#include "ui/common/wrapbutton.h"
#include "ui/setup/aboutbox.h"
#include "ui/setup/fielddialog.h"
#include "ui/setup/helpwindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace {

// Reads the text through Qt's property system, so labels and buttons need no cast. A class with no
// "text" property, such as QGroupBox, gives an invalid QVariant and is named by its accessible
// name instead. Both strings go into one arg() call, so a "%1" inside a caption is not filled in.
QString nameOf(const QWidget* w)
{
    const QVariant t = w->property("text");
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             t.isValid() ? t.toString() : w->accessibleName());
}

// Every label, button, check box and frame of the window whose text would be cut: too wide,
// too low for its letters, or outside its container.
QStringList cutTexts(QWidget* window)
{
    // Problems are gathered rather than asserted, so one run reports all the cut texts of a
    // window. An empty list means that everything fits.
    QStringList problems;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so this works on a
        // window that is itself hidden. Direct children of a scroll area are its viewport and bar
        // holders, which the area places by itself.
        if (!w->isVisibleTo(window) || qobject_cast<QPlainTextEdit*>(w->parentWidget()) ||
            qobject_cast<QAbstractScrollArea*>(w->parentWidget())) {
            continue;
        }
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The geometry is in the parent's coordinates, so it is compared with the parent's
            // rect, which starts at 0,0. A label at x 10 and 100 wide sticks out of a parent 105
            // wide.
            if (!label->parentWidget()->rect().contains(label->geometry())) {
                problems << nameOf(label) + " lies outside its container";
            }
            // An empty label has no letters to cut, but its place has been checked by now.
            if (label->text().isEmpty()) {
                continue;
            }
            const QRect room = label->contentsRect();
            // A wrapping label is judged by the height it needs at its present width; measuring
            // its text as one line would report a false fault.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) {
                    problems << nameOf(label) + " needs more lines than it has";
                }
                continue;
            }
            // horizontalAdvance knows nothing of line breaks, so the lines are measured one at a
            // time against the room inside the label's frame and margins.
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                if (fm.horizontalAdvance(line) > room.width()) {
                    problems << QStringLiteral("%1 is too narrow: %2 > %3")
                                    .arg(nameOf(label))
                                    .arg(fm.horizontalAdvance(line))
                                    .arg(room.width());
                }
            }
            // The letters themselves must fit, whatever the alignment.
            const int ink = fm.tightBoundingRect(label->text()).height();
            // The tight rectangle covers the painted pixels, not the font's full line height, so a
            // label lower than fm.height() still passes if its glyphs fit.
            if (ink > room.height()) {
                problems << QStringLiteral("%1 cuts its letters: %2 > %3")
                                .arg(nameOf(label))
                                .arg(ink)
                                .arg(room.height());
            }
        } else if (auto* check = qobject_cast<QCheckBox*>(w);
                   check || qobject_cast<QRadioButton*>(w)) {
            // The cast holds because this branch is entered for a QCheckBox or a QRadioButton, and
            // both derive from QAbstractButton.
            auto* b = static_cast<QAbstractButton*>(w);
            if (dynamic_cast<ui::WrapRadio*>(b)) {
                continue; // it wraps: checked with the field dialog below
            }
            // The caption shares the width with the indicator and the gap after it, both taken
            // from the style in use. With an indicator of 13 and a gap of 6, a caption 100 wide
            // needs 119 pixels.
            const int indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            if (fm.horizontalAdvance(b->text()) + indicator > b->width()) {
                problems << nameOf(b) + " is too narrow for its caption";
            }
            // Two pixels of line height may be missing: a font 17 high passes in a button 15 high
            // and fails in one 14 high.
            if (fm.height() > b->height() + 2) {
                problems << nameOf(b) + " is too low for its caption";
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QString caption = button->text();
            // The ampersand marks the shortcut letter and is not drawn, so "&Справка" is measured
            // as "Справка".
            caption.remove(QLatin1Char('&'));
            if (dynamic_cast<ui::WrapButton*>(button)) {
                // The text is wrapped inside margins of 4 pixels at the sides and 2 above and
                // below: a button of 80 by 30 leaves 72 by 26. The height that comes back may
                // exceed the room, which is how too many lines are noticed.
                const QRect room = button->rect().adjusted(4, 2, -4, -2);
                if (fm.boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, caption).height() >
                    room.height()) {
                    problems << nameOf(button) + " has more lines than room";
                }
                continue;
            }
            // A plain button keeps 8 pixels of width and 4 of height beyond its text, so a caption
            // 100 wide needs a button of at least 108.
            if (fm.horizontalAdvance(caption) + 8 > button->width() ||
                fm.height() + 4 > button->height()) {
                problems << nameOf(button) + " is too small for its caption";
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // The title needs 16 pixels beyond its own width; a title 100 wide wants a group of at
            // least 116.
            if (fm.horizontalAdvance(group->title()) + 16 > group->width()) {
                problems << nameOf(group) + " is too narrow for its title";
            }
        }
        // This is for controls inside a group or frame; direct children of the window pass by.
        // Child windows are left out because their geometry is in screen coordinates and cannot be
        // compared with a parent's rect.
        if (w->parentWidget() && w->parentWidget() != window &&
            !w->parentWidget()->rect().contains(w->geometry()) && !w->isWindow()) {
            problems << nameOf(w) + " lies outside its frame";
        }
    }
    return problems;
}

// One expected position. The text finds the widget, and the numbers are twips, 1440 to the inch,
// as the layout was written.
struct Place {
    const char* text;
    QRect twips; // left, top, width, height in its container
};

// Converts each place to pixels with rectTw and compares it exactly with the widget's geometry in
// its parent. A text that is not found ends this function, so the places after it go unchecked,
// but the calling test runs on.
void expectPlaces(QWidget* window, std::initializer_list<Place> places)
{
    for (const Place& p : places) {
        SCOPED_TRACE(p.text);
        const QWidget* w = findByText<QWidget>(window, QString::fromUtf8(p.text));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(),
                  ui::rectTw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
    }
}

// Must match the window's title, since the tests find the weapon window by it.
const QString kWeaponTitle = QStringLiteral("Бузилки: Weapon Manager");

class LayoutTest : public ProgramTest {
  protected:
    // The windows a player meets, each opened the way a player opens it.
    QWidgetList openEveryWindow()
    {
        // The order matters: help opens from the dialog, and the about box from help, which is
        // windows.last() at that moment. A window that did not open goes into the list as null, so
        // callers check each entry before using it.
        QWidgetList windows;
        start();
        windows << &dialog();
        click(&dialog(), QStringLiteral("?  Помощь"));
        windows << windowTitled(QStringLiteral("Бузилки Сшибайка: справка"));
        click(windows.last(), QStringLiteral("О программе"));
        windows << windowTitled(QStringLiteral("О программе Krelvox® Бузилки™ Сшибайка"));
        return windows;
    }
};

TEST_F(LayoutTest, EveryTextOfTheSplashFitsItsPlace)
{
    // The tests that look at the splash call start(false) and let events run briefly; the others
    // call start() and go on to the dialog or the board.
    start(false);
    processFor(20);
    const QStringList problems = cutTexts(program_->splash());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
}

TEST_F(LayoutTest, EveryTextOfTheSetupWindowsFitsItsPlace)
{
    for (QWidget* w : openEveryWindow()) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->windowTitle().toStdString());
        const QStringList problems = cutTexts(w);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(LayoutTest, EveryTextOfTheFieldDialogFitsItsPlace)
{
    start();
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
    auto* field = windowTitled<ui::FieldDialog>(
        QStringLiteral("Дополнительные параметры магнитного поля Бузилок 2000"));
    ASSERT_NE(field, nullptr);
    const QStringList problems = cutTexts(field);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    // The option buttons wrap their captions onto as many lines as their place holds.
    for (ui::WrapRadio* op : field->findChildren<ui::WrapRadio*>()) {
        SCOPED_TRACE(op->text().toStdString());
        const QRect area = op->textArea();
        EXPECT_TRUE(op->rect().contains(area));
        // The area is the wrapping width. The result comes out wider than the area when a single
        // word does not fit, and higher when the words need too many lines, so both sides are
        // compared.
        const QRect need = op->fontMetrics().boundingRect(area, Qt::TextWordWrap, op->text());
        EXPECT_LE(need.width(), area.width());
        EXPECT_LE(need.height(), area.height());
    }
}

TEST_F(LayoutTest, EveryTextOfTheWeaponWindowFitsItsPlace)
{
    game::RaceSettings s;
    s.names = {"Вася", "Петя"};
    s.lastColumn = 18;
    s.lastRow = 10;
    openRace(s, [](game::Race& r) { r.racers[0].moved = true; });
    // The longest text its line shows: a weapon chosen already.
    ASSERT_TRUE(click(board(), QStringLiteral("Оружие игрока CTRL+W")));
    ASSERT_TRUE(click(windowTitled(kWeaponTitle), QStringLiteral("Запуск ракеты")));
    // The first weapon window has to be gone before the second opens, or the search by title below
    // could find the old one.
    flushDeletes();
    ASSERT_TRUE(click(board(), QStringLiteral("Оружие игрока CTRL+W")));
    auto* w = windowTitled<ui::WeaponWindow>(kWeaponTitle);
    ASSERT_NE(w, nullptr);
    w->blink();
    // Without this check the measuring below could pass on a shorter text and prove nothing about
    // the longest one.
    ASSERT_TRUE(showsText(
        w, QStringLiteral(
               "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.")));
    const QStringList problems = cutTexts(w);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
}

TEST_F(LayoutTest, EveryTextOfTheBoardWindowFitsItsPlace)
{
    // The board is measured as it stands at the start of a race, before a move.
    startRace();
    const QStringList problems = cutTexts(board());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
}

TEST_F(LayoutTest, TheWeaponWindowsControlsSitWhereTheLayoutPutsThem)
{
    game::RaceSettings s;
    // The first name is part of a caption looked up below, "Состояние игрока Вася", so changing it
    // here means changing it there.
    s.names = {"Вася", "Петя"};
    openRace(s);
    ASSERT_TRUE(click(board(), QStringLiteral("Оружие игрока CTRL+W")));
    QWidget* w = windowTitled(kWeaponTitle);
    ASSERT_NE(w, nullptr);
    // Places count from the control's own container. The lives label has top 270 although its
    // group starts at 600, because 270 is measured from the group's top edge. The ampersands
    // belong to the texts searched for.
    expectPlaces(
        w, {
               {"Состояние игрока Вася", {120, 600, 4815, 1455}},
               {"Количество жизней:", {240, 270, 2535, 255}},
               {"Количество снарядов для ружья:", {120, 495, 2655, 255}},
               {"Количество мин:", {120, 720, 2655, 255}},
               {"Количество свинов:", {120, 945, 2655, 255}},
               {"Количество ракет:", {120, 1170, 2655, 255}},
               {"Выбор оружия", {120, 2040, 4815, 1695}},
               {"Выстрелить из ружья", {120, 240, 2175, 375}},
               {"Запуск Боевого Свина", {2400, 240, 2295, 375}},
               {"Заложить мину", {120, 720, 2175, 375}},
               {"Запуск ракеты", {2400, 720, 2295, 375}},
               {"Чтобы отменить действие, нажмите ESC в главном окне.", {120, 1320, 4575, 255}},
               {"!", {240, 3840, 135, 375}},
               {"Закрыть &ESC", {120, 4440, 1455, 375}},
               {"&Справка", {2040, 4440, 1320, 375}},
               {"&Информация", {3360, 4440, 1575, 375}},
           });
}

TEST_F(LayoutTest, TheSetupWindowsControlsSitWhereTheLayoutPutsThem)
{
    start();
    ASSERT_TRUE(click(&dialog(), QStringLiteral("?  Помощь")));
    QWidget* help = windowTitled(QStringLiteral("Бузилки Сшибайка: справка"));
    ASSERT_NE(help, nullptr);
    expectPlaces(help, {{"Справка", {120, 120, 7575, 5175}},
                        {"О программе", {4680, 5400, 1455, 375}},
                        {"ОК", {6360, 5400, 1095, 375}}});
    ASSERT_TRUE(click(help, QStringLiteral("О программе")));
    QWidget* about = windowTitled(QStringLiteral("О программе Krelvox® Бузилки™ Сшибайка"));
    ASSERT_NE(about, nullptr);
    expectPlaces(about, {{"Krelvox® Бузилки®2000 Сшибайка. Classic", {1050, 240, 3885, 240}},
                         {"Редакция 3. Билд 301", {1050, 780, 3885, 225}},
                         {"Выпуск: 18.09.2000.0", {1080, 1080, 3255, 255}},
                         {"Крелвокс® Бузилки 2000 Сшибайка.     Играйте и наслаждайтесь!",
                          {1050, 1440, 3885, 690}},
                         {"OK", {4320, 3120, 1260, 345}}});
    // The windows are closed from the top down before the next one is opened from the dialog. The
    // about box spells its button in Latin letters and the help window in Cyrillic ones, so the
    // two strings look alike but cannot be swapped.
    ASSERT_TRUE(click(about, QStringLiteral("OK")));
    ASSERT_TRUE(click(help, QStringLiteral("ОК")));

    ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
    QWidget* field =
        windowTitled(QStringLiteral("Дополнительные параметры магнитного поля Бузилок 2000"));
    ASSERT_NE(field, nullptr);
    const Place fieldPlaces[] = {
        {"Настройка параметров Магнитного поля.", {120, 120, 4335, 255}},
        {"Размеры", {120, 480, 4455, 975}},
        {"Малое (стандартное)", {240, 285, 2175, 255}},
        {"Большое (рекомендуется для больших полей)", {240, 600, 4095, 255}},
        {"Ориентация", {120, 1560, 4455, 1335}},
        {"Горизонтальное (горизонтальный единичный вектор)", {240, 285, 4095, 375}},
        {"Вертикальное (вертикальный единичный вектор)", {240, 720, 3975, 495}},
        {"Внешний вид", {4680, 480, 2295, 2415}},
        {"Только рамка", {120, 360, 2055, 375}},
        {"Рамка с линиями, соответствующими направлению прибавляемого единичного вектора",
         {120, 720, 2055, 1575}},
        {"Включить бета-версию технологии реального времени (для Свина)", {240, 3240, 6375, 255}},
        {"OK", {4200, 3720, 1335, 375}},
        {"Отмена", {5640, 3720, 1335, 375}},
    };
    for (const Place& p : fieldPlaces) {
        SCOPED_TRACE(p.text);
        QWidget* w = findByText<QWidget>(field, QString::fromUtf8(p.text));
        ASSERT_NE(w, nullptr);
        // expectPlaces would demand the exact height, so this loop compares by hand: position and
        // width exactly, height with up to 3 pixels more. A place 25 pixels high accepts 25 to 28,
        // and the last check keeps a grown control inside its container.
        const QRect want = ui::rectTw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
        EXPECT_EQ(w->pos(), want.topLeft());
        EXPECT_EQ(w->width(), want.width());
        // A caption may take a few pixels more than its place where there is room below.
        EXPECT_GE(w->height(), want.height());
        EXPECT_LE(w->height(), want.height() + 3);
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
    }
    const QColor white(255, 255, 255);
    EXPECT_EQ(field->palette().color(QPalette::Window), white);
    for (const char* green : {"OK", "Отмена"}) {
        EXPECT_EQ(
            findByText<QWidget>(field, QString::fromUtf8(green))->palette().color(QPalette::Button),
            QColor(192, 255, 192));
    }
    // The default button is the one Enter presses in a dialog.
    EXPECT_TRUE(findByText<QPushButton>(field, QStringLiteral("OK"))->isDefault());
    // Equal minimum and maximum sizes mean that the player cannot resize the dialog.
    EXPECT_EQ(field->minimumSize(), field->maximumSize());
}

TEST_F(LayoutTest, TheSplashsLabelsSitWhereTheLayoutPutsThem)
{
    start(false);
    processFor(20);
    QWidget* splash = program_->splash();
    expectPlaces(splash, {{"Выпуск: 18.09.2000.0", {240, 240, 2535, 255}},
                          {"Сшибайка", {2760, 1680, 3495, 495}},
                          {"Предупреждение: обо всех глюках и проблемах сообщайте в корпорацию "
                           "Krelvox(R).",
                           {150, 3720, 6855, 195}}});
    // Labels sized to their text keep their left edge, or their right edge when right-aligned.
    const struct {
        const char* text;
        QRect twips;
        bool right;
    } fitted[] = {
        {"Krelvox", {1320, 840, 1170, 360}, false},
        {"®", {2520, 840, 135, 255}, false},
        {"Бузилки™", {2640, 960, 3915, 840}, false},
        {"V3. Билд 301 beta", {5850, 2700, 1005, 300}, true},
        {"для Windows 9x", {240, 3120, 2325, 360}, true},
    };
    for (const auto& f : fitted) {
        SCOPED_TRACE(f.text);
        auto* l = findByText<QLabel>(splash, QString::fromUtf8(f.text));
        ASSERT_NE(l, nullptr);
        // The label's own width follows its text and font, so just the top and one side are
        // compared. "V3. Билд 301 beta" must end where its place does, at 5850 + 1005 = 6855
        // twips, wherever it begins.
        const QRect place = ui::rectTw(f.twips.x(), f.twips.y(), f.twips.width(), f.twips.height());
        EXPECT_EQ(l->y(), place.y());
        EXPECT_EQ(f.right ? l->geometry().right() : l->x(), f.right ? place.right() : place.x());
    }
    // The black frame that holds them.
    QWidget* frame = splash->childAt(QPoint(ui::px(150) + 2, ui::px(60) + 2));
    // The frame has no text to be found by, so it was taken by a point 2 pixels inside its corner.
    // childAt gives the innermost child there, so a label laid over that corner would be returned
    // instead.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), ui::rectTw(150, 60, 7080, 4050));
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(64, 64, 64));
    // The frame has equal margins on opposite sides: 150 + 7080 + 150 = 7380 across and 60 + 4050
    // + 60 = 4170 down.
    EXPECT_EQ(splash->size(), QSize(ui::px(7380), ui::px(4170)));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(LayoutTest, TheWindowsOpenCentredOnTheScreen)
{
    // The whole frame with its title bar is centred in the screen area left free by the desktop's
    // bars. One pixel is allowed for whole-number halving: a frame 300 wide in an area of 1001
    // starts at 350 and has its centre at 499, against 500.
    auto expectCentred = [](QWidget* w) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(nameOf(w).toStdString() + " " + w->windowTitle().toStdString());
        const QPoint off = w->frameGeometry().center() - w->screen()->availableGeometry().center();
        EXPECT_LE(std::abs(off.x()), 1);
        EXPECT_LE(std::abs(off.y()), 1);
    };
    start(false);
    processFor(20);
    expectCentred(program_->splash());
    // The splash is finished and deleted first, because openEveryWindow starts the program's
    // dialog by itself.
    program_->splash()->finish();
    flushDeletes();
    for (QWidget* w : openEveryWindow()) {
        expectCentred(w);
    }
    // A fresh program gives a dialog without the help and about windows still open over it.
    program_.reset();
    flushDeletes();
    start();
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
    expectCentred(
        windowTitled(QStringLiteral("Дополнительные параметры магнитного поля Бузилок 2000")));
    program_.reset();
    flushDeletes();
    // The weapon window opens beside the board, not over it (its own test measures where).
    startRace();
    ASSERT_TRUE(click(board(), QStringLiteral("Оружие игрока CTRL+W")));
    QWidget* weapon = windowTitled(kWeaponTitle);
    ASSERT_NE(weapon, nullptr);
    // Both sides are screen coordinates: the canvas origin is mapped to the screen, then the x of
    // the corner at the last column is added. The window's frame must begin to the right of that
    // point.
    EXPECT_GT(weapon->frameGeometry().left(),
              board()->canvas()->mapToGlobal(QPoint(0, 0)).x() +
                  board()->canvas()->boardGeometry().corner({race().settings.lastColumn, 0}).x());
}

} // namespace
