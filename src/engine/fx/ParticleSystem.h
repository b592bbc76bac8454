// A particle effect: emits particles from a shape at its object's position for `duration` seconds
// (repeating when `looping`), by a rate and by bursts; each particle lives `startLifetime` seconds,
// moves in world space under `gravity`, and fades and grows through colour and size over lifetime.
// Simulated each frame by game time (or real time with `useUnscaledTime`) by the particle effects
// system while its object is active; drawn as its sprite or a soft round dot in the world's sorting
// order. Play, Stop, Clear, IsPlaying and Simulate act on the effects of child objects too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"

namespace tw {

class Sprite;

enum class EmitterShape { Point, Circle, Cone, Box };

template <>
struct EnumNames<EmitterShape> {
    static std::span<const EnumEntry<EmitterShape>> Entries();
};

// `count` particles at once, `time` seconds into each cycle of the effect.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    static void Reflect(StructBuilder<ParticleBurst>& b);
};

// A particle's tint runs from `start` at birth to `end` at death, multiplying the start colour.
struct ColorOverLifetime {
    Color start = kWhite;
    Color end = kWhite;
    static void Reflect(StructBuilder<ColorOverLifetime>& b);
};

// A particle's size runs from `start` to `end` times its start size.
struct SizeOverLifetime {
    float start = 1.0f;
    float end = 1.0f;
    static void Reflect(StructBuilder<SizeOverLifetime>& b);
};

struct Particle {
    Vec2 position;          // world units
    Vec2 velocity;          // units a second
    float rotation = 0.0f;  // degrees
    float size = 0.0f;      // world units across, at birth
    float age = 0.0f;       // seconds
    float lifetime = 1.0f;  // seconds
    Color color = kWhite;   // the start colour it was born with
};

class ParticleSystem : public Component {
public:
    // Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    // Starts playing whenever the object becomes active.
    bool playOnAwake = true;
    // Advances by real time instead of game time (runs on while the game is paused).
    bool useUnscaledTime = false;
    // Particles a second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Seconds a particle lives.
    float startLifetime = 5.0f;
    // Units a second along the shape's emission direction.
    float startSpeed = 5.0f;
    // World units across.
    float startSize = 1.0f;
    // Degrees.
    float startRotation = 0.0f;
    // Multiplies the world's gravity (9.81 units/s^2 downwards); 0 lets particles fly straight.
    float gravity = 0.0f;
    // Point: every direction. Circle: from inside `radius`, outwards. Cone: from the object, within
    // `angle` degrees either side of its local up. Box: from inside `boxSize`, along its local up.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vec2 boxSize{1.0f, 1.0f};
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;
    // Optional picture for every particle; without one a soft round dot.
    Asset<Sprite> sprite;
    std::string sortingLayer = "Effects";
    int order = 0;

    // Starts emitting from the beginning of a cycle; keeps going when already emitting.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle (emission state unchanged).
    void Clear();
    // Emitting, or any live particle left (in this effect or a child's).
    bool IsPlaying() const;
    // Emitting (this effect only).
    bool isEmitting() const { return emitting_; }
    // Advances this effect and its children's by `seconds` at once, continuing from their state.
    void Simulate(float seconds);
    // The scene fields "startColor" and "maxParticles". A new start colour tints particles born
    // from now on; lowering the maximum removes the oldest particles over it.
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);
    // Live particles of this effect.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A live particle's colour and size now, after the over-lifetime curves.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // For the particle effects system: one frame of this effect alone, by its own clock.
    void Advance(float seconds);

    // Registers with the particle effects system; playOnAwake starts this effect. Switching the
    // object or the component off stops the effect and removes its particles.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ParticleSystem>& t);

private:
    void StartEmitting();
    void Step(float seconds);
    void Move(Particle& p, float dt) const;
    // A new particle born `age` seconds ago.
    void SpawnOne(float age);
    std::vector<ParticleSystem*> Tree() const;

    Color startColor_ = kWhite;
    int maxParticles_ = 1000;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::vector<Particle> particles_;
};

}  // namespace tw
