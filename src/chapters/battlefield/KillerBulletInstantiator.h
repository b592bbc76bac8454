// The single aimed bullet: once launched from an action list it flies towards its target, every
// physics step by at most `speed` times the step and never past it; it stops on the target's place
// if nothing is there to strike. Striking Jikyle's second figure (tag "Jikyle2") records
// BFDJikyleHit; striking the sergeant in the last act (tag "GournamiFinal") records
// BFD02GournaomiHit and fires event 0. Either way the bullet is then switched off.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartSave;
class SmartUtilities;

class KillerBulletInstantiator : public Component {
public:
    static constexpr const char* kJikyle2Tag = "Jikyle2";
    static constexpr const char* kGournamiFinalTag = "GournamiFinal";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    // Set in the scene: what it flies to, and units a second.
    GameObject* target = nullptr;
    float speed = 0.0f;
    bool fire = false;

    void InitiateBullet();

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tw
