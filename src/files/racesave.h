#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The race save: a small sectioned text, "[Save]", in Windows-1251 with CR LF line ends.
//
// It begins with the lines every version writes, in this order: "MW=", "MH=", "NUM=", "Curg=",
// then "N<i>=" name and "N<i>A=" alive (1 or 0) for every player, then "N<i>CX=", "N<i>CY=",
// "N<i>CVX=", "N<i>CVY=" for every player. After them, in the same section, come keys of our
// own for what those lines leave out; each is written only when it is given:
//   options.phrases, options.guidance, options.sound, options.extra,
//   field.on, field.large, field.vertical, field.hatched, pig.realtime, turn.weaponused,
//   and for every player N<i>.lives, N<i>.shells, N<i>.minesleft, N<i>.pigs, N<i>.rockets,
//   N<i>.moved, N<i>.computer, N<i>.mine1.x, N<i>.mine1.y, N<i>.mine2.x, N<i>.mine2.y.
// No key of ours is the same as an older key, so a reader that knows only those reads the same
// race; the dot after the player's number keeps "N1.x" apart from "N1x" and "N10".
namespace files {

inline constexpr qint64 kMaxRaceSaveSize = 64 * 1024; // what we write stays under 4 KiB

// What every player starts a race with; nobody gains lives or weapons, so a save holds no more.
inline constexpr int16_t kStartLives = 10;
inline constexpr int16_t kStartShells = 9;
inline constexpr int16_t kStartMines = 2;
inline constexpr int16_t kStartPigs = 2;
inline constexpr int16_t kStartRockets = 3;

struct Place {
    int32_t x = 0; // twips
    int32_t y = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct SavedPlayer {
    QString name;
    bool alive = false;
    Place position; // twips
    Place velocity; // twips per move
    // Our own keys; nullopt: not given, so the caller takes the new-race value.
    std::optional<int16_t> lives;
    std::optional<int16_t> shells; // bazooka
    std::optional<int16_t> minesLeft;
    std::optional<int16_t> pigs;
    std::optional<int16_t> rockets;
    std::optional<bool> moved;
    std::optional<bool> computer;
    std::array<std::optional<Place>, 2> mines; // laid mines; nullopt: not laid

    friend bool operator==(const SavedPlayer&, const SavedPlayer&) = default;
};

struct SavedRace {
    int16_t lastColumn = 0;           // MW: column of the right-most node
    int16_t lastRow = 0;              // MH: row of the bottom node
    int16_t current = 0;              // Curg: whose turn, counted from 1, as read
    std::vector<SavedPlayer> players; // "N1" first; 2 to 8 of them
    // Our own keys; nullopt: not given.
    std::optional<bool> phrases;
    std::optional<bool> guidance; // the frame that shows the possible moves
    std::optional<bool> sound;
    std::optional<bool> extraMessages;
    std::optional<bool> field; // the magnetic field is on
    std::optional<bool> largeField;
    std::optional<bool> verticalField;
    std::optional<bool> hatchedField; // drawn with lines, not only its frame
    std::optional<bool> realTimePig;
    std::optional<bool> weaponUsed; // the current player has used a weapon this turn

    friend bool operator==(const SavedRace&, const SavedRace&) = default;
};

// The save text, CR LF line ends, the last line included. Needs 2 to 8 players.
QString raceSaveText(const SavedRace& race);

// Writes the text in Windows-1251 (see replaceFile). nullopt on success, else the message
// naming the file and the cause: a name the file cannot hold, a player count outside 2..8,
// or the write's failure.
std::optional<QString> saveRace(const QString& path, const SavedRace& race);

struct RaceLoad {
    std::optional<SavedRace> race;
    QString refusal; // when race is empty: the message for the box, naming the file and why
};

// Reads a race save. Numbers follow the number rule: MW, MH, NUM, Curg and our counts and
// flags in 16 bits, positions, velocities and mines in 32; an alive value counts with its
// fraction, any value but 0 is alive. NUM below 2 reads 2 players, above 8 reads 8; a missing
// key reads as 0, an empty name stays empty, a longer one than the name boxes hold is cut to
// kNameLength. Refused: a file that is missing, a folder, not a plain file, unreadable, empty,
// larger than kMaxRaceSaveSize, or not Windows-1251 text (a NUL or other control byte, CR, LF
// and tab aside, or the byte 0x98); no "[Save]" section or no NUM in it; a number too large
// for its width; a name with a control character (the name boxes could neither show nor
// write it back); a mine with only one of its two coordinates; lives of a living player
// outside 1..kStartLives, of a dead one above it, and a weapon's stock outside 0 and its
// start value (no race comes to them, and the rules count on it: a living player at 0 lives
// would never die of a shell).
RaceLoad readRaceSave(const QString& path);

// readRaceSave on a file's bytes; path only names the file in the refusal.
RaceLoad parseRaceSave(const QByteArray& contents, const QString& path);

} // namespace files
