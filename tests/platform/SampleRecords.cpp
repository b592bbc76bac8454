/*
 * Builds the records that the round trip tests and the Mono tests share. SampleRecords returns
 * them with names that serve as test names and, in the Mono tests, as file names, so a new name
 * must suit both uses.
 */
#include "platform/SampleRecords.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace tw::test {

// Must equal the content of the stored typical.dat, and the reader's patches rely on its values:
// one turns the inventory key 11 into a second 3. Changing a value here means renewing those files
// and patterns.
GameData TypicalRecord() {
    GameData data;
    data.systemInfo = {{"sceneIndex", 7}, {"language", 1}};
    data.volume = {{"bgmVol", 0.75f}, {"sfxVol", 1.0f}};
    data.inventory = {{3, 0}, {11, 2}};
    data.scenesUnlocked = {2, 3, 4, 5, 6, 7};
    data.checkPoints = {"SceneStarted", "LM_RadioFixed", "LM_KnifeTaken"};
    data.hintID = 4;
    return data;
}

std::vector<NamedRecord> SampleRecords() {
    std::vector<NamedRecord> records;
    records.push_back({"Empty", GameData{}});
    records.push_back({"Typical", TypicalRecord()});

    GameData firstBoot;
    firstBoot.systemInfo = {{"sceneIndex", 2}, {"language", 0}};
    firstBoot.volume = {{"bgmVol", 1.0f}, {"sfxVol", 1.0f}};
    records.push_back({"FirstBoot", firstBoot});

    GameData unicode;
    // An empty text is a valid key and a valid checkpoint, and must not be taken for a missing
    // one.
    unicode.systemInfo = {{"", 0}, {"言語", 1}};
    unicode.volume = {{"音量 🎵", 0.5f}};
    unicode.checkPoints = {"チェックポイント", "", "café", "🐕 dog chew"};
    records.push_back({"UnicodeTexts", unicode});

    GameData extremes;
    extremes.systemInfo = {{"min", std::numeric_limits<int32_t>::min()},
                           {"max", std::numeric_limits<int32_t>::max()}};
    // NaN is unequal to itself under the float ==, so tests that compare this record need a
    // GameData comparison that does not rest on it.
    extremes.volume = {{"negativeZero", -0.0f},
                       {"nan", std::bit_cast<float>(0x7FC00001u)},
                       {"infinity", std::numeric_limits<float>::infinity()},
                       {"tiny", std::numeric_limits<float>::denorm_min()}};
    extremes.inventory = {{-5, -1}, {std::numeric_limits<int32_t>::max(), 5}};
    extremes.scenesUnlocked = {std::numeric_limits<int32_t>::min(), 0, -1};
    extremes.hintID = std::numeric_limits<int32_t>::min();
    records.push_back({"ExtremeNumbers", extremes});

    GameData repeated;
    repeated.systemInfo = {{"SceneStarted", 1}};
    repeated.volume = {{"SceneStarted", 0.25f}};
    // Lists keep duplicates and their order. Repeated texts matter because the format can store a
    // string once and refer to it afterwards.
    repeated.checkPoints = {"SceneStarted", "SceneStarted", "BR_GelUsed", "SceneStarted"};
    repeated.scenesUnlocked = {2, 2, 3};
    records.push_back({"RepeatedTexts", repeated});

    GameData large;
    for (int32_t i = 0; i < 300; ++i) {
        large.systemInfo["key" + std::to_string(i)] = i * 7;
        large.volume["vol" + std::to_string(i)] = static_cast<float>(i) / 300.0f;
        large.inventory[i * 3] = i % 6;
        // Runs from 299 down to 0, so a reader or writer that sorted the list would be noticed.
        large.scenesUnlocked.push_back(299 - i);
        // The 300 entries share 120 different names; entry 120 is checkpoint_0 again.
        large.checkPoints.push_back("checkpoint_" + std::to_string(i % 120));
    }
    large.hintID = 17;
    records.push_back({"Large", large});
    return records;
}

}  // namespace tw::test
