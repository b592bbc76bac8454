// The persistent sound player on the silent backend, for the music and ambience tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSetup.h"
#include "support/TestWorld.h"

namespace tw::test {

// Fixture with the persistent prefab on headless systems. Both saved volumes are set to 1.0, so
// fades have a known target, and this happens after the build because the prefab creates the
// GameManager.
class FrameAudio : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(w.world, options);
        w.Build(R"([{"prefab": "core/Persistent"}])");
        GameManager::instance->volume["bgmVol"] = 1.0f;
        GameManager::instance->volume["sfxVol"] = 1.0f;
        player = AudioPlayer::instance;
    }
    // Takes the JSON of one component and returns the object that carries it.
    GameObject* Build(const std::string& component) {
        return w.Build(R"([{"name": "Sound", "components": [)" + component + "]}]")[0];
    }
    // Loads through the world's own resources, so the result can be compared with what a source
    // holds.
    Asset<AudioClip> Clip(const std::string& path) { return w.world.resources().Load<AudioClip>(path); }

    TestWorld w{TW_CONTENT_DIR};
    AudioPlayer* player = nullptr;
};

}  // namespace tw::test
