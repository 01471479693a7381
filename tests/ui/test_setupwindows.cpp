// The splash, about and help windows: their texts, how they close, and whether every text
// fits its place. Runs under a QApplication provided by the test executable's main.
#include "game/race.h"
#include "ui/common/twips.h"
#include "ui/setup/frmAbout.h"
#include "ui/setup/frmHelp.h"
#include "ui/setup/frmSplash.h"
#include "ui/setup/helptext.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ui::FrmAbout;
using ui::FrmHelp;
using ui::FrmSplash;
using ui::helpText;

// Searches the window's whole child tree by object name. The name is decoded as UTF-8 because one
// label of the splash has a Cyrillic name. The result is null when no child has both this name and
// this type, so tests check it before they rely on it.
template <class T> T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromUtf8(name));
}

// A missing label gives a marker text that carries its name, so the comparison in the test fails
// with a readable message instead of crashing on a null pointer.
QString labelText(QWidget* window, const char* name)
{
    const QLabel* label = child<QLabel>(window, name);
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

// Lets queued events run until the condition holds; gives up after a few seconds.
bool pumpUntil(const std::function<bool()>& done)
{
    // Five seconds is the limit for the whole wait, while 20 ms limits a single pass over the
    // event queue. A pass returns early when nothing is pending, so the condition is polled rather
    // than slept on.
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The condition is asked again here, so the result tells how things stand at the end,
    // whichever of the two reasons ended the loop.
    return done();
}

// Runs pending deletions, so a window closed with WA_DeleteOnClose is really gone.
void flushDeletes()
{
    // Deferred deletes have to be sent by name: processEvents() alone does not deliver them when
    // it is called outside a running event loop. The second call then handles whatever the
    // destruction has queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The help text separates lines with CR LF, while a QPlainTextEdit hands its text back with bare
// LF. Both sides of a comparison must use the same form.
QString showLines(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Every label, picture and button of the window whose text would be cut: too wide, too low
// for its letters, or outside its container.
QStringList cutTexts(QWidget* window)
{
    // Each entry is one message for the failure output; an empty list means that everything fits.
    QStringList problems;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        // A label's geometry is given in its parent's coordinates, so it is compared with the
        // parent's own rectangle. This comes before the test for empty text, so picture labels are
        // held to it too.
        if (!label->parentWidget()->rect().contains(label->geometry())) {
            problems << name + " lies outside its container";
        }
        if (label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        // A wrapped label may break its lines anywhere, so widths of single lines say nothing.
        // What counts is the height the text needs at the width available, and the checks below
        // are skipped.
        if (label->wordWrap()) {
            if (label->heightForWidth(room.width()) > room.height()) {
                problems << name + " needs more lines than it has";
            }
            continue;
        }
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        // The last line's descent and leading may hang over the edge, as the ink check below
        // judges the real letters. With ascent 12, descent 3 and no leading, two lines take 30
        // pixels: a room of 27 passes and 26 fails.
        if (lines.size() * fm.lineSpacing() > room.height() + fm.descent() + fm.leading()) {
            problems << name + " has more lines than room";
        }
        for (const QString& line : lines) {
            if (fm.horizontalAdvance(line) > room.width()) {
                problems << QStringLiteral("%1 is too narrow: %2 > %3")
                                .arg(name)
                                .arg(fm.horizontalAdvance(line))
                                .arg(room.width());
            }
            // The labels hang their text from the top: the letters themselves must fit.
            const QRect ink = fm.tightBoundingRect(line);
            // The ink rectangle is relative to the baseline, so adding the ascent turns it into
            // rows counted from the top of the text. With ascent 12 and ink from -9 to 2, the
            // letters cover rows 3 to 14 and need a room at least 15 high; hence >= and not >.
            if (fm.ascent() + ink.bottom() >= room.height() || fm.ascent() + ink.top() < 0) {
                problems << QStringLiteral("%1 cuts its letters: ink to %2, room %3")
                                .arg(name)
                                .arg(fm.ascent() + ink.bottom())
                                .arg(room.height());
            }
        }
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QFontMetrics fm(button->font());
        // Leaves 8 pixels across and 4 down for the button's border and padding. A caption 40
        // pixels wide therefore needs a button of at least 48.
        if (fm.horizontalAdvance(button->text()) + 8 > button->width() ||
            fm.height() + 4 > button->height()) {
            problems << button->objectName() + " is too small for its caption";
        }
    }
    return problems;
}

// Expected position of one named control. The rectangle only carries four numbers in twips;
// expectPlaces converts them to pixels before comparing.
struct Place {
    const char* name;
    QRect twips; // left, top, width, height
};

// Controls sit where the layout puts them (relative to their container).
void expectPlaces(QWidget* window, std::initializer_list<Place> places)
{
    // A missing control ends this helper through ASSERT_NE, so the places after it are not
    // checked, but the calling test goes on. A control in the wrong place is only recorded, and
    // the loop continues.
    for (const Place& p : places) {
        const QWidget* w = child<QWidget>(window, p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(),
                  ui::rectTw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.name;
    }
}

// ---- splash -------------------------------------------------------------------------------

class SplashTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The window lives on the heap because closing it must delete it. The counter is connected
        // before show(), so no closing signal can be missed.
        splash = new FrmSplash(race);
        QObject::connect(splash.data(), &FrmSplash::closing, [this] { ++closings; });
        splash->show();
    }
    void TearDown() override
    {
        // If the test has closed the splash, the QPointer is already null and the delete does
        // nothing; otherwise this frees the window that is still open.
        delete splash.data();
        flushDeletes();
    }
    void reopen()
    {
        // Runs the fixture's own steps by hand to get a fresh window within one test. The counter
        // is reset after the teardown, so nothing the old window reports while it goes away is
        // counted for the new one. The race object stays the same.
        TearDown();
        closings = 0;
        SetUp();
    }
    QFrame* frame() { return child<QFrame>(splash, "Frame1"); }

    game::Race race;
    // Becomes null by itself when the window is destroyed, which is how the tests tell a deleted
    // splash from one that is merely hidden.
    QPointer<FrmSplash> splash;
    // Number of closing signals from the current splash. The lambda connected in SetUp raises it
    // through the fixture, so it outlasts the window.
    int closings = 0;
};

TEST_F(SplashTest, LoadFillsVersionAndDate)
{
    // The fixture passes in its race without setting a revision, so 301 must be there once the
    // splash has been built and shown. The version label below has to show the same number.
    EXPECT_EQ(race.Revision, 301);
    EXPECT_EQ(labelText(splash, "lblVersion"), QStringLiteral("V3. Билд 301 beta"));
    EXPECT_EQ(labelText(splash, "lblDate"), QStringLiteral("Выпуск: 18.09.2000.0"));
    EXPECT_EQ(labelText(splash, "lblPlatform"), QStringLiteral("для Windows 9x"));
    EXPECT_EQ(labelText(splash, "lblWarning"),
              QStringLiteral("Предупреждение: обо всех глюках и проблемах сообщайте в "
                             "корпорацию Krelvox(R)."));
    EXPECT_EQ(splash->size(), QSize(ui::px(7380), ui::px(4170)));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(frame()->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(frame()->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(64, 64, 64));
}

TEST_F(SplashTest, ControlsSitInTheirPlaces)
{
    expectPlaces(splash, {{"Frame1", {150, 60, 7080, 4050}},
                          {"Shape1", {120, 240, 2775, 495}},
                          {"lblDate", {240, 240, 2535, 255}},
                          {"Label2", {240, 480, 2535, 255}},
                          {"Label3", {3240, 480, 3735, 255}},
                          {"Image1", {120, 1320, 2520, 1800}},
                          {"imgLogo", {6360, 1320, 600, 600}},
                          {"lblT", {2760, 1680, 3495, 495}},
                          {"lblCopyright", {4560, 3060, 2415, 255}},
                          {"lblContact", {4560, 3270, 2415, 375}},
                          {"lblWarning", {150, 3720, 6855, 195}}});
    // Labels sized to their text keep their left edge, or their right edge when right-aligned.
    const auto* company = child<QLabel>(splash, "lblCompanyProduct");
    ASSERT_NE(company, nullptr);
    // Only the position is compared here, since the size of such a label depends on the font that
    // is installed.
    EXPECT_EQ(company->pos(), QPoint(ui::px(1320), ui::px(840)));
    const auto* registered = child<QLabel>(splash, "Метка2");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->pos(), QPoint(ui::px(2520), ui::px(840)));
    const auto* product = child<QLabel>(splash, "lblProductName");
    EXPECT_EQ(product->pos(), QPoint(ui::px(2640), ui::px(960)));
    const auto* version = child<QLabel>(splash, "lblVersion");
    // For right-aligned text the left edge moves with the width of the text, so the right edge is
    // the fixed one. Here it lies at 5850 + 1005 = 6855 twips, and for the platform label below at
    // 240 + 2325 = 2565.
    EXPECT_EQ(version->geometry().right(), ui::rectTw(5850, 2700, 1005, 300).right());
    EXPECT_EQ(version->y(), ui::px(2700));
    const auto* platform = child<QLabel>(splash, "lblPlatform");
    EXPECT_EQ(platform->geometry().right(), ui::rectTw(240, 3120, 2325, 360).right());
}

TEST_F(SplashTest, TimerClosesItOnceAndDeletesIt)
{
    QTimer* timer = splash->timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The real interval is checked before the test shortens it, as afterwards the value would be
    // lost.
    EXPECT_EQ(timer->interval(), 4000);

    // Let the real timer fire now instead of in four seconds.
    timer->setInterval(0);
    timer->start();
    // Runs the event loop until the timer's own timeout has closed the splash. The deletion is a
    // separate, deferred step, so flushDeletes must follow before the pointer can be expected to
    // be null.
    ASSERT_TRUE(pumpUntil([this] { return closings > 0; }));
    flushDeletes();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, CloseRoutineRunsOnlyOnce)
{
    splash->closeSplash();
    // The first call may already have destroyed the window, so the repeats run only if it still
    // exists. Neither a second closeSplash() nor a plain close() may send the signal again.
    if (!splash.isNull()) {
        splash->closeSplash();
        splash->close();
    }
    flushDeletes();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, ClosingByOtherMeansStillHandsOver)
{
    // An ordinary close() bypasses a direct call of closeSplash(), yet it must give the same
    // result: one signal and a deleted window.
    splash->close();
    flushDeletes();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, ClickOnBareFrameCloses)
{
    struct Case {
        const char* what;
        QPoint at; // in Frame1, pixels
    } cases[] = {
        {"top left corner", {3, 3}},
        {"empty middle", {300, 160}},
        {"the line of the date frame", {ui::px(130), ui::px(300)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each click is expected to destroy the splash, so every case needs a new one. The frame
        // pointer is fetched again afterwards for the same reason.
        reopen();
        QFrame* f = frame();
        // Guards the case itself: if a control came to cover this point, the click would no longer
        // stand for one on the bare frame.
        ASSERT_EQ(f->childAt(c.at), nullptr) << "not a bare point";
        QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, c.at);
        flushDeletes();
        EXPECT_EQ(closings, 1);
        EXPECT_TRUE(splash.isNull());
    }
}

TEST_F(SplashTest, ClickOnLabelPictureOrOtherButtonDoesNothing)
{
    for (const char* name : {"lblVersion", "Image1", "imgLogo", "lblWarning", "Label3", "lblT"}) {
        SCOPED_TRACE(name);
        auto* target = child<QLabel>(splash, name);
        ASSERT_NE(target, nullptr);
        // Sent to the control itself, as Qt does for the widget under the mouse.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }
    // The same point closes the splash when clicked with the left button, so here only the button
    // makes the difference.
    QTest::mouseClick(frame(), Qt::RightButton, Qt::NoModifier, QPoint(300, 160));
    // Pressed on a label and released on the bare frame: not a click on the frame.
    auto* date = child<QLabel>(splash, "lblDate");
    // Press and release are sent to two different widgets, so the frame gets a release with no
    // press before it. Closing on the release alone would fail here.
    QTest::mousePress(date, Qt::LeftButton, Qt::NoModifier, date->rect().center());
    QTest::mouseRelease(frame(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 160));
    flushDeletes();
    EXPECT_EQ(closings, 0);
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
}

TEST_F(SplashTest, KeysDoNothing)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_5}) {
        QTest::keyClick(splash, key);
        // Keys go to the window and to the frame, so a handler on either one would show up.
        QTest::keyClick(frame(), key);
    }
    flushDeletes();
    EXPECT_EQ(closings, 0);
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    // The timer must still be running as well: a key may neither close the splash nor keep it from
    // closing on its own later.
    EXPECT_TRUE(splash->timer()->isActive());
}

// ---- about box ----------------------------------------------------------------------------

game::Race builtRace()
{
    game::Race race;
    race.Revision = 301; // the splash's load step has run by the time anyone asks
    return race;
}

TEST(AboutBox, LoadSetsCaptionVersionAndDate)
{
    const game::Race race = builtRace();
    FrmAbout about(race);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе Krelvox® Бузилки™ Сшибайка"));
    // The label shows only the first line of the version text. The full text continues after CR LF
    // and is offered through the accessible description.
    EXPECT_EQ(labelText(&about, "lblVersion"), QStringLiteral("Редакция 3. Билд 301"));
    const QString full = about.versionText();
    ASSERT_TRUE(full.startsWith(QStringLiteral("Редакция 3. Билд 301\r\n"))) << full.toStdString();
    // The second line is only required not to be blank. The search finds the LF, and +1 skips it,
    // so the CR before it is not taken for content.
    EXPECT_FALSE(full.mid(full.indexOf(QLatin1Char('\n')) + 1).trimmed().isEmpty());
    EXPECT_EQ(child<QLabel>(&about, "lblVersion")->accessibleDescription(), full);
    EXPECT_EQ(labelText(&about, "lblDate"), QStringLiteral("Выпуск: 18.09.2000.0"));
    EXPECT_EQ(labelText(&about, "lblTitle"),
              QStringLiteral("Krelvox® Бузилки®2000 Сшибайка. Classic"));
    EXPECT_EQ(labelText(&about, "lblDescription"),
              QStringLiteral("Крелвокс® Бузилки 2000 Сшибайка.     Играйте и наслаждайтесь!"));
    EXPECT_EQ(child<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(about.size(), QSize(ui::px(5730), ui::px(3555)));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    expectPlaces(&about, {{"lblTitle", {1050, 240, 3885, 240}},
                          {"Label2", {1080, 480, 4215, 255}},
                          {"lblVersion", {1050, 780, 3885, 225}},
                          {"Shape1", {960, 1080, 3615, 255}},
                          {"lblDate", {1080, 1080, 3255, 255}},
                          {"lblDescription", {1050, 1440, 3885, 690}},
                          {"Label1", {1080, 2160, 3495, 255}},
                          {"lblDisclaimer", {255, 2625, 5190, 465}},
                          {"cmdOK", {4320, 3120, 1260, 345}}});
}

TEST(AboutBox, EveryWayOfClosingUnloadsOnce)
{
    const game::Race race = builtRace();
    struct Case {
        const char* what;
        std::function<void(FrmAbout*)> close;
    } cases[] = {
        {"OK button", [](FrmAbout* a) { child<QPushButton>(a, "cmdOK")->click(); }},
        {"Enter", [](FrmAbout* a) { QTest::keyClick(a, Qt::Key_Return); }},
        {"Enter on the button",
         [](FrmAbout* a) { QTest::keyClick(child<QPushButton>(a, "cmdOK"), Qt::Key_Return); }},
        {"keypad Enter", [](FrmAbout* a) { QTest::keyClick(a, Qt::Key_Enter); }},
        {"Esc",
         [](FrmAbout* a) { QTest::keyClick(child<QPushButton>(a, "cmdOK"), Qt::Key_Escape); }},
        {"close box", [](FrmAbout* a) { a->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // On the heap because a closed box must delete itself; an object on the stack would then
        // be destroyed twice.
        QPointer<FrmAbout> about = new FrmAbout(race);
        int unloads = 0;
        QObject::connect(about.data(), &FrmAbout::unloaded, [&unloads] { ++unloads; });
        about->show();
        c.close(about);
        flushDeletes();
        EXPECT_EQ(unloads, 1);
        EXPECT_TRUE(about.isNull());
        // Does nothing when the box has deleted itself. If a way of closing fails, it frees the
        // window before the counter that its signal handler refers to goes out of scope.
        delete about.data();
    }
}

TEST(AboutBox, OtherKeysLeaveItOpen)
{
    const game::Race race = builtRace();
    FrmAbout about(race);
    int unloads = 0;
    QObject::connect(&about, &FrmAbout::unloaded, [&unloads] { ++unloads; });
    about.show();
    QTest::keyClick(&about, Qt::Key_A);
    QTest::keyClick(&about, Qt::Key_5);
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(about.isVisible());
}

// ---- help text ----------------------------------------------------------------------------

QStringList helpLines()
{
    QStringList lines = helpText().split(QStringLiteral("\r\n"));
    // The text ends in a line break, so the split leaves one empty string at the end: "a", "b", ""
    // for two lines. Only that one is removed; a further blank line at the end would stay in the
    // list.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // after the final line break
    }
    return lines;
}

bool onlyOf(const QString& line, QChar c)
{
    // Without the test for emptiness a blank line would match every character, since it has 0 hits
    // and length 0.
    return !line.isEmpty() && line.count(c) == line.size();
}

// The lines of the entry that starts at `title`, up to the next empty line.
QString entryOf(const QStringList& lines, qsizetype title)
{
    QStringList entry;
    // The title must be a valid index into the lines. Joining the entry with spaces lets a phrase
    // be found even where the text breaks it over two lines.
    for (qsizetype i = title; i < lines.size() && !lines[i].isEmpty(); ++i) {
        entry << lines[i];
    }
    return entry.join(QLatin1Char(' '));
}

TEST(HelpText, LinesEndInCrLfOnly)
{
    const QString text = helpText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Both directions are checked: each LF needs a CR before it and each CR an LF after it. The
    // index tests keep the look to either side inside the text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            ASSERT_TRUE(i > 0 && text[i - 1] == QLatin1Char('\r')) << "lone LF at " << i;
        }
        if (text[i] == QLatin1Char('\r')) {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                << "lone CR at " << i;
        }
    }
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    // Characters are counted with their line breaks. The range allows for changes in wording but
    // catches a text that was cut short or included twice: twice the minimum is 5700, above the
    // upper limit.
    EXPECT_GE(text.size(), 2850);
    EXPECT_LE(text.size(), 4750);
}

TEST(HelpText, SevenSectionsWithTheirUnderlines)
{
    const QStringList lines = helpLines();
    const struct {
        // The lengths are fixed numbers, not taken from the title: the six letters of the weapons
        // section stand over seven signs. Titles are matched as whole lines, so the trailing space
        // in the second one counts.
        const char* title;
        int underline;
    } sections[] = {
        {"Общие положения", 20},
        {"Цель ", 20},
        {"Правила", 20},
        {"Настройки", 20},
        {"Магнитное поле", 13},
        {"Оружие", 7},
        {"КРАТКАЯ  ХАРАКТЕРИСТИКА  ВООРУЖЕНИЯ", 42},
    };
    // Counts such lines over the whole text, so an extra section that the table does not list
    // makes the test fail.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) { return onlyOf(l, QLatin1Char('=')); }),
              7);
    qsizetype from = 0;
    for (const auto& s : sections) {
        const QString title = QString::fromUtf8(s.title);
        SCOPED_TRACE(s.title);
        const qsizetype at = lines.indexOf(title, from);
        ASSERT_GE(at, 0) << "missing or out of order";
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at + 1], QString(s.underline, QLatin1Char('=')));
        // A title needs an empty line before it unless it opens the text, and only the first
        // section searched for may do that.
        if (at == 0) {
            EXPECT_EQ(from, 0);
        } else {
            EXPECT_TRUE(lines[at - 1].isEmpty()) << "no empty line before the title";
        }
        ASSERT_LT(at + 2, lines.size());
        // The next search starts after this title and its underline, so sections in the wrong
        // order are reported as missing.
        from = at + 2;
    }
    EXPECT_EQ(lines.first(), QStringLiteral("Общие положения"));
}

