/*
 * Plays the landmark chapter's actors through their timed sequences: the soldier, the story
 * dialogue, the flashback, the knife and the chapter's closing manager. Each test builds its actor
 * from scene JSON, calls Start(), triggers the actor's public methods as a tap or event would,
 * then steps time and looks at checkpoints, dialogues, positions and tally counts. Delays are
 * mostly checked in pairs, once just before and once just after the expected moment, so changing a
 * wait in an actor means changing the steps here.
 */
#include <gtest/gtest.h>

#include "actions/SmartUtilities.h"
#include "chapters/landmark/FlashbackControl.h"
#include "chapters/landmark/ForestSoldierControl.h"
#include "chapters/landmark/KnifePickupControl.h"
#include "chapters/landmark/LandmarkControl.h"
#include "chapters/landmark/LandmarkManager.h"
#include "chapters/landmark/LandmarkScene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace tw {
namespace {

class LandmarkActorsTest : public test::LandmarkScene {
protected:
    // The soldier with his events counted as "soldier0" to "soldier2"; object 1 is the knife, 2 his
    // lit lamp.
    ForestSoldierControl* BuildSoldier() {
        // The event lists are spliced in as text: Count() yields one JSON action, and the brackets
        // around it make three lists of one action each. The lamp stands at indices 0 and 2 of the
        // object list, with the knife between them, so reordering that list changes what an index
        // switches.
        Add(R"([
          {"name": "Knife", "active": false},
          {"name": "Soldier", "position": [12.7, -2.6, 0], "components": [
            {"type": "Animator", "controller": "animations/chapters/landmark/soldier_landmark.controller.json"},
            {"type": "BoxCollider2D", "size": [1.4, 4], "tapArea": true},
            {"type": "SmartUtilities", "dialogue": true, "objectDeactivation": true, "eventCallBack": true,
             "moveTranslate": true},
            {"type": "Initiator_MoveTranslate"},
            {"type": "Initiator_ObjectDeactivation", "go": ["@Scene/Soldier/Lamp", "@Scene/Knife", "@Scene/Soldier/Lamp"]},
            {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
            Count("soldier0") + "], [" + Count("soldier1") + "], [" + Count("soldier2") +
            R"(]]},
            {"type": "SmartSave"},
            {"type": "ForestSoldierControl"}],
           "children": [{"name": "Lamp", "active": false}]}])");
        return w.world.FindByPath("Scene/Soldier")->GetComponent<ForestSoldierControl>();
    }
    float SoldierX() const { return w.world.FindByPath("Scene/Soldier")->localPosition().x; }
    bool SoldierTappable() const {
        return w.world.FindByPath("Scene/Soldier")->GetComponent<Collider2D>()->tapArea();
    }
    // Reads the animator's walk flag, which shows whether the actor has ended his walk, apart from
    // where he stands.
    bool Walking() const {
        return w.world.FindByPath("Scene/Soldier")->GetComponent<Animator>()->GetBool("walkCarry");
    }
};

// Follows the soldier through his full path: 12.7 to 4.7 on the first tap, on to -12.3 after the
// flashback, then off to the left after the signal. His collider takes taps only while one is
// wanted, so its state is checked at each stage.
TEST_F(LandmarkActorsTest, SoldierStepsOutThenSignalsAfterTheFlashbackAndLeavesHisKnife) {
    ForestSoldierControl* soldier = BuildSoldier();
    Start();
    GameObject* knife = w.world.FindByPath("Scene/Knife");
    GameObject* lamp = w.world.FindByPath("Scene/Soldier/Lamp");

    soldier->TouchEnemySoldier();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKEnemyClicked));
    EXPECT_EQ(OpenDialogue(), "Dialogue 5");
    EXPECT_FALSE(SoldierTappable());
    EXPECT_TRUE(Walking());
    w.Seconds(0.45f);
    // He is still at his start 0.45 s after the tap, although the walk animation is already on.
    EXPECT_NEAR(SoldierX(), 12.7f, 0.01f);
    soldier->TouchEnemySoldier();  // a second tap while he walks in starts nothing
    // The clock is now at 4.6 s, and he has covered the 8 units from 12.7 to 4.7.
    w.Seconds(4.15f);
    EXPECT_NEAR(SoldierX(), 4.7f, 0.1f);
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::LMKEnemyAppeared));
    // The appearance is recorded only after a pause at the stop; the checks above found the
    // checkpoint still missing.
    w.Seconds(1.0f);
    EXPECT_EQ(tally->Of("soldier0"), 1);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKEnemyAppeared));
    EXPECT_TRUE(soldier->initialMoveDone);
    EXPECT_FALSE(SoldierTappable());

    soldier->FlashBackHasHappened();
    // The second walk covers 17 units, and the checks at 8.9 s and 9.1 s bracket its end. He must
    // not become tappable before he is in position.
    w.Seconds(8.9f);
    EXPECT_FALSE(SoldierTappable());
    w.Seconds(0.2f);
    EXPECT_NEAR(SoldierX(), -12.3f, 0.1f);
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(SoldierTappable());
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKEnemyInPosition));
    // Two further seconds show that he stays put until he is tapped.
    w.Seconds(2.0f);
    EXPECT_NEAR(SoldierX(), -12.3f, 0.1f);

    soldier->TouchEnemySoldier();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKSoldierSignaled));
    EXPECT_EQ(tally->Of("soldier1"), 1);
    EXPECT_FALSE(SoldierTappable());
    // The signal's checkpoint and event come at once, but its dialogue follows about 1 s later,
    // between the checks at 0.9 s and 1.1 s.
    w.Seconds(0.9f);
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 6");
    // The clock reaches 7.9 s after the tap here and 8.1 s after the next step. The third event,
    // the checkpoint, the knife and the walk off must all arrive between the two.
    w.Seconds(6.8f);
    EXPECT_EQ(tally->Of("soldier2"), 0);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::LMKKnifeCanBePickup));
    w.Seconds(0.2f);
    EXPECT_EQ(tally->Of("soldier2"), 1);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKKnifeCanBePickup));
    EXPECT_TRUE(knife->activeSelf());
    EXPECT_TRUE(Walking());
    w.Seconds(4.8f);
    EXPECT_TRUE(w.world.FindByPath("Scene/Soldier")->activeSelf());
    // He has to be well off to the left before his object goes inactive, so he does not vanish in
    // view of the player.
    EXPECT_LT(SoldierX(), -20.0f);
    w.Seconds(0.3f);
    EXPECT_FALSE(w.world.FindByPath("Scene/Soldier")->activeSelf());
    // The signal event must not have fired again during the long wait.
    EXPECT_EQ(tally->Of("soldier1"), 1);
}

