/*
 * Covers storing the window placement as JSON and reading it back, including files that are broken
 * as a whole or in one value. Each test works in its own temporary folder and looks at both the
 * placement returned and the text of the problems reported.
 */
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tw {
namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name of the running test keeps the folders of different tests apart.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("tw-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run that was cut short may have left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void Write(const std::string& text) { std::ofstream(folder_ / WindowSettings::kFileName) << text; }
    // Each call makes a new object, so a placement read back has to come from the file and not
    // from memory.
    WindowSettings file() const { return WindowSettings(folder_.string()); }

    std::filesystem::path folder_;
};

TEST_F(WindowSettingsTest, StoresAndReadsBackThePlacementBesideTheSave) {
    std::string problems;
    EXPECT_FALSE(file().Load(&problems)) << "nothing remembered on a first start";
    EXPECT_TRUE(problems.empty());
    std::string error;
    ASSERT_TRUE(file().Store({1600, 900, true, false}, &error)) << error;
    std::optional<WindowPlacement> back = file().Load(&problems);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 1600);
    EXPECT_EQ(back->height, 900);
    EXPECT_TRUE(back->fullscreen);
    EXPECT_FALSE(back->maximized);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(file().Path(), (folder_ / "window.json").string());
}

TEST_F(WindowSettingsTest, DamagedFileOrValuesAreReportedByNameAndTheDefaultsStandIn) {
    struct Case {
        const char* text;
        const char* reported;
        bool usable;
        int width;  // when usable
    };
    // The first two texts are useless as a whole and give no placement. In the others just the bad
    // member falls back: a width of 99999 becomes 1280 while the height stays 900.
    const Case cases[] = {
        {"{\"width\": 1600, ", "cannot be read", false, 0},
        {"[1600, 900]", "expected an object", false, 0},
        {"{\"width\": 99999, \"height\": 900}", "\"width\" must be a whole number from 320", true, 1280},
        {"{\"width\": 1600.5, \"height\": 900}", "\"width\"", true, 1280},
        {"{\"width\": 1600, \"height\": 900, \"fullscreen\": \"yes\"}",
         "\"fullscreen\" must be true or false", true, 1600},
    };
    for (const Case& c : cases) {
        Write(c.text);
        std::string problems;
        std::optional<WindowPlacement> placement = file().Load(&problems);
        EXPECT_NE(problems.find(file().Path()), std::string::npos) << c.text;
        EXPECT_NE(problems.find(c.reported), std::string::npos) << c.text << ": " << problems;
        EXPECT_EQ(placement.has_value(), c.usable) << c.text;
        if (placement) {
            EXPECT_EQ(placement->width, c.width) << c.text << ": a bad member takes its default";
            EXPECT_EQ(placement->height, 900) << c.text << ": the good ones are kept";
            // In the last case the text "yes" is refused rather than taken as true, so fullscreen
            // keeps its default.
            EXPECT_FALSE(placement->fullscreen);
        }
    }
}

}  // namespace
}  // namespace tw
