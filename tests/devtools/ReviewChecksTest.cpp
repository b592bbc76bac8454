// The content check's reviewer reports on small broken scenes: each fixture is a scene file (and
// the files it refers to) written into a private content folder, built without running any hook,
// as --check-content builds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/SceneBuilder.h"

namespace tw::test {
namespace {

// Holds a private content folder with one scene in its index. ReviewScene builds that scene and
// runs a check on it; ReviewContent runs a check on the folder as a whole, without a world. Both
// return the problems in the order the check reported them, and the tests rely on that order.
class ReviewChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tw-review-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        // The index already names fixture.json, but the file itself is written by ReviewScene.
        Write("scenes/index.json",
              R"({"scenes": [{"index": 2, "name": "Fixture", "file": "fixture.json"}]})");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& path, const std::string& text) {
        // Makes the folders in the path as well, so a test can write into art/kyle or prefabs
        // without preparing them.
        std::filesystem::create_directories((dir_ / path).parent_path());
        std::ofstream(dir_ / path) << text;
    }

    // Runs the scene check `name` on a scene whose objects are `objectsJson`.
    std::vector<ContentProblem> ReviewScene(const std::string& name, const std::string& objectsJson) {
        // Each call overwrites the same file, so the rows of a table can follow one another in one
        // folder.
        Write("scenes/fixture.json", "{\"objects\": " + objectsJson + "}");
        // Made after the file is written and gone when the call returns: no row sees objects built
        // for the row before it.
        World world(WorldConfig{dir_.string(), 1});
        const std::string file = "scenes/fixture.json";
        Node doc = world.resources().ReadNode(file);
        // The object list is copied into a shared node of its own, so the builder does not depend
        // on the life of doc.
        BuildObjects(world, std::make_shared<const Node>(*doc.Find("objects")), file, nullptr);
        std::vector<ContentProblem> problems;
        Check(name).scene(world, file, problems);
        return problems;
    }
    std::vector<ContentProblem> ReviewContent(const std::string& name) {
        Resources resources(dir_.string());
        std::vector<ContentProblem> problems;
        Check(name).content(resources, problems);
        return problems;
    }
    // Checks are found by their full descriptive name. An unknown name throws, so a check that was
    // renamed fails its tests instead of seeming to report nothing.
    static const ContentCheck& Check(const std::string& name) {
        for (const ContentCheck& check : ContentChecks()) {
            if (check.name == name) {
                return check;
            }
        }
        throw std::logic_error("no content check " + name);
    }

    std::filesystem::path dir_;
};

// Lists the problems as object path and field, to show in a failure message what was reported in
// place of the expected number.
std::string Fields(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const ContentProblem& p : problems) {
        out += p.objectPath + ":" + p.field + " ";
    }
    return out;
}

// Must match the registered name of the check letter for letter, as Check compares the whole
// string.
constexpr const char* kCheckpoints =
    "checkpoints recorded by something, restores bound to triggers, beat sheets";

// A hint step waiting for BBRGelApplied, with `recorder` (an object list) beside it.
std::string HintWaitingFor(const std::string& recorders) {
    // The array stays open after the hint object so that the recorders can follow it. The comma is
    // added only when there are some, as JSON allows none before the closing bracket.
    return R"([{"name": "HintManager", "components": [{"type": "HintList", "hintUnits": [
                 {"checkpoint": "BBRGelApplied", "targetPos": "@HintManager", "intermission": true}]}]})" +
           std::string(recorders.empty() ? "" : ", ") + recorders + "]";
}

