// The 2D physics module over Box2D 2.4: one world with gravity (0, -9.81) units/s^2, stepped once per
// fixed step (0.02 s of game time; none while the time scale is 0). Before a step, bodies take their
// object's transform when a script moved it; after it, objects follow their dynamic and kinematic
// bodies, then the step's contact calls run on both objects' enabled components.
// Also the world's tap areas: a pointer press (after the interface had its chance) taps the topmost
// tap-area collider under it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace tw {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    const char* Name() const override { return "physics"; }
    // Below the interface (which uses 100), so interface elements are tapped first.
    int PointerPriority() const override { return 0; }
    // A press on a tap area taps it and consumes the event.
    bool OnPointer(const PointerEvent& e) override;
    void FixedStep(float dt) override;
    // The centre of the object's tap-area collider on the screen (reference space), if it has one.
    std::optional<Vec2> ScreenPointOf(GameObject* object) override;
    void ObjectRemoved(GameObject* object) override;

    // The object a press at `worldPoint` (world units) would tap, or nullptr.
    GameObject* TapTargetAt(Vec2 worldPoint) const;
    // Taps `object` as a pointer press would: OnTap() on its enabled components, then the tap-area
    // collider's onTap list. False when the object has no active tap area.
    bool Tap(GameObject* object);

    // For colliders and bodies: they take part while enabled and active in the hierarchy. Changes
    // take effect at the next step (removals at once).
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);

    // Bodies in the simulation now (for tests and benchmarks).
    int BodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw
