#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <set>
#include <utility>

// Rules that wait.
//
// How a turn flows. Every input reaches the rules as an event through Board::handle(): a key,
// a click, a timer, a box answered, a command. The board decides whether it counts and, if it
// does, starts the rule it calls for as a Task in its TaskGroup and logs the event. The rule
// runs at once, up to its end or up to its first box: a rule that shows a box is a coroutine
// that co_awaits the answer (Context::ask), so handle() returns while the box is open, the
// window shows the state and the box, and the next events arrive as they would while a box is
// open: timers fire, the pig runs, other boxes open on top. The answer is one more event
// (BoxAnswered); it resumes the rule where it stopped, inside that event's handle(). A move,
// say: a digit key locks the keyboard and starts handleKey(), which moves the player, sets off
// the mines (a box each), rams (the kill's boxes), and passes the turn: the pause timer starts
// and the keyboard stays locked; its tick begins the next player's turn and frees the keys.
//
// What may change across a wait. Anything the rules keep: while a rule waits on a box, the
// events in between run other rules. A real-time pig may wound or kill players, hand the turn
// on or end the race; the watchdog may free the keyboard; another box may be answered first.
// So a rule reads the state again after every co_await instead of trusting what it read
// before: whose turn it is (race.current), who is alive, whether a shell or a pig is still
// there. References into the race's vectors stay valid (players are never added or removed);
// values copied before the wait may be stale. Nothing of the window may be touched from a rule:
// it reaches the outside only through the host.
//
// How a rule ends a race. It calls Context::endRace(), which closes the board (its timers stop,
// its boxes are forgotten, the host closes the window), and co_awaits what it returns: Forever,
// which never resumes. Nothing after it runs, in that rule or in the rules that awaited it;
// the suspended coroutines are destroyed with the board. After that the board refuses every
// event, so no rule ever runs on a finished race.
//
// Two patterns that GCC 12 miscompiles without a word are kept out by scripts/check-coroutines.sh
// (a test in both builds): a co_await in the condition of an if or a while, and a braced
// temporary inside a co_await expression. Await into a local first.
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
