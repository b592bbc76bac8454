/*
 * Makes saves fail on purpose and watches the warning line fade in and out. A run of failures is
 * announced once, and a successful save in between makes the next failure count as new. The
 * fixture builds a small world in code: a game manager, the text tables, and a canvas with the
 * warning, whose visibility is read from the label's cross-fade alpha.
 */
#include "ui/SaveWarning.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameTestSupport.h"
#include "engine/core/EngineSetup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tw::test {
namespace {

// The test tables hold "Start" (line 0) and "Settings" (line 1): the full-device line is 0, the
// other two are 1.
class SaveWarningTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world(), options);
        gm = MakeGameManager();
        // Supplies the text tables that the warning's line numbers refer to, so it is built before
        // the warning.
        Build(R"([{"name": "LevelManager", "tag": "LevelManager", "components": [
            {"type": "SystemSettingsManager", "tAsset_ENG": "text/en.txt", "tAsset_JPN": "text/ja.txt"}]}])");
        warning = Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Warning", "components": [{"type": "UIRect"},
                {"type": "SaveWarning", "diskFullText": 0, "notAllowedText": 1, "otherText": 1,
                 "backing": "@Canvas/Warning/Backing", "label": "@Canvas/Warning/Line"}],
             "children": [
                {"name": "Backing", "components": [{"type": "UIRect"}, {"type": "Image"}]},
                {"name": "Line", "components": [{"type": "UIRect"}, {"type": "Text"},
                                                {"type": "TextLocalizer", "textID": 0}]}]}]}])")
                      ->children()[0]
                      ->GetComponent<SaveWarning>();
        line = world().FindByPath("Canvas/Warning/Line")->GetComponent<Text>();
        tw().Frames(2);
    }
    // Saving fails while a folder stands where the file goes.
    void FailSaves(bool fail) {
        // Clears what the last call left: remove takes a file or an empty folder, and a missing
        // path is no error.
        std::filesystem::remove(SavePath());
        if (fail) {
            std::filesystem::create_directory(SavePath());
        }
        gm->Save();
        tw().Frames(2);
        // Carries out a write that is still pending after the two frames, so the result is known
        // when the call returns.
        gm->WritePendingSave();
    }

    GameManager* gm = nullptr;
    SaveWarning* warning = nullptr;
    Text* line = nullptr;
};

TEST_F(SaveWarningTest, FirstFailureShowsTheLineOnceAndAFailureAfterASuccessShowsItAgain) {
    EXPECT_EQ(line->crossFadeAlpha(), 0.0f);
    FailSaves(true);
    tw().Seconds(1.0f);
    EXPECT_EQ(line->text(), "Settings\r");
    EXPECT_EQ(line->crossFadeAlpha(), 1.0f);
    // With the second already waited, this ends 2.5 s past kShownSeconds, which leaves room for
    // the fades.
    tw().Seconds(SaveWarning::kShownSeconds + 1.5f);
    EXPECT_EQ(line->crossFadeAlpha(), 0.0f);

    FailSaves(true);
    tw().Seconds(1.0f);
    EXPECT_EQ(line->crossFadeAlpha(), 0.0f) << "the same failure is told once";

    FailSaves(false);
    EXPECT_EQ(gm->saveProblemKind(), SaveProblem::None);
    FailSaves(true);
    tw().Seconds(1.0f);
    EXPECT_EQ(line->crossFadeAlpha(), 1.0f);
}

}  // namespace
}  // namespace tw::test
