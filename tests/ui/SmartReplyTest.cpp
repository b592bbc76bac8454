/*
 * Taps a clock that answers with dialogue lines and sways, using the real dialogue panel and
 * manager. A tap starts the next line in turn unless a dialogue is open, a cut-scene holds the
 * screen, or the last tap was too recent. The tests therefore choose their waits with care, so
 * that a refused tap has just one possible reason.
 */
#include "ui/SmartReply.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "dialogue/DialogueManager.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw {
namespace {

// The real dialogue panel and two one-line dialogues; a clock that answers taps.
class SmartReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static call, so it can drop events left by earlier tests before this canvas is built.
        CanvasManager::ClearAllEvents();
        game = w.world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->checkPoints.clear();
        w.Build(R"([
          {"name": "Canvas", "tag": "CanvasManager",
           "components": [{"type": "Canvas"}, {"type": "CanvasManager", "hideHint": true}],
           "children": [{"prefab": "ui/DialoguePanel"}]},
          {"name": "DialogueManager", "tag": "DialogueManager", "components": [
            {"type": "DialogueList", "dialogueUnits": [
              {"textAssetENG": "dialogues/opening/02_walk_with_max.en.txt",
               "textAssetJPN": "dialogues/opening/02_walk_with_max.ja.txt"},
              {"textAssetENG": "dialogues/opening/02_walk_with_max.en.txt",
               "textAssetJPN": "dialogues/opening/02_walk_with_max.ja.txt"}]},
            {"type": "DialogueManager", "speakerListS": "speakers/speakers.json"}]},
          {"name": "Clock", "position": [1, 2, 0], "rotation": 10,
           "components": [{"type": "SmartReply", "lines": [0, 1], "wobble": 6}]}
        ])");
        manager = w.world.FindByPath("DialogueManager")->GetComponent<DialogueManager>();
        clock = w.world.FindByPath("Clock");
        reply = clock->GetComponent<SmartReply>();
        w.Frames(1);
    }

    test::TestWorld w{TW_CONTENT_DIR};
    GameManager* game = nullptr;
    DialogueManager* manager = nullptr;
    GameObject* clock = nullptr;
    SmartReply* reply = nullptr;
};

TEST_F(SmartReplyTest, LinesComeInTurnAndNeverOverAnOpenDialogue) {
    reply->Reply();
    EXPECT_TRUE(game->dialogueActive);
    EXPECT_EQ(manager->dialogueListID, 0);
    // Longer than the tap guard, so the next tap is refused because of the open dialogue and not
    // because it came too soon.
    w.Seconds(0.6f);
    reply->Reply();
    EXPECT_EQ(manager->dialogueListID, 0) << "a dialogue is open: no second line";
    EXPECT_TRUE(manager->Waiting().empty());
    w.Seconds(5.0f);
    // Stops the test if the line is still open, since the next tap would then be refused and the
    // check on it would mislead.
    ASSERT_FALSE(game->dialogueActive);
    reply->Reply();
    EXPECT_EQ(manager->dialogueListID, 1);
    w.Seconds(5.0f);
    game->camZoomOn = true;
    reply->Reply();
    EXPECT_FALSE(game->dialogueActive) << "no line while a cut-scene holds the screen";
    game->camZoomOn = false;
    w.Seconds(0.6f);
    reply->Reply();
    EXPECT_EQ(manager->dialogueListID, 0) << "after the last line the first comes again";
}

TEST_F(SmartReplyTest, SwayEndsWhereItBeganAndTapsWithinTheGuardCountOnce) {
    const Vec3 rest = clock->localPosition();
    reply->Reply();
    // Falls within the sway, so the rotation has left its resting 10 degrees, and also within the
    // guard, so the next tap is dropped.
    w.Seconds(0.15f);
    EXPECT_NE(clock->transform().localRotation, 10.0f);
    reply->Reply();
    w.Seconds(0.6f);
    // Compared exactly: the sway must restore the starting rotation itself, because small
    // leftovers would add up over many taps.
    EXPECT_EQ(clock->transform().localRotation, 10.0f);
    EXPECT_EQ(clock->localPosition(), rest);
    EXPECT_EQ(reply->nextLine, 1) << "the second tap came within the guard";
}

}  // namespace
}  // namespace tw
