// Keys mashed at any moment, boxes answered at random while the timers run: the program must
// neither crash nor lose its way. Reproducible from its seed.
#include "fixture.h"

#include "ui/board/frmWeapon.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <random>

namespace {

// With and without the real-time pig, which lets a pig end a race in the middle of a move.
class MonkeyTest : public ProgramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MonkeyTest, MashedKeysAndRandomAnswersKeepTheGameSound)
{
    // Another seed explores other paths: BUZILKI_MONKEY_SEED=N.
    const uint32_t seed = qEnvironmentVariableIsSet("BUZILKI_MONKEY_SEED")
                              ? qEnvironmentVariableIntValue("BUZILKI_MONKEY_SEED")
                              : 20001809u;
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    boxes_.chooser([&](const QStringList& buttons) { return buttons.at(pick(buttons.size())); });

    start();
    program_->race().RealTimeSwin = GetParam();
    options().opGamers[2]->setChecked(true); // four players
    options().txtW->setText(QStringLiteral("11"));
    options().txtH->setText(QStringLiteral("10"));
    options().chkX->setChecked(true);

    const char keys[] = "123456789 5\r\x1b"
                        "ab";
    const game::Timer ticks[] = {game::Timer::Pause,     game::Timer::BumTimer,
                                 game::Timer::TargTimer, game::Timer::WaitTimer,
                                 game::Timer::SwinTimer, game::Timer::SwinBumTimer,
                                 game::Timer::SwinLock,  game::Timer::NTTimer};
    int races = 0;
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(step);
        if (!program_->boardWindow() || !program_->boardWindow()->isVisible()) {
            // The race is over (or aborted): start the next one.
            ASSERT_TRUE(options().isVisible());
            if (!options().isEnabled()) {
                break;
            }
            QTest::mouseClick(options().cmdStart, Qt::LeftButton);
            ++races;
            continue;
        }
        ui::FrmMain& b = board();
        const game::Race& race = program_->race();
        switch (pick(6)) {
        case 0:
        case 1:
        case 2:
            if (b.isEnabled()) {
                QTest::keyClick(&b, keys[pick(sizeof keys - 1)]);
            }
            break;
        case 3:
            b.onTimerTick(ticks[pick(8)]);
            break;
        case 4:
            if (b.isEnabled() && b.board().state().weaponControlsEnabled) {
                b.openWeaponManager();
                if (ui::FrmWeapon* w = b.weaponManager()) {
                    const char* choices[] = {"cmdBazuka", "cmdBomb", "cmdSwin", "cmdRocket",
                                             "Command1"};
                    auto button = [w](const char* name) {
                        return w->findChild<QPushButton*>(QString::fromLatin1(name));
                    };
                    QPushButton* c = button(choices[pick(5)]);
                    (c && c->isEnabled() ? c : button("Command1"))->click();
                }
            }
            break;
        default:
            if (b.isEnabled()) {
                const char* items[] = {"mnuItemClear", "mnuItemCopyToBuf"};
                b.findChild<QAction*>(QString::fromLatin1(items[pick(2)]))->trigger();
            }
            break;
        }
        waitUntil([] { return false; }, pick(3)); // let the real timers fire now and then

        if (program_->boardWindow() && !board().board().closed()) {
            ASSERT_GE(race.CurG, 1);
            ASSERT_LE(race.CurG, race.NumGamers);
            ASSERT_GE(game::Life(race), 1);
            ASSERT_GE(race.WeaponMode, 0);
            ASSERT_LE(race.WeaponMode, 4);
        }
    }
    EXPECT_GE(races, 1) << "seed " << seed; // the races were really played
    RecordProperty("races", races);
}

INSTANTIATE_TEST_SUITE_P(PigModes, MonkeyTest, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "RealTimePig" : "WaitingPig";
                         });

} // namespace
