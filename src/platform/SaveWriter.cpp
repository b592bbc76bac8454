/*
 * Passes records from the game's thread to a writing thread through a single slot, `pending_`. The
 * mutex guards that slot, the two flags, the outcome and the count, but is released during the
 * disk write, so Submit never waits for the disk. `wake_` signals work or stopping, `idle_` an
 * empty slot with no write under way.
 */
#include "platform/SaveWriter.h"

#include <utility>

namespace tw {

SaveWriter::SaveWriter(std::string dataFolder) : file_(std::move(dataFolder)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // No thread exists if nothing was ever submitted.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SaveWriter::Submit(GameData data) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(data);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

uint64_t SaveWriter::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void SaveWriter::SetFlushToDisk(bool flush) {
    Flush();
    std::lock_guard lock(mutex_);
    file_.SetFlushToDisk(flush);
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Testing the slot rather than `stopping_` lets a last record be written before the thread
        // ends.
        if (!pending_) {
            return;  // stopping, and everything handed over is written
        }
        GameData data = std::move(*pending_);
        pending_.reset();
        // Set before unlocking: the slot is already empty, and without this flag Flush would
        // return in mid-write.
        busy_ = true;
        lock.unlock();
        Outcome outcome;
        const bool ok = file_.Save(data, &outcome.message, &outcome.problem);
        lock.lock();
        busy_ = false;
        outcome_ = std::move(outcome);
        written_ += ok ? 1 : 0;
        if (!pending_) {
            idle_.notify_all();
        }
    }
}

}  // namespace tw
