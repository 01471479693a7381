// One move: the board's edges, the velocity, the trail, the mines, ramming, the end of the move,
// and a move that a real-time pig or a closing window interrupts.
#include "racehelpers.h"

#include "game/palette.h"

using namespace game;
using namespace gametest;

namespace {

// Adds nothing to RaceTest; the separate name makes these tests a suite of their own, apart from
// the ones further down that launch a pig.
class Moves : public RaceTest {};

// ---- edges, velocity and trail ----

TEST_F(Moves, EdgesAndVelocity)
{
    // The aim is the old cell plus the old velocity plus one step in the key's direction, laid out
    // as on a numeric keypad. From (27, 2) with velocity (1, -1), key 9 adds (1, -1) more and aims
    // at (29, 0). A move whose aim leaves the board is a crash.
    struct Case {
        const char* what;
        Point from, velocity;
        int key;
        bool crash;
        Point to; // where the move aims
    };
    // The rows take each edge from both sides: columns 7 to 29 and rows 0 to 19 are on the board,
    // while 6, 30, -1 and 20 are off it. The remaining rows play in the middle, where the sum of
    // velocity and key is all that matters.
    const Case cases[] = {
        {"past the top-left corner", {7, 0}, {0, 0}, '7', true, {6, -1}},
        {"past the left edge", {7, 1}, {0, 0}, '4', true, {6, 1}},
        {"past the top edge", {10, 0}, {0, 0}, '8', true, {10, -1}},
        {"past the right edge", {29, 1}, {0, 0}, '6', true, {30, 1}},
        {"past the bottom edge", {10, 19}, {0, 0}, '3', true, {11, 20}},
        {"carried off by the velocity alone", {8, 1}, {-2, 0}, '5', true, {6, 1}},
        {"onto the left edge", {8, 2}, {0, 0}, '4', false, {7, 2}},
        {"onto the right edge", {28, 1}, {0, 0}, '6', false, {29, 1}},
        {"onto the bottom edge", {10, 18}, {0, 0}, '2', false, {10, 19}},
        {"onto the top edge", {10, 2}, {0, -1}, '8', false, {10, 0}},
        {"onto the top-right corner", {27, 2}, {1, -1}, '9', false, {29, 0}},
        {"the velocity accumulates", {10, 10}, {1, -1}, '9', false, {12, 8}},
        {"a key against the velocity stops him", {10, 10}, {1, 0}, '4', false, {10, 10}},
        {"key 5 with no velocity stays", {10, 10}, {0, 0}, '5', false, {10, 10}},
        {"space with no velocity stays", {10, 10}, {0, 0}, ' ', false, {10, 10}},
        {"space moves by the velocity alone", {10, 10}, {1, 2}, ' ', false, {11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh race: the count of shown boxes and the look at the last marks
        // further down are per move, so leftovers of an earlier row would spoil them.
        restart(smallRace(3), [&](Race& r) { put(r, 0, c.from, c.velocity); });

        key(c.key);

        const Racer& p = race().racers[0];
        EXPECT_TRUE(p.moved);
        ASSERT_FALSE(state().drawing.marks().empty());
        // The trail is expected on a crash too, and then it runs to the aimed node outside the
        // board, although the racer himself never gets there.
        EXPECT_EQ(state().drawing.marks().back(), Mark(Trail{c.from, c.to, playerColor(0)}));
        if (c.crash) {
            // A crash kills before its message is answered. A deadly mine differs: its victim
            // stays alive until the fatal message has been read.
            EXPECT_FALSE(p.alive);
            // A crashed racer keeps his last node and his old velocity; the aim is not stored.
            EXPECT_EQ(p.position, c.from);
            EXPECT_EQ(p.velocity, c.velocity);
            ASSERT_TRUE(boxOpen());
            EXPECT_EQ(said(topBox()),
                      (SaidBox{Icon::Information, crashText("Аня"), Buttons::Ok, ""}));
            EXPECT_EQ(state().statusLine, "Аня сгинул самостоятельно!");
            // nothing after the keyboard's white disc but the trail: no ring, no marker
            const std::vector<Mark>& marks = state().drawing.marks();
            // Guards the index below: size() is unsigned, so size() - 2 with fewer than two marks
            // would wrap round to a huge number.
            ASSERT_GE(marks.size(), 2u);
            EXPECT_EQ(marks[marks.size() - 2],
                      Mark(Disc{c.from, DiscSize::Marker, playerColor(0), kWhite}));
            EXPECT_EQ(discsAt(c.to, DiscSize::Marker), 0);
            answer();
        } else {
            EXPECT_TRUE(p.alive);
            EXPECT_EQ(p.position, c.to);
            // The new velocity is the whole distance covered, not just the key's step. From (10,
            // 10) with velocity (1, -1), key 9 ends on (12, 8) and leaves (2, -2); key 4 against
            // (1, 0) leaves (0, 0).
            EXPECT_EQ(p.velocity, c.to - c.from);
        }
        EXPECT_EQ(host.shown.size(), c.crash ? 1u : 0u);
        EXPECT_EQ(race().current, 1) << "the turn passes either way";
        EXPECT_TRUE(host.isRunning(Timer::TurnPause));
        EXPECT_FALSE(board->closed());
    }
}

TEST_F(Moves, TheTrailLeavesAWhiteDotBehindAndTheMarkerAhead)
{
    // The colour is written out in numbers instead of being taken from playerColor, so that a
    // wrong entry in the palette fails here.
    struct Case {
        int mover;
        int players;
        Rgb color;
    };
    // the seventh player is light cyan, not the palette's light grey
    for (const Case& c : {Case{2, 3, {0, 128, 128}}, Case{6, 8, {0, 255, 255}}}) {
        SCOPED_TRACE(c.mover);
        restart(smallRace(c.players), [&](Race& r) {
            // Parks the players on row 3, two columns apart, so that nobody stands on the mover's
            // way or his landing node. The mover's own place is then overwritten below.
            for (int i = 0; i < c.players; ++i) {
                put(r, i, {8 + 2 * i, 3});
            }
            put(r, c.mover, {10, 10}, {1, 0});
            r.current = c.mover;
        });
        // (10, 10) plus the velocity (1, 0) plus the step (1, -1) of key 9 gives (12, 9).
        const Point from{10, 10}, to{12, 9};
        // every marker stays as it was: the mover's own lies under what his move draws, unless
        // it was drawn last, when the keyboard's white disc takes its place
        std::vector<Mark> expected = state().drawing.marks();
        // A filled disc drawn straight after a mark on the same node replaces it, so the list gets
        // no longer there. std::get throws if the last mark is not a disc, which would fail the
        // test.
        if (std::get<Disc>(expected.back()).at == from) {
            expected.pop_back();
        }
        // the keyboard's white disc, the white ring that lifts its coloured outline, the new
        // marker and the trail over both
        expected.push_back(Disc{from, DiscSize::Marker, c.color, kWhite});
        // The ring has no fill, so unlike a filled disc it does not replace the disc drawn just
        // before it on the same node; both stay in the list.
        expected.push_back(Disc{from, DiscSize::Marker, kWhite, std::nullopt});
        expected.push_back(Disc{to, DiscSize::Marker, c.color, c.color});
        expected.push_back(Trail{from, to, c.color});

        key('9');

        EXPECT_EQ(state().drawing.marks(), expected);
        EXPECT_EQ(race().racers[c.mover].position, to);
        EXPECT_EQ(race().current, (c.mover + 1) % c.players);
    }
}

TEST_F(Moves, StandingStillRedrawsTheMarkerRamsNobodyAndStillSetsOffAMine)
{
    const Point at{12, 6};
    startRace(smallRace(3), [&](Race& r) {
        put(r, 0, at);
        // The mine lies diagonally next to (12, 6), one column and one row away, which is still
        // inside its area.
        layMine(r, 2, 0, {13, 7});
    });
    // Taken after the race has been set up and before the key, so the difference further down
    // counts the marks of this one move.
    const size_t before = state().drawing.marks().size();

    key('5');

    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, hitText("Аня"));
    answer();
    // He lands on a node with a living player on it, himself. The ramming step has to leave the
    // mover out, or standing still would kill him.
    EXPECT_TRUE(race().racers[0].alive);
    EXPECT_EQ(race().racers[0].lives, 5);
    EXPECT_EQ(race().racers[0].position, at);
    // the new marker takes the place of the white disc and ring drawn just before it on the
    // same node; the start marker, drawn before the other players', stays under them
    EXPECT_EQ(discsAt(at, DiscSize::Marker), 2);
    const std::vector<Mark>& marks = state().drawing.marks();
    ASSERT_EQ(marks.size(), before + 3); // the marker, the trail and the explosion ring are new
    EXPECT_EQ(marks[marks.size() - 2], Mark(Trail{at, at, playerColor(0)}));
    EXPECT_EQ(marks.back(), Mark(Disc{{13, 7}, DiscSize::Marker, kExplosionRing, std::nullopt}));
    EXPECT_EQ(race().current, 1);
}

// ---- mines ----

TEST_F(Moves, OneMineHitsEveryLivingPlayerInItsArea)
{
    // The area is the mine's node and its eight neighbours, here columns 14 to 16 and rows 9 to
    // 11. Аня starts two columns away on (13, 10), outside it, so it is her move that brings her
    // in.
    const Point mine{15, 10};
    startRace(smallRace(3), [&](Race& r) {
        layMine(r, 2, 0, mine);
        layMine(r, 2, 1, {24, 2}); // nobody near
        put(r, 0, {13, 10});
        put(r, 1, {16, 11}); // a diagonal neighbour of the mine, who does not move
    });

    key('6'); // to (14, 10), next to the mine

    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::Exclamation, hitText("Аня"), Buttons::Ok, ""}));
    EXPECT_EQ(state().statusLine, "Оглушительный взрыв! Игрок подбит!");
    EXPECT_EQ(race().racers[0].lives, 10) << "the wound comes when the message is read";
    answer();
    // The scan stops at each hit until its message is answered: the box for Боря comes up after
    // the one for Аня has gone, not together with it.
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::Exclamation, hitText("Боря"), Buttons::Ok, ""}));
    answer();
    EXPECT_FALSE(boxOpen());

    EXPECT_EQ(race().racers[0].lives, 5);
    EXPECT_EQ(race().racers[1].lives, 5);
    EXPECT_EQ(race().racers[2].lives, 10);
    EXPECT_FALSE(race().racers[2].laidMines[0].has_value());
    EXPECT_EQ(race().racers[2].laidMines[1], (Point{24, 2})) << "the other mine stays";
    // Two victims, one picture: the timer is started for the move's first blast, not for each hit.
    EXPECT_EQ(started(Timer::Explosion), 1);
    EXPECT_EQ(marksOf<Disc>().back(), (Disc{mine, DiscSize::Marker, kExplosionRing, std::nullopt}));
    EXPECT_EQ(race().current, 1);
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
}

