// Computer players through the windows: the dialog's seats and their keeping from one run to
// the next, a board on which a computer is to move, boxes nobody is left to answer, and races
// the computers play by themselves.
#include "fixture.h"

#include "files/cp1251.h"
#include "ui/board/boardcanvas.h"
#include "ui/board/saveloadwindow.h"
#include "ui/board/weaponwindow.h"
#include "ui/setup/helpwindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

const QString kSettingsFile = QStringLiteral("tolbix.cfg");

class ComputerSeats : public ProgramTest {
  protected:
    QCheckBox* seat(int i)
    {
        return findByText<QCheckBox>(&dialog(), QStringLiteral("Компьютер %1").arg(i + 1));
    }
    void exitProgram()
    {
        bool finished = false;
        QObject::connect(program_.get(), &ui::App::finished, [&] { finished = true; });
        findByText<QPushButton>(&dialog(), QStringLiteral("X  Выход"))->click();
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        program_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void startRace(int players)
    {
        findByText<QRadioButton>(&dialog(), players < 5 ? QStringLiteral("%1 игрока").arg(players)
                                                        : QStringLiteral("%1 игроков").arg(players))
            ->setChecked(true);
        findByText<QPushButton>(&dialog(), QStringLiteral("Новая гонка!"))->click();
    }
};

TEST_F(ComputerSeats, EightSeatsEachNamedForItsPlayer)
{
    start();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        QCheckBox* c = seat(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(), QStringLiteral("#%1").arg(i + 1));
        EXPECT_FALSE(c->isChecked());
        EXPECT_TRUE(c->isVisible());
    }
    // The seats of the players in the race count; those beyond it do not.
    seat(2)->setChecked(true);
    seat(5)->setChecked(true);
    startRace(4);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->board().race().settings.computer,
              (std::vector<bool>{false, false, true, false}));
}

TEST_F(ComputerSeats, TheChoiceIsKeptFromOneRunToTheNext)
{
    // What a version without computer players writes for the dialog as it starts.
    const QByteArray older = files::toCp1251(QStringLiteral(
        "[settings]\r\nnum=2\r\nname1=Шумахер\r\nname2=Торпеда\r\nname3=Колобок\r\n"
        "name4=Метеор\r\nname5=Зигзаг\r\nname6=Бублик\r\nname7=Хрюндель\r\nname8=Вжух\r\n"
        "adv=0\r\nsel=0\r\nmes=0\r\nsnd=1\r\n\r\n\r\n"));
    start();
    exitProgram();
    const QByteArray humans = fileBytes(path(kSettingsFile));
    EXPECT_EQ(humans, older) << humans.toStdString();

    start();
    seat(1)->setChecked(true);
    seat(7)->setChecked(true);
    exitProgram();
    EXPECT_EQ(fileBytes(path(kSettingsFile)), humans + "computer2=1\r\ncomputer8=1\r\n");

    start();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seat(i)->isChecked(), i == 1 || i == 7) << i;
    }
    seat(1)->setChecked(false);
    seat(7)->setChecked(false);
    exitProgram();
    EXPECT_EQ(fileBytes(path(kSettingsFile)), humans);
}

// A person (player 1) against a computer (player 2), the computer to move.
game::Race personAgainstComputer()
{
    game::RaceSettings s;
    s.names = {"Вася", "Робот"};
    s.computer = {false, true};
    game::Race race = game::newRace(s);
    race.current = 1;
    for (game::Racer& r : race.racers) {
        r.moved = true;
    }
    return race;
}

int openBoxes()
{
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        open += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
    }
    return open;
}

QMessageBox* topBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