TEST_F(ReviewChecksTest, ACheckpointSomethingWaitsFor_MustBeRecordedBySomethingInTheScene) {
    // The event is three steps away from the scene: the Animator names this controller, its state
    // names the clip, and the clip holds the call. The check has to follow them all to count the
    // checkpoint as recorded.
    Write("animations/crib.controller.json",
          R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "Idle",
              "states": [{"name": "Idle", "clip": "animations/crib.anim.json"}]}]})");
    // The argument 10 is the number of BBRGelApplied, the checkpoint that the hint step waits for.
    Write("animations/crib.anim.json",
          R"({"length": 1, "events": [{"time": 1, "op": "SaveCheckPoint", "args": [10]}]})");
    struct Row {
        const char* what;
        std::string recorders;
        bool reported;
    };
    // The first two rows leave BBRGelApplied unrecorded, the second because it records
    // HSPGelPickedup instead. The others record it in three different ways: by number in a
    // button's call and in an animation event, and by name in a dialogue entry.
    const std::vector<Row> rows = {
        {"nothing", "", true},
        {"a pickup of another checkpoint", R"({"name": "Gel", "components": [{"type": "Initiator_ItemPickup",
            "checkpointToSave": "HSPGelPickedup"}]})",
         true},
        {"a button's configured call", R"({"name": "Button", "components": [{"type": "SmartSave"},
            {"type": "Button", "onClick": [{"target": "@Button", "type": "SmartSave", "op": "SaveCheckPoint",
            "args": [10]}]}]})",
         false},
        {"an animation event", R"({"name": "Crib", "components": [{"type": "SmartSave"},
            {"type": "Animator", "controller": "animations/crib.controller.json"}]})",
         false},
        {"a dialogue entry", R"({"name": "Talk", "components": [{"type": "DialogueList", "dialogueUnits": [
            {"checkpointToSave": "BBRGelApplied"}]}]})",
         false},
    };
    for (const Row& row : rows) {
        std::vector<ContentProblem> problems = ReviewScene(kCheckpoints, HintWaitingFor(row.recorders));
        // The hint step is the only thing that waits for a checkpoint in these scenes, so a row
        // gives one problem or none.
        EXPECT_EQ(problems.size(), row.reported ? 1u : 0u) << row.what << ": " << Fields(problems);
        if (!problems.empty()) {
            EXPECT_EQ(problems[0].field, "HintList.hintUnits[0].checkpoint");
            EXPECT_NE(problems[0].message.find("BBRGelApplied"), std::string::npos);
        }
    }
}

TEST_F(ReviewChecksTest, ACheckpointRecordedByAComponentsOwnCode_CountsWhenTheTypeDeclaresIt) {
    // AnnaControl records BBRAnnaIsGone itself; nothing in the scene configures it.
    auto problems = ReviewScene(kCheckpoints, R"([
        {"name": "Anna", "components": [{"type": "AnnaControl"}]},
        {"name": "Door", "components": [{"type": "SmartSave", "activateAtCheckpoint": "BBRAnnaIsGone",
                                         "deactivateAtCheckpoint": "BBRMaxHasCome"}]}])");
    ASSERT_EQ(problems.size(), 2u) << Fields(problems);  // the restore below, and BBRMaxHasCome
    // Nothing records BBRMaxHasCome, so the field that waits for it is reported. BBRAnnaIsGone in
    // the field beside it is not, because AnnaControl declares that it records it.
    EXPECT_EQ(problems[0].field, "SmartSave.deactivateAtCheckpoint");
    // The second problem is about the restore operation AnnaIsGone, which no trigger in this scene
    // calls.
    EXPECT_EQ(problems[1].field, "AnnaControl.AnnaIsGone");
}

