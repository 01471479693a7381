#pragma once

#include "files/cp1251.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The settings file "tolbix.cfg": the new-race dialog's choices from one run to the next.
//
// The file is one section, "[settings]": "num=" (2..8), "name1=".."name8=" (only the boxes
// that are not empty), "adv=", "sel=" (inverted), "mes=" (inverted), "snd=", a blank line and
// one more CR LF. After that come keys of our own, each only when it differs from its default,
// so a file with only human players at 100 % is exactly what older versions wrote:
// "computer1=1".."computer8=1" for a seat played by the computer, "scale=150" or "scale=200".
namespace files {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 8;

struct Settings {
    int playerCount = kMinPlayers;               // 2..8
    std::array<QString, kMaxPlayers> names;      // the name boxes; an empty box is not written
    bool phrases = true;                         // funny phrases when a player is knocked out
    bool guidance = true;                        // the frame that shows the possible moves
    bool sound = true;                           // the fanfare for the winner
    bool extraMessages = false;                  // extra messages and confirmations
    std::array<bool, kMaxPlayers> computer = {}; // seat played by the computer
    int scale = 100;                             // board scale in percent: 100, 150 or 200

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Applies the keys of a settings text (the file's bytes) to settings, one after the other as
// the game always has: the names, then num, mes, sel, adv, snd, then our own keys. A missing
// key reads as 0 (a missing name keeps its box), num outside 2..8 as 2. A name that the boxes
// would refuse (a control character, a byte that is no Windows-1251 character) keeps its box;
// a longer one is cut to 20 characters. A computer value or scale that cannot be read takes
// its default. A number too large for 16 bits stops at its key: the earlier keys stay applied
// and the text for the error box is returned.
std::optional<QString> applySettingsText(const QByteArray& contents, Settings& settings);

struct SettingsLoad {
    bool fileFound = false;       // false: nothing was read; the game then turns the sound on
    std::optional<QString> error; // the full text for the error box when a key failed
};

// applySettingsText on the file. A file that cannot be used at all (missing, hidden, a folder,
// larger than 1 MiB, unreadable) counts as missing.
SettingsLoad loadSettings(const QString& path, Settings& settings);

// The file's text, CR LF line ends. Every name must pass cp1251CanHold to be written.
QString settingsText(const Settings& settings);

// Writes the file in Windows-1251 (see replaceFile), or refuses a name the file cannot hold
// and keeps the old file. nullopt on success, else the message naming the file and the cause.
std::optional<QString> saveSettings(const QString& path, const Settings& settings);

} // namespace files
