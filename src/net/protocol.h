#pragma once

#include "game/event.h"
#include "game/racelog.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The messages of a race over the network, one JSON object per WebSocket text message, UTF-8.
// Every message names its kind in "type"; the first message each way carries the protocol's
// version, and a machine of another version is refused before anything else. Events travel as
// the race log's event lines (records::eventLine), the race's start as the log's text
// (records::raceLogText without events), so that what crosses the network is what a log file
// holds. The README's developers' section lists every message with its fields.
namespace net {

inline constexpr int kProtocolVersion = 1;
inline constexpr int kDefaultPort = 47000;
// No message either way is larger: a host sends a long log in several.
inline constexpr qsizetype kMaxMessageBytes = 64 * 1024;
inline constexpr int kCodeDigits = 6;

// --- from a joined machine to the host ------------------------------------------------------

// The first message: who joins which race.
struct Hello {
    int protocol = kProtocolVersion;
    std::string code; // the race's code, six digits
    std::string name; // the player's name, UTF-8
    friend bool operator==(const Hello&, const Hello&) = default;
};

// An input of the machine's player at one of his seats: a key, a click, a weapon, the weapon
// window, a box answered. Only these kinds (see mayComeFromJoined).
struct Input {
    int seat = 0;
    game::Event event;
    friend bool operator==(const Input&, const Input&) = default;
};

// The machine's state differs from the host's: it wants the whole log again.
struct LogWanted {
    friend bool operator==(const LogWanted&, const LogWanted&) = default;
};

// The player leaves the race on purpose; the computer plays his seats from now on.
struct Leaving {
    friend bool operator==(const Leaving&, const Leaving&) = default;
};

// --- from the host --------------------------------------------------------------------------

// The player has joined: these are his seats.
struct Welcome {
    int protocol = kProtocolVersion;
    std::vector<int> seats;
    friend bool operator==(const Welcome&, const Welcome&) = default;
};

// The host does not take this machine: why, in Russian. The connection closes after it.
struct Refused {
    std::string reason;
    friend bool operator==(const Refused&, const Refused&) = default;
};

enum class SeatState { Host, Waiting, Player, Computer, Away };
struct Seat {
    std::string name; // empty while it waits for a player
    SeatState state = SeatState::Waiting;
    friend bool operator==(const Seat&, const Seat&) = default;
};
// The race's seats before it starts, as they are taken.
struct Lobby {
    std::vector<Seat> seats;
    friend bool operator==(const Lobby&, const Lobby&) = default;
};

// The race as it began; its events follow in Events messages from the first.
struct RaceStart {
    game::RaceLog log; // without events
    friend bool operator==(const RaceStart&, const RaceStart&) = default;
};

// Events of the host's log from number `from` on, with the length of the host's log when they
// were sent and the digest of its state then (game::digest): a machine that has played that
// many events must be in that state. A long log comes in several messages with the same length
// and digest.
struct Events {
    uint64_t from = 0;
    std::vector<game::Event> events;
    uint64_t logSize = 0;
    uint64_t digest = 0;
    friend bool operator==(const Events&, const Events&) = default;
};

// The race is over for this machine: the host has ended it, or has quit.
enum class EndReason { RaceOver, HostLeft };
struct RaceEnded {
    EndReason reason = EndReason::RaceOver;
    friend bool operator==(const RaceEnded&, const RaceEnded&) = default;
};

using Message = std::variant<Hello, Input, LogWanted, Leaving, Welcome, Refused, Lobby, RaceStart,
                             Events, RaceEnded>;

// The event kinds a joined machine may send as its player's input: what a person does on his
// turn or in his box. Everything else (timers, commands, a computer's keys...) is the host's.
bool mayComeFromJoined(const game::Event& event);

QByteArray encode(const Message& message);

struct Decoded {
    std::optional<Message> message;
    std::string problem; // when message is empty: what is wrong, for the log of the connection
};
// Reads one message. Refuses anything over kMaxMessageBytes, anything that is not a JSON object
// of a known type with every field it needs, of the right kind and in its range.
Decoded decode(const QByteArray& bytes);

// The events of a log from `from` on, cut into messages of at most kMaxMessageBytes, each with
// the log's length and the digest of the state after it; nothing to send gives one message
// without events.
std::vector<Events> eventMessages(const std::vector<game::Event>& log, uint64_t from,
                                  uint64_t digest);

// Six random digits from a value of the random source.
std::string raceCode(uint32_t random);

} // namespace net
