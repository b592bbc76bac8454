// The second deer, with the hand grenade caught in its antlers (a child object). Switched on by
// the forest manager, it runs right at 4 units a second ("deerRun"); 8 s of game time later the
// grenade comes loose where it is (its collision and tap areas on, its body dynamic, no longer the
// deer's child) and FSTGrenadeDropped is recorded; 7 s after that the deer is gone.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartSave;
class SmartUtilities;

class Deer2Control : public Component {
public:
    static constexpr float kRunSpeed = 4.0f;
    static constexpr float kDropSeconds = 8.0f;
    static constexpr float kGoneSeconds = 7.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    // Set in the scene: the grenade, a child of the deer.
    GameObject* handGrenade = nullptr;
    // The grenade's collision and tap areas, taken when the component first becomes active.
    std::vector<Collider2D*> grenadeColliders;

    // Configured action: the deer runs in and drops the grenade.
    void ReturnToScene();
    // Restores: after the drop the component is done; after the pickup the deer is gone.
    void GrenadeIsDropped();
    void GrenadePickedup();

    void Awake() override;
    void Start() override;

private:
    Task RunAndDrop();
};

}  // namespace tw
