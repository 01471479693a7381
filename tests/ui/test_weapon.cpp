// The weapon manager opened from the board window: what it shows, arming, closing, preview.
#include "fixture.h"

#include "game/board.h"
#include "game/texts.h"
#include "ui/board/frmWeapon.h"
#include "ui/common/twips.h"
#include "ui/setup/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

const QString kFirstMove = QStringLiteral("Игрок ходит первый раз, поэтому оружие недоступно");
const QString kChoose = QStringLiteral("Выберите оружие с нажатием соответствующей кнопки");
const QString kChosen =
    QStringLiteral("Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.");
const QString kPreview = QStringLiteral("Просмотр оружия игрока");

const char* const kWeaponButtons[] = {"cmdBazuka", "cmdBomb", "cmdSwin", "cmdRocket"};

class WeaponManagerTest : public ProgramTest {
  protected:
    // Players on the smallest board; player 1 starts at the top-left node.
    void startRace(int players = 2)
    {
        start();
        const char* names[] = {"Вася", "Петя", "Коля"};
        for (int i = 0; i < 3; ++i) {
            options().txt[i]->setText(QString::fromUtf8(names[i]));
        }
        options().opGamers[players - 2]->setChecked(true);
        options().txtW->setText(QStringLiteral("11"));
        options().txtH->setText(QStringLiteral("10"));
        options().chkX->setChecked(false);
        QTest::mouseClick(options().cmdStart, Qt::LeftButton);
        ASSERT_TRUE(board().isVisible());
    }

    // Every player makes one move on the spot, so it is player 1's turn again.
    void everyoneMovesOnce()
    {
        for (int i = 0; i < program_->race().NumGamers; ++i) {
            QTest::keyClick(&board(), '5');
            board().onTimerTick(game::Timer::Pause);
        }
        ASSERT_EQ(program_->race().CurG, 1);
    }

    // Ctrl+W as typed: shortcuts reach the active window only.
    void pressCtrlW()
    {
        board().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&board()));
        QTest::keyClick(&board(), Qt::Key_W, Qt::ControlModifier);
    }

    ui::FrmWeapon* openWithButton()
    {
        QTest::mouseClick(board().findChild<QPushButton*>(QStringLiteral("cmdCTRLW")),
                          Qt::LeftButton);
        return board().weaponManager();
    }

    // Runs pending deletions, so a closed manager is really gone.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    template <class T> static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString text(QWidget* w, const char* name) { return child<QLabel>(w, name)->text(); }
    static bool enabled(QWidget* w, const char* name)
    {
        return child<QWidget>(w, name)->isEnabled();
    }
};

TEST_F(WeaponManagerTest, FirstMoveShowsTheStockWithTheWeaponsOff)
{
    startRace();
    ui::FrmWeapon* m = openWithButton();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(board().isEnabled());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Бузилки: Weapon Manager"));
    EXPECT_FALSE(m->windowIcon().isNull());
    EXPECT_EQ(child<QGroupBox>(m, "GFrame")->title(), QStringLiteral("Состояние игрока Вася"));
    EXPECT_EQ(text(m, "lblLifes"), QStringLiteral("10"));
    EXPECT_EQ(text(m, "lblBazuka"), QStringLiteral("9"));
    EXPECT_EQ(text(m, "lblMine"), QStringLiteral("2"));
    EXPECT_EQ(text(m, "lblSwin"), QStringLiteral("2"));
    EXPECT_EQ(text(m, "lblRocket"), QStringLiteral("3"));
    EXPECT_EQ(m->mes(), kFirstMove);
    EXPECT_FALSE(enabled(m, "Frame1"));
    for (const char* b : kWeaponButtons) {
        EXPECT_FALSE(enabled(m, b)) << b;
    }
    EXPECT_TRUE(enabled(m, "Command1"));
    EXPECT_EQ(child<QPushButton>(m, "cmdBomb")->toolTip(),
              QStringLiteral("Видна только последняя мина"));

    // The status line stays empty until the first tick, then shows the text; the indicator
    // blinks from the first tick on.
    EXPECT_TRUE(m->blinkTimer()->isActive());
    EXPECT_EQ(m->blinkTimer()->interval(), 500);
    QLabel* lbl = child<QLabel>(m, "lbl");
    QLabel* indicator = child<QLabel>(m, "lblIndicator");
    EXPECT_TRUE(lbl->text().isEmpty());
    EXPECT_TRUE(indicator->isVisible());
    m->Timer_Timer();
    EXPECT_EQ(lbl->text(), kFirstMove);
    EXPECT_FALSE(indicator->isVisible());
    m->Timer_Timer();
    EXPECT_TRUE(indicator->isVisible());

    // Behind it the turn goes on: the marker blinks, and keys do not reach the board.
    EXPECT_TRUE(board().timer(game::Timer::TargTimer)->isActive());
    const int32_t x = program_->race().G[1].CX;
    QTest::keyClick(&board(), '6');
    EXPECT_EQ(program_->race().G[1].CX, x);
    EXPECT_EQ(program_->race().CurG, 1);
}

