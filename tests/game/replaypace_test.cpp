// A replay's clock: a race of computers alone plays again at exactly the pace it had on the
// virtual clock, timers, delays and boxes that close by themselves included; a person's keys
// and boxes come at most the moments the pace gives them after what came before.
#include "game/replaypace.h"
#include "recordedrace.h"
#include "simhost.h"

#include <gtest/gtest.h>

#include <variant>

using namespace game;
using namespace gametest;

namespace {

struct Timed {
    RaceLog log;
    std::vector<int64_t> at; // the virtual clock at every event
};

// A race of computers alone, played to its end on the virtual clock.
Timed computersAlone(int players, uint32_t seed, const std::function<void(RaceSettings&)>& set)
{
    Race start = raceOf(players, [&](RaceSettings& s) {
        s.computer.assign(players, true);
        set(s);
    });
    SimHost host;
    Board board(start, host, seed);
    host.attach(board);
    Timed t;
    board.watch([&](const Event&) { t.at.push_back(host.now()); });
    board.handle(Begin{});
    while (host.advance()) {
    }
    t.log = board.log();
    return t;
}

TEST(ReplayPace, ComputersAlonePlayAgainAtThePaceTheyHad)
{
    const std::function<void(RaceSettings&)> kinds[] = {
        [](RaceSettings&) {},
        [](RaceSettings& s) { s.field.on = true; },
        [](RaceSettings& s) { s.realTimePig = true; },
        [](RaceSettings& s) { s.manualPlacement = true; },
    };
    size_t events = 0;
    for (const auto& kind : kinds) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            const Timed race = computersAlone(4, seed, kind);
            ASSERT_EQ(race.at.size(), race.log.events.size());
            Replay replay(race.log);
            ReplayPace pace(replay);
            for (size_t i = 0; i < race.at.size(); ++i) {
                ASSERT_EQ(pace.nextAt(), race.at[i])
                    << "event " << i << ": " << race.log.events[i].index();
                ASSERT_TRUE(pace.step());
            }
            EXPECT_TRUE(replay.atEnd());
            EXPECT_FALSE(pace.step());
            EXPECT_EQ(pace.nextAt(), race.at.back());
            events += race.at.size();
        }
    }
    EXPECT_GT(events, 2000u);
}

TEST(ReplayPace, APersonIsGivenHalfASecondAndABoxAMomentToReadIt)
{
    size_t keys = 0, answers = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RecordedRace played(raceOf(3), seed);
        played.play(1500);
        const RaceLog& log = played.board().log();
        Replay replay(log);
        ReplayPace pace(replay);
        while (!replay.atEnd()) {
            const Event& e = log.events[replay.position()];
            const int64_t before = pace.now();
            const int64_t at = pace.nextAt();
            ASSERT_GE(at, before);
            const auto* key = std::get_if<KeyPressed>(&e);
            if (key && key->by == Presser::Person) {
                EXPECT_LE(at - before, ReplayPace::kPersonMs);
                ++keys;
            }
            if (std::holds_alternative<BoxAnswered>(e)) {
                EXPECT_LE(at - before, ReplayPace::kReadingMs);
                ++answers;
            }
            ASSERT_TRUE(pace.step());
            EXPECT_EQ(pace.now(), at);
        }
    }
    EXPECT_GT(keys, 50u);
    EXPECT_GT(answers, 20u);
}

} // namespace
