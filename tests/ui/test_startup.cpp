// Start-up with its splash, the settings file read into the dialog, and the exit sequence.
#include "fixture.h"

#include "ui/common/twips.h"

#include <QFile>
#include <QFrame>
#include <QSignalSpy>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Expected as the title of the dialog and of the message boxes alike, so a title alone does not
// tell one from the other.
const QString kTitle = QStringLiteral("Krelvox® Бузилки™ Сшибайка");
const QString kExitQuestion =
    QStringLiteral("Вы уверены, что хотите выйти из игры Жмякалки 2000 Бузилки?");

// Adds file access and splash helpers to the shared fixture. The accessors ask program_ afresh on
// each call, because tests destroy and restart the program and an old pointer would not follow.
class StartupTest : public ProgramTest {
  protected:
    // Replaces whatever the file held. It is opened without the text flag, so the \r\n in a test's
    // bytes lands on disk exactly as written, and it is closed on return, before the program
    // starts. The ASSERT leaves only this helper; the calling test goes on.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty, so an empty result does not prove
    // that the file exists.
    QByteArray readFile(const QString& name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ui::SplashWindow* splash() { return program_->splash(); }
    // The dialog object can exist while it is still hidden, and before that there is none at all,
    // hence the null test ahead of isVisible().
    bool dialogShown() { return program_->dialog() && program_->dialog()->isVisible(); }

    // A point of the splash where only its black frame lies, as a player would click it.
    QWidget* bareFrame(QPoint* at)
    {
        // Four pixels in from a scaled position; the test below confirms that the point really
        // lies on the frame.
        const QPoint inSplash(ui::px(150) + 4, ui::px(60) + 4);
        // childAt gives the innermost visible child. QLabel derives from QFrame, so the cast alone
        // would let a label through; asking for children as well turns away a plain label, which
        // has none.
        QWidget* under = splash()->childAt(inSplash);
        if (!qobject_cast<QFrame*>(under) || !under->children().size()) {
            return nullptr; // not the frame that holds the labels
        }
        *at = under->mapFrom(splash(), inSplash);
        // The point is now in the frame's own coordinates, as QTest::mouseClick expects. On the
        // null return above, *at is left untouched, so callers must check the pointer first.
        return under;
    }

    // The dialog came up once, with the build in its corner, and the splash is gone.
    void expectHandedOver()
    {
        // A failed ASSERT here ends only this helper, but it also keeps dialog() below from being
        // used before there is a dialog.
        ASSERT_TRUE(waitUntil([&] { return dialogShown(); }));
        flushDeletes();
        EXPECT_EQ(splash(), nullptr);
        EXPECT_TRUE(showsText(&dialog(), QStringLiteral("Билд 301")));
        EXPECT_TRUE(showsText(&dialog(), QStringLiteral("Выпуск: 18.09.2000.0")));
        EXPECT_EQ(dialog().windowTitle(), kTitle);
        // Two routes that both end the splash could each bring up a dialog; the count would then
        // be 2. Message boxes bear the same title, so call this when none is open.
        int dialogs = 0;
        for (QWidget* w : programWindows()) {
            dialogs += w->isVisible() && w->windowTitle() == kTitle ? 1 : 0;
        }
        EXPECT_EQ(dialogs, 1);
    }
};

TEST_F(StartupTest, TheSplashComesFirstAndItsTimerShowsTheDialog)
{
    // With false the splash is left standing for the test to drive; the plain start() used further
    // down is followed directly by work on the dialog.
    start(false);
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->isVisible());
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(showsText(splash(), QStringLiteral("V3. Билд 301 beta")));
    EXPECT_TRUE(showsText(splash(), QStringLiteral("Выпуск: 18.09.2000.0")));
    EXPECT_TRUE(showsText(splash(), QStringLiteral("для Windows 9x")));
    EXPECT_TRUE(showsText(splash(),
                          QStringLiteral("Предупреждение: обо всех глюках и проблемах сообщайте в "
                                         "корпорацию Krelvox(R).")));
    // 50 ms is enough for a paint and far below the 4000 ms of the splash timer, so the dialog
    // cannot be due yet.
    processFor(50);
    // The hourglass comes with the first paint, the dialog not before the splash goes.
    EXPECT_EQ(splash()->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(dialogShown()) << "the dialog waits for the splash";

    // Keys do nothing.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_5, Qt::Key_A}) {
        QTest::keyClick(splash(), key);
    }
    processFor(20);
    // Asked again, since a key that did close the splash would leave a null pointer for the next
    // line.
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->isVisible());
    EXPECT_FALSE(dialogShown());

    auto* timer = splash()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The interval has to be checked before start(1), which overwrites it with 1.
    EXPECT_EQ(timer->interval(), 4000);
    timer->start(1); // the four seconds, shortened
    expectHandedOver();
}

