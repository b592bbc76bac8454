// A few background threads for work that must not hold up a frame: decoding sounds and
// rasterising pictures ahead of their first use. One pool for the process, started on first use;
// jobs run in the order submitted, several at a time. A job must not touch scene objects or
// anything else the main thread changes; it works on assets it holds (shared pointers) and
// reports through them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

class Workers {
public:
    // The process's pool: one thread per spare core, at least one, at most three.
    static Workers& Shared();

    explicit Workers(int threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Queues `job`; an exception it throws is swallowed (a job reports its failure itself).
    void Submit(std::function<void()> job);
    // Waits until every job submitted so far has finished.
    void WaitIdle();
    int threads() const { return static_cast<int>(threads_.size()); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tw
