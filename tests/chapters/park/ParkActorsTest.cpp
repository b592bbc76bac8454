/*
 * Plays the park chapter's closing story in a small test scene and checks what the player would
 * see at given moments. Build adds the director, the memorial and the objects they drive; a test
 * then records the checkpoints of a saved game and calls Start, after which the restores listed
 * under SmartSave put the story into its stage. From there the tests step game time, close
 * dialogues and compare the camera, Naomi's animator flags, sprite alphas, effects and counted
 * action lists. Checkpoints have to be recorded between Build and Start, because the restore
 * chosen at the start depends on them.
 */
#include <gtest/gtest.h>

#include "camera/Cam_Move.h"
#include "chapters/landmark/LandmarkScene.h"
#include "chapters/park/LastSceneControl.h"
#include "chapters/park/MemoryControl.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SplashImageController.h"
#include "ui/PanelMainMenuController.h"

namespace tw {
namespace {

// The park's director and memorial wired as the chapter's scene wires them, on the chapter test
// scene with its camera (shake, flash and a glide to CamMarker at (4, 0, -10), sped up here) and
// the fade image and main menu a mid-scene fade needs. Each of the eight look groups is one sprite,
// the odd ones (the second look) starting hidden. The director's four action lists are counted as
// "closing1", "closing2", "hide" and "show", the memorial's as "memory".
class ParkActorsTest : public test::LandmarkScene {
protected:
    void SetUp() override {
        LandmarkScene::SetUp();
        // The base scene brings its own camera. Taking the tag off it and giving it to the other
        // camera leaves that one as the camera a lookup by the MainCamera tag can find, so the
        // camera the tests read is also the one that gets moved.
        w.world.FindByPath("Scene/Main Camera")->SetTag("Untagged");
        camera = w.world.FindByPath("Main Camera");
        camera->SetTag("MainCamera");
        // At this speed a glide of 31 units lasts about 3 s, well inside the 7 s wait that the
        // descent test measures separately.
        camera->GetComponent<Cam_Move>()->speed = 10.0f;
        GameObject* menu = Tagged("MainMenu", "MainMenu");
        menu->AddComponent<Animator>()->SetController(Controller("animations/ui/mainmenu.controller.json"));
        menu->AddComponent<PanelMainMenuController>();
        GameObject* splash = Tagged("SplashImage", "SplashImage");
        splashAnim = splash->AddComponent<Animator>();
        splashAnim->SetController(Controller("animations/ui/fade.controller.json"));
        splash->AddComponent<SplashImageController>();
        // SceneStarted is recorded for all the tests here, so the opening restore is always
        // available. Tests for a later stage add their checkpoints on top of it, as a real saved
        // game would have them.
        game->RecordCheckPoint(CheckPoints::SceneStarted);
    }

