/*
 * Translates messages to and from compact JSON and cuts a race's log into messages that fit the
 * size limit. encode visits the message with one overload for each kind; decode checks size and
 * syntax and then lets messageOf build the message by its "type" field. Fields reads every value
 * with its type and limits, and a failed check throws Bad, which decode turns into a problem text.
 * A field added on one side must be added on the other.
 */
#include "protocol.h"

#include "records/racelogtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace net {

namespace {

constexpr qsizetype kMaxShortText = 256; // a code, a name, a reason
// The place in the list is the enumerator's value: object indexes these tables with the enum and
// messageOf casts the found index back. A new state or reason therefore needs its word at the same
// position, or both directions go wrong.
constexpr const char* const kSeatStates[] = {"host", "waiting", "player", "computer", "away"};
constexpr const char* const kEndReasons[] = {"over", "host-left"};

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString hex(uint64_t v)
{
    // Sixteen digits and the closing zero fit in 24 bytes. The zeros in front are needed because
    // digestOf takes exactly 16 digits: 255 becomes "00000000000000ff". The digest travels as text
    // since a JSON number read as a double is exact only up to 2^53.
    char out[24];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
    return QString::fromLatin1(out);
}

QJsonObject object(const Message& message)
{
    // std::visit needs a call for each kind in Message, so a new kind has to get its overload
    // here.
    struct Encode {
        QJsonObject operator()(const Hello& m) const
        {
            return {{"type", "hello"},
                    {"protocol", m.protocol},
                    {"code", text(m.code)},
                    {"name", text(m.name)}};
        }
        QJsonObject operator()(const Input& m) const
        {
            return {
                {"type", "input"}, {"seat", m.seat}, {"event", text(records::eventLine(m.event))}};
        }
        QJsonObject operator()(const LogWanted&) const { return {{"type", "resend"}}; }
        QJsonObject operator()(const Leaving&) const { return {{"type", "leave"}}; }
        QJsonObject operator()(const Welcome& m) const
        {
            QJsonArray seats;
            for (const int s : m.seats) {
                seats.append(s);
            }
            return {{"type", "welcome"}, {"protocol", m.protocol}, {"seats", seats}};
        }
        QJsonObject operator()(const Refused& m) const
        {
            return {{"type", "refused"}, {"reason", text(m.reason)}};
        }
        QJsonObject operator()(const Lobby& m) const
        {
            QJsonArray seats;
            for (const Seat& s : m.seats) {
                seats.append(QJsonObject{{"name", text(s.name)},
                                         {"state", kSeatStates[static_cast<int>(s.state)]}});
            }
            return {{"type", "lobby"}, {"seats", seats}};
        }
        QJsonObject operator()(const RaceStart& m) const
        {
            // Works on a copy without its events, because messageOf refuses a start that has any;
            // they travel in Events messages.
            game::RaceLog start = m.log;
            start.events.clear();
            return {{"type", "start"}, {"log", text(records::raceLogText(start, 0))}};
        }
        QJsonObject operator()(const Events& m) const
        {
            QJsonArray lines;
            for (const game::Event& e : m.events) {
                lines.append(text(records::eventLine(e)));
            }
            // "size" is the length of the whole log, not of this part, so the receiver can tell
            // how much is still to come.
            return {{"type", "events"},
                    {"from", static_cast<qint64>(m.from)},
                    {"events", lines},
                    {"size", static_cast<qint64>(m.logSize)},
                    {"digest", hex(m.digest)}};
        }
        QJsonObject operator()(const RaceEnded& m) const
        {
            return {{"type", "ended"}, {"reason", kEndReasons[static_cast<int>(m.reason)]}};
        }
    };
    return std::visit(Encode{}, message);
}

// Thrown by the readers below and caught in decode; it does not get out of this code through
// decode.
struct Bad {
    std::string what;
};

// The fields of a message, each read or refused.
class Fields {
  public:
    explicit Fields(QJsonObject o) : o_(std::move(o)) {}

