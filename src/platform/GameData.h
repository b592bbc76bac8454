// The save record: the six values of the game state that go to the save file, in the order the
// file holds them. Plain data; the game state copies in and out of it around every save and load.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tw {

struct GameData {
    std::map<std::string, int32_t> systemInfo;
    std::map<std::string, float> volume;
    std::map<int32_t, int32_t> inventory;
    std::vector<int32_t> scenesUnlocked;
    std::vector<std::string> checkPoints;
    int32_t hintID = 0;
};

// True when both records hold the same values; volumes compare by bit pattern, so a record read back
// from its own file always equals the one written (NaN and -0 included).
bool operator==(const GameData& a, const GameData& b);

}  // namespace tw
