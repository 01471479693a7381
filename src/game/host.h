#pragma once

#include "palette.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// The board window's timers.
enum class Timer {
    TargTimer,
    BumTimer,
    Pause,
    NTTimer,
    WaitTimer,
    SwinTimer,
    SwinBumTimer,
    SwinLock
};
inline constexpr int kTimerCount = 8;

// Pictures that can be painted onto the drawing surface.
enum class Picture { Mine };

// Everything the rules need from outside: boxes, the drawing surface, sound, timers, windows.
// Coordinates are twips; colours are RGB.
class BoardHost {
  public:
    virtual ~BoardHost() = default;

    // A modal box. The title is the application title when empty. Timers keep firing while it
    // is open, so rules may run inside this call.
    virtual Answer messageBox(Icon icon, const std::string& text, Buttons buttons,
                              const std::string& title) = 0;

    virtual void clearSurface() = 0;
    virtual void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb color) = 0;
    // fill empty: the inside is left unchanged
    virtual void drawCircle(int32_t x, int32_t y, int32_t radius, Rgb outline,
                            std::optional<Rgb> fill) = 0;
    virtual void paintPicture(Picture picture, int32_t x, int32_t y) = 0;
    // Shows the current state at once, in the middle of a rule.
    virtual void refresh() = 0;
    // Puts the drawing, without what lies above it, on the clipboard. Returns what went wrong,
    // or nothing.
    virtual std::string copySurfaceToClipboard() = 0;

    virtual void playWinSound() = 0;

    virtual void startTimer(Timer timer, int intervalMs) = 0;
    virtual void stopTimer(Timer timer) = 0;

    // The board window goes away; the new-race dialog comes back.
    virtual void closeBoardWindow() = 0;
};

} // namespace game
