#pragma once

namespace ui {

// The win sound, "tada.wav" from the current folder. Fire and forget: a missing file, a missing
// sound module or no audio device changes nothing. The module that plays it, and Qt Multimedia
// with it, is loaded on the first play, which keeps them out of the start-up.
class WinSound {
  public:
    void play();
};

} // namespace ui
