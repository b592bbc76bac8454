/*
 * Tests the radio's repair with two items that may be used in either order, and its return to the
 * right state from saved checkpoints. RadioJson describes the scene, the shared fixture builds it
 * and looks up the two piece sprites, and the tests use items through Hold and FixRadio. Two
 * parameterised suites run the same steps for the repair orders and for the restore cases.
 * Checkpoints to be restored have to be recorded before Start(), because restores run as part of
 * start-up.
 */
#include "chapters/landmark/RadioFix.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chapters/landmark/LandmarkScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace tw {
namespace {

// The radio as the chapter builds it. Its restores sit on an object earlier in the file than the
// radio itself, so they would run first if the start-up order did not put them last.
std::string RadioJson(const std::string& tallyCall) {
    return R"([
      {"name": "RadioRestores", "components": [{"type": "SmartSave", "triggerEvents": [
        {"triggerCheckpoint": "LMKRadioFixed", "EventToTrigger": [
          {"target": "@Scene/Radio", "type": "RadioFix", "op": "RadioHasBeenFixed"}]},
        {"triggerCheckpoint": "LMKDuctTapeFixed", "EventToTrigger": [
          {"target": "@Scene/Radio", "type": "RadioFix", "op": "DuctTapeIsOn"}]},
        {"triggerCheckpoint": "LMKMetalBarFixed", "EventToTrigger": [
          {"target": "@Scene/Radio", "type": "RadioFix", "op": "MetalBarIsOn"}]}]}]},
      {"name": "Radio", "components": [
        {"type": "BoxCollider2D", "size": [1.4, 1.2], "tapArea": false},
        {"type": "SmartUtilities", "dialogue": true, "itemUse": true, "eventCallBack": true, "spriteLerp": true},
        {"type": "Initiator_ItemUse", "itemUseParticles": "@Scene/Burst", "itemsToBeUsed": [
          {"itemToBeUsed": "Piece of Metal", "checkpointToSave": "LMKMetalBarFixed"},
          {"itemToBeUsed": "Duct Tape", "checkpointToSave": "LMKDuctTapeFixed"}]},
        {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@Scene/Radio/MetalPiece"}, {"obj": "@Scene/Radio/TapePiece"}]},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
           tallyCall + R"(]]},
        {"type": "SmartReply", "lines": [2]},
        {"type": "RadioFix", "radioWaves": "@Scene/Radio/Waves"},
        {"type": "SmartSave"}],
       "children": [
        {"name": "MetalPiece", "components": [{"type": "SpriteRenderer"}]},
        {"name": "TapePiece", "components": [{"type": "SpriteRenderer"}]},
        {"name": "Waves", "components": [
          {"type": "Animator", "controller": "animations/chapters/landmark/radio_waves.controller.json"}],
         "children": [{"name": "Wave0", "components": [{"type": "SpriteRenderer"}]},
                      {"name": "Wave1", "components": [{"type": "SpriteRenderer"}]},
                      {"name": "Wave2", "components": [{"type": "SpriteRenderer"}]}]}]}])";
}

class RadioFixTest : public test::LandmarkScene {
protected:
    void SetUp() override {
        LandmarkScene::SetUp();
        // The fixture adds the radio but does not start the scene, so a test can still record
        // checkpoints first.
        Add(RadioJson(Count("radio")));
        radioObject = w.world.FindByPath("Scene/Radio");
        metal = w.world.FindByPath("Scene/Radio/MetalPiece")->GetComponent<SpriteRenderer>();
        tape = w.world.FindByPath("Scene/Radio/TapePiece")->GetComponent<SpriteRenderer>();
    }
    RadioFix* Radio() const { return radioObject->GetComponent<RadioFix>(); }
    Collider2D* TapArea() const { return radioObject->GetComponent<Collider2D>(); }
    bool WavesPlaying() const {
        return w.world.FindByPath("Scene/Radio/Waves")->GetComponent<Animator>()->GetBool("play");
    }
    // Counts the entries in the saved list, since HasCheckPoint tells that a checkpoint is there
    // but not that it was recorded twice.
    long Recorded(CheckPoints c) const {
        return std::count(game->checkPoints.begin(), game->checkPoints.end(), CheckPointName(c));
    }

