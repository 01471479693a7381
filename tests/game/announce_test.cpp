// The roster and the caption, the taunts and phrases, and the kill and win announcements.
#include "racehelpers.h"

#include "game/texts.h"

using namespace game;
using namespace gametest;

namespace {

// Shared start of every expected caption; the head counts are appended to it, so a change of title
// is made here alone.
const std::string kTitle = "Krelvox® Бузилки™ Сшибайка";

// Both counts are passed separately instead of deriving one from the other, so a test states each.
// For example headCount(3, 1) ends in "число играющих: 3, число погибших: 1".
std::string headCount(int playing, int dead)
{
    return kTitle + " - число играющих: " + std::to_string(playing) +
           ", число погибших: " + std::to_string(dead);
}

TEST(Texts, EliminationPhrases)
{
    // Straight after the name, as the game has always said them.
    const std::array<std::string, 8> expected = {
        " канул в Лету.",          " чистяк сгинул!",
        " чман заработал!",        "-неудачник.",
        ", забить Свина!",         ", на кого чман точишь?",
        ", горшок ему на голову!", ", так тебе и надо!",
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        // Each phrase brings its own leading space or punctuation, so the expected text is a bare
        // concatenation: "Мики" + "-неудачник." must give "Мики-неудачник." with no space added.
        EXPECT_EQ(Text::of(kEliminationPhrases[i], std::string("Мики")), "Мики" + expected[i]) << i;
    }
}

TEST(Texts, TauntsForEachDraw)
{
    const std::string expected[8] = {
        "Мики забивает на всех!",
        "Мики пошел мочить(ся)",
        "Мики, забей свина!",
        "Идет Мики! Берегись!",
        "Куда прешь, Мики?",
        "Мики, передай следующему чман!",
        "Осторожно! Мики бросает горшки!",
        "Хрымзич рядом....", // no name
    };
    // Rolls count from 1 and the array from 0, hence roll - 1. The text for roll 8 ignores the
    // name passed in.
    for (int roll = 1; roll <= 8; ++roll) {
        EXPECT_EQ(taunt(roll, "Мики"), expected[roll - 1]) << roll;
    }
}

class Announce : public RaceTest {};

TEST_F(Announce, RosterAndCaptionAfterEliminations)
{
    // Players are indexed from 0 here: 1 is Боря, 2 is Вера, 3 is Гоша. The mine at (21, 11)
    // touches Вера at (20, 10) diagonally and is far from the ramming at (8, 0), so one move gives
    // a wound and a kill that don't mix.
    startRace(smallRace(4), [](Race& r) {
        put(r, 1, {8, 0});
        put(r, 2, {20, 10});
        layMine(r, 3, 0, {21, 11}); // next to Вера only
    });
    EXPECT_EQ(view().caption, headCount(4, 0));
    EXPECT_EQ(view().roster,
              (std::vector<RosterRow>{
                  {"Аня (10)", 0}, {"Боря (10)", 1}, {"Вера (10)", 2}, {"Гоша (10)", 3}}));

    key('6'); // Аня rams Боря; the mine wounds Вера
    // The order matters: the mine's wound is reported before the kill by ramming.
    EXPECT_EQ(answerAll(), (std::vector<std::string>{hitText("Вера"), killText("Боря")}));

    // The wounded Вера still counts as playing; only Боря moves to the second number.
    EXPECT_EQ(view().caption, headCount(3, 1));
    // once Боря is gone, row 1 shows Вера
    EXPECT_EQ(view().roster,
              (std::vector<RosterRow>{{"Аня (10)", 0}, {"Вера (5)", 2}, {"Гоша (10)", 3}}));

    // Row 1 now stands for player 2, so this choice tells a row number from a player number: code
    // that used the row as the player would preview the dead Боря.
    board->handle(game::RosterRowChosen{1});
    EXPECT_TRUE(view().previewEnabled);
    ASSERT_TRUE(board->handle(game::PreviewAsked{}));
    EXPECT_TRUE(state().weaponWindowShown);
    EXPECT_EQ(state().preview, view().roster[1].player);
    EXPECT_EQ(board->weaponWindowView().frameCaption, "Состояние игрока Вера");
    EXPECT_EQ(board->weaponWindowView().lives, 5);
    board->handle(game::WeaponWindowClosed{});

    // Rows run from 0 to 2, so 3 is just past the end. An impossible row drops the earlier
    // selection of row 1 instead of leaving it in place.
    board->handle(game::RosterRowChosen{3}); // there are three rows now
    EXPECT_FALSE(state().rosterSelection.has_value());
    EXPECT_FALSE(view().previewEnabled);
}

TEST_F(Announce, WhenNobodyIsLeftTheRosterIsEmpty)
{
    // Боря is dead before the first move, so Аня's crash takes the count from one to zero and no
    // winner remains.
    startRace(smallRace(2), [](Race& r) { r.racers[1].alive = false; });
    key('7'); // Аня crashes
    answerAll();
    // The board closes even without a winner. The view is still read afterwards and must show the
    // final counts.
    ASSERT_TRUE(board->closed());
    EXPECT_TRUE(view().roster.empty());
    EXPECT_EQ(view().caption, headCount(0, 2));
}

TEST_F(Announce, TheRosterSelectionIsClearedWhenTheRosterIsRebuilt)
{
    // at the end of a move
    startRace(smallRace(3));
    // The row chosen is still valid after the move, as nobody dies, so the selection is lost
    // through the rebuilding alone.
    board->handle(game::RosterRowChosen{2});
    ASSERT_TRUE(view().previewEnabled);
    key('6');
    EXPECT_FALSE(state().rosterSelection.has_value());
    EXPECT_FALSE(view().previewEnabled);

    // when a player is rammed, before the kill is announced
    restart(smallRace(3), [](Race& r) { put(r, 1, {8, 0}); });
    board->handle(game::RosterRowChosen{1});
    key('6');
    // The box is left unanswered on purpose: the checks below see the state while the kill is
    // being announced, when the roster has already been rebuilt without Боря.
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, killText("Боря"));
    EXPECT_FALSE(state().rosterSelection.has_value());
    EXPECT_FALSE(view().previewEnabled);
    EXPECT_EQ(view().roster, (std::vector<RosterRow>{{"Аня (10)", 0}, {"Вера (10)", 2}}));
}

