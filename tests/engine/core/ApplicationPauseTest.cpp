/*
 * Checks how the game's leaving and regaining the screen reaches components. Probes write each
 * OnApplicationPause call into one shared log; the test builds a tree of them, pushes foreground
 * changes into the world's input, runs frames and compares the log. That log is static and
 * outlives a world, so it is cleared before each part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace tw {

// Notes each change of the game's place on screen, as "label:away" or "label:back"; `hide` is
// switched off when this one hears that the game went away.
class PauseProbe : public Component {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    std::string label;
    GameObject* hide = nullptr;
    void OnApplicationPause(bool paused) override {
        Log().push_back(label + (paused ? ":away" : ":back"));
        if (paused && hide != nullptr) {
            hide->SetActive(false);
        }
    }
};

TW_REGISTER_COMPONENT(PauseProbe) {
    t.Field("label", &PauseProbe::label);
    t.Field("hide", &PauseProbe::hide);
}

namespace {

TEST(ApplicationPauseTest, ReachesEveryLiveComponentInTreeOrderOncePerChange) {
    PauseProbe::Log().clear();
    test::TestWorld tw;
    tw.Build(R"([
      {"name": "First", "components": [{"type": "PauseProbe", "label": "first", "hide": "@Third"}],
       "children": [{"name": "Child", "components": [{"type": "PauseProbe", "label": "child"}]}]},
      {"name": "Off", "active": false, "components": [{"type": "PauseProbe", "label": "off"}]},
      {"name": "Disabled", "components": [{"type": "PauseProbe", "label": "disabled", "enabled": false}]},
      {"name": "Third", "components": [{"type": "PauseProbe", "label": "third"}]},
      {"name": "Last", "components": [{"type": "PauseProbe", "label": "last"}]}
    ])");
    tw.Frames(1);
    tw.world.input().PushForeground(false);
    // Three frames after a single push: the log must still hold one entry per listener.
    tw.Frames(3);
    // "off" and "disabled" hear nothing, and "third" was switched off by "first" before its turn
    // came.
    EXPECT_EQ(PauseProbe::Log(), (std::vector<std::string>{"first:away", "child:away", "last:away"}))
        << "an object switched off by an earlier listener hears nothing";
    PauseProbe::Log().clear();
    tw.world.input().PushForeground(true);
    tw.Frames(1);
    // "third" is missing here as well, since nothing switched it on again.
    EXPECT_EQ(PauseProbe::Log(), (std::vector<std::string>{"first:back", "child:back", "last:back"}));
}

}  // namespace
}  // namespace tw