TEST_F(ReviewChecksTest, ARestore_MustBeReachedFromACheckpointTrigger) {
    // The first argument goes into the call list of the checkpoint trigger. The second fills
    // eventCallBacks, which is a list of call lists, so each entry in it needs brackets of its
    // own.
    auto scene = [](const std::string& triggerCalls, const std::string& events) {
        return R"([{"name": "Anna", "components": [{"type": "AnnaControl"}, {"type": "SmartUtilities"},
                     {"type": "Initiator_EventCallBack", "eventCallBacks": [)" +
               events + R"(]}, {"type": "SmartSave", "triggerEvents": [{"triggerCheckpoint": "BBRAnnaIsGone",
                     "EventToTrigger": [)" +
               triggerCalls + "]}]}]}]";
    };
    const std::string restore = R"({"target": "@Anna", "type": "AnnaControl", "op": "AnnaIsGone"})";
    // The argument picks a list in eventCallBacks, counted from 0, so 1 means the second one.
    const std::string viaEvents =
        R"({"target": "@Anna", "type": "SmartUtilities", "op": "MasterEventCallBack", "args": [1]})";
    struct Row {
        const char* what;
        std::string scene;
        bool reported;
    };
    // The restore counts as reached only along a path that starts at the trigger. In the fourth
    // row the trigger calls list 1, and with "[], [restore]" that is the list holding it. In the
    // last row it asks for list 5 where only list 0 exists, so the restore is not reached although
    // it is in the scene.
    const std::vector<Row> rows = {
        {"bound nowhere", scene("", "[]"), true},
        {"bound only to a button-like list", scene("", "[" + restore + "]"), true},
        {"bound to the trigger", scene(restore, "[]"), false},
        {"reached through an event list", scene(viaEvents, "[], [" + restore + "]"), false},
        {"an event list out of range",
         scene(R"({"target": "@Anna", "type": "SmartUtilities",
            "op": "MasterEventCallBack", "args": [5]})",
               "[" + restore + "]"),
         true},
    };
    for (const Row& row : rows) {
        std::vector<ContentProblem> problems = ReviewScene(kCheckpoints, row.scene);
        EXPECT_EQ(problems.size(), row.reported ? 1u : 0u) << row.what << ": " << Fields(problems);
    }
}

// Seven hint steps share one scene: three are acceptable and four each break a different rule, so
// a check that is too strict or too lax changes the count.
TEST_F(ReviewChecksTest, HintSteps_NeedATargetAPlayerCanActOnAndReach) {
    // A half height of 5 shows about 8.9 units to each side on a 16:9 screen (5 * 16 / 9), so x =
    // 3 is in view and x = 40 is far outside.
    const std::string camera = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Camera", "halfHeight": 5}]})";
    // Near is accepted although its collider is disabled and no tap area. FarButMoving stands
    // where Far does but has a component that moves it, and that alone makes it acceptable. Marker
    // is in view but has no collider.
    const std::string things = R"(
        {"name": "Near", "position": [3, 0, 0], "components": [{"type": "BoxCollider2D", "tapArea": false,
                                                                "enabled": false}]},
        {"name": "Far", "position": [40, 0, 0], "components": [{"type": "BoxCollider2D", "tapArea": true}]},
        {"name": "FarButMoving", "position": [40, 0, 0], "components": [{"type": "BoxCollider2D", "tapArea": true},
                                                                        {"type": "Initiator_MoveTranslate"}]},
        {"name": "Marker", "position": [1, 0, 0]})";
    auto problems =
        ReviewScene("hint steps with targets a player can reach", "[" + camera + "," + things + R"(,
        {"name": "HintManager", "components": [{"type": "HintList", "hintUnits": [
          {"checkpoint": "FirstDialogueDone", "intermission": true},
          {"checkpoint": "BBRAnnaIsTapped", "targetPos": "@Near"},
          {"checkpoint": "BBRMaxHasCome"},
          {"checkpoint": "BBRDogChewIPickedup", "targetPos": "@Marker"},
          {"checkpoint": "BBRMaxBirdPickedup", "targetPos": "@Far"},
          {"checkpoint": "BBRGelApplied", "targetPos": "@FarButMoving"},
          {"checkpoint": "BBRBirdToyFixed", "targetPos": "@Near", "hasItem": true}]}]}])");
    // Steps 0, 1 and 5 pass: step 0 has no target but is an intermission, step 1 points at Near
    // and step 5 at the target that moves.
    ASSERT_EQ(problems.size(), 4u) << Fields(problems);
    // Step 2 has no target either, and without the intermission flag that is a problem.
    EXPECT_EQ(problems[0].field, "HintList.hintUnits[2].targetPos");
    EXPECT_NE(problems[0].message.find("no target"), std::string::npos);
    EXPECT_EQ(problems[1].field, "HintList.hintUnits[3].targetPos");
    EXPECT_NE(problems[1].message.find("neither tapped nor walked into"), std::string::npos);
    EXPECT_EQ(problems[2].field, "HintList.hintUnits[4].targetPos");
    EXPECT_NE(problems[2].message.find("cannot be reached"), std::string::npos);
    // The target of step 6 is fine, as step 1 shows; what is reported is hasItem without an item
    // to go with it.
    EXPECT_EQ(problems[3].field, "HintList.hintUnits[6].item");
}