// Runs each way of ending the splash against a fresh program and expects the same outcome: one
// dialog, no splash and no message box.
TEST_F(StartupTest, TheSplashClosedAtAnyMomentShowsTheDialog)
{
    // The lambdas capture only the fixture and call splash() when they run, so each acts on the
    // splash of its own round. An ASSERT inside a lambda leaves just the lambda; the round still
    // goes on to expectHandedOver().
    const struct {
        const char* when;
        std::function<void()> close;
    } cases[] = {
        {"finished before the event loop ran", [this] { splash()->finish(); }},
        {"closed before the event loop ran", [this] { splash()->close(); }},
        {"the window manager's close before the first paint", [this] { closeBox(splash()); }},
        {"the window manager's close once it is on screen",
         [this] {
             // Waits for the dialog object to exist, not for it to be visible, so the close
             // arrives when start-up has moved on but the splash is still there.
             ASSERT_TRUE(waitUntil([&] { return program_->dialog() != nullptr; }));
             closeBox(splash());
         }},
        {"a click on its bare frame",
         [this] {
             processFor(20);
             QPoint at;
             QWidget* frame = bareFrame(&at);
             ASSERT_NE(frame, nullptr);
             QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, at);
         }},
        {"a click and then the window manager's close",
         [this] {
             // No events are processed before this click, unlike the case above, so the frame must
             // already be in place right after start.
             QPoint at;
             QWidget* frame = bareFrame(&at);
             ASSERT_NE(frame, nullptr);
             // The click may already destroy the splash. QPointer then turns null and the second
             // close is skipped instead of touching a dead object.
             QPointer<ui::SplashWindow> s = splash();
             QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, at);
             if (s) {
                 closeBox(s);
             }
         }},
        {"its timer and a close in the same moment",
         [this] {
             // A zero timer fires on the next turn of the event loop, while close() acts at once.
             // Both routes are therefore under way together, and the dialog must still come up
             // once.
             splash()->findChild<QTimer*>()->start(0);
             splash()->close();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        start(false);
        ASSERT_NE(splash(), nullptr);
        c.close();
        expectHandedOver();
        EXPECT_TRUE(boxes_.seen().empty());
        // The program is torn down inside the loop so that the next case begins with no windows;
        // one left over would also spoil the count of dialogs.
        program_.reset();
        flushDeletes();
        EXPECT_TRUE(programWindows().isEmpty());
    }
}

// Sends clicks that must be ignored first, then a valid one at the same point of the frame. That
// last click shows the earlier ones were refused for their button or target and not because the
// point was wrong.
TEST_F(StartupTest, OnlyAClickOnTheBareFrameClosesTheSplash)
{
    start(false);
    processFor(20);
    // Labels and pictures inside the frame, clicked where they are.
    QList<QLabel*> targets;
    for (const char* text : {"V3. Билд 301 beta", "Сшибайка", "Бузилки™", "для Windows 9x"}) {
        auto* l = findByText<QLabel>(splash(), QString::fromUtf8(text));
        ASSERT_NE(l, nullptr) << text;
        targets << l;
    }
    // Pictures have no text to be found by, so they are picked out by their pixmap.
    for (QLabel* l : splash()->findChildren<QLabel*>()) {
        if (!l->pixmap().isNull()) {
            targets << l;
        }
    }
    // Four labels come from the texts above, so at least two pictures must have been found;
    // without this check a splash lacking pictures would pass unnoticed.
    EXPECT_GE(targets.size(), 6);
    for (QLabel* l : targets) {
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
    }
    QPoint at;
    QWidget* frame = bareFrame(&at);
    ASSERT_NE(frame, nullptr);
    // The right button, and a press on a label released on the frame, are no clicks on it.
    QTest::mouseClick(frame, Qt::RightButton, Qt::NoModifier, at);
    // Press and release go to different widgets. A frame that reacted to the release alone would
    // close the splash here.
    QTest::mousePress(targets[0], Qt::LeftButton, Qt::NoModifier, targets[0]->rect().center());
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, at);
    // Gives a close that was only queued time to happen before the splash is declared still open.
    processFor(20);
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->isVisible());
    EXPECT_FALSE(dialogShown());

    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, at);
    expectHandedOver();
}

