// Reads the save record back from MS-NRBF bytes written by this game, by Mono or by .NET Framework.
// The bytes are outside input: every size, count and nesting level is bounded, references are
// resolved along the record's fixed shape (so a cycle can never be followed), and anything that is
// not a GameManager+GameData of the expected shape is refused with a reason. Never throws.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/GameData.h"

namespace tw {

struct NrbfReadResult {
    bool ok = false;
    GameData data;       // the record read; meaningful only when ok
    std::string reason;  // why the bytes were refused, naming the byte offset or the member
};

class NrbfReader {
public:
    // Decodes one GameManager+GameData from the whole of `bytes` (at most nrbf::kMaxFileBytes).
    static NrbfReadResult Read(std::span<const uint8_t> bytes);
};

}  // namespace tw
