/*
 * Turns a race log into lines of text and back, and refuses a text that breaks the format.
 * raceLogText writes the settings, the racers and then one eventLine for each event;
 * readRaceLogText has readLog take the same lines in the same order from a Lines cursor, cut them
 * into words and check the values as they are stored. The parsing helpers report trouble by
 * throwing Bad, which the two public readers catch and turn into an empty result. Writer and
 * reader share the word tables and key names, so a change to one side of the format needs the same
 * change on the other.
 */
#include "racelogtext.h"

#include "files/cp1251.h"
#include "files/settings.h"
#include "game/text.h"

#include <QCoreApplication>
#include <QString>

#include <charconv>
#include <cstdio>
#include <map>
#include <vector>

namespace records {

namespace {

using namespace game;

constexpr const char* kFirstLine = "buzilki race log ";
constexpr int kMaxColumn = 1000; // beyond any screen's board, at any scale
constexpr int kMaxRow = 1000;
// Bounds both halves of a point while they are still 64-bit, so the casts to int32_t in pointOf
// lose nothing.
constexpr int32_t kMaxCoordinate = 1'000'000;
// In bytes, for one quoted text after its escapes are undone. Lines::next allows a whole raw line
// twice as much, 8192 bytes.
constexpr size_t kMaxText = 4096;

// --- writing --------------------------------------------------------------------------------

std::string quoted(const std::string& s)
{
    // The counterpart of the quoted branch of words(). A line break inside the text must be
    // escaped, because Lines cuts the log at every '\n' and would otherwise split the event in
    // two.
    std::string out = "\"";
    for (const char ch : s) {
        // Where char is signed, a UTF-8 byte such as 0xD0 would be negative and pass the test for
        // c < 0x20 below. As unsigned char it is 208 and goes out as it stands.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Always two hex digits, since words() takes exactly two: byte 0x1b becomes \x1b. A
            // zero byte becomes \x00 and so gets past the check for binary data in Lines::next.
            if (c < 0x20 || c == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string point(Point p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string flag(bool b)
{
    return b ? "1" : "0";
}

// Each word stands at the place of its enumerator's value: writing indexes the table with the
// enum, reading casts the place found by indexOf back to it. A word added or moved here without
// the same change in the enum would turn one value into another.
const char* const kWeapons[] = {"none", "bazooka", "mine", "pig", "rocket"};
const char* const kAnswers[] = {"ok", "yes", "no"};
const char* const kLevels[] = {"beginner", "amateur", "master"};
const char* const kPaces[] = {"classic", "quick"};
const char* const kCommands[] = {"clear", "copy", "close", "close-window", "leave"};
const char* const kPresences[] = {"dropped", "computer", "back"};

const char* presser(Presser p)
{
    return p == Presser::Person ? "person" : "computer";
}

// A dash stands for no mine. It cannot be taken for a point, which has a comma in it.
std::string mineText(const std::optional<Point>& mine)
{
    return mine ? point(*mine) : "-";
}

// --- reading --------------------------------------------------------------------------------

struct Bad {
    // The reason alone, without a place: readRaceLogText puts the line number before it,
    // parseEventLine drops it.
    std::string what;
};

// Why a log is refused, in the language the program speaks: a text of ours, marked for the
// translation tools, with what goes in its places (the file's own words stand as they are).
Bad refused(const char* reason, const std::vector<std::string>& args = {})
{
    return Bad{
        game::fillPlaces(QCoreApplication::translate("records", reason).toStdString(), args)};
}

// The name of what was read: ours translated, a key of the file as it stands.
std::string said(const char* what)
{
    // translate gives its source text back when it has no translation, which is how a key such as
    // "lives" comes through unchanged.
    return QCoreApplication::translate("records", what).toStdString();
}

// The words of a line: bare words, and texts in double quotes with their escapes undone.
std::vector<std::string> words(std::string_view line)
{
    // For example, player "A b" computer=0 gives three words: player, A b and computer=0. Several
    // spaces count as one, and a line of nothing but spaces gives no words, so callers test for
    // empty before they look at the first. The result does not tell whether a word was quoted; an
    // empty quoted text is a word too.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string w;
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ') {
                // So a quoted text cannot be the value of a key: a="b" is refused, not read as one
                // word.
                if (line[i] == '"') {
                    throw refused(QT_TRANSLATE_NOOP("records", "кавычка посреди слова"));
                }
                w += line[i++];
            }
            out.push_back(std::move(w));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                w += c;
                continue;
            }
            // A backslash at the very end of the line escapes nothing. The loop ends with closed
            // still false, and the text is refused as unclosed.
            if (i >= line.size()) {
                break;
            }
            const char e = line[i++];
            switch (e) {
            case '"':
            case '\\':
                w += e;
                break;
            case 'n':
                w += '\n';
                break;
            case 'r':
                w += '\r';
                break;
            case 't':
                w += '\t';
                break;
            case 'x': {
                int v = 0;
                // The length is tested first, so that from_chars never reads past the line.
                // Parsing must then have used both characters: for \x4g it stops after the 4, and
                // the text is refused.
                if (i + 2 > line.size() ||
                    std::from_chars(line.data() + i, line.data() + i + 2, v, 16).ptr !=
                        line.data() + i + 2) {
                    throw refused(
                        QT_TRANSLATE_NOOP("records", "неверная последовательность \\x в тексте"));
                }
                w += static_cast<char>(v);
                i += 2;
                break;
            }
            default:
                throw refused(
                    QT_TRANSLATE_NOOP("records", "неизвестная последовательность в тексте"));
            }
        }
        if (!closed) {
            throw refused(QT_TRANSLATE_NOOP("records", "текст без закрывающей кавычки"));
        }
        // A closing quote must end the word. Without this, "a"b would be read as two words, a and
        // b.
        if (i < line.size() && line[i] != ' ') {
            throw refused(QT_TRANSLATE_NOOP("records", "после кавычки нет пробела"));
        }
        if (w.size() > kMaxText) {
            throw refused(QT_TRANSLATE_NOOP("records", "слишком длинный текст"));
        }
        out.push_back(std::move(w));
    }
    return out;
}

// Takes the whole string or nothing: an empty string, 12x or a leading space is refused, and so is
// a number too large for 64 bits, with the same message. Both limits are allowed values. Callers
// cast the result to narrower types and rely on the limits they pass for that.
int64_t number(const std::string& s, int64_t lo, int64_t hi, const char* what)
{
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        throw refused(QT_TRANSLATE_NOOP("records", "не число: %1"), {said(what)});
    }
    if (v < lo || v > hi) {
        throw refused(QT_TRANSLATE_NOOP("records", "%1 вне допустимых пределов (%2..%3)"),
                      {said(what), std::to_string(lo), std::to_string(hi)});
    }
    return v;
}

bool flagOf(const std::string& s, const char* what)
{
    return number(s, 0, 1, what) == 1;
}

// Splits at the first comma and leaves the rest to number(): in 3,4,5 the second half is 4,5,
// which is not a number, and in 3, it is empty. Both are refused.
Point pointOf(const std::string& s, const char* what)
{
    const size_t comma = s.find(',');
    if (comma == std::string::npos) {
        throw refused(QT_TRANSLATE_NOOP("records", "нужна пара чисел x,y: %1"), {said(what)});
    }
    return {
        static_cast<int32_t>(number(s.substr(0, comma), -kMaxCoordinate, kMaxCoordinate, what)),
        static_cast<int32_t>(number(s.substr(comma + 1), -kMaxCoordinate, kMaxCoordinate, what))};
}

// N comes from the table itself, so a longer table needs no change here. The result is a place in
// the table, ready for the cast to its enum.
template <size_t N>
int indexOf(const char* const (&names)[N], const std::string& s, const char* what)
{
    for (size_t i = 0; i < N; ++i) {
        if (s == names[i]) {
            return static_cast<int>(i);
        }
    }
    throw refused(QT_TRANSLATE_NOOP("records", "неизвестное значение: %1 %2"), {said(what), s});
}

// key=value words after the first ones of a line; every key must be there, once, and each of
// the optional ones at most once.
std::map<std::string, std::string> pairs(const std::vector<std::string>& w, size_t from,
                                         std::initializer_list<const char*> keys,
                                         std::initializer_list<const char*> optional = {})
{
    // Words are split at the first '=', so a value may hold more of them. The keys of a line may
    // stand in any order. Once this returns, callers may use [] for the required keys, but must
    // ask count() before they read an optional one.
    std::map<std::string, std::string> out;
    for (size_t i = from; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos) {
            throw refused(QT_TRANSLATE_NOOP("records", "ожидалось ключ=значение: %1"), {w[i]});
        }
        if (!out.emplace(w[i].substr(0, eq), w[i].substr(eq + 1)).second) {
            throw refused(QT_TRANSLATE_NOOP("records", "ключ повторяется: %1"),
                          {w[i].substr(0, eq)});
        }
    }
    for (const char* k : keys) {
        if (!out.count(k)) {
            throw refused(QT_TRANSLATE_NOOP("records", "нет ключа %1"), {k});
        }
    }
    // By now every required key is present and none is repeated, so the map can be larger than
    // this sum only through unknown keys. An options line has 7 required keys; with pace but
    // without notices the sum is 8, and a ninth key of another name is refused.
    size_t known = keys.size();
    for (const char* k : optional) {
        known += out.count(k);
    }
    if (out.size() != known) {
        throw refused(QT_TRANSLATE_NOOP("records", "лишний ключ в строке"));
    }
    return out;
}

