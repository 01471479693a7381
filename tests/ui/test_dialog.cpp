// The new-race dialog: what its controls give a race, its name boxes, Enter, full screen.
#include "fixture.h"

namespace {

// Adds nothing to ProgramTest. Its tests set the dialog's controls by their captions, start a race
// with the button or Enter, and compare what the race received.
class DialogTest : public ProgramTest {};

TEST_F(DialogTest, NamesComeFromTheBoxesOrFromThePlayersNumber)
{
    start();
    check(QStringLiteral("3 игрока"), true);
    // Two spaces are a name and are kept as typed; only the empty third box falls back to the
    // player's number.
    type(QStringLiteral("Имя игрока 1"), QStringLiteral("  "));
    type(QStringLiteral("Имя игрока 2"), QStringLiteral("Петя"));
    type(QStringLiteral("Имя игрока 3"), QString());
    type(QStringLiteral("Имя игрока 4"), QStringLiteral("Лишний")); // beyond the players
    type(QStringLiteral("Количество столбцов:"), QStringLiteral("11"));
    type(QStringLiteral("Количество строк:"), QStringLiteral("10"));
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(race().settings.names, (std::vector<std::string>{"  ", "Петя", "Игрок 3"}));
    EXPECT_EQ(race().playerCount(), 3);
    // The last column is 7 more than the number typed, 7 + 11 = 18, while the last row is the
    // number itself.
    EXPECT_EQ(race().settings.lastColumn, 18);
    EXPECT_EQ(race().settings.lastRow, 10);
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(DialogTest, TheOptionsReachTheRace)
{
    const struct {
        const char* box;
        // A pointer to the member the box sets, so that one loop can check the four flags.
        bool game::RaceSettings::*flag;
        bool byDefault;
    } options[] = {
        {"Включить прикольные выражения", &game::RaceSettings::phrases, true},
        {"Включить звук", &game::RaceSettings::sound, true},
        {"Выводить дополнительные сообщения", &game::RaceSettings::extraMessages, false},
        {"Расставить игроков вручную ", &game::RaceSettings::manualPlacement, false},
    };
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "every box flipped" : "as they come");
        start();
        for (const auto& o : options) {
            // Unequal to flipped means the default on the first pass and its opposite on the
            // second: sound, on by default, is asked for as true and then as false.
            check(QString::fromUtf8(o.box), o.byDefault != flipped);
        }
        // Kept out of the table because guidance also decides whether the move-choice frame is
        // shown, which is checked further down.
        check(QStringLiteral("Включить систему наведения"), !flipped);
        type(QStringLiteral("Количество столбцов:"), QStringLiteral("11"));
        type(QStringLiteral("Количество строк:"), QStringLiteral("10"));
        ASSERT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
        ASSERT_NE(board(), nullptr);
        for (const auto& o : options) {
            EXPECT_EQ(race().settings.*o.flag, o.byDefault != flipped) << o.box;
        }
        EXPECT_EQ(race().settings.guidance, !flipped);
        // Manual placement is off by default, so only the flipped pass starts with the players
        // placing themselves.
        EXPECT_EQ(race().placing, flipped);
        if (!flipped) {
            // With guidance the move-choice frame is up around the first player's next node.
            ASSERT_TRUE(state().moveFrame.has_value());
            // Before the first move the next node is the one the player stands on, hence the frame
            // is at his own position.
            EXPECT_EQ(*state().moveFrame, race().racers[0].position);
        }
        program_.reset();
        flushDeletes();
    }
}

TEST_F(DialogTest, WithoutGuidanceNoMoveFrameIsShown)
{
    start();
    check(QStringLiteral("Включить систему наведения"), false);
    startRace();
    EXPECT_FALSE(state().moveFrame.has_value());
    // The first player stays where he is and the pause is ended, so the second check is made on
    // the next player's turn.
    press('5');
    endPause();
    EXPECT_FALSE(state().moveFrame.has_value());
}

TEST_F(DialogTest, ExtraMessagesTakeEffectAtOnceBeforeAnyRace)
{
    start();
    check(QStringLiteral("Выводить дополнительные сообщения"), true);
    // The answer has to be ready before the click, because the click brings up the question.
    boxes_.script({QStringLiteral("Нет")});
    ASSERT_TRUE(click(&dialog(), QStringLiteral("X  Выход")));
    ASSERT_TRUE(waitUntil([&] { return !boxes_.seen().empty(); }));
    EXPECT_EQ(boxes_.seen()[0].text,
              QStringLiteral("Вы уверены, что хотите выйти из игры Жмякалки 2000 Бузилки?"));
    // Leaves time for an exit begun in spite of the "Нет" to hide the dialog.
    processFor(20);
    EXPECT_TRUE(dialog().isVisible());
}

