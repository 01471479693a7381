// Manual placement: before the race each player in turn moves the placement disc and fixes
// his start node with Enter.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

// Text of the box that refuses a step over the edge. The digit keys and the arrow keys are both
// checked against it, so the two ways of steering must give the same refusal.
const std::string kOutside = "Однако, за границу нельзя вылезать!";

// Fixture for the tests that choose start nodes by hand. The disc starts at (0,0) in each race, so
// the expected nodes below are sums of the steps pressed since begin().
class Placement : public TurnTest {
  protected:
    // Players placing themselves, past the two boxes that announce it.
    void begin(int players, int lastColumn = 29, int lastRow = 19)
    {
        // The two limits are passed on so that a test can bring the right and bottom edges within
        // a few key presses.
        RaceSettings s = smallRace(players);
        s.manualPlacement = true;
        s.lastColumn = lastColumn;
        s.lastRow = lastRow;
        startRace(s);
        // One box announces the placement and one names the first player. A failed ASSERT here
        // leaves only begin(), and the calling test would carry on, so later failures may stem
        // from this line.
        ASSERT_EQ(answerAll().size(), 2u);
        // Emptied so that a test counts only the boxes its own keys raise.
        host.shown.clear();
    }

    // Sends the same key repeatedly without answering boxes, so a refused step leaves its box open
    // for the caller to answer.
    void press(int code, int times)
    {
        for (int i = 0; i < times; ++i) {
            key(code);
        }
    }
};

TEST_F(Placement, TheStart)
{
    RaceSettings s = smallRace(3);
    s.manualPlacement = true;
    startRace(s);

    EXPECT_EQ(state().phase, BoardPhase::Placing);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()),
              (SaidBox{Icon::Information,
                       "Сейчас вам потребуется расставить 3 игроков. Используйте для этого "
                       "правую часть клавиатуры (стрелки - движение, Enter-готово). "
                       "Убедитесь, что NumLock включен.",
                       Buttons::Ok, ""}));
    // While the first box is open nothing of the placement is visible and keys are locked.
    // Answering it shows the disc and frees the keyboard, although the second box is still open by
    // then.
    EXPECT_FALSE(state().turnLineVisible);
    EXPECT_FALSE(state().placementMarkerShown);
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    EXPECT_EQ(view().caption, "Бузилки");
    answer();

    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()),
              (SaidBox{Icon::Information, "Сейчас вам потребуется выбрать позицию игрока: Аня",
                       Buttons::Ok, ""}));
    EXPECT_TRUE(state().placementMarkerShown) << "shown before the second box";
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    EXPECT_EQ(view().caption, "Бузилки");
    answer();

    EXPECT_FALSE(boxOpen());
    // The caption names the player only after the second box is answered; until then it stays at
    // the short form checked twice above.
    EXPECT_EQ(view().caption, "Krelvox Бузилки Сшибайка - расположение игрока: Аня");
    EXPECT_EQ(state().placementMarker, (Point{0, 0})) << "under the information panel";
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    EXPECT_EQ(race().current, 0);
    EXPECT_TRUE(race().placing);
    EXPECT_EQ(host.starts, (std::array<int, kTimerCount>{})) << "no blink, no watchdog";
    EXPECT_FALSE(state().moveFrame.has_value());
    EXPECT_TRUE(state().drawing.marks().empty());
    EXPECT_TRUE(view().roster.empty());
    // Showing the disc gives nobody a node: a racer stays at kNowhere until Enter fixes his place.
    for (const Racer& r : race().racers) {
        EXPECT_EQ(r.position, kNowhere);
    }
}

