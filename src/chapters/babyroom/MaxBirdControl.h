// The bird toy in Max's mouth: Max lets go of it only in trade for the dog chew. The trade picks
// the toy up, consumes the chew and shows object 0 (the chew in his mouth). Any other tap is
// answered by the toy's SmartReply (Max holds on tighter).
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class MaxBirdControl : public Component {
public:
    static constexpr const char* kTradeItem = "Dog Chew";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    bool pickedup = false;

    // Tap on the toy: the trade, only with the dog chew selected.
    void PickupBirdToyInMaxMouth();
    // Restore after BBRMaxBirdPickedup. Its own pickup switches this object off at start, so the
    // trigger that calls it sits on an object that stays active.
    void BirdPickedup();

    void Awake() override;
};

}  // namespace tw