TEST_F(StartupTest, TheSettingsReadErrorSurvivesTheSplashTimer)
{
    // The order of the keys matters: name1 stands before the bad num and is kept, while adv=1
    // stands after it and must not take effect. The name is stored one byte per letter, four bytes
    // for the four letters expected in the dialog.
    writeFile(QStringLiteral("tolbix.cfg"),
              "[settings]\r\nname1=\xCF\xE5\xF2\xFF\r\nnum=40000\r\nmes=1\r\nadv=1\r\n");
    // While held, a message box stays open to be inspected; hold(false) lets it be answered.
    boxes_.hold(true);
    start(false);
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() != nullptr; }));
    // The box may be deleted once it is answered, so the wait further down accepts either a null
    // pointer or a hidden box.
    QPointer<QMessageBox> box = BoxAnswerer::open();
    EXPECT_TRUE(
        box->text().startsWith(QStringLiteral("Ошибка при чтении данных. \n\nОписание ошибки: ")))
        << box->text().toStdString();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), kTitle);

    // The four seconds pass while the box is open: the dialog comes, the box stays.
    splash()->findChild<QTimer*>()->start(1);
    ASSERT_TRUE(waitUntil([&] { return dialogShown(); }));
    flushDeletes();
    EXPECT_EQ(splash(), nullptr);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    // The same box object must still be the open one; a box closed and shown anew by the change of
    // windows would fail here.
    EXPECT_EQ(BoxAnswerer::open(), box.data());

    boxes_.hold(false);
    ASSERT_TRUE(waitUntil([&] { return box.isNull() || !box->isVisible(); }));
    EXPECT_EQ(boxes_.seen().size(), 1u);
    // What came before the bad number is in the dialog; the rest keeps its defaults.
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 1"))->text(),
              QStringLiteral("Петя"));
    // Two players is the default, so the rejected 40000 left no trace in the choice.
    EXPECT_TRUE(findByText<QRadioButton>(&dialog(), QStringLiteral("2 игрока"))->isChecked());
    EXPECT_TRUE(
        findByText<QAbstractButton>(&dialog(), QStringLiteral("Включить прикольные выражения"))
            ->isChecked());
    EXPECT_FALSE(
        findByText<QAbstractButton>(&dialog(), QStringLiteral("Выводить дополнительные сообщения"))
            ->isChecked());
    EXPECT_TRUE(dialog().isEnabled());
}

TEST_F(StartupTest, TheSettingsReadErrorGoesWithTheProgram)
{
    // The rejected number brings up the error box again, this time only to have a box open while
    // the program is destroyed.
    writeFile(QStringLiteral("tolbix.cfg"), "[settings]\r\nnum=99999\r\n");
    boxes_.hold(true);
    start();
    ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() != nullptr; }));
    // The box is never answered, so it has to go down together with the program and leave no
    // window behind.
    program_.reset();
    flushDeletes();
    EXPECT_TRUE(programWindows().isEmpty());
}

