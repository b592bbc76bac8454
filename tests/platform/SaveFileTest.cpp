/*
 * Runs the save file class against real files in a fresh folder for each fixture test, from a
 * first start through damaged files and leftovers to saves that fail or are killed. The checks
 * rest on the status that Load returns, the record it fills in and the sorted list of names left
 * in the folder. Starting files are often made by encoding a record directly and then cutting or
 * altering the bytes, so they do not depend on Save. Two tests fork a child process, because a
 * file size limit or a kill must not hit the test runner itself.
 */
#include "platform/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/NrbfWriter.h"
#include "platform/SampleRecords.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives the bytes of a record without touching the disk. The record must be one the writer
// accepts, because the result is dereferenced at once and the error text is not looked at.
std::string Encoded(const GameData& data) {
    std::string error;
    const auto bytes = NrbfWriter::Write(data, &error);
    return {bytes->begin(), bytes->end()};
}

// A small record set against TypicalRecord, so that the loaded data tells which of two saves was
// read. The two must stay different, or the recovery tests could not tell the main file from the
// leftover.
GameData OtherRecord() {
    GameData data;
    data.systemInfo = {{"sceneIndex", 12}};
    data.checkPoints = {"RC_CigarLit"};
    data.hintID = 9;
    return data;
}

class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and folder_ can only be taken from it after the call.
        std::string pattern = (fs::path(TW_BINARY_DIR) / "save-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        main_ = folder_ / SaveFile::kFileName;
    }
    void TearDown() override {
        std::error_code ec;
        // With an error_code the call reports trouble through ec instead of throwing, so a folder
        // that cannot be removed does not fail the test.
        fs::remove_all(folder_, ec);
    }

    // A directory iterator has no defined order, so the names are sorted before they are compared
    // with written-out lists. Comparing the whole list also catches a stray temporary file.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The suffix a1B2c3 gives gameInfo.dat.tmp.a1B2c3, a name that Load picks up as the remains of
    // a save.
    fs::path Leftover(const std::string& suffix) const {
        return folder_ / (std::string("gameInfo.dat.tmp.") + suffix);
    }

    fs::path folder_;
    fs::path main_;
};

TEST_F(SaveFileTest, MissingFileIsAFirstStart) {
    SaveFile file(folder_.string());
    // The record starts out filled, so the comparison with an empty one shows that Load clears
    // what the caller passed in.
    GameData data = test::TypicalRecord();
    const LoadResult result = file.Load(data);
    EXPECT_EQ(result.status, LoadResult::Status::FirstStart);
    EXPECT_EQ(data, GameData{});
    // Looking for a save must not create one.
    EXPECT_TRUE(Files().empty());
}

