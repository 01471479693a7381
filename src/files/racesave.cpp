/*
 * Turns a race into the text of a [Save] section and back. Saving checks the player count and the
 * names, builds and encodes the whole text in memory, and only then replaces the file. Loading
 * goes through Reader: checkUsable decides whether the file can be read at all, readOlderLines
 * creates the players, and readOurKeys fills in their optional fields, so these run in that order.
 * Each of the three may throw Refused, which parseRaceSave catches and turns into the refusal
 * text. Both directions take the optional keys from the same tables.
 */
#include "files/racesave.h"

#include "files/cp1251.h"
#include "files/keyvalue.h"
#include "files/number.h"
#include "files/replacefile.h"

#include <QCoreApplication>
#include <algorithm>

namespace files {

namespace {

// raceSaveText writes the header as a literal of its own, so a new name has to go in both places
// or saved files no longer load.
const QString kSection = QStringLiteral("Save");

// Our own keys: one table each for the reader and the writer.
struct PlayerCount {
    const char* suffix;
    // A pointer to member lets one loop read, check or write a different field for each row.
    std::optional<int16_t> SavedPlayer::*field;
    int16_t most;     // what a race starts with
    const char* what; // for the refusal: "<what> от 0 до <most>"
};
// A new row is enough to have a count read, checked and written. Its field must be an optional,
// because files without the key still load.
const PlayerCount kPlayerCounts[] = {
    {".lives", &SavedPlayer::lives, kStartLives, QT_TRANSLATE_NOOP("files", "жизней")},
    {".shells", &SavedPlayer::shells, kStartShells, QT_TRANSLATE_NOOP("files", "выстрелов ружья")},
    {".minesleft", &SavedPlayer::minesLeft, kStartMines, QT_TRANSLATE_NOOP("files", "мин")},
    {".pigs", &SavedPlayer::pigs, kStartPigs, QT_TRANSLATE_NOOP("files", "Боевых Свинов")},
    {".rockets", &SavedPlayer::rockets, kStartRockets, QT_TRANSLATE_NOOP("files", "ракет")},
};

struct PlayerFlag {
    const char* suffix;
    std::optional<bool> SavedPlayer::*field;
};
const PlayerFlag kPlayerFlags[] = {
    {".moved", &SavedPlayer::moved},
    {".computer", &SavedPlayer::computer},
};

struct RaceFlag {
    const char* key;
    std::optional<bool> SavedRace::*field;
};
// These keys stand once per race and are used as they are, without a player's number in front.
const RaceFlag kRaceFlags[] = {
    {"options.phrases", &SavedRace::phrases},
    {"options.guidance", &SavedRace::guidance},
    {"options.sound", &SavedRace::sound},
    {"options.extra", &SavedRace::extraMessages},
    {"field.on", &SavedRace::field},
    {"field.large", &SavedRace::largeField},
    {"field.vertical", &SavedRace::verticalField},
    {"field.hatched", &SavedRace::hatchedField},
    {"pig.realtime", &SavedRace::realTimePig},
    {"turn.weaponused", &SavedRace::weaponUsed},
};

// "N3", "N3A", "N3.lives": the player's number as the file counts, from 1.
QString playerKey(size_t index, const char* suffix = "")
{
    // Keys that begin alike, such as "N3" and "N3A", are not confused: findValue wants the "="
    // right after the key.
    return QLatin1Char('N') + QString::number(index + 1) + QLatin1String(suffix);
}

QString mineKey(size_t index, size_t mine, char axis)
{
    // Both numbers count from 1 in the file: index 0, mine 1 and axis 'y' give "N1.mine2.y".
    return playerKey(index) + QStringLiteral(".mine%1.").arg(mine + 1) + QLatin1Char(axis);
}

QString bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Thrown inside the reader only: why the file cannot be loaded.
struct Refused {
    // Only the reason, already translated; refusal() puts the path and the sentence around it.
    QString why;
};

// Decodes the bytes once and looks up each key in that text. Decoding errors are not reported
// here; checkText finds them in the raw bytes. The number methods throw Refused when a value does
// not fit.
class Reader {
  public:
    explicit Reader(const QByteArray& contents) : text_(fromCp1251(contents)) {}

    bool hasSection() const { return files::hasSection(text_, kSection); }
    QString value(const QString& key) const { return findValue(text_, kSection, key); }

    // A missing key reads as 0 here, because readNumber gives 0 for an empty text. Use the
    // given... methods where absent and 0 must differ.
    int16_t int16(const QString& key) const { return number<int16_t>(key, value(key)); }
    int32_t int32(const QString& key) const { return number<int32_t>(key, value(key)); }

