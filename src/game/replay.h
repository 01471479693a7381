#pragma once

#include "board.h"
#include "racelog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// A race played again from its log, through the rules, with no window and no clock: the
// timers fire where the log says they fired, the boxes are answered where it says they were,
// and the computers' choices are the ones they made. It ends in the same state as the race.
class Replay {
  public:
    explicit Replay(RaceLog log);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Plays the next event. False at the end, or when the rules refuse the event: then the
    // log is not a race of these rules (see refused()).
    bool step();
    // Plays what is left.
    void playToEnd();

    bool atEnd() const { return next_ >= log_.events.size(); }
    // Whether an event of the log was refused, and which.
    bool refused() const { return refusedAt_.has_value(); }
    std::optional<size_t> refusedAt() const { return refusedAt_; }
    size_t position() const { return next_; }
    const RaceLog& log() const { return log_; }
    const Board& board() const { return *board_; }

    // The boxes the race opened, in order, each with the number of the event that opened it
    // and the id its answer names.
    struct ShownBox {
        size_t event = 0;
        Box box;
        int id = 0;
    };
    const std::vector<ShownBox>& boxes() const;

    // The timers as the rules run them, as a window's timers would: whether each runs, the
    // interval it was last started with, and how often it has been started (starting one that
    // runs changes nothing). What a window needs to play the replay at the race's own pace.
    struct TimerRun {
        bool running = false;
        int intervalMs = 0;
        uint64_t starts = 0;
    };
    const std::array<TimerRun, kTimerCount>& timers() const;

  private:
    class Host;
    RaceLog log_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Board> board_;
    size_t next_ = 0;
    std::optional<size_t> refusedAt_;
};

} // namespace game
