// Crash-safe replacement of a whole file: the new content goes to a temporary file created
// exclusively beside the target, is flushed to disk, then renamed over the target, and the folder is
// flushed. A crash at any moment leaves either the old file or the new one, never a torn one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tw {

class AtomicFile {
public:
    // Temporary files are named `<target>` + kTempInfix + six random characters.
    static constexpr const char* kTempInfix = ".tmp.";

    // Replaces the file at `path` with `bytes`. `flushToDisk` false skips both flushes (benchmarks
    // only: then a power cut may lose the write). On failure *error names the file and the reason, no
    // temporary file is left, and the old file is untouched, unless only the last step, the folder
    // flush, failed: then the new file is already in place. *errorNumber (if given) holds the
    // system's error number of the failed step.
    static bool Replace(const std::string& path, std::span<const uint8_t> bytes, bool flushToDisk,
                        std::string* error, int* errorNumber = nullptr);

    // Flushes the folder's entry list so a rename or removal in it survives a power cut.
    static bool FlushFolder(const std::string& folder, std::string* error);
};

}  // namespace tw