// Owners in index order; within one owner the players in index order, and for each player his
// first mine, then his second. Each owner loses the mine that went off last in that order.
TEST_F(Moves, TheMineScanOrder)
{
    // Owner 0 comes first, and his mine hits Вера. Then owner 2: Аня on (11, 5) is tested before
    // Боря, and she is next to the second mine; Боря is next to the first. A scan going mine by
    // mine instead of player by player would put Боря before Аня.
    startRace(smallRace(3), [&](Race& r) {
        put(r, 0, {10, 5}); // moves to (11, 5)
        put(r, 1, {20, 10});
        put(r, 2, {25, 15});
        layMine(r, 0, 0, {24, 15}); // Аня's mine, next to Вера
        layMine(r, 2, 0, {20, 11}); // Вера's first mine, next to Боря
        layMine(r, 2, 1, {12, 5});  // Вера's second mine, next to where Аня lands
    });

    key('6');

    ASSERT_TRUE(boxOpen());
    // Read while the first box is still open, so it shows which blast the picture was taken from;
    // the rings counted at the end show that the later blasts did not add pictures of their own.
    EXPECT_EQ(state().mineExplosion, (Point{24, 15})) << "the first mine to go off";
    const std::vector<std::string> texts = answerAll();
    EXPECT_EQ(texts, (std::vector<std::string>{hitText("Вера"), hitText("Аня"), hitText("Боря")}));

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(race().racers[i].lives, 5) << i;
    }
    // Removal is by the last blast of each owner. Вера's second mine hits Аня and then her first
    // hits Боря, so the first slot is emptied and the second mine stays, although it has gone off.
    EXPECT_FALSE(race().racers[0].laidMines[0].has_value());
    EXPECT_FALSE(race().racers[2].laidMines[0].has_value()) << "Боря's mine went off last";
    EXPECT_EQ(race().racers[2].laidMines[1], (Point{12, 5})) << "Аня's went off before it";

    // one picture for the move, whatever goes off after the first mine
    EXPECT_EQ(started(Timer::Explosion), 1);
    int rings = 0;
    for (const Disc& d : marksOf<Disc>()) {
        if (d.outline == kExplosionRing) {
            ++rings;
            EXPECT_EQ(d.at, (Point{24, 15}));
        }
    }
    EXPECT_EQ(rings, 1);
}

