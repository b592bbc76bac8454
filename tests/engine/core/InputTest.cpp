/*
 * Checks how pushed key and foreground events turn into the state a frame sees. Pushes only
 * collect; BeginFrame makes them visible, and the next BeginFrame drops what held for one frame
 * while held keys and the background state carry on. The tests use an Input alone, without a
 * world, and call BeginFrame by hand to mark the frames.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(InputTest, AKeyIsPressedDuringTheFrameAfterItArrivesOnly) {
    Input input;
    input.PushKey("F1");
    // Already pushed, but no frame has begun since, so it must not show yet.
    EXPECT_FALSE(input.KeyPressedThisFrame("F1"));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressedThisFrame("F1"));
    EXPECT_FALSE(input.KeyPressedThisFrame("F2"));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressedThisFrame("F1"));
}

TEST(InputTest, AKeyIsHeldFromItsPressToItsReleaseAndRepeatsAreDropped) {
    Input input;
    input.PushKey("Left", true);
    input.PushKey("Left", true);
    input.PushKey("D", false);
    input.BeginFrame();
    ASSERT_EQ(input.KeyEvents().size(), 1u)
        << "a second press while held and a release never pressed are dropped";
    EXPECT_TRUE(input.KeyHeld("Left"));
    // The action follows from the held key through the key table tested below.
    EXPECT_TRUE(input.ActionHeld(InputAction::Left));
    EXPECT_FALSE(input.ActionHeld(InputAction::Right));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyHeld("Left")) << "held across frames";
    EXPECT_TRUE(input.KeyEvents().empty());
    input.PushKey("Left", false);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyHeld("Left"));
    // A release is an event of its own, told from a press by its down flag.
    ASSERT_EQ(input.KeyEvents().size(), 1u);
    EXPECT_FALSE(input.KeyEvents()[0].down);
}

TEST(InputTest, EveryActionHasItsKeyboardAndControllerKeys) {
    // Several keys may share one action. An empty optional marks a key that belongs to none.
    const std::vector<std::pair<const char*, std::optional<InputAction>>> keys = {
        {"Left", InputAction::Left},
        {"A", InputAction::Left},
        {"Pad Stick Left", InputAction::Left},
        {"Right", InputAction::Right},
        {"D", InputAction::Right},
        {"Pad Right", InputAction::Right},
        {"Space", InputAction::Accept},
        {"Return", InputAction::Accept},
        {"Keypad Enter", InputAction::Accept},
        {"Pad A", InputAction::Accept},
        {"Escape", InputAction::Pause},
        {"Pad Start", InputAction::Pause},
        {"Pad B", InputAction::Back},
        {"F1", std::nullopt},
        {"F11", std::nullopt},
        {"W", std::nullopt},
    };
    for (const auto& [key, action] : keys) {
        EXPECT_EQ(Input::ActionOf(key), action) << key;
    }
}

TEST(InputTest, TheBackgroundChangesOnlyWhenTheForegroundStateDoes) {
    Input input;
    input.BeginFrame();
    EXPECT_FALSE(input.inBackground());
    EXPECT_FALSE(input.BackgroundChangedThisFrame());

    input.PushForeground(false);
    // Repeats the state already pushed, which must not count as a second change.
    input.PushForeground(false);
    input.BeginFrame();
    EXPECT_TRUE(input.inBackground());
    // Compared with a value: true on going away and false on coming back below, so the answer
    // names the new state, not merely that something changed.
    EXPECT_EQ(input.BackgroundChangedThisFrame(), true);
    input.BeginFrame();
    EXPECT_TRUE(input.inBackground()) << "stays in the background";
    EXPECT_FALSE(input.BackgroundChangedThisFrame()) << "reported once";

    input.PushForeground(true);
    input.PushForeground(false);
    // What counts is the state at the start of this frame against that of the last one, not the
    // pushes in between.
    input.BeginFrame();
    EXPECT_TRUE(input.inBackground());
    EXPECT_FALSE(input.BackgroundChangedThisFrame()) << "back and gone again within one frame is no change";

    input.PushForeground(true);
    input.BeginFrame();
    EXPECT_FALSE(input.inBackground());
    EXPECT_EQ(input.BackgroundChangedThisFrame(), false);
}

}  // namespace
}  // namespace tw
