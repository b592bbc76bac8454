/*
 * Checks when and in which order components receive their hooks: on loading a scene, in each
 * frame, when switched on or off, when added or moved, and on removal. Probe components write
 * "label:Hook" into one log shared by them all, and some also act on other objects from inside a
 * hook. A test builds objects from JSON, steps the world, takes the log and compares it with the
 * expected sequence. Taking the log empties it, so each comparison covers only what happened since
 * the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace tw {

// Records every hook it receives into a shared log, as "name:Hook".
class LogProbe : public Component {
public:
    // The probes derived from this class inherit this function and so write to the same vector,
    // which is what makes the order between different types visible.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    // The label is read at the moment of the call. One set in the scene is there before Awake,
    // while one assigned after AddComponent is still empty in that hook's entry.
    void Note(const char* hook) { Log().push_back(label + ":" + hook); }
};

// Runs late in the start-up order, like the checkpoint restorer.
class LateProbe : public LogProbe {};

// Logs its Update and then runs the test's action for its label (switching other objects).
class SwitchProbe : public LogProbe {
public:
    // Handed out by reference so that a test can assign its action. An empty function means that
    // Update only logs.
    static std::function<void(const std::string& label)>& OnUpdate() {
        static std::function<void(const std::string&)> action;
        return action;
    }
    void Update() override {
        // Logged before the action runs, so this entry stands ahead of whatever the action causes.
        Note("Update");
        if (OnUpdate()) {
            OnUpdate()(label);
        }
    }
};

// Has no per-frame hooks at all.
class QuietProbe : public Component {};

// Switches another object on in its Start, as a chapter actor may bring in its parts.
class SwitchOnProbe : public LogProbe {
public:
    GameObject* target = nullptr;
    void Start() override {
        Note("Start");
        // Runs in the middle of the world's start-up pass, so the target's components join while
        // others still wait for their Start. The target has to be set in the scene.
        target->SetActive(true);
    }
};

// On its way out it still looks at another object of its scene (as a pool's user switches off
// what it lit), which may be going in the same removal.
class PartingProbe : public LogProbe {
public:
    GameObject* other = nullptr;
    void OnDisable() override {
        // Reads the other object's name, which works only while that object is not yet freed; the
        // removal test relies on this.
        Log().push_back(label + ":OnDisable sees " + other->name());
        other->SetActive(false);
    }
};

TW_REGISTER_COMPONENT(LogProbe) {
    t.Field("label", &LogProbe::label);
    t.Op("Ping", &LogProbe::Ping);
}
TW_REGISTER_COMPONENT(LateProbe) {
    // Brings in the fields of the base type: the scenes set "label" on this type although only
    // LogProbe registers it.
    t.Base<LogProbe>();
    // Puts this type behind the others for Awake, OnEnable and Start. The per-frame hooks keep to
    // tree order, as the first test shows.
    t.Order(1000);
}
TW_REGISTER_COMPONENT(PartingProbe) {
    t.Base<LogProbe>();
    t.Field("other", &PartingProbe::other);
}
TW_REGISTER_COMPONENT(SwitchProbe) {
    t.Base<LogProbe>();
}
TW_REGISTER_COMPONENT(QuietProbe) {}
TW_REGISTER_COMPONENT(SwitchOnProbe) {
    t.Base<LogProbe>();
    t.Field("target", &SwitchOnProbe::target);
}

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both statics outlive a test, so entries or an action left by an earlier one would show
        // up in this one.
        LogProbe::Log().clear();
        SwitchProbe::OnUpdate() = nullptr;
    }
    // The actions capture locals of the test body by reference, and those are gone by now, while
    // the world is destroyed only after this. Clearing the action keeps it from being called
    // later.
    void TearDown() override { SwitchProbe::OnUpdate() = nullptr; }
    // The labels whose Update ran in the log, in order.
    std::vector<std::string> Updates() {
        std::vector<std::string> out;
        // Goes through Take, so asking for the updates also empties the log of all other entries.
        for (const std::string& e : Take()) {
            // The colon matters: without it LateUpdate and FixedUpdate would match too.
            if (e.ends_with(":Update")) {
                out.push_back(e.substr(0, e.find(':')));
            }
        }
        return out;
    }
    std::vector<std::string> Take() {
        auto out = LogProbe::Log();
        LogProbe::Log().clear();
        return out;
    }
    test::TestWorld tw;
};

TEST_F(LifecycleTest, SceneLoad_AwakeAndEnableInFileOrder_LateTypeLast_StartBeforeFirstUpdate) {
    tw.Build(R"([
        {"name": "A", "components": [{"type": "LateProbe", "label": "late"}, {"type": "LogProbe", "label": "a"}]},
        {"name": "B", "active": false, "components": [{"type": "LogProbe", "label": "b"}]},
        {"name": "C", "components": [{"type": "LogProbe", "label": "c"}]}
    ])");
    // The late type stands first in the file and still comes last, while Awake and OnEnable stay
    // together for each component. "b" sits on an inactive object and gets neither.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "c:Awake", "c:OnEnable",
                                                "late:Awake", "late:OnEnable"}));
    tw.world.Step(0.01f);  // shorter than a physics step: no FixedUpdate
    auto log = Take();
    // Start puts the late type last, but Update and LateUpdate go by place in the tree, where it
    // is the first component of the first object.
    std::vector<std::string> expected{"a:Start",         "c:Start",      "late:Start",
                                      "late:Update",     "a:Update",     "c:Update",
                                      "late:LateUpdate", "a:LateUpdate", "c:LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, ObjectSwitchedOnByAStart_StartsBeforeTheLateType) {
    tw.Build(R"([
        {"name": "A", "components": [{"type": "LateProbe", "label": "late"},
                                     {"type": "SwitchOnProbe", "label": "a", "target": "@B"}]},
        {"name": "B", "active": false, "children": [
          {"name": "C", "components": [{"type": "LateProbe", "label": "lateC"}, {"type": "LogProbe", "label": "c"}]}]}
    ])");
    // Drops the Awake and OnEnable entries from loading.
    Take();
    tw.world.Step(0.01f);
    auto log = Take();
    std::vector<std::string> starts;
    for (const std::string& entry : log) {
        if (entry.ends_with(":Start")) {
            starts.push_back(entry);
        }
    }
    // "c" is switched on by the Start of "a" and still starts ahead of "late", which was waiting
    // before it. Among the late ones the tree decides, so "lateC" comes last.
    EXPECT_EQ(starts, (std::vector<std::string>{"a:Start", "c:Start", "late:Start", "lateC:Start"}));
}

TEST_F(LifecycleTest, InactiveObject_GetsAwakeWhenFirstSwitchedOn_AndDisableWhenOff) {
    auto roots = tw.Build(R"([{"name": "P", "active": false, "children": [
        {"name": "K", "components": [{"type": "LogProbe", "label": "k"}]}]}])");
    // The component itself is on, but its parent is inactive, and that holds back even Awake.
    EXPECT_TRUE(Take().empty());
    roots[0]->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"k:Awake", "k:OnEnable"}));
    roots[0]->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"k:OnDisable"}));
    roots[0]->SetActive(true);
    // Awake came with the first switching on and is not repeated.
    EXPECT_EQ(Take(), (std::vector<std::string>{"k:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponent_StopsPerFrameCallsOnly) {
    auto roots = tw.Build(R"([{"name": "A", "components": [{"type": "LogProbe", "label": "a"}]}])");
    tw.Frames(1);
    Take();
    auto* probe = roots[0]->GetComponent<LogProbe>();
    probe->SetEnabled(false);
    tw.world.Step(0.01f);
    // The step after switching off adds no per-frame entries. Only the OnDisable from the switch
    // itself is there.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable"}));
}

TEST_F(LifecycleTest, Update_RunsInTreeOrder_AfterObjectsAreMovedAndAdded) {
    auto roots = tw.Build(R"([
        {"name": "A", "components": [{"type": "LogProbe", "label": "a"}],
         "children": [{"name": "A1", "components": [{"type": "LogProbe", "label": "a1"}]}]},
        {"name": "B", "components": [{"type": "QuietProbe"}, {"type": "LogProbe", "label": "b"}]}
    ])");
    tw.Frames(1);
    Take();
    tw.world.Step(0.01f);
    // The QuietProbe on B leaves no trace, and "b" beside it keeps its place.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a", "a1", "b"}));
    // A1 moves under B, and a new object joins at the root and under A.
    tw.world.FindByPath("A/A1")->SetParent(roots[1]);
    tw.Build(R"([{"name": "C", "components": [{"type": "LogProbe", "label": "c"}]}])");
    tw.world.Instantiate(
        Node::Parse(R"([{"name": "A2", "components": [{"type": "LogProbe", "label": "a2"}]}])",
                    "snippet.json"),
        "snippet.json", roots[0]);
    tw.world.Step(0.01f);
    // Throws away the frame in which the new objects start; the order is checked on the one after
    // it.
    Take();
    tw.world.Step(0.01f);
    // "a2" follows its new parent "a", "a1" now comes after "b", and the new root "c" is last.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"a", "a2", "b", "a1", "c"}));
}

TEST_F(LifecycleTest, SwitchesDuringUpdate_OffSkippedAtOnce_OnJoinsNextFrame_OffAndOnStillRuns) {
    auto roots = tw.Build(R"([
        {"name": "S", "components": [{"type": "SwitchProbe", "label": "s"}]},
        {"name": "Off", "components": [{"type": "LogProbe", "label": "off"}]},
        {"name": "On", "components": [{"type": "LogProbe", "label": "on"}]},
        {"name": "Blink", "components": [{"type": "LogProbe", "label": "blink"}]},
        {"name": "Gone", "components": [{"type": "LogProbe", "label": "gone"}]},
        {"name": "Quiet", "components": [{"type": "LogProbe", "label": "quiet"}]}
    ])");
    tw.Frames(1);
    // Switched off and stepped once before the measured frame, so that the action finds this
    // object truly off.
    roots[2]->SetActive(false);
    tw.world.Step(0.01f);
    Take();
    auto* quiet = roots[5]->GetComponent<LogProbe>();
    // Runs inside the Update of "s", the first in the tree, so the other objects still have their
    // turn ahead of them in the same frame.
    SwitchProbe::OnUpdate() = [&](const std::string&) {
        roots[1]->SetActive(false);
        roots[2]->SetActive(true);
        roots[3]->SetActive(false);
        roots[3]->SetActive(true);
        roots[4]->Destroy();
        quiet->SetEnabled(false);
    };
    tw.world.Step(0.01f);
    // "off", "gone" and "quiet" lose their turn at once and "on" has to wait for the next frame,
    // but "blink", switched off and on again, still gets its Update.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"s", "blink"}));
    SwitchProbe::OnUpdate() = nullptr;
    tw.world.Step(0.01f);
    // "on" comes back at its place in the tree, between "s" and "blink", not at the end.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"s", "on", "blink"}));
    quiet->SetEnabled(true);
    tw.world.Step(0.01f);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"s", "on", "blink", "quiet"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrame_StartsAndUpdatesFromTheNext) {
    auto roots = tw.Build(R"([{"name": "S", "components": [{"type": "SwitchProbe", "label": "s"}]}])");
    tw.Frames(1);
    Take();
    SwitchProbe::OnUpdate() = [&](const std::string&) {
        roots[0]->AddComponent<LogProbe>()->label = "added";
        SwitchProbe::OnUpdate() = nullptr;
    };
    auto frame = [&] {
        tw.world.Step(0.01f);
        std::vector<std::string> log = Take();
        // Physics steps are longer than these frames, so whether one falls into a given frame
        // depends on the time gathered so far. Leaving them out keeps the comparison exact.
        std::erase_if(log, [](const std::string& e) { return e.ends_with("FixedUpdate"); });
        return log;
    };
    // Awake and OnEnable at once (before its label is set), its Start and Update only next frame.
    EXPECT_EQ(frame(), (std::vector<std::string>{"s:Update", ":Awake", ":OnEnable", "s:LateUpdate"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"added:Start", "s:Update", "added:Update", "s:LateUpdate",
                                                 "added:LateUpdate"}));
}

TEST_F(LifecycleTest, Destroy_HidesAtOnce_RemovesAtEndOfFrame) {
    auto roots =
        tw.Build(R"([{"name": "A", "tag": "T", "components": [{"type": "LogProbe", "label": "a"}]}])");
    tw.Frames(1);
    Take();
    ObjectHandle handle(roots[0]);
    roots[0]->Destroy();
    // Neither the tag search nor the handle finds the object any more, although no frame has
    // passed and no hook has run.
    EXPECT_EQ(tw.world.FindWithTag("T"), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Take().empty());
    tw.world.Step(0.01f);
    // No Update in between: a destroyed object takes no part in the rest of its last frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(tw.world.FindByPath("A"), nullptr);
}

// The scene's objects, and the objects removed in one frame, all get their hooks before any of them
// is freed.
TEST_F(LifecycleTest, Removal_RunsEveryObjectsHooksBeforeAnyIsFreed) {
    // The tank comes second but looks at the sparks, so it sees an object whose OnDisable has
    // already run. The same scene serves for unloading and for removal within a frame.
    const char* scene = R"([{"name": "Sparks", "components": [{"type": "LogProbe", "label": "sparks"}]},
        {"name": "Tank", "components": [{"type": "PartingProbe", "label": "tank", "other": "@Sparks"}]}])";
    test::TestWorld unloading(TW_TEST_DATA_DIR "/core_test");
    unloading.Build(scene);
    unloading.Frames(1);
    Take();
    unloading.world.LoadSceneNow(0);
    // All OnDisable calls come before the first OnDestroy. The tank switches the sparks off once
    // more, and that adds no second OnDisable.
    EXPECT_EQ(Take(), (std::vector<std::string>{"sparks:OnDisable", "tank:OnDisable sees Sparks",
                                                "sparks:OnDestroy", "tank:OnDestroy"}));

    auto roots = tw.Build(scene);
    tw.Frames(1);
    Take();
    // Both go in the same frame, so they are removed together and must follow the same order as on
    // unloading.
    roots[0]->Destroy();
    roots[1]->Destroy();
    tw.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"sparks:OnDisable", "tank:OnDisable sees Sparks",
                                                "sparks:OnDestroy", "tank:OnDestroy"}));
}

TEST_F(LifecycleTest, FixedSteps_FollowScaledTime_NoneAtScaleZero) {
    tw.Build(R"([{"name": "A", "components": [{"type": "LogProbe", "label": "a"}]}])");
    auto countFixed = [&] {
        int n = 0;
        for (const auto& e : Take()) {
            n += e == "a:FixedUpdate";
        }
        return n;
    };
    Take();
    tw.Seconds(1.0f);
    // Fifty steps in a second means 0.02 s for each. At scale 0.2 a second holds 0.2 s of game
    // time, so ten steps. One more or less is allowed for time left over between frames.
    EXPECT_NEAR(countFixed(), 50, 1);
    tw.world.SetTimeScale(0.2f);
    tw.Seconds(1.0f);
    EXPECT_NEAR(countFixed(), 10, 1);
    tw.world.SetTimeScale(0.0f);
    tw.Seconds(1.0f);
    // Exact, unlike the counts above: at scale zero no game time gathers, so no step can fall due.
    EXPECT_EQ(countFixed(), 0);
}

TEST_F(LifecycleTest, FrameTime_IsCappedAtAThirdOfASecond) {
    // One frame of five seconds, as after a long stall. Both the real frame time and the game time
    // must move on by the cap only.
    tw.world.Step(5.0f);
    EXPECT_FLOAT_EQ(tw.world.time().unscaledDeltaTime, kMaxFrameSeconds);
    EXPECT_NEAR(tw.world.time().time, kMaxFrameSeconds, 1e-6);
}

}  // namespace
}  // namespace tw
