/*
 * Checks that SmartUtilities passes its calls on to the right partners: components beside it on
 * the actor, the shared game state, and the splash image and main menu. The fixture builds them
 * all in a scene that is switched off, turns on the dispatcher's flags and then starts everything
 * together. Each test calls the dispatcher and reads the result from the partner. The last test
 * uses a bare world instead, to show that partners whose flags are off are not needed.
 */
#include "actions/SmartUtilities.h"

#include <gtest/gtest.h>

#include "actions/ActionScene.h"
#include "actions/Initiator_MoveTranslate.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/Initiator_SpriteLerp.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SplashImageController.h"
#include "ui/PanelMainMenuController.h"

namespace tw {
namespace {

class SmartUtilitiesTest : public test::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        GameObject* menu = Tagged("MainMenu", "MainMenu");
        menuAnim = menu->AddComponent<Animator>();
        menuAnim->SetController(Controller("animations/ui/mainmenu.controller.json"));
        mainMenu = menu->AddComponent<PanelMainMenuController>();
        GameObject* splash = Tagged("SplashImage", "SplashImage");
        splashAnim = splash->AddComponent<Animator>();
        splashAnim->SetController(Controller("animations/ui/fade.controller.json"));
        splash->AddComponent<SplashImageController>();

        target = Child("Target");
        sprite = target->AddComponent<SpriteRenderer>();
        actor = Child("Actor");
        actorAnim = actor->AddComponent<Animator>();
        actorAnim->SetController(Controller("animations/ui/inventory.controller.json"));
        // The deactivation and fade components act on the same target, so the cases below affect
        // one another through it.
        actor->AddComponent<Initiator_ObjectDeactivation>()->go = {target};
        actor->AddComponent<Initiator_MoveTranslate>();
        actor->AddComponent<Initiator_SpriteLerp>()->objectsToLerp = {
            ObjectsToLerp{target, {}, false, false}};
        dispatcher = actor->AddComponent<SmartUtilities>();
        // The flags are set before Start, because the dispatcher wakes only when the scene is
        // switched on.
        dispatcher->objectDeactivation = dispatcher->moveTranslate = dispatcher->spriteLerp = true;
        dispatcher->timeScale = dispatcher->splashImage = dispatcher->playAnimation = true;
        Start();
    }

    GameObject* target = nullptr;
    GameObject* actor = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* actorAnim = nullptr;
    Animator* menuAnim = nullptr;
    Animator* splashAnim = nullptr;
    PanelMainMenuController* mainMenu = nullptr;
    SmartUtilities* dispatcher = nullptr;
};

TEST_F(SmartUtilitiesTest, OperationsReachTheirPartners) {
    // One row of the table: the call to make, how long to let the world run, and the condition
    // that proves the call arrived. The name is printed when a row fails.
    struct Case {
        const char* what;
        std::function<void(SmartUtilities&)> call;
        float seconds;
        std::function<bool()> reached;
    };
    // The rows share one scene and their order matters. The activate row undoes the deactivate
    // row, so it proves something only after it, and it leaves the target on for the sprite fade
    // at the end. Rows with 0 seconds expect their effect without waiting; the 0.2 s fade gets 0.5
    // s, which also covers its short start delay.
    const std::vector<Case> cases = {
        {"deactivate", [](SmartUtilities& s) { s.MasterDeactivateObject(0); }, 0.0f,
         [&] { return !target->activeSelf(); }},
        {"activate", [](SmartUtilities& s) { s.MasterActivateObject(0); }, 0.0f,
         [&] { return target->activeSelf(); }},
        {"animation bool", [](SmartUtilities& s) { s.MasterPlayAnimationBool("inactive", true); }, 0.0f,
         [&] { return actorAnim->GetBool("inactive"); }},
        {"slow motion", [](SmartUtilities& s) { s.MasterStartSlowMotion(); }, 0.0f,
         [&] { return game->slowMotionOn; }},
        {"translate", [](SmartUtilities& s) { s.MasterMoveTranslate(2.0f, 0.0f); }, 0.5f,
         [&] { return actor->position().x > 0.9f; }},
        {"sprite fade", [](SmartUtilities& s) { s.MasterFadeOutLerp(0, 0.2f); }, 0.5f,
         [&] { return sprite->color().a == 0.0f; }},
    };
    for (const Case& c : cases) {
        c.call(*dispatcher);
        w.Seconds(c.seconds);
        EXPECT_TRUE(c.reached()) << c.what;
    }
}

TEST_F(SmartUtilitiesTest, FadeInRightAfterFadeOutBringsTheMenuBackOnlyAfterTwoRealSeconds) {
    // With game time stopped, only a wait on real time can bring the menu back.
    w.world.SetTimeScale(0.0f);
    dispatcher->MasterFadeOut();
    EXPECT_TRUE(game->sceneIsChanging);
    EXPECT_TRUE(splashAnim->GetBool("fadeOut"));
    // The splash image reacts at once, but the menu stays hidden and the scene still counts as
    // changing.
    dispatcher->MasterFadeIn();
    EXPECT_FALSE(splashAnim->GetBool("fadeOut"));
    EXPECT_TRUE(menuAnim->GetBool("fadeOut"));

    // The two waits enclose the two-second mark: nothing has changed at 1.9 s, and by 2.1 s both
    // flags are cleared.
    w.Seconds(1.9f);
    EXPECT_TRUE(game->sceneIsChanging);
    EXPECT_TRUE(menuAnim->GetBool("fadeOut"));
    w.Seconds(0.2f);
    EXPECT_FALSE(game->sceneIsChanging);
    EXPECT_FALSE(menuAnim->GetBool("fadeOut"));
}

// This world has no game manager, interface hub, splash image or menu. Only the animation flag is
// set, so waking the dispatcher must not look for any of them.
TEST(SmartUtilitiesAlone, AnimationOnlyDispatcherNeedsNoOtherComponent) {
    test::TestWorld w{TW_CONTENT_DIR};
    test::InstallHeadlessSystems(w);
    GameObject* actor = w.world.CreateObject("Actor");
    // The actor stays off until its controller and the flag are set, so that both are in place
    // when the components wake.
    actor->SetActive(false);
    auto* anim = actor->AddComponent<Animator>();
    anim->SetController(
        w.world.resources().Load<AnimatorController>("animations/ui/progress.controller.json"));
    auto* dispatcher = actor->AddComponent<SmartUtilities>();
    dispatcher->playAnimation = true;
    actor->SetActive(true);
    dispatcher->MasterPlayAnimationTrigger("play");
    // The trigger is only a request until the animator updates; one frame lets it enter the new
    // state.
    w.Frames(1);
    EXPECT_TRUE(anim->IsInState("Progress_Play"));
}

}  // namespace
}  // namespace tw