TEST(HelpText, WeaponEntries)
{
    const QStringList lines = helpLines();
    const qsizetype table = lines.indexOf(QStringLiteral("КРАТКАЯ  ХАРАКТЕРИСТИКА  ВООРУЖЕНИЯ"));
    ASSERT_GE(table, 0);
    const struct {
        const char* name;
        int underline;
        int lives;
    } weapons[] = {{"Базука", 12, 1}, {"Мина (бомба)", 18, 5}, {"Свин", 17, 4}, {"Ракета", 16, 2}};
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) { return onlyOf(l, QLatin1Char('-')); }),
              4);
    // The search starts at the table's heading, because a weapon may also be named in the sections
    // before it.
    qsizetype from = table;
    for (const auto& w : weapons) {
        SCOPED_TRACE(w.name);
        const qsizetype at = lines.indexOf(QString::fromUtf8(w.name), from);
        ASSERT_GT(at, table);
        EXPECT_TRUE(lines[at - 1].isEmpty());
        EXPECT_EQ(lines[at + 1], QString(w.underline, QLatin1Char('-')));
        // A null string compares equal to an empty one, so this finds the blank line that ends the
        // entry. The last entry may have none: the result is then -1, and mid() with length -1
        // takes everything to the end.
        const qsizetype end = lines.indexOf(QString(), at);
        const QStringList entry = lines.mid(at, end < 0 ? -1 : end - at);
        EXPECT_TRUE(entry.contains(QStringLiteral("Отнимает жизней: %1").arg(w.lives)));
        // Compares two yes/no answers, so it checks both ways: the bazooka's entry must contain
        // the range line, and the other three must not.
        EXPECT_EQ(entry.contains(QStringLiteral("Дальность выстрела: 15 клеток")),
                  QString::fromUtf8(w.name) == QStringLiteral("Базука"));
        from = at + 2;
    }
    // The rocket is described as it really flies: the four diagonals, 18 cells at most.
    const QString rocket = entryOf(lines, lines.indexOf(QStringLiteral("Ракета"), table));
    EXPECT_TRUE(rocket.contains(QStringLiteral("1, 3, 7, 9"))) << rocket.toStdString();
    EXPECT_TRUE(rocket.contains(QStringLiteral("18 клеток"))) << rocket.toStdString();
    // Rules out these digits anywhere in the rocket's entry, not only as a range.
    EXPECT_FALSE(rocket.contains(QStringLiteral("21")));
    EXPECT_FALSE(rocket.contains(QStringLiteral("8 направлений")));
}

