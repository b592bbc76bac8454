// The hand grenade the second deer drops. A tap picks it up, once, and dialogue 1 runs. Restored
// after FSTGrenadeDropped it lies on the ground near the rocks, wherever the deer was: the restore
// acts even while the grenade still hangs from a deer that is off at load (it is let go first), so
// it must be run from an object that is active at load.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartUtilities;

class HandGrenadeControl : public Component {
public:
    // Where a restored grenade is let go, in world coordinates; it then falls to the ground.
    static inline const Vec3 kRestoredPosition{2.0f, 0.0f, -5.0f};

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    bool pickedup = false;
    // Every collision and tap area on its object.
    std::vector<Collider2D*> grenadeColliders;

    // Tap on the grenade.
    void PickupHandGrenade();
    // Restore after the drop.
    void GrenadeIsDropped();

    void Awake() override;

private:
    void CollectColliders();
};

}  // namespace tw
