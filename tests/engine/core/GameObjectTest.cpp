#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace tw {
namespace {

// A carried thing let go where it is: a grenade on a moved, turned and mirrored deer, once to the
// scene root and once to another parent.
TEST(GameObjectTest, SetParentKeepWorld_LeavesTheObjectWhereItStands) {
    test::TestWorld tw;
    GameObject* carrier = tw.world.CreateObject("Carrier");
    carrier->SetLocalPosition({5, 2, 1});
    carrier->transform().localRotation = 30.0f;
    carrier->transform().localScale = {-2.0f, 2.0f};
    GameObject* item = tw.world.CreateObject("Item", carrier);
    item->SetLocalPosition({0.5f, 1.0f, 0.25f});
    item->transform().localRotation = 10.0f;
    GameObject* shelf = tw.world.CreateObject("Shelf");
    shelf->SetLocalPosition({-3, 1, 0});
    shelf->transform().localScale = {0.5f, 0.5f};

    for (GameObject* target : {static_cast<GameObject*>(nullptr), shelf}) {
        SCOPED_TRACE(target ? "to another parent" : "to the root");
        const Vec3 where = item->position();
        const float turned = item->rotation();
        const Vec2 size = item->lossyScale();
        item->SetParentKeepWorld(target);
        EXPECT_EQ(item->parent(), target);
        EXPECT_NEAR(item->position().x, where.x, 1e-4f);
        EXPECT_NEAR(item->position().y, where.y, 1e-4f);
        EXPECT_NEAR(item->position().z, where.z, 1e-4f);
        EXPECT_NEAR(item->rotation(), turned, 1e-4f);
        EXPECT_NEAR(item->lossyScale().x, size.x, 1e-4f);
        EXPECT_NEAR(item->lossyScale().y, size.y, 1e-4f);
        // It no longer follows its old carrier.
        carrier->SetLocalPosition({9, 9, 1});
        EXPECT_NEAR(item->position().x, where.x, 1e-4f);
    }
}

// Let go from an inactive carrier, the item wakes at its new place, already there.
TEST(GameObjectTest, SetParentKeepWorld_FromAnInactiveCarrierWakesTheItemWhereItStands) {
    test::TestWorld tw;
    std::vector<GameObject*> objects = tw.Build(R"([{"name": "Deer", "active": false, "position": [4, 1, 0],
        "children": [{"name": "Grenade", "position": [1, 2, 0]}]}])");
    GameObject* grenade = objects[0]->children()[0];
    EXPECT_FALSE(grenade->activeInHierarchy());
    grenade->SetParentKeepWorld(nullptr);
    EXPECT_TRUE(grenade->activeInHierarchy());
    EXPECT_NEAR(grenade->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(grenade->position().y, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace tw