TEST(HelpText, NamesOnlyControlsAndKeysTheGameHas)
{
    const QString text = helpText();
    // These are plain substring searches that respect case. The settings section's title differs
    // from the first word in its ending, so it does not trip the check.
    for (const char* absent : {"Настроить", "автокоррекция"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    }
    for (const char* present : {"Поле на весь экран", "Дополнительно", "Включить магнитное поле",
                                "CTRL+W", "Сервис", "NumLock", "ESC", "Пробел", "Бузилки 2000"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(present))) << present;
    }
}

// ---- help window --------------------------------------------------------------------------

TEST(HelpWindow, ShowsTheTextReadOnly)
{
    FrmHelp help;
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Бузилки Сшибайка: справка"));
    EXPECT_EQ(help.size(), QSize(ui::px(7815), ui::px(5895)));
    QPlainTextEdit* text = help.text();
    ASSERT_NE(text, nullptr);
    // The accessor and the lookup by name must lead to the same widget, as later tests send their
    // keys through text().
    EXPECT_EQ(text, child<QPlainTextEdit>(&help, "Text1"));
    EXPECT_EQ(text->toPlainText(), showLines(helpText()));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(224, 224, 224));
    // Read-only must not mean inert: the text can still be marked with the mouse.
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    // Typing changes nothing.
    help.show();
    // The editor gets the focus and one key that would insert and one that would delete, so the
    // read-only state is tried out and not just read from its flag.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_X);
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->toPlainText(), showLines(helpText()));

    const QString ok = child<QPushButton>(&help, "cmdOK")->text();
    // These Cyrillic letters look the same as the Latin ones, so escapes are used to make the
    // expected characters unmistakable.
    EXPECT_EQ(ok, QString::fromUtf8("\u041E\u041A")) << "Cyrillic О and К";
    EXPECT_EQ(child<QPushButton>(&help, "cmdAbout")->text(), QStringLiteral("О программе"));
    expectPlaces(&help, {{"Text1", {120, 120, 7575, 5175}},
                         {"cmdAbout", {4680, 5400, 1455, 375}},
                         {"cmdOK", {6360, 5400, 1095, 375}}});
}