TEST_F(WeaponManagerTest, ControlsSitInTheirPlacesAndTextsFit)
{
    startRace();
    everyoneMovesOnce();
    // The longest text the status line shows: a weapon already chosen.
    ui::FrmWeapon* m = openWithButton();
    ASSERT_NE(m, nullptr);
    QTest::mouseClick(child<QPushButton>(m, "cmdRocket"), Qt::LeftButton);
    flushDeletes();
    m = openWithButton();
    ASSERT_NE(m, nullptr);
    m->Timer_Timer();
    EXPECT_EQ(child<QLabel>(m, "lbl")->text(), kChosen);

    const struct {
        const char* name;
        QRect twips;
    } places[] = {
        {"GFrame", {120, 600, 4815, 1455}},      {"lblLifes", {2880, 240, 375, 255}},
        {"Label3", {120, 480, 2655, 255}},       {"Frame1", {120, 2040, 4815, 1695}},
        {"cmdBazuka", {120, 240, 2175, 375}},    {"cmdSwin", {2400, 240, 2295, 375}},
        {"cmdBomb", {120, 720, 2175, 375}},      {"cmdRocket", {2400, 720, 2295, 375}},
        {"Label7", {120, 1320, 4575, 255}},      {"Shape1", {120, 3840, 375, 495}},
        {"lblIndicator", {240, 3840, 135, 375}}, {"lbl", {600, 3840, 4335, 495}},
        {"Command1", {120, 4440, 1455, 375}},    {"Command3", {2040, 4440, 1335, 375}},
        {"Command2", {3360, 4440, 1575, 375}},
    };
    for (const auto& p : places) {
        EXPECT_EQ(child<QWidget>(m, p.name)->geometry(),
                  ui::rectTw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.name;
    }
    for (QWidget* w : m->findChildren<QWidget*>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(m->rect().contains(w->geometry())) << "outside the window";
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << "outside its frame";
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) {
                continue;
            }
            const QRect room = l->contentsRect();
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(room.width()), room.height()) << "too many lines";
            } else {
                EXPECT_LE(fm.horizontalAdvance(l->text()), room.width()) << "too narrow";
                EXPECT_LE(fm.ascent() + fm.tightBoundingRect(l->text()).bottom(), room.height())
                    << "letters cut";
            }
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            QString caption = b->text();
            caption.remove(QLatin1Char('&'));
            EXPECT_LE(fm.horizontalAdvance(caption) + 8, b->width()) << "too narrow";
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(fm.horizontalAdvance(g->title()) + 16, g->width()) << "title too long";
        }
    }
}