TEST_F(ComputerSeats, WhileAComputerIsToMoveOnlyEscIsTaken)
{
    start();
    program_->openBoard(personAgainstComputer(), 1.0);
    QPointer<ui::BoardWindow> b = board();
    ASSERT_TRUE(b->board().computerToMove());
    ASSERT_TRUE(b->timerActive(game::Timer::ComputerTurn));
    const game::Race race = b->board().race();
    const game::BoardState state = b->board().state();

    for (char key : {'2', '5', '9', ' ', '\r'}) {
        QTest::keyClick(b, key);
    }
    QTest::keyClick(b, Qt::Key_Enter);
    // The weapon controls are greyed, and do nothing even when they come through.
    QAction* weaponItem = findAction(b, QStringLiteral("Выбрать оружие"));
    auto* weaponButton = findByText<QPushButton>(b, QStringLiteral("Оружие игрока CTRL+W"));
    EXPECT_FALSE(weaponItem->isEnabled());
    EXPECT_FALSE(weaponButton->isEnabled());
    emit weaponItem->triggered();
    emit weaponButton->clicked();
    EXPECT_EQ(b->weaponWindow(), nullptr);
    EXPECT_EQ(b->board().race(), race);
    EXPECT_EQ(b->board().state().moveFrame, state.moveFrame);
    EXPECT_TRUE(boxes_.seen().empty());

    // Esc asks whether to end the race: No, and the computer plays on.
    boxes_.script({QStringLiteral("Нет")});
    QTest::keyClick(b, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty() && !topBox(); }));
    EXPECT_TRUE(boxes_.seen().front().text.startsWith(
        QStringLiteral("Вы уверены,  что хотите прекратить эту гонку?")));
    b->fireTimer(game::Timer::ComputerTurn);
    EXPECT_NE(b->board().race(), race) << "the computer did nothing";

    // Yes: the race ends as any other.
    waitUntil([&] { return b->board().race().keyboard == game::Keyboard::Free; }, 2000);
    boxes_.script({QStringLiteral("Да")});
    QTest::keyClick(b, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
    EXPECT_TRUE(!b || b->board().closed());
}

// A window the board opened takes the keys from everybody: a computer waits for it as well.
TEST_F(ComputerSeats, AComputerWaitsWhileAWindowOfTheBoardIsOpen)
{
    start();
    const int delay = game::timerInterval(game::Timer::ComputerTurn);
    program_->openBoard(personAgainstComputer(), 1.0);
    ui::BoardWindow* b = board();
    game::Race race = b->board().race();
    ASSERT_TRUE(findAction(b, QStringLiteral("Сохранить гонку..."))->isEnabled());
    findAction(b, QStringLiteral("Сохранить гонку..."))->trigger();
    ui::SaveLoadWindow* w = program_->saveLoadWindow();
    ASSERT_NE(w, nullptr);
    waitUntil([] { return false; }, 3 * delay);
    EXPECT_EQ(b->board().race(), race) << "the computer played behind the save window";

    findByText<QLineEdit>(w, QStringLiteral("Имя файла"))->setText(QStringLiteral("mid"));
    findByText<QPushButton>(w, QStringLiteral("Сохранить"))->click();
    ASSERT_TRUE(waitUntil([&] { return program_->saveLoadWindow() == nullptr; }));
    EXPECT_TRUE(fileBytes(path(QStringLiteral("mid.buz"))).contains("\r\nCurg=2\r\n"));
    // The window gone, the computer takes its turn after its delay.
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return !(b->board().race() == race); }, 6 * delay));

    // The same behind the help window, in a race of computers alone.
    game::Race computers = personAgainstComputer();
    computers.settings.computer = {true, true};
    program_->openBoard(computers, 1.0);
    b = board();
    race = b->board().race();
    ASSERT_TRUE(b->board().computerToMove());
    findAction(b, QStringLiteral("&Содержание"))->trigger();
    ASSERT_NE(program_->helpWindow(), nullptr);
    EXPECT_FALSE(b->isEnabled());
    waitUntil([] { return false; }, 3 * delay);
    EXPECT_EQ(b->board().race(), race) << "the computer played behind the help window";
    program_->helpWindow()->close();
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return !(b->board().race() == race); }, 6 * delay));
}

