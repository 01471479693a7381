// The messages of a race over the network: every kind written and read back the same, the
// decoder's refusals, and a long log cut into messages that each stay under the limit.
#include "net/protocol.h"

#include "game/race.h"
#include "records/racelogtext.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace net;

// A race about to start, with the last seat played by the computer. The quotes in the names must
// survive two layers of escaping, once in the log's text and once more in the JSON around it.
game::RaceLog startOf(int players)
{
    game::RaceSettings s;
    s.names.clear();
    for (int i = 0; i < players; ++i) {
        s.names.push_back("Игрок \"" + std::to_string(i + 1) + "\"");
    }
    // One flag for each name, so that the two lists have the same length before the race is made
    // from them.
    s.computer.assign(players, false);
    s.computer.back() = true;
    // The event list stays empty because a start message may not carry events, as the refusals
    // below show.
    return {game::newRace(s), 987654321u, {}};
}

TEST(Protocol, EveryKindOfMessageReadsBackAsItWasWritten)
{
    // The values sit where a careless encoding would lose something. The code "004217" must keep
    // its zeros, and the digest 0xfedcba9876543210 is beyond 2^53, past which a JSON number read
    // as a double is no longer exact. In the first Events the numbers agree: 17 events before it
    // and 3 in it make a log of 20.
    const std::vector<Message> messages = {
        Hello{1, "004217", "Вася \\ \"Пуля\""},
        Input{3, game::KeyPressed{'7', game::Presser::Person}},
        Input{0, game::NodeClicked{{12, 4}}},
        Input{1, game::WeaponChosen{game::Weapon::Rocket, game::Presser::Person}},
        Input{7, game::BoxAnswered{12, game::Answer::No}},
        Input{2, game::WeaponWindowAsked{}},
        Input{2, game::WeaponWindowClosed{}},
        LogWanted{},
        Leaving{},
        Welcome{1, {1, 4}},
        Refused{"Неверный код гонки."},
        Lobby{{{"Аня", SeatState::Host},
               {"", SeatState::Waiting},
               {"Вася", SeatState::Player},
               {"Игрок 4", SeatState::Computer},
               {"Петя", SeatState::Away}}},
        RaceStart{startOf(5)},
        Events{17,
               {game::TimerFired{game::Timer::TurnPause},
                game::CommandGiven{game::Command::CopyBoard, "нет \"буфера\""},
                game::RaceSaved{"C:\\гонки\\1.buz"}},
               20,
               0xfedcba9876543210ull},
        Events{0, {}, 0, 0},
        RaceEnded{EndReason::HostLeft},
        RaceEnded{EndReason::RaceOver},
    };
    for (const Message& m : messages) {
        const QByteArray bytes = encode(m);
        SCOPED_TRACE(bytes.toStdString());
        const Decoded d = decode(bytes);
        // The test must stop here when decoding fails, since the comparison below reads the
        // message out of the optional.
        ASSERT_TRUE(d.message.has_value()) << d.problem;
        EXPECT_TRUE(*d.message == m);
    }
}