TEST_F(Placement, TheDiscStaysWithinTheLimits)
{
    // One row of the table: walk the way from (0,0), try one more key, then compare the disc. A
    // step that leaves the board in either direction is refused whole, without sliding along the
    // edge: '1' from (0,0) would give (-1,1), so the disc stays at (0,0) although row 1 exists.
    // For the corner, ten '3' steps lead to (10,10) and eight '6' steps to (18,10), where another
    // '3' is refused.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> way; // key and times, before the key tried
        int code;
        bool refused;
        Point marker; // afterwards
    };
    // A board whose last column is 18 and last row 10.
    const Case cases[] = {
        {"up from the start", {}, '8', true, {0, 0}},
        {"left from the start", {}, '4', true, {0, 0}},
        {"up-left from the start", {}, '7', true, {0, 0}},
        {"down-left from the start", {}, '1', true, {0, 0}},
        {"up-right from the start", {}, '9', true, {0, 0}},
        {"5 stays, silently", {}, '5', false, {0, 0}},
        {"down-right from the start", {}, '3', false, {1, 1}},
        {"seven steps right reach the board's edge", {{'6', 6}}, '6', false, {7, 0}},
        {"the right-most column", {{'6', 17}}, '6', false, {18, 0}},
        {"not one column further", {{'6', 18}}, '6', true, {18, 0}},
        {"the bottom row", {{'2', 9}}, '2', false, {0, 10}},
        {"not one row further", {{'2', 10}}, '2', true, {0, 10}},
        {"not past the bottom-right corner", {{'3', 10}, {'6', 8}}, '3', true, {18, 10}},
        {"back up from the bottom row", {{'2', 10}}, '8', false, {0, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts its own race, so neither the disc nor the boxes of the case before
        // carry over.
        begin(2, 18, 10);
        for (const auto& [code, times] : c.way) {
            press(code, times);
        }
        // Without this check a refusal on the way could be mistaken for the answer to the key
        // being tried.
        ASSERT_TRUE(host.shown.empty()) << "the way there is free";

        key(c.code);

        if (c.refused) {
            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(said(topBox()), (SaidBox{Icon::Exclamation, kOutside, Buttons::Ok, "", false,
                                               race().current}));
            answer();
        }
        // The list keeps boxes already answered, so a refused step leaves exactly one entry. For
        // '5' it must stay empty even though the disc does not move.
        EXPECT_EQ(host.shown.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(state().placementMarker, c.marker);
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        EXPECT_TRUE(state().placementMarkerShown);
        EXPECT_EQ(race().racers[0].position, kNowhere);
    }
}

TEST_F(Placement, EachPlayerFixesHisNodeInTurn)
{
    begin(3);
    // Seven steps right from (0,0) put the disc on (7,0), the node that Enter then fixes.
    press('6', 7);
    key(kEnter);

    EXPECT_EQ(race().racers[0].position, (Point{7, 0}));
    EXPECT_EQ(race().current, 1);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::Information,
                                       "Позиция игрока Аня определена.\r\n\r\n"
                                       "Сейчас надо будет выбрать позицию игрока: Боря",
                                       Buttons::Ok, ""}));
    answer();
    // The two product words: the first player is asked under one, the others under another.
    EXPECT_EQ(view().caption, "Krelvox Вжухалки 2000 - расположение игрока: Боря");
    // Only players who have fixed a node have a marker in the drawing; the disc itself is not
    // among the marks.
    EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {7, 0}}}));
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    EXPECT_TRUE(state().placementMarkerShown);
    EXPECT_EQ(state().placementMarker, (Point{7, 0})) << "the disc stays where it was left";
    EXPECT_FALSE(state().turnLineVisible);
    EXPECT_EQ(view().panelName, "Аня") << "the panel keeps the first player";

    // The next player on the same node is refused and goes on choosing.
    key(kEnter);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::None, "Это место уже занято игроком : Аня",
                                       Buttons::Ok, "", false, race().current}));
    answer();
    // A refused Enter changes nothing: the turn stays with player 1, he still has no node, and no
    // second marker is drawn.
    EXPECT_EQ(race().current, 1);
    EXPECT_EQ(race().racers[1].position, kNowhere);
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    EXPECT_EQ(state().drawing.marks().size(), 1u);

    // One step down from the disc's unchanged place at (7,0) gives the free node (7,1).
    key('2');
    key(kEnter);
    ASSERT_TRUE(answerUntil("Позиция игрока Боря определена."));
    answer();
    EXPECT_EQ(race().racers[1].position, (Point{7, 1}));
    EXPECT_EQ(view().caption, "Krelvox Вжухалки 2000 - расположение игрока: Вера");
    EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {7, 0}}, {1, {7, 1}}}));
}

TEST_F(Placement, TheLastPlayerStartsTheRace)
{
    begin(3);
    // Seven steps right give (7,0), and the two diagonal steps after them give (9,2).
    press('6', 7);
    press('3', 2); // (9,2)
    key(kEnter);
    answer();
    key('6'); // (10,2)
    key(kEnter);
    answer();
    // The disc still lies on (10,2) after the second player's Enter, so pressing Enter without a
    // step asks for a taken node. The refusal names the player who holds it, here the second one,
    // not the first.
    key(kEnter); // the last player on the second one's node
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, "Это место уже занято игроком : Боря");
    answer();
    key('2'); // (10,3)
    // Drops the placement and refusal boxes, so that the count below covers only what the last
    // Enter brings.
    host.shown.clear();

    key(kEnter);

    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::None, "Игроки расставлены.", Buttons::Ok, ""}));
    answer();
    EXPECT_EQ(host.shown.size(), 1u) << "the race begins without the placement boxes";
    EXPECT_FALSE(boxOpen());

    EXPECT_EQ(state().phase, BoardPhase::Racing);
    EXPECT_FALSE(race().placing);
    EXPECT_FALSE(state().placementMarkerShown);
    // The turn returns to the first player, whatever player fixed his node last.
    EXPECT_EQ(race().current, 0);
    EXPECT_EQ(race().racers[2].position, (Point{10, 3}));
    EXPECT_TRUE(state().turnLineVisible);
    EXPECT_EQ(state().turnLine, "Ходит игрок : Аня");
    EXPECT_EQ(view().panelName, "Аня");
    EXPECT_TRUE(host.isRunning(Timer::Blink));
    EXPECT_TRUE(host.isRunning(Timer::Watchdog));
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    // With no velocity the frame lies on the player's own node, (9,2), and not on the last place
    // of the disc, (10,3).
    EXPECT_EQ(state().moveFrame, std::optional<Point>(Point{9, 2})) << "all velocities are 0";
    EXPECT_EQ(view().caption, "Krelvox® Бузилки™ Сшибайка - число играющих: 3, число погибших: 0");
    EXPECT_EQ(view().roster.size(), 3u);
    // The drawing is made again: the three markers, in order, nothing of the placement.
    EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {9, 2}}, {1, {10, 2}}, {2, {10, 3}}}));
    EXPECT_FALSE(state().whitePhaseShown);

    // The race runs: player 0's marker blinks and he moves first.
    ASSERT_TRUE(tick(Timer::Blink));
    // The blink is added as the last mark, on top of the markers, at the current player's node.
    EXPECT_EQ(state().drawing.marks().back(),
              Mark(Disc{{9, 2}, DiscSize::Marker, playerColor(0), kWhite}));
    key('5');
    // The one box counted is still the closing box of the placement.
    EXPECT_EQ(host.shown.size(), 1u) << "a plain move, no box";
    EXPECT_EQ(race().current, 1);
}

