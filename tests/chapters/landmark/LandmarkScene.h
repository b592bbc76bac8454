// The landmark's actors for their tests, wired as the chapter's scene wires them, on the chapter
// test scene (a presenter whose dialogue n reads "Dialogue n", the inventory on the real catalogue,
// no hints). Actors are built from scene-file snippets under the "Scene" object, so they start
// together, restores included, when Start() switches it on. A Tally on "Tally" counts the events
// the actors fire, one counter per event name.
#pragma once

#include <map>
#include <string>

#include "chapters/babyroom/ChapterScene.h"
#include "engine/Engine.h"

namespace tw {

// Counts calls by name: the marker that shows how often an event fired.
class Tally : public Component {
public:
    std::map<std::string, int> counts;
    void Count(const std::string& name) { ++counts[name]; }
    int Of(const std::string& name) const {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
};

namespace test {

class LandmarkScene : public ChapterScene {
protected:
    static constexpr int kMetal = 14;
    static constexpr int kTape = 9;
    static constexpr int kKnife = 11;
    static constexpr int kWater = 2;

    void SetUp() override {
        ChapterScene::SetUp();
        tally = Child("Tally")->AddComponent<Tally>();
        // The flashback's close-up needs a camera with a zoom; it replaces the scene's plain one.
        w.world.FindWithTag("MainCamera")->SetTag("Untagged");
        Add(R"([{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
                  {"type": "Camera"}, {"type": "Cam_Zoom", "targetObject": ["@Scene/MemoryMarker"]},
                  {"type": "SmartCamera", "useZoom": true}]},
                {"name": "MemoryMarker", "position": [1, 9, -10]},
                {"name": "Burst", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}])");
    }

    // Builds scene-file objects under "Scene".
    GameObject* Add(const std::string& objectsJson) {
        return w.world
            .Instantiate(Node::Parse(objectsJson, "landmark_test.json"), "landmark_test.json", scene)
            .front();
    }
    // An action call that counts `name` on the tally, as scene-file text.
    static std::string Count(const std::string& name) {
        return R"({"target": "@Scene/Tally", "type": "Tally", "op": "Count", "args": [")" + name + R"("]})";
    }
    void Hold(int item) {
        inventory->AddItem(Item(item));
        game->selectedItemName = Item(item)->itemName;
    }
    void Record(std::initializer_list<CheckPoints> checkpoints) {
        for (CheckPoints c : checkpoints) {
            game->RecordCheckPoint(c);
        }
    }

    // Steps frames until `done` holds (at most `limit` seconds); returns the real seconds it took.
    template <class Pred>
    float SecondsUntil(Pred done, float limit = 30.0f) {
        const double start = w.world.time().unscaledTime;
        while (!done() && w.world.time().unscaledTime - start < limit) {
            w.Frames(1);
        }
        return static_cast<float>(w.world.time().unscaledTime - start);
    }

    Tally* tally = nullptr;
};

}  // namespace test
}  // namespace tw
