#pragma once

#include "game/board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gametest {

// A host on a virtual clock for playing whole races without a window: the running timers fire
// in the order of their due times, as the window's timers would, and boxes are answered as
// they would be: one that closes by itself after kSelfClosingBoxMs, any other (the top one)
// by a quick person after `answerMs`, with OK or Yes.
class SimHost : public game::BoardHost {
  public:
    int answerMs = 300;
    std::optional<std::string> copyError; // what the clipboard answers a copy
    game::Answer yesNoAnswer = game::Answer::Yes;
    // Called before (firing: true) and after each timer the host fires, to look at the board.
    std::function<void(game::Timer, bool firing)> watch;

    void attach(game::Board& board) { board_ = &board; }
    int64_t now() const { return now_; }

    // Moves the clock on to the next thing that happens and lets it happen. False when nothing
    // is due any more (no timer runs and no box is open) or the board has closed.
    bool advance()
    {
        if (!board_ || board_->closed()) {
            return false;
        }
        int64_t due = INT64_MAX;
        int timer = -1;
        for (int t = 0; t < game::kTimerCount; ++t) {
            if (running_[t] && due_[t] < due) {
                due = due_[t];
                timer = t;
            }
        }
        int box = -1;
        for (size_t i = 0; i < open_.size(); ++i) {
            const int64_t answerAt = answerTime(i);
            if (answerAt < due) {
                due = answerAt;
                box = static_cast<int>(i);
                timer = -1;
            }
        }
        if (timer < 0 && box < 0) {
            return false;
        }
        now_ = due > now_ ? due : now_;
        if (box >= 0) {
            const Open b = open_[box];
            open_.erase(open_.begin() + box);
            if (!open_.empty()) {
                open_.back().topSince = std::max(open_.back().topSince, now_);
            }
            ++answered;
            board_->handle(game::BoxAnswered{
                b.id, b.box.buttons == game::Buttons::YesNo ? yesNoAnswer : game::Answer::Ok});
            return true;
        }
        due_[timer] = now_ + interval_[timer]; // a repeating timer, until it is stopped
        ++fired[timer];
        const auto t = static_cast<game::Timer>(timer);
        if (watch) {
            watch(t, true);
        }
        board_->handle(game::TimerFired{t});
        if (watch) {
            watch(t, false);
        }
        return true;
    }

    void openBox(int id, const game::Box& box) override
    {
        open_.push_back({id, box, now_, now_});
        ++shown;
        selfClosing += box.closesByItself ? 1 : 0;
    }
    void startTimer(game::Timer timer, int intervalMs) override
    {
        const int t = static_cast<int>(timer);
        if (!running_[t]) { // as the window's timers: a running timer goes on as it was
            running_[t] = true;
            interval_[t] = intervalMs;
            due_[t] = now_ + intervalMs;
        }
    }
    void stopTimer(game::Timer timer) override { running_[static_cast<int>(timer)] = false; }
    void playWinSound() override {}
    std::optional<std::string> copyDrawingToClipboard() override { return copyError; }
    void closeBoardWindow() override { ++closes; }

    bool isRunning(game::Timer t) const { return running_[static_cast<int>(t)]; }
    size_t openBoxes() const { return open_.size(); }

    std::array<int64_t, game::kTimerCount> fired{};
    int64_t shown = 0, selfClosing = 0, answered = 0, closes = 0;

  private:
    struct Open {
        int id;
        game::Box box;
        int64_t openedAt;
        int64_t topSince; // a person answers the box on top
    };
    int64_t answerTime(size_t i) const
    {
        const Open& b = open_[i];
        if (b.box.closesByItself) {
            return b.openedAt + game::kSelfClosingBoxMs;
        }
        return i + 1 == open_.size() ? b.topSince + answerMs : INT64_MAX;
    }

    game::Board* board_ = nullptr;
    int64_t now_ = 0;
    std::vector<Open> open_;
    std::array<bool, game::kTimerCount> running_{};
    std::array<int, game::kTimerCount> interval_{};
    std::array<int64_t, game::kTimerCount> due_{};
};

} // namespace gametest
