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
    // The race is won and shows it before the board closes: nothing counts any more.
    bool over() const { return shown.phase == BoardPhase::Over; }
    // Keys and commands are taken: the race runs and no box waits for an answer.
    bool takesInput() const { return !closed() && !over() && boxes.empty(); }

    // A question, or the refusal of a key or a click: a box the rule waits on, whatever the
    // race's notices. With nobody to answer it (only computers are left alive) an OK box goes
    // away by itself; a question always waits. Announcements are announce()d (announcements.h).
    // No default arguments: GCC 12 destroys a defaulted text twice in a co_await expression.
    Boxes::Awaiter ask(Icon icon, Text text, Buttons buttons, Text title);
    Boxes::Awaiter ask(Icon icon, Text text, Buttons buttons = Buttons::Ok)
    {
        return ask(icon, std::move(text), buttons, Text());
    }
    // The same about the key or click of the player to move, which is his to answer: in a race
    // over the network it comes up on his machine, and when the computer takes his seat it
    // answers what he left open. A box that ask()s is for whoever is at the keyboard (the
    // host's, over the network).
    Boxes::Awaiter askMover(Icon icon, Text text, Buttons buttons = Buttons::Ok);

    void startTimer(Timer t, int intervalMs);
    void startTimer(Timer t) { startTimer(t, timerInterval(t, race.settings.pace)); }
    void stopTimer(Timer t);

    // The race is over by its rules (the tally says how). With notices the board shows its end
    // for a moment first (the race-over timer, the only one that goes on), else it closes at
    // once. What awaits the result never goes on.
    Forever endRace(RaceEnd how);
    // The players have ended the race: the board closes at once.
    Forever abandonRace();
    // Closes the board: its timers stop, its boxes are forgotten and the window goes; the tally
    // says how the race ended, unless it was told already.
    void close(RaceEnd how);

    bool computerTakesPart() const;
    bool humanPlays() const; // a human player is alive
};

// The turn goes to the next living player; a new round begins when it comes round.
void handTurnOn(Context& c);

// The roster and the head-count in the caption, as the race stands now; the roster's selection
// goes with the rows it selected.
void refreshRoster(Context& c);
// The information panel: the current player's name and lives.
void refreshPanel(Context& c);

// A refusal or an error that only wants an OK: a box, whatever the race's notices.
// Coroutines take their arguments by value: a reference would not outlive the caller.
Task<> tell(Context& c, Icon icon, Text text);

} // namespace game::rules
