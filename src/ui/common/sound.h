#pragma once

#include <memory>

class QSoundEffect;

namespace ui {

// The win sound, "tada.wav" from the current folder. Fire and forget: a missing file or no audio
// device changes nothing. Qt Multimedia is only touched on the first play, which keeps it out of
// the start-up.
class WinSound {
  public:
    WinSound();
    ~WinSound();
    void play();

  private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace ui
