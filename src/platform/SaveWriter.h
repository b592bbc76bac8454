// Writes the save file off the game's frame: a thread of its own takes the newest record handed to
// it and replaces the file with it (SaveFile::Save, atomic as ever). Records are written in the
// order they were handed over; a record still waiting when a newer one arrives is dropped, since the
// newer one holds everything it held. Failures are kept for the game to report on its own thread.
//
// One writer per save file. The thread starts with the first record and is joined by the
// destructor, which first writes whatever is still waiting.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/GameData.h"
#include "platform/SaveFile.h"

namespace tw {

class SaveWriter {
public:
    // `dataFolder` as for SaveFile: it must exist.
    explicit SaveWriter(std::string dataFolder);
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

    // Hands the record over to be written; returns at once.
    void Submit(GameData data);
    // Returns once every record handed over so far has been written or has failed.
    void Flush();

    struct Outcome {
        SaveProblem problem = SaveProblem::None;
        std::string message;  // why it failed, naming the file; empty on success
    };
    // The outcome of the newest write finished since the last call; nullopt when none finished.
    std::optional<Outcome> TakeOutcome();
    // Records written to disk since the writer was made (successful writes only).
    uint64_t written() const;

    // Skips the flushes to disk (benchmarks only).
    void SetFlushToDisk(bool flush);
    const std::string& Path() const { return file_.Path(); }

private:
    void Run();

    SaveFile file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<GameData> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;
    uint64_t written_ = 0;
    std::thread thread_;
};

}  // namespace tw
