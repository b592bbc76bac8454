// Serializes the save record into the MS-NRBF bytes that .NET and Mono's BinaryFormatter read as a
// GameManager+GameData: the class record first, then its five collections as Dictionary`2 and List`1
// objects laid out the way those runtimes write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameData.h"

namespace tw {

class NrbfWriter {
public:
    // The file's bytes, or nothing when the record cannot be stored so that it reads back (a text that
    // is not UTF-8, or more entries than the format's limits); then *error says which.
    static std::optional<std::vector<uint8_t>> Write(const GameData& data, std::string* error);
};

}  // namespace tw
