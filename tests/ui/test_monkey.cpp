// Keys mashed at any moment, buttons and menus clicked, boxes answered at random and timers
// fired while they are open: the program must neither crash nor lose its way. Every run is
// reproducible from its seed, with and without the real-time pig, both in one process.
//   BUZILKI_MONKEY_SEEDS=N  seeds per mode (a few by default)
//   BUZILKI_MONKEY_SEED=S   the first seed
//   BUZILKI_MONKEY_STEPS=K  steps per seed
#include "fixture.h"

#include "ui/board/weaponwindow.h"
#include "ui/setup/aboutbox.h"
#include "ui/setup/fielddialog.h"
#include "ui/setup/helpwindow.h"

#include <QListWidget>

#include <random>

namespace {

// An unset, unparsable, zero or negative value gives the fallback, so a mistyped setting can't
// quietly turn the test into a run of no steps.
int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Windows that exist but are hidden are left out, so the size of the list is the number on screen.
// Ask again after each event rather than keeping the result, as an event may close or delete a
// window.
template <typename W> QList<W*> shown()
{
    QList<W*> out;
    for (QWidget* w : programWindows()) {
        if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible()) {
            out << typed;
        }
    }
    return out;
}

class MonkeyTest : public ProgramTest {
  protected:
    // Gives 0 to n - 1, so n must be at least 1. The choices of steps and box answers all draw
    // from rng_: one draw added, dropped or moved changes everything after it for the same seed.
    // The distribution's algorithm is left to the standard library, so a seed repeats only with
    // the same one.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // True once in inN calls on average: chance(40) is one step in forty.
    bool chance(int inN) { return pick(inN) == 0; }

