// The board as the race begins, the move-choice frame, the blinking marker, the mine
// explosion picture, and the drawing's list of marks.
#include "turnfixture.h"

using namespace game;
using namespace gametest;

namespace {

// ---- the drawing as data ----

constexpr Point A{10, 10}, B{11, 10}, C{12, 12};

// The outline is fixed to player 0's colour whatever the fill, so the lastFill cases can differ in
// the fill alone.
Disc filled(Point at, Rgb fill)
{
    return {at, DiscSize::Marker, playerColor(0), fill};
}
// Has the size of a marker but no fill. It shows that size alone does not make a disc cover what
// lies under it, and that lastFill passes over a disc without a fill.
Disc ring(Point at)
{
    return {at, DiscSize::Marker, kWhite, std::nullopt};
}
// The counterpart of ring: it has a fill but not the marker size. Added on a node with a marker it
// must leave that marker in the list, yet its white fill does count for lastFill.
Disc deadMark(Point at)
{
    return {at, DiscSize::DeadMark, kMineDeadOutline, kWhite};
}

// Goes through Drawing::add mark by mark, so the dropping rule is at work while the list is built.
// A starting list in the cases must therefore hold nothing that add would drop, such as two filled
// markers in a row on one node.
Drawing drawingOf(const std::vector<Mark>& marks)
{
    Drawing d;
    for (const Mark& m : marks) {
        d.add(m);
    }
    return d;
}

// A filled marker covers every disc on its node; the discs there that come right before it
// are dropped, so that the blinking marker does not grow the list.
TEST(DrawingMarks, AFilledMarkerReplacesTheDiscsJustBeforeItOnItsNode)
{
    const Disc marker = markerOf(1, A);
    const Mark trail = Trail{A, B, playerColor(0)};
    struct Case {
        const char* what;
        std::vector<Mark> before;
        Mark added;
        std::vector<Mark> after;
    };
    // The search for discs to drop runs back from the end and stops at the first mark that is not
    // a disc on the same node. In "what stays keeps its order" the marker on A is followed by a
    // trail and a marker on C, so it stays although the new marker is on A too. In the mine stamp
    // case the marker on A goes, then the stamp ends the run.
    const Case cases[] = {
        {"the marker just before it on the node", {markerOf(0, A)}, marker, {marker}},
        {"a disc on the node under a disc elsewhere stays",
         {markerOf(0, A), markerOf(0, B)},
         marker,
         {markerOf(0, A), markerOf(0, B), marker}},
        {"a ring and a dead mark on the node go", {ring(A), deadMark(A)}, marker, {marker}},
        {"trails, crosses and mine stamps stay",
         {trail, Cross{A}, MineStamp{A}, markerOf(0, A)},
         marker,
         {trail, Cross{A}, MineStamp{A}, marker}},
        {"what stays keeps its order",
         {markerOf(0, B), markerOf(0, A), trail, markerOf(2, C)},
         marker,
         {markerOf(0, B), markerOf(0, A), trail, markerOf(2, C), marker}},
        {"a ring covers nothing", {markerOf(0, A)}, ring(A), {markerOf(0, A), ring(A)}},
        {"a filled dead mark covers nothing",
         {markerOf(0, A)},
         deadMark(A),
         {markerOf(0, A), deadMark(A)}},
        {"a trail covers nothing", {markerOf(0, A)}, trail, {markerOf(0, A), trail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawing d = drawingOf(c.before);
        d.add(c.added);
        // Compares the whole list, so a wrong order or a leftover mark fails as well as a missing
        // one.
        EXPECT_TRUE(d.marks() == c.after);
    }
}

TEST(DrawingMarks, LastFillIsTheFillOfTheLastFilledDisc)
{
    const Rgb red = paletteColor(12);
    struct Case {
        const char* what;
        std::vector<Mark> marks;
        Rgb fill;
    };
    // A mark without a fill leaves the earlier value standing: after a red marker on A, a ring on
    // B still gives red, while a dead mark on B gives white. An empty drawing answers
    // paletteColor(0).
    const Case cases[] = {
        {"nothing drawn yet: black", {}, paletteColor(0)},
        {"a marker", {filled(A, red)}, red},
        {"a ring has no fill", {filled(A, red), ring(B)}, red},
        {"a dead mark has one", {filled(A, red), deadMark(B)}, kWhite},
        {"trails and crosses have none", {filled(A, red), Trail{A, B, kWhite}, Cross{B}}, red},
        {"the latest of several",
         {filled(A, red), filled(B, kWhite), filled(C, playerColor(2))},
         playerColor(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawingOf(c.marks).lastFill(), c.fill);
    }
    // Clearing must forget the fill along with the marks. If only the list were emptied, lastFill
    // would still answer red here instead of the value a new drawing gives.
    Drawing cleared = drawingOf({filled(A, red)});
    cleared.clear();
    EXPECT_TRUE(cleared.marks().empty());
    EXPECT_EQ(cleared.lastFill(), paletteColor(0));
}

// ---- the board ----

class BoardDrawing : public TurnTest {};

TEST_F(BoardDrawing, TheBoardAsTheRaceBegins)
{
    // Guidance may change the move frame and nothing else, so the other expectations are the same
    // in both rounds.
    for (const bool guidance : {true, false}) {
        SCOPED_TRACE(guidance ? "guidance on" : "guidance off");
        RaceSettings s = smallRace(3);
        s.guidance = guidance;
        // The velocity is set so that the frame's node differs from his own: (7,0) plus (1,1)
        // gives (8,1). With no velocity the two would be the same node.
        startRace(s, [](Race& r) {
            r.racers[0].lives = 7;
            r.racers[0].velocity = {1, 1};
        });

        EXPECT_EQ(state().phase, BoardPhase::Racing);
        EXPECT_EQ(race().keyboard, Keyboard::Free);
        EXPECT_EQ(state().turnLine, "Ходит игрок : Аня");
        EXPECT_TRUE(state().turnLineVisible);
        EXPECT_TRUE(isTauntFor(state().statusLine, "Аня")) << state().statusLine;
        EXPECT_EQ(view().panelName, "Аня");
        EXPECT_EQ(view().panelLives, "7");
        EXPECT_EQ(view().caption,
                  "Krelvox® Бузилки™ Сшибайка - число играющих: 3, число погибших: 0");
        EXPECT_EQ(view().roster.size(), 3u);
        EXPECT_FALSE(state().whitePhaseShown);
        EXPECT_EQ(state().lockedTicks, 0);

        // The host counts requests to start a timer, also for one that is already running.
        // Comparing the whole array therefore catches a second start of the blink as well as a
        // start of some other timer.
        std::array<int, kTimerCount> started{};
        started[static_cast<int>(Timer::Blink)] = 1;
        started[static_cast<int>(Timer::Watchdog)] = 1;
        EXPECT_EQ(host.starts, started) << "the blink and the watchdog, nothing else";
        EXPECT_EQ(host.intervalOf(Timer::Blink), 400);
        EXPECT_EQ(host.intervalOf(Timer::Watchdog), 1000);

        // Where the key 5 would take him: his node plus his velocity.
        EXPECT_EQ(state().moveFrame,
                  guidance ? std::optional<Point>(Point{8, 1}) : std::optional<Point>());
        // Column 7 is the leftmost column of the board, so these three nodes are corners. The
        // markers are expected in player order.
        EXPECT_TRUE(state().drawing.marks() ==
                    markersOnly({{0, {7, 0}}, {1, {29, 19}}, {2, {7, 19}}}));
    }
}

TEST_F(BoardDrawing, DeadPlayersGetNoMarker)
{
    // Player 1 is dead before the board is first drawn. The others keep their own numbers and
    // corners: the list goes from 0 to 2 and does not close the gap, and the roster has three
    // entries.
    startRace(smallRace(4), [](Race& r) { r.racers[1].alive = false; });
    EXPECT_TRUE(state().drawing.marks() == markersOnly({{0, {7, 0}}, {2, {7, 19}}, {3, {29, 0}}}));
    EXPECT_EQ(view().roster.size(), 3u);
}

TEST_F(BoardDrawing, TheMoveChoiceFrame)
{
    struct Case {
        const char* what;
        bool guidance;
        bool aim; // a weapon is armed
        std::optional<Point> frame;
    };
    // Player 0 at (20,5), velocity (-2,1).
    const Case cases[] = {
        {"guidance: where 5 takes him", true, false, Point{18, 6}},
        {"no guidance: no frame", false, false, std::nullopt},
        {"aiming: around his own node", true, true, Point{20, 5}},
        {"aiming without guidance still shows it", false, true, Point{20, 5}},
    };
    // Without a weapon the frame is his node plus his velocity, (20,5) + (-2,1) = (18,6), and
    // depends on guidance. With a weapon armed it is his own node (20,5), and guidance no longer
    // matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceSettings s = smallRace(2);
        s.guidance = c.guidance;
        startRace(s, [](Race& r) {
            put(r, 0, {20, 5}, {-2, 1});
            r.racers[0].moved = true;
        });
        if (c.aim) {
            board->handle(game::WeaponChosen{Weapon::Bazooka});
            // Stops here if the weapon was refused; otherwise the frame check would fail for a
            // reason that has nothing to do with the frame.
            ASSERT_EQ(race().armed, Weapon::Bazooka);
        }
        EXPECT_EQ(state().moveFrame, c.frame);
    }
}

TEST_F(BoardDrawing, APigEndingInThePauseLeavesTheFrameToTheTurnsStart)
{
    // A real-time pig that vanishes during the pause shows no frame yet; the end of the pause
    // shows the next player's, in its place.
    RaceSettings s = smallRace(2);
    s.realTimePig = true;
    startRace(s, [](Race& r) {
        put(r, 0, {8, 10});
        r.racers[0].moved = true;
        put(r, 1, {20, 5}, {-1, 1});
    });
    // Launching the pig does not use up the move, so the next key still moves player 0. This order
    // is needed to have the pig on its way when the pause begins.
    board->handle(game::WeaponChosen{Weapon::Pig});
    key('4'); // the pig starts at (6,10): its first step takes it off the board
    ASSERT_TRUE(race().pig.has_value());
    key('6'); // player 0 moves; the pause
    ASSERT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_FALSE(state().moveFrame.has_value());

    ASSERT_TRUE(tick(Timer::PigStep));
    ASSERT_FALSE(race().pig.has_value());
    // The pig's end must not bring up a frame by itself, since no player is choosing a move during
    // the pause.
    EXPECT_FALSE(state().moveFrame.has_value());
    endPause();
    // Player 1 stands at (20,5) with velocity (-1,1), which gives (19,6).
    EXPECT_EQ(state().moveFrame, std::optional<Point>(Point{19, 6}));
}

TEST_F(BoardDrawing, TheCurrentMarkerBlinksWhiteFirst)
{
    startRace(smallRace(2), [](Race& r) { put(r, 0, {10, 10}); });
    ASSERT_TRUE(host.isRunning(Timer::Blink));
    // Taken before the first blink, when the list holds just the two players' markers.
    const size_t marks = state().drawing.marks().size();
    // The two phases differ in both colours: white has the player's colour as outline, and the
    // coloured one has a red outline around the player's fill.
    const Disc white{{10, 10}, DiscSize::Marker, playerColor(0), kWhite};
    const Disc coloured{{10, 10}, DiscSize::Marker, kRed, playerColor(0)};
    // Trace of the list: it starts as player 0's marker, then player 1's. The first white disc
    // finds player 1's marker at the end and is appended, which makes three marks. From then on
    // the last mark is a disc on the blinking node, so each new phase takes its place and the
    // count stays at three.
    for (int t = 0; t < 50; ++t) {
        ASSERT_TRUE(tick(Timer::Blink));
        EXPECT_EQ(state().drawing.marks().back(), Mark(t % 2 == 0 ? white : coloured))
            << "tick " << t;
        EXPECT_EQ(state().whitePhaseShown, t % 2 == 0);
        // the first phase lies over the other player's marker; the later ones replace it
        EXPECT_EQ(state().drawing.marks().size(), marks + 1) << "the blink does not grow the list";
    }
    EXPECT_EQ(state().drawing.marks()[1], Mark(markerOf(1, {29, 19}))) << "only his node blinks";

    // A key stops it: the last phase stays, and a late tick draws nothing.
    key('6');
    EXPECT_FALSE(host.isRunning(Timer::Blink));
    // A copy, so the comparison below sees any mark the late tick might add to the live drawing.
    const Drawing stopped = state().drawing;
    fire(Timer::Blink);
    EXPECT_TRUE(state().drawing == stopped);
}

TEST_F(BoardDrawing, TheNextPlayersBlinkFollowsTheWhitePhaseTheMoveLeft)
{
    startRace(smallRace(2), [](Race& r) { put(r, 0, {10, 10}); });
    // He moves before a single blink has fired, so the white phase checked below comes from the
    // move and not from the timer.
    key('6');
    // The node he left shows the white phase.
    EXPECT_TRUE(state().whitePhaseShown);
    const std::vector<Mark>& marks = state().drawing.marks();
    // Searched for in the list because marks of the move may follow it.
    EXPECT_NE(std::find(marks.begin(), marks.end(),
                        Mark(Disc{{10, 10}, DiscSize::Marker, playerColor(0), kWhite})),
              marks.end());
    endPause();

    // The phase carries over from one turn to the next. The move left white shown, so player 1's
    // first blink is the coloured phase and his second the white one, the reverse of a player who
    // starts the race.
    ASSERT_TRUE(tick(Timer::Blink));
    EXPECT_EQ(state().drawing.marks().back(),
              Mark(Disc{{29, 19}, DiscSize::Marker, kRed, playerColor(1)}));
    ASSERT_TRUE(tick(Timer::Blink));
    EXPECT_EQ(state().drawing.marks().back(),
              Mark(Disc{{29, 19}, DiscSize::Marker, playerColor(1), kWhite}));
}

TEST_F(BoardDrawing, TheMineExplosionPicture)
{
    // The mine belongs to player 2, whose count goes down to 1 to match the one he has laid.
    // Player 0 goes from (10,10) to (11,10), next to the mine at (12,10), and that sets it off.
    startRace(smallRace(3), [](Race& r) {
        put(r, 0, {10, 10});
        r.racers[2].laidMines[0] = Point{12, 10};
        r.racers[2].mines = 1;
    });
    key('6');
    ASSERT_TRUE(boxOpen());
    const Mark explosionRing = Disc{{12, 10}, DiscSize::Marker, kExplosionRing, std::nullopt};
    EXPECT_EQ(state().mineExplosion, std::optional<Point>(Point{12, 10}));
    // A reference to the live list, so the search after the timer below looks at the drawing as it
    // is by then.
    const std::vector<Mark>& marks = state().drawing.marks();
    EXPECT_NE(std::find(marks.begin(), marks.end(), explosionRing), marks.end());
    EXPECT_EQ(race().keyboard, Keyboard::LockedByExplosion);
    EXPECT_TRUE(host.isRunning(Timer::Explosion));

    // The picture goes at its timer, even under the box; its ring stays drawn.
    ASSERT_TRUE(tick(Timer::Explosion));
    EXPECT_FALSE(state().mineExplosion.has_value());
    EXPECT_NE(std::find(marks.begin(), marks.end(), explosionRing), marks.end());
    EXPECT_FALSE(tick(Timer::Explosion)) << "once";
}

} // namespace
