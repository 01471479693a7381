#pragma once

#include "game/racelog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The race log as text: UTF-8, one line per item, LF line ends. Its first line names the
// format and its version, so that a log of another version is told apart before anything else
// is read:
//
//   buzilki race log 1
//   seed 1234567
//   board 29 19
//   options phrases=1 guidance=1 sound=1 extra=0 realtimepig=0 placement=0 level=amateur
//   pace=classic notices=0                 (the same line; a log without these two: classic, 0)
//   field on=0 large=1 vertical=0 hatched=0
//   player "Аня" computer=0 at=7,0 velocity=0,0 lives=10 shells=9 mines=2 pigs=2 rockets=3 mine1=-
//   mine2=- moved=0 alive=1 player ...                            (2 to 8 of them, in seat order)
//   current 0
//   placing 0
//   weaponused 0                           (a loaded race's player may have fired already)
//   events 3
//   begin
//   key 54 person
//   timer TurnPause
//   end 9f3c0a2b11d4e5f6
//
// The events, one a line: "begin"; "key <code> person|computer"; "click <x>,<y>";
// "timer <name>"; "box <id> ok|yes|no"; "weapon bazooka|mine|pig|rocket person|computer";
// "row <n>|none"; "weapon-window"; "preview"; "weapon-window-closed"; "hold"; "free";
// "command clear|copy|close|close-window|leave", a copy that failed followed by its reason in
// quotes; "computer-chose none|bazooka|mine|pig|rocket <key>"; "saved <quoted text>";
// "presence <player> dropped|computer|back" (a race over the network). Texts
// are in double quotes with \" \\ \n \r \t and \xHH escapes. The last line holds the digest of
// the race's state after the last event, in hexadecimal: a log played again must end there.
namespace records {

inline constexpr int kRaceLogVersion = 1;
inline constexpr size_t kMaxLogEvents = 2'000'000;

std::string raceLogText(const game::RaceLog& log, uint64_t finalDigest);

struct RaceLogRead {
    std::optional<game::RaceLog> log;
    uint64_t finalDigest = 0;
    // What is wrong, in Russian, with the line it was found on: "строка 7: ..."
    std::string problem;
};
RaceLogRead readRaceLogText(std::string_view text);

// One event as a line of the log, and back; used by traces too.
std::string eventLine(const game::Event& event);
std::optional<game::Event> parseEventLine(std::string_view line);

} // namespace records