TEST_F(StartupTest, WithoutAFileTheDefaultsShowAndLeavingWritesOne)
{
    ui::App& app = start();
    EXPECT_TRUE(findByText<QRadioButton>(&dialog(), QStringLiteral("2 игрока"))->isChecked());
    const struct {
        const char* box;
        bool checked;
    } defaults[] = {
        {"Поле на весь экран", false},
        {"Включить прикольные выражения", true},
        {"Расставить игроков вручную ", false},
        {"Включить систему наведения", true},
        {"Включить звук", true},
        {"Выводить дополнительные сообщения", false},
        {"Включить магнитное поле", false},
    };
    // The captions are matched as text, so the table must spell them as the dialog does, including
    // the space that ends one of them.
    for (const auto& d : defaults) {
        auto* b = findByText<QAbstractButton>(&dialog(), QString::fromUtf8(d.box));
        ASSERT_NE(b, nullptr) << d.box;
        EXPECT_EQ(b->isChecked(), d.checked) << d.box;
    }
    for (int i = 1; i <= 8; ++i) {
        auto* name = findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока %1").arg(i));
        ASSERT_NE(name, nullptr) << i;
        EXPECT_FALSE(name->text().isEmpty()) << i;
        // Twenty characters is the longest default name accepted here; the lower bound is the
        // check for empty above.
        EXPECT_LE(name->text().size(), 20) << i;
    }
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Количество строк:"))->text(),
              QStringLiteral("19"));
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))->text(),
              QStringLiteral("22"));

    // Five differs from the default two, so the num=5 expected in the file can only come from this
    // choice.
    check(QStringLiteral("5 игроков"), true);
    type(QStringLiteral("Имя игрока 1"), QStringLiteral("Вася"));
    type(QStringLiteral("Имя игрока 2"), QString());
    QSignalSpy finished(&app, &ui::App::finished);
    ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
    processFor(30);
    EXPECT_TRUE(boxes_.seen().empty()) << "no question without extra messages";
    EXPECT_EQ(finished.count(), 1);

    const QByteArray bytes = readFile(QStringLiteral("tolbix.cfg"));
    // name3 must follow name1 directly: the emptied second name leaves no line at all, not an
    // empty value. The bytes after name1= are the typed name, one byte per letter.
    EXPECT_TRUE(bytes.startsWith("[settings]\r\nnum=5\r\nname1=\xC2\xE0\xF1\xFF\r\nname3="))
        << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("name2="));
    // The tail fixes the order of the last options and the two empty lines that close the file.
    // adv=0 agrees with the extra messages being off, which is also why no question was asked.
    EXPECT_TRUE(bytes.endsWith("adv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n"));
}

TEST_F(StartupTest, TheSettingsComeBackAtTheNextStart)
{
    start();
    check(QStringLiteral("8 игроков"), true);
    // The name itself holds an equals sign with spaces around it, so reading must split the line
    // at the first sign only and keep the rest whole.
    type(QStringLiteral("Имя игрока 8"), QStringLiteral("Хрюша = друг"));
    // An emptied box is not written: its default nickname comes back.
    const QString defaultThird =
        findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 3"))->text();
    type(QStringLiteral("Имя игрока 3"), QString());
    // Both options changed here are on by default, so finding them off after the restart proves
    // they came from the file. The targeting option is left alone and must still be on.
    check(QStringLiteral("Включить прикольные выражения"), false);
    check(QStringLiteral("Включить звук"), false);
    closeBox(&dialog()); // the close box takes the exit's way
    processFor(20);
    // The first program has to be gone before the second starts, so that what the second shows can
    // have come only from the file.
    program_.reset();
    flushDeletes();

    start();
    EXPECT_TRUE(findByText<QRadioButton>(&dialog(), QStringLiteral("8 игроков"))->isChecked());
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 8"))->text(),
              QStringLiteral("Хрюша = друг"));
    EXPECT_EQ(findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 3"))->text(),
              defaultThird);
    EXPECT_FALSE(
        findByText<QAbstractButton>(&dialog(), QStringLiteral("Включить прикольные выражения"))
            ->isChecked());
    EXPECT_FALSE(
        findByText<QAbstractButton>(&dialog(), QStringLiteral("Включить звук"))->isChecked());
    EXPECT_TRUE(findByText<QAbstractButton>(&dialog(), QStringLiteral("Включить систему наведения"))
                    ->isChecked());
}

