// The save file, "<data folder>/gameInfo.dat": loads the record at start-up and replaces it whole
// at every save. Nothing the player saved is ever destroyed: a file that cannot be read is moved
// aside (gameInfo.dat.unreadable, .unreadable.1, ...) before the game starts afresh, and a complete
// temporary file left by a crash during a save stands in for a main file that is missing or damaged.
#pragma once

#include <string>

#include "platform/GameData.h"

namespace tw {

// Why a save failed, as the player is told it.
enum class SaveProblem {
    None,        // the save worked
    DiskFull,    // no space (or quota) left on the device
    NotAllowed,  // the folder or file may not be written (read-only, permissions)
    Other,       // anything else: the file cannot be written
};

// The kind of problem a system error number means.
SaveProblem SaveProblemOf(int errorNumber);

struct LoadResult {
    enum class Status {
        Loaded,      // the main file was read
        Recovered,   // the main file was missing or damaged; a leftover temporary file was read instead
        FirstStart,  // there was nothing to read; the record is empty
        MovedAside,  // nothing could be read; the damaged file now lives under `movedAsideTo`
    };
    Status status = Status::FirstStart;
    std::string message;       // for the log: what happened, naming the files and the reason
    std::string movedAsideTo;  // the new name of an unreadable main file, when it was moved
};

class SaveFile {
public:
    static constexpr const char* kFileName = "gameInfo.dat";
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    // `dataFolder` is the persistent data folder, without a trailing separator; it must exist.
    explicit SaveFile(std::string dataFolder);

    // Reads the record into `data` (left empty unless Loaded or Recovered). Moves an unreadable file
    // aside, promotes a readable leftover temporary file, and removes the other leftovers.
    LoadResult Load(GameData& data);

    // Reads the main file into `data` and changes nothing on disk, not even an unreadable file or a
    // leftover: for tools that show what is saved while the game runs. False with *error (if given)
    // when there is no file or it cannot be read.
    bool Peek(GameData& data, std::string* error) const;
    // Replaces the file with `data` atomically. On failure the previous save stays as it was,
    // *error (if given) says why and *problem (if given) what kind of problem it is.
    bool Save(const GameData& data, std::string* error, SaveProblem* problem = nullptr);

    // Skips the flushes to disk; for the benchmark, which measures the rest of a save.
    void SetFlushToDisk(bool flush) { flushToDisk_ = flush; }

    // The full path of the save file.
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    bool flushToDisk_ = true;
};

}  // namespace tw
