// The secondary windows: help, about and the field dialog, how each closes, and the enabling
// chain that makes them wait over the window that opened them.
#include "fixture.h"

#include "ui/common/twips.h"
#include "ui/setup/aboutbox.h"
#include "ui/setup/fielddialog.h"
#include "ui/setup/helptext.h"
#include "ui/setup/helpwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

const QString kHelpTitle = QStringLiteral("Бузилки Сшибайка: справка");
const QString kAboutTitle = QStringLiteral("О программе Krelvox® Бузилки™ Сшибайка");
const QString kFieldTitle = QStringLiteral("Дополнительные параметры магнитного поля Бузилок 2000");

class WindowsTest : public ProgramTest {
  protected:
    // These look the window up again at each call and give null when it is not open, so a pointer
    // must not be kept across a close.
    ui::HelpWindow* help() { return windowTitled<ui::HelpWindow>(kHelpTitle); }
    ui::AboutBox* about() { return windowTitled<ui::AboutBox>(kAboutTitle); }
    ui::FieldDialog* field() { return windowTitled<ui::FieldDialog>(kFieldTitle); }

    // Gone for good: closed and deleted.
    static bool gone(const QString& title)
    {
        // A window with the title counts whether visible or not, so one that was only hidden is
        // not gone. The deletions are flushed first, since closing may leave the window waiting
        // for its deferred delete.
        flushDeletes();
        for (QWidget* w : programWindows()) {
            if (w->windowTitle() == title) {
                return false;
            }
        }
        return true;
    }

    void openHelpFromDialog()
    {
        ASSERT_TRUE(click(&dialog(), QStringLiteral("?  Помощь")));
        ASSERT_NE(help(), nullptr);
    }
    void openAboutFromHelp()
    {
        ASSERT_TRUE(click(help(), QStringLiteral("О программе")));
        ASSERT_NE(about(), nullptr);
    }
    void openField()
    {
        ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
        ASSERT_NE(field(), nullptr);
    }
    static QAbstractButton* option(QWidget* w, const char* text)
    {
        auto* b = findByText<QAbstractButton>(w, QString::fromUtf8(text));
        EXPECT_NE(b, nullptr) << text;
        return b;
    }
    // The field settings a race gets when it starts now.
    game::RaceSettings raceSettings()
    {
        // Runs through a whole race start and back: the settings are copied before the board
        // closes, because the race ends with it. The wait brings the dialog back into view, so a
        // test can call this several times and open the field dialog in between.
        startRace();
        game::RaceSettings s = race().settings;
        closeBox(board());
        waitUntil([&] { return dialog().isVisible(); });
        return s;
    }
};

TEST_F(WindowsTest, HelpFromTheDialogAndAboutFromHelpWaitOverTheirOpeners)
{
    ui::App& app = start();
    // The spy counts finished from here on; a count of 0 after the close attempt shows that the
    // program did not end.
    QSignalSpy finished(&app, &ui::App::finished);
    openHelpFromDialog();
    EXPECT_FALSE(dialog().isEnabled());
    // The dialog cannot be left while help is open.
    closeBox(&dialog());
    processFor(20);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(boxes_.seen().empty());

    openAboutFromHelp();
    EXPECT_FALSE(help()->isEnabled());
    EXPECT_FALSE(dialog().isEnabled());
    // Help waits under the about box: its close box does nothing, and the dialog stays off.
    closeBox(help());
    processFor(20);
    ASSERT_NE(help(), nullptr);
    EXPECT_FALSE(help()->isEnabled());
    EXPECT_FALSE(dialog().isEnabled());
    EXPECT_NE(about(), nullptr);
    QTest::keyClick(about(), Qt::Key_Escape);
    ASSERT_TRUE(gone(kAboutTitle));
    // One link at a time: the about box hands help back, and only help's own closing will enable
    // the dialog.
    EXPECT_TRUE(help()->isEnabled());
    EXPECT_FALSE(dialog().isEnabled());

    ASSERT_TRUE(click(help(), QStringLiteral("ОК")));
    ASSERT_TRUE(gone(kHelpTitle));
    EXPECT_TRUE(dialog().isEnabled());
    // Nothing else came up with it.
    for (QWidget* w : programWindows()) {
        EXPECT_FALSE(w->isVisible() && w != &dialog()) << w->windowTitle().toStdString();
    }
}

