/*
 * Feeds NrbfReader files that Mono wrote, whole, patched, cut short or randomly damaged, and also
 * records built by hand. MonoFile loads the bytes, Patched swaps a byte pattern, and Read answers
 * with ok, the data and a reason. Accepted files are compared with an expected record, often
 * test::TypicalRecord, and refused ones by a piece of their reason, so rewording a message in the
 * reader can break tests here. The last tests also use NrbfWriter, to make input and to check what
 * was read.
 */
#include "platform/NrbfReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/NrbfWriter.h"
#include "platform/SampleRecords.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error here. The stream buffer
// iterators take raw bytes, so whitespace is kept.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> MonoFile(const char* name) {
    return ReadBytes(fs::path(TW_TEST_DATA_DIR) / "platform/mono" / name);
}

// Spaces only group the digits and must fall between pairs: "0a 0b" and "0a0b" both give the bytes
// 10 and 11.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

std::vector<uint8_t> Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// Replaces every occurrence of `from`; a pattern that no longer matches fails the test.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, const std::vector<uint8_t>& from,
                             const std::vector<uint8_t>& to) {
    size_t count = 0;
    // The search goes on behind the inserted bytes, so a replacement that contains the pattern is
    // not replaced again. Erase and insert invalidate iterators, which is why each result is
    // stored back in it.
    for (auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end()); it != bytes.end();
         it = std::search(it + static_cast<ptrdiff_t>(to.size()), bytes.end(), from.begin(), from.end())) {
        it = bytes.erase(it, it + static_cast<ptrdiff_t>(from.size()));
        it = bytes.insert(it, to.begin(), to.end());
        ++count;
    }
    EXPECT_GT(count, 0u) << "pattern not found";
    return bytes;
}

TEST(NrbfReaderTest, ReadsMonoFileExactly) {
    const NrbfReadResult read = NrbfReader::Read(MonoFile("typical.dat"));
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(read.data, test::TypicalRecord());
}

// Mono and .NET Framework differ in the comparer they name; any comparer is accepted.
TEST(NrbfReaderTest, AcceptsAnyComparerName) {
    // Both names have 25 characters, so the length stored in front of the string still holds after
    // the swap.
    const auto bytes = Patched(MonoFile("typical.dat"), Text("GenericEqualityComparer`1"),
                               Text("OrdinalEqualityComparer`1"));
    const NrbfReadResult read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(read.data, test::TypicalRecord());
}

// One edit of typical.dat and the refusal it must cause. Numbers in the patterns are
// little-endian: SizeBeyondItems turns 03000000 into 05000000, and the reader complains of a size
// of 5 against 4 slots.
struct RefusalCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Patched replaces every match, so the pattern needs enough neighbouring bytes to hit only the
    // intended place.
    const char* from;  // hex bytes of Mono's typical.dat to replace
    const char* to;
    const char* reason;
};

class NrbfRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(NrbfRefusalTest, RefusesWithAClearReason) {
    const RefusalCase& c = GetParam();
    const auto bytes = Patched(MonoFile("typical.dat"), FromHex(c.from), FromHex(c.to));
    const NrbfReadResult read = NrbfReader::Read(bytes);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    // A refusal must leave a default record, so that a caller cannot pick up half-read data.
    EXPECT_EQ(read.data, GameData{});
}

// What Mono itself would choke on or misread, and what breaks the shape of the record.
INSTANTIATE_TEST_SUITE_P(
    PatchedMonoFiles, NrbfRefusalTest,
    testing::Values(
        RefusalCase{"EntriesWithHashSizeZero", "02000000 0908000000 03000000 0909000000",
                    "02000000 0908000000 00000000 0909000000", "systemInfo has entries but a HashSize of 0"},
        RefusalCase{"DuplicateKeys", "01 e7ffffff e8ffffff 0b000000", "01 e7ffffff e8ffffff 03000000",
                    "inventory holds the key 3 twice"},
        RefusalCase{"SizeBeyondItems", "090f000000 03000000 03000000", "090f000000 05000000 03000000",
                    "checkPoints._size 5 does not fit the 4 slots of _items"},
        RefusalCase{"NullEntryWithinSize", "090f000000 03000000 03000000", "090f000000 04000000 03000000",
                    "checkPoints entry 3 is null"},
        RefusalCase{"ListOfAnotherType", "4c6973746031 5b5b 53797374656d2e496e743332",
                    "4c6973746031 5b5b 53797374656d2e496e743136",
                    "scenesUnlocked is a System.Collections.Generic.List`1"},
        RefusalCase{"ListPointingAtItself", "090e000000 06000000", "0906000000 06000000",
                    "scenesUnlocked._items is not an array of System.Int32"},
        RefusalCase{"DanglingReference", "0907000000 04000000", "0963000000 04000000",
                    "checkPoints refers to object 99, which the file does not hold"},
        RefusalCase{"UnexpectedRecord", "0a0b", "0a15", "a record of type 21"},
        RefusalCase{"FormatVersion", "ffffffff 01000000 00000000", "ffffffff 02000000 00000000",
                    "version 2.0"},
        RefusalCase{"HugeArray", "0f 0e000000 08000000", "0f 0e000000 ffffff7f", "array length 2147483647"},
        RefusalCase{"StringPastTheEnd", "06 1a000000 0c", "06 1a000000 ff7f",
                    "runs past the end of the file"}),
    [](const auto& info) { return info.param.name; });

