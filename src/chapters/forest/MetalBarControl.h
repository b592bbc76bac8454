// The metal bar under the rocks. Its body is kinematic until the rocks explode; then it falls. A
// tap picks it up, once, and fires event 0 (the way to the portal opens). Its pickup must keep the
// object at load (dontDestroyAfterSave), since its own restore fires that event.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class MetalBarControl : public Component {
public:
    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    bool pickedup = false;

    // Tap on the metal bar.
    void PickupMetalBar();
    // Configured action or restore after the blast: the bar falls.
    void RockHasExploded();
    // Restore after FSTMetalBarPickedup: event 0, then the bar is gone.
    void MetalBarIsPickedup();

    void Awake() override;
};

}  // namespace tw
