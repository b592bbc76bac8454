// The knife the enemy soldier leaves behind: a tap picks it up (the item pickup records its
// checkpoint), its picture fades out over 1 s and event 1 fires. A full inventory refuses it and
// the knife stays to be taken later.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class KnifePickupControl : public Component {
public:
    static constexpr float kFadeSeconds = 1.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    bool landMarkKnifePickedup = false;

    // Tap on the knife.
    void PickupKnife();

    void Awake() override;
};

}  // namespace tw
