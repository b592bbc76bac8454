/*
 * Checks how SmartSave records checkpoints and what it does with the recorded ones when it starts:
 * switch its object on or off, and run trigger actions. The shared state is the GameManager's
 * checkPoints list, which the tests fill, or read back as a log. The start-up cases fill the list
 * before building the object and then run one frame, because the outcome depends on what is
 * recorded by then.
 */
#include "core/SmartSave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSetup.h"

namespace tw::test {
namespace {

class SmartSaveTest : public GameStateTest {
protected:
    void SetUp() override {
        // The base must run first, as it creates the save folder and the world that the objects
        // below are built in.
        GameStateTest::SetUp();
        gm = MakeGameManager();
        // Records what the trigger actions ran, in order, as checkpoint names.
        Build(R"([{"name": "Log", "components": [{"type": "SmartSave"}]}])");
    }
    GameManager* gm = nullptr;
};

TEST_F(SmartSaveTest, SaveCheckPointTwice_RecordsOnceSavesOnceAndCuesOnce) {
    EngineOptions options;
    options.headless = true;
    // The cue is an animator state, so this test installs the engine systems, which the other
    // tests here do without.
    InstallEngineSystems(world(), options);
    // No reference to this object is passed to the saver, which has to find it in the world to
    // play the cue.
    GameObject* progress = Build(R"([{"name": "Progress", "tag": "ProgressButton",
        "components": [{"type": "Animator", "controller": "animations/group.controller.json"}]}])");
    auto* save =
        Build(R"([{"name": "Saver", "components": [{"type": "SmartSave"}]}])")->GetComponent<SmartSave>();
    auto* cue = progress->GetComponent<Animator>();

    save->SaveCheckPoint(CheckPoints::HSPGelPickedup);
    EXPECT_EQ(ReadSave().checkPoints, std::vector<std::string>{"HSPGelPickedup"});
    tw().Frames(2);
    EXPECT_TRUE(cue->IsInState("Played"));

    // Back to the state before the cue, so that a second cue would show as a move to "Played".
    cue->Play("Shown");
    tw().Frames(1);
    // With the file gone, another write would bring it back, and SaveExists below would see even
    // one that is only queued.
    std::filesystem::remove(SavePath());
    save->SaveCheckPoint(CheckPoints::HSPGelPickedup);
    tw().Frames(2);

    EXPECT_EQ(gm->checkPoints, std::vector<std::string>{"HSPGelPickedup"});
    EXPECT_FALSE(SaveExists());
    EXPECT_TRUE(cue->IsInState("Shown"));
}

TEST_F(SmartSaveTest, BoundNumber_RecordsTheNameAndRefusesANumberOutsideTheTable) {
    auto* save =
        Build(R"([{"name": "Saver", "components": [{"type": "SmartSave"}]}])")->GetComponent<SmartSave>();

    // Scene data passes checkpoints as plain numbers. 100 stands for BBRMaxHasCome, while 99 has
    // no name and must add nothing. As 50 and 51 are valid too, the numbers have gaps, and a
    // simple upper limit would not be enough to check them.
    save->SaveCheckPointNoAnim(100);
    save->SaveCheckPointNoAnim(99);

    EXPECT_EQ(gm->checkPoints, std::vector<std::string>{"BBRMaxHasCome"});
}

struct ActivationCase {
    const char* name;
    // "SelectCheckpoint" in this field or the next means that no checkpoint is set, and then that
    // condition has no effect.
    const char* activateAt;
    const char* deactivateAt;
    std::vector<std::string> recorded;
    bool staysActive;
};

class SmartSaveActivationTest : public SmartSaveTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(SmartSaveActivationTest, StartSwitchesTheObjectByTheRecordedCheckpoints) {
    const ActivationCase& c = GetParam();
    // Must come before the object is built and started, since the switch follows the checkpoints
    // recorded at that time.
    gm->checkPoints = c.recorded;
    GameObject* object =
        Build(std::string(R"([{"name": "Actor", "components": [{"type": "SmartSave",
        "activateAtCheckpoint": ")") +
              c.activateAt + R"(", "deactivateAtCheckpoint": ")" + c.deactivateAt + R"("}]}])");
    tw().Frames(1);
    EXPECT_EQ(object->activeSelf(), c.staysActive);
}

