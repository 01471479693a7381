#include "fixture.h"

#include "ui/setup/frmAbout.h"
#include "ui/setup/frmHelp.h"
#include "ui/setup/frmMore.h"
#include "ui/setup/frmSplash.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class StartupTest : public ProgramTest {
  protected:
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(StartupTest, SplashComesFirstAndItsTimerShowsTheDialog)
{
    ui::App& app = start(false);
    ui::FrmSplash* splash = app.splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(options().isVisible());
    EXPECT_EQ(app.race().Revision, 301);
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("V3. Билд 301 beta"));
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblDate"))->text(),
              QStringLiteral("Выпуск: 18.09.2000.0"));
    // The board window exists already, hidden, with its load step run.
    ASSERT_NE(app.boardWindow(), nullptr);
    EXPECT_FALSE(app.boardWindow()->isVisible());
    EXPECT_TRUE(app.race().InputLock);
    EXPECT_EQ(app.race().Phrases[4], "-неудачник.");

    QTest::keyClick(splash, Qt::Key_Return);
    EXPECT_FALSE(options().isVisible());

    splash->timer()->start(1); // the 4 seconds, shortened
    ASSERT_TRUE(waitUntil([&] { return options().isVisible(); }));
    EXPECT_EQ(options().lblBuild->text(), QStringLiteral("Билд 301"));
    EXPECT_EQ(options().lblDate->text(), QStringLiteral("Выпуск: 18.09.2000.0"));
    EXPECT_EQ(options().windowTitle(), QStringLiteral("Krelvox® Бузилки™ Сшибайка"));
    EXPECT_TRUE(waitUntil([&] { return app.splash() == nullptr; }));
}

TEST_F(StartupTest, WithoutAFileTheDefaultsStayAndLeavingWritesOne)
{
    ui::App& app = start();
    EXPECT_TRUE(app.race().SoundOn);
    EXPECT_TRUE(options().opGamers[0]->isChecked());
    EXPECT_TRUE(options().chkX->isChecked());
    EXPECT_TRUE(options().chkSelTarg->isChecked());
    EXPECT_TRUE(options().chkSound->isChecked());
    EXPECT_FALSE(options().chkAdv->isChecked());

    options().opGamers[3]->setChecked(true);
    options().txt[0]->setText(QStringLiteral("Вася"));
    options().txt[1]->clear();
    QSignalSpy finished(&app, &ui::App::finished);
    QTest::mouseClick(options().cmdExit, Qt::LeftButton);
    EXPECT_TRUE(boxes_.seen().empty()); // no question without extra messages
    EXPECT_EQ(finished.count(), 1);

    const QByteArray bytes = readFile(QStringLiteral("tolbix.cfg"));
    EXPECT_TRUE(bytes.startsWith("[settings]\r\nnum=5\r\nname1=\xC2\xE0\xF1\xFF\r\nname3="));
    EXPECT_FALSE(bytes.contains("name2="));
    EXPECT_TRUE(bytes.endsWith("adv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n"));
}

TEST_F(StartupTest, SettingsSurviveARestart)
{
    {
        start();
        options().opGamers[6]->setChecked(true);
        options().txt[7]->setText(QStringLiteral("Хрюша = друг"));
        options().chkX->setChecked(false);
        options().chkSound->setChecked(false);
        QTest::mouseClick(options().cmdExit, Qt::LeftButton);
        program_.reset();
    }
    start();
    EXPECT_TRUE(options().opGamers[6]->isChecked());
    EXPECT_EQ(options().txt[7]->text(), QStringLiteral("Хрюша = друг"));
    EXPECT_FALSE(options().chkX->isChecked());
    EXPECT_FALSE(options().chkSound->isChecked());
    EXPECT_TRUE(options().chkSelTarg->isChecked());
}

TEST_F(StartupTest, KeysTheDialogDoesNotShowYetSurviveARun)
{
    const QByteArray file = "[settings]\r\nnum=3\r\nadv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n"
                            "computer2=1\r\nscale=150\r\n";
    writeFile(QStringLiteral("tolbix.cfg"), file);
    start();
    QTest::mouseClick(options().cmdExit, Qt::LeftButton);
    const QByteArray written = readFile(QStringLiteral("tolbix.cfg"));
    EXPECT_TRUE(written.startsWith("[settings]\r\nnum=3\r\nname1=")) << written.toStdString();
    EXPECT_TRUE(written.endsWith("snd=1\r\n\r\n\r\ncomputer2=1\r\nscale=150\r\n"))
        << written.toStdString();
}