// The expected part of the problem matters as much as the refusal: without it a case could pass
// because some other field was broken.
TEST(Protocol, RefusesWhatIsNoMessageOfOurs)
{
    // The final digest is written as 0, since nothing has been played yet. The decoder still takes
    // such a start, as the check before the loop shows.
    const std::string start = records::raceLogText(startOf(2), 0);
    game::RaceLog withEvent = startOf(2);
    withEvent.events.push_back(game::Begin{});
    const QString startWithEvents = QString::fromStdString(records::raceLogText(withEvent, 0));
    // Builds the messages whose texts are computed or hold line breaks and quotes, leaving the
    // escaping to Qt.
    const auto json = [](const QJsonObject& o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // A seat's input may carry just what a person does at the board, so well-formed events such as
    // "timer TurnPause" or "key 54 computer" are refused too. Seats run from 0 to 7. For events,
    // from plus their number may not pass size: 3 + 1 is beyond 3. The value 1e300 has to be
    // refused before it is converted to an integer, which could not hold it.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* problem; // a part of what the decoder says
    } cases[] = {
        {"empty", "", "not JSON"},
        {"not JSON", "hello", "not JSON"},
        {"cut short", R"({"type":"hello","protocol":1,"code":"1)", "not JSON"},
        {"not valid UTF-8",
         "{\"type\":\"hello\",\"protocol\":1,\"code\":\"\xff\xfe\",\"name\":\"a\"}", "UTF8"},
        {"a list, not an object", "[1,2]", "not a JSON object"},
        {"no type", R"({"protocol":1})", "no field type"},
        {"a type that is no text", R"({"type":5})", "not a text: type"},
        {"unknown type", R"({"type":"shutdown"})", "unknown message"},
        {"hello without a name", R"({"type":"hello","protocol":1,"code":"123456"})",
         "no field name"},
        {"protocol 0", R"({"type":"hello","protocol":0,"code":"123456","name":"a"})", "protocol"},
        {"protocol not whole", R"({"type":"hello","protocol":1.5,"code":"123456","name":"a"})",
         "protocol"},
        {"a name as a number", R"({"type":"hello","protocol":1,"code":"123456","name":7})",
         "not a text: name"},
        {"a name too long",
         json({{"type", "hello"}, {"protocol", 1}, {"code", "1"}, {"name", QString(300, 'a')}}),
         "too long: name"},
        {"seat 8", R"({"type":"input","seat":8,"event":"key 54 person"})", "seat"},
        {"seat -1", R"({"type":"input","seat":-1,"event":"key 54 person"})", "seat"},
        {"a broken event", R"({"type":"input","seat":1,"event":"key fifty person"})",
         "not an event"},
        {"a timer is the host's", R"({"type":"input","seat":1,"event":"timer TurnPause"})",
         "not an input"},
        {"a computer's key", R"({"type":"input","seat":1,"event":"key 54 computer"})",
         "not an input"},
        {"a computer's weapon", R"({"type":"input","seat":1,"event":"weapon pig computer"})",
         "not an input"},
        {"a command is the host's", R"({"type":"input","seat":1,"event":"command clear"})",
         "not an input"},
        {"the start is the host's", R"({"type":"input","seat":1,"event":"begin"})", "not an input"},
        {"a computer's choice", R"({"type":"input","seat":1,"event":"computer-chose none 53"})",
         "not an input"},
        {"saving is the host's", R"({"type":"input","seat":1,"event":"saved \"x\""})",
         "not an input"},
        {"the roster is each machine's", R"({"type":"input","seat":1,"event":"row 1"})",
         "not an input"},
        {"a seat twice", R"({"type":"welcome","protocol":1,"seats":[1,1]})", "a seat twice"},
        {"seats not a list", R"({"type":"welcome","protocol":1,"seats":1})", "not a list"},
        {"one seat in a lobby", R"({"type":"lobby","seats":[{"name":"a","state":"host"}]})",
         "fewer than two"},
        {"an unknown seat state",
         R"({"type":"lobby","seats":[{"name":"a","state":"host"},{"name":"b","state":"boss"}]})",
         "unknown state"},
        {"a start that is no log", R"({"type":"start","log":"buzilki race log 1\nseed x\n"})",
         "does not read"},
        {"a start with events", json({{"type", "start"}, {"log", startWithEvents}}),
         "without events"},
        {"events beyond the log",
         R"({"type":"events","from":3,"events":["begin"],"size":3,"digest":"0000000000000000"})",
         "beyond the log"},
        {"a short digest", R"({"type":"events","from":0,"events":[],"size":0,"digest":"ff"})",
         "digest"},
        {"a digest in capitals",
         R"({"type":"events","from":0,"events":[],"size":0,"digest":"FFFFFFFFFFFFFFFF"})",
         "digest"},
        {"a digest that is no number",
         R"({"type":"events","from":0,"events":[],"size":0,"digest":"-fffffffffffffff"})",
         "digest"},
        {"an event that is no text",
         R"({"type":"events","from":0,"events":[5],"size":1,"digest":"0000000000000000"})",
         "not a text: event"},
        {"a huge from",
         R"({"type":"events","from":1e300,"events":[],"size":0,"digest":"0000000000000000"})",
         "from"},
        {"an unknown end", R"({"type":"ended","reason":"bored"})", "unknown reason"},
        {"over 64 KiB", json({{"type", "refused"}, {"reason", QString(kMaxMessageBytes, 'x')}}),
         "64 KiB"},
    };
    // The same form of start without an event is accepted, so the case with events is refused for
    // its event and not for the way the message is built.
    ASSERT_TRUE(decode(json({{"type", "start"}, {"log", QString::fromStdString(start)}}))
                    .message.has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded d = decode(c.bytes);
        EXPECT_FALSE(d.message.has_value());
        // When the decoder accepts a message by mistake its problem does not hold the expected
        // part, so this check fails along with the one above.
        EXPECT_NE(d.problem.find(c.problem), std::string::npos) << d.problem;
    }
}

