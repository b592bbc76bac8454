// A tank's turret gun: from the first time its object is switched on it fires a pooled tank bullet
// from its muzzle every 2 s to 4 s of game time, the way the turret is turned, until its object is
// switched off. Switched on again later it stays silent.
#pragma once

#include "engine/Engine.h"

namespace tw {

class TurretInstantiator : public Component {
public:
    static constexpr float kMinInterval = 2.0f;
    static constexpr float kMaxInterval = 4.0f;

    bool fire = false;

    void Start() override;

private:
    Task Fire();
};

}  // namespace tw