TEST_F(ReviewChecksTest, DialogueLines_MustFitTheDialogueBoxInBothLanguages) {
    const std::string shortLine = "Home sweet home.";
    std::string longLine;
    // Twelve times 81 characters make a line of 972, far more than the box can show.
    for (int i = 0; i < 12; ++i) {
        longLine += "The crib looks lovely, but the little bird of the mobile has gone missing again. ";
    }
    Write("dialogues/a.en.txt", shortLine + "\n" + longLine);
    // The second line is 3000 one-byte characters without a space. It is reported by its number of
    // bytes, unlike the English line, which is reported for the room it needs.
    Write("dialogues/a.ja.txt", "ただいま。\n" + std::string(3000, 'x'));
    auto problems = ReviewScene("dialogue lines that fit the dialogue box", R"([
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Box", "tag": "DialogueBg", "components": [{"type": "UIRect", "anchorMin": [0, 0],
             "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 240]}], "children": [
            {"name": "DialogueText", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
               "sizeDelta": [-360, -60]}, {"type": "Text"}]}]}]},
        {"name": "DialogueManager", "components": [{"type": "DialogueList", "dialogueUnits": [
          {"textAssetENG": "dialogues/a.en.txt", "textAssetJPN": "dialogues/a.ja.txt"}]}]}])");
    // One problem for each language: both files belong to the same dialogue entry, and a fault in
    // one must not hide the other.
    ASSERT_EQ(problems.size(), 2u) << Fields(problems);
    EXPECT_EQ(problems[0].field, "DialogueList.dialogueUnits[0].textAssetENG");
    EXPECT_NE(problems[0].message.find("dialogues/a.en.txt line 2"), std::string::npos)
        << problems[0].message;
    EXPECT_NE(problems[0].message.find("room for"), std::string::npos);
    EXPECT_EQ(problems[1].field, "DialogueList.dialogueUnits[0].textAssetJPN");
    EXPECT_NE(problems[1].message.find("3000 bytes"), std::string::npos) << problems[1].message;
}

TEST_F(ReviewChecksTest, PicturesNothingRefersTo_AreWarnings) {
    Write("art/used.svg", "<svg/>");
    Write("art/forgotten.svg", "<svg/>");
    // Nothing refers to this picture either, yet it is not expected in the report: art/_source is
    // left out of the check.
    Write("art/_source/sketch.svg", "<svg/>");
    // This file names forgotten.svg, but the mention does not count as a use, and the picture is
    // still reported.
    Write("art/kyle/rig.json", R"({"parts": [{"sprite": "art/forgotten.svg"}]})");
    Write("prefabs/thing.json", R"({"root": {"name": "Thing", "components": [{"type": "SpriteRenderer",
                                    "sprite": "art/used.svg"}]}})");
    // Run on the folder alone. The mention in the prefab is enough to count used.svg as used,
    // although no scene is built.
    auto problems = ReviewContent("pictures something refers to");
    ASSERT_EQ(problems.size(), 1u) << Fields(problems);
    EXPECT_EQ(problems[0].file, "art/forgotten.svg");
    // An unused picture breaks nothing in play, so the problem must carry the warning flag.
    EXPECT_TRUE(problems[0].warning);
}

}  // namespace
}  // namespace tw::test