    // An empty value is a key not given.
    std::optional<int16_t> givenInt16(const QString& key) const
    {
        // Only an empty value counts as absent: "N1.pigs=abc" is given and reads as 0.
        const QString v = value(key);
        return v.isEmpty() ? std::nullopt : std::optional(number<int16_t>(key, v));
    }
    std::optional<int32_t> givenInt32(const QString& key) const
    {
        const QString v = value(key);
        return v.isEmpty() ? std::nullopt : std::optional(number<int32_t>(key, v));
    }
    std::optional<bool> givenFlag(const QString& key) const
    {
        // A flag is rounded as a 16-bit number first: "0.4" is off, "2" and "-1" are on, and
        // "70000" refuses the file.
        const std::optional<int16_t> n = givenInt16(key);
        return n ? std::optional(*n != 0) : std::nullopt;
    }

  private:
    template <typename Int> static Int number(const QString& key, const QString& value)
    {
        const double read = readNumber(value.toStdString());
        std::optional<Int> n;
        if constexpr (sizeof(Int) == 2) {
            n = toInt16(read);
        } else {
            n = toInt32(read);
        }
        if (!n) {
            const QString shown = value.size() > 24 ? value.left(24) + QStringLiteral("…") : value;
            const QString overflow =
                QCoreApplication::translate("files", std::string(kOverflowName).c_str()).toLower();
            // One arg() for all: a value from the file may hold "%1" itself.
            throw Refused{QCoreApplication::translate(
                              "files", "значение %1=%2 не помещается в %3-битное целое (%4)")
                              .arg(key, shown, QString::number(sizeof(Int) * 8), overflow)};
        }
        return *n;
    }

