/*
 * Runs small tap scripts against hand-built worlds and checks both the loading and the running of
 * them. WriteScript puts the text on disk, ScriptRunner::Load parses it or reports an error, and
 * Tick then advances the script one frame at a time until it yields a result code. Code 0 means
 * that the script passed and 1 that a step failed, with the reason for a failed tap on stderr.
 * What the script asks about the game itself comes from a GameProbe, which the tests fill in by
 * hand.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/EngineSetup.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// Writes the text into the build folder, replacing an earlier script of that name, and returns the
// full path. The unnamed stream closes at the end of its statement, so the text is on disk before
// a caller loads it.
std::string WriteScript(const std::string& name, const std::string& text) {
    auto path = std::filesystem::path(TW_BINARY_DIR) / name;
    std::ofstream(path) << text;
    return path.string();
}

TEST(ScriptRunnerTest, MalformedLinesAreRefusedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
        const char* says;
    };
    // Each row holds the script, the place the error must name and part of its wording. Lines are
    // counted from 1 and include comments and blanks: "# a comment", an empty line and then tap
    // gives ":3:". Values such as nan, inf and 1e400 are here because number parsers may accept
    // them or overflow to infinity, and no wait or screen position can use them.
    const Case cases[] = {
        {"wait 1\nfly away\n", ":2:", "unknown command \"fly\""},
        {"# a comment\n\ntap\n", ":3:", "wrong number of words for tap"},
        {"expect text @A \"not closed\n", ":1:", "quotation is not closed"},
        {"wait nan\n", ":1:", "wait takes a number of seconds"},
        {"wait 1\nwait inf\n", ":2:", "wait takes a number of seconds"},
        {"wait -1\n", ":1:", "wait takes a number of seconds"},
        {"wait-until no-dialogue timeout nan\n", ":1:", "timeout takes a number of seconds"},
        {"wait-until dialogue timeout 0\n", ":1:", "timeout takes a number of seconds"},
        {"wait-until scene 2.5\n", ":1:", "scene index"},
        {"wait-until time-scale slow\n", ":1:", "time-scale takes a number"},
        {"tap-screen 100 1e400\n", ":1:", "reference screen"},
        {"tap-screen -5 100\n", ":1:", "reference screen"},
    };
    for (const Case& c : cases) {
        std::string path = WriteScript("bad_script.tws", c.text);
        std::string error;
        EXPECT_FALSE(ScriptRunner::Load(path, error)) << c.text;
        // The place follows the path directly, so a fault in the second line reads as the path and
        // then ":2:".
        EXPECT_NE(error.find(path + c.where), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(ScriptRunnerTest, AFolderOrAMissingFileIsAnErrorNotAnEmptyScript) {
    const auto folder = std::filesystem::path(TW_BINARY_DIR) / "script-folder.tws";
    // Leaves an existing folder alone, so the test can run again in the same build folder.
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_FALSE(ScriptRunner::Load(folder.string(), error));
    EXPECT_NE(error.find("not a file"), std::string::npos) << error;
    EXPECT_FALSE(ScriptRunner::Load((folder / "absent.tws").string(), error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

// Interface elements a player can and cannot tap: a clear full-screen tap catcher under everything,
// a button, the same under a faded-out group, one switched off and one under a panel.
constexpr const char* kTapCanvas = R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Catcher", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                       {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "PointerArea"}]},
    {"name": "Shown", "components": [{"type": "UIRect", "anchoredPosition": [-600, 0], "sizeDelta": [200, 100]},
                                     {"type": "Image"}, {"type": "Button"}]},
    {"name": "Faded", "components": [{"type": "UIRect"}, {"type": "CanvasGroup", "alpha": 0}], "children": [
        {"name": "Button", "components": [{"type": "UIRect", "anchoredPosition": [0, 300], "sizeDelta": [200, 100]}, {"type": "Image"},
                                          {"type": "Button"}]}]},
    {"name": "Off", "active": false, "components": [{"type": "UIRect", "sizeDelta": [200, 100]}, {"type": "Image"}]},
    {"name": "Under", "components": [{"type": "UIRect", "anchoredPosition": [600, 0], "sizeDelta": [200, 100]},
                                     {"type": "Image"}, {"type": "Button"}]},
    {"name": "Panel", "components": [{"type": "UIRect", "anchoredPosition": [600, 0], "sizeDelta": [400, 400]},
                                     {"type": "Image"}]}]}])";

TEST(ScriptRunnerTest, TapFailsNamingTheElementAPlayerCouldNotTap) {
    struct Case {
        const char* path;
        const char* says;  // "" when the tap goes through
    };
    // Shown and Catcher are reachable; the other rows each fail for a different reason. Under is
    // visible and active itself, but Panel comes later among the children and spans x 400 to 800,
    // over the button's 500 to 700.
    const Case cases[] = {
        {"@Canvas/Shown", ""},
        {"@Canvas/Faded/Button", "it is not visible"},
        {"@Canvas/Off", "it is not active"},
        {"@Canvas/Under", "it is covered by Canvas/Panel"},
    };
    for (const Case& c : cases) {
        // Each row gets a new world, so a tap or a failure in one row cannot affect the next.
        test::TestWorld w;
        EngineOptions headless;
        headless.headless = true;
        w.world.AddSystem<UISystem>(w.world, headless);
        w.Build(kTapCanvas);
        // The second tap goes to the fully transparent Catcher. In the Shown row the script ends
        // with 0 only if this one goes through too, so a clear image must still count as tappable,
        // unlike an element under a group faded to 0.
        std::string path =
            WriteScript("tap_check.tws", std::string("tap ") + c.path + "\ntap @Canvas/Catcher\n");
        std::string error;
        std::optional<ScriptRunner> runner = ScriptRunner::Load(path, error);
        ASSERT_TRUE(runner) << error;
        // The runner explains a failed step on stderr. The capture is ended before the assertion
        // on done, because a failed ASSERT leaves the function at once and would leave the capture
        // open.
        testing::internal::CaptureStderr();
        std::optional<int> done;
        // Tick gives an empty optional while the script is still going. The limit of 10 frames
        // turns a script that never ends into a failed assertion instead of a hang.
        for (int frame = 0; frame < 10 && !done; ++frame) {
            done = runner->Tick(w.world, GameProbe{});
            // The world runs a frame after each Tick, which lets it act on the input before the
            // script goes on.
            w.Frames(1);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(done) << c.path;
        if (*c.says == '\0') {
            EXPECT_EQ(*done, 0) << c.path << ": " << said;
        } else {
            EXPECT_EQ(*done, 1) << c.path;
            // For the covered button the text looked for is "cannot tap @Canvas/Under: it is
            // covered by Canvas/Panel".
            EXPECT_NE(said.find(std::string("cannot tap ") + c.path + ": " + c.says), std::string::npos)
                << said;
        }
    }
}

TEST(ScriptRunnerTest, CheckpointExpectationsPassOnlyOnTheirSide) {
    struct Case {
        const char* line;
        int result;
    };
    // Both commands are tried with a recorded and an unrecorded name, so a check that passes or
    // fails regardless of the name is caught.
    const Case cases[] = {
        {"expect checkpoint Recorded", 0},
        {"expect checkpoint Missing", 1},
        {"expect no-checkpoint Missing", 0},
        {"expect no-checkpoint Recorded", 1},
    };
    GameProbe probe;
    // Stands in for the game's progress: the runner asks by name, and "Recorded" is the one
    // checkpoint that exists.
    probe.hasCheckpoint = [](const std::string& name) { return name == "Recorded"; };
    for (const Case& c : cases) {
        test::TestWorld w;
        std::string path = WriteScript("checkpoint_check.tws", std::string(c.line) + "\n");
        std::string error;
        std::optional<ScriptRunner> runner = ScriptRunner::Load(path, error);
        ASSERT_TRUE(runner) << error;
        testing::internal::CaptureStderr();
        std::optional<int> done;
        for (int frame = 0; frame < 10 && !done; ++frame) {
            done = runner->Tick(w.world, probe);
            w.Frames(1);
        }
        // Ends the capture and drops the text, which keeps the expected failures out of the test
        // log.
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(done) << c.line;
        EXPECT_EQ(*done, c.result) << c.line;
    }
}

// The view is 17.8 units wide and 10 tall about the camera at the origin.
TEST(ScriptRunnerTest, InViewIsWhereTheObjectStandsOnTheScreen) {
    struct Case {
        const char* line;
        int result;
    };
    // Half the view is 8.9 wide and 5 tall. Near at (8.5, -4.5) lies inside both limits, Beyond
    // fails on x alone with 9.2, and Above on y alone with 5.3.
    const Case cases[] = {
        {"expect in-view @Near", 0},
        {"expect in-view @Beyond", 1},
        {"expect in-view @Above", 1},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.Build(R"([{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                     "components": [{"type": "Camera", "halfHeight": 5}]},
                    {"name": "Near", "position": [8.5, -4.5, 0]},
                    {"name": "Beyond", "position": [9.2, -2.6, 0]},
                    {"name": "Above", "position": [0, 5.3, 0]}])");
        std::string path = WriteScript("in_view_check.tws", std::string(c.line) + "\n");
        std::string error;
        std::optional<ScriptRunner> runner = ScriptRunner::Load(path, error);
        ASSERT_TRUE(runner) << error;
        testing::internal::CaptureStderr();
        std::optional<int> done;
        for (int frame = 0; frame < 10 && !done; ++frame) {
            done = runner->Tick(w.world, GameProbe{});
            w.Frames(1);
        }
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(done) << c.line;
        EXPECT_EQ(*done, c.result) << c.line;
    }
}

TEST(ScriptRunnerTest, QuotedWordsKeepTheirSpaces) {
    // Each quoted name must count as one word; split at its space it would give the command one
    // word too many. The script is loaded but not run, so neither item has to exist.
    std::string path = WriteScript("quoted.tws", "select-item \"Info 1918\"\nexpect item \"Dog Chew\"\n");
    std::string error;
    EXPECT_TRUE(ScriptRunner::Load(path, error)) << error;
}

}  // namespace
}  // namespace tw
