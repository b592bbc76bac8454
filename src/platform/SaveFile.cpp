/*
 * Turns a GameData record into bytes on disk and back, and at start-up picks the file that
 * supplies the record. Peek and Load both read through ReadSave, which hands back either a record
 * or a reason text. Load goes on to repair the folder: it tries the main file, then the temporary
 * files found by Leftovers, renaming and deleting as it goes. Since it deletes by name prefix, it
 * must not overlap a save in progress. Save encodes the whole record before AtomicFile touches the
 * disk, so a record that cannot be encoded leaves the folder unchanged.
 */
#include "platform/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/NrbfFormat.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// `data` is meaningful only when `ok` is true; otherwise `reason` says what went wrong, worded to
// follow the file's name in a message.
struct FileRead {
    bool ok = false;
    GameData data;
    std::string reason;
};

FileRead ReadSave(const fs::path& file) {
    FileRead result;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        result.reason = "cannot read its size: " + ec.message();
        return result;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > nrbf::kMaxFileBytes) {
        result.reason = "it has " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(nrbf::kMaxFileBytes) + " a save file may hold";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // The size was taken before the file was opened, so both directions are checked: a file that
    // shrank fails the read, and one that grew still has a byte to peek at.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
        in.peek() != std::ifstream::traits_type::eof()) {
        result.reason = "it cannot be read in full";
        return result;
    }
    NrbfReadResult read = NrbfReader::Read(bytes);
    result.ok = read.ok;
    result.data = std::move(read.data);
    result.reason = std::move(read.reason);
    return result;
}

// Leftover temporary files of interrupted saves, newest first.
std::vector<fs::path> Leftovers(const fs::path& folder, const std::string& prefix) {
    // If the folder cannot be listed, the iterator starts at its end and the result is simply
    // empty. An entry whose time cannot be read gets the earliest possible time and so sorts last.
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.is_regular_file(ec)) {
            found.emplace_back(entry.last_write_time(ec), entry.path());
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> paths;
    for (auto& [time, path] : found) {
        paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace

SaveFile::SaveFile(std::string dataFolder)
    : folder_(std::move(dataFolder)), path_(folder_ + "/" + kFileName) {}

// An encoding failure in Save never sets a system error number, so it arrives here as 0 and
// becomes Other.
SaveProblem SaveProblemOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
            return SaveProblem::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveProblem::NotAllowed;
        default:
            return SaveProblem::Other;
    }
}

bool SaveFile::Save(const GameData& data, std::string* error, SaveProblem* problem) {
    std::string reason;
    int errorNumber = 0;
    const auto bytes = NrbfWriter::Write(data, &reason);
    // The && matters: without bytes there is nothing to replace the file with, and `reason` still
    // holds the encoder's explanation.
    if (bytes && AtomicFile::Replace(path_, *bytes, flushToDisk_, &reason, &errorNumber)) {
        if (problem != nullptr) {
            *problem = SaveProblem::None;
        }
        return true;
    }
    if (error != nullptr) {
        *error = "cannot save " + path_ + ": " + reason;
    }
    if (problem != nullptr) {
        *problem = SaveProblemOf(errorNumber);
    }
    return false;
}

// On failure `data` keeps what the caller had in it, unlike Load, which empties it first.
bool SaveFile::Peek(GameData& data, std::string* error) const {
    FileRead read = ReadSave(path_);
    if (!read.ok) {
        if (error != nullptr) {
            *error = path_ + ": " + read.reason;
        }
        return false;
    }
    data = std::move(read.data);
    return true;
}

LoadResult SaveFile::Load(GameData& data) {
    data = GameData{};
    LoadResult result;
    std::error_code ec;
    // exists follows links and is false for a link whose target is gone; is_symlink catches that
    // case, so the link is treated as an unreadable main file instead of a first start.
    const bool mainExists = fs::exists(path_, ec) || fs::is_symlink(path_, ec);
    FileRead main;
    if (mainExists) {
        main = ReadSave(path_);
    }
    const std::vector<fs::path> leftovers =
        Leftovers(folder_, std::string(kFileName) + AtomicFile::kTempInfix);
    if (main.ok) {
        // The rename never happened for these, so the main file is the newest complete save.
        for (const auto& leftover : leftovers) {
            fs::remove(leftover, ec);
        }
        data = std::move(main.data);
        result.status = LoadResult::Status::Loaded;
        result.message = "loaded " + path_;
        return result;
    }

    if (mainExists) {
        // Never overwrite an earlier damaged file: each one may be all that is left of a save.
        std::string aside = path_ + kUnreadableSuffix;
        // Finds the first free name: with .unreadable and .unreadable.1 taken, the loop stops at n
        // = 3 with .unreadable.2. Dangling links count as taken, because the rename would replace
        // them.
        for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
            aside = path_ + kUnreadableSuffix + "." + std::to_string(n);
        }
        fs::rename(path_, aside, ec);
        result.message = path_ + " cannot be read (" + main.reason + "); ";
        if (ec) {
            result.message += "it could not be moved aside (" + ec.message() + ") and stays where it is; ";
        } else {
            result.movedAsideTo = aside;
            result.message += "kept as " + aside + "; ";
        }
    }

    bool recovered = false;
    for (const auto& leftover : leftovers) {
        if (!recovered) {
            // Leftovers come newest first, so the first one that reads in full and can be renamed
            // wins. With a torn newest file, then a good one, then an older one, the first is
            // deleted, the second becomes the main file and the third is deleted unread.
            FileRead candidate = ReadSave(leftover);
            if (candidate.ok) {
                // Promoted only once the unreadable main file is out of the way; otherwise it stays
                // where it is, since it may be the only good copy.
                const bool mainInTheWay = fs::exists(path_, ec) || fs::is_symlink(path_, ec);
                if (!mainInTheWay) {
                    fs::rename(leftover, path_, ec);
                }
                if (!mainInTheWay && !ec) {
                    std::string ignored;
                    // Flushing the folder comes after the rename it is meant to make lasting. A
                    // failure here does not undo the recovery, so its text is dropped.
                    AtomicFile::FlushFolder(folder_, &ignored);
                    data = std::move(candidate.data);
                    result.message += "recovered the save from " + leftover.string();
                    recovered = true;
                }
                // Skips the removal below, both for the file just promoted and for a good one that
                // could not be.
                continue;
            }
        }
        fs::remove(leftover, ec);
    }
    if (recovered) {
        result.status = LoadResult::Status::Recovered;
    } else if (mainExists) {
        // Also the status when the move failed; `movedAsideTo` is then empty and the message says
        // why.
        result.status = LoadResult::Status::MovedAside;
        result.message += "starting as on a first start";
    } else {
        result.status = LoadResult::Status::FirstStart;
        result.message = "no save file at " + path_ + "; first start";
    }
    return result;
}

}  // namespace tw
