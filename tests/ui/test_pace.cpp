// The pace through the windows: the dialog's "Темп игры", a race at each pace against three
// computers to its winner, the race's messages beside the roster, and everything the dialog
// shows kept from one run to the next with a file of the classic game left byte for byte.
#include "fixture.h"

#include "files/cp1251.h"
#include "ui/setup/fielddialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kSettingsFile = QStringLiteral("tolbix.cfg");

class PaceProgram : public ProgramTest {
  protected:
    QComboBox* combo(const QString& name) { return findByText<QComboBox>(&dialog(), name); }
    void choose(const QString& name, const QString& item)
    {
        QComboBox* c = combo(name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        const int at = c->findText(item);
        ASSERT_GE(at, 0) << item.toStdString();
        c->setCurrentIndex(at);
    }
    void exitProgram()
    {
        bool finished = false;
        QObject::connect(program_.get(), &ui::App::finished, [&] { finished = true; });
        ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        program_.reset();
        flushDeletes();
    }
    QListWidget* noticesList()
    {
        return board() ? findByText<QListWidget>(board(), QStringLiteral("Сообщения гонки"))
                       : nullptr;
    }

    // A person (player 1) against three computers on a small board, at that pace, through
    // the dialog. The board's timers fire as soon as they run, but for the won race's moment
    // on screen, which takes its own time; the person presses '5' whenever it is his move, and
    // boxes are answered as they come. Returns how many times the person moved.
    int raceAgainstThreeComputers(const QString& pace, const std::function<void()>& whileOver)
    {
        start();
        check(QStringLiteral("4 игрока"), true);
        for (int i = 1; i < 4; ++i) {
            check(QStringLiteral("Компьютер %1").arg(i + 1), true);
        }
        check(QStringLiteral("Включить прикольные выражения"), true);
        type(QStringLiteral("Количество столбцов:"), QStringLiteral("11"));
        type(QStringLiteral("Количество строк:"), QStringLiteral("10"));
        choose(QStringLiteral("Темп игры"), pace);
        EXPECT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
        QPointer<ui::BoardWindow> b = board();
        EXPECT_NE(b, nullptr);
        const game::Timer quick[] = {game::Timer::ComputerTurn, game::Timer::TurnPause,
                                     game::Timer::Projectile,   game::Timer::PigStep,
                                     game::Timer::PigExplosion, game::Timer::Explosion};
        QElapsedTimer clock;
        clock.start();
        int moves = 0;
        bool overSeen = false;
        while (b && !b->board().closed() && clock.elapsed() < 30000) {
            const game::Board& board = b->board();
            if (board.state().phase == game::BoardPhase::Over && !overSeen) {
                overSeen = true;
                whileOver();
            }
            const bool personToMove = board.state().phase == game::BoardPhase::Racing &&
                                      board.takesInput() && !board.race().keyboardLocked() &&
                                      !board.computerToMove();
            if (personToMove) {
                QTest::keyClick(b, '5');
                ++moves;
            }
            for (game::Timer t : quick) {
                if (b && !b->board().closed() && b->timerActive(t) && b->board().takesInput()) {
                    b->fireTimer(t);
                }
            }
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        EXPECT_TRUE(waitUntil([&] { return dialog().isVisible(); }, 5000))
            << "still racing after " << clock.elapsed() << " ms";
        return moves;
    }
};

TEST_F(PaceProgram, ThePaceIsAComboBoxItsLabelNamesClassicByDefault)
{
    start();
    QComboBox* pace = combo(QStringLiteral("Темп игры"));
    ASSERT_NE(pace, nullptr);
    QLabel* label = findByText<QLabel>(&dialog(), QStringLiteral("Темп игры:"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), pace) << "a screen reader names the combo box by its label";
    ASSERT_EQ(pace->count(), 2);
    EXPECT_EQ(pace->itemText(0), QStringLiteral("Классический"));
    EXPECT_EQ(pace->itemText(1), QStringLiteral("Быстрый"));
    EXPECT_EQ(pace->currentText(), QStringLiteral("Классический"));
    // Its text is not cut.
    EXPECT_GE(pace->width(), pace->sizeHint().width());

    // The pace reaches the race, and the quick one turns the notices on; the list of the
    // race's messages shows only with them.
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick" : "classic");
        choose(QStringLiteral("Темп игры"),
               quick ? QStringLiteral("Быстрый") : QStringLiteral("Классический"));
        startRace();
        EXPECT_EQ(race().settings.pace, quick ? game::Pace::Quick : game::Pace::Classic);
        EXPECT_EQ(race().settings.notices, quick);
        ASSERT_NE(noticesList(), nullptr);
        EXPECT_EQ(noticesList()->isVisible(), quick);
        EXPECT_EQ(findByText<QLabel>(board(), QStringLiteral("Сообщения гонки:"))->isVisible(),
                  quick);
        board()->close();
        ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
        flushDeletes();
    }
}

// The quick pace against three computers: not one box from the start to the winner, only the
// person's own keys; the messages go to the list beside the roster, newest last, with their
// round, and the won race stays on screen a moment before the dialog comes back by itself.
TEST_F(PaceProgram, AQuickRaceAgainstThreeComputersNeedsNoClickButThePlayersOwnKeys)
{
    QStringList listed;
    QString statusWhenOver;
    bool windowUpWhenOver = false;
    const int moves = raceAgainstThreeComputers(QStringLiteral("Быстрый"), [&] {
        QListWidget* list = noticesList();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            listed << list->item(i)->text();
        }
        windowUpWhenOver = board()->isVisible();
        for (QLabel* l : board()->findChildren<QLabel*>()) {
            if (l->text().startsWith(QStringLiteral("Выиграл игрок : ")) ||
                l->text().startsWith(QStringLiteral("Игра окончена! "))) {
                statusWhenOver = l->text();
            }
        }
    });
    EXPECT_TRUE(boxes_.seen().empty()) << boxes_.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(moves, 0) << "the person never moved";
    EXPECT_TRUE(windowUpWhenOver) << "the won race is on screen before the board closes";
    ASSERT_FALSE(statusWhenOver.isEmpty()) << "the status line says how the race ended";
    ASSERT_GT(listed.size(), 4);
    EXPECT_TRUE(listed.last().endsWith(statusWhenOver)) << listed.last().toStdString();
    EXPECT_TRUE(listed.first().startsWith(QStringLiteral("Круг 1: ")));
    const bool knockedOut = !listed.filter(QStringLiteral("Внимание! Забит игрок ")).isEmpty() ||
                            !listed.filter(QStringLiteral(" врезался!.")).isEmpty();
    EXPECT_TRUE(knockedOut) << "somebody was knocked out on the way";
    RecordProperty("person_moves", moves);
    RecordProperty("messages", static_cast<int>(listed.size()));
}

