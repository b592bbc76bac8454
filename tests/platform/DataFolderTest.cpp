#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, OverrideIsCreatedAndReturnedWithoutTrailingSeparator) {
    std::string pattern = (fs::path(TW_BINARY_DIR) / "data-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    std::string error;
    const auto folder = DataFolder::Resolve((root / "nested/save/").string(), &error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(*folder, (root / "nested/save").string());
    EXPECT_TRUE(fs::is_directory(*folder));

    std::ofstream(root / "plain-file") << "x";
    EXPECT_FALSE(DataFolder::Resolve((root / "plain-file").string(), &error));
    EXPECT_NE(error.find("plain-file"), std::string::npos) << error;
    fs::remove_all(root);
}

}  // namespace
}  // namespace tw