// With nobody left to answer them, boxes close by themselves after two seconds, the top one
// first; while a person plays on, they wait for him.
TEST_F(ComputerSeats, BoxesNobodyCanAnswerCloseByThemselvesTopFirst)
{
    boxes_.hold(true);
    start();
    game::RaceSettings s;
    s.names = {"Робот", "Железяка"};
    s.computer = {true, true};
    s.phrases = false;
    game::Race race = game::newRace(s);
    race.racers[0].position = {29, 5};
    race.racers[0].velocity = {3, 0}; // off the board whatever it presses
    program_->openBoard(race, 1.0);
    QPointer<ui::BoardWindow> b = board();
    b->fireTimer(game::Timer::ComputerTurn);
    ASSERT_NE(topBox(), nullptr);
    QElapsedTimer clock;
    clock.start();
    const QString crashed = topBox()->text();
    EXPECT_EQ(crashed, QStringLiteral("Внимание ! Игрок Робот врезался!."));
    // A minute of a locked keyboard while it is open: the watchdog's box comes on top.
    for (int i = 0; i < 60; ++i) {
        b->fireTimer(game::Timer::Watchdog);
    }
    ASSERT_EQ(openBoxes(), 2);
    ASSERT_EQ(topBox()->windowTitle(), QStringLiteral("Системная защита"));

    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(openBoxes(), 2) << "closed too soon";
    ASSERT_TRUE(waitUntil([] { return openBoxes() == 1; }, 3000));
    const qint64 first = clock.elapsed();
    ASSERT_NE(topBox(), nullptr);
    EXPECT_EQ(topBox()->text(), crashed) << "the box below went first";
    EXPECT_GE(first, game::kSelfClosingBoxMs - 100);
    ASSERT_TRUE(waitUntil([&] { return !topBox() || topBox()->text() != crashed; }, 4000));
    EXPECT_GE(clock.elapsed(), first + game::kSelfClosingBoxMs / 2);

    // Then the winner's box, by itself as well, and the race is over.
    ASSERT_TRUE(waitUntil([] { return topBox() != nullptr; }, 1000));
    EXPECT_EQ(topBox()->text(), QStringLiteral("Выиграл игрок : Железяка"));
    ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }, 4000));
    EXPECT_TRUE(!b || b->board().closed());
}

// While a person plays on, a box that a computer's move brought and that is about computers
// alone closes by itself as well; one about the person's player waits for him.
TEST_F(ComputerSeats, ABoxWaitsForAPersonStillInTheRaceWhenItConcernsHim)
{
    boxes_.hold(true);
    start();
    game::Race race = personAgainstComputer();
    race.racers[1].position = {29, 5};
    race.racers[1].velocity = {3, 0};
    race.racers[1].moved = false; // no weapon: it moves, and off the board
    program_->openBoard(race, 1.0);
    board()->fireTimer(game::Timer::ComputerTurn);
    ASSERT_NE(topBox(), nullptr);
    EXPECT_EQ(topBox()->text(), QStringLiteral("Внимание ! Игрок Робот врезался!."));
    const QString winner = QStringLiteral("Выиграл игрок : Вася");
    // The crash and its phrase are the computer's own: they go by themselves.
    ASSERT_TRUE(waitUntil([&] { return topBox() && topBox()->text() == winner; },
                          3 * game::kSelfClosingBoxMs + 1000));
    waitUntil([] { return false; }, game::kSelfClosingBoxMs + 800);
    ASSERT_NE(topBox(), nullptr) << "closed although Вася can answer it";
    EXPECT_EQ(topBox()->text(), winner);
    EXPECT_FALSE(dialog().isVisible());
    boxes_.hold(false);
    ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
    EXPECT_TRUE(boxes_.texts().contains(winner));
}

