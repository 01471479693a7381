#pragma once

#include "game/host.h"

// A host that does nothing: what is left is the cost of the rules themselves. A benchmark that
// opens a box has gone wrong, so boxes are counted.
class NullHost : public game::BoardHost {
  public:
    void openBox(int, const game::Box&) override { ++boxes; }
    void startTimer(game::Timer, int) override {}
    void stopTimer(game::Timer) override {}
    void playWinSound() override {}
    std::optional<std::string> copyDrawingToClipboard() override { return std::nullopt; }
    void closeBoardWindow() override {}

    int boxes = 0;
};
