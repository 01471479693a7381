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
// so a file of the dialog as it starts is exactly what older versions wrote:
// "computer1=1".."computer8=1" for a seat played by the computer, "level=0" or "level=2",
// "scale=150" or "scale=200", then "columns=" and "rows=" (the size boxes as typed),
// "fullscreen=1", "placement=1" (placing the players by hand), "field=1", "fieldlarge=0",
// "fieldvertical=1", "fieldhatched=1", "realtimepig=1" and "pace=1" (the quick pace), and last
// "language=en" when the game speaks English.
namespace files {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 8;
inline constexpr int kSizeLength = 2; // what a size box holds

// Everything the new-race dialog and its field dialog show: the one value the dialog hands
// over for a race, for a loaded race's defaults and for this file. The file keeps only some of
// it (see settingsText).
struct Settings {
    int playerCount = kMinPlayers;          // 2..8
    std::array<QString, kMaxPlayers> names; // the name boxes; an empty box is not written
    QString columns = QStringLiteral("22"); // the size boxes, as typed
    QString rows = QStringLiteral("19");
    bool fullScreen = false;      // the largest board the screen holds
    bool phrases = true;          // funny phrases when a player is knocked out
    bool manualPlacement = false; // the players choose their start nodes
    bool guidance = true;         // the frame that shows the possible moves
    bool sound = true;            // the fanfare for the winner
    bool extraMessages = false;   // extra messages and confirmations
    bool field = false;           // the magnetic field, and how it is set up
    bool largeField = true;
    bool verticalField = false;
    bool hatchedField = false;
    bool realTimePig = false;                    // the pig runs while play goes on
    std::array<bool, kMaxPlayers> computer = {}; // seat played by the computer
    int scale = 100;                             // board scale in percent: 100, 150 or 200
    int computerLevel = 1; // every computer seat's: 0 beginner, 1 amateur, 2 master
    int pace = 0;          // 0 the classic pace, 1 the quick one
    QString language = QStringLiteral("ru"); // the windows': "ru" or "en"

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Applies the keys of a settings text (the file's bytes) to settings, one after the other as
// the game always has: the names, then num, mes, sel, adv, snd, then our own keys. A missing
// key reads as 0 (a missing name keeps its box), num outside 2..8 as 2. A name that the boxes
// would refuse (a control character, a byte that is no Windows-1251 character) keeps its box;
// a longer one is cut to 20 characters, a size to 2. A value of our own keys that cannot be
// read takes its default. A number too large for 16 bits stops at its key: the earlier keys stay
// applied and the text for the error box is returned.
std::optional<QString> applySettingsText(const QByteArray& contents, Settings& settings);

struct SettingsLoad {
    bool fileFound = false;       // false: nothing was read; the game then turns the sound on
    std::optional<QString> error; // the full text for the error box when a key failed
    // Something is there under the name but was not read: why, in Russian, without the name.
    std::optional<QString> notRead;
    bool plainFile = false; // what was not read is a plain file, to be kept aside when replaced
};

// applySettingsText on the file. A missing or hidden file is no file: nothing is read and
// nothing is said. Not read, and saying why: a folder, a device or a pipe (or a link to one), a
// file larger than 1 MiB, unreadable, empty, or without the "[settings]" section (binary data,
// somebody else's file). The settings keep every value they had.
SettingsLoad loadSettings(const QString& path, Settings& settings);

// The name beside path under which a file not read is kept when the settings replace it:
// path + ".bak", or ".bak2" up to ".bak9" when that is taken; empty when all are.
QString backupName(const QString& path);

// The file's text, CR LF line ends. Every name must pass cp1251CanHold to be written.
QString settingsText(const Settings& settings);

// Writes the file in Windows-1251 (see replaceFile), or refuses a name the file cannot hold
// and keeps the old file. nullopt on success, else the message naming the file and the cause.
// keepOld: a plain file at path (one that was not read) is first renamed to backupName(path);
// when that fails nothing is written.
std::optional<QString> saveSettings(const QString& path, const Settings& settings,
                                    bool keepOld = false);

} // namespace files
