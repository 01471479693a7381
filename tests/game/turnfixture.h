#pragma once

// Helpers for the tests of the keys, the turn flow, placement, the menu commands and the
// board's drawing: putting players where a test needs them, taking a snapshot of everything
// an event may change, and answering boxes up to a given one.

#include "boardfixture.h"
#include "game/texts.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

namespace gametest {

inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = ' ';

inline void put(game::Race& r, int player, game::Point at, game::Point velocity = {})
{
    r.racers[player].position = at;
    r.racers[player].velocity = velocity;
}

// A player's marker as the board draws it: a disc filled and outlined in his colour.
inline game::Disc markerOf(int player, game::Point at)
{
    return {at, game::DiscSize::Marker, game::playerColor(player), game::playerColor(player)};
}

inline std::vector<game::Mark> markersOnly(const std::vector<std::pair<int, game::Point>>& players)
{
    std::vector<game::Mark> marks;
    for (const auto& [player, at] : players) {
        marks.push_back(markerOf(player, at));
    }
    return marks;
}

inline bool isTauntFor(const game::Text& line, const std::string& name)
{
    for (int roll = 1; roll <= 8; ++roll) {
        if (line == game::taunt(roll, name)) {
            return true;
        }
    }
    return false;
}

inline bool allTimersStopped(const FakeHost& host, const game::BoardState& s)
{
    for (int t = 0; t < game::kTimerCount; ++t) {
        if (host.running[t] || s.timers[t]) {
            return false;
        }
    }
    return true;
}

class TurnTest : public BoardTest {
  protected:
    // As BoardTest's, but from a fresh host, so that a table's cases start from nothing.
    void startRace(const game::RaceSettings& settings,
                   const std::function<void(game::Race&)>& arrange = {}, uint32_t seed = 1)
    {
        board.reset();
        host = FakeHost{};
        BoardTest::startRace(settings, arrange, seed);
    }

    // Everything an event can change, to show that one changed nothing.
    struct Snapshot {
        game::Race race;
        game::BoardState state;
        size_t boxesShown = 0;
        std::array<int, game::kTimerCount> timerStarts{};
        std::array<bool, game::kTimerCount> timersRunning{};
        int closes = 0, winSounds = 0, copies = 0;
    };

    Snapshot snapshot() const
    {
        return {race(),       state(),     host.shown.size(), host.starts,
                host.running, host.closes, host.winSounds,    host.copies};
    }

    void expectUnchanged(const Snapshot& before) const
    {
        EXPECT_TRUE(race() == before.race) << "the race changed";
        EXPECT_TRUE(state() == before.state) << "the board state changed";
        EXPECT_EQ(host.shown.size(), before.boxesShown) << "a box was shown";
        EXPECT_EQ(host.starts, before.timerStarts) << "a timer was started";
        EXPECT_EQ(host.running, before.timersRunning);
        EXPECT_EQ(host.closes, before.closes);
        EXPECT_EQ(host.winSounds, before.winSounds);
        EXPECT_EQ(host.copies, before.copies);
    }

    // Answers the boxes on top (OK, or No to a question) until one whose text contains `part`
    // is on top; false when none comes.
    bool answerUntil(const std::string& part)
    {
        for (int guard = 0; guard < 20; ++guard) {
            if (host.open.empty()) {
                return false;
            }
            if (game::russian(topBox().text).find(part) != std::string::npos) {
                return true;
            }
            answer(topBox().buttons == game::Buttons::YesNo ? game::Answer::No : game::Answer::Ok);
        }
        return false;
    }

    // Every kind of input the board takes, at once: what a closed board must ignore.
    void everyInput()
    {
        for (int code : {int('1'), int('5'), int('6'), int('9'), kSpace, kEnter, kEsc, int('a')}) {
            key(code);
        }
        for (int t = 0; t < game::kTimerCount; ++t) {
            fire(static_cast<game::Timer>(t));
        }
        for (int id = 0; id < 50; ++id) {
            board->handle(game::BoxAnswered{id, game::Answer::Yes});
        }
        for (game::Weapon w :
             {game::Weapon::Bazooka, game::Weapon::Mine, game::Weapon::Pig, game::Weapon::Rocket}) {
            board->handle(game::WeaponChosen{w});
        }
        board->handle(game::RosterRowChosen{0});
        board->handle(game::PreviewAsked{});
        board->handle(game::WeaponWindowAsked{});
        board->handle(game::WeaponWindowClosed{});
        board->handle(game::NodeClicked{race().currentRacer().position});
        board->handle(game::WindowHeld{true});
        board->handle(game::ComputerChose{});
        board->handle(game::RaceSaved{"гонка.buz"});
        board->handle(game::CommandGiven{game::Command::ClearTraces});
        board->handle(game::CommandGiven{game::Command::CopyBoard});
        board->handle(game::CommandGiven{game::Command::CloseRace});
        board->handle(game::CommandGiven{game::Command::CloseWindow});
        board->handle(game::CommandGiven{game::Command::Leave});
    }
};

} // namespace gametest