    // Adds the scene objects but doesn't start them, and returns the director. Callers use the gap
    // before Start to move the camera or record checkpoints.
    LastSceneControl* Build() {
        std::string looks;
        std::string lookObjects;
        // Builds two strings in step: the director's references to the looks and the look objects
        // themselves. References are separated by a comma in front of all but the first, while
        // each object ends in a comma because more objects follow in the same array. Look1, Look3,
        // Look5 and Look7 get alpha 0.
        for (int i = 0; i < 8; ++i) {
            looks += std::string(i ? ", " : "") + R"({"obj": "@Scene/Look)" + std::to_string(i) + "\"}";
            lookObjects += R"({"name": "Look)" + std::to_string(i) +
                           R"(", "components": [{"type": "SpriteRenderer")" +
                           (i % 2 ? R"(, "color": [1, 1, 1, 0])" : "") + "}]},";
        }
        // The effect objects start inactive with playOnAwake set, so an effect found emitting
        // later must have been switched on by the story.
        auto effect = [](const char* name) {
            return std::string(R"({"name": ")") + name +
                   R"(", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": true}]},)";
        };
        // The order inside the lists matters, as they are plain arrays: closing1, closing2, hide,
        // show for the action lists, and End0, End1, OtherPlace for the objects. The SmartSave
        // triggers run from the latest stage back to SceneStarted. With PRKMemoryReady and
        // SceneStarted both recorded, the tests expect the first to win and the opening part not
        // to play. The memorial's own list counts "memory" and then calls the director's
        // MemoryPart.
        Add("[" + lookObjects + effect("Ash") + effect("Birds") + effect("Petals") + effect("Motes") + R"(
          {"name": "End0", "active": false}, {"name": "End1", "active": false}, {"name": "OtherPlace", "active": false},
          {"name": "Naomi", "components": [
            {"type": "Animator", "controller": "animations/chapters/park/naomi_park.controller.json"}]},
          {"name": "Memorial", "components": [
            {"type": "SmartUtilities", "itemUse": true, "eventCallBack": true},
            {"type": "Initiator_ItemUse", "itemUseParticles": "@Scene/Burst", "itemsToBeUsed": [
              {"itemToBeUsed": "Sgt's Memories", "checkpointToSave": "PRKMemoryUsed"}]},
            {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
            Count("memory") +
            R"(, {"target": "@Scene/Director", "type": "LastSceneControl", "op": "MemoryPart"}]]},
            {"type": "MemoryControl"}],
           "children": [{"name": "TapArea", "active": false}]},
          {"name": "Director", "components": [
            {"type": "SmartUtilities", "dialogue": true, "particle": true, "objectDeactivation": true,
             "spriteLerp": true, "cameraActions": true, "splashImage": true, "playAudio": true, "eventCallBack": true},
            {"type": "Initiator_SpriteLerp", "objectsToLerp": [)" +
            looks + R"(]},
            {"type": "Initiator_Particles", "particle": ["@Scene/Ash", "@Scene/Birds", "@Scene/Petals", "@Scene/Motes"]},
            {"type": "Initiator_ObjectDeactivation", "go": ["@Scene/End0", "@Scene/End1", "@Scene/OtherPlace"]},
            {"type": "Initiator_Audio", "systemAudioClips": ["audio/sfx/flashback.ogg"]},
            {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
            Count("closing1") + "], [" + Count("closing2") + "], [" + Count("hide") + "], [" + Count("show") +
            R"(]]},
            {"type": "LastSceneControl", "naomi": "@Scene/Naomi", "cameraTarget": "@CamMarker",
             "memoryCollider": "@Scene/Memorial/TapArea"},
            {"type": "SmartSave", "triggerEvents": [
              {"triggerCheckpoint": "PRKSecondPartStarted", "EventToTrigger": [
                {"target": "@Scene/Director", "type": "LastSceneControl", "op": "CameraInPositionPart"},
                {"target": "@Scene/Director", "type": "LastSceneControl", "op": "StartSecondPart"}]},
              {"triggerCheckpoint": "PRKMemoryUsed", "EventToTrigger": [
                {"target": "@Scene/Director", "type": "LastSceneControl", "op": "CameraInPositionPart"},
                {"target": "@Scene/Director", "type": "LastSceneControl", "op": "MemoryPart"}]},
              {"triggerCheckpoint": "PRKMemoryReady", "EventToTrigger": [
                {"target": "@Scene/Director", "type": "LastSceneControl", "op": "CameraInPositionPart"}]},
              {"triggerCheckpoint": "SceneStarted", "EventToTrigger": [
                {"target": "@Scene/Director", "type": "LastSceneControl", "op": "StartFirstPart"}]}]}]}])");
        return w.world.FindByPath("Scene/Director")->GetComponent<LastSceneControl>();
    }
    MemoryControl* Memorial() const {
        return w.world.FindByPath("Scene/Memorial")->GetComponent<MemoryControl>();
    }
    // Reads the flag the director has set on Naomi's animator, not the animation playing at that
    // moment, so a change shows without waiting for a transition.
    bool Naomi(const char* parameter) const {
        return w.world.FindByPath("Scene/Naomi")->GetComponent<Animator>()->GetBool(parameter);
    }
    // Alpha of one look group. Groups work in pairs, 0 and 1, 2 and 3 and so on: the even one is
    // the first look and the odd one the second, so a finished change reads 0 on the even and 1 on
    // the odd.
    float Look(int group) const {
        return w.world.FindByPath("Scene/Look" + std::to_string(group))
            ->GetComponent<SpriteRenderer>()
            ->color()
            .a;
    }
    bool On(const std::string& path) const { return w.world.FindByPath("Scene/" + path)->activeSelf(); }
    // Needs both conditions: an object that is switched off and a system that has stopped emitting
    // both read as false.
    bool Emitting(const std::string& effect) const {
        GameObject* o = w.world.FindByPath("Scene/" + effect);
        return o->activeSelf() && o->GetComponent<ParticleSystem>()->isEmitting();
    }
    Vec3 CameraAt() const { return camera->position(); }
    // Steps until a dialogue opens; returns its text.
    std::string NextDialogue(float limit = 30.0f) {
        // A dialogue that is still open satisfies this wait too, so tests close the previous one
        // before asking for the next.
        SecondsUntil([&] { return game->dialogueActive; }, limit);
        return OpenDialogue();
    }

    GameObject* camera = nullptr;
    Animator* splashAnim = nullptr;
};

TEST_F(ParkActorsTest, TheDescentEndsExactlyOnTheTargetThenTheMemorialOpens) {
    Build();
    // An arbitrary place away from the descent's start, so the check after Start proves that the
    // director moves the camera there itself.
    camera->SetPosition({9, -3, -10});
    Start();
    EXPECT_EQ(CameraAt(), LastSceneControl::kDescentStart);
    EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    EXPECT_EQ(tally->Of("hide"), 1);
    for (const char* effect : {"Birds", "Petals", "Motes"}) {
        EXPECT_TRUE(Emitting(effect)) << effect;
    }
    CloseDialogue();
    // The glide is 31 units at 10 a second; washMax waits 7 s whatever the camera does.
    w.Seconds(2.5f);
    // After 2.5 s at 10 units a second about 25 of the 31 units are covered, so the camera must
    // still be clearly short of the marker.
    EXPECT_GT((CameraAt() - camera->world().FindByPath("CamMarker")->position()).Length(), 0.5f);
    w.Seconds(0.5f);
    // Compared exactly: the glide has to land on the marker, neither passing it nor stopping just
    // before it.
    EXPECT_EQ(CameraAt(), Vec3(4, 0, -10));
    EXPECT_FALSE(Naomi("washMax"));
    EXPECT_TRUE(Emitting("Birds"));
    w.Seconds(3.8f);
    EXPECT_TRUE(Naomi("washMax"));
    EXPECT_FALSE(Emitting("Birds"));
    // The dialogue must not open together with washMax; it follows within the next 0.6 s.
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.6f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 0");
    // The memorial stays closed to taps while dialogue 0 is on screen. Closing it records the
    // checkpoint, opens the tap area and runs the "show" list.
    EXPECT_FALSE(On("Memorial/TapArea"));
    CloseDialogue();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::PRKMemoryReady));
    EXPECT_TRUE(On("Memorial/TapArea"));
    EXPECT_EQ(tally->Of("show"), 1);
}

TEST_F(ParkActorsTest, ResumedAtTheMemorialTheCameraIsOnNaomiWhereverTheSceneStartsIt) {
    Build();
    game->RecordCheckPoint(CheckPoints::PRKMemoryReady);
    // Far from Naomi, and checked with no time stepped after Start: a resumed camera is placed at
    // once instead of gliding.
    camera->SetPosition({-20, 20, -10});
    Start();
    EXPECT_EQ(CameraAt(), Vec3(4, 0, -10));
    EXPECT_TRUE(Naomi("washMax"));
    EXPECT_TRUE(On("Memorial/TapArea"));
    w.Seconds(5.0f);
    EXPECT_EQ(OpenDialogue(), "");
    // SceneStarted is recorded as well, so a "hide" count of 0 shows that the first part didn't
    // run again.
    EXPECT_EQ(tally->Of("hide"), 0);
}

TEST_F(ParkActorsTest, TheMemorialTakesOnlyTheSergeantsMemoriesAndOnlyOnce) {
    Build();
    game->RecordCheckPoint(CheckPoints::PRKMemoryReady);
    Start();
    // The item is in the inventory but not selected. Owning it must not be enough, which the loop
    // checks with no selection and with the name of another item.
    inventory->AddItem(Item(18));
    for (const char* selected : {"", "Dried Matches"}) {
        game->selectedItemName = selected;
        Memorial()->ClickOnMemory();
        EXPECT_EQ(OpenDialogue(), "");
        EXPECT_TRUE(inventory->Holds(Item(18)));
        EXPECT_EQ(tally->Of("memory"), 0);
    }
    Hold(18);
    Memorial()->ClickOnMemory();
    EXPECT_FALSE(inventory->Holds(Item(18)));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::PRKMemoryUsed));
    EXPECT_EQ(tally->Of("memory"), 1);
    EXPECT_FALSE(On("Memorial/TapArea"));
    // The tap area is closed by now, but the test calls the handler directly. The handler itself
    // must therefore refuse a second use and leave the item in the inventory.
    Hold(18);
    Memorial()->ClickOnMemory();
    EXPECT_EQ(tally->Of("memory"), 1);
    EXPECT_TRUE(inventory->Holds(Item(18)));
}

