/*
 * Plays the demo controller on a small UI group and checks its states, the values its clips write
 * to the group and its child, and the events they send. Tests set parameters or call Play, then
 * step the world; the AnimationSystem added by the fixture advances the animator, and EventLog
 * collects the events in order. The step length matters, because a change of state may use up one
 * step, so values in mid-fade are compared with a tolerance.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "support/TestWorld.h"

namespace tw {

// Records the animation events it receives.
class EventLog : public Component {
public:
    void Mark(const std::string& what) { marks.push_back(what); }
    std::vector<std::string> marks;
};

// Registration lets the scene JSON below name "EventLog" as a component type and lets animation
// events call Mark by name.
TW_REGISTER_COMPONENT(EventLog) {
    t.Op("Mark", &EventLog::Mark);
}

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : tw(TW_TEST_DATA_DIR "/demo") {
        tw.world.AddSystem<AnimationSystem>(tw.world);
        // The group starts at alpha 0.3, neither end of the fade, so a clip that writes alpha
        // cannot go unnoticed.
        auto objects = tw.Build(R"([{"name": "Group", "components": [
                {"type": "UIRect"}, {"type": "CanvasGroup", "alpha": 0.3}, {"type": "EventLog"},
                {"type": "Animator", "controller": "animations/group.controller.json"}],
              "children": [{"name": "Label", "components": [{"type": "UIRect"}, {"type": "Text"}]},
                           {"name": "Flag"}]}])");
        group = objects[0];
        anim = group->GetComponent<Animator>();
        log = group->GetComponent<EventLog>();
    }
    float GroupAlpha() const { return group->GetComponent<CanvasGroup>()->alpha; }

    test::TestWorld tw;
    GameObject* group = nullptr;
    Animator* anim = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, BoolTransitionsFadeTheGroupAndItsChild) {
    tw.Frames(3);
    EXPECT_TRUE(anim->IsInState("Hidden"));
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.3f);

    anim->SetBool("fadeIn", true);
    // Alpha follows the clip's position, not the starting 0.3. The window from 0.39 to 0.51 leaves
    // room for a step spent on the transition.
    tw.Seconds(0.5f, 0.05f);
    EXPECT_TRUE(anim->IsInState("FadeIn"));
    EXPECT_NEAR(GroupAlpha(), 0.45f, 0.06f);
    Text* label = group->FindChild("Label")->GetComponent<Text>();
    EXPECT_NEAR(label->color().r, 0.55f, 0.06f);

    // After 1.5 s in all the clip has reached its end and holds it, while fadeIn is still true.
    tw.Seconds(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1.0f);
    EXPECT_TRUE(anim->IsInState("FadeIn")) << "an Any transition must not re-enter the state it is in";

    // fadeIn is cleared before fadeOut is set, so the two conditions do not hold together.
    anim->SetBool("fadeIn", false);
    anim->SetBool("fadeOut", true);
    tw.Seconds(0.6f, 0.05f);
    EXPECT_TRUE(anim->IsInState("FadeOut"));
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.0f);
    // A Bool stays set after its transition is taken, unlike a trigger.
    EXPECT_TRUE(anim->GetBool("fadeOut"));
}

TEST_F(AnimatorTest, ChildTrack_FollowsTheObjectThePathNamesNow) {
    anim->SetBool("fadeIn", true);
    tw.Seconds(0.5f, 0.05f);
    GameObject* old = group->FindChild("Label");
    // The track has pulled red below 1, so a label that is fully white later is one the track no
    // longer writes to.
    EXPECT_LT(old->GetComponent<Text>()->color().r, 0.9f);
    // The label is replaced by another of the same name, then renamed away: the track follows.
    old->SetName("OldLabel");
    old->GetComponent<Text>()->SetColor(kWhite);
    GameObject* fresh =
        tw.Build(R"([{"name": "Label", "components": [{"type": "UIRect"}, {"type": "Text"}]}])")[0];
    fresh->SetParent(group);
    tw.Seconds(0.2f, 0.05f);
    EXPECT_LT(fresh->GetComponent<Text>()->color().r, 0.9f);
    EXPECT_FLOAT_EQ(old->GetComponent<Text>()->color().r, 1.0f);
    // With no child called Label left, the track must not fall back on the object it drove before.
    fresh->Destroy();
    tw.Frames(2);
    EXPECT_FLOAT_EQ(old->GetComponent<Text>()->color().r, 1.0f);
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeLeavesTheLoop) {
    anim->SetTrigger("spin");
    tw.Frames(1);
    EXPECT_TRUE(anim->IsInState("Spin"));
    EXPECT_FALSE(anim->GetBool("spin")) << "the transition consumes its trigger";
    // Spin loops (0.5 s) and leaves at normalised time 2, i.e. after 1 s.
    tw.Seconds(0.9f, 0.05f);
    EXPECT_TRUE(anim->IsInState("Spin"));
    // Brings the total to 1.1 s, past the exit at 1 s.
    tw.Seconds(0.2f, 0.05f);
    EXPECT_TRUE(anim->IsInState("Done"));
}

TEST_F(AnimatorTest, PlayJumpsToNormalisedTimeWithoutReplayingSkippedEvents) {
    // Starts at the very end of the clip, so both of its events lie behind and neither may fire.
    anim->Play("FadeIn", 0, 1.0f);
    tw.Frames(1);
    EXPECT_TRUE(anim->IsInState("FadeIn"));
    EXPECT_FLOAT_EQ(GroupAlpha(), 1.0f);
    EXPECT_TRUE(log->marks.empty());

    anim->Play("FadeIn", 0, 0.25f);
    // A frame of zero length applies the pose without moving time on, so alpha is still the 0.25
    // that was asked for.
    tw.Frames(1, 0.0f);
    EXPECT_NEAR(GroupAlpha(), 0.25f, 1e-4f);
    EXPECT_NEAR(anim->CurrentStateNormalizedTime(), 0.25f, 1e-4f);
    // From 0.25 both events lie ahead, and running past the end fires each of them once.
    tw.Seconds(1.0f, 0.05f);
    EXPECT_EQ(log->marks, (std::vector<std::string>{"half", "end"}));
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    struct Case {
        const char* state;
        float seconds;
        std::vector<std::string> marks;
    };
    const std::vector<Case> cases = {
        // A one-shot clip fires each event once, however long it stays at its end.
        {"FadeIn", 3.0f, {"half", "end"}},
        // A looping clip (0.5 s) fires again on every pass, its time-0 event included.
        {"Spin", 0.98f, {"start", "quarter", "start", "quarter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        log->marks.clear();
        anim->Play(c.state);
        // For Spin, 0.98 s covers almost two passes of 0.5 s. It stops just short of 1 s, where
        // the state would leave its loop.
        tw.Seconds(c.seconds, 0.02f);
        EXPECT_EQ(log->marks, c.marks);
    }
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhilePaused) {
    tw.world.SetTimeScale(0.0f);
    anim->Play("FadeIn");
    tw.Seconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.0f) << "game time stands still";
    // Only the mode changes, and the half second spent paused is not made up: the next 0.5 s
    // brings alpha to about 0.5.
    anim->updateMode = AnimatorUpdateMode::UnscaledTime;
    tw.Seconds(0.5f, 0.05f);
    EXPECT_NEAR(GroupAlpha(), 0.5f, 0.06f);
}

TEST(AnimatorControllerTest, BrokenControllerNamesFileAndPlace) {
    Resources res(TW_TEST_DATA_DIR "/demo");
    // The text names both an unknown target state and an unknown parameter. One error must mention
    // the two together, so loading may not stop at the first problem it meets.
    const char* text = R"({"parameters": [{"name": "go", "type": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "clip": null}],
                    "transitions": [{"from": "Idle", "to": "Nowhere", "conditions": [{"param": "went"}]}]}]})";
    try {
        AnimatorController::FromNode(Node::Parse(text, "bad.controller.json"), "bad.controller.json", res);
        FAIL() << "expected a ContentError";
    } catch (const ContentError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("bad.controller.json"), std::string::npos) << what;
        EXPECT_NE(what.find("layers[0].transitions[0].to"), std::string::npos) << what;
        EXPECT_NE(what.find("\"went\""), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace tw