// Each way is tried on a new about box over the same help window, so one program start is enough.
// Qt has separate key codes for the main Enter, Key_Return, and the keypad's, Key_Enter, hence the
// two rows.
TEST_F(WindowsTest, TheAboutBoxClosesByOkEnterEscOrItsCloseBoxAndNothingElse)
{
    const struct {
        const char* how;
        std::function<void(QWidget*)> close;
    } ways[] = {
        {"OK",
         [](QWidget* a) {
             QTest::mouseClick(findByText<QAbstractButton>(a, "OK"), Qt::LeftButton);
         }},
        {"Enter", [](QWidget* a) { QTest::keyClick(a, Qt::Key_Return); }},
        {"keypad Enter", [](QWidget* a) { QTest::keyClick(a, Qt::Key_Enter); }},
        {"Enter on the button",
         [](QWidget* a) { QTest::keyClick(findByText<QAbstractButton>(a, "OK"), Qt::Key_Return); }},
        {"Esc", [](QWidget* a) { QTest::keyClick(a, Qt::Key_Escape); }},
        {"Esc on the button",
         [](QWidget* a) { QTest::keyClick(findByText<QAbstractButton>(a, "OK"), Qt::Key_Escape); }},
        {"close box", [](QWidget* a) { closeBox(a); }},
    };
    start();
    openHelpFromDialog();
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        openAboutFromHelp();
        // A letter and a digit come first, so that the close below is known to come from the way
        // being tried and not from just any key.
        QTest::keyClick(about(), Qt::Key_A);
        QTest::keyClick(about(), Qt::Key_5);
        ASSERT_NE(about(), nullptr) << "other keys leave it open";
        EXPECT_FALSE(help()->isEnabled());
        w.close(about());
        ASSERT_TRUE(gone(kAboutTitle));
        EXPECT_TRUE(help()->isEnabled());
    }
}

TEST_F(WindowsTest, TheHelpWindowClosesByOkEnterOrItsCloseBoxButNotByEsc)
{
    const struct {
        const char* how;
        std::function<void(ui::HelpWindow*)> close;
    } ways[] = {
        {"ОК",
         [](ui::HelpWindow* h) {
             QTest::mouseClick(findByText<QAbstractButton>(h, "ОК"), Qt::LeftButton);
         }},
        {"Enter in the text",
         [](ui::HelpWindow* h) {
             QTest::keyClick(findByText<QPlainTextEdit>(h, "Справка"), Qt::Key_Return);
         }},
        {"keypad Enter on the window",
         [](ui::HelpWindow* h) { QTest::keyClick(h, Qt::Key_Enter); }},
        {"close box", [](ui::HelpWindow* h) { closeBox(h); }},
    };
    start();
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        openHelpFromDialog();
        // Unlike the about box, help stays open on Esc. The key is sent to the text and then to
        // the window itself, so that neither place is found to act on it.
        QTest::keyClick(findByText<QPlainTextEdit>(help(), "Справка"), Qt::Key_Escape);
        QTest::keyClick(help(), Qt::Key_Escape);
        ASSERT_NE(help(), nullptr) << "Esc is no button's key here";
        EXPECT_FALSE(dialog().isEnabled());
        w.close(help());
        ASSERT_TRUE(gone(kHelpTitle));
        // Help has an about button as well; Enter must press OK and not that one.
        EXPECT_TRUE(about() == nullptr);
        EXPECT_TRUE(dialog().isEnabled());
    }
}

// The same about box behaves in two ways: opened from the board's menu it leaves the board usable,
// opened from help it disables help.
TEST_F(WindowsTest, FromTheBoardHelpWaitsOverItAndAboutDisablesNothing)
{
    startRace();
    QAction* contents = menuItem(board(), QStringLiteral("&Содержание"));
    QAction* aboutItem = menuItem(board(), QStringLiteral("О программе..."));
    ASSERT_NE(contents, nullptr);
    ASSERT_NE(aboutItem, nullptr);

    aboutItem->trigger();
    ASSERT_NE(about(), nullptr);
    EXPECT_TRUE(board()->isEnabled());
    // The race goes on behind it: the first player moves and the turn passes.
    press('6');
    EXPECT_EQ(race().racers[0].position, (game::Point{8, 0}));
    ASSERT_TRUE(click(about(), QStringLiteral("OK")));
    ASSERT_TRUE(gone(kAboutTitle));
    EXPECT_TRUE(board()->isEnabled());
    EXPECT_TRUE(board()->isVisible());
    endPause();

    contents->trigger();
    ASSERT_NE(help(), nullptr);
    EXPECT_FALSE(board()->isEnabled());
    openAboutFromHelp();
    EXPECT_FALSE(help()->isEnabled());
    EXPECT_FALSE(board()->isEnabled());
    closeBox(about());
    ASSERT_TRUE(gone(kAboutTitle));
    EXPECT_TRUE(help()->isEnabled());
    EXPECT_FALSE(board()->isEnabled());
    closeBox(help());
    ASSERT_TRUE(gone(kHelpTitle));
    EXPECT_TRUE(board()->isEnabled());
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(dialog().isVisible()) << "enabling the hidden dialog does not show it";
}