    // Clicks one of the enabled, visible buttons of a window, except those named.
    bool clickSome(QWidget* window, const QStringList& except = {})
    {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // The exclusion compares the whole text, mnemonic ampersand included, so the names
            // must be given exactly as the button has them.
            if (b->isEnabled() && b->isVisibleTo(window) && !except.contains(b->text())) {
                buttons << b;
            }
        }
        if (buttons.isEmpty()) {
            return false;
        }
        QAbstractButton* b = buttons[pick(buttons.size())];
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        return true;
    }

    void setRealTimePig(bool on)
    {
        ASSERT_TRUE(click(&dialog(), QStringLiteral("Дополнительно")));
        auto* field = shown<ui::FieldDialog>().value(0);
        ASSERT_NE(field, nullptr);
        auto* box = findByText<QAbstractButton>(
            field, QStringLiteral("Включить бета-версию технологии реального времени (для Свина)"));
        ASSERT_NE(box, nullptr);
        // A click toggles the box, so it is clicked only when its state differs from the one
        // wanted.
        if (box->isChecked() != on) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
        ASSERT_TRUE(click(field, QStringLiteral("OK")));
        flushDeletes();
    }

    void onDialog()
    {
        if (!dialog().isEnabled()) {
            return; // help or the field dialog is up: something else gets closed
        }
        // Cases 0 to 4 get one draw in nine each; 5 to 8 fall to the default, so four draws in
        // nine ask for a new race and the run soon gets to a board.
        switch (pick(9)) {
        case 0: {
            const char* counts[] = {"2 игрока", "3 игрока", "4 игрока", "8 игроков"};
            check(QString::fromUtf8(counts[pick(4)]), true);
            break;
        }
        case 1: {
            const char* boxes[] = {"Включить прикольные выражения", "Расставить игроков вручную ",
                                   "Включить систему наведения", "Включить магнитное поле",
                                   "Выводить дополнительные сообщения"};
            auto* b = findByText<QAbstractButton>(&dialog(), QString::fromUtf8(boxes[pick(5)]));
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case 2:
            click(&dialog(), QStringLiteral("?  Помощь"));
            break;
        case 3:
            click(&dialog(), QStringLiteral("Дополнительно"));
            break;
        case 4:
            // A seat handed to the computer, or back to a person.
            if (auto* seat = findByText<QAbstractButton>(
                    &dialog(), QStringLiteral("Компьютер %1").arg(1 + pick(4)))) {
                QTest::mouseClick(seat, Qt::LeftButton);
            }
            break;
        default:
            // Counted only when click() reports success; run() relies on this count to know that
            // races were begun.
            if (click(&dialog(), QStringLiteral("Новая гонка!"))) {
                ++starts_;
            }
            break;
        }
    }

    void onBoard(ui::BoardWindow* b)
    {
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the a and b would become part of \x1b. Of the 24 keys 19 are digits, so moves
        // far outnumber Enter, Escape and the rest.
        static const char keys[] = "123456789123456789 5\r\x1b"
                                   "ab";
        switch (pick(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (b->isEnabled()) {
                // sizeof counts the closing zero too, 25 in all; less one, pick() gives 0 to 23
                // and never sends the zero.
                QTest::keyClick(b, keys[pick(sizeof keys - 1)]);
            }
            break;
        case 4:
        case 5:
            // Fired whether or not the board is enabled, unlike the keys: timers don't wait for
            // the user. The cast needs the timers to be numbered from 0 to kTimerCount - 1.
            b->fireTimer(static_cast<game::Timer>(pick(game::kTimerCount)));
            break;
        case 6:
            if (b->isEnabled()) {
                if (chance(2)) {
                    click(b, QStringLiteral("Оружие игрока CTRL+W"));
                } else if (QAction* item = menuItem(b, QStringLiteral("Выбрать оружие"));
                           item->isEnabled()) {
                    item->trigger();
                }
            }
            break;
        case 7:
            // The click goes to the weapon window, so the board's own enabled state isn't asked.
            if (auto* w = b->weaponWindow(); w && w->isVisible()) {
                clickSome(w);
            }
            break;
        case 8:
            if (b->isEnabled()) {
                const char* items[] = {"Очистить следы", "Скопировать поле в буффер", "З&акрыть",
                                       "&Содержание", "О программе..."};
                if (QAction* item = menuItem(b, QString::fromUtf8(items[pick(5)]));
                    item->isEnabled()) {
                    item->trigger();
                }
            }
            break;
        case 9:
            if (b->isEnabled()) {
                auto* roster = findByText<QListWidget>(b, QStringLiteral("Игроки"));
                // An empty roster would mean pick(0), which has no valid result.
                if (roster->count() > 0) {
                    // The click goes to the viewport because visualItemRect() gives viewport
                    // coordinates, not those of the list widget.
                    QTest::mouseClick(
                        roster->viewport(), Qt::LeftButton, {},
                        roster->visualItemRect(roster->item(pick(roster->count()))).center());
                }
                click(b, QStringLiteral("Свойства игрока"));
            }
            break;
        case 10:
            // One draw in 12 and then one in 8 makes about one board step in 96, so most races get
            // time to develop.
            if (chance(8)) {
                closeBox(b); // the window's own close box, now and then
            }
            break;
        default:
            break;
        }
    }

    // Help, about and weapon windows are closed now and then, each its own way.
    void closeSomeWindow()
    {
        QWidgetList open;
        for (QWidget* w : programWindows()) {
            // The board and the main dialog are left out on purpose: they have their own steps in
            // onBoard() and onDialog().
            if (w->isVisible() &&
                (qobject_cast<ui::HelpWindow*>(w) || qobject_cast<ui::AboutBox*>(w) ||
                 qobject_cast<ui::WeaponWindow*>(w) || qobject_cast<ui::FieldDialog*>(w))) {
                open << w;
            }
        }
        if (open.isEmpty()) {
            return;
        }
        QWidget* w = open[pick(open.size())];
        if (chance(2)) {
            closeBox(w);
        } else {
            // The real-time switch stays as the run set it.
            clickSome(w, {QStringLiteral("&Справка"), QStringLiteral("&Информация"),
                          QStringLiteral(
                              "Включить бета-версию технологии реального времени (для Свина)")});
        }
    }

    // What must hold between any two events.
    void checkSound()
    {
        ui::BoardWindow* b = board();
        const bool helpOpen = !shown<ui::HelpWindow>().isEmpty();
        ASSERT_LE(shown<ui::HelpWindow>().size(), 1);
        ASSERT_LE(shown<ui::AboutBox>().size(), 1);
        ASSERT_LE(shown<ui::WeaponWindow>().size(), 1);
        // With no board, or one whose race is closed, there is no turn to check.
        if (b && !b->board().closed()) {
            const game::Race& r = b->board().race();
            // The current player is an index from 0: with four players it must be 0 to 3.
            ASSERT_GE(r.current, 0);
            ASSERT_LT(r.current, r.playerCount());
            ASSERT_GE(r.aliveCount(), 1);
            // A disabled board takes no input, so some visible window must be there whose closing
            // can free it; otherwise the player would be stuck.
            if (b->isVisible() && !b->isEnabled()) {
                ASSERT_TRUE(helpOpen || !shown<ui::WeaponWindow>().isEmpty())
                    << "the board waits for no window";
            }
        }
        if (dialog().isVisible() && !dialog().isEnabled()) {
            ASSERT_TRUE(helpOpen || !shown<ui::FieldDialog>().isEmpty())
                << "the dialog waits for no window";
        }
        // The user must always have something to act on: a visible board or, failing that, the
        // dialog.
        if (!b || !b->isVisible()) {
            ASSERT_TRUE(dialog().isVisible()) << "no race and no dialog";
        }
    }

    void run(uint32_t seed, bool realTimePig, int steps)
    {
        // Both generators, the monkey's own and the fixture's, are set before start(), so nothing
        // drawn by an earlier run carries over into this one.
        rng_.seed(seed);
        random_ = game::Random(seed);
        boxes_.hold(false);
        // Answers draw from the same rng_ as the steps, so they are part of the sequence the seed
        // repeats.
        boxes_.chooser(
            [this](const QStringList& buttons) { return buttons.at(pick(buttons.size())); });
        start();
        setRealTimePig(realTimePig);
        check(QStringLiteral("4 игрока"), true);
        type(QStringLiteral("Количество столбцов:"), QStringLiteral("11"));
        type(QStringLiteral("Количество строк:"), QStringLiteral("10"));
        check(QStringLiteral("Включить прикольные выражения"), true);
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            // Asked anew at each step, since an earlier one may have closed the board or started
            // another.
            ui::BoardWindow* b = board();
            // Holding starts in about one step in 60 (1/40 times 2/3). Release comes with about
            // one chance in six per step, so a box stays open for some six steps on average.
            if (chance(40)) {
                boxes_.hold(!chance(3)); // boxes left open for a while, timers going on
            } else if (chance(6)) {
                boxes_.hold(false);
            }
            if (BoxAnswerer::open()) {
                // A box takes every key and click; the timers go on.
                if (b && chance(2)) {
                    b->fireTimer(static_cast<game::Timer>(pick(game::kTimerCount)));
                }
            } else if (chance(10)) {
                closeSomeWindow();
            } else if (b && b->isVisible()) {
                onBoard(b);
            } else if (dialog().isVisible()) {
                onDialog();
            }
            processFor(pick(3)); // the real timers fire now and then
            checkSound();
            // A failed ASSERT leaves only the function it stands in, so the loop has to look for
            // the failure itself.
            if (HasFatalFailure()) {
                return;
            }
        }
        // Boxes still held must be answered and gone before the program is destroyed below.
        boxes_.hold(false);
        ASSERT_TRUE(waitUntil([] { return BoxAnswerer::open() == nullptr; }));
        // A run that never left the dialog would pass every other check while testing no race.
        ASSERT_TRUE(starts_ >= 1) << "the races were really played";
        program_.reset();
        flushDeletes();
        EXPECT_TRUE(programWindows().isEmpty());
    }

    std::mt19937 rng_;
    int starts_ = 0;
};