TEST_F(DialogTest, NameBoxesTakeWhatTheSettingsFileCanHold)
{
    start();
    auto* box = findByText<QLineEdit>(&dialog(), QStringLiteral("Имя игрока 5"));
    ASSERT_NE(box, nullptr);
    box->clear();
    box->setFocus();
    for (const QString& ch : {QStringLiteral("Ж"), QStringLiteral("ё"), QStringLiteral("😀"),
                              QStringLiteral("中"), QStringLiteral("a"), QStringLiteral("=")}) {
        // With Key_unknown only the text can tell the box what was typed. The emoji and the
        // Chinese character are not in Windows-1251, the settings file's encoding, and are
        // dropped; the other four stay, the equals sign among them.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, ch, Qt::NoModifier);
    }
    EXPECT_EQ(box->text(), QStringLiteral("Жёa="));
    // Four characters are in the box already, so 16 of the 30 are taken and the rest are refused
    // at the limit of 20.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(box, 'x');
    }
    EXPECT_EQ(box->text().size(), 20);
    // The size boxes take two characters.
    auto* columns = findByText<QLineEdit>(&dialog(), QStringLiteral("Количество столбцов:"));
    columns->clear();
    QTest::keyClicks(columns, "1234");
    EXPECT_EQ(columns->text(), QStringLiteral("12"));
}

TEST_F(DialogTest, EnterStartsARace)
{
    // Enter is tried in a name box and in a size box, each time in a new program.
    for (const char* box : {"Имя игрока 1", "Количество строк:"}) {
        SCOPED_TRACE(box);
        start();
        type(QStringLiteral("Количество столбцов:"), QStringLiteral("11"));
        type(QStringLiteral("Количество строк:"), QStringLiteral("10"));
        auto* edit = findByText<QLineEdit>(&dialog(), QString::fromUtf8(box));
        // A widget gets the keyboard focus only while its window is active, so the dialog is
        // activated before setFocus().
        dialog().activateWindow();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_NE(board(), nullptr);
        EXPECT_TRUE(board()->isVisible());
        EXPECT_FALSE(dialog().isVisible());
        program_.reset();
        flushDeletes();
    }
}

TEST_F(DialogTest, FullScreenGreysOutTheSizeBoxes)
{
    start();
    const QStringList sizeWidgets = {QStringLiteral("Количество строк:"),
                                     QStringLiteral("Количество столбцов:")};
    // Gathers the two boxes and their labels, four widgets in all. One that is not found comes
    // back as null, which is why the count of nulls is checked before any is used.
    auto sizeControls = [&] {
        QWidgetList all;
        for (const QString& t : sizeWidgets) {
            all << findByText<QLineEdit>(&dialog(), t) << findByText<QLabel>(&dialog(), t);
        }
        return all;
    };
    ASSERT_EQ(sizeControls().count(nullptr), 0);
    // Off and on again shows that the controls come back and can be greyed a second time.
    for (bool on : {true, false, true}) {
        check(QStringLiteral("Поле на весь экран"), on);
        for (QWidget* w : sizeControls()) {
            EXPECT_EQ(w->isEnabled(), !on) << w->metaObject()->className();
        }
    }
}

} // namespace

namespace {

// The dialog hands over one value, and takes it back whole: every setting away from its
// default comes back as it was set, the field dialog's choices included.
TEST_F(DialogTest, ItsSettingsAreOneValueThatComesBackWhole)
{
    start();
    files::Settings s;
    s.playerCount = 5;
    for (int i = 0; i < 8; ++i) {
        s.names[i] = QStringLiteral("Имя %1").arg(i + 1);
        // Odd indices are the second, fourth, sixth and eighth seats. With five players the race
        // takes the first five only: false, true, false, true, false.
        s.computer[i] = i % 2 == 1;
    }
    s.columns = QStringLiteral("31");
    s.rows = QStringLiteral("17");
    s.fullScreen = true;
    s.phrases = false;
    s.manualPlacement = true;
    s.guidance = false;
    s.sound = false;
    s.extraMessages = true;
    s.field = true;
    s.largeField = false;
    s.verticalField = true;
    s.hatchedField = true;
    s.realTimePig = true;
    s.scale = 150;
    s.computerLevel = 2;
    // This holds as soon as one setting differs, so a setting added to files::Settings needs its
    // own non-default value above to be covered by the round trip.
    ASSERT_NE(s, files::Settings{}) << "every setting away from its default";
    dialog().applySettings(s);
    EXPECT_EQ(dialog().settings(), s);

    // And the race it starts has them.
    ASSERT_TRUE(click(&dialog(), QStringLiteral("Новая гонка!")));
    ASSERT_NE(board(), nullptr);
    const game::RaceSettings& r = race().settings;
    EXPECT_EQ(r.names, (std::vector<std::string>{"Имя 1", "Имя 2", "Имя 3", "Имя 4", "Имя 5"}));
    EXPECT_EQ(r.computer, (std::vector<bool>{false, true, false, true, false}));
    // The values stand in the order field, large, vertical, hatched, as set above.
    EXPECT_EQ(r.field, (game::FieldSettings{true, false, true, true}));
    EXPECT_TRUE(r.realTimePig);
    EXPECT_TRUE(r.manualPlacement);
    EXPECT_FALSE(r.phrases || r.guidance || r.sound);
    EXPECT_TRUE(r.extraMessages);
    // The dialog keeps the level as a number and the race as an enumerator: 2 becomes Master.
    EXPECT_EQ(r.computerLevel, game::ComputerLevel::Master);
}

} // namespace
