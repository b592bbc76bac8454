// The spark area on a tank: an enemy bullet striking it lights a pooled spark a little behind the
// bullet for 0.5 s of game time, then the bullet is switched off (it flies on through the armour
// for those 0.5 s). Only the enemy's semi-automatic bullets strike sparks: the tanks' own shells
// leave their turrets inside a spark area and pass through the friendly tanks ahead, and people
// walking past are no bullets. With no spark free, the bullet is switched off at once.
//
// Each strike's spark is timed in a fixed list rather than a sequence of its own, so that a shot
// costs no allocation in the busiest battle. Sparks still lit when the tank is switched off (it
// gives way to its wreck) go back to the pool at once. Sparks and bullets are held by handle: when
// the scene is taken down the pool may already be gone.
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

    struct LitSpark {
        ObjectHandle spark;
        ObjectHandle bullet;
        // The game time at which the spark goes out and the bullet with it.
        double until = 0.0;
    };

    // How long each spark burns, in game (scaled) seconds.
    float waitTime = kSparkSeconds;
    // Sparks lit by this area and not yet put out, in the order they were struck.
    std::vector<LitSpark> litSparks;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(GameObject* other) override;

private:
    void Spark(GameObject* bullet);
};

}  // namespace tw