TEST_F(WindowsTest, TheAboutBoxShowsEditionBuildAndDate)
{
    start();
    openHelpFromDialog();
    openAboutFromHelp();
    ui::AboutBox* a = about();
    const char* texts[] = {
        "Krelvox® Бузилки®2000 Сшибайка. Classic",
        "Редакция 3. Билд 301",
        "Выпуск: 18.09.2000.0",
        "Крелвокс® Бузилки 2000 Сшибайка.     Играйте и наслаждайтесь!",
        "OK",
    };
    for (const char* t : texts) {
        EXPECT_TRUE(showsText(a, QString::fromUtf8(t))) << t;
    }
    // The edition label is one line high; its whole text, the credits line too, is its
    // description.
    auto* edition = findByText<QLabel>(a, QStringLiteral("Редакция 3. Билд 301"));
    ASSERT_NE(edition, nullptr);
    const QString full = edition->accessibleDescription();
    ASSERT_TRUE(full.startsWith(QStringLiteral("Редакция 3. Билд 301\r\n"))) << full.toStdString();
    // The first line has 20 characters, so CR is at index 20 and LF at 21, and mid starts at 22,
    // where the remaining text must not be blank.
    EXPECT_FALSE(full.mid(full.indexOf(QLatin1Char('\n')) + 1).trimmed().isEmpty());
    EXPECT_LT(edition->height(), 2 * edition->fontMetrics().lineSpacing());
    // The sizes are given in twips. At 96 dpi a pixel is 15 twips, which makes 5730 by 3555 come
    // to 382 by 237 pixels.
    EXPECT_EQ(a->size(), QSize(ui::px(5730), ui::px(3555)));
    EXPECT_FALSE(a->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(a->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(WindowsTest, TheHelpWindowShowsItsTextReadOnly)
{
    start();
    openHelpFromDialog();
    ui::HelpWindow* h = help();
    // At 15 twips to the pixel this is 521 by 393.
    EXPECT_EQ(h->size(), QSize(ui::px(7815), ui::px(5895)));
    auto* text = findByText<QPlainTextEdit>(h, QStringLiteral("Справка"));
    ASSERT_NE(text, nullptr);
    QString shown = ui::helpText();
    // QPlainTextEdit gives its text back with a bare LF between lines, while helpText uses CR LF;
    // without the replacement the two would differ at each line end.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text->toPlainText(), shown);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Every line fits across, so only the vertical bar shows once the text is laid out.
    processFor(20);
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
    // A bar can also be out of sight because it is switched off; a maximum of 0 shows that nothing
    // is left to scroll to.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_EQ(text->verticalScrollBar()->value(), 0) << "from the dialog it opens at the top";
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // Typing changes nothing.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_X);
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->toPlainText(), shown);
    // Written as escapes because the Cyrillic letters look the same as Latin OK, while the two
    // texts do not compare equal.
    EXPECT_NE(findByText<QAbstractButton>(h, QString::fromUtf8("\u041E\u041A")), nullptr)
        << "Cyrillic О and К";
    EXPECT_NE(findByText<QAbstractButton>(h, QStringLiteral("О программе")), nullptr);
}

// ---- the help text -----------------------------------------------------------------------

QStringList helpLines()
{
    // Splitting leaves an empty entry after the final break: two lines that both end in CR LF
    // split into three entries. Only that last one is dropped, so the empty lines between sections
    // stay and can be checked.
    QStringList lines = ui::helpText().split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // after the final line break
    }
    return lines;
}

bool onlyOf(const QString& line, QChar c)
{
    // The test for emptiness is needed: an empty line has count 0 and size 0, which would
    // otherwise pass as an underline.
    return !line.isEmpty() && line.count(c) == line.size();
}

TEST(HelpText, LinesEndInCrLfOnly)
{
    const QString text = ui::helpText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Both directions are checked, a CR before each LF and an LF after each CR. The index tests
    // come first, so an LF at the very start or a CR at the very end fails without a read outside
    // the text.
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
    EXPECT_GE(text.size(), 2850); // the rules, the settings and every weapon take room
}

TEST(HelpText, SevenSectionsWithTheirUnderlines)
{
    const QStringList lines = helpLines();
    // The underline lengths are fixed numbers and do not follow the title: Магнитное поле has 14
    // characters over 13 signs, Оружие 6 over 7. Titles are compared as whole lines, so the space
    // at the end of the second one counts.
    const struct {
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
    // Sections of the game's later features may come between them, each a title of its own.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (onlyOf(lines[i], QLatin1Char('='))) {
            EXPECT_FALSE(lines[i - 1].isEmpty()) << "an underline without a title at " << i;
            // With i at 1 the title is the very first line and has nothing above it.
            EXPECT_TRUE(i < 2 || lines[i - 2].isEmpty()) << "no empty line before " << i - 1;
        }
    }
    EXPECT_EQ(lines.first(), QStringLiteral("Общие положения"));
    // Each search starts after the underline of the section before, so a section out of order is
    // not found: the first title at 0 lets the second be looked for from 2.
    qsizetype from = 0;
    for (const auto& s : sections) {
        SCOPED_TRACE(s.title);
        const qsizetype at = lines.indexOf(QString::fromUtf8(s.title), from);
        ASSERT_GE(at, 0) << "missing or out of order";
        ASSERT_LT(at + 2, lines.size());
        EXPECT_EQ(lines[at + 1], QString(s.underline, QLatin1Char('=')));
        if (at > 0) {
            EXPECT_TRUE(lines[at - 1].isEmpty()) << "no empty line before the title";
        }
        from = at + 2;
    }
}

