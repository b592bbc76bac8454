// Cost of one physics step with 200 bodies (falling and piling on a floor, a few crossing trigger
// areas) and of one frame's update of 5,000 live particles. Prints microseconds per step/frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fx/ParticleEffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Takes the samples by value, so sorting leaves the caller's order alone. There must be at least
// one sample, as the mean divides by the count and the percentiles index the sorted list: with 500
// samples the median is element 250 and p95 element 475.
void PrintStats(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double s : samples) {
        sum += s;
    }
    std::printf("%-44s mean %8.1f us   median %8.1f us   p95 %8.1f us\n", what, sum / samples.size(),
                samples[samples.size() / 2], samples[samples.size() * 95 / 100]);
}

void BenchPhysics() {
    tw::World world(tw::WorldConfig{TW_CONTENT_DIR, 1});
    auto& physics = world.AddSystem<tw::PhysicsSystem>(world);
    tw::GameObject* floor = world.CreateObject("Floor");
    floor->AddComponent<tw::BoxCollider2D>()->size = {60, 1};
    // Puts the areas at x -15, -5, 5 and 15, each covering y 0 to 6.
    for (int i = 0; i < 4; ++i) {
        tw::GameObject* area = world.CreateObject("Area");
        area->SetPosition({-15.0f + 10.0f * i, 3, 0});
        auto* box = area->AddComponent<tw::BoxCollider2D>();
        box->size = {1, 6};
        box->isTrigger = true;
    }
    for (int i = 0; i < 200; ++i) {
        tw::GameObject* o = world.CreateObject("Body" + std::to_string(i));
        // Forms five rows of 40, from x -20 to 19 and from y 2 up to 8; body 199 starts at x 19, y
        // 8.
        o->SetPosition({-20.0f + (i % 40), 2.0f + static_cast<float>(i / 40) * 1.5f, 0});
        auto* rb = o->AddComponent<tw::Rigidbody2D>();
        // Twenty bodies move sideways at a steady speed instead of falling. They start at x -20,
        // -10, 0 and 10, each 5 units left of an area, and the rows at y 2, 3.5 and 5 are low
        // enough to pass through it.
        if (i % 10 == 0) {
            rb->SetBodyType(tw::RigidbodyType2D::Kinematic);
            rb->SetVelocity({2, 0});
        }
        if (i % 2 == 0) {
            o->AddComponent<tw::BoxCollider2D>()->size = {0.8f, 0.8f};
        } else {
            o->AddComponent<tw::CircleCollider2D>()->radius = 0.4f;
        }
    }
    std::vector<double> samples;
    for (int i = 0; i < 500; ++i) {
        auto start = Clock::now();
        // Steps the physics system directly, so the rest of a world frame stays out of the sample.
        physics.FixedStep(tw::kFixedStep);
        samples.push_back(MicrosSince(start));
    }
    std::printf("bodies in the simulation: %d\n", physics.BodyCount());
    PrintStats("physics step, 200 bodies", samples);
}

void BenchParticles() {
    tw::World world(tw::WorldConfig{TW_CONTENT_DIR, 1});
    auto& fx = world.AddSystem<tw::ParticleEffectsSystem>();
    for (int i = 0; i < 5; ++i) {
        auto* p = world.CreateObject("Fx" + std::to_string(i))->AddComponent<tw::ParticleSystem>();
        p->rateOverTime = 1000;
        // Far longer than the run: 500 frames of 1/60 s are about 8.3 s, so the particle count
        // holds while it is measured.
        p->startLifetime = 1000;
        p->gravity = 0.2f;
        p->SetMaxParticles(1000);
        // At 1000 a second, 1.5 s would emit 1500 particles, so each system fills to its cap of
        // 1000 before timing starts.
        p->Simulate(1.5f);
    }
    // The label printed below is fixed text; this count shows whether 5,000 particles are really
    // alive.
    int live = 0;
    for (auto* p : world.FindObjectsOfType<tw::ParticleSystem>()) {
        live += p->particleCount();
    }
    std::printf("live particles: %d\n", live);
    std::vector<double> samples;
    for (int i = 0; i < 500; ++i) {
        auto start = Clock::now();
        fx.LateFrame(1.0f / 60, 1.0f / 60);
        samples.push_back(MicrosSince(start));
    }
    PrintStats("particle update, 5,000 live particles", samples);
}

}  // namespace

int main() {
    BenchPhysics();
    BenchParticles();
    return 0;
}
