/*
 * Drives coroutines through per-thread state: the current sequence and two clocks. Resume makes a
 * sequence current and runs its body; a wait inside the body calls SuspendCurrent, which stores
 * the coroutine handle and wait condition in that sequence. Ready later tests the condition
 * against the clocks and frame number.
 */
#include "engine/core/Sequence.h"

#include <cstdio>
#include <exception>

namespace tw {

namespace {
// In seconds: a wait until 2.0 already ends at 1.999995.
constexpr double kTimeTolerance = 1e-5;
thread_local Sequence* tCurrent = nullptr;
thread_local double tGameTime = 0.0;
thread_local double tRealTime = 0.0;
}  // namespace

void Task::promise_type::unhandled_exception() {
    // A sequence that throws is a programmer's mistake; stopping here keeps the fault next to its cause.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timewalk: a timed sequence threw: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "timewalk: a timed sequence threw\n");
    }
    std::terminate();
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        // Frees the coroutine frame this Task owned, which would leak once the handle is
        // overwritten.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
}

Task::~Task() {
    if (handle_) {
        handle_.destroy();
    }
}

namespace detail {

Sequence* CurrentSequence() {
    return tCurrent;
}

void SuspendCurrent(std::coroutine_handle<> h, WaitState wait) {
    if (tCurrent == nullptr) {
        std::fprintf(stderr,
                     "timewalk: a wait was awaited outside a sequence; start it with StartSequence\n");
        std::terminate();
    }
    tCurrent->Suspend(h, std::move(wait));
}

double CurrentGameTime() {
    return tGameTime;
}
double CurrentRealTime() {
    return tRealTime;
}

void SetClock(double gameTime, double realTime) {
    tGameTime = gameTime;
    tRealTime = realTime;
}

}  // namespace detail

bool Sequence::Ready(double gameTime, double realTime, long frame) const {
    // A sequence resumed in frame 5 is not ready again before frame 6, even if its new wait is
    // already over.
    if (stopped_ || task_.Done() || frame <= lastFrame_) {
        return false;
    }
    switch (wait_.kind) {
        case WaitState::Kind::None:
        case WaitState::Kind::Frame:
            return true;
        // Frame times are floats; without the tolerance a wait that ends exactly on a frame
        // boundary would slip to the next frame.
        case WaitState::Kind::GameTime:
            return gameTime >= wait_.until - kTimeTolerance;
        case WaitState::Kind::RealTime:
            return realTime >= wait_.until - kTimeTolerance;
        case WaitState::Kind::Condition:
            return wait_.condition && wait_.condition();
    }
    return false;
}

void Sequence::Resume(long frame) {
    // A body may start another sequence, which nests Resume calls. Restoring the outer one lets
    // its later waits register with it.
    Sequence* previous = tCurrent;
    tCurrent = this;
    running_ = true;
    lastFrame_ = frame;
    // With nested Tasks the innermost one is suspended, so that one must be resumed. No leaf is
    // stored before the first run, which starts the Task itself.
    std::coroutine_handle<> next = leaf_ ? leaf_ : std::coroutine_handle<>(task_.Handle());
    // Cleared before resuming, because the body's next wait fills both again during resume().
    leaf_ = nullptr;
    wait_ = WaitState{};
    next.resume();
    running_ = false;
    tCurrent = previous;
}

}  // namespace tw