// Records of older or other builds of the class, written by Mono: a member left out reads as its
// first-start value, an unknown member is passed over, a hint of another integer type converts when
// it fits in 32 bits.
TEST(NrbfReaderTest, ReadsOlderAndWiderRecordsAsTheRuntimeDoes) {
    // Both expected records start from what typical.dat holds and lose one member: hintID goes
    // from 4 to 0, inventory from two entries to none.
    GameData withoutHint = test::TypicalRecord();
    withoutHint.hintID = 0;
    GameData withoutInventory = test::TypicalRecord();
    withoutInventory.inventory.clear();
    const std::pair<std::vector<uint8_t>, GameData> cases[] = {
        {MonoFile("older_without_hint.dat"), withoutHint},
        {MonoFile("older_without_inventory.dat"), withoutInventory},
        {MonoFile("hint_as_int64.dat"), test::TypicalRecord()},
        {MonoFile("hint_as_int16.dat"), test::TypicalRecord()},
        {MonoFile("hint_as_byte.dat"), test::TypicalRecord()},
        {Patched(MonoFile("typical.dat"), FromHex("06 68696e744944"), FromHex("06 68696e745858")),
         withoutHint},
    };
    for (const auto& [bytes, expected] : cases) {
        const NrbfReadResult read = NrbfReader::Read(bytes);
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(read.data, expected);
    }
    // 5000000000 is above the largest 32-bit integer, 2147483647. Keeping just the low 32 bits
    // would give 705032704, a wrong hint that looks valid, so the reader must refuse.
    const NrbfReadResult beyond = NrbfReader::Read(MonoFile("hint_beyond_int32.dat"));
    EXPECT_FALSE(beyond.ok);
    EXPECT_NE(beyond.reason.find("hintID holds 5000000000, which does not fit a 32-bit integer"),
              std::string::npos)
        << beyond.reason;
}

TEST(NrbfReaderTest, RefusesAnotherClass) {
    const NrbfReadResult read = NrbfReader::Read(MonoFile("other_class.dat"));
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.reason.find("not a GameManager+GameData"), std::string::npos) << read.reason;
}

TEST(NrbfReaderTest, RefusesEveryTruncation) {
    const auto bytes = MonoFile("typical.dat");
    // Runs from the empty file to one byte short of the whole, so losing no more than the end
    // record must be noticed too.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const NrbfReadResult read = NrbfReader::Read(std::span(bytes).first(length));
        ASSERT_FALSE(read.ok) << "accepted the first " << length << " bytes";
        ASSERT_FALSE(read.reason.empty());
    }
}

// Builds 10000 records, each the only member of the one before. A reader that recursed through
// them without a depth limit could exhaust the stack, so the refusal has to come from a limit.
TEST(NrbfReaderTest, RefusesDeepNestingWithoutRecursingForever) {
    std::vector<uint8_t> bytes = FromHex("00 01000000 ffffffff 01000000 00000000");
    for (int32_t id = 1; id <= 10000; ++id) {
        // A system class with one untyped member, holding the next one.
        const auto record = FromHex("02 00000000 01 61 01000000 01 6d");
        bytes.insert(bytes.end(), record.begin(), record.end());
        // The record is 13 bytes long and its id starts at the second, which is 12 from the end.
        // Each object needs its own id, and memcpy writes it in the byte order of the machine,
        // which must be little-endian as in the format.
        std::memcpy(&bytes[bytes.size() - 12], &id, 4);
    }
    // A null fills the member of the innermost record, and the end record follows, so the nesting
    // is the only thing to refuse.
    bytes.push_back(0x0A);
    bytes.push_back(0x0B);
    const NrbfReadResult read = NrbfReader::Read(bytes);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.reason.find("nested more than"), std::string::npos) << read.reason;
}

