#pragma once

#include "game/boardstate.h"
#include "game/boxes.h"
#include "game/host.h"
#include "game/race.h"
#include "game/random.h"
#include "game/tally.h"
#include "game/task.h"

#include <string>

// What every rule works on: the race, what the board window shows, the boxes, the timers (the
// state says which run, the host runs them), the race's random source and the tally of its
// results. A rule family is a set of functions over this context; the board owns everything it
// refers to.
namespace game::rules {

struct Context {
    Race& race;
    BoardState& shown;
    Boxes& boxes;
    BoardHost& host;
    Random& random;
    Tally& tally;

    bool closed() const { return shown.phase == BoardPhase::Closed; }
    // Keys and commands are taken: the race runs and no box waits for an answer.
    bool takesInput() const { return !closed() && boxes.empty(); }

    // A box the rule waits on. With nobody to answer it (only computers are left alive), an
    // announcement goes away by itself; a question always waits.
    Boxes::Awaiter ask(Icon icon, std::string text, Buttons buttons = Buttons::Ok,
                       std::string title = {});

    void startTimer(Timer t, int intervalMs);
    void startTimer(Timer t) { startTimer(t, timerInterval(t)); }
    void stopTimer(Timer t);

    // Closes the board: its timers stop, its boxes are forgotten and the window goes; the tally
    // says how the race ended. What awaits the result never goes on.
    Forever endRace(RaceEnd how);
    void close(RaceEnd how);

    bool computerTakesPart() const;
    bool humanPlays() const; // a human player is alive
};

// The roster and the head-count in the caption, as the race stands now; the roster's selection
// goes with the rows it selected.
void refreshRoster(Context& c);
// The information panel: the current player's name and lives.
void refreshPanel(Context& c);

// Coroutines take their arguments by value: a reference would not outlive the caller.
Task<> tell(Context& c, Icon icon, std::string text, std::string title = {});

} // namespace game::rules
