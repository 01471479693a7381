// The weapon window opened from the board window: what it shows, arming, closing, preview, and
// the board waiting under it.
#include "fixture.h"
#include "ui/common/language.h"

#include "game/board.h"
#include "ui/board/weaponwindow.h"
#include "ui/setup/helpwindow.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

const QString kWeaponTitle = QStringLiteral("Бузилки: Weapon Manager");
const QString kHelpTitle = QStringLiteral("Бузилки Сшибайка: справка");

const char* const kFirstMove = "Игрок ходит первый раз, поэтому оружие недоступно";
const char* const kChoose = "Выберите оружие с нажатием соответствующей кнопки";
const char* const kChosen =
    "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.";
const char* const kUsed = "Оружие недоступно, т.к. игрок уже им воспользовался";
const char* const kPreview = "Просмотр оружия игрока";

const char* const kBazooka = "Выстрелить из ружья";
const char* const kMine = "Заложить мину";
const char* const kPig = "Запуск Боевого Свина";
const char* const kRocket = "Запуск ракеты";
const char* const kWeaponButtons[] = {kBazooka, kMine, kPig, kRocket};

class WeaponTest : public ProgramTest {
  protected:
    ui::WeaponWindow* weapon() { return windowTitled<ui::WeaponWindow>(kWeaponTitle); }
    // Counts by type rather than by title, and a hidden window does not count. && binds tighter
    // than ?:, so the cast's null for another kind of window gives 0 before isVisible is called on
    // it.
    int weaponWindows()
    {
        int n = 0;
        for (QWidget* w : programWindows()) {
            n += qobject_cast<ui::WeaponWindow*>(w) && w->isVisible() ? 1 : 0;
        }
        return n;
    }
    bool weaponGone()
    {
        flushDeletes();
        return weaponWindows() == 0;
    }

    // Three players on the smallest board, the first of them to move, as the test arranges.
    void openThree(const std::function<void(game::Race&)>& arrange = {}, bool realTimePig = false)
    {
        game::RaceSettings s;
        s.names = {"Вася", "Петя", "Коля"};
        s.lastColumn = 18;
        s.lastRow = 10;
        s.phrases = false;
        s.realTimePig = realTimePig;
        openRace(s, arrange);
    }
    // With moved left false the window says that this is the first move and its weapon buttons are
    // off, so a test that wants to choose a weapon has to arrange this.
    static void hasMoved(game::Race& r) { r.racers[0].moved = true; }

