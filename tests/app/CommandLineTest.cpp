/*
 * Turns word lists into command-line options and checks what comes out. Parse dresses the words up
 * as argc and argv and passes them to ParseCommandLine, which gives back the options or, on a
 * refusal, an empty optional with the reason in error. The tests then read the fields of the
 * result, or check that a refusal left a message.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "timewalk");
    // The pointers are collected after the program name is in place: inserting moves the strings,
    // which would leave earlier pointers dangling.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    return ParseCommandLine(int(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, ReadsTheOptionsOfARun) {
    std::string error;
    auto cl = Parse({"--headless", "--data-dir", "/tmp/d", "--autoplay", "--until-scene", "6", "--seed", "42",
                     "--language", "ja", "--offline", "--ads", "skip", "--size", "1600x900", "--stats"},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_TRUE(cl->autoplay);
    EXPECT_EQ(cl->untilScene, 6);
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_EQ(cl->language, "ja");
    EXPECT_TRUE(cl->offline);
    EXPECT_EQ(cl->ads, "skip");
    EXPECT_EQ(cl->width, 1600);
    EXPECT_EQ(cl->height, 900);
    EXPECT_TRUE(cl->stats);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // Some entries fail by their value, others by their company: --until-scene 6 is accepted above
    // beside --autoplay but refused alone, and --checkpoints or --items need --scene.
    const std::vector<std::vector<std::string>> bad = {
        {"--language", "fr"},
        {"--ads", "sometimes"},
        {"--size", "big"},
        {"--size", "10x10"},
        {"--seed", "-3"},
        {"--seed"},
        {"--until-scene", "6"},
        {"--snapshots", "/tmp/s"},
        {"--no-such-option"},
        {"--until-scene", "x", "--autoplay"},
        {"--scene", "four"},
        {"--checkpoints", "FirstDialogueDone"},
        {"--items", "Gel"},
        {"--scene", "4", "--items", "Gel,,Twigs"},
        {"--scene", "4", "--checkpoints", " "},
        {"--fullscreen", "--windowed"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(CommandLineTest, CheckpointJumpListsAreSplitAtCommas) {
    std::string error;
    auto cl = Parse({"--scene", "4", "--checkpoints", "FirstDialogueDone,BBRAnnaIsTapped", "--items",
                     "Gel, Info 1918 ,Dog Chew", "--dev"},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->jumpScene, 4);
    EXPECT_EQ(cl->jumpCheckpoints, (std::vector<std::string>{"FirstDialogueDone", "BBRAnnaIsTapped"}));
    // Blanks beside a comma are dropped while those inside a name stay, so " Info 1918 " becomes
    // "Info 1918".
    EXPECT_EQ(cl->jumpItems, (std::vector<std::string>{"Gel", "Info 1918", "Dog Chew"}));
    EXPECT_TRUE(cl->dev);
}

}  // namespace
}  // namespace tw
