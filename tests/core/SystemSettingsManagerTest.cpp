/*
 * Checks how text tables are split into lines, how a language switch reaches the labels and the
 * save, and that volume saving copes with a scene without sliders. Enabled labels listen on the
 * static OnENG and OnJPN lists, while the chosen number is kept in the GameManager's systemInfo. A
 * label reads that number when it starts, so tests run a frame after MakeLabel before checking its
 * text.
 */
#include "core/SystemSettingsManager.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/TextLocalizer.h"
#include "engine/ui/Text.h"

namespace tw::test {
namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, SplitsAtLineFeedsOnlyAndTrimsNothing) {
    EXPECT_EQ(SystemSettingsManager::SplitLines(GetParam().text), GetParam().lines);
}

// The result has one entry more than the text has line feeds: "Start\nQuit\n" has two and gives
// three entries, the last one empty, and an empty text gives one empty entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLinesTest,
    ::testing::Values(SplitCase{"Empty", "", {""}}, SplitCase{"OneLine", "Start", {"Start"}},
                      SplitCase{"FinalLineFeedGivesEmptyEntry", "Start\nQuit\n", {"Start", "Quit", ""}},
                      SplitCase{"WindowsLineEndsKeepTheReturn", "Start\r\nQuit", {"Start\r", "Quit"}},
                      SplitCase{"SpacesKept", "  a \n\n b", {"  a ", "", " b"}}),
    [](const auto& info) { return info.param.name; });

class LanguageTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        gm = MakeGameManager();
        settings = Build(R"([{"name": "LevelManager", "tag": "LevelManager", "components": [
            {"type": "SystemSettingsManager", "tAsset_ENG": "text/en.txt", "tAsset_JPN": "text/ja.txt",
             "fontENG": "latin", "fontJPN": "cjk"}]}])")
                       ->GetComponent<SystemSettingsManager>();
    }
    Text* MakeLabel(const char* name) {
        // Text number 1 is the second line of the table, counted from 0, hence "Settings\r" or
        // "設定".
        return Build(std::string(R"([{"name": ")") + name +
                     R"(", "components": [{"type": "Text"}, {"type": "TextLocalizer", "textID": 1}]}])")
            ->GetComponent<Text>();
    }
    GameManager* gm = nullptr;
    SystemSettingsManager* settings = nullptr;
};

TEST_F(LanguageTest, Tables_KeepWindowsLineEnds) {
    // The carriage return stays part of the text, so labels compare equal only with it included.
    EXPECT_EQ(settings->engTexts, (std::vector<std::string>{"Start\r", "Settings\r", ""}));
    EXPECT_EQ(settings->jpnTexts, (std::vector<std::string>{"スタート", "設定", ""}));
}

TEST_F(LanguageTest, SwitchWithListeners_ChangesEveryEnabledLabelStoresAndSaves) {
    Text* label = MakeLabel("Label");
    tw().Frames(1);
    EXPECT_EQ(label->text(), "Settings\r");

    settings->SwitchToJPN();

    EXPECT_EQ(label->text(), "設定");
    EXPECT_EQ(label->font, "cjk");
    EXPECT_EQ(label->fontSize, 26);
    EXPECT_FLOAT_EQ(label->lineSpacing, 1.3f);
    EXPECT_EQ(gm->systemInfo.at("language"), 1);
    EXPECT_EQ(ReadSave().systemInfo.at("language"), 1);

    settings->SwitchToENG();
    EXPECT_EQ(label->text(), "Settings\r");
    EXPECT_EQ(label->fontSize, 31);
    EXPECT_FLOAT_EQ(label->lineSpacing, 1.0f);
}

TEST_F(LanguageTest, SwitchWithNoListener_StillStoresAndSaves) {
    // No label was built, so nobody listens; storing and saving must not depend on a listener.
    ASSERT_TRUE(SystemSettingsManager::OnJPN.Empty());
    settings->SwitchToJPN();
    EXPECT_EQ(gm->systemInfo.at("language"), 1);
    EXPECT_EQ(ReadSave().systemInfo.at("language"), 1);
}

TEST_F(LanguageTest, DisabledLabel_LeavesTheListsAndPicksUpTheStoredLanguageWhenItStarts) {
    Text* label = MakeLabel("Label");
    tw().Frames(1);
    label->gameObject()->SetActive(false);
    // Disabling the object takes its label off the list, so the switch below has no listener.
    EXPECT_TRUE(SystemSettingsManager::OnJPN.Empty());
    settings->SwitchToJPN();

    // Built after the switch, this label can know the language only from the stored number.
    Text* later = MakeLabel("Later");
    tw().Frames(1);
    EXPECT_EQ(later->text(), "設定");
}

TEST_F(LanguageTest, AnyLanguageOtherThanOne_ShowsEnglish) {
    // Only 1 selects Japanese; an unknown number such as 7 falls back to English.
    gm->systemInfo["language"] = 7;
    Text* label = MakeLabel("Label");
    tw().Frames(1);
    EXPECT_EQ(label->text(), "Settings\r");
}

TEST_F(LanguageTest, SceneWithoutSliders_StartsAndIgnoresVolumeSaves) {
    tw().Frames(1);
    settings->VolumeBGMSave();
    settings->VolumeSFXSave();
    // SaveExists flushes first, so neither call may even have queued a save.
    EXPECT_FALSE(SaveExists());
}

}  // namespace
}  // namespace tw::test
