/*
 * Runs one effect's emission clock and its list of live particles. Advance cuts the elapsed time
 * into slices, and Step handles each one: it moves and removes old particles, then adds those that
 * bursts and the rate call for, each already aged to the end of the slice. OnEnable and OnDisable
 * tie the effect to the system that advances it, while the public controls go through Tree to
 * reach child effects as well. Size and colour over lifetime are worked out on request from a
 * particle's age and are not stored.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEffectsSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Sprite.h"

namespace tw {

namespace {

constexpr float kGravity = 9.81f;
// Long advances are cut into slices so that particles born along the way age and fall as they would
// frame by frame.
constexpr float kMaxSlice = 1.0f / 30.0f;

// Positive angles turn counterclockwise with y up: (0, 1) turned by 90 degrees becomes (-1, 0).
Vec2 Rotated(Vec2 v, float degrees) {
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

std::span<const EnumEntry<EmitterShape>> EnumNames<EmitterShape>::Entries() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<EnumEntry<EmitterShape>, 4> kEntries = {{
        {EmitterShape::Point, "Point"},
        {EmitterShape::Circle, "Circle"},
        {EmitterShape::Cone, "Cone"},
        {EmitterShape::Box, "Box"},
    }};
    return kEntries;
}

void ParticleBurst::Reflect(StructBuilder<ParticleBurst>& b) {
    b.Field("time", &ParticleBurst::time);
    b.Field("count", &ParticleBurst::count);
}

void ColorOverLifetime::Reflect(StructBuilder<ColorOverLifetime>& b) {
    b.Field("start", &ColorOverLifetime::start);
    b.Field("end", &ColorOverLifetime::end);
}

void SizeOverLifetime::Reflect(StructBuilder<SizeOverLifetime>& b) {
    b.Field("start", &SizeOverLifetime::start);
    b.Field("end", &SizeOverLifetime::end);
}

// This effect comes first, then those found under each child object. The list already covers
// deeper levels, so callers use single-effect steps such as StartEmitting and Advance on it;
// calling Play or Simulate there would visit descendants repeatedly.
std::vector<ParticleSystem*> ParticleSystem::Tree() const {
    std::vector<ParticleSystem*> tree{const_cast<ParticleSystem*>(this)};
    for (GameObject* child : gameObject()->children()) {
        auto more = child->GetComponentsInChildren<ParticleSystem>();
        tree.insert(tree.end(), more.begin(), more.end());
    }
    return tree;
}

void ParticleSystem::StartEmitting() {
    // Restarting the cycle here would fire bursts again that have already gone off in it.
    if (emitting_) {
        return;
    }
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::Play() {
    for (ParticleSystem* p : Tree()) {
        p->StartEmitting();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* p : Tree()) {
        p->emitting_ = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* p : Tree()) {
        p->particles_.clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    for (ParticleSystem* p : Tree()) {
        if (p->emitting_ || !p->particles_.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Simulate(float seconds) {
    for (ParticleSystem* p : Tree()) {
        p->Advance(seconds);
    }
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::max(count, 0);
    if (particles_.size() > static_cast<size_t>(maxParticles_)) {
        // Birth order puts the oldest in front: with 10 particles and a maximum of 4, the first 6
        // go.
        particles_.erase(particles_.begin(), particles_.end() - maxParticles_);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    // The age ratio stays below 1 because Step removes particles that reach their lifetime, and
    // SpawnOne keeps the lifetime above zero, so the division holds.
    return Multiply(p.color, Lerp(colorOverLifetime.start, colorOverLifetime.end, p.age / p.lifetime));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // For example, size 2 with a curve from 1 to 0.5, at age 1 of 4 seconds, gives 2 * 0.875 =
    // 1.75.
    return p.size * Lerp(sizeOverLifetime.start, sizeOverLifetime.end, p.age / p.lifetime);
}

void ParticleSystem::Advance(float seconds) {
    // Zero seconds does nothing, so an effect on game time stands still while the game is paused.
    while (seconds > 0.0f) {
        float slice = std::min(seconds, kMaxSlice);
        if (emitting_ && duration > 0.0f) {
            // A cycle boundary ends the slice, so that bursts at the start of the next cycle fire.
            slice = std::min(slice, duration - cycleTime_);
        }
        Step(slice);
        seconds -= slice;
    }
}

void ParticleSystem::Step(float dt) {
    // Existing particles move before new ones are added, because SpawnOne ages its own; the other
    // order would move newborns twice.
    for (Particle& p : particles_) {
        Move(p, dt);
    }
    // Stable removal keeps the particles in birth order, oldest first.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) {
        return;
    }
    float end = cycleTime_ + dt;
    for (const ParticleBurst& b : bursts) {
        // The range includes its start and excludes its end, so a burst on the border of two
        // slices fires in just one of them. A burst timed at or after the duration does not fire.
        if (b.time >= cycleTime_ && b.time < end && b.time < duration) {
            for (int i = 0; i < b.count; ++i) {
                SpawnOne(end - b.time);
            }
        }
    }
    if (rateOverTime > 0.0f) {
        // Each particle is born at the moment the rate reaches it within the slice, and aged from there.
        float carried = rateCarry_;
        rateCarry_ += rateOverTime * dt;
        // The carry is the fraction of a particle still owed. At rate 10 with 0.9 carried, a slice
        // of 1/30 s brings it to about 1.23: one particle is born 0.01 s into the slice, is aged
        // about 0.023 s, and 0.23 is carried on.
        for (int k = static_cast<int>(carried) + 1; k <= static_cast<int>(rateCarry_); ++k) {
            SpawnOne(dt - (static_cast<float>(k) - carried) / rateOverTime);
        }
        rateCarry_ -= std::floor(rateCarry_);
    }
    cycleTime_ = end;
    if (cycleTime_ >= duration) {
        if (looping) {
            // With a positive duration, Advance has ended the slice at this boundary, so no time
            // is lost by starting from zero.
            cycleTime_ = 0.0f;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Move(Particle& p, float dt) const {
    p.age += dt;
    // Velocity changes before position, so the result depends on step length; this is another
    // reason for short slices.
    p.velocity.y -= gravity * kGravity * dt;
    p.position += p.velocity * dt;
}

void ParticleSystem::SpawnOne(float age) {
    // When full, new particles are dropped and the old ones stay. The clamp matters because the
    // scene field writes the maximum directly, without SetMaxParticles, and a negative value would
    // turn into a huge unsigned one.
    if (particles_.size() >= static_cast<size_t>(std::max(maxParticles_, 0))) {
        return;
    }
    Random& rng = random();
    Vec2 local;
    Vec2 direction{0.0f, 1.0f};
    switch (shape) {
        case EmitterShape::Point:
            direction = Rotated(direction, rng.Range(0.0f, 360.0f));
            break;
        case EmitterShape::Circle:
            local = rng.InsideUnitCircle() * radius;
            // A point exactly at the centre has no outward direction and cannot be normalised, so
            // a random one is used.
            direction =
                local.Length() > 0.0f ? local / local.Length() : Rotated(direction, rng.Range(0.0f, 360.0f));
            break;
        case EmitterShape::Cone:
            direction = Rotated(direction, rng.Range(-angle, angle));
            break;
        case EmitterShape::Box:
            local = {rng.Range(-0.5f, 0.5f) * boxSize.x, rng.Range(-0.5f, 0.5f) * boxSize.y};
            break;
    }
    GameObject* object = gameObject();
    Particle p;
    p.position = object->LocalToWorld(local);
    // Position and direction are taken from the object at this moment; afterwards the particle no
    // longer follows it.
    p.velocity = Rotated(direction, object->rotation()) * startSpeed;
    p.rotation = startRotation;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.color = startColor_;
    Move(p, age);
    // A particle that would already have died within the slice is not stored.
    if (p.age < p.lifetime) {
        particles_.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    // Without the system the effect can still be moved by Simulate, but nothing advances it each
    // frame.
    if (auto* fx = world().GetSystem<ParticleEffectsSystem>()) {
        fx->Add(this);
    }
    if (playOnAwake) {
        StartEmitting();
    }
}

void ParticleSystem::OnDisable() {
    if (auto* fx = world().GetSystem<ParticleEffectsSystem>()) {
        // The system holds a plain pointer, so the effect must leave its list when switched off.
        fx->Remove(this);
    }
    emitting_ = false;
    particles_.clear();
}

// A static member, so that it can bind the private startColor_ and maxParticles_ under their scene
// names.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("bursts", &ParticleSystem::bursts);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startColor", &ParticleSystem::startColor_);
    t.Field("startRotation", &ParticleSystem::startRotation);
    t.Field("gravity", &ParticleSystem::gravity);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("radius", &ParticleSystem::radius);
    t.Field("angle", &ParticleSystem::angle);
    t.Field("boxSize", &ParticleSystem::boxSize);
    t.Field("maxParticles", &ParticleSystem::maxParticles_);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    t.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.Field("sprite", &ParticleSystem::sprite);
    t.Field("sortingLayer", &ParticleSystem::sortingLayer);
    t.Field("order", &ParticleSystem::order);
    t.Op("Play", &ParticleSystem::Play);
    t.Op("Stop", &ParticleSystem::Stop);
    t.Op("Clear", &ParticleSystem::Clear);
    t.Op("Simulate", &ParticleSystem::Simulate);
    t.Op("SetMaxParticles", &ParticleSystem::SetMaxParticles);
}

TW_REGISTER_COMPONENT(ParticleSystem) {
    ParticleSystem::Describe(t);
}

}  // namespace tw