TEST_F(Moves, BothMinesOfOneOwnerOnOneVictimAndOnlyTheLastIsRemoved)
{
    startRace(smallRace(3), [&](Race& r) {
        // Two hits of 5 would kill a racer with the usual 10 lives and bring up the fatal message.
        // With 20 he is left with 10 and can take his own turn below.
        r.racers[1].lives = 20;
        put(r, 1, {16, 10}); // inside both areas
        layMine(r, 2, 0, {15, 10});
        layMine(r, 2, 1, {17, 10});
    });

    key('6'); // Аня far away; Боря did not move

    EXPECT_EQ(state().mineExplosion, (Point{15, 10})) << "the picture at the first mine only";
    EXPECT_EQ(answerAll(), (std::vector<std::string>{hitText("Боря"), hitText("Боря")}));
    EXPECT_EQ(race().racers[1].lives, 10);
    EXPECT_EQ(race().racers[2].laidMines[0], (Point{15, 10})) << "the first keeps its place";
    EXPECT_FALSE(race().racers[2].laidMines[1].has_value());

    // Боря's own turn: standing still sets off the mine that is left
    tick(Timer::Explosion);
    endPause();
    ASSERT_EQ(race().current, 1);
    key('5');
    EXPECT_EQ(answerAll(), (std::vector<std::string>{hitText("Боря")}));
    EXPECT_EQ(race().racers[1].lives, 5);
    EXPECT_FALSE(race().racers[2].laidMines[0].has_value());
    EXPECT_EQ(started(Timer::Explosion), 2) << "a picture for each move with a blast";
}

TEST_F(Moves, AVictimKilledByTheFirstMineDoesNotSetOffTheSecond)
{
    startRace(smallRace(3), [&](Race& r) {
        // A hit costs 5, so 5 lives come down to exactly 0, and 0 is already deadly.
        r.racers[1].lives = 5;
        put(r, 1, {16, 10});
        layMine(r, 2, 0, {15, 10});
        layMine(r, 2, 1, {17, 10});
    });

    key('6');

    EXPECT_EQ(answerAll(), (std::vector<std::string>{hitText("Боря"), kFatalText}));
    EXPECT_EQ(race().racers[1].lives, 0);
    // Same mines as in the test before, opposite outcome: the dead victim is passed over by the
    // second mine, which makes the first the last one to go off, and so the one that is removed.
    EXPECT_FALSE(race().racers[2].laidMines[0].has_value()) << "the mine that went off";
    EXPECT_EQ(race().racers[2].laidMines[1], (Point{17, 10})) << "never went off";
}