    QString text_;
};

// The line of the reader's rule that holds position pos: CR LF or a lone CR ends a line.
qsizetype lineOf(const QByteArray& bytes, qsizetype pos)
{
    return 1 + std::count(bytes.begin(), bytes.begin() + pos, '\r');
}

// Refuses what is not Windows-1251 text: NUL and other control bytes (tab, CR and LF aside)
// and 0x98, the one byte that is no character.
void checkText(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // char may be signed, and 0x98 would then be negative: it would pass for a control byte
        // and never equal 0x98.
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool control = b < 0x20 && b != '\t' && b != '\r' && b != '\n';
        if (control || b == 0x98) {
            const QString hex =
                QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            throw Refused{QCoreApplication::translate(
                              "files", "это не текст в кодировке Windows-1251: в строке %1 "
                                       "стоит байт 0x%2")
                              .arg(lineOf(bytes, i))
                              .arg(hex)};
        }
    }
}

std::optional<Place> mine(const Reader& r, size_t player, size_t mine)
{
    const QString keyX = mineKey(player, mine, 'x');
    const QString keyY = mineKey(player, mine, 'y');
    const std::optional<int32_t> x = r.givenInt32(keyX);
    const std::optional<int32_t> y = r.givenInt32(keyY);
    // A mine needs both coordinates. With neither the slot is empty; with one the file is refused
    // rather than the other taken as 0.
    if (x.has_value() != y.has_value()) {
        throw Refused{QCoreApplication::translate("files", "у мины есть %1, но нет %2")
                          .arg(x ? keyX : keyY, x ? keyY : keyX)};
    }
    return x ? std::optional(Place{*x, *y}) : std::nullopt;
}

// A file we can read at all: text with the section and its player count.
void checkUsable(const QByteArray& contents, const Reader& r)
{
    if (contents.isEmpty()) {
        throw Refused{QCoreApplication::translate("files", "файл пуст")};
    }
    checkText(contents);
    if (!r.hasSection()) {
        throw Refused{QCoreApplication::translate("files", "в файле нет раздела [Save]")};
    }
    if (r.value(QStringLiteral("NUM")).isEmpty()) {
        // Without a CR the whole file is a single line to the reader. It may begin with "[Save]"
        // and pass the check above, but no line follows in which to find NUM, so the message adds
        // the likely cause.
        const bool lfOnly = contents.contains('\n') && !contents.contains('\r');
        throw Refused{QCoreApplication::translate("files", "в разделе [Save] нет ключа NUM") +
                      (lfOnly ? QCoreApplication::translate(
                                    "files", " (строки файла разделены знаком LF, а нужно CR LF)")
                              : QString())};
    }
}

// The lines every version writes.
SavedRace readOlderLines(const Reader& r)
{
    SavedRace race;
    race.lastColumn = r.int16(QStringLiteral("MW"));
    race.lastRow = r.int16(QStringLiteral("MH"));
    // The number must fit 16 bits before it is clamped: NUM=1 gives 2 players and NUM=12 gives 8,
    // but NUM=70000 refuses the file. Players without lines of their own get an empty name, zeros
    // and are not alive.
    race.players.resize(size_t(std::clamp<int>(r.int16(QStringLiteral("NUM")), 2, 8)));
    for (size_t i = 0; i < race.players.size(); ++i) {
        SavedPlayer& p = race.players[i];
        p.name = r.value(playerKey(i));
        // checkText lets tabs and the byte 0x7F through, but a name may hold neither, since
        // saveRace could not write it again. The full name is checked, so a bad character beyond
        // the cut refuses the file too.
        if (!cp1251CanHold(p.name)) {
            throw Refused{QCoreApplication::translate(
                              "files", "имя игрока %1 (ключ %2) содержит управляющий знак")
                              .arg(i + 1)
                              .arg(playerKey(i))};
        }
        p.name.truncate(kNameLength); // as the name box keeps it
        // Not rounded, unlike the flags in readOurKeys: "0.3" means alive here, and no number is
        // too large.
        p.alive = readNumber(r.value(playerKey(i, "A")).toStdString()) != 0;
        p.position = {r.int32(playerKey(i, "CX")), r.int32(playerKey(i, "CY"))};
        p.velocity = {r.int32(playerKey(i, "CVX")), r.int32(playerKey(i, "CVY"))};
    }
    race.current = r.int16(QStringLiteral("Curg"));
    return race;
}

// Lives and stocks that no race comes to. A dead player may have lost more lives than he had.
void checkCount(const PlayerCount& c, const QString& key, const SavedPlayer& p)
{
    const std::optional<int16_t> n = p.*c.field;
    const bool lives = c.field == &SavedPlayer::lives;
    // Lives have a lower limit that depends on alive, which must be set by now: a living player
    // needs at least 1, so 0 is refused, while a dead one may have -2. The other counts start at
    // 0.
    const int least = !lives ? 0 : p.alive ? 1 : INT16_MIN;
    // A count the file does not give passes.
    if (!n || (*n >= least && *n <= c.most)) {
        return;
    }
    // INT16_MIN doubles as the mark for "no lower limit", so the message then names only the upper
    // one.
    const QString range =
        least == INT16_MIN
            ? QCoreApplication::translate("files", "не больше %1").arg(c.most)
            : QCoreApplication::translate("files", "от %1 до %2").arg(least).arg(c.most);
    throw Refused{
        QCoreApplication::translate("files", "значение %1=%2 невозможно: %3 у %4 бывает %5")
            .arg(key, QString::number(*n), QCoreApplication::translate("files", c.what),
                 lives && p.alive ? QCoreApplication::translate("files", "живого игрока")
                                  : QCoreApplication::translate("files", "игрока"),
                 range)};
}

// Needs the players from readOlderLines, both for their number and for alive, which checkCount
// reads.
void readOurKeys(const Reader& r, SavedRace& race)
{
    for (const RaceFlag& f : kRaceFlags) {
        race.*f.field = r.givenFlag(QString::fromLatin1(f.key));
    }
    for (size_t i = 0; i < race.players.size(); ++i) {
        SavedPlayer& p = race.players[i];
        for (const PlayerCount& c : kPlayerCounts) {
            const QString key = playerKey(i, c.suffix);
            p.*c.field = r.givenInt16(key);
            checkCount(c, key, p);
        }
        for (const PlayerFlag& f : kPlayerFlags) {
            p.*f.field = r.givenFlag(playerKey(i, f.suffix));
        }
        for (size_t m = 0; m < p.mines.size(); ++m) {
            // Slots keep their numbers: a file with mine2 but no mine1 leaves the first slot
            // empty.
            p.mines[m] = mine(r, i, m);
        }
    }
}

QString describe(const FileContents& contents)
{
    // Call only when failure is set. There is no default, so compilers that check enum switches
    // can point out a new ReadFailure without a text.
    switch (*contents.failure) {
    case ReadFailure::Missing:
        return QCoreApplication::translate("files", "такого файла нет");
    case ReadFailure::Folder:
        return QCoreApplication::translate("files", "это папка, а не файл");
    case ReadFailure::NotPlainFile:
        return QCoreApplication::translate("files", "это не обычный файл");
    case ReadFailure::TooLarge:
        return QCoreApplication::translate(
                   "files", "файл больше %1 байт, сохранённая гонка не бывает такой большой")
            .arg(kMaxRaceSaveSize);
    case ReadFailure::Unreadable:
        break;
    }
    return QCoreApplication::translate("files", "файл не читается (%1)").arg(contents.detail);
}

RaceLoad refusal(const QString& path, const QString& why)
{
    RaceLoad load;
    // One arg() for both, as the path may hold "%2" itself.
    load.refusal =
        QCoreApplication::translate("files", "Не удалось загрузить гонку из файла %1: %2.")
            .arg(path, why);
    return load;
}

} // namespace

