/*
 * Checks that the writer leaves the newest record on disk, reports failure and recovery, and
 * finishes waiting work when it is destroyed. Records go in through Submit, and Flush comes before
 * the count, the outcome or the file is looked at. The result is read back through a separate
 * SaveFile on the same folder.
 */
#include "platform/SaveWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Each n gives a different record: Step(2) has hintID 2 and the checkpoints Step0 and Step1.
GameData Step(int n) {
    GameData data;
    data.systemInfo = {{"sceneIndex", 3}};
    data.hintID = n;
    for (int i = 0; i < n; ++i) {
        data.checkPoints.push_back("Step" + std::to_string(i));
    }
    return data;
}

class SaveWriterTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(TW_BINARY_DIR) / "save-writer-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    GameData Read() const {
        GameData data;
        SaveFile(folder_.string()).Load(data);
        return data;
    }

    fs::path folder_;
};

TEST_F(SaveWriterTest, RecordsHandedOverQuickly_EndWithTheNewestOnDiskAndNoLeftovers) {
    SaveWriter writer(folder_.string());
    writer.SetFlushToDisk(false);
    for (int n = 1; n <= 200; ++n) {
        writer.Submit(Step(n));
    }
    writer.Flush();
    EXPECT_EQ(Read(), Step(200));
    // The exact count depends on timing, since a newer record may replace one that is still
    // waiting.
    EXPECT_GE(writer.written(), 1u);
    EXPECT_LE(writer.written(), 200u);
    std::optional<SaveWriter::Outcome> outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->problem, SaveProblem::None);
    // An outcome is handed over once; asking again gives nothing until another write has ended.
    EXPECT_EQ(writer.TakeOutcome(), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SaveWriterTest, FailedWrite_IsReportedWithTheFileAndTheNextSuccessClearsIt) {
    SaveWriter writer(folder_.string());
    writer.Submit(Step(1));
    writer.Flush();
    fs::remove(folder_ / SaveFile::kFileName);
    // A directory under the save's name makes the write fail, because a file cannot take its
    // place.
    fs::create_directory(folder_ / SaveFile::kFileName);

    writer.Submit(Step(2));
    writer.Flush();
    std::optional<SaveWriter::Outcome> outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_NE(outcome->problem, SaveProblem::None);
    EXPECT_NE(outcome->message.find((folder_ / SaveFile::kFileName).string()), std::string::npos)
        << outcome->message;
    // The failed write is not counted.
    EXPECT_EQ(writer.written(), 1u);

    fs::remove(folder_ / SaveFile::kFileName);
    writer.Submit(Step(3));
    writer.Flush();
    outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->problem, SaveProblem::None);
    EXPECT_EQ(outcome->message, "");
    EXPECT_EQ(Read(), Step(3));
}

TEST_F(SaveWriterTest, Destructor_WritesWhatIsStillWaiting) {
    {
        SaveWriter writer(folder_.string());
        // There is no Flush here, so the destructor at the end of the block has to write the
        // record.
        writer.Submit(Step(4));
    }
    EXPECT_EQ(Read(), Step(4));
}

}  // namespace
}  // namespace tw