TEST_F(MonkeyTest, MashedKeysRandomClicksAndAnswersKeepTheGameSound)
{
    const int seeds = fromEnvironment("BUZILKI_MONKEY_SEEDS", 3);
    const int steps = fromEnvironment("BUZILKI_MONKEY_STEPS", 600);
    // With the defaults the seeds are 20001809, 20001810 and 20001811, each played in both modes:
    // six runs of 600 steps.
    const uint32_t first = static_cast<uint32_t>(fromEnvironment("BUZILKI_MONKEY_SEED", 20001809));
    int races = 0;
    for (bool realTimePig : {false, true}) {
        for (int k = 0; k < seeds; ++k) {
            const uint32_t seed = first + static_cast<uint32_t>(k);
            const char* mode = realTimePig ? "with the real-time pig" : "without the real-time pig";
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << mode
                                            << " (again with BUZILKI_MONKEY_SEED=" << seed
                                            << " BUZILKI_MONKEY_SEEDS=1)");
            starts_ = 0;
            run(seed, realTimePig, steps);
            races += starts_;
            // Stops at the first bad seed. HasFailure() also sees the EXPECT at the end of run(),
            // which HasFatalFailure() would miss.
            if (HasFailure()) {
                return;
            }
        }
    }
    // Goes into the test report, where a sudden drop in races would show that the monkey no longer
    // gets far.
    RecordProperty("races", races);
}

} // namespace
