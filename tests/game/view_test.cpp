// What the board window's caption, information panel and roster show, made from the state.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

class View : public TurnTest {};

TEST_F(View, BeforeTheBoardIsPrepared)
{
    board = std::make_unique<Board>(newRace(smallRace(3)), host, 1);
    EXPECT_EQ(state().phase, BoardPhase::Preparing);
    EXPECT_EQ(state().statusLine, "Инициализация...");
    EXPECT_EQ(view(), (BoardView{"Бузилки", "Игрок", "10", {}, false}));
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
        "Krelvox Вжухалки 2000 - расположение игрока: Боря",
        "Krelvox Вжухалки 2000 - расположение игрока: Вера",
    };
    std::vector<std::string> captions;
    captions.push_back(view().caption);
    answer();
    captions.push_back(view().caption);
    answer();
    captions.push_back(view().caption);
    for (int player = 0; player < 2; ++player) {
        key('3');
        key(kEnter);
        answer();
        captions.push_back(view().caption);
    }
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(view().panelName, "Аня");
    EXPECT_TRUE(view().roster.empty());
}

} // namespace
