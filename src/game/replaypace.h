#pragma once

#include "replay.h"

#include <array>
#include <cstdint>
#include <map>

namespace game {

// A replay's clock. The log keeps no times, so each event's moment at the race's own pace is
// worked out from what it is: a timer fires its interval after it was started (or last fired),
// a computer acts when its half second is over, a box nobody can answer goes after its two
// seconds and a person's box after a moment for reading it, and a person's key, click or
// command comes half a second after what came before. Whatever came before a timer fired came
// before it was due, so nothing waits beyond the next due timer. A race of computers alone is
// played at exactly the pace it had.
class ReplayPace {
  public:
    static constexpr int kReadingMs = 1500; // a box a person answers
    static constexpr int kPersonMs = 500;   // a person's key, click or command

    explicit ReplayPace(Replay& replay);

    // When the next event comes, in milliseconds from the race's start: now() at the end.
    int64_t nextAt() const;
    int64_t now() const { return now_; }
    // Plays the next event at its moment; false as Replay::step() says.
    bool step();

  private:
    int64_t dueOf(Timer t) const;
    int64_t firstDue() const;

    Replay& replay_;
    int64_t now_ = 0;
    std::array<int64_t, kTimerCount> due_{};
    std::map<int, int64_t> boxGoes_; // when a box is answered by itself or read, by its id
    size_t boxesSeen_ = 0;
};

} // namespace game