TEST_F(StartupTest, ExitConfirmationWithExtraMessages)
{
    writeFile(QStringLiteral("tolbix.cfg"), "[settings]\r\nnum=3\r\nadv=1\r\n");
    ui::App& app = start();
    EXPECT_TRUE(app.race().AdvOn);
    EXPECT_TRUE(options().chkAdv->isChecked());
    QSignalSpy finished(&app, &ui::App::finished);

    boxes_.script({QStringLiteral("Нет")});
    QTest::mouseClick(options().cmdExit, Qt::LeftButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Вы уверены, что хотите выйти из игры Жмякалки 2000 Бузилки?"));
    EXPECT_EQ(boxes_.seen()[0].title, QStringLiteral("Krelvox® Бузилки™ Сшибайка"));
    EXPECT_TRUE(options().isVisible());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(readFile(QStringLiteral("tolbix.cfg")),
              QByteArray("[settings]\r\nnum=3\r\nadv=1\r\n"));

    boxes_.script({QStringLiteral("Да")});
    options().close(); // the close box takes the same way
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(readFile(QStringLiteral("tolbix.cfg")).contains("num=3\r\n"));
}

TEST_F(StartupTest, AnOverflowInTheFileIsReportedAndStartUpGoesOn)
{
    writeFile(QStringLiteral("tolbix.cfg"),
              "[settings]\r\nname1=\xCF\xE5\xF2\xFF\r\nnum=40000\r\nmes=1\r\nadv=1\r\n");
    start();
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_TRUE(boxes_.seen()[0].text.startsWith(
        QStringLiteral("Ошибка при чтении данных. \n\nОписание ошибки: ")));
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(options().txt[0]->text(), QStringLiteral("Петя"));
    EXPECT_TRUE(options().opGamers[0]->isChecked());
    EXPECT_TRUE(options().chkX->isChecked());
    EXPECT_FALSE(options().chkAdv->isChecked());
}

TEST_F(StartupTest, TheSplashMayCloseWhileTheReadErrorIsOpen)
{
    writeFile(QStringLiteral("tolbix.cfg"), "[settings]\r\nnum=99999\r\n");
    bool dialogShownDuringBox = false;
    boxes_.whileOpen([&] {
        program_->splash()->timer()->start(1); // the 4 seconds pass while the box is open
        dialogShownDuringBox =
            waitUntil([&] { return program_->options() && program_->options()->isVisible(); });
    });
    start(false);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_TRUE(dialogShownDuringBox);
    EXPECT_TRUE(waitUntil([&] { return program_->splash() == nullptr; }));
    EXPECT_TRUE(options().isVisible());
}

TEST_F(StartupTest, AnUnwritableSettingsFileIsReportedAndTheProgramStillEnds)
{
    QDir(path(QString())).mkdir(QStringLiteral("tolbix.cfg")); // a folder where the file goes
    ui::App& app = start();
    QSignalSpy finished(&app, &ui::App::finished);
    QTest::mouseClick(options().cmdExit, Qt::LeftButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(StartupTest, HelpAndAboutEnablingChain)
{
    ui::App& app = start();
    QTest::mouseClick(options().cmdHelp, Qt::LeftButton);
    ui::FrmHelp* help = app.help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(options().isEnabled());

    // The dialog cannot be closed while help is open.
    options().close();
    EXPECT_TRUE(options().isVisible());

    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("cmdAbout")), Qt::LeftButton);
    ui::FrmAbout* about = app.about();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(help->isEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("О программе Krelvox® Бузилки™ Сшибайка"));
    QTest::keyClick(about, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return app.about() == nullptr; }));
    EXPECT_TRUE(help->isEnabled());

    help->close();
    ASSERT_TRUE(waitUntil([&] { return app.help() == nullptr; }));
    EXPECT_TRUE(options().isEnabled());
    EXPECT_TRUE(board().isEnabled());
    EXPECT_FALSE(board().isVisible()); // enabling a hidden window does not show it
}

TEST_F(StartupTest, FieldDialogWaitsOverTheNewRaceDialog)
{
    ui::App& app = start();
    options().chkMagnit->setChecked(true);
    EXPECT_TRUE(app.race().MagnitOn);
    QTest::mouseClick(options().cmdMore, Qt::LeftButton);
    ASSERT_NE(app.more(), nullptr);
    EXPECT_TRUE(app.more()->isVisible());
    EXPECT_FALSE(options().isEnabled());
    app.more()->close();
    ASSERT_TRUE(waitUntil([&] { return app.more() == nullptr; }));
    EXPECT_TRUE(options().isEnabled());
}

TEST_F(StartupTest, HelpAndAboutFromTheBoardWindow)
{
    ui::App& app = start();
    options().txtW->setText(QStringLiteral("11"));
    options().txtH->setText(QStringLiteral("10"));
    QTest::mouseClick(options().cmdStart, Qt::LeftButton);
    ASSERT_TRUE(board().isVisible());

    emit board().aboutRequested();
    ASSERT_NE(app.about(), nullptr);
    EXPECT_TRUE(board().isEnabled()); // the race goes on
    app.about()->close();
    ASSERT_TRUE(waitUntil([&] { return app.about() == nullptr; }));

    emit board().helpRequested();
    ASSERT_NE(app.help(), nullptr);
    EXPECT_FALSE(board().isEnabled());
    app.help()->close();
    ASSERT_TRUE(waitUntil([&] { return app.help() == nullptr; }));
    EXPECT_TRUE(board().isEnabled());
    EXPECT_TRUE(board().isVisible());
}

} // namespace