TEST_F(WeaponManagerTest, AfterTheFirstMoveEachButtonArmsItsWeapon)
{
    const struct {
        const char* button;
        int32_t mode;
        const char* status;
    } cases[] = {
        {"cmdBazuka", 1, "Игрок стреляет из ружья!"},
        {"cmdBomb", 2, "Игрок закладывает мину! Берегись!"},
        {"cmdSwin", 3, "Осторожно! Игрок выпускает Свинью!"},
        {"cmdRocket", 4, "Игрок запускает ракету!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        startRace();
        everyoneMovesOnce();
        QAction* item = board().findChild<QAction*>(QStringLiteral("mnuItemWeapon"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        item->trigger();
        QPointer<ui::FrmWeapon> m = board().weaponManager();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->mes(), kChoose);
        for (const char* b : kWeaponButtons) {
            EXPECT_TRUE(enabled(m, b)) << b;
        }

        QTest::mouseClick(child<QPushButton>(m, c.button), Qt::LeftButton);
        EXPECT_EQ(program_->race().WeaponMode, c.mode);
        EXPECT_FALSE(m && m->isVisible());
        EXPECT_TRUE(board().isEnabled());
        EXPECT_EQ(board().findChild<QLabel*>(QStringLiteral("lblMes"))->text(),
                  QString::fromUtf8(c.status));
        flushDeletes();
        EXPECT_TRUE(m.isNull());
        EXPECT_EQ(board().weaponManager(), nullptr);

        // Armed: opening it again offers nothing more.
        m = openWithButton();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->mes(), kChosen);
        for (const char* b : kWeaponButtons) {
            EXPECT_FALSE(enabled(m, b)) << b;
        }
        m->close();
        program_.reset();
    }
}

TEST_F(WeaponManagerTest, AnEmptyStockDisablesItsButtonOnly)
{
    startRace();
    everyoneMovesOnce();
    program_->race().G[1].Mine = 0;
    program_->race().G[1].Rocket = -1;
    pressCtrlW();
    ui::FrmWeapon* m = board().weaponManager();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(board().isEnabled());
    EXPECT_EQ(text(m, "lblMine"), QStringLiteral("0"));
    EXPECT_EQ(text(m, "lblRocket"), QStringLiteral("-1"));
    EXPECT_FALSE(enabled(m, "cmdBomb"));
    EXPECT_FALSE(enabled(m, "cmdRocket"));
    EXPECT_TRUE(enabled(m, "cmdBazuka"));
    EXPECT_TRUE(enabled(m, "cmdSwin"));
}

TEST_F(WeaponManagerTest, EveryWayOfClosingArmsNothingAndEnablesTheBoard)
{
    const struct {
        const char* how;
        std::function<void(ui::FrmWeapon*)> close;
    } ways[] = {
        {"Esc", [](ui::FrmWeapon* m) { QTest::keyClick(m, Qt::Key_Escape); }},
        {"Esc on a button",
         [](ui::FrmWeapon* m) {
             QTest::keyClick(child<QPushButton>(m, "Command2"), Qt::Key_Escape);
         }},
        {"Закрыть &ESC",
         [](ui::FrmWeapon* m) {
             QTest::mouseClick(child<QPushButton>(m, "Command1"), Qt::LeftButton);
         }},
        {"close box", [](ui::FrmWeapon* m) { m->close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        startRace();
        everyoneMovesOnce();
        QPointer<ui::FrmWeapon> m = openWithButton();
        ASSERT_NE(m, nullptr);
        QSignalSpy unloads(m.data(), &ui::FrmWeapon::unloaded);
        w.close(m);
        EXPECT_EQ(unloads.count(), 1);
        EXPECT_EQ(program_->race().WeaponMode, 0);
        EXPECT_TRUE(board().isEnabled());
        flushDeletes();
        EXPECT_TRUE(m.isNull());
        // The player moves as usual.
        const int32_t x = program_->race().G[1].CX;
        QTest::keyClick(&board(), '6');
        EXPECT_EQ(program_->race().G[1].CX, x + 300);
        program_.reset();
    }
}

TEST_F(WeaponManagerTest, PreviewShowsThePlayerOfTheSelectedRow)
{
    startRace(3);
    game::Race& race = program_->race();
    race.G[3].Bazuka = 4;
    // Player 1 is out: the first row is player 2, the second player 3.
    race.G[1].Alive = false;
    board().board().UpdateG();
    board().syncView();
    auto* roster = board().findChild<QListWidget*>(QStringLiteral("GList"));
    auto* preview = board().findChild<QPushButton*>(QStringLiteral("cmdPreview"));
    ASSERT_EQ(roster->count(), 2);
    EXPECT_FALSE(preview->isEnabled());
    QTest::mouseClick(roster->viewport(), Qt::LeftButton, {},
                      roster->visualItemRect(roster->item(1)).center());
    ASSERT_TRUE(preview->isEnabled());
    const int16_t current = race.CurG;

    QTest::mouseClick(preview, Qt::LeftButton);
    QPointer<ui::FrmWeapon> m = board().weaponManager();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(board().isEnabled());
    EXPECT_TRUE(race.PreviewMode);
    EXPECT_EQ(child<QGroupBox>(m, "GFrame")->title(), QStringLiteral("Состояние игрока Коля"));
    EXPECT_EQ(text(m, "lblBazuka"), QStringLiteral("4"));
    EXPECT_EQ(m->mes(), kPreview);
    EXPECT_FALSE(enabled(m, "Frame1"));
    for (const char* b : kWeaponButtons) {
        EXPECT_FALSE(enabled(m, b)) << b;
    }

    QTest::keyClick(m, Qt::Key_Escape);
    EXPECT_FALSE(race.PreviewMode);
    EXPECT_EQ(race.CurG, current);
    EXPECT_TRUE(board().isEnabled());
    EXPECT_TRUE(board().timer(game::Timer::TargTimer)->isActive());
}

TEST_F(WeaponManagerTest, InformationExplainsAndHelpLeavesItOpen)
{
    startRace();
    QSignalSpy helps(&board(), &ui::FrmMain::weaponHelpRequested);
    ui::FrmWeapon* m = openWithButton();
    ASSERT_NE(m, nullptr);

    boxes_.clear();
    QTest::mouseClick(child<QPushButton>(m, "Command2"), Qt::LeftButton);
    ASSERT_EQ(boxes_.seen().size(), 1u);
    EXPECT_EQ(boxes_.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes_.seen()[0].title, QString::fromUtf8(game::kAppTitle));
    EXPECT_EQ(boxes_.seen()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Это окно содержит информацию о текущем состоянии игрока. Вы можете "
                             "выбрать оружие для дальнейшего его использования. Чтобы получить "
                             "дополнительную информацию об оружии откройте справку."));
    EXPECT_EQ(board().weaponManager(), m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(board().isEnabled());

    QTest::mouseClick(child<QPushButton>(m, "Command3"), Qt::LeftButton);
    EXPECT_EQ(helps.count(), 1);
    ASSERT_NE(program_->help(), nullptr);
    EXPECT_EQ(board().weaponManager(), m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(board().isEnabled());

    // Closing help enables the board under the open manager; it still opens only one.
    program_->help()->close();
    ASSERT_TRUE(waitUntil([&] { return program_->help() == nullptr; }));
    EXPECT_TRUE(board().isEnabled());
    EXPECT_EQ(board().weaponManager(), m);
    QTest::mouseClick(board().findChild<QPushButton*>(QStringLiteral("cmdCTRLW")), Qt::LeftButton);
    EXPECT_EQ(board().weaponManager(), m);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* w) { return qobject_cast<ui::FrmWeapon*>(w) != nullptr; }),
              1);
}

TEST_F(WeaponManagerTest, NotDuringThePauseBetweenTurns)
{
    startRace();
    QTest::keyClick(&board(), '5');
    ASSERT_TRUE(board().timer(game::Timer::Pause)->isActive());
    pressCtrlW();
    QTest::mouseClick(board().findChild<QPushButton*>(QStringLiteral("cmdCTRLW")), Qt::LeftButton);
    EXPECT_EQ(board().weaponManager(), nullptr);
    EXPECT_TRUE(board().isEnabled());
}

TEST_F(WeaponManagerTest, TheRaceEndingBehindAPreviewClosesIt)
{
    startRace();
    auto* roster = board().findChild<QListWidget*>(QStringLiteral("GList"));
    QTest::mouseClick(roster->viewport(), Qt::LeftButton, {},
                      roster->visualItemRect(roster->item(1)).center());
    QTest::mouseClick(board().findChild<QPushButton*>(QStringLiteral("cmdPreview")),
                      Qt::LeftButton);
    QPointer<ui::FrmWeapon> m = board().weaponManager();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(program_->race().PreviewMode);
    // As a shell or a pig ending the race would.
    board().board().close();
    EXPECT_FALSE(m && m->isVisible());
    EXPECT_FALSE(program_->race().PreviewMode);
    EXPECT_FALSE(board().isVisible());
    EXPECT_TRUE(options().isVisible());
    flushDeletes();
    EXPECT_TRUE(m.isNull());
}

} // namespace
