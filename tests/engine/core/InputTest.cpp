#include "engine/core/Input.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(InputTest, AKeyIsPressedDuringTheFrameAfterItArrivesOnly) {
    Input input;
    input.PushKey("F1");
    EXPECT_FALSE(input.KeyPressedThisFrame("F1"));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressedThisFrame("F1"));
    EXPECT_FALSE(input.KeyPressedThisFrame("F2"));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressedThisFrame("F1"));
}

}  // namespace
}  // namespace tw
