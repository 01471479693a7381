// What the board window's caption, information panel and roster show, made from the state.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

class View : public TurnTest {
  protected:
    struct Seen {
        std::string box; // the box on top, or "" once none is open
        BoardView view;
    };

    // Answers the boxes one by one and notes what the window shows under each, and after.
    std::vector<Seen> seenUnderTheBoxes()
    {
        std::vector<Seen> seen;
        for (int guard = 0; guard < 20 && boxOpen(); ++guard) {
            seen.push_back({russian(topBox().text), view()});
            answer(topBox().buttons == Buttons::YesNo ? Answer::No : Answer::Ok);
        }
        seen.push_back({"", view()});
        return seen;
    }

    static std::vector<std::string> rows(const BoardView& v)
    {
        std::vector<std::string> out;
        for (const RosterRow& r : v.roster) {
            out.push_back(r.text);
        }
        return out;
    }

    static void expectNoCountBelowZero(const std::vector<Seen>& seen)
    {
        for (const Seen& s : seen) {
            EXPECT_EQ(s.view.panelLives.find('-'), std::string::npos) << s.box;
            for (const RosterRow& r : s.view.roster) {
                EXPECT_EQ(r.text.find("(-"), std::string::npos) << s.box;
            }
        }
    }

    void startArmed(const std::function<void(Race&)>& arrange)
    {
        startRace(smallRace(3), [&](Race& r) {
            for (Racer& racer : r.racers) {
                racer.moved = true;
            }
            arrange(r);
        });
    }
};

const std::string kTitle = "Krelvox® Бузилки™ Сшибайка";

std::string headCount(int playing, int dead)
{
    return kTitle + " - число играющих: " + std::to_string(playing) +
           ", число погибших: " + std::to_string(dead);
}

// Under a crash's box the crashed player is still listed and counted: the roster is rebuilt
// at the end of the move.
TEST_F(View, ACrashShowsInTheRosterAtTheEndOfTheMove)
{
    startRace(smallRace(3), [](Race& r) { put(r, 0, {7, 5}); });
    key('4');
    const std::vector<Seen> seen = seenUnderTheBoxes();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].box, "Внимание ! Игрок Аня врезался!.");
    EXPECT_EQ(seen[0].view.caption, headCount(3, 0));
    EXPECT_EQ(rows(seen[0].view), (std::vector<std::string>{"Аня (10)", "Боря (10)", "Вера (10)"}));
    EXPECT_EQ(seen[1].view.caption, headCount(2, 1));
    EXPECT_EQ(rows(seen[1].view), (std::vector<std::string>{"Боря (10)", "Вера (10)"}));
}

// A mine's wounds show at the end of the move, and the panel keeps the lives its player had
// when his turn began: no "-2" while his fatal wound is announced.
TEST_F(View, AFatalMineShowsAtTheEndOfTheMoveAndThePanelAtTheNextTurn)
{
    startRace(smallRace(3), [](Race& r) {
        put(r, 0, {10, 10});
        put(r, 2, {12, 10});
        r.racers[0].lives = 3;
        r.racers[1].laidMines[0] = Point{11, 10}; // Аня and Вера are both next to it
    });
    EXPECT_EQ(view().panelLives, "3");
    key('5');
    const std::vector<Seen> seen = seenUnderTheBoxes();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].box, "... ранение оказалось смертельным...");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(seen[i].box);
        EXPECT_EQ(seen[i].view.panelName, "Аня");
        EXPECT_EQ(seen[i].view.panelLives, "3");
        EXPECT_EQ(seen[i].view.caption, headCount(3, 0));
        EXPECT_EQ(rows(seen[i].view),
                  (std::vector<std::string>{"Аня (3)", "Боря (10)", "Вера (10)"}));
    }
    EXPECT_EQ(seen[3].view.caption, headCount(2, 1));
    EXPECT_EQ(rows(seen[3].view), (std::vector<std::string>{"Боря (10)", "Вера (5)"}));
    EXPECT_EQ(seen[3].view.panelLives, "3") << "the panel changes when the next turn begins";
    endPause();
    EXPECT_EQ(view().panelName, "Боря");
    EXPECT_EQ(view().panelLives, "10");
    expectNoCountBelowZero(seen);
}

