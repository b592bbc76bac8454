/*
 * Checks which interface groups hide and return as dialogues, zooms, slow motion and panels open,
 * close and overlap. Calls on the hub raise static events, and each group built here subscribes
 * through its own components and answers by setting `fadeOut` on its animator. Whether a group may
 * return also depends on flags in the `GameManager`, such as `dialogueActive` and
 * `genericTextActive`, so the tests end one state while another still holds. Being static, the
 * events do not belong to one hub, and a test that builds several hubs has to clear them in
 * between.
 */
#include "ui/CanvasManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/SmartCanvas.h"

namespace tw::test {
namespace {

class CanvasManagerTest : public GameStateTest {
protected:
    // The `GameManager` has to exist before a test builds its hub, because the hub keeps its flags
    // there.
    void SetUp() override {
        GameStateTest::SetUp();
        gm = MakeGameManager();
    }
    // The inventory is built first so that its animator is there when the hub starts: with
    // `hideInventory` set, the hub makes it inactive at once.
    void MakeHub(bool hideInventory = false) {
        inventory = Group("Inventory", "Inventory", "Inventory");
        hub = Build(std::string(R"([{"name": "Canvas", "tag": "CanvasManager", "components": [
                  {"type": "CanvasManager", "hideInventory": )") +
                    (hideInventory ? "true" : "false") + "}]}]")
                  ->GetComponent<CanvasManager>();
    }
    // Groups share the same three components and differ only in name, tag and `uIType`, so a
    // difference in behaviour between two groups comes from these.
    Animator* Group(const char* name, const char* tag, const char* kind) {
        return Build(std::string(R"([{"name": ")") + name + R"(", "tag": ")" + tag + R"(", "components": [
            {"type": "Animator", "controller": "animations/group.controller.json"},
            {"type": "PanelPlayerControlController"},
            {"type": "SmartCanvas", "uIType": ")" +
                     kind + R"("}]}])")
            ->GetComponent<Animator>();
    }
    // Reads the animator's parameter and not the picture, so a group counts as hidden from the
    // moment it is told to fade out, with no frames stepped.
    bool Hidden(Animator* group) const { return group->GetBool("fadeOut"); }

