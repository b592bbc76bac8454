/*
 * Passes the shared sample records through NrbfWriter and straight back through NrbfReader,
 * without needing Mono, and expects equal data. A separate test gives the writer records it must
 * refuse with a message.
 */
#include <gtest/gtest.h>

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "platform/SampleRecords.h"

namespace tw {
namespace {

class NrbfRoundTripTest : public testing::TestWithParam<test::NamedRecord> {};

TEST_P(NrbfRoundTripTest, ReadsBackExactlyWhatWasWritten) {
    const GameData& written = GetParam().data;
    std::string error;
    const auto bytes = NrbfWriter::Write(written, &error);
    ASSERT_TRUE(bytes) << error;
    const NrbfReadResult read = NrbfReader::Read(*bytes);
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(read.data, written);
    EXPECT_EQ(read.data.checkPoints, written.checkPoints);
    EXPECT_EQ(read.data.scenesUnlocked, written.scenesUnlocked);
}

// The record names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Records, NrbfRoundTripTest, testing::ValuesIn(test::SampleRecords()),
                         [](const auto& info) { return info.param.name; });

TEST(NrbfWriterTest, RefusesRecordsItCouldNotReadBack) {
    GameData badText;
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue one, so the text is
    // malformed.
    badText.checkPoints = {"ok", std::string("\xC3\x28", 2)};
    GameData tooLong;
    tooLong.scenesUnlocked.assign(70000, 2);
    GameData tooMuchText;
    // No single text is long here; together they come to 5 million characters.
    tooMuchText.checkPoints.assign(5000, std::string(1000, 'c'));
    for (const GameData& data : {badText, tooLong, tooMuchText}) {
        std::string error;
        EXPECT_FALSE(NrbfWriter::Write(data, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tw
