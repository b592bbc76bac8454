// The content check reports a clip track that names a part its animator's object lacks, once per
// clip and path, and lets tracks of the object itself and of parts it has pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/SceneBuilder.h"

namespace tw::test {
namespace {

// Each test writes a small content folder of its own, and Check builds the given objects as a
// scene from it and returns what the one content check under test reports.
class AnimatorContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the cases of this file side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("tw-animated-parts-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left under the same name.
        std::filesystem::remove_all(dir_);
        // The index names the scene file that Check writes later, before it creates the world.
        Write("scenes/index.json",
              R"({"scenes": [{"index": 0, "name": "Fixture", "file": "fixture.json"}]})");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Creates missing parent folders first. The stream is a temporary, so the file is flushed and
    // closed by the end of the statement and can be read straight away.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir_ / path).parent_path());
        std::ofstream(dir_ / path) << text;
    }

    // Takes the JSON array of the scene's objects. Clips and controllers those objects refer to
    // must be written before this call, because the world reads them from the folder while the
    // objects are built.
    std::vector<ContentProblem> Check(const std::string& objectsJson) {
        Write("scenes/fixture.json", "{\"objects\": " + objectsJson + "}");
        World world(WorldConfig{dir_.string(), 1});
        const std::string file = "scenes/fixture.json";
        Node doc = world.resources().ReadNode(file);
        BuildObjects(world, std::make_shared<const Node>(*doc.Find("objects")), file, nullptr);
        std::vector<ContentProblem> problems;
        for (const ContentCheck& check : ContentChecks()) {
            // The name must equal the registered one exactly, since a check that is not found
            // leaves the list empty, just like a scene without problems.
            if (check.name == "animated parts every animator has") {
                check.scene(world, file, problems);
            }
        }
        return problems;
    }

    std::filesystem::path dir_;
};

// The empty path means the figure itself and Torso/ArmR exists, so both pass. Torso/Hand is
// missing; two tracks name it and two states play the clip, yet one problem is expected.
TEST_F(AnimatorContentCheckTest, ATrackForAPartTheFigureLacks_IsReportedOncePerClip) {
    Write("walk.anim.json", R"({"length": 1, "tracks": [
        {"path": "", "property": "position.x", "keys": [[0, 0]]},
        {"path": "Torso/ArmR", "property": "rotation", "keys": [[0, 0], [1, 20]]},
        {"path": "Torso/Hand", "property": "rotation", "keys": [[0, 0]]},
        {"path": "Torso/Hand", "property": "alpha", "keys": [[0, 1]]}]})");
    Write("figure.controller.json", R"({"parameters": [{"name": "walk", "type": "Bool"}], "layers": [
        {"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "clip": null},
         {"name": "Walk", "clip": "walk.anim.json"}, {"name": "Again", "clip": "walk.anim.json"}],
         "transitions": []}]})");
    auto problems = Check(R"([{"name": "Figure",
        "components": [{"type": "Animator", "controller": "figure.controller.json"}],
        "children": [{"name": "Torso", "children": [{"name": "ArmR"}]}]}])");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].objectPath, "Figure");
    EXPECT_NE(problems[0].message.find("\"Torso/Hand\""), std::string::npos) << problems[0].message;
    EXPECT_NE(problems[0].message.find("walk.anim.json"), std::string::npos) << problems[0].message;
}

TEST_F(AnimatorContentCheckTest, AnInactivePartStillCounts) {
    Write("wag.anim.json", R"({"length": 1, "tracks": [
        {"path": "Body/Tail", "property": "rotation", "keys": [[0, 0]]}]})");
    Write("dog.controller.json", R"({"parameters": [], "layers": [{"name": "Base", "defaultState": "Wag",
        "states": [{"name": "Wag", "clip": "wag.anim.json"}], "transitions": []}]})");
    // Both the dog and its tail are inactive. The part is there in the tree, so the track counts
    // as having its target.
    auto problems = Check(R"([{"name": "Dog", "active": false,
        "components": [{"type": "Animator", "controller": "dog.controller.json"}],
        "children": [{"name": "Body", "children": [{"name": "Tail", "active": false}]}]}])");
    EXPECT_TRUE(problems.empty());
}

}  // namespace
}  // namespace tw::test
