/*
 * Runs queued jobs on a few threads that share one deque guarded by mutex_. Submit appends a job
 * and wakes one thread; Run takes jobs from the front and runs them unlocked. WaitIdle sleeps
 * until the deque is empty and busy_ is zero, so a job in progress still counts.
 */
#include "engine/core/Workers.h"

#include <algorithm>

namespace tw {

Workers& Workers::Shared() {
    // hardware_concurrency may return 0; 0 - 1 is clamped up to 1, while 8 gives 7, clamped down
    // to 3.
    static Workers pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3));
    return pool;
}

Workers::Workers(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) {
        threads_.emplace_back([this] { Run(); });
    }
}

Workers::~Workers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are dropped: they only prepare what a run that is ending won't use.
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

void Workers::Submit(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Workers::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void Workers::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        try {
            job();
        } catch (...) {
        }
        // Frees what the job captured before busy_ drops, so WaitIdle does not return while a
        // finished job still holds assets.
        job = nullptr;
        lock.lock();
        --busy_;
        if (jobs_.empty() && busy_ == 0) {
            idle_.notify_all();
        }
    }
}

}  // namespace tw