// A shot's hit rebuilds the roster at once, its kill again before the kill is announced.
TEST_F(View, AShotsHitAndKillShowAtOnce)
{
    struct Case {
        const char* what;
        Weapon weapon;
        int key;
        Point target;
        std::string note;
    };
    const Case cases[] = {
        {"shell",
         Weapon::Bazooka,
         '6',
         {12, 10},
         "Уведомление.\r\nВ результате артобстрела был подбит игрок Боря...."},
        {"rocket",
         Weapon::Rocket,
         '9',
         {11, 8},
         "Уведомление.\r\nВ результате ракетно-бомбового удара был подбит игрок Боря...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startArmed([&](Race& r) {
            put(r, 0, {10, 10});
            put(r, 1, c.target);
            r.racers[1].lives = 1;
        });
        board->handle(game::WeaponChosen{c.weapon});
        key(c.key);
        while (tick(Timer::Projectile)) {
        }
        const std::vector<Seen> seen = seenUnderTheBoxes();
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen[0].box, c.note);
        EXPECT_EQ(seen[0].view.caption, headCount(3, 0));
        // The rocket takes two of his one life: the roster shows no count below nothing.
        EXPECT_EQ(rows(seen[0].view),
                  (std::vector<std::string>{"Аня (10)", "Боря (0)", "Вера (10)"}));
        EXPECT_EQ(seen[2].box, "Внимание! Забит игрок Боря!");
        EXPECT_EQ(seen[2].view.caption, headCount(2, 1));
        EXPECT_EQ(rows(seen[2].view), (std::vector<std::string>{"Аня (10)", "Вера (10)"}));
        expectNoCountBelowZero(seen);
    }
}

TEST_F(View, BeforeTheBoardIsPrepared)
{
    board = std::make_unique<Board>(newRace(smallRace(3)), host, 1);
    EXPECT_EQ(state().phase, BoardPhase::Preparing);
    EXPECT_EQ(state().statusLine, "Инициализация...");
    const BoardView v = view();
    EXPECT_EQ(v.caption, "Бузилки");
    EXPECT_EQ(v.panelName, "Игрок");
    EXPECT_EQ(v.panelLives, "10");
    EXPECT_TRUE(v.roster.empty());
    EXPECT_FALSE(v.previewEnabled);
}

TEST_F(View, DuringARace)
{
    startRace(smallRace(3), [](Race& r) {
        r.racers[1].alive = false;
        r.racers[2].lives = 4;
    });
    const BoardView v = view();
    EXPECT_EQ(v.caption, "Krelvox® Бузилки™ Сшибайка - число играющих: 2, число погибших: 1");
    EXPECT_EQ(v.roster, (std::vector<RosterRow>{{"Аня (10)", 0}, {"Вера (4)", 2}}));
    EXPECT_EQ(v.panelName, "Аня");
    EXPECT_EQ(v.panelLives, "10");
    EXPECT_FALSE(v.previewEnabled);

    board->handle(game::RosterRowChosen{1});
    EXPECT_TRUE(view().previewEnabled);
    board->handle(game::RosterRowChosen{2}); // no third living player
    EXPECT_FALSE(view().previewEnabled);
}

TEST_F(View, ThePlacementCaptionsCarryTwoProductNames)
{
    RaceSettings s = smallRace(3);
    s.manualPlacement = true;
    startRace(s);
    const std::vector<std::string> expected = {
        "Бузилки", // while the announcement is read
        "Бузилки",
        "Krelvox Бузилки Сшибайка - расположение игрока: Аня",
        // while "Позиция игрока Аня определена." waits, then once it is answered
        "Krelvox Бузилки Сшибайка - расположение игрока: Аня",
        "Krelvox Вжухалки 2000 - расположение игрока: Боря",
        "Krelvox Вжухалки 2000 - расположение игрока: Боря",
        "Krelvox Вжухалки 2000 - расположение игрока: Вера",
    };
    std::vector<std::string> captions;
    captions.push_back(russian(view().caption));
    answer();
    captions.push_back(russian(view().caption));
    answer();
    captions.push_back(russian(view().caption));
    for (int player = 0; player < 2; ++player) {
        key('3');
        key(kEnter);
        EXPECT_EQ(russian(topBox().text).rfind("Позиция игрока ", 0), 0u) << topBox().text;
        captions.push_back(russian(view().caption));
        answer();
        captions.push_back(russian(view().caption));
    }
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(view().panelName, "Аня");
    EXPECT_TRUE(view().roster.empty());
}

} // namespace