    QJsonValue value(const char* key) const
    {
        // Undefined means that the field is missing. A JSON null is a value and passes here, then
        // fails the type check of whoever asked for it.
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined()) {
            throw Bad{std::string("no field ") + key};
        }
        return v;
    }
    int64_t integer(const char* key, int64_t lo, int64_t hi) const
    {
        return integerOf(value(key), key, lo, hi);
    }
    static int64_t integerOf(const QJsonValue& v, const char* key, int64_t lo, int64_t hi)
    {
        // JSON has only one kind of number, so wholeness is tested by hand: 3.0 is taken as 3,
        // while 2.5 differs from its floor and is refused. The range is compared before the cast,
        // since casting a double that does not fit into int64_t is undefined.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) ||
            d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
            throw Bad{std::string("not a whole number in range: ") + key};
        }
        return static_cast<int64_t>(d);
    }
    std::string string(const char* key, qsizetype maxBytes = kMaxShortText) const
    {
        return stringOf(value(key), key, maxBytes);
    }
    static std::string stringOf(const QJsonValue& v, const char* key, qsizetype maxBytes)
    {
        if (!v.isString()) {
            throw Bad{std::string("not a text: ") + key};
        }
        // The limit counts UTF-8 bytes, not letters: a Cyrillic letter takes two, so 128 of them
        // fill the 256 of kMaxShortText.
        const QByteArray utf8 = v.toString().toUtf8();
        if (utf8.size() > maxBytes) {
            throw Bad{std::string("text too long: ") + key};
        }
        return utf8.toStdString();
    }
    QJsonArray array(const char* key, qsizetype maxItems) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray() || v.toArray().size() > maxItems) {
            throw Bad{std::string("not a list of at most ") + std::to_string(maxItems) + ": " +
                      key};
        }
        return v.toArray();
    }
    // N comes from the table itself, so the search follows when a word is added. The returned
    // index is what the callers cast to the enum.
    template <size_t N> int word(const char* key, const char* const (&words)[N]) const
    {
        const std::string w = string(key);
        for (size_t i = 0; i < N; ++i) {
            if (w == words[i]) {
                return static_cast<int>(i);
            }
        }
        throw Bad{std::string("unknown ") + key + ": " + w};
    }
    int protocol() const { return static_cast<int>(integer("protocol", 1, 1'000'000)); }

  private:
    QJsonObject o_;
};

// Refuses a repeated seat by comparing with those already read; the caller caps the list at
// kMaxPlayers, so the nested loop stays short.
std::vector<int> seatList(const QJsonArray& a)
{
    std::vector<int> seats;
    for (const QJsonValue& v : a) {
        const int s = static_cast<int>(Fields::integerOf(v, "seat", 0, game::kMaxPlayers - 1));
        for (const int t : seats) {
            if (t == s) {
                throw Bad{"a seat twice"};
            }
        }
        seats.push_back(s);
    }
    return seats;
}

game::Event eventOf(const std::string& line)
{
    std::optional<game::Event> e = records::parseEventLine(line);
    if (!e) {
        throw Bad{"not an event: " + line};
    }
    return std::move(*e);
}

uint64_t digestOf(const std::string& s)
{
    if (s.size() != 16) {
        throw Bad{"a digest is 16 hexadecimal digits"};
    }
    bool ok = false;
    const uint64_t d = QByteArray::fromStdString(s).toULongLong(&ok, 16);
    // toULongLong also accepts spellings that hex never writes, such as capital letters. The
    // character test leaves a single spelling for each digest.
    if (!ok || s.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw Bad{"a digest is 16 hexadecimal digits"};
    }
    return d;
}

// Reads "type" first and then only the fields of that kind; extra fields are ignored, missing ones
// throw. The result is either a complete message or an exception, never a half-filled one.
Message messageOf(const QJsonObject& o)
{
    const Fields f(o);
    const std::string type = f.string("type");
    if (type == "hello") {
        return Hello{f.protocol(), f.string("code"), f.string("name")};
    }
    if (type == "input") {
        // The event's text may be as long as a whole message, as the default limit is meant for
        // codes, names and reasons.
        Input in{static_cast<int>(f.integer("seat", 0, game::kMaxPlayers - 1)),
                 eventOf(f.string("event", kMaxMessageBytes))};
        // Applied while reading, so an input that a joined player may not give never becomes a
        // message at all.
        if (!mayComeFromJoined(in.event)) {
            throw Bad{"not an input a player gives: " + records::eventLine(in.event)};
        }
        return in;
    }
    if (type == "resend") {
        return LogWanted{};
    }
    if (type == "leave") {
        return Leaving{};
    }
    if (type == "welcome") {
        return Welcome{f.protocol(), seatList(f.array("seats", game::kMaxPlayers))};
    }
    if (type == "refused") {
        return Refused{f.string("reason", 4096)};
    }
    if (type == "lobby") {
        const QJsonArray seats = f.array("seats", game::kMaxPlayers);
        if (seats.size() < game::kMinPlayers) {
            throw Bad{"fewer than two seats"};
        }
        Lobby lobby;
        for (const QJsonValue& v : seats) {
            if (!v.isObject()) {
                throw Bad{"a seat is an object"};
            }
            const Fields seat(v.toObject());
            lobby.seats.push_back(
                {seat.string("name"), static_cast<SeatState>(seat.word("state", kSeatStates))});
        }
        return lobby;
    }
    if (type == "start") {
        const records::RaceLogRead read =
            records::readRaceLogText(f.string("log", kMaxMessageBytes));
        if (!read.log) {
            throw Bad{"the race's start does not read: " + read.problem};
        }
        if (!read.log->events.empty()) {
            throw Bad{"the race's start comes without events"};
        }
        return RaceStart{*read.log};
    }
    if (type == "events") {
        Events e;
        e.from = static_cast<uint64_t>(f.integer("from", 0, records::kMaxLogEvents));
        for (const QJsonValue& v : f.array("events", kMaxMessageBytes)) {
            e.events.push_back(eventOf(Fields::stringOf(v, "event", kMaxMessageBytes)));
        }
        e.logSize = static_cast<uint64_t>(f.integer("size", 0, records::kMaxLogEvents));
        // With from 10, three events and size 12 the part would end at 13, so it is refused. Both
        // numbers were limited above, so the sum cannot overflow. A part without events is
        // allowed, as eventMessages sends one when nothing is left to tell.
        if (e.from + e.events.size() > e.logSize) {
            throw Bad{"events beyond the log's length"};
        }
        e.digest = digestOf(f.string("digest"));
        return e;
    }
    if (type == "ended") {
        return RaceEnded{static_cast<EndReason>(f.word("reason", kEndReasons))};
    }
    throw Bad{"unknown message: " + type};
}

} // namespace