TEST_F(Moves, WhoSetsOffAMine)
{
    struct Case {
        const char* what;
        int owner;                          // whose first mine is tested
        std::function<void(Race&)> arrange; // Аня then moves from (7, 0) to (8, 0)
        std::vector<int> hit;               // who loses 5 lives
    };
    // Each row puts one player near the mine, or just outside its area, and names who is hit.
    // Being the owner or not moving protects nobody, and a dead owner's mine still works; a dead
    // player near the mine is no victim.
    const Case cases[] = {
        {"a player who does not move",
         2,
         [](Race& r) {
             put(r, 1, {16, 10});
         },
         {1}},
        {"the mover on his own mine",
         0,
         [](Race& r) {
             put(r, 0, {7, 0});
         },
         {0}},
        {"the owner next to his own mine",
         2,
         [](Race& r) {
             put(r, 2, {16, 10});
         },
         {2}},
        {"the mine of a dead owner",
         2,
         [](Race& r) {
             r.racers[2].alive = false;
             put(r, 1, {16, 10});
         },
         {1}},
        {"a dead player sets off nothing",
         2,
         [](Race& r) {
             r.racers[1].alive = false;
             put(r, 1, {16, 10});
         },
         {}},
        {"two cells away is outside",
         2,
         [](Race& r) {
             put(r, 1, {17, 8});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(smallRace(3), [&](Race& r) {
            put(r, 0, {7, 0});
            // Runs after Аня has been placed, so a row may move her or anybody else.
            c.arrange(r);
            // Аня's own mine has to lie where her move ends: she lands on (8, 0), diagonally next
            // to (9, 1), while her start on (7, 0) is two columns away. The other owners' mine on
            // (15, 10) is out of her reach, so she does not spoil the count of hits.
            layMine(r, c.owner, 0, c.owner == 0 ? Point{9, 1} : Point{15, 10});
        });
        // A copy taken before the key, because the lives below are compared with what the row
        // arranged and not with a fixed number.
        const Race before = race();

        key('6');
        answerAll();

        std::vector<std::string> expected;
        for (int i : c.hit) {
            expected.push_back(hitText(race().racers[i].name));
        }
        EXPECT_EQ(shownTexts(), expected);
        for (int i = 0; i < 3; ++i) {
            const bool hit = std::find(c.hit.begin(), c.hit.end(), i) != c.hit.end();
            EXPECT_EQ(race().racers[i].lives, before.racers[i].lives - (hit ? 5 : 0)) << i;
        }
        // The slot is emptied exactly when somebody was hit: a mine with no living player in its
        // area stays for later moves.
        EXPECT_EQ(race().racers[c.owner].laidMines[0].has_value(), c.hit.empty())
            << "a mine is gone once it has gone off";
    }
}

TEST_F(Moves, ADeadlyMineMarksTheVictim)
{
    const Point victim{16, 10};
    startRace(smallRace(3), [&](Race& r) {
        r.racers[1].lives = 5;
        put(r, 1, victim);
        layMine(r, 2, 0, {15, 10});
    });

    key('6');
    // Answers the hit message, which brings his 5 lives to 0, and stops with the fatal box still
    // open, so that the moment between the wound and the death can be looked at.
    answerUntil(kFatalText);
    EXPECT_EQ(said(topBox()), (SaidBox{Icon::Information, kFatalText, Buttons::Ok, ""}));
    EXPECT_EQ(state().statusLine, "Игрок подорвался на мине!");
    EXPECT_TRUE(race().racers[1].alive) << "he dies when the message is read";
    answer();

    EXPECT_FALSE(race().racers[1].alive);
    // the dead mark comes last: a white disc ringed in near-black and a red cross
    const std::vector<Mark>& marks = state().drawing.marks();
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[marks.size() - 2],
              Mark(Disc{victim, DiscSize::DeadMark, Rgb{15, 0, 0}, kWhite}));
    EXPECT_EQ(marks.back(), Mark(Cross{victim}));
    EXPECT_EQ(race().current, 2) << "the dead player is skipped";
}

TEST_F(Moves, TheExplosionPictureLastsItsTimeAndHoldsTheKeyboardUntilThen)
{
    const Point mine{15, 10};
    startRace(smallRace(3), [&](Race& r) {
        put(r, 1, {16, 10});
        layMine(r, 2, 0, mine);
    });

    key('6');

    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(state().mineExplosion, mine);
    EXPECT_TRUE(host.isRunning(Timer::Explosion));
    EXPECT_EQ(host.intervalOf(Timer::Explosion), 600);
    EXPECT_EQ(race().keyboard, Keyboard::LockedByExplosion);

    // its time ends while the message is still open: the picture goes, its hold is released
    ASSERT_TRUE(tick(Timer::Explosion));
    EXPECT_FALSE(state().mineExplosion.has_value());
    EXPECT_FALSE(host.isRunning(Timer::Explosion));
    // The hold is tied to the picture and not to the message, so the keyboard is free here
    // although the box is open. Answering it then ends the move, which locks the keyboard anew for
    // the pause.
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    ASSERT_TRUE(boxOpen());

    answer();
    EXPECT_EQ(race().keyboard, Keyboard::Locked) << "the end of the move locks for the pause";
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_EQ(race().racers[1].lives, 5);
}

TEST_F(Moves, TheExplosionsEndAfterAQuickAnswerKeepsThePausesLock)
{
    startRace(smallRace(3), [&](Race& r) {
        put(r, 1, {16, 10});
        layMine(r, 2, 0, {15, 10});
    });
    key('6');
    answer(); // before the picture's time is up
    ASSERT_EQ(race().current, 1);
    // The quick answer has ended the move, so the pause's lock has already replaced
    // LockedByExplosion while the picture is still up.
    ASSERT_EQ(race().keyboard, Keyboard::Locked);
    ASSERT_TRUE(host.isRunning(Timer::Explosion));

    ASSERT_TRUE(tick(Timer::Explosion));
    EXPECT_FALSE(state().mineExplosion.has_value());
    // The end of the picture may release its own hold and no other. If it freed the keyboard
    // regardless, the key below would move Боря in the middle of the pause.
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    key('6'); // during the pause: ignored
    EXPECT_EQ(race().racers[1].position, (Point{16, 10}));
    EXPECT_FALSE(race().racers[1].moved);
    EXPECT_EQ(race().current, 1);

    endPause();
    // The same key that was ignored a moment ago now works, which shows that the lock, and not the
    // key or his position, held him back.
    key('6');
    EXPECT_EQ(race().racers[1].position, (Point{17, 10}));
    EXPECT_EQ(race().current, 2);
}

// ---- ramming ----

TEST_F(Moves, RammingOneOfThree)
{
    // With phrases on, a second box about the victim follows the kill message; with them off the
    // move ends straight after the first.
    for (bool phrases : {false, true}) {
        SCOPED_TRACE(phrases);
        RaceSettings s = smallRace(3);
        s.phrases = phrases;
        restart(s, [](Race& r) { put(r, 1, {8, 0}); });

        key('6');

        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(said(topBox()), (SaidBox{Icon::Exclamation, killText("Боря"), Buttons::Ok, ""}));
        EXPECT_EQ(state().statusLine, "Боря был заб{ы/и}т...");
        answer();
        if (phrases) {
            ASSERT_TRUE(boxOpen());
            // Checked by isPhraseFor and not against one fixed text, as several phrases may fit
            // the player.
            EXPECT_TRUE(isPhraseFor(topBox().text, "Боря")) << topBox().text;
            EXPECT_EQ(topBox().icon, Icon::None);
            EXPECT_EQ(topBox().buttons, Buttons::Ok);
            answer();
        }
        EXPECT_FALSE(boxOpen());
        EXPECT_FALSE(race().racers[1].alive);
        EXPECT_EQ(discsAt({8, 0}, DiscSize::DeadMark), 0) << "the mover's marker covers him";
        EXPECT_FALSE(board->closed());
        // The turn skips Боря, who has just died, and goes to player 2.
        EXPECT_EQ(race().current, 2);
        EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    }
}

TEST_F(Moves, LandingOnADeadPlayersNodeDoesNothingToAnybody)
{
    startRace(smallRace(3), [](Race& r) {
        put(r, 1, {8, 0});
        // Ramming looks for living players. Аня shares the node with a dead one, and he is also
        // passed over when the turn moves on to player 2.
        r.racers[1].alive = false;
    });
    key('6');
    EXPECT_FALSE(boxOpen());
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(race().racers[0].alive);
    EXPECT_EQ(race().racers[0].position, (Point{8, 0}));
    EXPECT_EQ(race().current, 2);
}

TEST_F(Moves, RammingTheLastOtherPlayerEndsTheRaceBeforeTheEndOfTheMove)
{
    startRace(smallRace(2), [](Race& r) {
        put(r, 1, {8, 0});
        // Serves as a tracer: the end of a move clears this flag and disables the weapon controls.
        // Finding both untouched afterwards, with the turn still at 0, proves that the race ended
        // before that step.
        r.weaponUsed = true;
    });

    key('6');
    EXPECT_EQ(answerAll(), (std::vector<std::string>{killText("Боря"), winText("Аня")}));

    EXPECT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(started(Timer::TurnPause), 0);
    EXPECT_NE(state().turnLine, "Переход хода. Обождите...");
    EXPECT_TRUE(state().weaponControlsEnabled);
    EXPECT_TRUE(race().weaponUsed);
    EXPECT_EQ(race().current, 0);
}

// ---- the end of a move ----

TEST_F(Moves, TheEndingsOfAMove)
{
    // What one crash leads to, depending on who is still alive. With two or more living players
    // the turn passes, with one he wins, with none the race ends without a winner and the player
    // who crashed last is named.
    struct Case {
        const char* what;
        int players, mover;
        std::vector<int> deadBefore;
        bool phrases;
        // expected
        bool closed;
        // After a pass this is the next living player: 3 wraps to 0 in a race of four, and 1 goes
        // to 4 when 2 and 3 are dead. After a win it is the winner; with nobody left it stays with
        // the mover.
        int current;
        std::vector<std::string> boxes; // "~name": a phrase about that player
        Icon lastIcon;
        std::string status;
        int winSounds;
    };
    const Case cases[] = {
        {"the turn passes",
         3,
         0,
         {},
         false,
         false,
         1,
         {crashText("Аня")},
         Icon::Information,
         "Аня сгинул самостоятельно!",
         0},
        {"the turn passes and wraps",
         4,
         3,
         {},
         false,
         false,
         0,
         {crashText("Гоша")},
         Icon::Information,
         "Гоша сгинул самостоятельно!",
         0},
        {"the turn passes over the dead",
         5,
         1,
         {2, 3},
         false,
         false,
         4,
         {crashText("Боря")},
         Icon::Information,
         "Боря сгинул самостоятельно!",
         0},
        {"the other player wins",
         2,
         0,
         {},
         true,
         true,
         1,
         {crashText("Аня"), "~Аня", winText("Боря")},
         Icon::Exclamation,
         "Боря крут!",
         1},
        {"the first player wins after the second crashed",
         2,
         1,
         {},
         false,
         true,
         0,
         {crashText("Боря"), winText("Аня")},
         Icon::Exclamation,
         "Аня крут!",
         1},
        {"nobody is left",
         2,
         0,
         {1},
         false,
         true,
         0,
         {crashText("Аня"), "Игра окончена! Последний выживший: Аня"},
         Icon::Information,
         "Все забили на игру...",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceSettings s = smallRace(c.players);
        s.phrases = c.phrases;
        restart(s, [&](Race& r) {
            // Set beforehand so that the end of the move has something to clear; otherwise the
            // check for false below would hold without any reset.
            r.weaponUsed = true;
            for (int d : c.deadBefore) {
                r.racers[d].alive = false;
            }
            r.current = c.mover;
            // On the left edge, so that key 4 aims at column 6 and crashes whoever the mover is.
            put(r, c.mover, {7, 10});
        });

        key('4'); // off the left edge
        ASSERT_TRUE(boxOpen());
        const std::vector<std::string> texts = answerAll();

        // Has to be fatal: the loop indexes c.boxes by the number of texts, and a surplus box
        // would read past its end.
        ASSERT_EQ(texts.size(), c.boxes.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            if (c.boxes[i][0] == '~') {
                EXPECT_TRUE(isPhraseFor(texts[i], c.boxes[i].substr(1))) << texts[i];
            } else {
                EXPECT_EQ(texts[i], c.boxes[i]);
            }
        }
        EXPECT_EQ(host.shown.back().icon, c.lastIcon);
        EXPECT_EQ(state().statusLine, c.status);
        EXPECT_EQ(host.winSounds, c.winSounds);
        EXPECT_EQ(board->closed(), c.closed);
        EXPECT_EQ(host.closes, c.closed ? 1 : 0);
        EXPECT_EQ(race().current, c.current);
        if (!c.closed) {
            EXPECT_EQ(race().keyboard, Keyboard::Locked);
            EXPECT_FALSE(race().weaponUsed);
            EXPECT_FALSE(state().weaponControlsEnabled);
            EXPECT_TRUE(host.isRunning(Timer::TurnPause));
            EXPECT_FALSE(host.isRunning(Timer::Blink));
            EXPECT_FALSE(state().moveFrame.has_value());
            EXPECT_EQ(state().turnLine, "Переход хода. Обождите...");
        } else {
            EXPECT_EQ(started(Timer::TurnPause), 0);
            // A closed board must leave no timer behind, neither in the host nor in the state it
            // shows, or a late tick would reach a race that is over.
            for (int t = 0; t < kTimerCount; ++t) {
                EXPECT_FALSE(host.running[t]) << t;
                EXPECT_FALSE(state().timers[t]) << t;
            }
        }
    }
}

TEST_F(Moves, EndingsAfterDeadlyMines)
{
    // The order of steps decides these endings: the move, then the mines with their deaths, then
    // the ramming, and last the count of who is left. A mover killed by a mine is not taken out of
    // the steps that follow.
    struct Case {
        const char* what;
        int players;
        std::function<void(Race&)> arrange; // Аня with 5 lives moves from (13, 10) to (14, 10)
        std::vector<std::string> boxes;
        std::string status;
        int winSounds;
    };
    const std::string nobody = "Игра окончена! Последний выживший: Аня";
    // In the ramming rows Аня and Боря are both on (14, 10), next to the mine. She goes from 5
    // lives to 0; he goes from 10 to 5 and survives, and is then killed by the ramming, although
    // she is already dead.
    const Case cases[] = {
        {"the mine kills the mover: the other wins",
         2,
         [](Race& r) {
             layMine(r, 1, 0, {15, 10});
         },
         {hitText("Аня"), kFatalText, winText("Боря")},
         "Боря крут!",
         1},
        {"the mine kills both: the mover is named",
         2,
         [](Race& r) {
             r.racers[1].lives = 5;
             put(r, 1, {16, 10});
             layMine(r, 1, 0, {15, 10});
         },
         {hitText("Аня"), kFatalText, hitText("Боря"), kFatalText, nobody},
         "Все забили на игру...",
         0},
        {"the dead mover still rams: the third wins",
         3,
         [](Race& r) {
             put(r, 1, {14, 10});
             layMine(r, 2, 0, {15, 10});
         },
         {hitText("Аня"), kFatalText, hitText("Боря"), killText("Боря"), winText("Вера")},
         "Поздравления игроку Вера",
         1},
        {"the dead mover rams the last other: nobody is left",
         2,
         [](Race& r) {
             put(r, 1, {14, 10});
             layMine(r, 1, 0, {15, 10});
         },
         {hitText("Аня"), kFatalText, hitText("Боря"), killText("Боря"), nobody},
         "Все забили на игру...",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(smallRace(c.players), [&](Race& r) {
            // Set before the row's own arrangement, which can then add to it. With 5 lives a
            // single mine is deadly for her.
            r.racers[0].lives = 5;
            put(r, 0, {13, 10});
            c.arrange(r);
        });

        key('6');

        EXPECT_EQ(answerAll(), c.boxes);
        EXPECT_EQ(state().statusLine, c.status);
        EXPECT_EQ(host.winSounds, c.winSounds);
        EXPECT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        EXPECT_EQ(started(Timer::TurnPause), 0);
    }
}

// ---- a real-time pig acts while a box of the move is open ----

class MoveAndRealTimePig : public RaceTest {
  protected:
    // Аня stands on (10, 10) going two cells a move to the right and launches the pig to the
    // right: it starts on (12, 10). Wherever its first step takes it, its blast covers (13, 10),
    // which is where her move with 6 takes her.
    static constexpr Point kLanding{13, 10};

    // Needs at least three players, since racers 1 and 2 are always placed. The arrangement comes
    // last and may override any of this. A failed ASSERT in here leaves this helper only; the
    // calling test runs on.
    void start(int players, int aniasLives, const std::function<void(Race&)>& arrange = {})
    {
        RaceSettings s = smallRace(players);
        s.realTimePig = true;
        startRace(s, [&](Race& r) {
            put(r, 0, {10, 10}, {2, 0});
            r.racers[0].moved = true;
            r.racers[0].lives = static_cast<int16_t>(aniasLives);
            put(r, 1, {25, 3});
            put(r, 2, {25, 17});
            if (players > 3) {
                put(r, 3, {20, 17});
            }
            if (arrange) {
                arrange(r);
            }
        });
        launchPig('6');
        ASSERT_TRUE(race().pig.has_value());
        ASSERT_EQ(race().pig->node, (Point{12, 10}));
        ASSERT_TRUE(host.isRunning(Timer::PigStep));
        ASSERT_EQ(race().keyboard, Keyboard::Free) << "in real time she goes on with her move";
    }

    // The pig's step kills Аня and hands the turn to Боря with its boxes answered.
    void pigKillsAnia(const std::string& wounded = "")
    {
        ASSERT_TRUE(tick(Timer::PigStep));
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().text, killText("Аня"));
        answer();
        EXPECT_EQ(race().current, 1) << "the pig hands the turn on at once";
        ASSERT_TRUE(boxOpen());
        EXPECT_EQ(topBox().text, std::string("Последствия нашествия свина:\r\n\r\nРанены: ") +
                                     wounded + "\r\nУбиты: Аня; ");
        answer();
    }
};

TEST_F(MoveAndRealTimePig, AMineVictimThePigKilledTakesNoFurtherMineDamage)
{
    // With 4 lives the pig's blast alone is deadly. The mine's 5 are due when its message is read,
    // by which time she is dead; taking them as well would leave -5.
    start(3, 4, [](Race& r) { layMine(r, 2, 0, {13, 11}); });

    key('6');
    ASSERT_TRUE(boxOpen());
    ASSERT_EQ(topBox().text, hitText("Аня"));
    pigKillsAnia();
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, hitText("Аня")) << "her move's box is still open";
    answer();

    EXPECT_FALSE(boxOpen());
    EXPECT_EQ(race().racers[0].lives, 0) << "the pig's 4, not the mine's 5 as well";
    EXPECT_EQ(shownTexts().size(), 3u);
    // The mark is on the landing node: her position was already changed when the mine's message
    // came up, so the pig found her there.
    EXPECT_EQ(discsAt(kLanding, DiscSize::DeadMark), 1);
    EXPECT_EQ(crossesAt(kLanding), 1);
    EXPECT_FALSE(race().racers[2].laidMines[0].has_value()) << "the mine went off all the same";

    // Боря's turn goes on: nobody is skipped, no pause follows
    EXPECT_EQ(race().current, 1);
    // The move ends for a player who no longer has the turn. Passing it on again would skip Боря,
    // and starting the pause would lock the keyboard in his turn.
    EXPECT_EQ(started(Timer::TurnPause), 0);
    EXPECT_EQ(race().keyboard, Keyboard::Free);
    key('5');
    EXPECT_TRUE(race().racers[1].moved);
    EXPECT_EQ(race().current, 2);
}

TEST_F(MoveAndRealTimePig, AMineVictimThePigKilledDuringTheFatalMessageIsNotKilledAgain)
{
    // Here the mine's hit is read first and takes all 5 lives, but she counts as alive until the
    // fatal message is read. The pig kills her in that gap, and the answer that follows must not
    // add a second dead mark.
    start(3, 5, [](Race& r) { layMine(r, 2, 0, {13, 11}); });

    key('6');
    answerUntil(kFatalText);
    pigKillsAnia();
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, kFatalText);
    answer();

    EXPECT_FALSE(boxOpen());
    EXPECT_FALSE(race().racers[0].alive);
    EXPECT_EQ(discsAt(kLanding, DiscSize::DeadMark), 1) << "one dead mark";
    EXPECT_EQ(crossesAt(kLanding), 1);
    EXPECT_EQ(race().current, 1);
    EXPECT_EQ(started(Timer::TurnPause), 0);
}

