/*
 * Tests how the save folder is found or created, and how a lock keeps two copies of the game out
 * of one folder. Each fixture test works in a fresh temporary folder that is removed afterwards.
 * Refusals are judged by their message as well as by the missing result, because the text must
 * give the real cause. The read-only case runs in a child process that reports back through a
 * pipe.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/DataFolderLock.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds
        // the real path.
        std::string pattern = (fs::path(TW_BINARY_DIR) / "data-folder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(DataFolderTest, OverrideIsCreatedAndReturnedWithoutTrailingSeparator) {
    std::string error;
    // Neither nested nor save exists yet, so the missing parent has to be created as well.
    const auto folder = DataFolder::Resolve((root_ / "nested/save/").string(), &error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(*folder, (root_ / "nested/save").string());
    EXPECT_TRUE(fs::is_directory(*folder));
}

TEST_F(DataFolderTest, RefusalNamesTheRealReason) {
    std::ofstream(root_ / "plain-file") << "x";
    std::string error;
    EXPECT_FALSE(DataFolder::Resolve((root_ / "plain-file").string(), &error));
    EXPECT_NE(error.find("plain-file exists but is not a folder"), std::string::npos) << error;
    // The obstacle is now a parent of the wanted folder; the message must name that file, not the
    // path that was asked for.
    EXPECT_FALSE(DataFolder::Resolve((root_ / "plain-file/save").string(), &error));
    EXPECT_NE(error.find("plain-file exists but is not a folder"), std::string::npos) << error;
}

// A read-only parent, seen by an ordinary user (permissions do not bind the superuser, so a test run
// as root asks as the user "nobody", in a child process).
TEST(DataFolderReadOnlyTest, ReadOnlyParentSaysSo) {
    std::string pattern = (fs::temp_directory_path() / "data-folder-ro-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path locked = fs::path(pattern) / "locked";
    fs::create_directory(locked);
    // mkdtemp makes a folder that only its owner can enter; it is opened up so that the child, as
    // another user, can reach the locked folder inside.
    fs::permissions(pattern, fs::perms::all);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        // The group is changed first, because after giving up the superuser's ID the process may
        // no longer change it. Exit code 3 keeps this failure apart from a folder that was made,
        // which gives 1.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        std::string error;
        const bool made = DataFolder::Resolve((locked / "save").string(), &error).has_value();
        // The text goes through the pipe because the child's memory is its own. The child then
        // leaves by _exit, which skips the exit handlers and test reporting it inherited.
        [[maybe_unused]] ssize_t written = ::write(channel[1], error.data(), error.size());
        ::_exit(made ? 1 : 0);
    }
    ::close(channel[1]);
    std::string error;
    char buffer[512];
    // Reading ends only when every write end is closed, which is why the parent closed its own
    // copy first. Longer messages arrive in several pieces.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        error.append(buffer, static_cast<size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Write access is given back so that the folder can be deleted, and this happens before the
    // assertions, since a failing ASSERT would leave the test early.
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove_all(pattern);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << "the folder was made, or the child could not become an ordinary user";
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_NE(error.find("the folder " + locked.string() + " does not let the game write in it"),
              std::string::npos)
        << error;
}

TEST_F(DataFolderTest, SecondCopyOnTheSameFolderFindsItHeldUntilTheFirstLetsGo) {
    std::string message;
    {
        // Both locks live in one process, so the second must be refused even there. Leaving the
        // block destroys them, which frees the folder for the third attempt.
        DataFolderLock first = DataFolderLock::Acquire(root_.string(), &message);
        ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::Locked) << message;
        DataFolderLock second = DataFolderLock::Acquire(root_.string(), &message);
        EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::HeldElsewhere);
        EXPECT_NE(message.find("already running"), std::string::npos) << message;
    }
    DataFolderLock again = DataFolderLock::Acquire(root_.string(), &message);
    EXPECT_EQ(again.outcome(), DataFolderLock::Outcome::Locked) << message;
}

}  // namespace
}  // namespace tw
