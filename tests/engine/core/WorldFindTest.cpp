#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace tw {
namespace {

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* o : objects) {
        out.push_back(o->name());
    }
    return out;
}

TEST(WorldFindTest, ByTag_FirstInTreeOrder_AsObjectsAreRetaggedMovedSwitchedAndRemoved) {
    test::TestWorld tw;
    auto roots = tw.Build(R"([
        {"name": "A", "children": [{"name": "A1", "tag": "T"}, {"name": "A2", "tag": "T", "active": false}]},
        {"name": "B", "tag": "T"},
        {"name": "C", "tag": "Other"}
    ])");
    World& w = tw.world;
    EXPECT_EQ(w.FindWithTag("T")->name(), "A1");
    EXPECT_EQ(Names(w.FindAllWithTag("T")), (std::vector<std::string>{"A1", "B"}));
    EXPECT_EQ(Names(w.FindAllWithTag("T", true)), (std::vector<std::string>{"A1", "A2", "B"}));

    w.FindByPath("A/A1")->SetTag("Other");
    roots[2]->SetTag("T");
    EXPECT_EQ(Names(w.FindAllWithTag("T")), (std::vector<std::string>{"B", "C"}));
    // B moves under C: C comes first, then its child B.
    roots[1]->SetParent(roots[2]);
    EXPECT_EQ(Names(w.FindAllWithTag("T")), (std::vector<std::string>{"C", "B"}));
    roots[2]->SetActive(false);
    EXPECT_EQ(w.FindWithTag("T"), nullptr);
    roots[2]->SetActive(true);
    roots[2]->Destroy();
    EXPECT_EQ(w.FindWithTag("T"), nullptr) << "a removed object cannot be found";
    tw.Frames(1);
    w.FindByPath("A/A2")->SetActive(true);
    EXPECT_EQ(w.FindWithTag("T")->name(), "A2");
    EXPECT_EQ(Names(w.FindAllWithTag("Other")), (std::vector<std::string>{"A1"}));
}

// What was found by name or path is found again only when the tree changes shape: frames that
// make, move, rename and remove nothing leave the tree version as it was.
TEST(WorldFindTest, TreeVersion_MovesOnlyWhenTheTreeChangesShape) {
    test::TestWorld tw;
    GameObject* a = tw.world.CreateObject("A");
    GameObject* b = tw.world.CreateObject("B");
    tw.Frames(1);
    const uint64_t settled = tw.world.treeVersion();
    tw.Frames(3);
    EXPECT_EQ(tw.world.treeVersion(), settled);
    b->SetParent(a);
    EXPECT_NE(tw.world.treeVersion(), settled);
    const uint64_t moved = tw.world.treeVersion();
    tw.Frames(2);
    EXPECT_EQ(tw.world.treeVersion(), moved);
    b->Destroy();
    tw.Frames(1);
    EXPECT_NE(tw.world.treeVersion(), moved);
    EXPECT_EQ(tw.world.FindByPath("A/B"), nullptr);
}

}  // namespace
}  // namespace tw
