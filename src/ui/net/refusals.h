#pragma once

#include <QString>

#include <string>
#include <vector>

// Why the host turns a joining player away. The reason goes over the wire in Russian, the
// game's own language, whichever language either machine speaks, so that the messages are the
// same for every pair of machines; the joining machine shows it in its own.
namespace ui::refusals {

// The reasons, marked for the translation (context "net"); %1 and %2 are names and numbers.
extern const char* const kNoName;
extern const char* const kBadName; // %1: the name
extern const char* const kUnreadable;
extern const char* const kRaceOver;
extern const char* const kTooManyMessages;
extern const char* const kNotIntroduced;
extern const char* const kHostOnly;
extern const char* const kIntroducedAlready;
extern const char* const kOtherVersion; // %1: the host's version, %2: the joiner's
extern const char* const kTooManyCodes;
extern const char* const kWrongCode;
extern const char* const kNotInRace; // %1: the name
extern const char* const kNameTaken; // %1: the name
extern const char* const kNoSeats;
extern const char* const kNotYourSeat;

// A reason as it goes over the wire: the Russian, with its places filled.
std::string said(const char* reason, const std::vector<std::string>& args = {});

// A reason the host gave, in the language the program speaks: one of ours translated with what
// filled its places, anything else (a host of another version) as it came.
QString shown(const std::string& reason);

} // namespace ui::refusals
