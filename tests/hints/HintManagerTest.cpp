/*
 * Drives the hint system in a small scene built by hand: three hint units, a hint button with its
 * animator, a camera with travel limits and a finger. Each test sets the recorded checkpoints or
 * moves the target, calls the manager, then reads the outcome from the shared GameManager, the
 * button's animator, the camera and the finger. UpdateHintID has to run after the records change,
 * since it is what moves hintID on. ShowHint and CloseHint are used as a pair, and the camera's
 * way home between them needs frames to pass.
 */
#include "hints/HintManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "hints/Cam_Hint.h"
#include "hints/HintList.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

class HintManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = w.world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->checkPoints.clear();
        GameObject* scene = w.world.CreateObject("Scene");
        // The scene stays inactive until every object, tag and field below is in place, and is
        // switched on as a whole, so that its components start with the complete scene around
        // them.
        scene->SetActive(false);
        GameObject* cameraObject = w.world.CreateObject("Main Camera", scene);
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        cam = cameraObject->AddComponent<Cam_Hint>();
        cam->minX = 0.0f;
        cam->maxX = 10.0f;
        GameObject* button = w.world.CreateObject("HintButton", scene);
        button->SetTag("HintButton");
        buttonAnim = button->AddComponent<Animator>();
        buttonAnim->SetController(fixtures.Load<AnimatorController>("hints/hint_button.controller.json"));
        target = w.world.CreateObject("Target", scene);
        GameObject* managerObject = w.world.CreateObject("HintManager", scene);
        managerObject->SetTag("HintManager");
        list = managerObject->AddComponent<HintList>();
        // The position in this list is the hintID the tests expect: 0 and 2 are ordinary hints, 1
        // is an intermission.
        list->hintUnits = {Unit(CheckPoints::HSPGelPickedup, false), Unit(CheckPoints::HSPYearPickedup, true),
                           Unit(CheckPoints::BBRGelApplied, false)};
        managerObject->AddComponent<Animator>()->SetController(
            w.world.resources().Load<AnimatorController>("animations/ui/hint_finger.controller.json"));
        manager = managerObject->AddComponent<HintManager>();
        manager->hintFinger = w.world.CreateObject("Finger", scene);
        manager->itemImage = manager->hintFinger->AddComponent<SpriteRenderer>();
        scene->SetActive(true);
        w.Frames(1);
    }

    // Every unit points at the same target object, so moving it moves the goal of whichever hint
    // is current.
    HintUnit Unit(CheckPoints checkpoint, bool intermission) {
        HintUnit unit;
        unit.checkpoint = checkpoint;
        unit.intermission = intermission;
        unit.targetPos = target;
        return unit;
    }

    test::TestWorld w{TW_CONTENT_DIR};
    Resources fixtures{TW_TEST_DATA_DIR};
    GameManager* game = nullptr;
    Cam_Hint* cam = nullptr;
    Animator* buttonAnim = nullptr;
    GameObject* target = nullptr;
    HintList* list = nullptr;
    HintManager* manager = nullptr;
};

// Records are strings and units hold enumerators; they match by the enumerator's name. With the
// first recorded, hint 1 is current and, being an intermission, sets hintInactive and fadeOut.
// With two recorded, hint 2 is current and both flags must go back to false.
TEST_F(HintManagerTest, CurrentHintIsTheFirstUnrecordedOneAndIntermissionsHideTheButton) {
    struct Case {
        std::vector<std::string> recorded;
        int hintID;
        bool hidden;
    };
    // The last case records only the second checkpoint: the result is still 0, because the search
    // stops at the first gap and a later record does not skip it.
    for (const Case& c :
         {Case{{}, 0, false}, Case{{"HSPGelPickedup"}, 1, true},
          Case{{"HSPGelPickedup", "HSPYearPickedup"}, 2, false}, Case{{"HSPYearPickedup"}, 0, false}}) {
        game->checkPoints = c.recorded;
        manager->UpdateHintID();
        EXPECT_EQ(game->hintID, c.hintID) << c.recorded.size();
        EXPECT_EQ(game->hintInactive, c.hidden) << c.recorded.size();
        EXPECT_EQ(buttonAnim->GetBool("fadeOut"), c.hidden) << c.recorded.size();
    }
}

TEST_F(HintManagerTest, RecordedClearancesHideTheButtonForGood) {
    manager->checkpointClearances = {CheckPoints::HSPGelPickedup, CheckPoints::BBRGelApplied};
    game->checkPoints = {"BBRGelApplied", "HSPGelPickedup"};
    manager->UpdateHintID();
    EXPECT_TRUE(game->hintInactive);
    EXPECT_TRUE(buttonAnim->GetBool("fadeOut"));
}

