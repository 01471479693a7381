#pragma once

#include "drawing.h"
#include "host.h"
#include "race.h"
#include "random.h"
#include "task.h"

#include <array>
#include <coroutine>
#include <map>
#include <optional>
#include <string>

namespace game {

enum class BoardPhase { Preparing, Placing, Racing, Closed };

// What the board window shows besides the race itself, kept on the game side so that the
// rules can be tested without a window.
struct BoardState {
    BoardPhase phase = BoardPhase::Preparing;
    std::string statusLine = "Инициализация...";
    std::string turnLine;
    bool turnLineVisible = true;
    int panelPlayer = 0; // whose name and lives the information panel shows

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

    std::array<bool, kTimerCount> timers{}; // which timers run
    Drawing drawing;

    bool timerRunning(Timer t) const { return timers[static_cast<int>(t)]; }
    friend bool operator==(const BoardState&, const BoardState&) = default;
};

// What the weapon window shows when it opens.
struct WeaponWindowView {
    std::string frameCaption;   // "Состояние игрока " and the player's name
    std::string message;        // shown by the window's blinking line
    bool weaponsEnabled = true; // the weapon frame and its four buttons
    int lives = 0, shells = 0, mines = 0, pigs = 0, rockets = 0;
    bool bazookaEnabled = true, mineEnabled = true, pigEnabled = true, rocketEnabled = true;
    friend bool operator==(const WeaponWindowView&, const WeaponWindowView&) = default;
};
WeaponWindowView weaponWindowView(const Race& race, std::optional<int> preview);

// The rules of one race in one board window. Events come in through the public functions;
// what the window must show is read back from race() and state().
class Board {
  public:
    Board(Race race, BoardHost& host, Random& random);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const Race& race() const { return race_; }
    const BoardState& state() const { return s_; }
    bool closed() const { return s_.phase == BoardPhase::Closed; }
    bool boxOpen() const { return !pendingBoxes_.empty(); }
    // Keys and commands are taken: the race runs and no box waits for an answer.
    bool takesInput() const { return !closed() && !boxOpen(); }

    // During placement, the disc goes to that node when keys would be taken and the node is
    // one the disc may designate.
    void placeMarkerAt(Point node);
    bool takesMarkerAt(Point node) const; // placeMarkerAt(node) would move the disc

    // The race can be written to a file now: it waits for a player's move.
    bool canSave() const;

    // Prepares the board for the race: the players place themselves, or the race begins.
    void start();

    // Events. Keys are character codes: Enter 13, Esc 27, space, the digits '1'..'9'.
    void keyPressed(int code);
    void timerFired(Timer timer);
    void answerBox(int id, Answer answer);

    // The weapon window's buttons arm a weapon; "Свойства игрока" previews a roster row.
    void chooseWeapon(Weapon weapon);
    bool previewRequested(); // true: show the weapon window for the selected row's player
    void weaponWindowClosed();
    void selectRosterRow(std::optional<int> row);
    WeaponWindowView weaponWindowView() const { return game::weaponWindowView(race_, s_.preview); }

    // The race has been written to a file, named as the players chose it: the status line
    // says so, and the race goes on as it was.
    void raceSaved(const std::string& where);

    // Menu commands; they work whatever the keyboard lock says.
    void clearTraces();
    void copyBoard();
    void closeRace();   // asks first
    void windowClosed(); // the window's close box: asks nothing

    // The player whose keys are awaited is a computer: it presses them itself, so the window
    // leaves the digits, Enter and the weapon buttons to it (Esc and the menu stay anybody's).
    bool computerToMove() const;

  private:
    friend struct BoxAwaiter;
    struct BoxAwaiter {
        Board& board;
        Box box;
        Answer answer = Answer::Ok;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h);
        Answer await_resume() const noexcept { return answer; }
    };
    BoxAwaiter ask(Icon icon, std::string text, Buttons buttons = Buttons::Ok,
                   std::string title = {});
    // Coroutines take their arguments by value: a reference would not outlive the caller.
    Task<> tell(Icon icon, std::string text, std::string title = {});
    Task<> confirmClose();
    Forever endRace(); // closes the board; what awaits it never goes on
    void close();

    void startTimer(Timer t, int intervalMs);
    void startTimer(Timer t) { startTimer(t, timerInterval(t)); }
    void stopTimer(Timer t);
    void run(Task<> rule) { rules_.start(std::move(rule)); }

    // Preparing the board and drawing on it
    Task<> prepare();
    void beginRacing();
    void drawMarker(int player);
    void showMoveFrame(int player);
    void showAimFrame();
    void showMineExplosion(Point at);
    void deadMarkWithCross(Point at, Rgb fill);
    void blink();

    // Announcements
    Task<> announceKill(int killed); // ends the race when one player is left
    Task<> phraseBox(int player);
    void tellTaunt(const std::string& name);

    // Turn flow
    Task<> handleKey(int code);
    Task<> cancelKey();
    void beginTurn();
    Task<> watchdogTick();

    // Moves
    Task<> move(int mover, Point key);
    Task<> endOfMove(int mover);
    void passTurn();

    // Placement
    Task<> announcePlacement();
    Task<> movePlacementMarker(Point key);
    Task<> fixPlacement();
    bool placementAllows(Point node) const;

    // Weapons
    void backToMoving(); // the armed weapon is done with: the player makes his move
    void applyArmedWeapon();
    Task<> fireBazooka(Point direction);
    Task<> shellStep();
    Task<> fireRocket(Point direction);
    Task<> rocketStep();
    void layMine(Point direction);
    void launchPig(Point direction);
    Task<> pigStep();
    void pigTimeLimit();

    // Computer players (computer.cpp). Every event ends by letting a computer that is to act
    // start its delay; its tick is one key or weapon choice through the entry points above.
    bool computerTakesPart() const;
    bool humanPlays() const; // a human player is alive
    bool computerToAct() const;
    void driveComputer();
    void computerAct();
    struct ComputerMemory {
        std::optional<int> armed; // the computer that has armed a weapon this turn
        int quietMoves = 0;       // computer moves since anybody lost a life
        int lives = -1;           // the lives of the living players, then
    };
    ComputerMemory computer_;

    Race race_;
    BoardState s_;
    BoardHost& host_;
    Random& random_;
    struct PendingBox {
        std::coroutine_handle<> rule;
        Answer* answer;
    };
    std::map<int, PendingBox> pendingBoxes_;
    int nextBoxId_ = 1;
    TaskGroup rules_; // last: destroyed first, while everything it may refer to still exists
};

} // namespace game