TEST_F(ParkActorsTest, FlashbackAndSecondPartRunInOrderToTheClosingActions) {
    LastSceneControl* director = Build();
    game->RecordCheckPoint(CheckPoints::PRKMemoryReady);
    Start();
    // Called directly, without the memorial, so the flashback is tested apart from the item's use.
    director->MemoryPart();
    EXPECT_EQ(tally->Of("hide"), 1);
    w.Seconds(1.6f);
    EXPECT_FALSE(Naomi("washMax"));
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    CloseDialogue();
    EXPECT_TRUE(Naomi("washMax"));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::PRKSecondPartStarted));
    // The four pairs turn to the second look one by one: sky, far, light, ground.
    w.Seconds(7.8f);
    // The first pair has fully changed while the second pair still shows its first look, so the
    // pairs don't change together.
    EXPECT_FLOAT_EQ(Look(0), 0.0f);
    EXPECT_FLOAT_EQ(Look(1), 1.0f);
    EXPECT_FLOAT_EQ(Look(2), 1.0f);
    EXPECT_TRUE(Naomi("lookAtDelana"));
    w.Seconds(3.0f);
    EXPECT_FLOAT_EQ(Look(3), 1.0f);
    EXPECT_FALSE(Naomi("lookAtDelana"));
    w.Seconds(3.2f);
    // The light is pair 6 and 7 and the ground pair 4 and 5, so the order of change is not the
    // order of the numbers. Look 4 must still be whole here, 14 s into the second part.
    EXPECT_FLOAT_EQ(Look(7), 1.0f);
    EXPECT_FLOAT_EQ(Look(4), 1.0f);
    w.Seconds(2.5f);
    EXPECT_FLOAT_EQ(Look(5), 1.0f);
    EXPECT_FLOAT_EQ(Look(4), 0.0f);
    EXPECT_TRUE(Emitting("Ash"));
    // To black, the other place alone on the screen for one dialogue, black again, the park.
    SecondsUntil([&] { return splashAnim->GetBool("fadeOut"); }, 3.0f);
    // The fade has only begun, so switching to the other place now would be seen. It must wait for
    // the black screen, which the check 2.1 s later allows for.
    EXPECT_FALSE(On("OtherPlace"));
    w.Seconds(2.1f);
    EXPECT_TRUE(On("OtherPlace"));
    EXPECT_EQ(CameraAt(), LastSceneControl::kOtherPlace);
    EXPECT_EQ(NextDialogue(), "Dialogue 5");
    CloseDialogue();
    EXPECT_TRUE(On("OtherPlace"));
    SecondsUntil([&] { return splashAnim->GetBool("fadeOut"); }, 3.0f);
    // The same rule on the way back: the other place stays on as the second fade begins and is
    // gone 3.1 s later.
    EXPECT_TRUE(On("OtherPlace"));
    w.Seconds(3.1f);
    EXPECT_FALSE(On("OtherPlace"));
    EXPECT_EQ(CameraAt(), LastSceneControl::kPark);
    EXPECT_EQ(NextDialogue(), "Dialogue 2");
    // The park comes back while dialogue 2 is still read; washMax waits for it to close.
    w.Seconds(1.1f);
    EXPECT_TRUE(Naomi("lookAtDelana"));
    EXPECT_FALSE(Emitting("Ash"));
    w.Seconds(3.0f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 2");
    // More than 4 s after the dialogue opened the flag is still off, so it hangs on the closing
    // and not on a timer.
    EXPECT_FALSE(Naomi("washMax"));
    CloseDialogue();
    EXPECT_TRUE(Naomi("washMax"));
    for (int group = 0; group < 8; ++group) {
        // Back to the first look: even groups near 1, odd ones near 0. The tolerance accepts a
        // fade that hasn't quite ended.
        EXPECT_NEAR(Look(group), group % 2 ? 0.0f : 1.0f, 0.2f) << group;
    }
    EXPECT_EQ(NextDialogue(), "Dialogue 4");
    CloseDialogue();
    EXPECT_EQ(tally->Of("closing1"), 1);
    EXPECT_FALSE(On("End0"));
    // The end objects follow the first closing list after a pause of more than 0.3 s, not in the
    // same step.
    EXPECT_GT(SecondsUntil([&] { return On("End0"); }, 5.0f), 0.3f);
    EXPECT_TRUE(On("End1"));
    w.Seconds(11.8f);
    // Brackets the second closing list: not yet at 11.8 s after End0 appeared, run once by 12.2 s.
    EXPECT_EQ(tally->Of("closing2"), 0);
    EXPECT_FLOAT_EQ(Look(6), 0.0f);
    w.Seconds(0.4f);
    EXPECT_EQ(tally->Of("closing2"), 1);
}

