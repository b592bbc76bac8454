// The spark area on a tank: an enemy bullet striking it lights a pooled spark a little behind the
// bullet for 0.5 s of game time, then the bullet is switched off (it flies on through the armour
// for those 0.5 s). Only the enemy's semi-automatic bullets strike sparks: the tanks' own shells
// leave their turrets inside a spark area and pass through the friendly tanks ahead, and people
// walking past are no bullets. With no spark free, the bullet is switched off at once.
//
// Sparks still lit when the tank is switched off (it gives way to its wreck) go back to the pool
// at once, since the sequences that would have put them out end with the tank. They are held by
// handle: when the scene is taken down the pool may already be gone.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class TankSparkControl : public Component {
public:
    static constexpr float kSparkSeconds = 0.5f;
    // The spark lands between the bullet's x and this far beyond it.
    static constexpr float kSparkSpread = 2.5f;
    static constexpr const char* kBulletTag = "SemiAutoBullet";

    // The reusable 0.5 s wait of game time.
    WaitSeconds waitTime{kSparkSeconds};
    // Sparks lit by this area and not yet put out.
    std::vector<ObjectHandle> litSparks;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(GameObject* other) override;

private:
    Task Spark(ObjectHandle bullet);
};

}  // namespace tw