    GameObject* radioObject = nullptr;
    SpriteRenderer* metal = nullptr;
    SpriteRenderer* tape = nullptr;
};

// One order of using the two items, with the checkpoint expected after the first of them.
struct RepairOrder {
    const char* name;
    int first;
    int second;
    CheckPoints firstCheckpoint;
};

// Adding the parameter interface in a subclass keeps RadioFixTest usable for plain TEST_F tests.
class RadioRepairTest : public RadioFixTest, public ::testing::WithParamInterface<RepairOrder> {};

TEST_P(RadioRepairTest, EitherOrderShowsBothPiecesRecordsOnceAndPlaysTheRadioVoice) {
    const RepairOrder& order = GetParam();
    Start();
    // The JSON gives the piece sprites no alpha, so it is the radio's own start-up that has to
    // hide them, and 0.3 s is enough for that.
    w.Seconds(0.3f);
    EXPECT_EQ(metal->color().a, 0.0f);
    EXPECT_EQ(tape->color().a, 0.0f);
    Radio()->ActivateRadio();

    Hold(order.first);
    Radio()->FixRadio();
    // The wait covers the fade of the first piece; the other one must stay hidden and the radio
    // tappable for the second item.
    w.Seconds(1.3f);
    EXPECT_FALSE(inventory->Holds(Item(order.first)));
    EXPECT_TRUE(game->HasCheckPoint(order.firstCheckpoint));
    EXPECT_EQ((order.first == kMetal ? metal : tape)->color().a, 1.0f);
    EXPECT_EQ((order.first == kMetal ? tape : metal)->color().a, 0.0f);
    EXPECT_TRUE(TapArea()->tapArea());
    // The same kind of piece again changes nothing and keeps the item.
    Hold(order.first);
    // A used piece must not count as the missing one: with metal used twice the radio stays
    // unfixed, the second metal remains in the inventory and the event count stays 0.
    Radio()->FixRadio();
    EXPECT_TRUE(inventory->Holds(Item(order.first)));
    EXPECT_FALSE(Radio()->radioFixed);
    EXPECT_EQ(tally->Of("radio"), 0);

    Hold(order.second);
    // No frame is stepped before the checks below, so the second piece has to finish the repair
    // within this call: flag, checkpoint, event, dialogue and waves.
    Radio()->FixRadio();
    EXPECT_TRUE(Radio()->radioFixed);
    EXPECT_FALSE(TapArea()->tapArea());
    EXPECT_FALSE(inventory->Holds(Item(order.second)));
    EXPECT_EQ(Recorded(CheckPoints::LMKRadioFixed), 1);
    EXPECT_EQ(tally->Of("radio"), 1);
    EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    EXPECT_TRUE(WavesPlaying());

    CloseDialogue();
    // The same event fires once when the repair completes and once more when the dialogue closes,
    // hence 2, while the checkpoint is still recorded a single time.
    EXPECT_EQ(tally->Of("radio"), 2);
    EXPECT_EQ(Recorded(CheckPoints::LMKRadioFixed), 1);
    EXPECT_EQ(metal->color().a, 1.0f);
    EXPECT_EQ(tape->color().a, 1.0f);
    // The waves outlast the dialogue: they still play 4.0 s after it closes and have stopped by
    // 5.5 s.
    w.Seconds(4.0f);
    EXPECT_TRUE(WavesPlaying());
    w.Seconds(1.5f);
    EXPECT_FALSE(WavesPlaying());
}

