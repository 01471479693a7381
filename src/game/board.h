#pragma once

#include "boardstate.h"
#include "boxes.h"
#include "event.h"
#include "host.h"
#include "race.h"
#include "racelog.h"
#include "random.h"
#include "rules/computer.h"
#include "rules/context.h"
#include "rules/weapons.h"
#include "tally.h"
#include "task.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

using rules::WeaponWindowView;

// The rules of one race in one board window. Every input comes in through handle(), which
// decides whether it counts, runs its rule and logs it; what the window must show is read back
// from race() and state().
class Board {
  public:
    // Live: computers think for themselves. Replay: their choices come from the log, and the
    // board only plays back what it is given.
    enum class Mode { Live, Replay };

    Board(Race race, BoardHost& host, uint32_t seed, Mode mode = Mode::Live);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The one way in. True when the event counted: it has run and is in the log.
    bool handle(Event event);

    const Race& race() const { return race_; }
    const BoardState& state() const { return shown_; }
    const RaceLog& log() const { return log_; }
    // The race's random source as it stands: a copy tells what the rules will draw next.
    const Random& random() const { return random_; }
    // What the results of the race are made of, and how it ended.
    const Tally& tally() const { return tally_; }

    bool closed() const { return shown_.phase == BoardPhase::Closed; }
    bool boxOpen() const { return !boxes_.empty(); }
    std::optional<int> topBox() const { return boxes_.top(); }
    // The box of that id while it is open.
    const Box* box(int id) const { return boxes_.find(id); }
    // Keys and commands are taken: the race runs and no box waits for an answer.
    bool takesInput() const { return context_.takesInput(); }
    // The race can be written to a file now: it waits for a player's move.
    bool canSave() const;
    // The player whose keys are awaited is a computer.
    bool computerToMove() const { return rules::computerToMove(race_, shown_); }
    // The weapon button and its menu item would do something: a computer arms its weapons
    // itself, so on its turn they are greyed.
    bool weaponControlsEnabled() const { return shown_.weaponControlsEnabled && !computerToMove(); }
    // What the computer to move has chosen, during its delay (see rules::chosenNode).
    std::optional<Point> computerChoiceNode() const { return rules::chosenNode(race_, shown_); }
    // A person's click on that node would count: the pointer is a hand there.
    bool clickCounts(Point node) const;
    WeaponWindowView weaponWindowView() const
    {
        return rules::weaponWindowView(race_, shown_.preview);
    }

    // Called with every event the board has taken, right after its rule has run (before a
    // computer's choice that it brings about): how the tests follow a race event by event.
    void watch(std::function<void(const Event&)> watcher) { watcher_ = std::move(watcher); }

  private:
    bool take(Begin);
    bool take(KeyPressed e);
    bool take(NodeClicked e);
    bool take(TimerFired e);
    bool take(BoxAnswered e);
    bool take(WeaponChosen e);
    bool take(RosterRowChosen& e);
    bool take(WeaponWindowAsked);
    bool take(PreviewAsked);
    bool take(WeaponWindowClosed);
    bool take(WindowHeld e);
    bool take(CommandGiven& e);
    bool take(ComputerChose e);
    bool take(const RaceSaved& e);
    bool take(PresenceChanged e);

    // The key a click on that node stands for, when a key would be taken.
    std::optional<int> keyForNode(Point node) const;
    bool placementTakes(Point node) const;
    // The computer's delay has ended and it may do what it chose: the event that does it.
    std::optional<Event> computerActionDue() const;
    bool computerActionMatches(const ComputerAction& action) const;
    void startComputerAction();
    // What follows from the state after every event, live or replayed: a choice made for a
    // player whose turn it no longer is goes.
    void settle();
    void run(Task<> rule) { rules_.start(std::move(rule)); }

    Race race_;
    BoardState shown_;
    BoardHost& host_;
    Random random_;
    Boxes boxes_;
    Tally tally_;
    rules::Context context_;
    RaceLog log_;
    Mode mode_;
    rules::Computers computers_;
    std::function<void(const Event&)> watcher_;
    TaskGroup rules_; // last: destroyed first, while everything it may refer to still exists
};

} // namespace game