// One long string named thousands of times by reference would otherwise become thousands of copies.
TEST(NrbfReaderTest, RefusesTextsMultipliedByReference) {
    // The finished file names 4000 entries of 2000 characters, 8 million in all, yet grows by only
    // about 20 kB. A limit on file size alone would not stop it.
    GameData record;
    record.checkPoints = {std::string(2000, 'r')};
    std::string error;
    const auto written = NrbfWriter::Write(record, &error);
    ASSERT_TRUE(written) << error;
    // The file ends in the list's items: 0x11, id, length 1, then 0x06, string id, 2000 as two
    // bytes, the text, and the end record. Grow it to 4000 entries that all name that string.
    std::vector<uint8_t> bytes = *written;
    // Counts back over the end record, the text, its two length bytes, the string id, the 0x06,
    // the array length, the array id and the 0x11: 2017 bytes in all.
    const size_t arrayAt = bytes.size() - 1 - 2000 - 2 - 4 - 1 - 4 - 4 - 1;
    // Stops the test if the writer's layout changes, since the fixed offsets below would then
    // point at the wrong bytes.
    ASSERT_EQ(bytes[arrayAt], 0x11);
    const std::vector<uint8_t> itemsId(bytes.begin() + arrayAt + 1, bytes.begin() + arrayAt + 5);
    // The string record starts 9 bytes into the array, after the 0x11, the id and the length, so
    // its id takes up offsets 10 to 13.
    const std::vector<uint8_t> stringId(bytes.begin() + arrayAt + 10, bytes.begin() + arrayAt + 14);
    const int32_t count = 4000;
    std::memcpy(&bytes[arrayAt + 5], &count, 4);
    // The end record has to come last, so it is taken off here and put back after the 3999 added
    // references.
    bytes.pop_back();
    for (int i = 1; i < count; ++i) {
        bytes.push_back(0x09);
        bytes.insert(bytes.end(), stringId.begin(), stringId.end());
    }
    bytes.push_back(0x0B);
    // The list holds a reference to its array, 0x09 and the id, followed by its own size. That
    // size must grow as well, or only the first of the 4000 slots would count as an entry.
    std::vector<uint8_t> sizeFrom = {0x09}, sizeTo = {0x09};
    for (auto* pattern : {&sizeFrom, &sizeTo}) {
        pattern->insert(pattern->end(), itemsId.begin(), itemsId.end());
    }
    // 4000 is 0x0FA0, which is a00f0000 in little-endian order.
    const auto one = FromHex("01000000"), grown = FromHex("a00f0000");
    sizeFrom.insert(sizeFrom.end(), one.begin(), one.end());
    sizeTo.insert(sizeTo.end(), grown.begin(), grown.end());
    bytes = Patched(bytes, sizeFrom, sizeTo);
    const NrbfReadResult read = NrbfReader::Read(bytes);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.reason.find("texts come to more than"), std::string::npos) << read.reason;
}

// Any damage either is refused or reads as a record that survives the writer unchanged; never a crash.
TEST(NrbfReaderTest, DamagedBytesAreRefusedOrReadConsistently) {
    std::vector<std::vector<uint8_t>> inputs;
    for (const auto& entry : fs::directory_iterator(fs::path(TW_TEST_DATA_DIR) / "platform/regressions")) {
        inputs.push_back(ReadBytes(entry.path()));
    }
    // A fixed seed gives the same inputs on each run, so a failure can be repeated. Adding or
    // moving a call to random() changes all the inputs after it.
    std::mt19937 random(3);
    const auto typical = MonoFile("typical.dat");
    for (int i = 0; i < 3000; ++i) {
        auto mutated = typical;
        // Changes one to four bytes. A new value may equal the old one, so some inputs can remain
        // intact and must be allowed to read well.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
            mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
        }
        inputs.push_back(std::move(mutated));
    }
    for (int i = 0; i < 300; ++i) {
        // Noise has 0 to 2047 bytes, so an empty input may occur.
        std::vector<uint8_t> noise(random() % 2048);
        for (auto& b : noise) {
            b = static_cast<uint8_t>(random());
        }
        inputs.push_back(std::move(noise));
    }
    for (const auto& input : inputs) {
        const NrbfReadResult read = NrbfReader::Read(input);
        if (!read.ok) {
            ASSERT_FALSE(read.reason.empty());
            continue;
        }
        std::string error;
        // The writer has to accept whatever the reader accepts, so a limit tightened in only one
        // of them can fail here.
        const auto written = NrbfWriter::Write(read.data, &error);
        ASSERT_TRUE(written) << error;
        const NrbfReadResult again = NrbfReader::Read(*written);
        ASSERT_TRUE(again.ok) << again.reason;
        ASSERT_EQ(again.data, read.data);
    }
}

}  // namespace
}  // namespace tw
