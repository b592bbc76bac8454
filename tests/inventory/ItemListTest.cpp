/*
 * Checks the item catalogue from three sides: the shipped content holds the expected names, broken
 * catalogues are refused with a useful message, and item fields in content resolve to catalogue
 * entries. The shipped list comes from the content folder and the broken ones from the test data
 * folder. Lookups by name and by index must lead to the same item.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "inventory/Item.h"
#include "inventory/ItemList.h"

namespace tw {
namespace {

TEST(ItemList, CatalogueHoldsEveryComparedNameWithItsOwnIndex) {
    Resources resources(TW_CONTENT_DIR);
    Asset<ItemList> list = resources.Load<ItemList>(kItemCataloguePath);
    ASSERT_GE(list->Items.size(), 19u);
    for (const char* name :
         {"Info 1918", "Dog Chew", "Gel", "Bird Toy", "Sgt's Memories", "Acorns", "Hand Grenade",
          "Dry Leaves", "Twigs", "Wet Matches", "Piece of Metal", "Duct Tape", "Sandbags", "Shovel", "Knife",
          "Electricity", "Water", "Sgt's cigar", "Dried Matches"}) {
        ItemRef item = ItemList::FindByName(list, name);
        ASSERT_NE(item, nullptr) << name;
        // Going from name to item to itemID and back to the entry proves that the stored ID equals
        // the item's position in the list.
        EXPECT_EQ(ItemList::Entry(list, item->itemID), item) << name;
    }
}

TEST(ItemList, BrokenCatalogueNamesFileAndEntry) {
    struct Case {
        const char* file;
        const char* expected;
    };
    for (const Case& c : {Case{"inventory/items/wrong_id.json", "items[1]"},
                          Case{"inventory/items/duplicate_name.json", "used by an earlier entry"},
                          Case{"inventory/items/missing_picture.json", "missing.svg"}}) {
        Resources resources(TW_TEST_DATA_DIR);
        // The exception is caught by hand because its text is checked: it must name both the file
        // and the faulty part. Reaching the line after Load means that nothing was thrown.
        try {
            resources.Load<ItemList>(c.file);
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

TEST(ItemList, ItemFieldResolvesNameOrIndexAndReportsUnknownNames) {
    Resources resources(TW_CONTENT_DIR);
    Asset<ItemList> list = resources.Load<ItemList>(kItemCataloguePath);
    struct Case {
        Node value;
        ItemRef expected;
        bool problem;
    };
    // An absent value gives null without a complaint, while an unknown name or index gives null
    // and a problem. Names are case-sensitive, so "gel" is unknown. Index 18 is the last valid one
    // and 19 is just past it, which holds as long as the catalogue ends there.
    for (const Case& c :
         {Case{Node::MakeString("Gel"), ItemList::FindByName(list, "Gel"), false},
          Case{Node::MakeNumber(18, true), ItemList::Entry(list, 18), false}, Case{Node(), nullptr, false},
          Case{Node::MakeString("gel"), nullptr, true}, Case{Node::MakeNumber(19, true), nullptr, true}}) {
        // Each case gets its own context, since problems collect in it and would carry over to the
        // next.
        BindContext ctx(nullptr, resources, "scene.json");
        ItemRef out;
        ReadField(c.value, out, ctx);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(!ctx.problems().empty(), c.problem);
    }
}

}  // namespace
}  // namespace tw