// A list of what is permitted: keys and weapon choices only when a person made them, and four
// further kinds. Everything else is refused, so a new kind of event stays barred to joined
// machines until it is named here.
bool mayComeFromJoined(const game::Event& event)
{
    if (const auto* k = std::get_if<game::KeyPressed>(&event)) {
        return k->by == game::Presser::Person;
    }
    if (const auto* w = std::get_if<game::WeaponChosen>(&event)) {
        return w->by == game::Presser::Person;
    }
    return std::holds_alternative<game::NodeClicked>(event) ||
           std::holds_alternative<game::BoxAnswered>(event) ||
           std::holds_alternative<game::WeaponWindowAsked>(event) ||
           std::holds_alternative<game::WeaponWindowClosed>(event);
}

QByteArray encode(const Message& message)
{
    return QJsonDocument(object(message)).toJson(QJsonDocument::Compact);
}

// The size is checked before parsing, so an oversized message costs no parsing work. On failure
// the message is empty and the text says why.
Decoded decode(const QByteArray& bytes)
{
    if (bytes.size() > kMaxMessageBytes) {
        return {std::nullopt, "message larger than 64 KiB"};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, "not JSON: " + error.errorString().toStdString()};
    }
    if (!doc.isObject()) {
        return {std::nullopt, "not a JSON object"};
    }
    try {
        return {messageOf(doc.object()), {}};
    } catch (const Bad& bad) {
        return {std::nullopt, bad.what};
    }
}

// Cuts the log from index from to its end into parts that decode will accept. Each part carries
// its own start and the same total length and digest. If from is 4 and the first part is full
// before index 9, it covers 4 to 8 and the next has from 9. from must not exceed the log's length,
// or the single part produced would be refused on reading.
std::vector<Events> eventMessages(const std::vector<game::Event>& log, uint64_t from,
                                  uint64_t digest)
{
    // Room for the message's other fields and the quotes and escapes of each line.
    constexpr qsizetype kRoom = kMaxMessageBytes - 256;
    std::vector<Events> out;
    Events m{from, {}, log.size(), digest};
    qsizetype size = 0;
    for (uint64_t i = from; i < log.size(); ++i) {
        // Measures the event wrapped in a whole Input message. That is more than it takes up in
        // the list and already includes the escapes, so the sum errs on the large side.
        const qsizetype line = encode(Input{0, log[i]}).size();
        // The test for an empty part lets an event that is too large alone go into a part of its
        // own; without it an empty part would be sent ahead of it.
        if (!m.events.empty() && size + line > kRoom) {
            out.push_back(std::move(m));
            m = Events{i, {}, log.size(), digest};
            size = 0;
        }
        m.events.push_back(log[i]);
        size += line;
    }
    // Done even when the loop added nothing: with from equal to the log's length one part without
    // events still brings the length and the digest.
    out.push_back(std::move(m));
    return out;
}

std::string raceCode(uint32_t random)
{
    char out[16];
    // The remainder keeps the last six decimal digits and the padding restores lost zeros: 1000042
    // gives "000042". Without it the code could be shorter than the six digits that --code
    // demands.
    std::snprintf(out, sizeof out, "%06u", random % 1'000'000u);
    return out;
}

} // namespace net