TEST_F(MoveAndRealTimePig, RammingThePlayerThePigHandedTheTurnToPassesItOn)
{
    // Mines come before ramming, so the mine by Гоша is there to open a box after Аня has landed
    // on Боря but before she rams him. In that gap the pig kills her, wounds him and gives him the
    // turn; the ramming then kills the very player whose turn it is.
    start(4, 4, [](Race& r) {
        put(r, 1, kLanding);        // Аня will ram him
        layMine(r, 2, 0, {20, 16}); // next to Гоша, far from everybody else
    });

    key('6');
    ASSERT_TRUE(boxOpen());
    ASSERT_EQ(topBox().text, hitText("Гоша"));
    pigKillsAnia("Боря; ");
    EXPECT_EQ(topBox().text, hitText("Гоша"));
    answer();
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(topBox().text, killText("Боря"));
    answer();

    EXPECT_FALSE(boxOpen());
    EXPECT_FALSE(race().racers[1].alive);
    // Unlike in the two tests before, the turn has to move on here, because the player who
    // received it is dead.
    EXPECT_EQ(race().current, 2);
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_EQ(race().keyboard, Keyboard::Locked);
    EXPECT_FALSE(host.isRunning(Timer::Blink)) << "no blinking marker during the pause";
    EXPECT_FALSE(state().moveFrame.has_value());
    EXPECT_EQ(state().turnLine, "Переход хода. Обождите...");
}

