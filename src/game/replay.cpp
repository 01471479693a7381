/*
 * Feeds the log's events one at a time to a board in replay mode, while a windowless host records
 * the boxes and timers the board asks for. step() prepares the host before handing the event over,
 * because the host answers while the board is handling it. A refused event ends the replay for
 * good, with the position left on it.
 */
#include "replay.h"

namespace game {

// Carries out nothing: it only remembers the boxes and the timers, and answers a copy as the
// log says the clipboard did.
class Replay::Host : public BoardHost {
  public:
    void openBox(int id, const Box& box) override { boxes.push_back({event, box, id}); }
    void startTimer(Timer t, int intervalMs) override
    {
        TimerRun& run = timers[static_cast<int>(t)];
        if (!run.running) {
            run = {true, intervalMs, run.starts + 1};
        }
    }
    void stopTimer(Timer t) override { timers[static_cast<int>(t)].running = false; }
    void playWinSound() override {}
    std::optional<std::string> copyDrawingToClipboard() override { return copyFailure; }
    void closeBoardWindow() override {}

    size_t event = 0;
    std::optional<std::string> copyFailure;
    std::vector<ShownBox> boxes;
    std::array<TimerRun, kTimerCount> timers{};
};

// The members are built in their declared order, since the board takes both the log's start and
// the host; it is also destroyed before that host.
Replay::Replay(RaceLog log)
    : log_(std::move(log)), host_(std::make_unique<Host>()),
      board_(std::make_unique<Board>(log_.start, *host_, log_.seed, Board::Mode::Replay))
{
}

Replay::~Replay() = default;

bool Replay::step()
{
    if (atEnd() || refused()) {
        return false;
    }
    const Event& event = log_.events[next_];
    host_->event = next_;
    // Cleared first, so that a failure from an earlier command can't answer this event's copy.
    host_->copyFailure.reset();
    if (const auto* c = std::get_if<CommandGiven>(&event)) {
        host_->copyFailure = c->copyFailure;
    }
    if (!board_->handle(event)) {
        refusedAt_ = next_;
        return false;
    }
    ++next_;
    return true;
}

void Replay::playToEnd()
{
    while (step()) {
    }
}

const std::vector<Replay::ShownBox>& Replay::boxes() const
{
    return host_->boxes;
}

const std::array<Replay::TimerRun, kTimerCount>& Replay::timers() const
{
    return host_->timers;
}

} // namespace game
