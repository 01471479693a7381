#pragma once

#include "host.h"

#include <coroutine>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace game {

// The boxes a rule waits on. Asking opens a box through `open` and suspends the rule; the
// answer, when it comes, resumes it. The board and the program's own questions (exit, saving,
// loading) use this one table, so that an id always names one box and one waiting rule.
class Boxes {
  public:
    using Opener = std::function<void(int id, const Box& box)>;
    explicit Boxes(Opener open) : open_(std::move(open)) {}
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    struct Awaiter {
        Boxes& boxes;
        Box box;
        Answer answer = Answer::Ok;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> rule);
        Answer await_resume() const noexcept { return answer; }
    };
    // co_await boxes.ask(box) gives the answer. A rule awaits the result into a local: GCC 12
    // miscompiles a co_await in an if's condition.
    Awaiter ask(Box box) { return Awaiter{*this, std::move(box)}; }

    // Resumes the rule that waits on box `id`. False when no such box is open.
    bool answer(int id, Answer answer);

    bool empty() const { return waiting_.empty(); }
    bool isOpen(int id) const { return waiting_.count(id) != 0; }
    // The open box of that id; nothing when it is not open.
    const Box* find(int id) const;
    // The open boxes of that player (Box::player), the one on top first.
    std::vector<int> openFor(int player) const;
    // The box opened last of those still open: the one on top.
    std::optional<int> top() const;
    // The rules that wait are gone (the race has ended): their boxes are forgotten.
    void forgetAll() { waiting_.clear(); }

  private:
    struct Waiting {
        std::coroutine_handle<> rule;
        Answer* answer;
        Box box;
    };
    Opener open_;
    std::map<int, Waiting> waiting_;
    int nextId_ = 1;
};

} // namespace game
