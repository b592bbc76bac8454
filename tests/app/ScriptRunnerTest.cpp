#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tw {
namespace {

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
    const Case cases[] = {
        {"wait 1\nfly away\n", ":2:", "unknown command \"fly\""},
        {"# a comment\n\ntap\n", ":3:", "wrong number of words for tap"},
        {"expect text @A \"not closed\n", ":1:", "quotation is not closed"},
    };
    for (const Case& c : cases) {
        std::string path = WriteScript("bad_script.tws", c.text);
        std::string error;
        EXPECT_FALSE(ScriptRunner::Load(path, error)) << c.text;
        EXPECT_NE(error.find(path + c.where), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(ScriptRunnerTest, QuotedWordsKeepTheirSpaces) {
    std::string path = WriteScript("quoted.tws", "select-item \"Info 1918\"\nexpect item \"Dog Chew\"\n");
    std::string error;
    EXPECT_TRUE(ScriptRunner::Load(path, error)) << error;
}

}  // namespace
}  // namespace tw
