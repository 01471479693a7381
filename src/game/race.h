#pragma once

#include "geometry.h"
#include "pace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 8;

// The magnetic field: a rectangle in the middle of the board that pushes players who end a
// move inside it one cell towards its axis.
struct FieldSettings {
    bool on = false;
    bool large = true;     // 12 x 10 cells instead of 4 x 8
    bool vertical = false; // the push is vertical (towards a horizontal axis)
    bool hatched = false;  // drawn with lines in the push's direction, not as a bare frame
    friend bool operator==(const FieldSettings&, const FieldSettings&) = default;
};

// How well the computer seats play.
enum class ComputerLevel { Beginner, Amateur, Master };

// What a race is set up with; nothing here changes while the race runs.
struct RaceSettings {
    std::vector<std::string> names = {"Игрок 1", "Игрок 2"}; // one per player, 2 to 8
    int lastColumn = 29;                                     // right-most node column
    int lastRow = 19;                                        // bottom node row
    bool phrases = true;                                     // a phrase box after every elimination
    bool guidance = true;                                    // the move-choice frame
    bool sound = true;                                       // the win sound
    bool extraMessages = false;
    FieldSettings field;
    bool realTimePig = false; // the pig runs while play goes on
    bool manualPlacement = false;
    // One per player: the computer plays him. A player without an entry is a human.
    std::vector<bool> computer = {false, false};
    ComputerLevel computerLevel = ComputerLevel::Amateur; // every computer seat's
    Pace pace = Pace::Classic;
    // The announcements are notices (the status line and the race's list of messages) that
    // nobody has to answer, not boxes. The quick pace turns them on.
    bool notices = false;

    int playerCount() const { return static_cast<int>(names.size()); }
    bool isComputer(int player) const
    {
        return player >= 0 && player < static_cast<int>(computer.size()) && computer[player];
    }
    friend bool operator==(const RaceSettings&, const RaceSettings&) = default;
};

// Where a player who has not chosen his start node yet stands: no node the placement marker
// can reach.
inline constexpr Point kNowhere{-1, -1};

struct Racer {
    std::string name; // UTF-8
    Point position;
    Point velocity; // cells per move
    int16_t lives = 10;
    int16_t shells = 9;
    int16_t mines = 2; // mines left to lay
    int16_t pigs = 2;
    int16_t rockets = 3;
    // The first mine laid and the second; empty once it has gone off (or before it is laid).
    std::array<std::optional<Point>, 2> laidMines{};
    bool moved = false; // he has made his first move; weapons come only after it
    bool alive = true;
    // The computer plays him while his player is away from a race over the network.
    bool standIn = false;
    friend bool operator==(const Racer&, const Racer&) = default;
};

enum class Weapon { None, Bazooka, Mine, Pig, Rocket };

// The keyboard lock. Besides the rules in general, the mine explosion's picture holds the lock
// for its own time; its timer may release only that hold, never the pause's.
enum class Keyboard { Free, Locked, LockedByExplosion };

struct Shell {
    Point node;
    Point direction;
    int steps = 0; // steps taken after the first
    friend bool operator==(const Shell&, const Shell&) = default;
};

struct Rocket {
    Point node;
    Point direction; // a diagonal
    int steps = 0;
    bool flying = true; // false: stopped where it was when the real-time pig ended the turn
    friend bool operator==(const Rocket&, const Rocket&) = default;
};

struct Pig {
    Point node;
    Point velocity; // cells per step, at most 4 either way
    int owner = 0;
    bool running = true;    // false while its explosion is being announced
    bool exploding = false; // its explosion picture is up
    friend bool operator==(const Pig&, const Pig&) = default;
};

// The whole state of one race: the players, whose turn it is and what is under way.
struct Race {
    RaceSettings settings;
    std::vector<Racer> racers;
    int current = 0;      // whose turn it is
    bool placing = false; // the players are still choosing their start nodes
    Keyboard keyboard = Keyboard::Locked;
    Weapon armed = Weapon::None;
    bool weaponUsed = false; // no further weapon this turn
    std::optional<Shell> shell;
    std::optional<Rocket> rocket;
    std::optional<Pig> pig;

    friend bool operator==(const Race&, const Race&) = default;

    int playerCount() const { return static_cast<int>(racers.size()); }
    Racer& currentRacer() { return racers[current]; }
    const Racer& currentRacer() const { return racers[current]; }
    int aliveCount() const;
    std::optional<int> firstAlive() const;
    // The next living player after `from`, cyclically; `from` itself only when nobody else
    // lives. nullopt when nobody lives.
    std::optional<int> nextAlive(int from) const;
    bool onBoard(Point p) const;
    bool keyboardLocked() const { return keyboard != Keyboard::Free; }
    // The computer plays that seat: set up so, or standing in for a player who is away.
    bool playedByComputer(int player) const
    {
        return settings.isComputer(player) ||
               (player >= 0 && player < playerCount() && racers[player].standIn);
    }
};

// A race as it starts: full lives and stocks, no mines, player 0 to move, players on their
// start nodes (or nowhere yet, when they place themselves).
Race newRace(const RaceSettings& settings);

// The start node of player 0..7 on a board with the given last column and row.
Point startNode(int player, int lastColumn, int lastRow);

// The field's rectangle in nodes: its left column, top row, width and height in cells.
struct FieldRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const FieldRect&, const FieldRect&) = default;
};
FieldRect fieldRect(const RaceSettings& settings);

// Where the field's push takes a move that would end on `node`, and what it adds to the
// mover's velocity: nothing outside the field or on its axis.
Point fieldPush(const RaceSettings& settings, Point node);

} // namespace game
