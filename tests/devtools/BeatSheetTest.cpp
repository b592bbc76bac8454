/*
 * Tests how the JSON of a beat sheet becomes jump targets, and which sheets are refused. Each test
 * writes its sheets into a content folder of its own and loads them through a new Resources, so a
 * load sees just what that test has written. One test reads the points of a good sheet back; the
 * other expects a ContentError for sheets that contradict themselves, use unknown names or claim
 * the same scene twice.
 */
#include "devtools/BeatSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tw::test {
namespace {

// A content folder with the real item catalogue and the sheets a test writes.
class BeatSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tw-beats-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        for (const char* folder : {"items", "art/items"}) {
            // Needed for the nested art/items: a recursive copy makes the last folder of its
            // target but not a missing parent.
            std::filesystem::create_directories(dir_ / folder);
            std::filesystem::copy(std::filesystem::path(TW_CONTENT_DIR) / folder, dir_ / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Puts the sheet where the loader looks for it. A second call with another name adds to the
    // folder, while the same name overwrites the file.
    void Sheet(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir_ / BeatSheets::kFolder);
        std::ofstream(dir_ / BeatSheets::kFolder / name) << json;
    }
    std::shared_ptr<BeatSheets> Load() {
        // The Resources lives for this call alone; the sheets returned are used after it is gone.
        Resources resources(dir_.string());
        return BeatSheets::LoadAsset(resources, BeatSheets::kFolder);
    }

    std::filesystem::path dir_;
};

TEST_F(BeatSheetTest, APoint_HoldsTheCheckpointsSoFarAndTheItemsInTheSlotsTheyTake) {
    Sheet("04.json", R"({"scene": 4, "name": "Room", "items": ["Gel", "Info 1918"], "beats": [
        {"name": "chew", "checkpoints": ["BBRDogChewIPickedup"], "gain": ["Dog Chew"]},
        {"name": "gel", "checkpoints": ["BBRGelApplied"], "lose": ["Gel"]},
        {"name": "swap", "checkpoints": ["BBRMaxBirdPickedup", "BBRMaxHasCome"], "lose": ["Dog Chew"],
         "gain": ["Bird Toy"]}]})");
    auto sheets = Load();
    const ChapterBeats* room = sheets->Find(4);
    ASSERT_NE(room, nullptr);
    // Three beats give four points: point 0 is the start, and point n is the state after n beats.
    ASSERT_EQ(room->PointCount(), 4u);
    EXPECT_EQ(room->TargetAt(0).items, (std::vector<std::string>{"Gel", "Info 1918"}));
    EXPECT_TRUE(room->TargetAt(0).checkpoints.empty());
    // The bird toy takes the first free slot, the one the gel left.
    JumpTarget last = room->TargetAt(3);
    EXPECT_EQ(last.scene, 4);
    // Dog Chew goes into slot 2, losing the Gel empties slot 0, and losing the Dog Chew empties
    // slot 2; Info 1918 stays in slot 1 throughout.
    EXPECT_EQ(last.items, (std::vector<std::string>{"Bird Toy", "Info 1918"}));
    EXPECT_EQ(last.checkpoints, (std::vector<std::string>{"BBRDogChewIPickedup", "BBRGelApplied",
                                                          "BBRMaxBirdPickedup", "BBRMaxHasCome"}));
}

TEST_F(BeatSheetTest, ASheetThatCannotBePlayed_IsRefusedNamingTheFileAndTheBeat) {
    struct Row {
        const char* sheet;
        const char* mentions;
    };
    // Each row breaks one rule, and its second string must appear in the message. The last row
    // misspells the key "beats", which has to be refused rather than read as a sheet without
    // beats.
    const std::vector<Row> rows = {
        {R"({"scene": 4, "items": [], "beats": [{"name": "x", "lose": ["Gel"]}]})", "not held"},
        {R"({"scene": 4, "items": ["Gel"], "beats": [{"name": "x", "gain": ["Gel"]}]})", "already held"},
        {R"({"scene": 4, "items": ["Gel", "Twigs", "Knife", "Water", "Shovel", "Acorns"],
             "beats": [{"name": "x", "gain": ["Sandbags"]}]})",
         "six slots"},
        {R"({"scene": 4, "beats": [{"name": "x", "checkpoints": ["NoSuchCheckpoint"]}]})",
         "NoSuchCheckpoint"},
        {R"({"scene": 4, "beats": [{"name": "x", "gain": ["Rubber Duck"]}]})", "Rubber Duck"},
        {R"({"scene": 4, "beat": []})", "beat"},
    };
    for (const Row& row : rows) {
        std::filesystem::remove_all(dir_ / BeatSheets::kFolder);
        Sheet("04_room.json", row.sheet);
        try {
            Load();
            ADD_FAILURE() << "accepted " << row.sheet;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("devtools/beats/04_room.json"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(row.mentions), std::string::npos) << e.what();
        }
    }
    // Two files for scene 4: Find(4) could give back only one of them.
    std::filesystem::remove_all(dir_ / BeatSheets::kFolder);
    Sheet("a.json", R"({"scene": 4, "beats": []})");
    Sheet("b.json", R"({"scene": 4, "beats": []})");
    EXPECT_THROW(Load(), ContentError);
}

}  // namespace
}  // namespace tw::test
