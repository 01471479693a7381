#pragma once

#include "game/host.h"

// A host that does nothing: what is left is the cost of the rules themselves.
class NullHost : public game::BoardHost {
  public:
    game::Answer messageBox(game::Icon, const std::string&, game::Buttons,
                            const std::string&) override
    {
        return game::Answer::Ok;
    }
    void clearSurface() override {}
    void drawLine(int32_t, int32_t, int32_t, int32_t, game::Rgb) override {}
    void drawCircle(int32_t, int32_t, int32_t, game::Rgb, std::optional<game::Rgb>) override {}
    void paintPicture(game::Picture, int32_t, int32_t) override {}
    void refresh() override {}
    std::string copySurfaceToClipboard() override { return {}; }
    void playWinSound() override {}
    void startTimer(game::Timer, int) override {}
    void stopTimer(game::Timer) override {}
    void closeBoardWindow() override {}
};
