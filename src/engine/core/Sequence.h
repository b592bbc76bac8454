// Timed sequences: C++20 coroutines that a component runs across frames.
//
//   Task FadeOut() {
//       co_await WaitRealSeconds(0.5f);   // real time: runs on while the game is paused
//       co_await WaitSeconds(2.0f);       // game time: stands still at time scale 0
//       co_await WaitUntil([this] { return !busy; });
//   }
//   StartSequence("FadeOut", FadeOut());
//
// Starting a sequence runs it at once, inside the call, up to its first wait. After that the World
// resumes it at most once per frame, after the per-frame calls. Frame and condition waits resume
// every frame, at time scale 0 too. A sequence may `co_await` another Task; it continues when that
// one ends. A sequence ends when its body returns, when its component stops it by name, or when its
// object is switched off or removed.
#pragma once

#include <coroutine>
#include <functional>
#include <string>
#include <utility>

namespace tw {

class Sequence;

// An owned coroutine. Lazy: it runs only when started as a sequence or awaited by another Task.
class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    std::coroutine_handle<promise_type> Handle() const { return handle_; }

    // Awaiting a Task runs it as a sub-step of the awaiting sequence.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> handle_;
};

// What a suspended sequence waits for.
struct WaitState {
    enum class Kind { None, GameTime, RealTime, Frame, Condition };
    Kind kind = Kind::None;
    double until = 0.0;               // game or real time at which it resumes
    std::function<bool()> condition;  // resume when this returns true
};

namespace detail {
// The sequence being run right now; set by the World while it resumes one.
Sequence* CurrentSequence();
void SuspendCurrent(std::coroutine_handle<> h, WaitState wait);
double CurrentGameTime();
double CurrentRealTime();
// The World publishes its clocks here before it resumes sequences or starts one.
void SetClock(double gameTime, double realTime);
}  // namespace detail

// Resumes once `seconds` of game (scaled) time have passed; stands still while the time scale is 0.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {WaitState::Kind::GameTime, detail::CurrentGameTime() + seconds, {}});
    }
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of real (unscaled) time have passed, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {WaitState::Kind::RealTime, detail::CurrentRealTime() + seconds, {}});
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {WaitState::Kind::Frame, 0, {}});
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which `pred` returns true (checked once per frame).
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {WaitState::Kind::Condition, 0, pred});
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which `pred` returns false.
struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        auto p = pred;
        detail::SuspendCurrent(h, {WaitState::Kind::Condition, 0, [p] { return !p(); }});
    }
    void await_resume() const noexcept {}
};

class Component;

// One running sequence, owned by the World. Components refer to theirs by name.
class Sequence {
public:
    Sequence(Component* owner, std::string name, Task task)
        : owner_(owner), name_(std::move(name)), task_(std::move(task)) {}

    Component* owner() const { return owner_; }
    const std::string& name() const { return name_; }
    bool Finished() const { return task_.Done() || stopped_; }
    bool Stopped() const { return stopped_; }

    // Runs the body up to its next wait. `frame` is the frame number it runs in.
    void Resume(long frame);
    // True when the wait is over at the given times and the frame is a later one than the last run.
    bool Ready(double gameTime, double realTime, long frame) const;
    void Stop() { stopped_ = true; }
    bool Running() const { return running_; }

    // Set by the awaiters while the body runs.
    void Suspend(std::coroutine_handle<> h, WaitState wait) {
        leaf_ = h;
        wait_ = std::move(wait);
    }

private:
    Component* owner_;
    std::string name_;
    Task task_;
    std::coroutine_handle<> leaf_;
    WaitState wait_;
    long lastFrame_ = -1;
    bool stopped_ = false;
    bool running_ = false;
};

}  // namespace tw