// Cuts a log into messages, sends each through encode and decode, and joins the pieces again. The
// pieces must follow one another without a gap or an overlap and give back the log from the asked
// place on.
TEST(Protocol, ALongLogIsSentInMessagesUnderTheLimit)
{
    std::vector<game::Event> log;
    for (int i = 0; i < 20'000; ++i) {
        // Twenty of the 20,000 events carry a text of 3000 characters among short key presses, so
        // cutting after a fixed number of events would give messages of very different sizes.
        if (i % 1000 == 7) {
            log.push_back(game::RaceSaved{std::string(3000, i % 2 ? '"' : '\x01')});
        } else {
            // The keys run from '1' to '9' in turn, so neighbouring events differ and a swap
            // between them shows. A computer's key is allowed here, though not in an Input.
            log.push_back(game::KeyPressed{'1' + i % 9, game::Presser::Computer});
        }
    }
    // The receiver is taken to have the first 5 events already, so sending starts with the event
    // at index 5. The digest is any number here: it is passed through, not computed from the log.
    const std::vector<Events> messages = eventMessages(log, 5, 0x1234);
    // With three messages or more there is one in the middle, which both begins and ends at a cut.
    ASSERT_GT(messages.size(), 2u);
    std::vector<game::Event> received;
    uint64_t next = 5;
    for (const Events& m : messages) {
        const QByteArray bytes = encode(m);
        // The limit holds for the encoded bytes, after escaping and with the JSON around the
        // events, and a message of exactly that size is still allowed.
        EXPECT_LE(bytes.size(), kMaxMessageBytes);
        const Decoded d = decode(bytes);
        ASSERT_TRUE(d.message.has_value()) << d.problem;
        const Events& e = std::get<Events>(*d.message);
        // A message starts where the one before it ended: if the first, from 5, holds 100 events,
        // the second must say 105.
        EXPECT_EQ(e.from, next);
        // The length is that of the whole log, in the early messages as well, so a receiver can
        // tell from any of them how much there is.
        EXPECT_EQ(e.logSize, log.size());
        EXPECT_EQ(e.digest, 0x1234u);
        next += e.events.size();
        received.insert(received.end(), e.events.begin(), e.events.end());
    }
    // Giving both ends of both ranges makes a different length count as unequal, so a lost last
    // message is noticed.
    EXPECT_TRUE(std::equal(received.begin(), received.end(), log.begin() + 5, log.end()));

    // Nothing new to send still tells the log's length and digest.
    const std::vector<Events> none = eventMessages(log, log.size(), 9);
    // One message and not none, or a receiver that has everything would get no digest to compare.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].events.empty());
    EXPECT_EQ(none[0].from, log.size());
}

TEST(Protocol, ARaceCodeIsSixDigits)
{
    // The numbers are the edges: 999'999 is the last that fits six digits, 1'000'000 the first
    // that does not, and 4'294'967'295 the largest a uint32_t holds.
    for (const uint32_t r : {0u, 7u, 999'999u, 1'000'000u, 4'294'967'295u}) {
        const std::string code = raceCode(r);
        EXPECT_EQ(code.size(), 6u) << code;
        EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
    }
    // Short numbers are filled with zeros on the left, which is why the code is a text and not a
    // number.
    EXPECT_EQ(raceCode(42), "000042");
}

} // namespace