// The two flags part here: activating clears hintInactive even during a dialogue, but the
// animator's fadeOut stays set, so the button is available again without being shown.
TEST_F(HintManagerTest, ActivatingDuringADialogueLeavesTheButtonHidden) {
    manager->DeactivateHintButton();
    game->dialogueActive = true;
    manager->ActivateHintbutton();
    EXPECT_FALSE(game->hintInactive);
    EXPECT_TRUE(buttonAnim->GetBool("fadeOut"));
}

TEST_F(HintManagerTest, HintCameraJumpsWhenFarAndGlidesBackOnRealTime) {
    struct Case {
        float cameraX;
        float targetX;
        float shownX;
        float homeX;
        float returnSeconds;
    };
    // Near: no move. Far: jump, 4 units back take 1 s. Started left of minX: the way home ends at
    // the limit, which the camera must reach.
    for (const Case& c : {Case{5.0f, 5.8f, 5.0f, 5.0f, 0.0f}, Case{2.0f, 6.0f, 6.0f, 2.0f, 1.0f},
                          Case{-3.0f, 12.0f, 10.0f, 0.0f, 2.5f}}) {
        SCOPED_TRACE(c.targetX);
        // With game time stopped, the camera gets home only if it moves on unscaled time.
        w.world.SetTimeScale(0.0f);
        cam->gameObject()->SetPosition(Vec3(c.cameraX, 1.0f, -10.0f));
        target->SetPosition(Vec3(c.targetX, -2.0f, 0.0f));
        // In the third case the target at 12 lies beyond maxX, so the camera stops at 10. Its
        // start at -3 lies below minX, so home becomes 0, and 10 units at 4 units per second take
        // 2.5 s.
        manager->ShowHint();
        w.Frames(1);
        EXPECT_TRUE(manager->fingerAnim->GetBool("fingerBlink"));
        EXPECT_FLOAT_EQ(cam->gameObject()->position().x, c.shownX);
        // The finger is not held to the camera's limits: it stands at 12 while the camera shows
        // 10.
        EXPECT_FLOAT_EQ(manager->hintFinger->position().x, c.targetX);
        manager->CloseHint();
        w.Seconds(c.returnSeconds * 0.9f);
        // At nine tenths of the way the camera must still be travelling. In the near case it did
        // not move, so it counts as back at once.
        EXPECT_EQ(cam->camBackInPosition, c.returnSeconds == 0.0f);
        // The extra 0.05 s leaves room for the frame in which the camera arrives.
        w.Seconds(c.returnSeconds * 0.1f + 0.05f);
        EXPECT_TRUE(cam->camBackInPosition);
        EXPECT_FLOAT_EQ(cam->gameObject()->position().x, c.homeX);
        // Only x follows the target; the height of 1 is kept although the target is at -2.
        EXPECT_FLOAT_EQ(cam->gameObject()->position().y, 1.0f);
    }
}

TEST_F(HintManagerTest, FingerTipOnTheTapAreaPointingAwayFromTheHintBar) {
    // The turn is checked on this child of the finger, while the position is checked on the finger
    // itself.
    GameObject* pointer = w.world.CreateObject("Pointer", manager->hintFinger);
    auto* area = target->AddComponent<BoxCollider2D>();
    area->SetTapArea(true);
    area->offset = Vec2(0.0f, 1.5f);
    struct Case {
        float targetY;
        float rotation;
    };
    // The camera rests at y 0 with half-height 5: the bar covers the top of the view, so a tip
    // within reach of it is pointed at from below.
    for (const Case& c : {Case{-3.0f, 0.0f}, Case{-1.0f, 0.0f}, Case{0.0f, 180.0f}, Case{2.5f, 180.0f}}) {
        SCOPED_TRACE(c.targetY);
        // Camera and target share x 5, so no jump interferes with the finger's position.
        cam->gameObject()->SetPosition(Vec3(5.0f, 0.0f, -10.0f));
        target->SetPosition(Vec3(5.0f, c.targetY, 0.0f));
        manager->ShowHint();
        EXPECT_FLOAT_EQ(manager->hintFinger->position().x, 5.0f);
        EXPECT_FLOAT_EQ(manager->hintFinger->position().y, c.targetY + 1.5f);
        EXPECT_FLOAT_EQ(pointer->rotation(), c.rotation);
        manager->CloseHint();
    }
}

TEST_F(HintManagerTest, BarTextIsTheCurrentHintsInTheGamesLanguage) {
    list->hintUnits[0].barText_ENG = "Pick up the gel.";
    list->hintUnits[0].barText_JPN = "ジェルを取ろう。";
    manager->UpdateHintID();
    EXPECT_EQ(manager->CurrentHintText(), "Pick up the gel.");
    // The language is looked up on each call, so the text changes without another UpdateHintID; a
    // newly recorded checkpoint does need one.
    game->systemInfo["language"] = 1;
    EXPECT_EQ(manager->CurrentHintText(), "ジェルを取ろう。");
    game->checkPoints = {"HSPGelPickedup"};
    manager->UpdateHintID();
    EXPECT_EQ(manager->CurrentHintText(), "");
}

}  // namespace
}  // namespace tw