TEST_F(MoveAndRealTimePig, APigEndingDuringTheMoveLeavesNoFrameOrBlinkInThePause)
{
    // With 10 lives she survives the mine, so she still has the turn when the pig ends and the
    // move itself has to pass it on.
    start(3, 10, [](Race& r) { layMine(r, 2, 0, {13, 11}); });

    key('6');
    ASSERT_TRUE(boxOpen());
    ASSERT_TRUE(tick(Timer::PigTimeLimit)); // the pig's time is up while her box is open
    EXPECT_EQ(race().racers[0].pigs, 1);
    EXPECT_FALSE(race().pig.has_value());
    answer();

    EXPECT_EQ(race().current, 1);
    // The pig's end comes in the middle of the move, so whatever it restores for the mover has to
    // be gone once the pause begins; the frame and the blinking return with the next player's
    // turn.
    EXPECT_TRUE(host.isRunning(Timer::TurnPause));
    EXPECT_FALSE(host.isRunning(Timer::Blink));
    EXPECT_FALSE(state().moveFrame.has_value());

    endPause();
    EXPECT_TRUE(host.isRunning(Timer::Blink));
    // The frame is now round Боря, on the node where start placed him.
    EXPECT_EQ(state().moveFrame, (Point{25, 3}));
}

// ---- the board closes while a box of the move is open ----

