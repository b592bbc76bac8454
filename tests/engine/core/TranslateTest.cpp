#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// Along the object's own axes: its turn (its own and its parents') counts, a mirroring scale does
// not, so a figure turned round by negative x scale keeps walking the way it is told.
TEST(TranslateTest, MovesAlongTheObjectsTurnButNotItsMirroring) {
    test::TestWorld tw;
    struct Row {
        const char* name;
        float parentTurn;
        float ownTurn;
        float scaleX;
        Vec2 expected;
    };
    const Row rows[] = {
        {"plain", 0.0f, 0.0f, 1.0f, {2.0f, 0.0f}},
        {"mirrored", 0.0f, 0.0f, -1.0f, {2.0f, 0.0f}},
        {"turned round", 0.0f, 180.0f, 1.0f, {-2.0f, 0.0f}},
        {"turned by its parent", 45.0f, 45.0f, 1.0f, {0.0f, 2.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* parent = tw.world.CreateObject("Parent");
        parent->SetLocalPosition({1.0f, 1.0f, 0.0f});
        parent->transform().localRotation = row.parentTurn;
        GameObject* o = tw.world.CreateObject("O", parent);
        o->transform().localRotation = row.ownTurn;
        o->transform().localScale.x = row.scaleX;
        Vec3 before = o->position();
        o->Translate({2.0f, 0.0f});
        EXPECT_NEAR(o->position().x - before.x, row.expected.x, 1e-5f);
        EXPECT_NEAR(o->position().y - before.y, row.expected.y, 1e-5f);
    }
}

}  // namespace
}  // namespace tw