TEST_F(Placement, TracesClearedDuringPlacementAreGoneWhenTheRaceBegins)
{
    begin(2);
    press('6', 8);
    key(kEnter); // player 0 on (8,0)
    answer();
    board->handle(
        game::CommandGiven{game::Command::ClearTraces}); // the menus work during placement too
    EXPECT_EQ(host.copies, 1);
    // The disc was left on (8,0), so one step down gives (8,1).
    key('2');
    key(kEnter); // player 1 on (8,1), the last
    answer();
    // If the race had not begun, the markers compared next would still be those of the placement.
    ASSERT_FALSE(race().placing);
    EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {8, 0}}, {1, {8, 1}}}));
}

TEST_F(Placement, ANodeLeftOfTheBoardEndsTheFirstMove)
{
    begin(2);
    // Enter without any step takes the disc's starting node, which the placement accepts like any
    // other.
    key(kEnter); // player 0 on node (0,0), under the panel
    answer();
    key('6');
    key(kEnter); // player 1 on (1,0)
    answer();
    ASSERT_FALSE(race().placing);
    host.shown.clear();

    key('9'); // to (1,-1): off the board
    const std::vector<std::string> texts = answerAll();
    ASSERT_FALSE(texts.empty());
    // With two players a single crash leaves one, so the same move reports the crash first, names
    // the winner last and closes the board. Boxes in between are not checked.
    EXPECT_EQ(texts.front(), "Внимание ! Игрок Аня врезался!.");
    EXPECT_EQ(texts.back(), "Выиграл игрок : Боря");
    EXPECT_TRUE(board->closed());
}

TEST_F(Placement, TheWindowCanBeClosedDuringPlacement)
{
    begin(2);
    // The disc has moved but nobody has fixed a node, so the board is closed in the middle of a
    // choice.
    key('3');
    board->handle(game::CommandGiven{game::Command::Leave});
    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(host.shown.empty()) << "the close box asks nothing";
    // Taken after closing, so that any change made by the inputs that follow shows up as a
    // difference.
    const Snapshot closed = snapshot();
    everyInput();
    expectUnchanged(closed);
}

} // namespace

namespace {

// The arrows move the placement disc as 8, 2, 4 and 6 do, the board's edge included; once the
// race runs they do nothing at all.
TEST_F(Placement, TheArrowsMoveTheDiscAndNothingInARace)
{
    begin(2);
    // Three steps right and two down give (3,2); one left and one up then give (2,1).
    press(kArrowRight, 3);
    press(kArrowDown, 2);
    EXPECT_EQ(state().placementMarker, (Point{3, 2}));
    press(kArrowLeft, 1);
    press(kArrowUp, 1);
    EXPECT_EQ(state().placementMarker, (Point{2, 1}));
    // The first press reaches row 0 and the second is refused, so exactly one box has to be
    // answered.
    press(kArrowUp, 2); // past the top
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, kOutside);
    answer();
    EXPECT_EQ(state().placementMarker, (Point{2, 0}));

    // Starts a race without manual placement on the same fixture, to try the arrows while racing.
    startRace(smallRace(2));
    const Snapshot before = snapshot();
    for (int arrow : {kArrowLeft, kArrowUp, kArrowRight, kArrowDown}) {
        key(arrow);
    }
    expectUnchanged(before);
    // A digit key must still be taken as a move, which shows that the arrows were ignored and not
    // that the keyboard was locked.
    key('6');
    EXPECT_TRUE(host.isRunning(Timer::TurnPause)) << "the keys still work after the arrows";
}

} // namespace