// n counts the first word too. It has to run before w[1] or w[2] is read, since the indexing
// itself checks nothing.
void expectWords(const std::vector<std::string>& w, size_t n)
{
    if (w.size() != n) {
        throw refused(QT_TRANSLATE_NOOP("records", "неверное число слов в строке"));
    }
}

// A name a name box would hold: valid UTF-8, what Windows-1251 holds, no line breaks, at most
// as long as the boxes take.
std::string nameOf(const std::string& s)
{
    // QString puts a replacement character where the bytes are not valid UTF-8, so encoding the
    // name again gives other bytes than the file's. That difference is the test. The length below
    // is counted in QString's UTF-16 units, not in bytes.
    const QString name = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    if (name.toUtf8() != QByteArray(s.data(), static_cast<qsizetype>(s.size()))) {
        throw refused(QT_TRANSLATE_NOOP("records", "имя игрока не в кодировке UTF-8"));
    }
    if (!files::cp1251CanHold(name) || name.size() > files::kNameLength) {
        throw refused(QT_TRANSLATE_NOOP("records", "имя игрока, которое не вписать в поле имени"));
    }
    return s;
}

// The inverse of eventLine: a new kind of event needs a branch here and an operator there. Throws
// Bad for anything it does not know, so it is called only where that is caught.
Event eventOf(const std::vector<std::string>& w)
{
    if (w.empty()) {
        throw refused(QT_TRANSLATE_NOOP("records", "пустая строка"));
    }
    const std::string& kind = w[0];
    if (kind == "begin") {
        expectWords(w, 1);
        return Begin{};
    }
    if (kind == "key") {
        expectWords(w, 3);
        return KeyPressed{
            static_cast<int>(
                number(w[1], 0, 0x10FFFF, QT_TRANSLATE_NOOP("records", "код клавиши"))),
            w[2] == "person" ? Presser::Person
            : w[2] == "computer"
                ? Presser::Computer
                : throw refused(QT_TRANSLATE_NOOP("records", "кто нажал клавишу: %1"), {w[2]})};
    }
    if (kind == "click") {
        expectWords(w, 2);
        return NodeClicked{pointOf(w[1], QT_TRANSLATE_NOOP("records", "узел"))};
    }
    if (kind == "timer") {
        expectWords(w, 2);
        // Timers have no table of words here. The names are compared with timerName, the function
        // eventLine writes them with, so the two cannot drift apart.
        for (int t = 0; t < kTimerCount; ++t) {
            if (w[1] == timerName(static_cast<Timer>(t))) {
                return TimerFired{static_cast<Timer>(t)};
            }
        }
        throw refused(QT_TRANSLATE_NOOP("records", "неизвестный таймер %1"), {w[1]});
    }
    if (kind == "box") {
        expectWords(w, 3);
        return BoxAnswered{
            static_cast<int>(
                number(w[1], 1, 1'000'000'000, QT_TRANSLATE_NOOP("records", "номер окна"))),
            static_cast<Answer>(indexOf(kAnswers, w[2], QT_TRANSLATE_NOOP("records", "ответ")))};
    }
    if (kind == "weapon") {
        expectWords(w, 3);
        const int weapon = indexOf(kWeapons, w[1], QT_TRANSLATE_NOOP("records", "оружие"));
        // Place 0 in kWeapons is "none". It is there for computer-chose, where the computer may
        // take no weapon; in a weapon event there must be one.
        if (weapon == 0 || (w[2] != "person" && w[2] != "computer")) {
            throw refused(QT_TRANSLATE_NOOP("records", "неверный выбор оружия"));
        }
        return WeaponChosen{static_cast<Weapon>(weapon),
                            w[2] == "person" ? Presser::Person : Presser::Computer};
    }
    if (kind == "row") {
        expectWords(w, 2);
        if (w[1] == "none") {
            return RosterRowChosen{};
        }
        return RosterRowChosen{static_cast<int>(
            number(w[1], 0, kMaxPlayers - 1, QT_TRANSLATE_NOOP("records", "строка списка")))};
    }
    if (kind == "weapon-window") {
        expectWords(w, 1);
        return WeaponWindowAsked{};
    }
    if (kind == "preview") {
        expectWords(w, 1);
        return PreviewAsked{};
    }
    if (kind == "weapon-window-closed") {
        expectWords(w, 1);
        return WeaponWindowClosed{};
    }
    // One event type with two words: hold sets held to true, free sets it to false.
    if (kind == "hold" || kind == "free") {
        expectWords(w, 1);
        return WindowHeld{kind == "hold"};
    }
    if (kind == "command") {
        // The third word is there only when a copy failed. Without it copyFailure stays unset; a
        // quoted empty text still counts as a word, so an empty reason is kept apart from no
        // failure at all.
        if (w.size() != 2 && w.size() != 3) {
            throw refused(QT_TRANSLATE_NOOP("records", "неверное число слов в строке"));
        }
        CommandGiven c{static_cast<Command>(
            indexOf(kCommands, w[1], QT_TRANSLATE_NOOP("records", "команда")))};
        if (w.size() == 3) {
            if (c.command != Command::CopyBoard) {
                throw refused(
                    QT_TRANSLATE_NOOP("records", "причина ошибки у команды, которая не копирует"));
            }
            c.copyFailure = w[2];
        }
        return c;
    }
    if (kind == "computer-chose") {
        expectWords(w, 3);
        return ComputerChose{
            {static_cast<Weapon>(indexOf(kWeapons, w[1], QT_TRANSLATE_NOOP("records", "оружие"))),
             static_cast<int>(
                 number(w[2], 0, 0x10FFFF, QT_TRANSLATE_NOOP("records", "код клавиши")))}};
    }
    if (kind == "saved") {
        expectWords(w, 2);
        return RaceSaved{w[1]};
    }
    if (kind == "presence") {
        expectWords(w, 3);
        return PresenceChanged{static_cast<int>(number(w[1], 0, kMaxPlayers - 1,
                                                       QT_TRANSLATE_NOOP("records", "игрок"))),
                               static_cast<Presence>(indexOf(
                                   kPresences, w[2], QT_TRANSLATE_NOOP("records", "присутствие")))};
    }
    throw refused(QT_TRANSLATE_NOOP("records", "неизвестное событие %1"), {kind});
}

// The lines of the text, with their numbers from 1.
class Lines {
  public:
    // Keeps a view, not a copy: the text must outlive this object and the lines it returns.
    explicit Lines(std::string_view text) : text_(text) {}
    // The line last handed out, or 0 before the first.
    int number() const { return number_; }
    // The next line; throws at the end of the text.
    std::string_view next(const char* expected)
    {
        // A '\n' at the end of the text leaves pos_ at its size, so no empty line follows it. A
        // blank line elsewhere is returned as an empty one, and the callers refuse it.
        if (pos_ >= text_.size()) {
            throw refused(QT_TRANSLATE_NOOP("records", "запись обрывается: нет %1"),
                          {said(expected)});
        }
        const size_t end = text_.find('\n', pos_);
        // The last line may lack its '\n'. A '\r' is not removed, so it stays part of the line.
        const size_t stop = end == std::string_view::npos ? text_.size() : end;
        std::string_view line = text_.substr(pos_, stop - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        // Counted before the checks below, so that their message names the line at fault. When the
        // text has run out, the number stays at the last line there was.
        ++number_;
        if (line.size() > kMaxText * 2) {
            throw refused(QT_TRANSLATE_NOOP("records", "слишком длинная строка"));
        }
        if (line.find('\0') != std::string_view::npos) {
            throw refused(QT_TRANSLATE_NOOP("records", "двоичные данные"));
        }
        return line;
    }
    bool atEnd() const { return pos_ >= text_.size(); }

  private:
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

// Reads the next line and insists on its first word. That word stays in w[0], so the values begin
// at w[1] and expectWords counts one more than there are values.
std::vector<std::string> line(Lines& lines, const char* first)
{
    std::vector<std::string> w = words(lines.next(first));
    if (w.empty() || w[0] != first) {
        throw refused(QT_TRANSLATE_NOOP("records", "ожидалась строка %1"), {first});
    }
    return w;
}

// The order of the lines is part of the format, and later checks lean on it: positions are
// compared with the board read before them, current with the number of players, and missing places
// with placing. finalDigest is set only near the end and means something only if the function
// returns.
RaceLog readLog(Lines& lines, uint64_t& finalDigest)
{
    const std::string_view head = lines.next(QT_TRANSLATE_NOOP("records", "заголовка"));
    const std::string prefix = kFirstLine;
    if (head.substr(0, prefix.size()) != prefix) {
        throw refused(QT_TRANSLATE_NOOP("records", "это не запись гонки"));
    }
    // Checked before any other line is read, because a log of another version need not have the
    // lines expected below. The comparison is of text, so the number must be written exactly as
    // to_string writes it.
    const std::string version(head.substr(prefix.size()));
    if (version != std::to_string(kRaceLogVersion)) {
        throw refused(QT_TRANSLATE_NOOP(
                          "records", "запись другой версии игры (%1), эта версия читает версию %2"),
                      {version, std::to_string(kRaceLogVersion)});
    }
    RaceLog log;
    auto w = line(lines, "seed");
    expectWords(w, 2);
    log.seed = static_cast<uint32_t>(number(w[1], 0, UINT32_MAX, "seed"));

    RaceSettings& s = log.start.settings;
    w = line(lines, "board");
    expectWords(w, 3);
    s.lastColumn = static_cast<int>(number(w[1], kFirstColumn + 6, kMaxColumn,
                                           QT_TRANSLATE_NOOP("records", "последний столбец")));
    s.lastRow = static_cast<int>(
        number(w[2], 6, kMaxRow, QT_TRANSLATE_NOOP("records", "последняя строка")));

    w = line(lines, "options");
    // A log of before the pace is a race at the game's own pace, with boxes.
    auto o =
        pairs(w, 1, {"phrases", "guidance", "sound", "extra", "realtimepig", "placement", "level"},
              {"pace", "notices"});
    s.phrases = flagOf(o["phrases"], "phrases");
    s.guidance = flagOf(o["guidance"], "guidance");
    s.sound = flagOf(o["sound"], "sound");
    s.extraMessages = flagOf(o["extra"], "extra");
    s.realTimePig = flagOf(o["realtimepig"], "realtimepig");
    s.manualPlacement = flagOf(o["placement"], "placement");
    s.computerLevel = static_cast<ComputerLevel>(
        indexOf(kLevels, o["level"], QT_TRANSLATE_NOOP("records", "уровень")));
    // count() comes first because [] would add an empty value for a missing key, and indexOf would
    // refuse that. Without the key, s.pace keeps the value RaceSettings gives it.
    if (o.count("pace")) {
        s.pace =
            static_cast<Pace>(indexOf(kPaces, o["pace"], QT_TRANSLATE_NOOP("records", "темп")));
    }
    if (o.count("notices")) {
        s.notices = flagOf(o["notices"], "notices");
    }

    w = line(lines, "field");
    auto f = pairs(w, 1, {"on", "large", "vertical", "hatched"});
    s.field = {flagOf(f["on"], "on"), flagOf(f["large"], "large"),
               flagOf(f["vertical"], "vertical"), flagOf(f["hatched"], "hatched")};

    // The loop below adds one entry to names, computer and racers for each player line, so that
    // one index means the same player in all three. Entries already in the settings would shift
    // them.
    s.names.clear();
    s.computer.clear();
    // The number of players is not written anywhere. The loop ends at the first line that is not a
    // player's; that line is already read and stays in w for the check of "current" below.
    for (;;) {
        w = words(lines.next(QT_TRANSLATE_NOOP("records", "игроков")));
        if (w.empty() || w[0] != "player") {
            break;
        }
        if (log.start.racers.size() == kMaxPlayers) {
            throw refused(QT_TRANSLATE_NOOP("records", "больше восьми игроков"));
        }
        if (w.size() < 2) {
            throw refused(QT_TRANSLATE_NOOP("records", "нет имени игрока"));
        }
        auto p = pairs(w, 2,
                       {"computer", "at", "velocity", "lives", "shells", "mines", "pigs", "rockets",
                        "mine1", "mine2", "moved", "alive"});
        Racer r;
        r.name = nameOf(w[1]);
        s.names.push_back(r.name);
        s.computer.push_back(flagOf(p["computer"], "computer"));
        r.position = pointOf(p["at"], "at");
        r.velocity = pointOf(p["velocity"], "velocity");
        const bool onBoardOrPanel = (r.position.x >= 0 && r.position.x <= s.lastColumn &&
                                     r.position.y >= 0 && r.position.y <= s.lastRow);
        // kNowhere is let through here because the placing line comes later. Whether a racer may
        // be without a place is decided once that is read.
        if (!onBoardOrPanel && r.position != kNowhere) {
            throw refused(QT_TRANSLATE_NOOP("records", "игрок не на поле"));
        }
        // The limits here and in the next four lines are far inside int16_t, so the casts keep the
        // value.
        r.lives = static_cast<int16_t>(number(p["lives"], -20, 10, "lives"));
        r.shells = static_cast<int16_t>(number(p["shells"], 0, 9, "shells"));
        r.mines = static_cast<int16_t>(number(p["mines"], 0, 2, "mines"));
        r.pigs = static_cast<int16_t>(number(p["pigs"], 0, 2, "pigs"));
        r.rockets = static_cast<int16_t>(number(p["rockets"], 0, 3, "rockets"));
        for (int k = 0; k < 2; ++k) {
            const std::string& m = p[k == 0 ? "mine1" : "mine2"];
            if (m != "-") {
                r.laidMines[k] = pointOf(m, "mine");
            }
        }
        r.moved = flagOf(p["moved"], "moved");
        r.alive = flagOf(p["alive"], "alive");
        log.start.racers.push_back(std::move(r));
    }
    if (log.start.racers.size() < kMinPlayers) {
        throw refused(QT_TRANSLATE_NOOP("records", "меньше двух игроков"));
    }
    // Tests the line that ended the loop. Calling line() here would skip it and look for "current"
    // one line too late.
    if (w.empty() || w[0] != "current") {
        throw refused(QT_TRANSLATE_NOOP("records", "ожидалась строка %1"), {"current"});
    }
    expectWords(w, 2);
    // An index from 0: with three players, 0 to 2. The minimum number of players was checked
    // above, so the range is not empty.
    log.start.current = static_cast<int>(number(w[1], 0, log.start.playerCount() - 1, "current"));
    w = line(lines, "placing");
    expectWords(w, 2);
    log.start.placing = flagOf(w[1], "placing");
    if (!log.start.placing) {
        for (const Racer& r : log.start.racers) {
            if (r.position == kNowhere) {
                throw refused(
                    QT_TRANSLATE_NOOP("records", "игрок без места в расставленной гонке"));
            }
        }
    }

    w = line(lines, "weaponused");
    expectWords(w, 2);
    log.start.weaponUsed = flagOf(w[1], "weaponused");

    w = line(lines, "events");
    expectWords(w, 2);
    const auto count = static_cast<size_t>(number(w[1], 0, kMaxLogEvents, "events"));
    // The count is only what the file says, so it may not claim memory for more than 100,000
    // events in advance. A longer log grows the vector as its lines are really read.
    log.events.reserve(std::min<size_t>(count, 100'000));
    // A wrong count is noticed either way. If it is too high, the end line is read as an event and
    // refused as unknown; if too low, line() below meets an event where it wants "end".
    for (size_t i = 0; i < count; ++i) {
        log.events.push_back(eventOf(words(lines.next(QT_TRANSLATE_NOOP("records", "событий")))));
    }
    w = line(lines, "end");
    expectWords(w, 2);
    uint64_t d = 0;
    // Exactly 16 hex digits without a prefix, as raceLogText writes them. A shorter number is
    // refused even if its value would be right, so a digest cut off at the end of a file does not
    // pass.
    const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), d, 16);
    if (ec != std::errc{} || end != w[1].data() + w[1].size() || w[1].size() != 16) {
        throw refused(QT_TRANSLATE_NOOP("records", "неверная сумма состояния в конце"));
    }
    finalDigest = d;
    // One '\n' after the end line is fine; even a blank line after that is refused.
    if (!lines.atEnd()) {
        throw refused(QT_TRANSLATE_NOOP("records", "лишние строки после конца"));
    }
    return log;
}

} // namespace

// Gives one line without its '\n', which raceLogText adds. Texts go through quoted(), so no event
// can spread over two lines.
std::string eventLine(const Event& event)
{
    // std::visit chooses the operator by the event's type. There is no catch-all, so a new type in
    // Event does not compile until it has a line of its own.
    struct Line {
        std::string operator()(const Begin&) const { return "begin"; }
        std::string operator()(const KeyPressed& e) const
        {
            return "key " + std::to_string(e.code) + " " + presser(e.by);
        }
        std::string operator()(const NodeClicked& e) const { return "click " + point(e.node); }
        std::string operator()(const TimerFired& e) const
        {
            return std::string("timer ") + timerName(e.timer);
        }
        std::string operator()(const BoxAnswered& e) const
        {
            return "box " + std::to_string(e.id) + " " + kAnswers[static_cast<int>(e.answer)];
        }
        std::string operator()(const WeaponChosen& e) const
        {
            return std::string("weapon ") + kWeapons[static_cast<int>(e.weapon)] + " " +
                   presser(e.by);
        }
        std::string operator()(const RosterRowChosen& e) const
        {
            return "row " + (e.row ? std::to_string(*e.row) : std::string("none"));
        }
        std::string operator()(const WeaponWindowAsked&) const { return "weapon-window"; }
        std::string operator()(const PreviewAsked&) const { return "preview"; }
        std::string operator()(const WeaponWindowClosed&) const { return "weapon-window-closed"; }
        std::string operator()(const WindowHeld& e) const { return e.held ? "hold" : "free"; }
        std::string operator()(const CommandGiven& e) const
        {
            std::string s = std::string("command ") + kCommands[static_cast<int>(e.command)];
            // Tied to CopyBoard because eventOf refuses a third word after another command; such a
            // line could not be read back.
            if (e.command == Command::CopyBoard && e.copyFailure) {
                s += " " + quoted(*e.copyFailure);
            }
            return s;
        }
        std::string operator()(const ComputerChose& e) const
        {
            return std::string("computer-chose ") + kWeapons[static_cast<int>(e.action.weapon)] +
                   " " + std::to_string(e.action.key);
        }
        std::string operator()(const RaceSaved& e) const { return "saved " + quoted(e.where); }
        std::string operator()(const PresenceChanged& e) const
        {
            return "presence " + std::to_string(e.player) + " " +
                   kPresences[static_cast<int>(e.presence)];
        }
    };
    return std::visit(Line{}, event);
}

// For a single event outside a whole log. An empty line, an unknown kind or a value out of its
// range all give nullopt, without the reason.
std::optional<Event> parseEventLine(std::string_view line)
{
    try {
        return eventOf(words(line));
    } catch (const Bad&) {
        return std::nullopt;
    }
}

// The caller supplies the digest; nothing here plays the race. The lines must come in the order
// readLog expects, though the keys within a line are free. pace and notices are always written,
// even though the reader can do without them.
std::string raceLogText(const RaceLog& log, uint64_t finalDigest)
{
    const Race& r = log.start;
    const RaceSettings& s = r.settings;
    std::string t = kFirstLine + std::to_string(kRaceLogVersion) + "\n";
    t += "seed " + std::to_string(log.seed) + "\n";
    t += "board " + std::to_string(s.lastColumn) + " " + std::to_string(s.lastRow) + "\n";
    t += "options phrases=" + flag(s.phrases) + " guidance=" + flag(s.guidance) +
         " sound=" + flag(s.sound) + " extra=" + flag(s.extraMessages) +
         " realtimepig=" + flag(s.realTimePig) + " placement=" + flag(s.manualPlacement) +
         " level=" + kLevels[static_cast<int>(s.computerLevel)] +
         " pace=" + kPaces[static_cast<int>(s.pace)] + " notices=" + flag(s.notices) + "\n";
    t += "field on=" + flag(s.field.on) + " large=" + flag(s.field.large) +
         " vertical=" + flag(s.field.vertical) + " hatched=" + flag(s.field.hatched) + "\n";
    for (int i = 0; i < r.playerCount(); ++i) {
        const Racer& p = r.racers[i];
        // The name is quoted, so it stays one word even when it has spaces or is empty. Whether
        // the computer plays is asked of the settings by index, not of the racer.
        t += "player " + quoted(p.name) + " computer=" + flag(s.isComputer(i)) +
             " at=" + point(p.position) + " velocity=" + point(p.velocity) +
             " lives=" + std::to_string(p.lives) + " shells=" + std::to_string(p.shells) +
             " mines=" + std::to_string(p.mines) + " pigs=" + std::to_string(p.pigs) +
             " rockets=" + std::to_string(p.rockets) + " mine1=" + mineText(p.laidMines[0]) +
             " mine2=" + mineText(p.laidMines[1]) + " moved=" + flag(p.moved) +
             " alive=" + flag(p.alive) + "\n";
    }
    t += "current " + std::to_string(r.current) + "\n";
    t += "placing " + flag(r.placing) + "\n";
    t += "weaponused " + flag(r.weaponUsed) + "\n";
    // The number has to stand before the events, since readLog takes just that many lines as
    // events.
    t += "events " + std::to_string(log.events.size()) + "\n";
    for (const Event& e : log.events) {
        t += eventLine(e) + "\n";
    }
    char hex[24];
    // Filled with zeros to the 16 digits readLog demands: 0xab becomes 00000000000000ab. The cast
    // makes the argument match %llx on platforms where uint64_t is another type.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(finalDigest));
    t += std::string("end ") + hex + "\n";
    return t;
}

// Checks the form and the ranges only. Whether the events really lead to finalDigest is left to
// the caller, who has to play them.
RaceLogRead readRaceLogText(std::string_view text)
{
    RaceLogRead out;
    Lines lines(text);
    try {
        out.log = readLog(lines, out.finalDigest);
    } catch (const Bad& bad) {
        out.log.reset();
        out.problem =
            game::fillPlaces(QCoreApplication::translate("records", "строка %1: %2").toStdString(),
                             {std::to_string(std::max(1, lines.number())), bad.what});
    }
    return out;
}

} // namespace records
