/*
 * Times the arrival captions from start to end, with and without taps, and checks their language
 * switch and a bird's delayed flight. The end of the sequence is seen through event 0, which
 * switches a marker object off; SecondsToEnd() steps frame by frame, taps at the given times and
 * returns how long the marker stayed on. Captions, labels and the event must be in place before
 * Start().
 */
#include "chapters/arrival/ArrivalTextControl.h"

#include <gtest/gtest.h>

#include "actions/Initiator_Audio.h"
#include "actions/Initiator_EventCallBack.h"
#include "actions/SmartUtilities.h"
#include "chapters/arrival/FlyingBirdControl.h"
#include "chapters/babyroom/ChapterScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace tw {
namespace {

class ArrivalTest : public test::ChapterScene {
protected:
    void SetUp() override {
        ChapterScene::SetUp();
        GameObject* captions = Child("Captions");
        auto* smart = captions->AddComponent<SmartUtilities>();
        smart->cameraActions = smart->playAudio = smart->eventCallBack = true;
        captions->AddComponent<Initiator_Audio>()->systemAudioClips = {
            w.world.resources().Load<AudioClip>("audio/sfx/caption.ogg")};
        marker = Child("EventMarker");
        ActionList end;
        // SetActive belongs to the object itself and not to a component, so the call has no
        // component type.
        end.calls.push_back(
            {ObjectHandle(marker), nullptr, TypeRegistry::Instance().FindObjectOp("SetActive"), {false}});
        captions->AddComponent<Initiator_EventCallBack>()->eventCallBacks = {end};
        auto* texts = captions->AddComponent<ArrivalTextControl>();
        GameObject* canvas = Child("CaptionCanvas");
        canvas->AddComponent<Canvas>();
        // Creates as many labels as the control expects; their order decides which caption line
        // each one shows.
        for (int i = 0; i < ArrivalTextControl::kCaptionCount; ++i) {
            GameObject* label = Child("Caption" + std::to_string(i), canvas);
            label->AddComponent<UIRect>();
            texts->arrivalTexts.push_back(label->AddComponent<Text>());
        }
        // One caption per line, so label 3 shows the fourth line, "D" here and "え" in Japanese.
        texts->captionsENG = std::make_shared<TextAsset>(TextAsset{"A\nB\nC\nD\nE\n"});
        texts->captionsJPN = std::make_shared<TextAsset>(TextAsset{"あ\nい\nう\nえ\nお\n"});
        control = texts;
    }
    // Steps in small real-time slices until event 0 fires; the game seconds it took.
    double SecondsToEnd(const std::vector<double>& tapTimes) {
        const double start = w.world.time().time;
        size_t next = 0;
        // The limit of 60 s ends the loop if the event never fires. The result is then about 60,
        // which fails the comparison instead of hanging the test.
        while (marker->activeSelf() && w.world.time().time - start < 60.0) {
            // The small tolerance keeps rounding in the summed frame times from delaying a tap by
            // a frame. At most one tap is made per frame.
            if (next < tapTimes.size() && w.world.time().time - start >= tapTimes[next] - 1e-6) {
                control->ClickForTextChange();
                ++next;
            }
            w.Frames(1);
        }
        return w.world.time().time - start;
    }
    float Alpha(int caption) const { return control->arrivalTexts[size_t(caption)]->crossFadeAlpha(); }

    GameObject* marker = nullptr;
    ArrivalTextControl* control = nullptr;
};

TEST_F(ArrivalTest, LeftAloneTheCaptionsTake35Seconds) {
    Start();
    EXPECT_TRUE(game->genericTextActive);
    EXPECT_NEAR(SecondsToEnd({}), 35.0, 0.1);
}

TEST_F(ArrivalTest, TappingEachWindowAsItOpensMovesOnEveryFourSeconds) {
    Start();
    // The first window is open at 5 s and the next ones 4 s apart. The last tap at 17 s leaves one
    // more second, which makes 18.
    EXPECT_NEAR(SecondsToEnd({5.0, 9.0, 13.0, 17.0}), 18.0, 0.1);
}

TEST_F(ArrivalTest, TapsOutsideTheWindowsDoNothing) {
    Start();
    // During the first fade-in, and twice in the second stage's fade-in after a tap moved on.
    EXPECT_NEAR(SecondsToEnd({4.0, 5.5, 6.5, 7.0}), 5.5 + 8.0 + 9.5 + 9.5 + 1.0, 0.1);
}

TEST_F(ArrivalTest, CaptionsStartHiddenAndFollowTheLanguageAtOnce) {
    Start();
    for (int i = 0; i < ArrivalTextControl::kCaptionCount; ++i) {
        EXPECT_EQ(Alpha(i), 0.0f);
    }
    EXPECT_EQ(control->arrivalTexts[3]->text(), "D");
    EXPECT_EQ(control->text3Rect->sizeDelta, ArrivalTextControl::kText3English);
    // Only the stored setting changes. The control must notice it by itself within a frame and
    // adapt both the texts and the sizes of their boxes.
    game->systemInfo["language"] = 1;
    w.Frames(1);
    EXPECT_EQ(control->arrivalTexts[3]->text(), "え");
    EXPECT_EQ(control->text3Rect->sizeDelta, ArrivalTextControl::kText3Japanese);
    EXPECT_EQ(control->text4Rect->sizeDelta, ArrivalTextControl::kText4Japanese);
}

TEST_F(ArrivalTest, BirdSetsOffAfterTenSeconds) {
    GameObject* bird = Child("Bird");
    auto* fly = bird->AddComponent<FlyingBirdControl>();
    fly->moveSpeed = 2.0f;
    Start();
    w.Seconds(9.9f);
    EXPECT_FALSE(fly->fly);
    EXPECT_EQ(bird->localPosition().x, 0.0f);
    // At 11 s the bird has flown for about one second at speed 2, hence x near 2. The tolerance
    // allows for the frame on which it sets off.
    w.Seconds(1.1f);
    EXPECT_TRUE(fly->fly);
    EXPECT_NEAR(bird->localPosition().x, 2.0f, 0.2f);
}

}  // namespace
}  // namespace tw
