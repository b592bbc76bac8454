/*
 * Stores what scripts ask of a body until the physics system collects it, and joins or leaves that
 * system as the component is enabled or disabled. SetVelocity and MovePosition only record a
 * request, which the matching Take call hands over once. ReportVelocity writes the same velocity
 * field without raising the flag, so a step's result is not mistaken for a request.
 */
#include "engine/physics/Rigidbody2D.h"

#include <array>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace tw {

std::span<const EnumEntry<RigidbodyType2D>> EnumNames<RigidbodyType2D>::Entries() {
    static constexpr std::array<EnumEntry<RigidbodyType2D>, 3> kEntries = {{
        {RigidbodyType2D::Dynamic, "Dynamic"},
        {RigidbodyType2D::Kinematic, "Kinematic"},
        {RigidbodyType2D::Static, "Static"},
    }};
    return kEntries;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    velocitySet_ = true;
}

std::optional<Vec2> Rigidbody2D::TakeSetVelocity() {
    if (!velocitySet_) {
        return std::nullopt;
    }
    // Only the flag is cleared; velocity() goes on returning the set value.
    velocitySet_ = false;
    return velocity_;
}

std::optional<Vec2> Rigidbody2D::TakePendingMove() {
    // Several moves before a step leave just the last.
    std::optional<Vec2> move = pendingMove_;
    pendingMove_.reset();
    return move;
}

void Rigidbody2D::OnEnable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) {
        physics->AddBody(this);
    }
}

void Rigidbody2D::OnDisable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) {
        physics->RemoveBody(this);
    }
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_);
    t.Field("velocity", &Rigidbody2D::velocity_);
    t.Field("gravityScale", &Rigidbody2D::gravityScale);
    t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

TW_REGISTER_COMPONENT(Rigidbody2D) {
    Rigidbody2D::Describe(t);
}

}  // namespace tw
