/*
 * Works out a moment for each logged event from the timers and boxes the replay shows. nextAt()
 * only reads: it looks at the coming event and picks its time. step() takes that time, plays the
 * event, and then notes when started timers fall due and new boxes go, which later calls of
 * nextAt() depend on.
 */
#include "replaypace.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace game {

namespace {
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

// The timer whose firing the event is: a computer's action is its delay ending.
std::optional<Timer> firing(const Event& e)
{
    if (const auto* t = std::get_if<TimerFired>(&e)) {
        return t->timer;
    }
    if (const auto* k = std::get_if<KeyPressed>(&e); k && k->by == Presser::Computer) {
        return Timer::ComputerTurn;
    }
    if (const auto* w = std::get_if<WeaponChosen>(&e); w && w->by == Presser::Computer) {
        return Timer::ComputerTurn;
    }
    return std::nullopt;
}
} // namespace

ReplayPace::ReplayPace(Replay& replay) : replay_(replay)
{
    due_.fill(kNever);
}

int64_t ReplayPace::dueOf(Timer t) const
{
    const int i = static_cast<int>(t);
    // due_ keeps its old value when a timer stops, so the running flag decides whether it counts.
    return replay_.timers()[i].running ? due_[i] : kNever;
}

int64_t ReplayPace::firstDue() const
{
    int64_t first = kNever;
    for (int t = 0; t < kTimerCount; ++t) {
        first = std::min(first, dueOf(static_cast<Timer>(t)));
    }
    return first;
}

int64_t ReplayPace::nextAt() const
{
    if (replay_.atEnd()) {
        return now_;
    }
    const Event& e = replay_.log().events[replay_.position()];
    int64_t at = now_;
    if (const std::optional<Timer> t = firing(e)) {
        const int64_t due = dueOf(*t);
        at = due == kNever ? now_ : due;
    } else if (std::holds_alternative<Begin>(e) || std::holds_alternative<ComputerChose>(e)) {
        at = now_; // a computer chooses as soon as it may
    } else if (const auto* b = std::get_if<BoxAnswered>(&e)) {
        const auto goes = boxGoes_.find(b->id);
        at = std::min(goes != boxGoes_.end() ? goes->second : now_ + kReadingMs, firstDue());
    } else {
        // At now_ = 1000 a key would come at 1500, but with a timer due at 1200 it comes at 1200.
        at = std::min(now_ + kPersonMs, firstDue());
    }
    return std::max(now_, at);
}

bool ReplayPace::step()
{
    if (replay_.atEnd() || replay_.refused()) {
        return false;
    }
    // The time and the event are read before replay_.step(), which moves the position and can
    // change the timers.
    const int64_t at = nextAt();
    const std::optional<Timer> fired = firing(replay_.log().events[replay_.position()]);
    std::array<uint64_t, kTimerCount> starts{};
    for (int t = 0; t < kTimerCount; ++t) {
        // Counts are compared rather than running flags, since a timer stopped and restarted
        // within one event runs both before and after it.
        starts[t] = replay_.timers()[t].starts;
    }
    if (!replay_.step()) {
        return false;
    }
    now_ = at;
    for (int t = 0; t < kTimerCount; ++t) {
        const Replay::TimerRun& run = replay_.timers()[t];
        // Started now, or fired now and going on: due one interval from now.
        if (run.running && (run.starts != starts[t] || (fired && static_cast<int>(*fired) == t))) {
            due_[t] = now_ + run.intervalMs;
        }
    }
    const auto& boxes = replay_.boxes();
    for (; boxesSeen_ < boxes.size(); ++boxesSeen_) {
        const Replay::ShownBox& b = boxes[boxesSeen_];
        boxGoes_[b.id] = now_ + (b.box.closesByItself ? kSelfClosingBoxMs : kReadingMs);
    }
    return true;
}

} // namespace game