TEST_F(SaveFileTest, SaveReplacesTheWholeFileAndLoadRestoresIt) {
    SaveFile file(folder_.string());
    std::string error;
    ASSERT_TRUE(file.Save(test::TypicalRecord(), &error)) << error;
    // The second save goes over an existing file, and the list of files below shows that neither a
    // temporary file nor a backup stays beside it.
    ASSERT_TRUE(file.Save(OtherRecord(), &error)) << error;
    GameData data;
    EXPECT_EQ(file.Load(data).status, LoadResult::Status::Loaded);
    EXPECT_EQ(data, OtherRecord());
    EXPECT_EQ(Files(), std::vector<std::string>{"gameInfo.dat"});
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

std::vector<DamagedCase> DamagedFiles() {
    const std::string typical = Encoded(test::TypicalRecord());
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::string noise(4096, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    std::string flipped = typical;
    // XOR with a value other than zero is sure to change the byte, while the length stays the
    // same. The damage therefore shows only in the content.
    flipped[flipped.size() / 2] ^= 0x5A;
    // The truncated cases go from 10 bytes up to a record that lacks just its last byte, so a
    // reader that does not insist on the ending would be caught.
    return {
        {"Empty", ""},
        {"TruncatedHeader", typical.substr(0, 10)},
        {"TruncatedHalfway", typical.substr(0, typical.size() / 2)},
        {"TruncatedBeforeEnd", typical.substr(0, typical.size() - 1)},
        {"OtherClass", ReadText(fs::path(TW_TEST_DATA_DIR) / "platform/mono/other_class.dat")},
        {"RandomBytes", noise},
        {"FlippedByte", flipped},
    };
}

TEST_F(SaveFileTest, UnreadableFileIsKeptAsideAndTheGameStartsAfresh) {
    for (const auto& [name, bytes] : DamagedFiles()) {
        SCOPED_TRACE(name);
        // Each case needs an empty folder. A .unreadable file from the case before would push the
        // next one to a numbered name and break the check of movedAsideTo.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        WriteText(main_, bytes);
        SaveFile file(folder_.string());
        GameData data = test::TypicalRecord();
        const LoadResult result = file.Load(data);
        EXPECT_EQ(result.status, LoadResult::Status::MovedAside) << result.message;
        EXPECT_EQ(data, GameData{});
        EXPECT_NE(result.message.find(main_.string()), std::string::npos) << result.message;
        EXPECT_EQ(result.movedAsideTo, main_.string() + ".unreadable");
        // The file set aside must hold the same bytes as before, including the case with no bytes.
        EXPECT_EQ(ReadText(result.movedAsideTo), bytes);
        EXPECT_FALSE(fs::exists(main_));

        std::string error;
        // Saving has to work again after the move, and it must leave the file that was set aside
        // untouched.
        ASSERT_TRUE(file.Save(OtherRecord(), &error)) << error;
        EXPECT_EQ(file.Load(data).status, LoadResult::Status::Loaded);
        EXPECT_EQ(ReadText(result.movedAsideTo), bytes);
    }
}

// The plain name and number 1 are taken, so the third file has to go to .unreadable.2, the first
// free name.
TEST_F(SaveFileTest, EarlierUnreadableFilesAreNeverOverwritten) {
    WriteText(folder_ / "gameInfo.dat.unreadable", "first");
    WriteText(folder_ / "gameInfo.dat.unreadable.1", "second");
    WriteText(main_, "third");
    GameData data;
    const LoadResult result = SaveFile(folder_.string()).Load(data);
    EXPECT_EQ(result.movedAsideTo, main_.string() + ".unreadable.2");
    EXPECT_EQ(ReadText(folder_ / "gameInfo.dat.unreadable"), "first");
    EXPECT_EQ(ReadText(folder_ / "gameInfo.dat.unreadable.1"), "second");
    EXPECT_EQ(ReadText(folder_ / "gameInfo.dat.unreadable.2"), "third");
}

// One starting state of the folder and what Load must make of it. The names in filesAfter have to
// be sorted, since they are compared with Files().
struct LeftoverCase {
    const char* name;
    std::optional<std::string> main;  // bytes of gameInfo.dat, or none for no file
    std::string leftover;
    LoadResult::Status status;
    GameData expected;
    std::vector<std::string> filesAfter;
};

TEST_F(SaveFileTest, LeftoverTemporaryFileIsUsedOnlyWhenItReadsAndTheMainFileDoesNot) {
    const std::string typical = Encoded(test::TypicalRecord());
    const std::string other = Encoded(OtherRecord());
    // A third of the encoding is a save cut off early, which cannot be read.
    const std::string torn = other.substr(0, other.size() / 3);
    // Crosses a missing, damaged or good main file with a good or torn leftover. A good main file
    // wins even over a good leftover, and no temporary file remains in any of the cases.
    const std::vector<LeftoverCase> cases = {
        {"MainMissingLeftoverGood",
         std::nullopt,
         other,
         LoadResult::Status::Recovered,
         OtherRecord(),
         {"gameInfo.dat"}},
        {"MainDamagedLeftoverGood",
         "junk",
         other,
         LoadResult::Status::Recovered,
         OtherRecord(),
         {"gameInfo.dat", "gameInfo.dat.unreadable"}},
        {"MainGoodLeftoverGood",
         typical,
         other,
         LoadResult::Status::Loaded,
         test::TypicalRecord(),
         {"gameInfo.dat"}},
        {"MainGoodLeftoverTorn",
         typical,
         torn,
         LoadResult::Status::Loaded,
         test::TypicalRecord(),
         {"gameInfo.dat"}},
        {"MainMissingLeftoverTorn", std::nullopt, torn, LoadResult::Status::FirstStart, GameData{}, {}},
        {"MainDamagedLeftoverTorn",
         "junk",
         torn,
         LoadResult::Status::MovedAside,
         GameData{},
         {"gameInfo.dat.unreadable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        if (c.main) {
            WriteText(main_, *c.main);
        }
        WriteText(Leftover("a1B2c3"), c.leftover);
        GameData data;
        const LoadResult result = SaveFile(folder_.string()).Load(data);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_EQ(data, c.expected);
        EXPECT_EQ(Files(), c.filesAfter);
    }
}

TEST_F(SaveFileTest, NewestReadableLeftoverWins) {
    WriteText(Leftover("older1"), Encoded(test::TypicalRecord()));
    // Setting the time back an hour keeps the order of the two files clear even where the file
    // system stores coarse times.
    fs::last_write_time(Leftover("older1"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    WriteText(Leftover("newer1"), Encoded(OtherRecord()));
    GameData data;
    EXPECT_EQ(SaveFile(folder_.string()).Load(data).status, LoadResult::Status::Recovered);
    EXPECT_EQ(data, OtherRecord());
    EXPECT_EQ(Files(), std::vector<std::string>{"gameInfo.dat"});
}

TEST_F(SaveFileTest, FailedSaveKeepsThePreviousSaveAndLeavesNoTemporaryFile) {
    SaveFile file(folder_.string());
    std::string error;
    ASSERT_TRUE(file.Save(test::TypicalRecord(), &error)) << error;
    const std::string before = ReadText(main_);

    GameData unwritable;
    // The byte 0xFF never occurs in valid UTF-8, so this text cannot be encoded and the save
    // fails.
    unwritable.checkPoints = {std::string("\xFF", 1)};
    EXPECT_FALSE(file.Save(unwritable, &error));
    EXPECT_NE(error.find(main_.string()), std::string::npos) << error;

    // The storage fills up in the middle of the write: the file size limit makes write() fail.
    const pid_t child = ::fork();
    // Limits and signal handling changed in the child do not reach the parent, which can go on
    // writing files of any size.
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit bites only while the encoded record is longer than 100 bytes. Going past it
        // raises SIGXFSZ, which would end the process; with the signal ignored, write() returns an
        // error that Save has to handle.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the verdict: 0 when Save fails as expected, 1 when it claims
        // success. _exit skips the exit handlers and static destructors copied from the parent.
        std::string childError;
        ::_exit(file.Save(OtherRecord(), &childError) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED comes first so that a child ended by a signal also counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save reported success";

    EXPECT_EQ(ReadText(main_), before);
    EXPECT_EQ(Files(), std::vector<std::string>{"gameInfo.dat"});

    // Save does not create a missing folder; it fails and names the path it wanted to write.
    SaveFile nowhere((folder_ / "missing").string());
    EXPECT_FALSE(nowhere.Save(test::TypicalRecord(), &error));
    EXPECT_NE(error.find("missing/gameInfo.dat"), std::string::npos) << error;
}

// A save interrupted at any moment leaves the old or the new file, never a torn one.
TEST_F(SaveFileTest, SaveKilledAtRandomMomentsAlwaysLeavesAReadableFile) {
    // Holds each record a child may write. What is loaded later must equal one of them whole, and
    // a mixture would match none.
    const std::vector<GameData> versions = {test::TypicalRecord(), OtherRecord(),
                                            test::SampleRecords().back().data};
    SaveFile file(folder_.string());
    std::string error;
    // A complete save exists before the first kill, so FirstStart or MovedAside in a later round
    // means that a save was lost.
    ASSERT_TRUE(file.Save(versions[0], &error)) << error;
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile saver(folder_.string());
            // The loop has no way out; the child runs until the parent kills it.
            for (size_t i = 0;; ++i) {
                saver.Save(versions[i % versions.size()], nullptr);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 8000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The kill falls 0 to 8000 microseconds after the fork, so it may come before the first
        // save or within a later one. waitpid has returned by now, so no child is writing while
        // the parent loads.
        GameData data;
        const LoadResult result = SaveFile(folder_.string()).Load(data);
        ASSERT_TRUE(result.status == LoadResult::Status::Loaded ||
                    result.status == LoadResult::Status::Recovered)
            << "round " << round << ": " << result.message;
        ASSERT_TRUE(std::find(versions.begin(), versions.end(), data) != versions.end()) << "round " << round;
        // Load must also clear away the temporary file of the killed save, so that rounds do not
        // pile up leftovers.
        ASSERT_EQ(Files(), std::vector<std::string>{"gameInfo.dat"}) << "round " << round;
    }
}

// An error number outside the known groups becomes Other, and so does 0: the function is meant for
// failures and does not answer None.
TEST(SaveProblemTest, ErrorNumbersBecomeWhatThePlayerIsTold) {
    EXPECT_EQ(SaveProblemOf(ENOSPC), SaveProblem::DiskFull);
    EXPECT_EQ(SaveProblemOf(EDQUOT), SaveProblem::DiskFull);
    EXPECT_EQ(SaveProblemOf(EACCES), SaveProblem::NotAllowed);
    EXPECT_EQ(SaveProblemOf(EROFS), SaveProblem::NotAllowed);
    EXPECT_EQ(SaveProblemOf(EISDIR), SaveProblem::Other);
    EXPECT_EQ(SaveProblemOf(0), SaveProblem::Other);
}

}  // namespace
}  // namespace tw