// Nobody touches a key: the computers play a whole race to its winner through the windows.
TEST_F(ComputerSeats, AllComputersPlayARaceToItsWinner)
{
    start();
    findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"))
        ->setText(QStringLiteral("11"));
    findByText<QLineEdit>(&dialog(), QStringLiteral("Количество строк:"))
        ->setText(QStringLiteral("10"));
    for (int i = 0; i < 3; ++i) {
        seat(i)->setChecked(true);
    }
    startRace(3);
    QPointer<ui::BoardWindow> b = board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->board().race().settings.lastColumn, 7 + 11);

    // The board's timers fired as soon as they run; boxes answered as they come.
    const game::Timer quick[] = {game::Timer::ComputerTurn, game::Timer::TurnPause,
                                 game::Timer::Projectile,   game::Timer::PigStep,
                                 game::Timer::PigExplosion, game::Timer::Explosion};
    QElapsedTimer clock;
    clock.start();
    int moves = 0;
    while (b && !b->board().closed() && clock.elapsed() < 15000) {
        for (game::Timer t : quick) {
            if (b && !b->board().closed() && b->timerActive(t) && !topBox()) {
                moves += t == game::Timer::ComputerTurn;
                b->fireTimer(t);
            }
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }, 3000))
        << "still racing after " << moves << " computer actions";
    const QStringList said = boxes_.texts();
    const bool won = said.filter(QStringLiteral("Выиграл игрок : ")).size() == 1 ||
                     said.filter(QStringLiteral("Игра окончена! Последний выживший: ")).size() == 1;
    EXPECT_TRUE(won) << said.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(moves, 3);
    RecordProperty("computer_actions", moves);
    RecordProperty("boxes", static_cast<int>(said.size()));
}

} // namespace

namespace {

// Who is a computer: the roster's row and the panel say so with a picture of their own,
// their texts unchanged; and while a computer thinks, a red ring marks the node it chose.
TEST_F(ComputerSeats, AComputersSeatIsMarkedAndItsChoiceShown)
{
    start();
    seat(1)->setChecked(true);
    startRace(2);
    ASSERT_NE(board(), nullptr);
    const game::Board& b = board()->board();
    QTest::keyClick(board(), '5'); // the person stays where he is
    board()->fireTimer(game::Timer::TurnPause);
    ASSERT_TRUE(b.state().computerChoice) << "the second player is a computer about to move";

    auto* roster = findByText<QListWidget>(board(), QStringLiteral("Игроки"));
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(roster->count(), 2);
    EXPECT_EQ(roster->item(1)->text(), QStringLiteral("Торпеда (10)"));
    EXPECT_EQ(roster->item(1)->toolTip(), QStringLiteral("За этого игрока играет компьютер"));
    EXPECT_TRUE(roster->item(0)->toolTip().isEmpty()) << "a person's row";
    QLabel* marked = nullptr;
    for (QLabel* l : board()->findChildren<QLabel*>()) {
        if (l->accessibleName() == QStringLiteral("Компьютер")) {
            marked = l;
        }
    }
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(marked->isVisible()) << "the panel shows a computer's turn";

    const std::optional<game::Point> node = b.computerChoiceNode();
    ASSERT_TRUE(node);
    const QImage shown = board()->canvas()->grab().toImage();
    const QPointF at = board()->canvas()->boardGeometry().centre(*node);
    const qreal r = shown.devicePixelRatio();
    // Red on the ring a little way out from the node's centre, in every direction the canvas
    // shows (a node on the board's top row has half its ring above the drawing).
    int directions = 0, red = 0;
    for (int deg = 0; deg < 360; deg += 45) {
        const double a = deg * M_PI / 180;
        const QPoint far = QPointF(at.x() + 14 * std::cos(a), at.y() + 14 * std::sin(a)).toPoint();
        if (!board()->canvas()->rect().contains(far)) {
            continue;
        }
        ++directions;
        for (double d = 8; d <= 14; d += 0.5) {
            const QColor c = shown.pixelColor(qRound((at.x() + d * std::cos(a)) * r),
                                              qRound((at.y() + d * std::sin(a)) * r));
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                ++red;
                break;
            }
        }
    }
    EXPECT_EQ(directions, 8);
    EXPECT_EQ(red, directions) << "a red ring around " << node->x << "," << node->y;

    // Once it has moved, the ring is gone and the person's turn shows no picture.
    board()->fireTimer(game::Timer::ComputerTurn);
    EXPECT_FALSE(b.state().computerChoice);
    board()->fireTimer(game::Timer::TurnPause);
    EXPECT_FALSE(marked->isVisible());
}

} // namespace
