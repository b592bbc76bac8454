/*
 * Checks the timing and end values of sprite fades that share one Initiator_SpriteLerp. The
 * fixture lists four objects, each with its sprite on a child, and Alpha reads an entry's opacity
 * back. Fades begin after a delay of about 0.1 s, which the waits in the tests allow for.
 */
#include "actions/Initiator_SpriteLerp.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

class SpriteLerpTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* fader = w.world.CreateObject("Fader");
        lerp = fader->AddComponent<Initiator_SpriteLerp>();
        for (int i = 0; i < 4; ++i) {
            GameObject* object = w.world.CreateObject("Object" + std::to_string(i));
            // A sprite on a child too: the whole object fades.
            sprites.push_back(w.world.CreateObject("Part", object)->AddComponent<SpriteRenderer>());
            lerp->objectsToLerp.push_back(ObjectsToLerp{object, {}, false, false});
        }
    }

    float Alpha(int i) const { return sprites[static_cast<size_t>(i)]->color().a; }

    test::TestWorld w;
    Initiator_SpriteLerp* lerp = nullptr;
    std::vector<SpriteRenderer*> sprites;
};

// At 0.6 s about 0.5 s of the first fade has run, so opacity is near 0.5. Entry 3 on its own 3 s
// would still be near 0.83; equal values show that the first call's duration serves both.
TEST_F(SpriteLerpTest, TwoFadesInOneFrameShareTheFirstDurationAfterTheShortDelay) {
    lerp->FadeOutLerp(2, 1.0f);
    lerp->FadeOutLerp(3, 3.0f);
    w.Seconds(0.09f);
    EXPECT_EQ(Alpha(2), 1.0f);
    EXPECT_EQ(Alpha(3), 1.0f);
    w.Seconds(0.51f);
    EXPECT_NEAR(Alpha(2), 0.5f, 0.05f);
    EXPECT_EQ(Alpha(2), Alpha(3));
    w.Seconds(0.55f);
    EXPECT_EQ(Alpha(2), 0.0f);
    EXPECT_EQ(Alpha(3), 0.0f);
    EXPECT_FALSE(lerp->fadeOut);
    // An entry nobody asked to fade must keep its opacity.
    EXPECT_EQ(Alpha(0), 1.0f);
}

TEST_F(SpriteLerpTest, ZeroTimeSetsTheEndOpacityInTheFirstFrame) {
    for (int i : {0, 1}) {
        // Starts between the two ends, so that both the fade out to 0 and the fade in to 1 must
        // make a visible change.
        sprites[static_cast<size_t>(i)]->SetAlpha(0.4f);
    }
    lerp->FadeOutLerp(0, 0.0f);
    lerp->FadeInLerp(1, 0.0f);
    w.Seconds(0.1f);
    w.Frames(1);
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(Alpha(1), 1.0f);
}

// Half way in, entry 1 is at half of 0.8, which is 0.4, while entry 0 without a maximum goes on to
// 1.
TEST_F(SpriteLerpTest, AnEntryWithAMaximumFadesInToItAndOutFromIt) {
    lerp->objectsToLerp[1].maxAlpha = 0.8f;
    lerp->FadeInLerp(1, 1.0f);
    lerp->FadeInLerp(0, 1.0f);
    w.Seconds(0.6f);
    EXPECT_NEAR(Alpha(1), 0.4f, 0.05f);
    w.Seconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.8f);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    lerp->FadeOutLerp(1, 1.0f);
    w.Seconds(0.15f);
    // Only about 0.05 s of the fade has run, so opacity is about 0.76. A fade out that started
    // from 1 would be near 0.95 and fail.
    EXPECT_NEAR(Alpha(1), 0.8f, 0.05f);
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
}

// The pause lasts far longer than the fade. Once time runs again, 0.7 s covers the delay and the
// full 0.5 s.
TEST_F(SpriteLerpTest, FadeWaitsWhilePaused) {
    w.world.SetTimeScale(0.0f);
    lerp->FadeOutLerp(0, 0.5f);
    w.Seconds(2.0f);
    EXPECT_EQ(Alpha(0), 1.0f);
    w.world.SetTimeScale(1.0f);
    w.Seconds(0.7f);
    EXPECT_EQ(Alpha(0), 0.0f);
}

}  // namespace
}  // namespace tw