// Holds the soldier back with a second dialogue: the event that ends his signal still fires on
// time, but the knife's checkpoint has to wait until the dialogue has closed.
TEST_F(LandmarkActorsTest, SoldierLeavesOnlyOnceNoDialogueIsOpen) {
    ForestSoldierControl* soldier = BuildSoldier();
    Start();
    // Puts him at the signal position at once, with no frame stepped. The spot is -12.0, slightly
    // off the -12.3 where the walk ends.
    soldier->EnemySoldierAtSignalPosition();
    EXPECT_NEAR(SoldierX(), -12.0f, 0.01f);
    EXPECT_TRUE(SoldierTappable());
    soldier->TouchEnemySoldier();
    w.Seconds(7.5f);
    // Another dialogue is still being read when the second signal ends.
    w.world.FindByPath("Scene/Soldier")->GetComponent<SmartUtilities>()->MasterInitiateDialogue(9);
    // At 8.5 s after the tap the event has fired, yet the checkpoint is held back. Without the
    // extra dialogue both had arrived by 8.1 s.
    w.Seconds(1.0f);
    EXPECT_EQ(tally->Of("soldier2"), 1);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::LMKKnifeCanBePickup));
    const float waited = SecondsUntil([&] { return game->HasCheckPoint(CheckPoints::LMKKnifeCanBePickup); });
    // Dialogue 9 was asked for 1 s before this measurement began, so the checkpoint comes about
    // 4.25 s after that request.
    EXPECT_NEAR(waited, 3.25f, 0.1f);
    EXPECT_FALSE(game->dialogueActive);
}

// The soldier and the story each want to speak, and the story must queue behind him instead of
// replacing his text.
TEST_F(LandmarkActorsTest, StoryDialogueWaitsForTheSoldiersDialogueThenMakesTheRadioRepairable) {
    ForestSoldierControl* soldier = BuildSoldier();
    Add(R"([{"name": "Story", "components": [
              {"type": "SmartUtilities", "dialogue": true, "eventCallBack": true},
              {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
        Count("story0") + R"(]]},
              {"type": "LandmarkControl"}]}])");
    auto* story = w.world.FindByPath("Scene/Story")->GetComponent<LandmarkControl>();
    Start();

    soldier->TouchEnemySoldier();
    w.Seconds(1.0f);
    // The player is still reading dialogue 5 when the story asks for its own.
    story->SoldierHasAppeared();
    w.Seconds(0.6f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 5");
    // The loop stops on the first frame where dialogue 5 is gone, and the story's line must
    // already be open on that frame.
    SecondsUntil([&] { return OpenDialogue() != "Dialogue 5"; });
    EXPECT_EQ(OpenDialogue(), "Dialogue 0");
    EXPECT_EQ(tally->Of("story0"), 0);
    // The story's event belongs to the end of its dialogue: the count is 0 while the text is open
    // and 1 once it is closed. The component then disables itself.
    CloseDialogue();
    EXPECT_EQ(tally->Of("story0"), 1);
    EXPECT_FALSE(story->enabled());
}