    GameManager* gm = nullptr;
    CanvasManager* hub = nullptr;
    Animator* inventory = nullptr;
};

TEST_F(CanvasManagerTest, ZoomDuringSlowMotion_KeepsTheMoveButtonsHiddenUntilSlowMotionEnds) {
    MakeHub();
    Animator* buttons = Group("MoveButtons", "Untagged", "PlayerController");

    hub->SlowMotionOn();
    hub->CamZoomOn();
    // The zoom ends first, but slow motion still holds the screen, so both groups wait for
    // `SlowMotionOff`.
    hub->CamZoomOff();
    EXPECT_TRUE(Hidden(buttons));
    EXPECT_TRUE(Hidden(inventory));
    hub->SlowMotionOff();
    EXPECT_FALSE(Hidden(buttons));
    EXPECT_FALSE(Hidden(inventory));
}

TEST_F(CanvasManagerTest, GenericTextWithoutSubscribers_StillBlocksTheInventoryUntilClosed) {
    MakeHub();
    hub->GenericTextOpen();
    EXPECT_TRUE(gm->genericTextActive);

    // Opening and closing the pause would normally bring the inventory back. The generic text flag
    // prevents it here; the same pair of calls after `GenericTextClose` does return it.
    hub->PausePanelOpen();
    hub->PausePanelClose();
    EXPECT_TRUE(Hidden(inventory));

    hub->GenericTextClose();
    hub->PausePanelOpen();
    hub->PausePanelClose();
    EXPECT_FALSE(Hidden(inventory));
}

TEST_F(CanvasManagerTest, HintButtonSwitchedOnDuringADialogue_ComesBackWhenTheDialogueCloses) {
    MakeHub();
    Animator* button = Group("HintButton", "HintButton", "HintButton");
    // The button is already hidden before the dialogue opens in both halves of this test. What
    // decides at closing is `hintInactive` as it stands then: false brings the button back, true
    // leaves it hidden.
    button->SetBool("fadeOut", true);
    hub->DialogueOpen();
    gm->hintInactive = false;  // an intermission ended by the dialogue's checkpoint
    hub->DialogueClose();
    EXPECT_FALSE(Hidden(button));

    button->SetBool("fadeOut", true);
    gm->hintInactive = true;
    hub->DialogueOpen();
    hub->DialogueClose();
    EXPECT_TRUE(Hidden(button)) << "a button hidden on purpose stays hidden";
}

TEST_F(CanvasManagerTest, DialogueFlag_IsSetAfterOpeningAndClearedBeforeClosing) {
    MakeHub();
    Animator* dialogue = Group("Dialogue", "PanelDialogue", "Dialogue");

    hub->DialogueOpen();
    EXPECT_TRUE(Hidden(inventory));
    EXPECT_TRUE(gm->dialogueActive);
    // Pause over a dialogue: the panel hides, and on resume it returns but the inventory does not.
    dialogue->SetBool("fadeIn", true);
    hub->PausePanelOpen();
    EXPECT_FALSE(dialogue->GetBool("fadeIn"));
    hub->PausePanelClose();
    EXPECT_TRUE(dialogue->GetBool("fadeIn"));
    EXPECT_TRUE(Hidden(inventory));

    // The inventory that stayed hidden on resume must be back as soon as this call returns, with
    // no frame in between.
    hub->DialogueClose();
    EXPECT_FALSE(gm->dialogueActive);
    EXPECT_FALSE(Hidden(inventory));
}

TEST_F(CanvasManagerTest, WhateverEndsUnderAnOpenPanel_NoGroupReturnsBeforeThePanelCloses) {
    struct Case {
        const char* what;
        // The functions are listed as start, end, open, close but run as start, open, end, close:
        // the state ends while the panel above it is still open. Keep the listed order when adding
        // a case, as the initialisers go by position.
        std::function<void(CanvasManager&)> start, end, open, close;
    };
    // The last case opens the pause but closes settings, because a player can move from one panel
    // to the other and return to the game from there.
    const std::vector<Case> cases = {
        {"dialogue under pause", [](CanvasManager& h) { h.DialogueOpen(); },
         [](CanvasManager& h) { h.DialogueClose(); }, [](CanvasManager& h) { h.PausePanelOpen(); },
         [](CanvasManager& h) { h.PausePanelClose(); }},
        {"slow motion under the hint panel", [](CanvasManager& h) { h.SlowMotionOn(); },
         [](CanvasManager& h) { h.SlowMotionOff(); }, [](CanvasManager& h) { h.HintPanelOpen(); },
         [](CanvasManager& h) { h.HintPanelClose(); }},
        {"close-up under pause, left through settings", [](CanvasManager& h) { h.CamZoomOn(); },
         [](CanvasManager& h) { h.CamZoomOff(); }, [](CanvasManager& h) { h.PausePanelOpen(); },
         [](CanvasManager& h) { h.SettingsPanelClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing destroys the previous case's groups, so their subscriptions are dropped before
        // new ones are made; otherwise old groups would keep answering the new hub.
        CanvasManager::ClearAllEvents();
        MakeHub();
        Animator* buttons = Group("MoveButtons", "Untagged", "PlayerController");
        Animator* hint = Group("HintButton", "HintButton", "HintButton");
        c.start(*hub);
        c.open(*hub);
        c.end(*hub);
        // The state below has ended, yet all three groups must wait for the panel.
        EXPECT_TRUE(Hidden(inventory));
        EXPECT_TRUE(Hidden(buttons));
        EXPECT_TRUE(Hidden(hint));
        c.close(*hub);
        EXPECT_FALSE(Hidden(inventory));
        EXPECT_FALSE(Hidden(buttons));
        EXPECT_FALSE(Hidden(hint));
    }
}

TEST_F(CanvasManagerTest, MoveButtonsOfACutScene_TakeNoTapsUntilTheyReturn) {
    MakeHub();
    Animator* buttons = Group("MoveButtons", "Untagged", "PlayerController");
    auto* group = buttons->gameObject()->AddComponent<CanvasGroup>();
    hub->CamZoomOn();
    // With `blocksRaycasts` off, taps pass through the group, so buttons that are fading out
    // cannot be pressed.
    EXPECT_FALSE(group->blocksRaycasts);
    hub->CamZoomOff();
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(CanvasManagerTest, HintButton_StepsAsideWhileADialogueIsOpen) {
    MakeHub();
    Animator* hint = Group("HintButton", "HintButton", "HintButton");
    hub->DialogueOpen();
    EXPECT_TRUE(Hidden(hint));
    hub->PausePanelOpen();
    hub->PausePanelClose();
    EXPECT_TRUE(Hidden(hint)) << "resuming over the dialogue keeps it aside";
    hub->DialogueClose();
    EXPECT_FALSE(Hidden(hint));
}

TEST_F(CanvasManagerTest, HiddenInventory_StartsInactiveAndNeverReturns) {
    MakeHub(true);
    EXPECT_TRUE(gm->inventoryInactive);
    EXPECT_TRUE(inventory->GetBool("inactive"));
    EXPECT_TRUE(inventory->IsInState("Inventory_Inactive"));
    // Checks only that the save holds the key, not which value it has.
    EXPECT_EQ(ReadSave().systemInfo.count("sceneIndex"), 1u);

    hub->DialogueOpen();
    hub->DialogueClose();
    // `fadeOut` is cleared as for other groups; what keeps this inventory away is the inactive
    // flag, which must outlast the dialogue.
    EXPECT_FALSE(Hidden(inventory));
    EXPECT_TRUE(gm->inventoryInactive);
}

TEST_F(CanvasManagerTest, DisabledGroup_RemovesExactlyItsSubscriptions) {
    MakeHub();
    Animator* hint = Group("Hint", "HintButton", "HintButton");
    // Compared as a difference, so the test does not depend on how many other groups listen to the
    // zoom.
    const size_t before = CanvasManager::OnCamZoomOn.Count();
    hint->gameObject()->SetActive(false);
    EXPECT_EQ(CanvasManager::OnCamZoomOn.Count(), before - 1);
    // The one subscriber left is the inventory group from `MakeHub`.
    EXPECT_EQ(CanvasManager::OnPauseOpen.Count(), 1u);

    hub->CamZoomOn();
    // The disabled group no longer hears the zoom, so its `fadeOut` stays as it was.
    EXPECT_FALSE(Hidden(hint));
}

}  // namespace
}  // namespace tw::test