TEST_F(StartupTest, WithExtraMessagesTheExitAsksAndNoKeepsEverything)
{
    // adv=1 is what ticks the extra messages, and with them the exit question. The exact bytes are
    // kept to show later that a No writes nothing.
    const QByteArray before = "[settings]\r\nnum=3\r\nadv=1\r\n";
    writeFile(QStringLiteral("tolbix.cfg"), before);
    ui::App& app = start();
    EXPECT_TRUE(
        findByText<QAbstractButton>(&dialog(), QStringLiteral("Выводить дополнительные сообщения"))
            ->isChecked());
    QSignalSpy finished(&app, &ui::App::finished);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round); // a No does not stop the next exit from asking again
        boxes_.hold(true);
        ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
        // The click has returned with the question open: no loop of its own waits for it.
        QMessageBox* box = BoxAnswerer::open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), kExitQuestion);
        EXPECT_EQ(box->windowTitle(), kTitle);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        QStringList buttons;
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text();
        }
        // The order counts as well as the texts. The extra parentheses keep the macro from taking
        // the comma inside the braces as the start of another argument.
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
        processFor(30); // events go on while it is open
        EXPECT_EQ(finished.count(), 0);
        ASSERT_TRUE(BoxAnswerer::press(QStringLiteral("Нет")));
        processFor(20);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_TRUE(dialog().isEnabled());
        EXPECT_TRUE(findByText<QRadioButton>(&dialog(), QStringLiteral("3 игрока"))->isChecked());
        // Byte for byte the same: the short file written by the test has not been replaced by the
        // longer one the program writes on leaving.
        EXPECT_EQ(readFile(QStringLiteral("tolbix.cfg")), before);
    }

    // The close box asks the same; Yes writes the file and ends the program.
    closeBox(&dialog());
    // The hold set in the loop is still on, so the question is open as soon as the close box has
    // been pressed.
    ASSERT_NE(BoxAnswerer::open(), nullptr);
    EXPECT_EQ(BoxAnswerer::open()->text(), kExitQuestion);
    ASSERT_TRUE(BoxAnswerer::press(QStringLiteral("Да")));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    const QByteArray after = readFile(QStringLiteral("tolbix.cfg"));
    EXPECT_TRUE(after.startsWith("[settings]\r\nnum=3\r\n")) << after.toStdString();
    EXPECT_TRUE(after.contains("adv=1\r\n"));
    processFor(20);
    // The count is read again after more events, so a second finished signal from the same exit
    // would show.
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(StartupTest, AnUnwritableSettingsFileIsReportedAndTheProgramStillEnds)
{
    QDir(path(QString())).mkdir(QStringLiteral("tolbix.cfg")); // a folder where the file goes
    ui::App& app = start();
    // The message about the unreadable file comes first and is let through unheld; waiting for it
    // keeps it apart from the error expected at the exit.
    ASSERT_TRUE(waitUntil([&] { return boxes_.seen().size() == 1; }));
    EXPECT_TRUE(boxes_.seen()[0].text.startsWith(
        QStringLiteral("Файл настроек tolbix.cfg не прочитан: на месте файла находится папка.")))
        << boxes_.seen()[0].text.toStdString();
    QSignalSpy finished(&app, &ui::App::finished);
    // Held so that the exit error can be examined, and so that finished can be seen to wait until
    // the box is answered.
    boxes_.hold(true);
    ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
    QMessageBox* box = BoxAnswerer::open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_EQ(finished.count(), 0);
    boxes_.hold(false);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
}