TEST(HelpText, OneEntryPerWeaponWithTheLivesItTakes)
{
    const QStringList lines = helpLines();
    // The weapons are looked for below this heading only, so a line further up that equals a
    // weapon's name cannot be taken for its entry.
    const qsizetype table = lines.indexOf(QStringLiteral("КРАТКАЯ  ХАРАКТЕРИСТИКА  ВООРУЖЕНИЯ"));
    ASSERT_GE(table, 0);
    const struct {
        const char* name;
        int underline;
        int lives;
    } weapons[] = {{"Базука", 12, 1}, {"Мина (бомба)", 18, 5}, {"Свин", 17, 4}, {"Ракета", 16, 2}};
    // Exactly four dashed lines in the whole text, so a fifth entry fails here even though the
    // loop below would not notice it.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) { return onlyOf(l, QLatin1Char('-')); }),
              4);
    qsizetype from = table;
    for (const auto& w : weapons) {
        SCOPED_TRACE(w.name);
        const qsizetype at = lines.indexOf(QString::fromUtf8(w.name), from);
        ASSERT_GT(at, table);
        EXPECT_TRUE(lines[at - 1].isEmpty());
        EXPECT_EQ(lines[at + 1], QString(w.underline, QLatin1Char('-')));
        // An entry runs from its name to the next empty line. For the last one there may be no
        // empty line; then end is -1, and mid with a length of -1 takes all that is left.
        const qsizetype end = lines.indexOf(QString(), at);
        const QStringList entry = lines.mid(at, end < 0 ? -1 : end - at);
        EXPECT_TRUE(entry.contains(QStringLiteral("Отнимает жизней: %1").arg(w.lives)));
        // Only the bazooka's entry may state this range: the two sides are equal when both are
        // true, for the bazooka, or both false, for the others.
        EXPECT_EQ(entry.contains(QStringLiteral("Дальность выстрела: 15 клеток")),
                  QString::fromUtf8(w.name) == QStringLiteral("Базука"));
        from = at + 2;
    }
    // The rocket is described as it really flies: the four diagonals, 18 cells at most.
    const qsizetype rocket = lines.indexOf(QStringLiteral("Ракета"), table);
    // Joined with spaces, so a phrase broken over two lines is found too. It runs to the end of
    // the text, so the phrases that must be absent are ruled out for everything after the rocket's
    // name.
    const QString entry = lines.mid(rocket).join(QLatin1Char(' '));
    EXPECT_TRUE(entry.contains(QStringLiteral("1, 3, 7, 9"))) << entry.toStdString();
    EXPECT_FALSE(entry.contains(QStringLiteral("8 направлений")));
    EXPECT_TRUE(entry.contains(QStringLiteral("18 клеток"))) << entry.toStdString();
    EXPECT_FALSE(entry.contains(QStringLiteral("21")));
}

