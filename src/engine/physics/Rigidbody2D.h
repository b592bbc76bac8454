// A body simulated by the physics system (Box2D). Its object's colliders attach to it; without a
// Rigidbody2D an object's colliders form a static body that moves only with the object.
// Dynamic bodies fall under gravity and are pushed by contacts; kinematic bodies move only by their
// velocity or MovePosition and report triggers with static and kinematic colliders; static bodies
// do not move by themselves. Velocities in units a second.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"

namespace tw {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
    static std::span<const EnumEntry<RigidbodyType2D>> Entries();
};

class Rigidbody2D : public Component {
public:
    // Multiplies the world's gravity (0, -9.81) for this body; 0 floats.
    float gravityScale = 1.0f;
    // Keeps the body from turning under contacts.
    bool freezeRotation = false;

    // The scene field "bodyType". Switching takes effect at the next physics step; the velocity is kept.
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
    // Linear velocity in units a second (the scene field "velocity"): as of the last physics step,
    // or as last set. A set velocity is applied at the next step.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v);
    // Moves a kinematic body to `position` (world units) during the next physics step, sweeping
    // contacts on the way (at most 2 units a step, a Box2D limit); a dynamic or static body is placed
    // there.
    void MovePosition(Vec2 position) { pendingMove_ = position; }

    // For the physics system: the velocity set since the last step, and the pending move, taken once.
    std::optional<Vec2> TakeSetVelocity();
    std::optional<Vec2> TakePendingMove();
    // For the physics system: the body's velocity after a step.
    void ReportVelocity(Vec2 v) { velocity_ = v; }

    // The body joins the simulation while the component is enabled and its object active; while it
    // is out, the object's colliders stay with the object as a static body.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Rigidbody2D>& t);

private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vec2 velocity_;
    bool velocitySet_ = false;
    std::optional<Vec2> pendingMove_;
};

}  // namespace tw
