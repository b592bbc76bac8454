/*
 * Builds particle effects from JSON fields and checks emission, lifetime, limits, looks and the
 * quads handed over for drawing. Time moves in two ways: Seconds steps the whole world, so the
 * time scale matters, while Simulate advances one effect and its children by a given amount.
 * Several tests set the rate to 0 and use bursts, which makes the particle counts exact. The
 * fixture adds the effects system to the world before an effect is built.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/fx/ParticleEffectsSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawList.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    // Members are set up before this body runs, so the world already exists. fx only borrows the
    // system that AddSystem returns and must not be used after tw is gone.
    ParticleTest() { fx = &tw.world.AddSystem<ParticleEffectsSystem>(); }

    // An effect at the origin with the given extra fields.
    ParticleSystem* Effect(const std::string& fields, const std::string& children = "") {
        // `fields` is pasted straight after a comma, so it must hold at least one "key": value
        // pair, without outer braces or a closing comma. `children` takes whole JSON objects, and
        // its key is left out when it is empty.
        GameObject* o =
            tw.Build(R"([{"name": "Fx", "components": [{"type": "ParticleSystem", )" + fields + "}]" +
                     (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}]")
                .at(0);
        return o->GetComponent<ParticleSystem>();
    }

    test::TestWorld tw;
    ParticleEffectsSystem* fx = nullptr;
};

TEST_F(ParticleTest, PlayingUntilTheLastParticleDiesAfterStop) {
    ParticleSystem* p = Effect(R"("rateOverTime": 20, "startLifetime": 1, "duration": 5)");
    // About 20 * 0.5 = 10 particles exist by now. The youngest is born just before the stop at 0.5
    // s and lives 1 s, so some are left at 1.4 s and none at 1.55 s.
    tw.Seconds(0.5f);
    EXPECT_GT(p->particleCount(), 5);
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    tw.Seconds(0.9f);
    EXPECT_TRUE(p->IsPlaying());
    tw.Seconds(0.15f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ParticleTest, SimulateContinuesFromTheCurrentStateInPieces) {
    // A lifetime of 10 s outlasts the 4 s simulated, so no particle dies and the count equals the
    // number emitted. A cone with angle 0 sends them straight up, so height measures age.
    const std::string fields =
        R"("playOnAwake": false, "rateOverTime": 10, "startLifetime": 10, "startSpeed": 1,
        "shape": "Cone", "angle": 0, "looping": false, "duration": 3)";
    ParticleSystem* whole = Effect(fields);
    ParticleSystem* pieces = Effect(fields);
    whole->Play();
    pieces->Play();
    whole->Simulate(2.0f);
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.25 make exactly 2.0 in floating point, so a difference between the two
        // effects cannot come from the step sizes.
        pieces->Simulate(0.25f);
    }
    ASSERT_EQ(whole->particleCount(), 20);
    ASSERT_EQ(pieces->particleCount(), 20);
    // The oldest particle left straight up at 1 unit a second, about 2 s ago.
    EXPECT_NEAR(whole->particles().front().position.y, 1.9f, 0.1f);
    EXPECT_NEAR(pieces->particles().front().position.y, whole->particles().front().position.y, 1e-4f);
    // Four seconds have been asked for, but the cycle lasts 3 without looping: 10 * 3 = 30
    // particles.
    whole->Simulate(2.0f);  // past the end of the cycle: emission ends
    EXPECT_EQ(whole->particleCount(), 30);
    EXPECT_FALSE(whole->isEmitting());
    whole->Clear();
    EXPECT_FALSE(whole->IsPlaying());
}

TEST_F(ParticleTest, SimulateAdvancesChildrenToo) {
    ParticleSystem* parent =
        Effect(R"("playOnAwake": false, "rateOverTime": 0, "bursts": [{"time": 0, "count": 3}])",
               R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                   "rateOverTime": 0, "bursts": [{"time": 0.5, "count": 4}]}]})");
    auto* child = parent->gameObject()->children()[0]->GetComponent<ParticleSystem>();
    parent->Play();
    // The child has playOnAwake off, so it can only be emitting because Play on the parent reached
    // it.
    EXPECT_TRUE(child->isEmitting());
    parent->Simulate(1.0f);
    EXPECT_EQ(parent->particleCount(), 3);
    EXPECT_EQ(child->particleCount(), 4);
    // Stop ends emission and Clear removes the living particles. An effect counts as playing while
    // it has either, so both calls must reach the child.
    parent->Stop();
    parent->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, BurstsRepeatEveryLoop) {
    ParticleSystem* p = Effect(R"("rateOverTime": 0, "duration": 1, "startLifetime": 10,
        "bursts": [{"time": 0, "count": 5}, {"time": 0.5, "count": 1}])");
    // The burst of 5 falls at 0, 1 and 2 s and the single one at 0.5, 1.5 and 2.5 s, which gives
    // 15 + 3 = 18. The long lifetime keeps them all alive.
    p->Simulate(2.75f);  // cycles starting at 0, 1 and 2
    EXPECT_EQ(p->particleCount(), 3 * 5 + 3);
}

TEST_F(ParticleTest, MaximumCountCapsEmissionAndCanBeLowered) {
    ParticleSystem* p = Effect(R"("rateOverTime": 1000, "startLifetime": 10, "maxParticles": 50)");
    p->Simulate(1.0f);
    EXPECT_EQ(p->particleCount(), 50);
    // Copied before the limit is lowered, since that changes the list. Particles are held oldest
    // first, so back() is the youngest.
    float youngestAge = p->particles().back().age;
    p->SetMaxParticles(10);
    EXPECT_EQ(p->particleCount(), 10);
    EXPECT_EQ(p->particles().back().age, youngestAge);  // the oldest went first
}

TEST_F(ParticleTest, StartColourTintsParticlesBornAfterIt) {
    ParticleSystem* p = Effect(R"("rateOverTime": 0, "startLifetime": 10, "looping": true, "duration": 1,
        "bursts": [{"time": 0, "count": 1}], "startColor": [1, 0, 0, 1],
        "colorOverLifetime": {"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]},
        "sizeOverLifetime": {"start": 1, "end": 3}, "startSize": 0.5)");
    // The one-second loop gives one birth at 0 s, in red, and one at 1 s, after the change to
    // blue. At 1.5 s the first has lived 0.15 of its 10 s: alpha is 1 - 0.15 = 0.85 and size 0.5 *
    // (1 + 2 * 0.15) = 0.65.
    p->Simulate(0.5f);
    p->SetStartColor(Color{0, 0, 1, 1});
    p->Simulate(1.0f);
    ASSERT_EQ(p->particleCount(), 2);
    const Particle& first = p->particles()[0];
    EXPECT_EQ(p->ColorOf(first).r, 1.0f);
    EXPECT_NEAR(p->ColorOf(first).a, 1.0f - 1.5f / 10, 1e-4f);
    EXPECT_NEAR(p->SizeOf(first), 0.5f * (1 + 2 * 0.15f), 1e-4f);
    EXPECT_EQ(p->ColorOf(p->particles()[1]).b, 1.0f);
    EXPECT_EQ(p->ColorOf(p->particles()[1]).r, 0.0f);
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
    ParticleSystem* p = Effect(R"("rateOverTime": 0, "startSpeed": 0, "gravity": 1, "startLifetime": 5,
        "bursts": [{"time": 0, "count": 1}])");
    p->Simulate(1.0f);
    // Falling from rest for 1 s covers half of 9.81, about 4.9 units. The wide tolerance allows
    // for the error of moving in discrete steps.
    EXPECT_NEAR(p->particles()[0].position.y, -9.81f / 2, 0.2f);
}

TEST_F(ParticleTest, ShapesEmitFromTheirArea) {
    // maxDistance is the farthest a particle may start from the origin: the radius for Circle, and
    // for a 2 by 2 Box its corner, one unit along each axis, so the root of 2. Point and Cone
    // start at the origin itself, whatever the radius.
    struct Row {
        const char* shape;
        float maxDistance;
    };
    for (Row r : {Row{"Point", 0.0f}, Row{"Circle", 2.0f}, Row{"Box", std::sqrt(2.0f)}, Row{"Cone", 0.0f}}) {
        ParticleSystem* p =
            Effect(std::string(R"("startSpeed": 0, "rateOverTime": 0, "radius": 2, "boxSize": [2, 2],
            "bursts": [{"time": 0, "count": 200}], "shape": ")") +
                   r.shape + "\"");
        p->Simulate(0.01f);
        float farthest = 0.0f;
        for (const Particle& q : p->particles()) {
            farthest = std::max(farthest, q.position.Length());
        }
        EXPECT_LE(farthest, r.maxDistance + 1e-4f) << r.shape;
        // The lower bound catches a shape that uses only its middle; 200 particles are enough for
        // one to land beyond 80 percent of the reach.
        EXPECT_GE(farthest, r.maxDistance * 0.8f) << r.shape;
    }
}

TEST_F(ParticleTest, GameTimeStopsAtTimeScaleZeroUnlessUnscaled) {
    ParticleSystem* scaled = Effect(R"("rateOverTime": 10)");
    ParticleSystem* unscaled = Effect(R"("rateOverTime": 10, "useUnscaledTime": true)");
    // Set before the first step, so the scaled effect never gets any time in which to emit.
    tw.world.SetTimeScale(0.0f);
    tw.Seconds(1.0f);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_NEAR(unscaled->particleCount(), 10, 1);
}

TEST_F(ParticleTest, SwitchingTheObjectOffEndsTheEffect) {
    ParticleSystem* p = Effect(R"("rateOverTime": 10)");
    tw.Seconds(1.0f);
    p->gameObject()->SetActive(false);
    // No frame has passed since the switch, so living particles must be dropped inside SetActive
    // and not left to die out as they are after Stop.
    EXPECT_FALSE(p->IsPlaying());
    p->gameObject()->SetActive(true);  // plays on awake again
    EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleTest, ParticlesAreQueuedInTheirSortingLayer) {
    ParticleSystem* p =
        Effect(R"("rateOverTime": 0, "bursts": [{"time": 0, "count": 7}], "sortingLayer": "Foreground",
        "order": 3, "startSize": 0.5)");
    p->Simulate(0.1f);
    WorldDrawList list;
    fx->SubmitWorldQuads(list);
    ASSERT_EQ(list.quads().size(), 7u);
    EXPECT_EQ(list.quads()[0].layer, SortingLayerIndex("Foreground"));
    EXPECT_EQ(list.quads()[0].order, 3);
    // Takes the longer side, so the check does not need the quad to be square.
    EXPECT_NEAR(std::max(list.quads()[0].size.x, list.quads()[0].size.y), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace tw