TEST(HelpText, NamesOnlyControlsAndKeysTheGameHas)
{
    const QString text = ui::helpText();
    // The search is for substrings and minds case; the section title Настройки differs from
    // Настроить in its seventh letter and does not match.
    for (const char* absent : {"Настроить", "автокоррекция"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    }
    for (const char* present : {"Поле на весь экран", "Дополнительно", "Включить магнитное поле",
                                "CTRL+W", "Сервис", "NumLock", "ESC", "Пробел", "Бузилки 2000"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(present))) << present;
    }
}

// ---- the field dialog ----------------------------------------------------------------------

const char* const kGroups[] = {"Размеры", "Ориентация", "Внешний вид"};
// Three pairs, one for each group and for the flags large, vertical and hatched in that order. The
// real-time switch belongs to none of the groups and stays enabled when they are off.
const char* const kSmall = "Малое (стандартное)";
const char* const kLarge = "Большое (рекомендуется для больших полей)";
const char* const kHorizontal = "Горизонтальное (горизонтальный единичный вектор)";
const char* const kVertical = "Вертикальное (вертикальный единичный вектор)";
const char* const kFrameOnly = "Только рамка";
const char* const kHatched =
    "Рамка с линиями, соответствующими направлению прибавляемого единичного вектора";
const char* const kRealTime = "Включить бета-версию технологии реального времени (для Свина)";

TEST_F(WindowsTest, TheFieldDialogWaitsOverTheNewRaceDialog)
{
    const struct {
        const char* how;
        std::function<void(ui::FieldDialog*)> close;
    } ways[] = {
        {"OK", [](ui::FieldDialog* f) { ASSERT_TRUE(click(f, QStringLiteral("OK"))); }},
        {"Отмена", [](ui::FieldDialog* f) { ASSERT_TRUE(click(f, QStringLiteral("Отмена"))); }},
        {"close box", [](ui::FieldDialog* f) { closeBox(f); }},
    };
    start();
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        openField();
        EXPECT_FALSE(dialog().isEnabled());
        QTest::keyClick(field(), Qt::Key_Escape);
        ASSERT_NE(field(), nullptr) << "Esc leaves it open";
        w.close(field());
        ASSERT_TRUE(gone(kFieldTitle));
        EXPECT_TRUE(dialog().isEnabled());
    }
}

TEST_F(WindowsTest, WithTheFieldOffTheChoicesAreGreyedAndOkStoresWhatTheyShow)
{
    start();
    // First a large, vertical, hatched field is chosen with the field on...
    check(QStringLiteral("Включить магнитное поле"), true);
    openField();
    for (const char* o : {kLarge, kVertical, kHatched}) {
        // All three differ from what the dialog shows when the field is off, so the later checks
        // can tell stored choices from shown ones.
        QTest::mouseClick(option(field(), o), Qt::LeftButton);
    }
    ASSERT_TRUE(click(field(), QStringLiteral("OK")));
    ASSERT_TRUE(gone(kFieldTitle));

    // ...then, with the field off, the dialog shows the choices as it is made, greyed out.
    check(QStringLiteral("Включить магнитное поле"), false);
    openField();
    for (const char* g : kGroups) {
        auto* group = findByText<QGroupBox>(field(), QString::fromUtf8(g));
        ASSERT_NE(group, nullptr) << g;
        EXPECT_FALSE(group->isEnabled()) << g;
    }
    for (const char* o : {kSmall, kLarge, kHorizontal, kVertical, kFrameOnly, kHatched}) {
        EXPECT_FALSE(option(field(), o)->isEnabled()) << o;
    }
    EXPECT_TRUE(option(field(), kSmall)->isChecked());
    EXPECT_TRUE(option(field(), kHorizontal)->isChecked());
    EXPECT_TRUE(option(field(), kFrameOnly)->isChecked());
    EXPECT_TRUE(option(field(), kRealTime)->isEnabled());
    ASSERT_TRUE(click(field(), QStringLiteral("OK")));
    ASSERT_TRUE(gone(kFieldTitle));

    // Switched on again before the race so that f.on is true, while the other three flags show
    // that OK has replaced the stored choice with the greyed one.
    check(QStringLiteral("Включить магнитное поле"), true);
    const game::FieldSettings f = raceSettings().field;
    EXPECT_TRUE(f.on);
    EXPECT_FALSE(f.large);
    EXPECT_FALSE(f.vertical);
    EXPECT_FALSE(f.hatched);
}