// An object goes inactive if its activation checkpoint is set but not recorded, or if its
// deactivation checkpoint is recorded. With BBRGelApplied and BBRYearChanged both recorded, the
// first would keep it active, but the second wins and it ends inactive.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmartSaveActivationTest,
    ::testing::Values(
        ActivationCase{"NothingSet", "SelectCheckpoint", "SelectCheckpoint", {}, true},
        ActivationCase{"DeactivationRecorded", "SelectCheckpoint", "BBRGelApplied", {"BBRGelApplied"}, false},
        ActivationCase{"ActivationMissing", "BBRGelApplied", "SelectCheckpoint", {"SceneStarted"}, false},
        ActivationCase{"ActivationRecorded", "BBRGelApplied", "SelectCheckpoint", {"BBRGelApplied"}, true},
        ActivationCase{"BothRecordedDeactivationWins",
                       "BBRGelApplied",
                       "BBRYearChanged",
                       {"BBRGelApplied", "BBRYearChanged"},
                       false}),
    [](const auto& info) { return info.param.name; });

struct TriggerCase {
    const char* name;
    std::vector<std::string> recorded;
    // True lets the walk go on to the second entry after the first has fired; false ends it there.
    bool firstDontReturn;
    // The markers expected, in order: the first entry's action passes 50, which records
    // BFD02DelanaDead, and the second passes 51, which records BFD02FinalActStarted.
    std::vector<std::string> ran;
};

class SmartSaveTriggerTest : public SmartSaveTest, public ::testing::WithParamInterface<TriggerCase> {};

// Each entry's action records a marker checkpoint on a second SmartSave, so the order they ran in
// is the order of the markers after the recorded ones.
TEST_P(SmartSaveTriggerTest, TriggerWalkStopsAfterTheFirstFiringEntryUnlessItGoesOn) {
    const TriggerCase& c = GetParam();
    gm->checkPoints = c.recorded;
    const std::string entryA = R"({"triggerCheckpoint": "FSTRockExploded", "dontReturn": )" +
                               std::string(c.firstDontReturn ? "true" : "false") +
                               R"(, "EventToTrigger": [{"target": "@Log", "type": "SmartSave",
                                   "op": "SaveCheckPointNoAnim", "args": [50]}]})";
    const std::string entryB = R"({"triggerCheckpoint": "FSTMetalBarPickedup", "dontReturn": false,
        "EventToTrigger": [{"target": "@Log", "type": "SmartSave", "op": "SaveCheckPointNoAnim", "args": [51]}]})";
    Build(R"([{"name": "Actor", "components": [{"type": "SmartSave", "triggerEvents": [)" + entryA + "," +
          entryB + "]}]}]");
    tw().Frames(1);

    // New checkpoints are appended, so skipping the recorded ones leaves the markers. Two recorded
    // and one action run give three entries, of which the last is compared; if nothing ran, the
    // range is empty.
    std::vector<std::string> ran(gm->checkPoints.begin() + static_cast<long>(c.recorded.size()),
                                 gm->checkPoints.end());
    EXPECT_EQ(ran, c.ran);
}

// An entry whose checkpoint is not recorded does not end the walk, even with dontReturn false: in
// the third case the second entry still runs.
INSTANTIATE_TEST_SUITE_P(Cases, SmartSaveTriggerTest,
                         ::testing::Values(TriggerCase{"BothRecorded_OnlyTheFirstRuns",
                                                       {"FSTRockExploded", "FSTMetalBarPickedup"},
                                                       false,
                                                       {"BFD02DelanaDead"}},
                                           TriggerCase{"BothRecordedFirstGoesOn_BothRunInOrder",
                                                       {"FSTRockExploded", "FSTMetalBarPickedup"},
                                                       true,
                                                       {"BFD02DelanaDead", "BFD02FinalActStarted"}},
                                           TriggerCase{"FirstNotRecorded_TheSecondRuns",
                                                       {"FSTMetalBarPickedup"},
                                                       false,
                                                       {"BFD02FinalActStarted"}},
                                           TriggerCase{
                                               "NoneRecorded_NothingRuns", {"SceneStarted"}, false, {}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tw::test