    // The helpers that assert return void because ASSERT_* leaves the function with a bare return.
    // That return ends the helper only, not the test that called it.
    void openWithButton()
    {
        ASSERT_TRUE(click(board(), QStringLiteral("Оружие игрока CTRL+W")));
        ASSERT_NE(weapon(), nullptr);
    }
    // Ctrl+W as typed: the shortcut reaches the active window only.
    void pressCtrlW()
    {
        // The window system activates a window asynchronously, so the key waits until the board
        // really is the active one.
        board()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(board()));
        QTest::keyClick(board(), Qt::Key_W, Qt::ControlModifier);
        ASSERT_NE(weapon(), nullptr);
    }
    // Choosing closes the window by itself, and weaponGone then flushes its deletion, so a pointer
    // taken from weapon() before this call must not be used after it.
    void choose(const char* button)
    {
        ASSERT_TRUE(click(weapon(), QString::fromUtf8(button))) << button;
        ASSERT_TRUE(weaponGone());
    }

    // The value a player reads beside a caption of the window.
    static QString beside(QWidget* window, const char* caption)
    {
        // The caption and its value are two labels of one parent, and the value is known by its
        // place alone: the same y and a larger x. The first such label in child order is taken, so
        // the answer is certain only while a row holds one label to the right of its caption.
        auto* c = findByText<QLabel>(window, QString::fromUtf8(caption));
        if (!c) {
            return QStringLiteral("<no %1>").arg(QString::fromUtf8(caption));
        }
        for (QLabel* l : c->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l != c && l->y() == c->y() && l->x() > c->x()) {
                return l->text();
            }
        }
        return QStringLiteral("<nothing beside %1>").arg(QString::fromUtf8(caption));
    }
    // The blinking line beside the "!" indicator.
    static QLabel* blinkingLine(QWidget* window)
    {
        auto* mark = findByText<QLabel>(window, QStringLiteral("!"));
        if (!mark) {
            return nullptr;
        }
        // Here the mark has to be a direct child of the window like the line itself, since x and y
        // are relative to a widget's parent and the two are compared.
        for (QLabel* l : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l != mark && l->y() == mark->y() && l->x() > mark->x()) {
                return l;
            }
        }
        return nullptr;
    }
    static bool buttonOn(QWidget* window, const char* text)
    {
        auto* b = findByText<QAbstractButton>(window, QString::fromUtf8(text));
        EXPECT_NE(b, nullptr) << text;
        return b && b->isEnabled();
    }

    // The window shows what the rules say it shows.
    void expectShowsTheView()
    {
        // The expected values come from the board's own view and not from literals, so this holds
        // for whatever state a test has reached, the preview included.
        const game::WeaponWindowView v = board()->board().weaponWindowView();
        ui::WeaponWindow* w = weapon();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(findByText<QGroupBox>(w, ui::shownText(v.frameCaption)), nullptr)
            << v.frameCaption;
        EXPECT_EQ(beside(w, "Количество жизней:"), QString::number(v.lives));
        EXPECT_EQ(beside(w, "Количество снарядов для ружья:"), QString::number(v.shells));
        EXPECT_EQ(beside(w, "Количество мин:"), QString::number(v.mines));
        EXPECT_EQ(beside(w, "Количество свинов:"), QString::number(v.pigs));
        EXPECT_EQ(beside(w, "Количество ракет:"), QString::number(v.rockets));
        EXPECT_EQ(findByText<QGroupBox>(w, QStringLiteral("Выбор оружия"))->isEnabled(),
                  v.weaponsEnabled);
        // A widget in a disabled group box reports itself disabled whatever its own flag is, hence
        // weaponsEnabled in each of the four: with it false and bazookaEnabled true the button
        // still counts as off.
        EXPECT_EQ(buttonOn(w, kBazooka), v.weaponsEnabled && v.bazookaEnabled);
        EXPECT_EQ(buttonOn(w, kMine), v.weaponsEnabled && v.mineEnabled);
        EXPECT_EQ(buttonOn(w, kPig), v.weaponsEnabled && v.pigEnabled);
        EXPECT_EQ(buttonOn(w, kRocket), v.weaponsEnabled && v.rocketEnabled);
        // The line is empty until the first blink, so one is made by hand instead of waiting for
        // the timer. A test may have blinked before; a further blink leaves the text in place.
        w->blink();
        ASSERT_NE(blinkingLine(w), nullptr);
        EXPECT_EQ(blinkingLine(w)->text(), ui::shownText(v.message));
    }
};

// Follows the board's enabled state through a chain of windows. Closing help switches the board on
// although the weapon window is still open, and asking for the weapon window again has to switch
// it off without making a second one.
TEST_F(WeaponTest, OpeningItDisablesTheBoardEveryTime)
{
    openThree(hasMoved);
    pressCtrlW();
    QPointer<ui::WeaponWindow> first = weapon();
    EXPECT_FALSE(board()->isEnabled());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), kWeaponTitle);
    EXPECT_FALSE(first->windowIcon().isNull());

    // Two rounds, because the window can be called up again in two ways: round 0 uses the button
    // and round 1 the shortcut.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Help from the weapon window: it leaves the weapon window open and the board off...
        ASSERT_TRUE(click(weapon(), QStringLiteral("&Справка")));
        auto* help = windowTitled<ui::HelpWindow>(kHelpTitle);
        ASSERT_NE(help, nullptr);
        // It opens at the weapons: their section's title is the top line shown.
        auto* text = findByText<QPlainTextEdit>(help, QStringLiteral("Справка"));
        ASSERT_NE(text, nullptr);
        // The point (4, 4) lies just inside the top left corner of the visible text, so the block
        // under it is the topmost one in view, wherever the text is scrolled to.
        EXPECT_EQ(text->cursorForPosition(QPoint(4, 4)).block().text(), QStringLiteral("Оружие"));
        EXPECT_FALSE(board()->isEnabled());
        EXPECT_EQ(weapon(), first.data());
        // ...and closing help enables the board under the open weapon window.
        ASSERT_TRUE(click(help, QStringLiteral("ОК")));
        flushDeletes();
        EXPECT_EQ(windowTitled<ui::HelpWindow>(kHelpTitle), nullptr);
        EXPECT_TRUE(board()->isEnabled());
        EXPECT_EQ(weapon(), first.data());

        // Opening the weapon window again disables the board again; it is still the one.
        if (round == 0) {
            openWithButton();
        } else {
            pressCtrlW();
        }
        EXPECT_FALSE(board()->isEnabled());
        EXPECT_EQ(weapon(), first.data());
        // The same pointer alone would not rule out a second window beside it, hence the count.
        EXPECT_EQ(weaponWindows(), 1);
    }
    ASSERT_TRUE(click(weapon(), QStringLiteral("Закрыть &ESC")));
    ASSERT_TRUE(weaponGone());
    EXPECT_TRUE(board()->isEnabled());

    // And a fresh one disables it as well.
    openWithButton();
    EXPECT_FALSE(board()->isEnabled());
    EXPECT_NE(weapon(), first.data());
}

