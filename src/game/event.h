#pragma once

#include "geometry.h"
#include "host.h"
#include "race.h"

#include <optional>
#include <string>
#include <variant>

// Everything the rules of a race take from outside, as values. The board window turns Qt's
// events into these; the board decides whether each one counts, and logs those that do, so
// that a race can be played again from its log.
namespace game {

enum class Presser { Person, Computer };

// The board is on screen: the players place themselves, or the race begins.
struct Begin {
    friend bool operator==(const Begin&, const Begin&) = default;
};

// A key: a character code (Enter 13, Esc 27, space, the digits '1'..'9').
struct KeyPressed {
    int code = 0;
    Presser by = Presser::Person;
    friend bool operator==(const KeyPressed&, const KeyPressed&) = default;
};

// A person clicked a node of the board; what it means is the rules' to say.
struct NodeClicked {
    Point node;
    friend bool operator==(const NodeClicked&, const NodeClicked&) = default;
};

struct TimerFired {
    Timer timer = Timer::Blink;
    friend bool operator==(const TimerFired&, const TimerFired&) = default;
};

struct BoxAnswered {
    int id = 0;
    Answer answer = Answer::Ok;
    friend bool operator==(const BoxAnswered&, const BoxAnswered&) = default;
};

// A button of the weapon window, or a computer's choice.
struct WeaponChosen {
    Weapon weapon = Weapon::None;
    Presser by = Presser::Person;
    friend bool operator==(const WeaponChosen&, const WeaponChosen&) = default;
};

// A row of the roster was clicked (nothing: the selection went).
struct RosterRowChosen {
    std::optional<int> row;
    friend bool operator==(const RosterRowChosen&, const RosterRowChosen&) = default;
};

// Ctrl+W, the weapon button or its menu item.
struct WeaponWindowAsked {
    friend bool operator==(const WeaponWindowAsked&, const WeaponWindowAsked&) = default;
};

// "Свойства игрока": the weapon window for the selected row's player.
struct PreviewAsked {
    friend bool operator==(const PreviewAsked&, const PreviewAsked&) = default;
};

struct WeaponWindowClosed {
    friend bool operator==(const WeaponWindowClosed&, const WeaponWindowClosed&) = default;
};

// Another window of the board is up (saving, help, weapons) and the board takes no input, or
// it has gone again. A computer waits meanwhile, as a person must.
struct WindowHeld {
    bool held = true;
    friend bool operator==(const WindowHeld&, const WindowHeld&) = default;
};

enum class Command {
    ClearTraces, // "Очистить следы"
    CopyBoard,   // "Скопировать поле в буффер"
    CloseRace,   // "З&акрыть": asks first
    CloseWindow, // the window's close box: asks nothing
    Leave,       // the race is left for a loaded one
};
struct CommandGiven {
    Command command = Command::ClearTraces;
    // What the clipboard said to the copy, as the board recorded it: a race played again from
    // its log meets the same outcome.
    std::optional<std::string> copyFailure = std::nullopt;
    friend bool operator==(const CommandGiven&, const CommandGiven&) = default;
};

// What a computer is about to do: arm a weapon, or press a key ('1'..'9', Enter). It is shown
// during the computer's delay and done when the delay ends.
struct ComputerAction {
    Weapon weapon = Weapon::None;
    int key = '5';
    friend bool operator==(const ComputerAction&, const ComputerAction&) = default;
};
struct ComputerChose {
    ComputerAction action;
    friend bool operator==(const ComputerChose&, const ComputerChose&) = default;
};

// The race was written to a file; the status line says where.
struct RaceSaved {
    std::string where;
    friend bool operator==(const RaceSaved&, const RaceSaved&) = default;
};

// A race over the network: the machine of a seat's player has lost its connection (the race
// goes on; his turn waits for him), the computer plays for him from now on, or he is back and
// plays his seat himself again.
enum class Presence { Dropped, StandIn, Back };
struct PresenceChanged {
    int player = 0;
    Presence presence = Presence::Dropped;
    friend bool operator==(const PresenceChanged&, const PresenceChanged&) = default;
};

using Event = std::variant<Begin, KeyPressed, NodeClicked, TimerFired, BoxAnswered, WeaponChosen,
                           RosterRowChosen, WeaponWindowAsked, PreviewAsked, WeaponWindowClosed,
                           WindowHeld, CommandGiven, ComputerChose, RaceSaved, PresenceChanged>;

// The timer's name as the race log writes it: "Blink", "TurnPause"...
const char* timerName(Timer timer);

} // namespace game
