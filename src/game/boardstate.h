#pragma once

#include "drawing.h"
#include "event.h"
#include "host.h"
#include "view.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct ComputerChoice {
    int player = 0;
    ComputerAction action;
    friend bool operator==(const ComputerChoice&, const ComputerChoice&) = default;
};

// Over: the race is won and, with notices, stays on screen a moment before the board closes;
// nothing counts but the close box.
enum class BoardPhase { Preparing, Placing, Racing, Over, Closed };

// An announcement as a notice: what it says, and in which round of the race.
struct Notice {
    int round = 1;
    Text text; // CR LF line breaks, as the box would have said it
    friend bool operator==(const Notice&, const Notice&) = default;
};

// What the board window shows besides the race itself, kept on the game side so that the
// rules can be tested without a window and a race played again from its log ends the same.
struct BoardState {
    BoardPhase phase = BoardPhase::Preparing;
    Text statusLine = Text::of(QT_TRANSLATE_NOOP("game", "Инициализация..."));
    Text turnLine;
    bool turnLineVisible = true;
    int panelPlayer = 0; // whose name and lives the information panel shows
    // The caption, the panel and the roster as the rules last refreshed them. The window shows
    // these, so between the refreshes it lags behind the race: a mine's wounds show at the end
    // of the move, and a crashed player is still listed while his crash is announced.
    BoardView view{Text::of(QT_TRANSLATE_NOOP("game", "Бузилки")),
                   Text::of(QT_TRANSLATE_NOOP("game", "Игрок")),
                   "10",
                   {},
                   false};

    std::optional<Point> moveFrame;     // centre of the dotted square of reachable nodes
    std::optional<Point> mineExplosion; // the explosion picture of a mine
    Point placementMarker{0, 0};        // the node the placement disc designates
    bool placementMarkerShown = false;
    bool placementAnnounced = false; // the players have been told to place themselves

    bool whitePhaseShown = false; // the blinking marker shows its white phase
    int lockedTicks = 0;          // watchdog ticks in a row that found the keyboard locked

    std::optional<int> rosterSelection; // a row of the roster
    bool weaponControlsEnabled = true;  // the weapon button and its menu item
    std::optional<int> preview;         // the player the weapon window shows instead
    bool weaponWindowShown = false;     // the weapon window is up
    // Rockets a real-time pig's end stopped on other diagonals than the race's rocket: there
    // is one picture per diagonal, and each stays until a rocket flies that way again.
    std::vector<Rocket> stoppedRockets;
    bool held = false; // another window of the board is up: no input here

    // What the computer to move is about to do, during its delay.
    std::optional<ComputerChoice> computerChoice;

    // With notices on: the race's messages, oldest first, and the round the race is in (one
    // up each time the turn comes round to the first seats again).
    std::vector<Notice> notices;
    int round = 1;
    // With notices on, where the pig exploded, while its explosion's picture is up: the rules
    // do not wait for it, and the pig itself is gone already.
    std::optional<Point> pigBlast;

    std::array<bool, kTimerCount> timers{}; // which timers run
    Drawing drawing;

    bool timerRunning(Timer t) const { return timers[static_cast<int>(t)]; }
    friend bool operator==(const BoardState&, const BoardState&) = default;
};

} // namespace game
