// One copy of the game per data folder: an advisory lock (flock) on "<folder>/timewalk.lock", held
// for the whole run and released by the system even when the game is killed. Nothing else in the
// folder is touched before the lock is held, so a second copy can never remove the temporary file
// the running copy is writing.
#pragma once

#include <optional>
#include <string>

namespace tw {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "timewalk.lock";

    enum class Outcome {
        Locked,         // this copy holds the folder
        HeldElsewhere,  // another copy of the game holds it
        Unlockable,     // the lock file cannot be made (a read-only folder); nobody can save there
    };

    // Takes the lock on `folder` without waiting. `*message` says what happened unless Locked.
    static DataFolderLock Acquire(const std::string& folder, std::string* message);

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    Outcome outcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unlockable;
};

}  // namespace tw
