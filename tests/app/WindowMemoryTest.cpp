/*
 * Decides how the window opens from two sources, the command line of this run and the placement
 * remembered from the last. Each row is parsed by ParseCommandLine, then WindowMemory::Choose
 * writes the outcome into fresh EngineOptions, which are compared field by field.
 */
#include "app/WindowMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

TEST(WindowMemoryTest, TheCommandLineChoosesForThisRunAndTheRestIsAsTheWindowWasLeft) {
    const WindowPlacement leftFull{1600, 900, true, false};
    const WindowPlacement leftMaximised{1600, 900, false, true};
    struct Case {
        std::vector<std::string> args;
        std::optional<WindowPlacement> remembered;
        WindowPlacement opens;
    };
    // With nothing remembered the window is 1280x720. A --size also drops the remembered full
    // screen, whereas --fullscreen and --windowed change that one flag and keep the remembered
    // 1600x900 and maximised state.
    const Case cases[] = {
        {{}, std::nullopt, {1280, 720, false, false}},
        {{}, leftFull, leftFull},
        {{}, leftMaximised, leftMaximised},
        {{"--size", "1024x768"}, leftFull, {1024, 768, false, false}},
        {{"--size", "1024x768", "--fullscreen"}, std::nullopt, {1024, 768, true, false}},
        {{"--fullscreen"}, leftMaximised, {1600, 900, true, true}},
        {{"--windowed"}, leftFull, {1600, 900, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("timewalk")};
        for (const std::string& a : c.args) {
            // The parser takes char pointers but must not write through them: they point into the
            // constant cases, and the program name is a literal.
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        std::string error;
        std::optional<CommandLine> cl = ParseCommandLine(int(argv.size()), argv.data(), error);
        ASSERT_TRUE(cl) << error;
        EngineOptions options;
        WindowMemory::Choose(*cl, c.remembered, options);
        const std::string what = c.args.empty() ? "no options" : c.args[0];
        EXPECT_EQ(options.windowWidth, c.opens.width) << what;
        EXPECT_EQ(options.windowHeight, c.opens.height) << what;
        EXPECT_EQ(options.fullscreen, c.opens.fullscreen) << what;
        EXPECT_EQ(options.maximized, c.opens.maximized) << what;
    }
}

}  // namespace
}  // namespace tw
