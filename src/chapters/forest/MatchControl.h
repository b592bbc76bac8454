// The lost soldier's matchbox, with the first deer standing over it. With "Acorns" selected a tap
// trades them: the acorns are used (entry 0), the matchbox is picked up, event 0 fires (the deer
// bolts) and dialogue 2 runs. Once only; any other item, or none, changes nothing: the object's
// SmartReply, if it has one, answers the tap.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartReply;
class SmartUtilities;

class MatchControl : public Component {
public:
    static constexpr const char* kAcorns = "Acorns";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartReply* replyS = nullptr;
    bool pickedup = false;

    // Tap on the matchbox.
    void PickupMatchbox();

    void Awake() override;
};

}  // namespace tw
