#pragma once

#include "text.h"

#include <optional>
#include <string>

namespace game {

enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Box {
    Icon icon = Icon::None;
    Text text; // CR LF line breaks
    Buttons buttons = Buttons::Ok;
    Text title; // empty: the application title
    // Nobody is there to answer: no human player is alive. The host answers it with OK after
    // kSelfClosingBoxMs, so that computers play on by themselves.
    bool closesByItself = false;
    // The player whose key or click it answers: in a race over the network it comes up on his
    // machine. Nothing: it is for whoever is at the keyboard (the host's, over the network).
    std::optional<int> player = std::nullopt;
    friend bool operator==(const Box&, const Box&) = default;
};

// The board window's timers.
enum class Timer {
    Blink,        // the current player's marker, 400 ms
    Explosion,    // end of a mine's explosion picture, 600 ms
    TurnPause,    // the pause between turns, 1000 ms
    Watchdog,     // releases a keyboard lock held for a minute, 1000 ms
    Projectile,   // a shell's step (150 ms) or a rocket's (100 ms)
    PigStep,      // 300 ms
    PigExplosion, // end of the pig's explosion picture, 1000 ms
    PigTimeLimit, // 30 s
    ComputerTurn, // the delay before a computer player's next action, 500 ms
    RaceOver,     // with notices, the won race stays on screen before the board closes, 2000 ms
};
inline constexpr int kTimerCount = 10;

// The game's own intervals (see pace.h for the quick pace's).
inline constexpr int timerInterval(Timer t)
{
    constexpr int ms[kTimerCount] = {400, 600, 1000, 1000, 150, 300, 1000, 30000, 500, 2000};
    return ms[static_cast<int>(t)];
}
inline constexpr int kShellStepMs = 150;
inline constexpr int kRocketStepMs = 100;
inline constexpr int kSelfClosingBoxMs = 2000; // how long a box nobody answers stays up

// What the rules need from the outside world. The window implements it; the tests use a
// recording fake.
class BoardHost {
  public:
    virtual ~BoardHost() = default;

    // Shows a modal box and returns at once; the answer comes back through
    // Board::answerBox(id, ...). Timers go on while it is open.
    virtual void openBox(int id, const Box& box) = 0;

    virtual void startTimer(Timer timer, int intervalMs) = 0;
    virtual void stopTimer(Timer timer) = 0;

    virtual void playWinSound() = 0;

    // Puts the drawing, without what lies above it, on the clipboard. Returns what went
    // wrong, or nothing.
    virtual std::optional<std::string> copyDrawingToClipboard() = 0;

    // The race is over or abandoned: the board window goes away, the new-race dialog comes
    // back. The rules do nothing more on this race.
    virtual void closeBoardWindow() = 0;
};

} // namespace game