TEST_F(WeaponTest, BehindItTheTurnGoesOnAndKeysDoNotReachTheBoard)
{
    openThree(hasMoved);
    openWithButton();
    EXPECT_TRUE(board()->timerActive(game::Timer::Blink));
    press('6');
    // With the weapon window closed the same key takes the player from column 7 to column 8. Here
    // he stays at 7 and the turn stays with player 0, so the key was not taken as a move.
    EXPECT_EQ(race().racers[0].position, (game::Point{7, 0}));
    EXPECT_EQ(race().current, 0);
}

TEST_F(WeaponTest, ItsTextsAndButtonsFollowWhatThePlayerMayDo)
{
    // arrange changes the race as it is opened; before is then played through the windows. An
    // empty function in a row means that there is nothing to do. The counts are strings because
    // they are compared with the labels' texts.
    const struct {
        const char* when;
        bool realTimePig;
        std::function<void(game::Race&)> arrange;
        std::function<void()> before; // played before the window is opened
        const char* message;
        bool weaponsOn;
        QStringList counts; // lives, shells, mines, pigs, rockets
    } cases[] = {
        {"before the first move", false, {}, {}, kFirstMove, false, {"10", "9", "2", "2", "3"}},
        {"after the first move", false, hasMoved, {}, kChoose, true, {"10", "9", "2", "2", "3"}},
        {"with a weapon armed",
         false,
         hasMoved,
         [this] {
             openWithButton();
             choose(kRocket);
         },
         kChosen,
         false,
         {"10", "9", "2", "2", "3"}},
        {"after a mine was laid",
         false,
         hasMoved,
         [this] {
             // It takes the choice and then a direction key to lay the mine, and the mines drop
             // from 2 to 1. The turn does not pass: the window opened next is still Вася's.
             openWithButton();
             choose(kMine);
             press('6');
         },
         kUsed,
         false,
         {"10", "9", "1", "2", "3"}},
        {"after a mine was laid, with the real-time pig",
         true,
         hasMoved,
         [this] {
             // The same steps as in the row above; only the real-time pig differs, and with it on
             // the weapons are available again.
             openWithButton();
             choose(kMine);
             press('6');
         },
         kChoose,
         true,
         {"10", "9", "1", "2", "3"}},
        {"with some stocks spent",
         false,
         [](game::Race& r) {
             // Only the stocks at 0 turn their buttons off: mines and rockets here, while the 9
             // shells and 2 pigs leave theirs on.
             hasMoved(r);
             r.racers[0].lives = 3;
             r.racers[0].mines = 0;
             r.racers[0].rockets = 0;
         },
         {},
         kChoose,
         true,
         {"3", "9", "0", "2", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        openThree(c.arrange, c.realTimePig);
        if (c.before) {
            c.before();
        }
        openWithButton();
        ui::WeaponWindow* w = weapon();
        EXPECT_TRUE(showsText(w, QStringLiteral("Состояние игрока Вася")));
        // In the order of the counts column: index 2 is the mines and index 4 the rockets, which
        // the button checks below rely on.
        const char* captions[] = {"Количество жизней:", "Количество снарядов для ружья:",
                                  "Количество мин:", "Количество свинов:", "Количество ракет:"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(beside(w, captions[i]), c.counts[i]) << captions[i];
        }
        w->blink();
        EXPECT_EQ(blinkingLine(w)->text(), QString::fromUtf8(c.message));
        if (c.weaponsOn) {
            EXPECT_TRUE(buttonOn(w, kBazooka));
            EXPECT_TRUE(buttonOn(w, kPig));
            EXPECT_EQ(buttonOn(w, kMine), c.counts[2] != QStringLiteral("0"));
            EXPECT_EQ(buttonOn(w, kRocket), c.counts[4] != QStringLiteral("0"));
        } else {
            for (const char* b : kWeaponButtons) {
                EXPECT_FALSE(buttonOn(w, b)) << b;
            }
        }
        EXPECT_TRUE(buttonOn(w, "Закрыть &ESC"));
        EXPECT_EQ(findByText<QAbstractButton>(w, QString::fromUtf8(kMine))->toolTip(),
                  QStringLiteral("Видна только последняя мина"));
        expectShowsTheView();
        // The cases share one fixture object, so the program is taken down by hand to let the next
        // case open a new one.
        program_.reset();
        flushDeletes();
    }
}

TEST_F(WeaponTest, ItsLineShowsTheMessageAfterHalfASecondAndTheMarkBlinks)
{
    openThree(hasMoved);
    openWithButton();
    QLabel* line = blinkingLine(weapon());
    ASSERT_NE(line, nullptr);
    QLabel* mark = findByText<QLabel>(weapon(), QStringLiteral("!"));
    EXPECT_TRUE(line->text().isEmpty());
    EXPECT_TRUE(mark->isVisible());
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(waitUntil([&] { return !line->text().isEmpty(); }, 2000));
    // The clock starts a little after the window was opened, so somewhat less than the nominal 500
    // ms may be measured; 400 leaves room for that. The 2000 of the wait is only an upper limit.
    EXPECT_GE(t.elapsed(), 400);
    EXPECT_EQ(line->text(), QString::fromUtf8(kChoose));
    EXPECT_FALSE(mark->isVisible());
    ASSERT_TRUE(waitUntil([&] { return mark->isVisible(); }, 2000));
    // Still counted from the same start: the second blink is due at about 1000 ms, again with 100
    // to spare.
    EXPECT_GE(t.elapsed(), 900);
}

TEST_F(WeaponTest, EachWeaponButtonArmsItsWeaponAndCloses)
{
    const struct {
        const char* button;
        game::Weapon armed;
        const char* status;
    } cases[] = {
        {kBazooka, game::Weapon::Bazooka, "Игрок стреляет из ружья!"},
        {kMine, game::Weapon::Mine, "Игрок закладывает мину! Берегись!"},
        {kPig, game::Weapon::Pig, "Осторожно! Игрок выпускает Свинью!"},
        {kRocket, game::Weapon::Rocket, "Игрок запускает ракету!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        openThree(hasMoved);
        openWithButton();
        choose(c.button);
        EXPECT_EQ(race().armed, c.armed);
        EXPECT_TRUE(board()->isEnabled());
        EXPECT_TRUE(showsText(board(), QString::fromUtf8(c.status)));
        // The aiming frame lies around the player himself.
        ASSERT_TRUE(state().moveFrame.has_value());
        EXPECT_EQ(*state().moveFrame, race().racers[0].position);
        program_.reset();
        flushDeletes();
    }
}

TEST_F(WeaponTest, EveryWayOfClosingArmsNothingAndKeepsWhatWasArmed)
{
    const struct {
        const char* how;
        std::function<void(QWidget*)> close;
    } ways[] = {
        {"Esc", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Esc on a button",
         [](QWidget* w) {
             auto* b = findByText<QAbstractButton>(w, QStringLiteral("&Информация"));
             // With the focus on a button the key goes to the button first, so this row checks
             // that Esc still reaches the window.
             b->setFocus();
             QTest::keyClick(b, Qt::Key_Escape);
         }},
        {"Закрыть &ESC", [](QWidget* w) { ASSERT_TRUE(click(w, QStringLiteral("Закрыть &ESC"))); }},
        {"close box", [](QWidget* w) { closeBox(w); }},
    };
    for (const auto& w : ways) {
        for (bool armedBefore : {false, true}) {
            SCOPED_TRACE(std::string(w.how) + (armedBefore ? ", a rocket armed before" : ""));
            openThree(hasMoved);
            if (armedBefore) {
                openWithButton();
                choose(kRocket);
            }
            // With a rocket armed the weapon buttons are off in this window, and closing it must
            // not count as cancelling the choice.
            openWithButton();
            w.close(weapon());
            ASSERT_TRUE(weaponGone());
            EXPECT_TRUE(board()->isEnabled());
            EXPECT_TRUE(boxes_.seen().empty());
            if (armedBefore) {
                EXPECT_EQ(race().armed, game::Weapon::Rocket);
                EXPECT_TRUE(showsText(board(), QStringLiteral("Игрок запускает ракету!")));
            } else {
                EXPECT_EQ(race().armed, game::Weapon::None);
                press('6'); // the player moves as usual
                // From column 7 to 8: with nothing armed the key is a plain move, where with a
                // bazooka armed it fires a shell.
                EXPECT_EQ(race().racers[0].position, (game::Point{8, 0}));
            }
            program_.reset();
            flushDeletes();
        }
    }
}

TEST_F(WeaponTest, PreviewShowsThePlayerOfTheChosenRow)
{
    // The second player is out: the roster's second row is the third player.
    openThree([](game::Race& r) {
        r.racers[1].alive = false;
        r.racers[2].shells = 4;
    });
    auto* roster = findByText<QListWidget>(board(), QStringLiteral("Игроки"));
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(roster->count(), 2);
    auto* preview = findByText<QAbstractButton>(board(), QStringLiteral("Свойства игрока"));
    EXPECT_FALSE(preview->isEnabled());
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(roster->viewport(), Qt::LeftButton, {},
                      roster->visualItemRect(roster->item(1)).center());
    ASSERT_TRUE(preview->isEnabled());

    QTest::mouseClick(preview, Qt::LeftButton);
    ASSERT_NE(weapon(), nullptr);
    EXPECT_FALSE(board()->isEnabled());
    EXPECT_TRUE(showsText(weapon(), QStringLiteral("Состояние игрока Коля")));
    EXPECT_EQ(beside(weapon(), "Количество снарядов для ружья:"), QStringLiteral("4"));
    weapon()->blink();
    // The current player has not moved yet, but the line names the preview and not the first move:
    // the preview text wins.
    EXPECT_EQ(blinkingLine(weapon())->text(), QString::fromUtf8(kPreview));
    for (const char* b : kWeaponButtons) {
        EXPECT_FALSE(buttonOn(weapon(), b)) << b;
    }
    expectShowsTheView();

    QTest::keyClick(weapon(), Qt::Key_Escape);
    ASSERT_TRUE(weaponGone());
    EXPECT_TRUE(board()->isEnabled());
    EXPECT_EQ(race().current, 0);
    EXPECT_FALSE(state().preview.has_value());
    EXPECT_TRUE(board()->timerActive(game::Timer::Blink));
    // The current player's own window again.
    openWithButton();
    EXPECT_TRUE(showsText(weapon(), QStringLiteral("Состояние игрока Вася")));
}

TEST_F(WeaponTest, InformationExplainsTheWindowAndLeavesItOpen)
{
    openThree(hasMoved);
    openWithButton();
    QPointer<ui::WeaponWindow> w = weapon();
    ASSERT_TRUE(click(w, QStringLiteral("&Информация")));
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    processFor(10);
    const BoxAnswerer::Seen& box = boxes_.seen()[0];
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.title, QStringLiteral("Krelvox® Бузилки™ Сшибайка"));
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.text,
              QStringLiteral("Это окно содержит информацию о текущем состоянии игрока. Вы можете "
                             "выбрать оружие для дальнейшего его использования. Чтобы получить "
                             "дополнительную информацию об оружии откройте справку."));
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(board()->isEnabled());
}

TEST_F(WeaponTest, TheRaceEndingBehindItClosesIt)
{
    // A shell of the first player flies at the second, who has one life left.
    openThree([](game::Race& r) {
        hasMoved(r);
        // Both stand in row 0, the first player at column 7 and the second at 9, so a shell sent
        // to the right by '6' meets him. With the third player dead, the loss of his last life
        // ends the race.
        r.racers[1].position = {9, 0};
        r.racers[1].lives = 1;
        r.racers[2].alive = false;
    });
    openWithButton();
    choose(kBazooka);
    press('6');
    ASSERT_TRUE(race().shell.has_value());
    openWithButton();
    QPointer<ui::WeaponWindow> w = weapon();
    EXPECT_FALSE(board()->isEnabled());
    tick(game::Timer::Projectile);
    ASSERT_TRUE(waitUntil([&] { return dialog().isVisible(); }));
    EXPECT_EQ(boxes_.texts().last(), QStringLiteral("Выиграл игрок : Вася"));
    flushDeletes();
    // The QPointer turns null only on deletion; a window that was merely hidden would fail here.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(dialog().isEnabled());
}

} // namespace
