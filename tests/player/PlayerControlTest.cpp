/*
 * Drives a player character through the on-screen move buttons and checks its direction,
 * animation, speed and limits. The fixture builds a player and a buttons object in a headless
 * world. Presses act on the player's flags at once, while velocity and position are checked after
 * frames have run.
 */
#include "player/PlayerControl.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSetup.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/MoveButtonControl.h"
#include "player/PanelPlayerControlController.h"

namespace tw::test {
namespace {

class PlayerControlTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world(), options);
        MakeGameManager();
        // The scale of 2 makes facing visible as +2 or -2. The limits at -1 and 1 lie close enough
        // to be reached within a second, and the walkSpeed of 9 is there to be replaced.
        GameObject* player =
            Build(R"([{"name": "Player", "tag": "Player", "position": [0, 0, 0], "scale": [2, 2],
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "Animator", "controller": "animations/group.controller.json"},
                           {"type": "PlayerControl", "walkSpeed": 9, "playerClamp": true,
                            "minPos": [-1, 0], "maxPos": [1, 0]}]}])");
        playerS = player->GetComponent<PlayerControl>();
        anim = player->GetComponent<Animator>();
        GameObject* buttons = Build(R"([{"name": "MoveButtons", "components": [{"type": "MoveButtonControl"},
            {"type": "PanelPlayerControlController"}]}])");
        buttonsS = buttons->GetComponent<MoveButtonControl>();
        panelS = buttons->GetComponent<PanelPlayerControlController>();
        // The first frame lets the components start, which is when walkSpeed changes from 9 to 4.
        tw().Frames(1);
    }
    float X() const { return playerS->gameObject()->position().x; }

    PlayerControl* playerS = nullptr;
    Animator* anim = nullptr;
    MoveButtonControl* buttonsS = nullptr;
    PanelPlayerControlController* panelS = nullptr;
};

TEST_F(PlayerControlTest, FirstActive_ReplacesTheSceneSpeedWithFour) {
    EXPECT_FLOAT_EQ(playerS->walkSpeed, 4.0f);
}

TEST_F(PlayerControlTest, PressRightPressLeftReleaseRight_WalksLeftUntilLeftIsReleased) {
    buttonsS->MoveRight();
    EXPECT_GT(playerS->gameObject()->transform().localScale.x, 0.0f);
    buttonsS->MoveLeft();
    // Releasing the older button must not stop the walk that the newer one began.
    buttonsS->StopMovingRight();

    EXPECT_TRUE(playerS->walkLeft);
    EXPECT_FALSE(playerS->idle);
    EXPECT_TRUE(anim->GetBool("walk"));
    EXPECT_FLOAT_EQ(playerS->gameObject()->transform().localScale.x, -2.0f);
    tw().Frames(3);
    EXPECT_FLOAT_EQ(playerS->rb->velocity().x, -4.0f);

    buttonsS->StopMovingLeft();
    EXPECT_TRUE(playerS->idle);
    EXPECT_FALSE(anim->GetBool("walk"));
    tw().Frames(3);
    EXPECT_FLOAT_EQ(playerS->rb->velocity().x, 0.0f);
}

TEST_F(PlayerControlTest, WalkingIntoALimit_StopsThereStillWalking) {
    buttonsS->MoveRight();
    tw().Seconds(1.0f);
    // At speed 4 one step of 0.02 seconds covers 0.08 units, so x may reach 1.08. Without the
    // limit a second of walking would lead to about 4.
    EXPECT_LE(X(), 1.0f + 4.0f * 0.02f);
    EXPECT_GE(X(), 0.9f);
    EXPECT_TRUE(anim->GetBool("walk"));

    // The new limit lies behind the character, which must be brought back to it within three
    // frames.
    playerS->maxPos = {0.5f, 0.0f};
    tw().Frames(3);
    EXPECT_LE(X(), 0.5f + 4.0f * 0.02f);
}

TEST_F(PlayerControlTest, HidingTheButtonsGroup_StopsTheCharacterAndShowingItDoesNotRestart) {
    buttonsS->MoveLeft();
    panelS->ResetPlayer();
    EXPECT_TRUE(playerS->idle);
    EXPECT_FALSE(playerS->walkLeft);
    // The second call must not bring back the walk that was under way before the first.
    panelS->ResetPlayer();
    EXPECT_TRUE(playerS->idle);
}

}  // namespace
}  // namespace tw::test
