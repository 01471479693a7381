#pragma once

// Helpers for the tests of moves, the magnetic field and the announcements: players and mines
// put where a test wants them, a race started afresh inside a table, the drawing read back, and
// a snapshot of everything a closed board must keep.

#include "boardfixture.h"
#include "game/texts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace gametest {

inline void put(game::Race& r, int player, game::Point at, game::Point velocity = {})
{
    r.racers[player].position = at;
    r.racers[player].velocity = velocity;
}

inline void layMine(game::Race& r, int owner, int slot, game::Point at)
{
    r.racers[owner].laidMines[slot] = at;
}

inline std::string hitText(const std::string& name)
{
    return "БУМ!!!!     Игрок " + name + " получил осколочное ранение!";
}

inline const std::string kFatalText = "... ранение оказалось смертельным...";

inline std::string killText(const std::string& name)
{
    return "Внимание! Забит игрок " + name + "!";
}

inline std::string winText(const std::string& name)
{
    return "Выиграл игрок : " + name;
}

inline std::string crashText(const std::string& name)
{
    return "Внимание ! Игрок " + name + " врезался!.";
}

// The phrase box's text is the name and one of the eight phrases.
inline bool isPhraseFor(const std::string& text, const std::string& name)
{
    return std::any_of(
        game::kEliminationPhrases.begin(), game::kEliminationPhrases.end(),
        [&](const char* phrase) { return text == game::fillPlaces(phrase, {name}); });
}

inline bool isPhraseFor(const game::Text& text, const std::string& name)
{
    return isPhraseFor(game::russian(text), name);
}

class RaceTest : public BoardTest {
  protected:
    // Starts a race on a fresh host, for tables that play several races in one test.
    void restart(const game::RaceSettings& settings,
                 const std::function<void(game::Race&)>& arrange = {})
    {
        board.reset();
        host = FakeHost{};
        startRace(settings, arrange);
    }

    template <typename M> std::vector<M> marksOf() const
    {
        std::vector<M> out;
        for (const game::Mark& m : state().drawing.marks()) {
            if (const M* x = std::get_if<M>(&m)) {
                out.push_back(*x);
            }
        }
        return out;
    }

    int discsAt(game::Point at, game::DiscSize size) const
    {
        int n = 0;
        for (const game::Disc& d : marksOf<game::Disc>()) {
            n += d.at == at && d.size == size ? 1 : 0;
        }
        return n;
    }

    int crossesAt(game::Point at) const
    {
        int n = 0;
        for (const game::Cross& c : marksOf<game::Cross>()) {
            n += c.at == at ? 1 : 0;
        }
        return n;
    }

    int started(game::Timer t) const { return host.starts[static_cast<int>(t)]; }

    // Answers OK boxes from the top until one whose text starts with `prefix` is on top.
    void answerUntil(const std::string& prefix)
    {
        for (int guard = 0; guard < 50; ++guard) {
            ASSERT_TRUE(boxOpen()) << "no box starting with \"" << prefix << "\" came";
            if (game::russian(topBox().text).rfind(prefix, 0) == 0) {
                return;
            }
            answer();
        }
        FAIL() << "too many boxes";
    }

    // The player arms the pig and launches it with `direction`; he must have moved already.
    void launchPig(int direction)
    {
        board->handle(game::WeaponChosen{game::Weapon::Pig});
        ASSERT_EQ(race().armed, game::Weapon::Pig) << "the pig could not be armed";
        key(direction);
    }

    struct Snapshot {
        game::Race race;
        game::BoardState state;
        size_t shown = 0;
        int winSounds = 0, closes = 0, copies = 0;
        std::array<int, game::kTimerCount> starts{};
        std::array<bool, game::kTimerCount> running{};
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() const
    {
        return {race(),      state(),     host.shown.size(), host.winSounds,
                host.closes, host.copies, host.starts,       host.running};
    }

    // Everything that could still reach a board: every key, every timer, every open box.
    void pokeEverything()
    {
        for (int code : {int('6'), int('5'), int(' '), 13, 27}) {
            key(code);
        }
        for (int t = 0; t < game::kTimerCount; ++t) {
            fire(static_cast<game::Timer>(t));
        }
        answerAll(game::Answer::Yes);
        board->handle(game::WeaponChosen{game::Weapon::Bazooka});
    }
};

} // namespace gametest