TEST_F(Announce, TheWinnerIsWhoeverIsLeft)
{
    // One row of the table: arrange sets up the race, one key is pressed, and boxes lists in order
    // the texts that must appear until the race closes.
    struct Case {
        const char* what;
        int players;
        std::function<void(Race&)> arrange;
        bool pig; // the mover launches a pig onto his own node instead of moving
        int key;
        std::vector<std::string> boxes; // "~name": a phrase about that player
        std::string winner;
    };
    const Case cases[] = {
        {"the player who rammed",
         2,
         [](Race& r) {
             put(r, 1, {8, 0});
         },
         false,
         '6',
         {killText("Боря"), "~Боря", winText("Аня")},
         "Аня"},
        {"the player who rammed, not the first",
         3,
         [](Race& r) {
             // Боря is out from the start, so Вера's ramming of Аня is the last kill, and the
             // winner is neither the first player nor the next in turn.
             r.racers[1].alive = false;
             r.current = 2;
             put(r, 2, {10, 10});
             put(r, 0, {11, 10});
         },
         false,
         '6',
         {killText("Аня"), "~Аня", winText("Вера")},
         "Вера"},
        {"another player when the one who rammed died of a mine in the same move",
         3,
         [](Race& r) {
             // Аня steps to (14, 10), next to the mine at (15, 10). The mine takes 5 lives, which
             // is all she has, while Боря only drops from 10 to 5 and then dies of the ramming.
             // Вера, who did not move, is left.
             r.racers[0].lives = 5;
             put(r, 0, {13, 10});
             put(r, 1, {14, 10});
             layMine(r, 2, 0, {15, 10});
         },
         false,
         '6',
         {hitText("Аня"), kFatalText, hitText("Боря"), killText("Боря"), "~Боря", winText("Вера")},
         "Вера"},
        {"the other player when his own pig kills the launcher",
         2,
         [](Race& r) {
             r.racers[0].lives = 4;
             r.racers[0].moved = true;
             put(r, 0, {15, 10});
         },
         true,
         '5',
         {killText("Аня"), "~Аня", winText("Боря")},
         "Боря"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceSettings s = smallRace(c.players);
        // With phrases on, a kill box is followed by a phrase picked from several, which is why
        // the table marks it with "~" instead of fixing its text.
        s.phrases = true;
        // The sounds, closes and boxes are checked as totals for a single case, so each case has
        // to begin from a fresh race and empty records.
        restart(s, c.arrange);

        if (c.pig) {
            launchPig(c.key);
            // The pig acts on its timer step, not at the key press, so one tick is needed before
            // any box can be expected.
            ASSERT_TRUE(tick(Timer::PigStep));
        } else {
            key(c.key);
        }
        std::string status;
        while (boxOpen()) {
            // rfind with position 0 matches only at the start, so this means "begins with". The
            // status line is read while the win box is open; if that box never comes, status stays
            // empty and the check after the loop fails.
            if (russian(topBox().text).rfind("Выиграл", 0) == 0) {
                EXPECT_EQ(topBox().icon, Icon::Exclamation);
                status = russian(state().statusLine);
            }
            answer();
        }

        const std::vector<std::string> texts = shownTexts();
        // Must stop the case on a mismatch, since the loop below uses one index for texts, boxes
        // and host.shown.
        ASSERT_EQ(texts.size(), c.boxes.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            if (c.boxes[i][0] == '~') {
                EXPECT_TRUE(isPhraseFor(texts[i], c.boxes[i].substr(1))) << texts[i];
                EXPECT_EQ(host.shown[i].icon, Icon::None);
            } else {
                EXPECT_EQ(texts[i], c.boxes[i]);
            }
        }
        EXPECT_EQ(status, "Поздравления игроку " + c.winner);
        EXPECT_EQ(host.winSounds, 1);
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        // Every case ends with one survivor, so the dead are all the others, including a player
        // who was dead at the start.
        EXPECT_EQ(view().caption, headCount(1, c.players - 1));
    }
}

// The sound starts as the win is announced, before its box; without sound nothing plays, and
// only a win plays it.
TEST_F(Announce, TheWinSound)
{
    struct Case {
        const char* what;
        int players;
        std::function<void(Race&)> arrange; // Аня on (7, 0) presses 6 or 7
        int key;
        bool win;
    };
    const Case cases[] = {
        {"a win at the end of a move", 2, [](Race&) {}, '7', true},
        {"a win announced with the kill", 2,
         [](Race& r) {
             put(r, 1, {8, 0});
         },
         '6', true},
        {"a kill with three players", 3,
         [](Race& r) {
             // Two players remain after this kill, so the race goes on without a win.
             put(r, 1, {8, 0});
         },
         '6', false},
        {"nobody left", 2, [](Race& r) { r.racers[1].alive = false; }, '7', false},
    };
    for (const Case& c : cases) {
        for (bool sound : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (sound ? ", sound on" : ", sound off"));
            RaceSettings s = smallRace(c.players);
            s.sound = sound;
            // Аня is placed first, then the case adds its own changes, so arrange may rely on her
            // being on (7, 0).
            restart(s, [&](Race& r) {
                put(r, 0, {7, 0});
                c.arrange(r);
            });

            key(c.key);
            // -1 means that no win box was seen. This tells "no win" (-1) from "a win with the
            // sound off" (0), which a plain count could not.
            int soundsWhileTheWinBoxIsOpen = -1;
            while (boxOpen()) {
                if (russian(topBox().text).rfind("Выиграл", 0) == 0) {
                    soundsWhileTheWinBoxIsOpen = host.winSounds;
                }
                answer();
            }

            // Read as (c.win && sound) ? 1 : 0, because && binds tighter than the conditional.
            const int expected = c.win && sound ? 1 : 0;
            EXPECT_EQ(host.winSounds, expected);
            EXPECT_EQ(soundsWhileTheWinBoxIsOpen, c.win ? expected : -1);
        }
    }
}

} // namespace
