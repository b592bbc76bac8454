// The scene index table: the build order every scene load uses.
#pragma once

#include <cstdint>

#include "engine/core/SceneIndex.h"

namespace tw {

struct SceneFlow {
    static constexpr int32_t kBootScene = 0;
    static constexpr int32_t kTitleScene = 1;
    static constexpr int32_t kOpening = 2;
    static constexpr int32_t kHospital = 3;
    static constexpr int32_t kBabyroom01 = 4;
    static constexpr int32_t kArrival = 5;
    static constexpr int32_t kForest = 6;
    static constexpr int32_t kAdvance = 7;
    static constexpr int32_t kLandmark = 8;
    static constexpr int32_t kBattlefield01 = 9;
    static constexpr int32_t kBabyroom02 = 10;
    static constexpr int32_t kBattlefield02 = 11;
    static constexpr int32_t kReconcile = 12;
    static constexpr int32_t kPark = 13;
    static constexpr int32_t kEndScene = 14;
    static constexpr int32_t kLoadingScene = 15;

    // Scenes 2 to 13: the values of "sceneIndex" and of scenesUnlocked.
    static constexpr bool IsChapter(int32_t scene) { return scene >= kOpening && scene <= kPark; }
    // A chapter this build holds: the only scenes a save may continue at. Until the story is
    // complete, the later chapters are missing from the index.
    static bool CanOpenChapter(const SceneIndex& index, int32_t scene) {
        return IsChapter(scene) && index.Find(scene) != nullptr;
    }
};

}  // namespace tw
