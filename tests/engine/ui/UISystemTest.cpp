/*
 * Sends pointer events through a headless world holding a small canvas and checks who receives
 * them: a button, slider or press area, or the world behind the interface. UIScene adds the
 * UISystem together with WorldTaps, which counts the presses the interface leaves over, so each
 * tap can be traced to one side or the other. Events are only queued by Push and take effect when
 * a frame runs. The pointer positions assume a 1920x1080 view with y growing downwards, while the
 * canvas is laid out with y growing upwards.
 */
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// Stands in for the world's tap areas: takes every press the interface lets through.
class WorldTaps : public EngineSystem {
public:
    // The tests rely on the interface being asked before this system; otherwise presses on buttons
    // would be counted here as well.
    int PointerPriority() const override { return 0; }
    bool OnPointer(const PointerEvent& e) override {
        if (e.type == PointerEvent::Type::Down) {
            ++presses;
        }
        // Every event is taken but only Down is counted, so a whole tap adds one.
        return true;
    }
    int presses = 0;
};

// Two overlapping buttons (Back under Front) in the middle, a slider below, a press area at the left.
constexpr const char* kCanvas = R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "components": [{"type": "UIRect", "sizeDelta": [400, 200]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Front", "components": [{"type": "UIRect", "sizeDelta": [200, 100]}, {"type": "Button"}],
     "children": [{"name": "Icon", "components": [{"type": "UIRect", "sizeDelta": [50, 50]}, {"type": "Image"}]}]},
    {"name": "Volume", "components": [{"type": "UIRect", "anchoredPosition": [0, -300], "sizeDelta": [1000, 40]},
                                      {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 5}],
     "children": [{"name": "Handle", "components": [{"type": "UIRect", "sizeDelta": [20, 40]}]}]},
    {"name": "Left", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                     "sizeDelta": [200, 200]}, {"type": "PointerArea"}]}]}])";

// The world owns both systems and the pointers only borrow them, so they are valid as long as
// `tw`. The listeners hold `this`, so the scene must not be copied or moved.
struct UIScene {
    UIScene() {
        EngineOptions headless;
        headless.headless = true;
        ui = &tw.world.AddSystem<UISystem>(tw.world, headless);
        taps = &tw.world.AddSystem<WorldTaps>();
        tw.Build(kCanvas);
        for (const char* name : {"Back", "Front"}) {
            tw.world.FindByPath(std::string("Canvas/") + name)
                ->GetComponent<Button>()
                ->AddListener([this, name] { clicks.push_back(name); });
        }
    }
    // Press and release get a frame each, and may lie at different points to test letting go
    // elsewhere.
    void Tap(Vec2 p, Vec2 release) {
        tw.world.input().Push({PointerEvent::Type::Down, p});
        tw.Frames(1);
        tw.world.input().Push({PointerEvent::Type::Up, release});
        tw.Frames(1);
    }
    void Tap(Vec2 p) { Tap(p, p); }
    GameObject* Find(const std::string& path) { return tw.world.FindByPath("Canvas/" + path); }

    test::TestWorld tw;
    UISystem* ui = nullptr;
    WorldTaps* taps = nullptr;
    std::vector<std::string> clicks;
};

constexpr Vec2 kCentre{960, 540};
// Front spans x from 860 to 1060 and Back from 760 to 1160, so x = 1110 touches Back alone.
constexpr Vec2 kBackOnly{960 + 150, 540};

TEST(UISystemTest, TapReachesTopmostElementAndConsumesIt) {
    UIScene s;
    s.Tap(kCentre);
    s.Tap(kBackOnly);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(s.taps->presses, 0);
    // Near the top left corner, clear of the press area, which fills the bottom left from y = 880
    // down.
    s.Tap({100, 100});
    EXPECT_EQ(s.taps->presses, 1) << "a press on no element reaches the world";
}