TEST_F(WindowsTest, OkAndEnterStoreTheChoiceCancelAndTheCloseBoxKeepIt)
{
    const struct {
        const char* how;
        bool stores;
    } ways[] = {{"OK", true}, {"Enter", true}, {"Отмена", false}, {"close box", false}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        // Each way needs the values of a fresh program, because OK and Enter change what is
        // stored.
        start();
        check(QStringLiteral("Включить магнитное поле"), true);
        // As the program starts the field is large, horizontal and a bare frame.
        openField();
        EXPECT_TRUE(option(field(), kLarge)->isChecked());
        EXPECT_TRUE(option(field(), kHorizontal)->isChecked());
        EXPECT_TRUE(option(field(), kFrameOnly)->isChecked());
        for (const char* g : kGroups) {
            EXPECT_TRUE(findByText<QGroupBox>(field(), QString::fromUtf8(g))->isEnabled()) << g;
        }
        // A click anywhere on a wrapped caption chooses too.
        QAbstractButton* small = option(field(), kSmall);
        QTest::mouseClick(small, Qt::LeftButton, {}, small->rect().center());
        QTest::mouseClick(option(field(), kVertical), Qt::LeftButton);
        QAbstractButton* hatched = option(field(), kHatched);
        // Four pixels in from the lower right corner, well away from the option's indicator.
        QTest::mouseClick(hatched, Qt::LeftButton, {},
                          QPoint(hatched->width() - 4, hatched->height() - 4));
        ASSERT_TRUE(small->isChecked());
        ASSERT_TRUE(option(field(), kVertical)->isChecked());
        ASSERT_TRUE(hatched->isChecked());
        const std::string how = w.how;
        if (how == "OK" || how == "Отмена") {
            ASSERT_TRUE(click(field(), QString::fromUtf8(w.how)));
        } else if (how == "Enter") {
            // Enter is sent to the option clicked last, not to the OK button, and must still act
            // as OK.
            QTest::keyClick(hatched, Qt::Key_Return);
        } else {
            closeBox(field());
        }
        ASSERT_TRUE(gone(kFieldTitle));

        // The next opening shows what is stored, and so does the race.
        openField();
        // If the way stores, the three clicked options are checked; if not, the starting ones are,
        // and these three read false.
        EXPECT_EQ(option(field(), kSmall)->isChecked(), w.stores);
        EXPECT_EQ(option(field(), kVertical)->isChecked(), w.stores);
        EXPECT_EQ(option(field(), kHatched)->isChecked(), w.stores);
        closeBox(field());
        ASSERT_TRUE(gone(kFieldTitle));
        const game::FieldSettings f = raceSettings().field;
        // The order is on, large, vertical, hatched. Storing gives true, false, true, true, since
        // small means not large; keeping gives the starting true, true, false, false.
        EXPECT_EQ(f, (game::FieldSettings{true, !w.stores, w.stores, w.stores}));
        program_.reset();
        flushDeletes();
    }
}

// The switch is outside what OK and Отмена decide: three rounds turn it on, off and on, closed by
// Отмена, the close box and OK, and the race follows each time.
TEST_F(WindowsTest, TheRealTimeSwitchActsAtOnceAndCancelKeepsIt)
{
    start();
    openField();
    QAbstractButton* realTime = option(field(), kRealTime);
    EXPECT_FALSE(realTime->isChecked());
    QTest::mouseClick(realTime, Qt::LeftButton);
    ASSERT_TRUE(click(field(), QStringLiteral("Отмена")));
    ASSERT_TRUE(gone(kFieldTitle));
    EXPECT_TRUE(raceSettings().realTimePig);

    openField();
    // Fetched again, because the earlier button was deleted with its dialog.
    realTime = option(field(), kRealTime);
    EXPECT_TRUE(realTime->isChecked());
    QTest::mouseClick(realTime, Qt::LeftButton);
    closeBox(field());
    ASSERT_TRUE(gone(kFieldTitle));
    EXPECT_FALSE(raceSettings().realTimePig);

    openField();
    QTest::mouseClick(option(field(), kRealTime), Qt::LeftButton);
    ASSERT_TRUE(click(field(), QStringLiteral("OK")));
    ASSERT_TRUE(gone(kFieldTitle));
    EXPECT_TRUE(raceSettings().realTimePig);
}

} // namespace
