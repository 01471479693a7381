#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <set>
#include <utility>

// Rules that wait. A rule that shows a box is a coroutine: it stops at the box and goes on
// when the box is answered, so the window never has to run a loop of its own inside a rule,
// and timers run in between exactly as they would while a box is open.
namespace game {

class TaskGroup;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation; // the rule that awaits this one
    TaskGroup* group = nullptr;           // set for a rule started on its own

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename Promise> struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept;
    void await_resume() noexcept {}
};

} // namespace detail

// A rule in progress. Awaiting it runs it up to its end; when it waits for a box on its way,
// its caller waits with it. Rules give their outcome through the state, not a value.
template <typename T = void> class Task;

template <> class [[nodiscard]] Task<void> {
  public:
    struct promise_type : detail::PromiseBase {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        detail::FinalAwaiter<promise_type> final_suspend() noexcept { return {}; }
        void return_void() {}
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (handle_) {
            handle_.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept
    {
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() {}

  private:
    friend class TaskGroup;
    explicit Task(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// The rules started by events (a key, a timer, a command) that have not ended yet. Destroying
// the group destroys every rule still waiting, together with whatever it awaits.
class TaskGroup {
  public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup()
    {
        for (std::coroutine_handle<> h : std::exchange(waiting_, {})) {
            h.destroy();
        }
    }

    // Runs the rule up to its end or its first wait.
    void start(Task<> task)
    {
        auto handle = task.release();
        handle.promise().group = this;
        waiting_.insert(handle);
        handle.resume();
    }

    bool empty() const { return waiting_.empty(); }

  private:
    template <typename P> friend struct detail::FinalAwaiter;
    void finished(std::coroutine_handle<> h)
    {
        waiting_.erase(h);
        h.destroy();
    }
    std::set<std::coroutine_handle<>> waiting_;
};

template <typename Promise>
std::coroutine_handle<>
detail::FinalAwaiter<Promise>::await_suspend(std::coroutine_handle<Promise> done) noexcept
{
    PromiseBase& p = done.promise();
    if (p.continuation) {
        return p.continuation;
    }
    if (TaskGroup* group = p.group) {
        group->finished(done); // the frame is gone after this: nothing of it is touched again
    }
    return std::noop_coroutine();
}

// Never goes on: what awaits it waits until its group is destroyed. A rule that ends the race
// awaits this, so nothing after it runs on the finished race.
struct Forever {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

} // namespace game
