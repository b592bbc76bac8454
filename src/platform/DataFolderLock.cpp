/*
 * Keeps a second running game out of a data folder with an flock on a file inside it. Acquire
 * opens or creates that file, tries the lock and reports the result in outcome_. The lock lives as
 * long as the open descriptor in fd_, so moving the object passes it on and destroying the object
 * releases it. The file itself stays behind.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tw {

DataFolderLock DataFolderLock::Acquire(const std::string& folder, std::string* message) {
    DataFolderLock lock;
    const std::string path = folder + "/" + kFileName;
    lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock.fd_ < 0) {
        *message = "cannot make the lock file " + path + ": " + std::strerror(errno);
        lock.outcome_ = Outcome::Unlockable;
        return lock;
    }
    int locked = 0;
    do {
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; without it the start
        // would hang until the other game ended.
        locked = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, because close may change errno.
        const int reason = errno;
        ::close(lock.fd_);
        lock.fd_ = -1;
        if (reason == EWOULDBLOCK) {
            *message = "the game is already running with the data folder " + folder;
            lock.outcome_ = Outcome::HeldElsewhere;
        } else {
            *message = "cannot lock " + path + ": " + std::strerror(reason);
            lock.outcome_ = Outcome::Unlockable;
        }
        return lock;
    }
    lock.outcome_ = Outcome::Locked;
    return lock;
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), outcome_(other.outcome_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    // Moving an object onto itself must not close its own descriptor, which would drop the lock.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        outcome_ = other.outcome_;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace tw