// A game left during the flashback or the second part comes back to it, never to a memorial that
// takes taps with no memory left to use.
class ParkResumeTest : public ParkActorsTest, public ::testing::WithParamInterface<CheckPoints> {};

TEST_P(ParkResumeTest, ComesBackIntoTheStoryAndReachesTheEnd) {
    Build();
    game->RecordCheckPoint(CheckPoints::PRKMemoryReady);
    game->RecordCheckPoint(CheckPoints::PRKMemoryUsed);
    // A game saved in the second part also holds the two earlier checkpoints, so the later stage
    // has to win over them.
    if (GetParam() == CheckPoints::PRKSecondPartStarted) {
        game->RecordCheckPoint(CheckPoints::PRKSecondPartStarted);
    }
    Start();
    EXPECT_EQ(CameraAt(), Vec3(4, 0, -10));
    EXPECT_FALSE(On("Memorial/TapArea"));
    EXPECT_EQ(tally->Of("hide"), 1);
    for (int group : {1, 3, 5, 7}) {
        // Samples the four second looks over 0.8 s, so one that flashed up shortly after the start
        // would be caught too.
        w.Seconds(0.2f);
        EXPECT_FLOAT_EQ(Look(group), 0.0f);
    }
    // The flashback opens with dialogue 1. The second part opens none until the other place is
    // shown, so its first is dialogue 5.
    EXPECT_EQ(NextDialogue(), GetParam() == CheckPoints::PRKMemoryUsed ? "Dialogue 1" : "Dialogue 5");
    // The test closes no dialogue from here on: the story has to reach its end by itself within
    // 180 s, and run the last list once.
    SecondsUntil([&] { return tally->Of("closing2") > 0; }, 180.0f);
    EXPECT_EQ(tally->Of("closing2"), 1);
}

// The checkpoint's name becomes part of the test's name, so a failure tells which stage was
// resumed.
INSTANTIATE_TEST_SUITE_P(Stages, ParkResumeTest,
                         ::testing::Values(CheckPoints::PRKMemoryUsed, CheckPoints::PRKSecondPartStarted),
                         [](const auto& info) { return CheckPointName(info.param); });

}  // namespace
}  // namespace tw
