#pragma once

#include "game/board.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gametest {

// Records what the rules ask of the window. Boxes stay open until the test answers them, so a
// test can fire timers while a box is open, as they fire in the game.
class FakeHost : public game::BoardHost {
  public:
    struct OpenBox {
        int id = 0;
        game::Box box;
    };

    void openBox(int id, const game::Box& box) override
    {
        open.push_back({id, box});
        shown.push_back(box);
    }
    void startTimer(game::Timer timer, int intervalMs) override
    {
        const int t = static_cast<int>(timer);
        if (!running[t]) { // as the window's timers: starting a running timer changes nothing
            running[t] = true;
            interval[t] = intervalMs;
        }
        ++starts[t];
    }
    void stopTimer(game::Timer timer) override { running[static_cast<int>(timer)] = false; }
    void playWinSound() override { ++winSounds; }
    std::optional<std::string> copyDrawingToClipboard() override
    {
        ++copies;
        return copyError;
    }
    void closeBoardWindow() override { ++closes; }

    bool isRunning(game::Timer t) const { return running[static_cast<int>(t)]; }
    int intervalOf(game::Timer t) const { return interval[static_cast<int>(t)]; }

    std::vector<OpenBox> open;    // the last one is on top
    std::vector<game::Box> shown; // every box shown, in order
    std::array<bool, game::kTimerCount> running{};
    std::array<int, game::kTimerCount> interval{};
    std::array<int, game::kTimerCount> starts{};
    int winSounds = 0;
    int copies = 0;
    int closes = 0;
    std::optional<std::string> copyError;
};

} // namespace gametest
