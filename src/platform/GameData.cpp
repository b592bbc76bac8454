/*
 * Compares two save records field by field, with volumes matched by their bits.
 */
#include "platform/GameData.h"

#include <algorithm>
#include <bit>

namespace tw {

bool operator==(const GameData& a, const GameData& b) {
    auto sameVolume = [](const auto& x, const auto& y) {
        return x.first == y.first && std::bit_cast<uint32_t>(x.second) == std::bit_cast<uint32_t>(y.second);
    };
    // Maps iterate in key order, so equal records line up pair by pair; differing sizes compare
    // unequal.
    return a.systemInfo == b.systemInfo && a.inventory == b.inventory &&
           a.scenesUnlocked == b.scenesUnlocked && a.checkPoints == b.checkPoints && a.hintID == b.hintID &&
           std::ranges::equal(a.volume, b.volume, sameVolume);
}

}  // namespace tw
