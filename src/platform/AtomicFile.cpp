/*
 * Replaces a file by writing a temporary one and renaming it over the target. The order of steps
 * in Replace matters: the bytes are flushed before the rename, or a power cut could leave the
 * final name on incomplete content, and the folder is flushed after it, so that the rename itself
 * lasts. A failure up to and including the rename removes the temporary file.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tw {

namespace {

// Reads errno, so call it before anything else that could change it.
std::string Describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round starts
        // at offset 4096 with 5904 left. Empty input skips the loop and counts as success, giving
        // an empty file.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

bool AtomicFile::FlushFolder(const std::string& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = Describe("cannot open folder", folder);
        return false;
    }
    // Some file systems cannot flush a folder at all; their renames are as durable as they get.
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!flushed) {
        *error = Describe("cannot flush folder", folder);
    }
    ::close(fd);
    return flushed;
}

bool AtomicFile::Replace(const std::string& path, std::span<const uint8_t> bytes, bool flushToDisk,
                         std::string* error, int* errorNumber) {
    int ignored = 0;
    int& failure = errorNumber != nullptr ? *errorNumber : ignored;
    // mkostemp overwrites the six X characters in place, so temp holds the real name afterwards.
    // Staying beside the target keeps both names in one folder, as rename cannot cross file
    // systems.
    std::string temp = path + kTempInfix + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = errno;
        *error = Describe("cannot create a temporary file for", path);
        return false;
    }
    // Records the error number and text before close and unlink, since either may change errno.
    auto abandon = [&](const std::string& what) {
        failure = errno;
        *error = Describe(what, temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        return abandon("cannot write");
    }
    if (flushToDisk && ::fsync(fd) != 0) {
        return abandon("cannot flush");
    }
    // mkostemp makes the file private; a save is the player's own, so that is the right mode anyway.
    if (::close(fd) != 0) {
        failure = errno;
        *error = Describe("cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        failure = errno;
        *error = Describe("cannot rename " + temp + " to", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (flushToDisk) {
        // A bare name such as "save.json" has an empty parent path, which stands for the current
        // folder.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (!FlushFolder(folder.empty() ? "." : folder, error)) {
            failure = errno;
            return false;
        }
    }
    return true;
}

}  // namespace tw