TEST(UISystemTest, ElementsThatDoNotTakeTapsAreSkipped) {
    struct Case {
        const char* name;
        std::function<void(UIScene&)> change;
        std::vector<std::string> clicks;
        // Presses that got past the interface. Together with `clicks` it tells a tap that was
        // swallowed (no click, 0) from one that passed through (no click, 1).
        int worldPresses;
    };
    const std::vector<Case> cases = {
        {"switched off", [](UIScene& t) { t.Find("Front")->SetActive(false); }, {"Back"}, 0},
        {"group lets taps through",
         [](UIScene& t) { t.Find("Front")->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {"Back"},
         0},
        // Invisible but blocking, as toolkits do: the tap is eaten and nothing clicks.
        {"group invisible but blocking",
         [](UIScene& t) {
             auto* g = t.Find("Front")->AddComponent<CanvasGroup>();
             // blocksRaycasts keeps its default, so the group still stops the tap although it can
             // neither be seen nor used.
             g->alpha = 0.0f;
             g->interactable = false;
         },
         {},
         0},
        {"button not interactable",
         [](UIScene& t) { t.Find("Front")->GetComponent<Button>()->interactable = false; },
         {},
         0},
        {"everything off",
         [](UIScene& t) {
             t.Find("Front")->SetActive(false);
             t.Find("Back")->SetActive(false);
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that one change does not carry over into the next.
        UIScene t;
        c.change(t);
        t.Tap(kCentre);
        EXPECT_EQ(t.clicks, c.clicks);
        EXPECT_EQ(t.taps->presses, c.worldPresses);
    }
}

TEST(UISystemTest, ButtonClicksOnlyWhenReleasedOverItself) {
    UIScene s;
    s.Tap(kCentre, {100, 100});
    EXPECT_TRUE(s.clicks.empty());
    // The icon has no button of its own, so a click at this point reaches Front through its child.
    EXPECT_EQ(s.ui->HitTest(kCentre), s.Find("Front/Icon")) << "the icon is the topmost receiver";
}

TEST(UISystemTest, SliderFollowsTheDragAndNotifies) {
    UIScene s;
    auto* slider = s.Find("Volume")->GetComponent<Slider>();
    std::vector<float> seen;
    slider->AddListener([&](float v) { seen.push_back(v); });
    // The slider is anchored 300 below the centre, which is y = 840 on the screen.
    const float y = 540 + 300;
    // The slider runs from x = 460 to 1460 over values 0 to 10, so x = 560 gives 100 / 1000 * 10 =
    // 1.
    s.tw.world.input().Push({PointerEvent::Type::Down, {460 + 100, y}});
    // x = 1360 gives 9, although the pointer is now 200 below a slider only 40 high.
    s.tw.world.input().Push({PointerEvent::Type::Move, {460 + 900, y + 200}});
    // x = 3000 would give 25.4 and is held to 10.
    s.tw.world.input().Push({PointerEvent::Type::Move, {3000, y}});
    s.tw.world.input().Push({PointerEvent::Type::Up, {3000, y}});
    s.tw.Frames(1);
    // All four events are handled in one frame and in order. The release repeats the last position
    // and adds no fourth notice.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f, 1e-4f);
    EXPECT_NEAR(seen[1], 9.0f, 1e-4f) << "dragging keeps following off the slider";
    EXPECT_NEAR(seen[2], 10.0f, 1e-4f) << "clamped at the maximum";
    // The handle is placed by its anchor as a share of the range: 10 of 10 is 1.
    EXPECT_FLOAT_EQ(s.Find("Volume/Handle")->GetComponent<UIRect>()->anchorMin.x, 1.0f);
    slider->SetValueWithoutNotify(2.0f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(UISystemTest, PressAreaReportsDownAndUpWherever) {
    UIScene s;
    auto* area = s.Find("Left")->GetComponent<PointerArea>();
    // The area covers y from 880 to 1080, so this point is inside it.
    s.tw.world.input().Push({PointerEvent::Type::Down, {50, 1030}});
    s.tw.Frames(1);
    EXPECT_TRUE(area->pressed());
    // Far outside the area: the release belongs to whoever took the press, not to what lies under
    // the pointer.
    s.tw.world.input().Push({PointerEvent::Type::Up, {1500, 200}});
    s.tw.Frames(1);
    EXPECT_FALSE(area->pressed());
}

TEST(UISystemTest, ScreenPointIsTheRectangleCentre) {
    UIScene s;
    auto p = s.tw.world.ScreenPointOf(s.Find("Left"));
    ASSERT_TRUE(p.has_value());
    EXPECT_FLOAT_EQ(p->x, 100.0f);
    // The centre is 100 above the bottom edge, and 1080 - 100 = 980 from the top.
    EXPECT_FLOAT_EQ(p->y, 980.0f);
}

TEST(UISystemTest, CrossFadeRunsInGameOrRealTime) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        float expected;
    };
    const std::vector<Case> cases = {
        {false, 1.0f, 0.5f}, {false, 0.0f, 1.0f}, {true, 0.0f, 0.5f}, {true, 0.2f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "real time " << c.ignoreTimeScale << ", scale " << c.timeScale);
        UIScene t;
        auto* image = t.Find("Back")->GetComponent<Image>();
        t.tw.world.SetTimeScale(c.timeScale);
        image->CrossFadeAlpha(0.0f, 1.0f, c.ignoreTimeScale);
        t.tw.Seconds(0.5f, 0.05f);
        // The tolerance is just over one step of 0.05, so the fade may be one step ahead or
        // behind.
        EXPECT_NEAR(image->crossFadeAlpha(), c.expected, 0.051f);
        EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "the colour's own alpha is left alone";
    }
}

}  // namespace
}  // namespace tw