// The classic pace, the same race: its announcements are boxes, and the winner's among them.
TEST_F(PaceProgram, AClassicRaceAgainstThreeComputersAnnouncesInBoxes)
{
    const int moves = raceAgainstThreeComputers(QStringLiteral("Классический"), [] {});
    const QStringList said = boxes_.texts();
    RecordProperty("person_moves", moves);
    RecordProperty("boxes", static_cast<int>(said.size()));
    const bool won = said.filter(QStringLiteral("Выиграл игрок : ")).size() == 1 ||
                     said.filter(QStringLiteral("Игра окончена! Последний выживший: ")).size() == 1;
    EXPECT_TRUE(won) << said.join(QStringLiteral(" | ")).toStdString();
}

// Everything the dialog shows comes back at the next start; a file of the classic game with
// only its own keys is written back byte for byte, and so is it once the choices are back.
TEST_F(PaceProgram, EveryChoiceOfTheDialogIsKeptFromOneRunToTheNext)
{
    const QByteArray classic = files::toCp1251(QStringLiteral(
        "[settings]\r\nnum=3\r\nname1=Вася\r\nname2=Торпеда\r\nname3=Колобок\r\nname4=Метеор\r\n"
        "name5=Зигзаг\r\nname6=Бублик\r\nname7=Хрюндель\r\nname8=Вжух\r\n"
        "adv=0\r\nsel=0\r\nmes=1\r\nsnd=1\r\n\r\n\r\n"));
    {
        QFile f(path(kSettingsFile));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(classic);
    }
    start();
    const files::Settings asRead = dialog().settings();
    exitProgram();
    EXPECT_EQ(fileBytes(path(kSettingsFile)), classic) << "read and written again unchanged";

    start();
    check(QStringLiteral("6 игроков"), true);
    type(QStringLiteral("Имя игрока 2"), QStringLiteral("Петя"));
    type(QStringLiteral("Имя игрока 7"), QString());
    check(QStringLiteral("Компьютер 2"), true);
    check(QStringLiteral("Компьютер 5"), true);
    choose(QStringLiteral("Уровень компьютера"), QStringLiteral("Мастер"));
    type(QStringLiteral("Количество столбцов:"), QStringLiteral("30"));
    type(QStringLiteral("Количество строк:"), QStringLiteral("15"));
    check(QStringLiteral("Поле на весь экран"), true);
    check(QStringLiteral("Включить прикольные выражения"), true);
    check(QStringLiteral("Расставить игроков вручную "), true);
    check(QStringLiteral("Включить систему наведения"), false);
    check(QStringLiteral("Включить звук"), false);
    check(QStringLiteral("Включить магнитное поле"), true);
    choose(QStringLiteral("Масштаб поля"), QStringLiteral("150 %"));
    choose(QStringLiteral("Темп игры"), QStringLiteral("Быстрый"));
    // The field's own choices, in its dialog.
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
    ui::FieldDialog* field = program_->fieldDialog();
    ASSERT_NE(field, nullptr);
    for (const char* option :
         {"Малое (стандартное)", "Вертикальное (вертикальный единичный вектор)",
          "Рамка с линиями, соответствующими направлению прибавляемого "
          "единичного вектора"}) {
        auto* b = findByText<QAbstractButton>(field, QString::fromUtf8(option));
        ASSERT_NE(b, nullptr) << option;
        b->setChecked(true);
    }
    findByText<QCheckBox>(field, QStringLiteral("Включить бета-версию технологии реального "
                                                "времени (для Свина)"))
        ->setChecked(true);
    ASSERT_TRUE(click(field, QStringLiteral("OK")));
    flushDeletes();
    const files::Settings chosen = dialog().settings();
    EXPECT_EQ(chosen.pace, 1);
    EXPECT_FALSE(chosen.largeField);
    EXPECT_TRUE(chosen.verticalField);
    EXPECT_TRUE(chosen.hatchedField);
    EXPECT_TRUE(chosen.realTimePig);
    exitProgram();

    start();
    files::Settings expected = chosen;
    expected.names[6] = QStringLiteral("Хрюндель"); // an emptied box is not kept, as always
    EXPECT_TRUE(dialog().settings() == expected);
    EXPECT_EQ(combo(QStringLiteral("Темп игры"))->currentText(), QStringLiteral("Быстрый"));
    EXPECT_EQ(combo(QStringLiteral("Уровень компьютера"))->currentText(), QStringLiteral("Мастер"));
    EXPECT_EQ(combo(QStringLiteral("Масштаб поля"))->currentText(), QStringLiteral("150 %"));
    auto* columns = findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"));
    EXPECT_EQ(columns->text(), QStringLiteral("30"));
    EXPECT_FALSE(columns->isEnabled()) << "greyed out by the full screen, as before the restart";
    // The field dialog shows what was chosen in it.
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
    field = program_->fieldDialog();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(findByText<QAbstractButton>(
                    field, QStringLiteral("Вертикальное (вертикальный единичный вектор)"))
                    ->isChecked());
    field->close();
    flushDeletes();

    // Back as the file had it: the same bytes again.
    dialog().applySettings(asRead);
    exitProgram();
    EXPECT_EQ(fileBytes(path(kSettingsFile)), classic);
}

} // namespace
