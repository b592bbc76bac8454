// The acorns under the oak. The first time the player (tag "Player") walks into the object's
// trigger area the birds fly off and the acorns fall (AcornsControlHelper), and event 0 fires (the
// perched birds leave the crown, the wings sound); later entries change nothing, so acorns already
// picked up never come back. The acorns can be picked up, once, only after that; a tap before it
// is answered by the object's SmartReply, if it has one.
#pragma once

#include "engine/Engine.h"

namespace tw {

class AcornsControlHelper;
class SmartReply;
class SmartUtilities;

class AcornsControl : public Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    AcornsControlHelper* helperS = nullptr;
    SmartReply* replyS = nullptr;
    bool pickedup = false;
    // The birds have flown and the acorns can be taken.
    bool timeToFlyAway = false;

    // Tap on the acorns.
    void PickupTheItem();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tw