QString raceSaveText(const SavedRace& race)
{
    QString text = QStringLiteral("[Save]\r\n");
    const auto line = [&text](const QString& key, const QString& value) {
        text += key + QLatin1Char('=') + value + QStringLiteral("\r\n");
    };
    const auto players = race.players.size();
    line(QStringLiteral("MW"), QString::number(race.lastColumn));
    line(QStringLiteral("MH"), QString::number(race.lastRow));
    line(QStringLiteral("NUM"), QString::number(players));
    line(QStringLiteral("Curg"), QString::number(race.current));
    for (size_t i = 0; i < players; ++i) {
        // The name goes in unchecked: a CR in it would end the line early and turn the rest into a
        // line of its own. saveRace refuses such names before it calls this.
        line(playerKey(i), race.players[i].name);
        line(playerKey(i, "A"), bit(race.players[i].alive));
    }
    for (size_t i = 0; i < players; ++i) {
        const SavedPlayer& p = race.players[i];
        line(playerKey(i, "CX"), QString::number(p.position.x));
        line(playerKey(i, "CY"), QString::number(p.position.y));
        line(playerKey(i, "CVX"), QString::number(p.velocity.x));
        line(playerKey(i, "CVY"), QString::number(p.velocity.y));
    }

    for (const RaceFlag& f : kRaceFlags) {
        // An unset field writes no line, so that it comes back unset and not as 0.
        if (const std::optional<bool> on = race.*f.field) {
            line(QLatin1String(f.key), bit(*on));
        }
    }
    for (size_t i = 0; i < players; ++i) {
        const SavedPlayer& p = race.players[i];
        for (const PlayerCount& c : kPlayerCounts) {
            if (const std::optional<int16_t> n = p.*c.field) {
                line(playerKey(i, c.suffix), QString::number(*n));
            }
        }
        for (const PlayerFlag& f : kPlayerFlags) {
            if (const std::optional<bool> on = p.*f.field) {
                line(playerKey(i, f.suffix), bit(*on));
            }
        }
        for (size_t m = 0; m < p.mines.size(); ++m) {
            if (const std::optional<Place>& at = p.mines[m]) {
                line(mineKey(i, m, 'x'), QString::number(at->x));
                line(mineKey(i, m, 'y'), QString::number(at->y));
            }
        }
    }
    return text;
}

std::optional<QString> saveRace(const QString& path, const SavedRace& race)
{
    const auto failure = [&path](const QString& reason) {
        return QCoreApplication::translate("files", "Не удалось сохранить гонку в файл %1: %2")
            .arg(path, reason);
    };
    // The reader clamps NUM to the same limits, so a race with 9 players would come back with 8.
    if (race.players.size() < 2 || race.players.size() > 8) {
        return failure(
            QCoreApplication::translate("files", "в гонке должно быть от 2 до 8 игроков, а не %1")
                .arg(race.players.size()));
    }
    for (size_t i = 0; i < race.players.size(); ++i) {
        // The encoding check further down cannot replace this one: a CR or a tab has a
        // Windows-1251 byte and would pass it. Checking name by name also tells the user which
        // player is meant.
        if (!cp1251CanHold(race.players[i].name)) {
            return failure(
                QCoreApplication::translate(
                    "files", "имя игрока %1 содержит знаки, которые нельзя записать в файл")
                    .arg(i + 1));
        }
    }
    bool encoded = false;
    const QByteArray bytes = toCp1251(raceSaveText(race), &encoded);
    if (!encoded) {
        return failure(
            QCoreApplication::translate("files", "текст нельзя записать в кодировке Windows-1251"));
    }
    // A value here is the reason for a failure; an empty optional means the file was written.
    // Nothing has touched the path before this call.
    if (const std::optional<QString> reason = replaceFile(path, bytes)) {
        return failure(*reason);
    }
    return std::nullopt;
}

// The path serves only the refusal message; the race comes from contents alone. When a step
// throws, the half-filled race is dropped with load, so the caller never gets part of one.
RaceLoad parseRaceSave(const QByteArray& contents, const QString& path)
{
    try {
        const Reader r(contents);
        checkUsable(contents, r);
        RaceLoad load;
        load.race = readOlderLines(r);
        readOurKeys(r, *load.race);
        return load;
    } catch (const Refused& refused) {
        return refusal(path, refused.why);
    }
}

RaceLoad readRaceSave(const QString& path)
{
    const FileContents contents = readTextFile(path, kMaxRaceSaveSize);
    if (contents.failure) {
        return refusal(path, describe(contents));
    }
    return parseRaceSave(contents.bytes, path);
}

} // namespace files
