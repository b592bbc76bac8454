// A small test world: a World on a virtual clock, objects built in code or from a JSON snippet.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace tw::test {

class TestWorld {
public:
    explicit TestWorld(std::string contentDir = TW_TEST_DATA_DIR)
        : world(WorldConfig{std::move(contentDir), 1}) {}

    // Builds the objects of a scene-file "objects" array given as JSON text.
    std::vector<GameObject*> Build(const std::string& objectsJson) {
        return world.Instantiate(Node::Parse(objectsJson, "snippet.json"), "snippet.json");
    }
    // Steps `frames` frames of `dt` real seconds each.
    void Frames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            world.Step(dt);
        }
    }
    // Steps frames until `seconds` of real time have passed.
    void Seconds(float seconds, float dt = 1.0f / 60.0f) {
        double end = world.time().unscaledTime + seconds - 1e-6;
        while (world.time().unscaledTime < end) {
            world.Step(dt);
        }
    }

    World world;
};

}  // namespace tw::test