// Lists in this scene are read by index: the particle list starts with the looping shimmer
// followed by the three bursts, and the sprite list holds the night picture before the memory. The
// memory starts at alpha 0 and the collider starts untappable.
TEST_F(LandmarkActorsTest, FlashbackWaitsForTheRadioPlaysOnceAndEndsAfterTheCloseUp) {
    Add(R"([
      {"name": "Night", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Memory", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
      {"name": "Shimmer", "components": [{"type": "ParticleSystem", "looping": true, "playOnAwake": true}]},
      {"name": "Burst1", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Burst2", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Burst3", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Jikyle", "components": [
        {"type": "BoxCollider2D", "size": [1.4, 3], "tapArea": false},
        {"type": "SmartUtilities", "dialogue": true, "particle": true, "cameraActions": true, "eventCallBack": true,
         "spriteLerp": true, "playAudio": true},
        {"type": "Initiator_Particles", "particle": ["@Scene/Shimmer", "@Scene/Burst1", "@Scene/Burst2", "@Scene/Burst3"]},
        {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@Scene/Night"}, {"obj": "@Scene/Memory"}]},
        {"type": "Initiator_Audio", "systemAudioClips": ["audio/sfx/flashback.ogg"]},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
        Count("jikyle0") + R"(]]},
        {"type": "SmartSave"},
        {"type": "FlashbackControl"}]}])");
    auto* jikyle = w.world.FindByPath("Scene/Jikyle")->GetComponent<FlashbackControl>();
    auto* night = w.world.FindByPath("Scene/Night")->GetComponent<SpriteRenderer>();
    auto* memory = w.world.FindByPath("Scene/Memory")->GetComponent<SpriteRenderer>();
    auto* burst = w.world.FindByPath("Scene/Burst2")->GetComponent<ParticleSystem>();
    GameObject* camera = w.world.FindByPath("Scene/Main Camera");
    Start();
    // Until this call the collider ignores taps, as its JSON sets tapArea to false.
    jikyle->ActivateJikyle();
    EXPECT_TRUE(w.world.FindByPath("Scene/Jikyle")->GetComponent<Collider2D>()->tapArea());

    // Tapped while the radio voice (dialogue 3) is still talking.
    w.world.FindByPath("Scene/Jikyle")->GetComponent<SmartUtilities>()->MasterInitiateDialogue(3);
    // Two taps in a row must start one sequence. The checkpoint is recorded at once, even though
    // his own dialogue has to wait.
    jikyle->FlashBackScene();
    jikyle->FlashBackScene();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKJikyleClicked));
    w.Seconds(1.0f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    // As soon as the radio voice ends, dialogue 1 takes its place; the measured times below count
    // from the moment that one closes.
    SecondsUntil([&] { return OpenDialogue() != "Dialogue 3"; });
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    SecondsUntil([&] { return !game->dialogueActive; });

    // From the close of his story: the burst at 0.7 s for 2 s, the close-up asked for 2 s later and
    // gliding after its own 1 s wait, the memory over 5 s, the return at 11.7 s, the end at 13.7 s.
    EXPECT_NEAR(SecondsUntil([&] { return burst->IsPlaying(); }), 0.7f, 0.05f);
    // Each measurement starts where the last one ended, so this is 0.7 + 4.0 = 4.7 s after the
    // story closed.
    EXPECT_NEAR(SecondsUntil([&] { return game->camZoomOn; }), 4.0f, 0.05f);
    EXPECT_EQ(night->color().a, 1.0f);
    // At about 7.3 s the glide is over: the camera has reached the marker's y of 9 with a half
    // height of 3.8, while the memory is still fading in.
    w.Seconds(2.6f);
    EXPECT_NEAR(camera->position().y, 9.0f, 0.01f);
    EXPECT_NEAR(Camera::Main(w.world)->halfHeight(), 3.8f, 0.01f);
    EXPECT_GT(memory->color().a, 0.3f);
    EXPECT_LT(memory->color().a, 1.0f);
    // At about 9.9 s the two pictures have changed places, the memory opaque and the night gone.
    w.Seconds(2.6f);
    EXPECT_EQ(memory->color().a, 1.0f);
    EXPECT_EQ(night->color().a, 0.0f);
    // The zoom flag drops at about 13.2 s, when the camera is already back at y 0. The last event
    // and its checkpoint follow 0.5 s later, at 13.7 s.
    EXPECT_NEAR(SecondsUntil([&] { return !game->camZoomOn; }), 3.3f, 0.1f);
    EXPECT_NEAR(camera->position().y, 0.0f, 0.001f);
    EXPECT_EQ(tally->Of("jikyle0"), 0);
    EXPECT_NEAR(SecondsUntil([&] { return game->HasCheckPoint(CheckPoints::LMKFlashBackHappened); }), 0.5f,
                0.1f);
    EXPECT_EQ(tally->Of("jikyle0"), 1);
    // The shimmer loops and would play on by itself, so the flashback has to stop it. The memory
    // stays visible afterwards.
    EXPECT_FALSE(w.world.FindByPath("Scene/Shimmer")->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(memory->color().a, 1.0f);
}

// A refused pickup must leave no trace, or the knife would be lost: no event, no flag and no fade,
// so that a later tap can still succeed.
TEST_F(LandmarkActorsTest, KnifeRefusedByAFullInventoryStaysThenIsTakenOnce) {
    Add(R"([{"name": "Knife", "components": [
        {"type": "SpriteRenderer"},
        {"type": "BoxCollider2D", "size": [1.2, 1.2], "tapArea": true},
        {"type": "SmartUtilities", "itemPickup": true, "eventCallBack": true, "spriteLerp": true},
        {"type": "Initiator_ItemPickup", "pickupType": "KeepActive", "itemToPickup": "Knife",
         "checkpointToSave": "LMKKnifePickup"},
        {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@Scene/Knife"}]},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [[], [)" +
        Count("knife1") + R"(]]},
        {"type": "KnifePickupControl"}]}])");
    auto* knife = w.world.FindByPath("Scene/Knife")->GetComponent<KnifePickupControl>();
    auto* picture = w.world.FindByPath("Scene/Knife")->GetComponent<SpriteRenderer>();
    Start();
    // Six items fill the inventory, which leaves no room for the knife.
    for (int item : {0, 1, 2, 3, 4, 5}) {
        inventory->AddItem(Item(item));
    }
    w.Seconds(1.0f);

    knife->PickupKnife();
    // The wait gives a wrongly started fade time to show before the picture's alpha is checked.
    w.Seconds(1.5f);
    EXPECT_FALSE(inventory->Holds(Item(kKnife)));
    EXPECT_FALSE(knife->landMarkKnifePickedup);
    EXPECT_EQ(picture->color().a, 1.0f);
    EXPECT_EQ(tally->Of("knife1"), 0);

    // Freeing one slot is enough for the next attempt to succeed.
    inventory->RemoveItem(Item(5));
    w.Seconds(1.5f);
    knife->PickupKnife();
    // The second call comes in the same frame, before the fade has run, and must not fire the
    // event again.
    knife->PickupKnife();
    EXPECT_TRUE(inventory->Holds(Item(kKnife)));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKKnifePickup));
    EXPECT_EQ(tally->Of("knife1"), 1);
    // The item is held at once, but the picture needs time to fade to alpha 0.
    w.Seconds(1.3f);
    EXPECT_EQ(picture->color().a, 0.0f);
}

// The manager waits for its listed checkpoint, speaks, and changes scene after the dialogue
// closes.
TEST_F(LandmarkActorsTest, ManagerClosesTheChapterWithDialogueFourAfterTheKnife) {
    Add(R"([{"name": "Manager", "components": [
        {"type": "SmartUtilities", "dialogue": true},
        {"type": "LandmarkManager", "checkpointsToClear": ["LMKKnifePickup"]}]}])");
    Start();
    // The next scene is chosen at start-up, long before the change itself begins.
    EXPECT_EQ(game->sceneToOpen, 9);
    w.Seconds(3.0f);
    EXPECT_EQ(OpenDialogue(), "");

    game->RecordCheckPoint(CheckPoints::LMKKnifePickup);
    // The closing dialogue opens about 2 s after the checkpoint, between the checks at 1.9 s and
    // 2.1 s.
    w.Seconds(1.9f);
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 4");
    CloseDialogue();
    // The scene change starts between 1.0 s and 1.4 s after the dialogue closes, not in the same
    // moment.
    w.Seconds(1.0f);
    EXPECT_FALSE(game->sceneIsChanging);
    w.Seconds(0.4f);
    EXPECT_TRUE(game->sceneIsChanging);
}

}  // namespace
}  // namespace tw