// A file under the settings' name that cannot be read is said at start-up, with why; the
// dialog keeps its defaults, and the exit keeps the old file beside the new one.
TEST_F(StartupTest, ASettingsFileThatIsNotReadIsSaidAtStartAndKeptAsideAtExit)
{
    // Valid settings that all differ from the defaults: reading even this much of an oversized
    // file would show as five players, the name Valid or the sound off.
    const QByteArray head = "[settings]\r\nnum=5\r\nname1=Valid\r\nsnd=0\r\n";
    QByteArray junk;
    // Repeatable bytes from 0 to 250. Each is the one before plus 138, modulo 251: 0, 138, 25 and
    // so on. A bracket, 91, is thus followed by 229 and never by the letter that begins the
    // section name.
    for (int i = 0; i < 3000; ++i) {
        junk.append(char((i * 7919) % 251));
    }
    const struct {
        const char* what;
        QByteArray bytes;
        // The second case is 1048577 bytes, the smallest size over the limit of 1048576 named in
        // the message; the first is far beyond it.
        qint64 size; // grown to this, sparse; 0: as it is
        const char* why;
    } cases[] = {
        {"200 MB", head, 200 * 1024 * 1024,
         "файл больше 1048576 байт, файл настроек не бывает таким большим"},
        {"just over 1 MiB", head, 1024 * 1024 + 1,
         "файл больше 1048576 байт, файл настроек не бывает таким большим"},
        {"binary data", junk, 0, "в файле нет раздела [settings]"},
        {"empty", "", 0, "файл пуст"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round leaves both a new settings file and a backup. An old backup must go,
        // or it could pass for the one this round has to make.
        QFile::remove(path(QStringLiteral("tolbix.cfg")));
        QFile::remove(path(QStringLiteral("tolbix.cfg.bak")));
        writeFile(QStringLiteral("tolbix.cfg"), c.bytes);
        if (c.size) {
            ASSERT_TRUE(QFile::resize(path(QStringLiteral("tolbix.cfg")), c.size));
        }
        // A missing file gives size -1, which differs from the size 0 of an empty one. Without
        // that, the empty case would pass even if no backup had been made.
        const auto fingerprint = [&](const QString& name) {
            QFile f(path(name)); // its size and head: the large ones are not read whole
            return f.open(QIODevice::ReadOnly) ? std::pair(f.size(), f.read(4096))
                                               : std::pair(qint64(-1), QByteArray());
        };
        const auto before = fingerprint(QStringLiteral("tolbix.cfg"));
        // Boxes seen in earlier rounds would otherwise count towards the single one awaited below.
        boxes_.clear();
        ui::App& app = start();
        ASSERT_TRUE(waitUntil([&] { return boxes_.seen().size() == 1; }));
        const BoxAnswerer::Seen told = boxes_.seen()[0];
        EXPECT_EQ(told.icon, QMessageBox::Warning);
        EXPECT_EQ(told.title, kTitle);
        EXPECT_EQ(told.text,
                  QStringLiteral("Файл настроек tolbix.cfg не прочитан: ") +
                      QString::fromUtf8(c.why) +
                      QStringLiteral(".\n\nИгра начинается с настройками по умолчанию. При "
                                     "выходе настройки этого запуска будут записаны в новый файл "
                                     "tolbix.cfg, а прежний файл останется рядом под именем "
                                     "tolbix.cfg.bak."));
        // Nothing of the file: the names and the options the dialog is made with.
        EXPECT_NE(findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 1"))->text(),
                  QStringLiteral("Valid"));
        EXPECT_TRUE(findByText<QRadioButton>(&dialog(), QStringLiteral("2 игрока"))->isChecked());
        EXPECT_TRUE(
            findByText<QAbstractButton>(&dialog(), QStringLiteral("Включить звук"))->isChecked());

        // Three is neither the five of the old file nor the default two, so num=3 in the new file
        // must be this run's choice.
        check(QStringLiteral("3 игрока"), true);
        QSignalSpy finished(&app, &ui::App::finished);
        ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        // Still only the start-up message: setting the old file aside and writing the new one must
        // bring no further box.
        EXPECT_EQ(boxes_.seen().size(), 1u) << boxes_.texts().join('|').toStdString();
        EXPECT_TRUE(readFile(QStringLiteral("tolbix.cfg")).startsWith("[settings]\r\nnum=3\r\n"));
        EXPECT_EQ(fingerprint(QStringLiteral("tolbix.cfg.bak")), before);
        program_.reset();
        flushDeletes();
    }
}

// A pipe, or a link to one, under the settings' name: said at start-up, refused at the exit
// with a message, and left a pipe.
TEST_F(StartupTest, ASettingsFileThatIsAPipeIsNeverReplaced)
{
    const QByteArray pipe = QFile::encodeName(path(QStringLiteral("pipe")));
    // Opening a pipe for reading in the ordinary way waits until something opens it for writing.
    // Nothing does here, so a program that opened it like that would hang in start().
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // The target is relative and is resolved from the link's own folder, where the pipe lies,
    // whatever the current directory is.
    ASSERT_EQ(symlink("pipe", QFile::encodeName(path(QStringLiteral("tolbix.cfg"))).constData()),
              0);
    ui::App& app = start();
    ASSERT_TRUE(waitUntil([&] { return boxes_.seen().size() == 1; }));
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Файл настроек tolbix.cfg не прочитан: это не обычный файл, а "
                             "устройство, канал или ссылка на них.\n\nИгра начинается с "
                             "настройками по умолчанию. Настройки этого запуска сохранены не "
                             "будут: игра записывает их только в обычный файл."));
    QSignalSpy finished(&app, &ui::App::finished);
    ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    // One box at the start and one at the exit. No hold is set, so the second is answered without
    // help and finished still arrives.
    ASSERT_EQ(boxes_.seen().size(), 2u);
    EXPECT_EQ(boxes_.seen()[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes_.seen()[1].text.startsWith(
        QStringLiteral("Не удалось сохранить настройки в файл tolbix.cfg: это не обычный файл")))
        << boxes_.seen()[1].text.toStdString();
    struct stat st {};
    // The pipe is examined by its own path: writing through the link or replacing its target would
    // have changed it.
    ASSERT_EQ(stat(pipe.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The link must survive too. A save that put a new file over the name tolbix.cfg would leave
    // the pipe intact and still fail here.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("tolbix.cfg"))).isSymLink());
}

} // namespace