// The item numbers are written out because kMetal and kTape are protected members of the scene
// class and cannot be named here. The last argument turns each case's name into the test's suffix,
// so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Orders, RadioRepairTest,
                         ::testing::Values(RepairOrder{"MetalFirst", 14, 9, CheckPoints::LMKMetalBarFixed},
                                           RepairOrder{"TapeFirst", 9, 14, CheckPoints::LMKDuctTapeFixed}),
                         [](const auto& info) { return info.param.name; });

// A wrong item and no item take the same path: the reply opens, while the inventory, the flags and
// the checkpoints stay untouched.
TEST_F(RadioFixTest, AnotherItemOrAnEmptyHandGetsTheReplyAndConsumesNothing) {
    Start();
    Radio()->ActivateRadio();
    Hold(kWater);
    Radio()->FixRadio();
    EXPECT_TRUE(inventory->Holds(Item(kWater)));
    EXPECT_EQ(OpenDialogue(), "Dialogue 2");
    EXPECT_TRUE(game->checkPoints.empty());

    CloseDialogue();
    // An empty hand means an empty selected name; the water is still in the inventory.
    game->selectedItemName.clear();
    Radio()->FixRadio();
    EXPECT_EQ(OpenDialogue(), "Dialogue 2");
    EXPECT_FALSE(Radio()->metalBarUsed || Radio()->ductTapeUsed);
    EXPECT_TRUE(game->checkPoints.empty());
}

// The checkpoints saved before start-up and the pieces that should be visible afterwards.
struct RestoreCase {
    const char* name;
    std::vector<CheckPoints> recorded;
    bool metalShown;
    bool tapeShown;
};

class RadioRestoreTest : public RadioFixTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RadioRestoreTest, RestoredPiecesStayShownAfterTheRadiosOwnStartUp) {
    const RestoreCase& c = GetParam();
    // Recorded ahead of Start(), so the restores find them when the scene starts.
    for (CheckPoints checkpoint : c.recorded) {
        game->RecordCheckPoint(checkpoint);
    }
    Start();
    // Half a second gives the start-up hiding time to finish; if it ran after the restores, a
    // restored piece would read alpha 0 here.
    w.Seconds(0.5f);
    EXPECT_EQ(metal->color().a, c.metalShown ? 1.0f : 0.0f);
    EXPECT_EQ(tape->color().a, c.tapeShown ? 1.0f : 0.0f);
    // Restoring must be silent: a radio that was already fixed may not play its voice again.
    EXPECT_EQ(OpenDialogue(), "");

    // The piece still missing completes the repair; a mended radio asks for nothing.
    Radio()->ActivateRadio();
    if (!c.metalShown || !c.tapeShown) {
        // With one piece restored, the other alone is enough: in the "MetalOn" case the tape is
        // held, and using it completes the repair.
        Hold(c.metalShown ? kTape : kMetal);
        Radio()->FixRadio();
        EXPECT_TRUE(game->HasCheckPoint(CheckPoints::LMKRadioFixed));
        EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    } else {
        // On a mended radio even a matching item is left in the inventory, and neither the reply
        // nor the voice opens.
        Hold(kMetal);
        Radio()->FixRadio();
        EXPECT_EQ(OpenDialogue(), "");
        EXPECT_TRUE(inventory->Holds(Item(kMetal)));
        EXPECT_FALSE(Radio()->enabled());
    }
}

// The "Fixed" case records both pieces along with the finished repair, so three restores run in
// one start-up.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioRestoreTest,
    ::testing::Values(RestoreCase{"MetalOn", {CheckPoints::LMKMetalBarFixed}, true, false},
                      RestoreCase{"TapeOn", {CheckPoints::LMKDuctTapeFixed}, false, true},
                      RestoreCase{"Fixed",
                                  {CheckPoints::LMKDuctTapeFixed, CheckPoints::LMKMetalBarFixed,
                                   CheckPoints::LMKRadioFixed},
                                  true,
                                  true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tw
