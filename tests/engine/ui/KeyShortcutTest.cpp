/*
 * Pushes key names into a headless world and checks which interface element each one acts on. A
 * key belongs to an action, a KeyShortcut lists the actions its element answers, and the element
 * reacts only if a tap at its centre would reach it, so covering panels, groups and disabled
 * buttons matter to keys too. KeyScene builds the canvas and records button clicks by path. Input
 * takes effect when a frame runs, so every key change is followed by one.
 */
#include "engine/ui/KeyShortcut.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// A pause button at the top right; a full-screen panel over everything, switched off at first; a
// walk area at the bottom left; a confirm button inside a group that takes no taps, and one that
// is not interactable.
constexpr const char* kCanvas = R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Pause", "components": [{"type": "UIRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "sizeDelta": [100, 100]}, {"type": "Button"},
                                     {"type": "KeyShortcut", "actions": ["Pause"]}]},
    {"name": "Walk", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                     "sizeDelta": [200, 200]}, {"type": "PointerArea"},
                                    {"type": "KeyShortcut", "actions": ["Left"]}]},
    {"name": "Hidden", "components": [{"type": "UIRect", "sizeDelta": [400, 200]},
                                      {"type": "CanvasGroup", "blocksRaycasts": false}],
     "children": [{"name": "Confirm", "components": [{"type": "UIRect", "sizeDelta": [400, 200]}, {"type": "Button"},
                                                     {"type": "KeyShortcut", "actions": ["Accept"]}]}]},
    {"name": "Inert", "components": [{"type": "UIRect", "anchoredPosition": [0, -300], "sizeDelta": [400, 100]},
                                     {"type": "Button", "interactable": false},
                                     {"type": "KeyShortcut", "actions": ["Accept"]}]},
    {"name": "Panel", "active": false, "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                                      {"type": "Button"},
                                                      {"type": "KeyShortcut", "actions": ["Pause", "Back"]}]}]}])";

// The listeners keep a pointer to this scene, so it must stay where it was built and not be copied
// or moved.
struct KeyScene {
    KeyScene() {
        EngineOptions headless;
        headless.headless = true;
        tw.world.AddSystem<UISystem>(tw.world, headless);
        tw.Build(kCanvas);
        for (const char* name : {"Pause", "Panel", "Hidden/Confirm", "Inert"}) {
            Find(name)->GetComponent<Button>()->AddListener([this, name] { clicks.push_back(name); });
        }
        // Runs the new canvas through one frame before the first key arrives.
        tw.Frames(1);
    }
    void Key(const std::string& name, bool down) {
        tw.world.input().PushKey(name, down);
        tw.Frames(1);
    }
    void Press(const std::string& name) {
        // Press and release fall in separate frames, as with a real key.
        Key(name, true);
        Key(name, false);
    }
    GameObject* Find(const std::string& path) { return tw.world.FindByPath("Canvas/" + path); }

    test::TestWorld tw;
    std::vector<std::string> clicks;
};

TEST(KeyShortcutTest, AKeyClicksTheTopmostElementThatATapAtItsCentreWouldReach) {
    KeyScene s;
    s.Press("Escape");
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Pause"}));
    // The pause button stays active and still lists the same action; only the panel lying over it
    // changes who answers.
    s.Find("Panel")->SetActive(true);
    s.Press("Escape");
    s.Press("Pad Start");
    s.Press("Pad B");
    // Three presses give exactly three clicks: listing two actions does not make the panel click
    // twice for one key.
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Pause", "Panel", "Panel", "Panel"}))
        << "the panel covers the pause button and answers every key of its actions";
}

TEST(KeyShortcutTest, HiddenInertAndUnboundElementsIgnoreTheKey) {
    KeyScene s;
    for (const char* key : {"Space", "Return", "Pad A", "F1", "W"}) {
        s.Press(key);
    }
    // Confirm and Inert both list Accept. A tap would pass through the group around Confirm, and
    // Inert has its button switched off.
    EXPECT_TRUE(s.clicks.empty()) << "a group that takes no taps, a button that is not interactable";
}

TEST(KeyShortcutTest, APressAreaIsHeldFromItsKeysPressToThatKeysRelease) {
    KeyScene s;
    auto* walk = s.Find("Walk")->GetComponent<PointerArea>();
    s.Key("A", true);
    // No key event arrives in these frames, so the hold must last by itself.
    s.tw.Frames(10);
    EXPECT_TRUE(walk->pressed());
    // A second key of the same action joins before the first is let go. The area stays pressed
    // until the last of them is up.
    s.Key("Left", true);
    s.Key("A", false);
    EXPECT_TRUE(walk->pressed()) << "still held by the other key of its action";
    s.Key("Left", false);
    EXPECT_FALSE(walk->pressed());

    s.Find("Panel")->SetActive(true);
    s.Key("Left", true);
    // Cover is judged at the moment of the press, so the area never starts being held.
    EXPECT_FALSE(walk->pressed()) << "covered by the panel";
}

}  // namespace
}  // namespace tw
