#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/MonoSaveTool.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "platform/SampleRecords.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MonoInteropTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(tool_.Prepare(&error)) << error;
        std::string pattern = (fs::path(TW_BINARY_DIR) / "mono-work-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        work_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    test::MonoSaveTool tool_;
    fs::path work_;
};

TEST_F(MonoInteropTest, GameReadsExactlyWhatMonoWrites) {
    for (const auto& [name, record] : test::SampleRecords()) {
        SCOPED_TRACE(name);
        const fs::path file = work_ / (name + ".dat");
        std::string error;
        ASSERT_TRUE(tool_.Write(record, file, &error)) << error;
        const NrbfReadResult read = NrbfReader::Read(ReadBytes(file));
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(read.data, record);
    }
}

TEST_F(MonoInteropTest, MonoReadsExactlyWhatTheGameWrites) {
    for (const auto& [name, record] : test::SampleRecords()) {
        SCOPED_TRACE(name);
        const fs::path file = work_ / (name + ".dat");
        std::string error;
        const auto bytes = NrbfWriter::Write(record, &error);
        ASSERT_TRUE(bytes) << error;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        GameData fromMono;
        ASSERT_TRUE(tool_.Read(file, fromMono, &error)) << error;
        EXPECT_EQ(fromMono, record);
    }
}

// Mono's own histories (cleared and shrunk collections, spare list capacity, shared strings), records
// of older or other builds of the class (a member left out, the hint written with another integer
// type) and a file of another class. The game reads each as Mono does, except what it must refuse:
// another class, and a hint beyond 32 bits (which Mono silently cuts short).
TEST_F(MonoInteropTest, GameReadsWhatMonoReadsAndRefusesTheRest) {
    std::string error;
    ASSERT_TRUE(tool_.WriteCorpus(work_, &error)) << error;
    size_t seen = 0;
    for (const auto& entry : fs::directory_iterator(work_)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const NrbfReadResult read = NrbfReader::Read(ReadBytes(entry.path()));
        ++seen;
        if (name == "other_class.dat") {
            EXPECT_FALSE(read.ok);
            EXPECT_NE(read.reason.find("not a GameManager+GameData"), std::string::npos) << read.reason;
            continue;
        }
        if (name == "hint_beyond_int32.dat") {
            EXPECT_FALSE(read.ok);
            EXPECT_NE(read.reason.find("hintID holds 5000000000"), std::string::npos) << read.reason;
            continue;
        }
        ASSERT_TRUE(read.ok) << read.reason;
        GameData fromMono;
        ASSERT_TRUE(tool_.Read(entry.path(), fromMono, &error)) << error;
        EXPECT_EQ(read.data, fromMono);
    }
    EXPECT_EQ(seen, 13u);
}

}  // namespace
}  // namespace tw