TEST_F(Moves, NothingHappensAfterTheBoardClosesInsideAMoveBox)
{
    auto deadlyMineNextToBoria = [](Race& r) {
        r.racers[1].lives = 5;
        put(r, 1, {16, 10});
        layMine(r, 2, 0, {15, 10});
    };
    auto boriaAlongside = [](Race& r) { put(r, 1, {8, 0}); };
    // Several rows share one arrangement and differ in the box at which the window closes, so each
    // point where a move waits for an answer is tried by itself.
    struct Case {
        const char* what;
        int players;
        bool phrases;
        std::function<void(Race&)> arrange; // Аня stands on (7, 0)
        int key;
        std::string box; // the box open when the window closes, by its start
    };
    const Case cases[] = {
        {"crash message", 3, false, [](Race&) {}, '7', "Внимание ! Игрок Аня"},
        {"crash phrase", 3, true, [](Race&) {}, '7', "Аня"},
        {"mine hit", 3, false, deadlyMineNextToBoria, '6', "БУМ"},
        {"deadly mine", 3, false, deadlyMineNextToBoria, '6', "..."},
        {"kill of one of three", 3, false, boriaAlongside, '6', "Внимание! Забит"},
        {"kill message", 2, false, boriaAlongside, '6', "Внимание! Забит"},
        {"kill phrase", 2, true, boriaAlongside, '6', "Боря"},
        {"win by ramming", 2, false, boriaAlongside, '6', "Выиграл"},
        {"win at the end of the move", 2, false, [](Race&) {}, '7', "Выиграл"},
        {"nobody left", 2, false, [](Race& r) { r.racers[1].alive = false; }, '7', "Игра окончена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceSettings s = smallRace(c.players);
        s.phrases = c.phrases;
        restart(s, [&](Race& r) {
            put(r, 0, {7, 0});
            c.arrange(r);
        });
        key(c.key);
        // Boxes before the wanted one are answered as usual; the wanted one stays open, with the
        // rest of the move still waiting behind it.
        answerUntil(c.box);

        board->handle(game::CommandGiven{game::Command::Leave});
        ASSERT_TRUE(board->closed());
        EXPECT_EQ(host.closes, 1);
        // Taken after the closing, so that what closing itself changes is part of the picture and
        // any later difference comes from the move going on.
        const Snapshot closed = snapshot();

        pokeEverything();

        EXPECT_EQ(snapshot(), closed);
    }
}

TEST_F(MoveAndRealTimePig, APigThatEndsTheRaceInsideAMoveBoxEndsTheMoveThere)
{
    // Set up by hand and not with start, as Аня has to stand on the left edge to crash.
    RaceSettings s = smallRace(3);
    s.realTimePig = true;
    startRace(s, [](Race& r) {
        put(r, 0, {7, 10});
        r.racers[0].moved = true;
        r.racers[2].lives = 4;
        put(r, 2, {10, 10}); // in the blast of the pig's first step, wherever it goes
    });
    launchPig('6'); // the pig starts on (9, 10)
    key('4');       // Аня crashes off the left edge
    ASSERT_TRUE(boxOpen());
    ASSERT_EQ(topBox().text, crashText("Аня"));

    // Аня is dead from the moment of her crash, before the message is read, so killing Вера leaves
    // Боря alone and the pig's step ends the race with his win.
    ASSERT_TRUE(tick(Timer::PigStep));
    EXPECT_EQ(topBox().text, killText("Вера"));
    answer();
    EXPECT_EQ(topBox().text, winText("Боря"));
    answer();
    ASSERT_TRUE(board->closed());
    EXPECT_EQ(host.closes, 1);
    ASSERT_TRUE(boxOpen()) << "the crash message is still on the screen";
    // The crash message is still waiting for its answer. When that comes, the move must stop
    // there: no passing of the turn, no pause and no second ending of the race.
    const Snapshot closed = snapshot();

    pokeEverything();

    EXPECT_EQ(snapshot(), closed);
    EXPECT_EQ(started(Timer::TurnPause), 0);
}

} // namespace