TEST(HelpWindow, EveryWayOfClosingUnloadsOnce)
{
    struct Case {
        const char* what;
        std::function<void(FrmHelp*)> close;
    } cases[] = {
        {"OK button", [](FrmHelp* h) { child<QPushButton>(h, "cmdOK")->click(); }},
        {"Enter in the text", [](FrmHelp* h) { QTest::keyClick(h->text(), Qt::Key_Return); }},
        {"Enter on the window", [](FrmHelp* h) { QTest::keyClick(h, Qt::Key_Enter); }},
        {"close box", [](FrmHelp* h) { h->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<FrmHelp> help = new FrmHelp;
        int unloads = 0;
        int abouts = 0;
        QObject::connect(help.data(), &FrmHelp::unloaded, [&unloads] { ++unloads; });
        QObject::connect(help.data(), &FrmHelp::aboutRequested, [&abouts] { ++abouts; });
        help->show();
        c.close(help);
        flushDeletes();
        EXPECT_EQ(unloads, 1);
        // The window has two buttons, so closing it must not set off the one for the about box
        // along the way.
        EXPECT_EQ(abouts, 0);
        EXPECT_TRUE(help.isNull());
        delete help.data();
    }
}

TEST(HelpWindow, AboutButtonAsksForTheAboutBoxAndStaysOpen)
{
    FrmHelp help;
    int unloads = 0;
    int abouts = 0;
    QObject::connect(&help, &FrmHelp::unloaded, [&unloads] { ++unloads; });
    QObject::connect(&help, &FrmHelp::aboutRequested, [&abouts] { ++abouts; });
    help.show();
    child<QPushButton>(&help, "cmdAbout")->click();
    // Sent after the click, so the checks below cover both: one request for the about box, and a
    // window that neither action has closed.
    QTest::keyClick(help.text(), Qt::Key_Escape); // Esc is no button's key here
    EXPECT_EQ(abouts, 1);
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(help.isVisible());
}

// ---- all three ----------------------------------------------------------------------------

TEST(SetupWindows, OpenCentredOnTheScreen)
{
    game::Race race;
    auto* splash = new FrmSplash(race);
    FrmAbout about(race);
    FrmHelp help;
    // The casts give the braced list a single element type; with three different pointer types it
    // could not be deduced.
    for (QWidget* window : {static_cast<QWidget*>(splash), static_cast<QWidget*>(&about),
                            static_cast<QWidget*>(&help)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        const QPoint centre = window->screen()->availableGeometry().center();
        // geometry() leaves out the window frame, so a title bar moves this centre down by half
        // its height: with a bar of 30 pixels and no other border, by 15. That is why the vertical
        // limit is wider than the horizontal one.
        const QPoint off = window->geometry().center() - centre;
        // Within the window frame's own margins, which only the window system knows.
        EXPECT_LE(std::abs(off.x()), 8) << off.x();
        EXPECT_LE(std::abs(off.y()), 16) << off.y();
    }
    delete splash;
}

// ---- all three: nothing cut off -----------------------------------------------------------

TEST(SetupWindows, EveryTextFitsItsPlace)
{
    game::Race race;
    // The splash is built before the about box from the same race, so the revision is in place
    // when the box makes up its version text.
    auto* splash = new FrmSplash(race);
    FrmAbout about(race);
    FrmHelp help;
    for (QWidget* window : {static_cast<QWidget*>(splash), static_cast<QWidget*>(&about),
                            static_cast<QWidget*>(&help)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // Measured on the shown window with the fonts of the machine running the test, so the
        // result can differ between systems.
        const QStringList problems = cutTexts(window);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    }
    delete splash;
}

} // namespace
