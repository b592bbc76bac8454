/*
 * Checks that stopping a particle effect lets its living particles finish before the object is
 * switched off, and that a paused game freezes effects unless they opt out. Build makes one
 * looping effect per lifetime given, all listed in a single Initiator_Particles. The lifetimes
 * decide when each effect can be switched off, so the waits in the tests are worked out from them.
 */
#include "actions/Initiator_Particles.h"

#include <gtest/gtest.h>

#include "actions/ActionScene.h"
#include "actions/UnscaledTimeParticle.h"
#include "engine/fx/ParticleSystem.h"

namespace tw {
namespace {

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override { test::InstallHeadlessSystems(w); }

    // Entry i emits a burst of particles living lifetimes[i] seconds.
    void Build(std::vector<float> lifetimes) {
        GameObject* owner = w.world.CreateObject("Owner");
        // Kept off while it is built, so that the component wakes with its list complete.
        owner->SetActive(false);
        particles = owner->AddComponent<Initiator_Particles>();
        for (float lifetime : lifetimes) {
            GameObject* effectObject = w.world.CreateObject("Effect", owner);
            auto* effect = effectObject->AddComponent<ParticleSystem>();
            // Only the calls under test may start an effect.
            effect->playOnAwake = false;
            effect->looping = true;
            effect->rateOverTime = 50.0f;
            effect->startLifetime = lifetime;
            effects.push_back(effect);
            particles->particle.push_back(effectObject);
        }
        owner->SetActive(true);
    }

    test::TestWorld w;
    Initiator_Particles* particles = nullptr;
    std::vector<ParticleSystem*> effects;
};

// Particles born just before the stop at 0.5 s live until about 2.5 s. The check at 1.5 s must
// find some alive, and the one at 3.1 s finds the object off.
TEST_F(ParticlesTest, StoppedEffectStaysOnUntilItsLastParticleDies) {
    Build({2.0f});
    particles->PlayParticles(0);
    w.Seconds(0.5f);
    particles->StopParticles(0);
    w.Seconds(1.0f);
    EXPECT_TRUE(particles->particle[0]->activeSelf());
    EXPECT_GT(effects[0]->particleCount(), 0);
    w.Seconds(1.6f);
    EXPECT_FALSE(particles->particle[0]->activeSelf());
}

// Entry 1 has lost its particles by about 0.6 s but is still on at 1.0 s, because it waits its
// turn behind entry 0, whose last particles die at about 2.5 s. By 3.0 s both are off.
TEST_F(ParticlesTest, StopAllSwitchesEntriesOffInListOrder) {
    Build({2.0f, 0.1f});
    particles->PlayAllParticles();
    w.Seconds(0.5f);
    particles->StopAllParticles();
    w.Seconds(0.5f);
    EXPECT_FALSE(effects[1]->IsPlaying());
    EXPECT_TRUE(particles->particle[1]->activeSelf());
    w.Seconds(2.0f);
    EXPECT_FALSE(particles->particle[0]->activeSelf());
    EXPECT_FALSE(particles->particle[1]->activeSelf());
}

TEST_F(ParticlesTest, PausedEffectAnimatesOnlyWithUnscaledTimeParticle) {
    for (bool unscaled : {false, true}) {
        GameObject* object = w.world.CreateObject("Effect");
        object->SetActive(false);
        auto* effect = object->AddComponent<ParticleSystem>();
        effect->rateOverTime = 50.0f;
        // Far longer than the test, so no particle dies and a higher count can only mean that the
        // effect ran during the pause.
        effect->startLifetime = 10.0f;
        if (unscaled) {
            object->AddComponent<UnscaledTimeParticle>();
        }
        object->SetActive(true);
        w.Seconds(0.2f);
        w.world.SetTimeScale(0.0f);
        int before = effect->particleCount();
        w.Seconds(0.5f);
        EXPECT_EQ(effect->particleCount() > before, unscaled) << unscaled;
        w.world.SetTimeScale(1.0f);
    }
}

}  // namespace
}  // namespace tw
