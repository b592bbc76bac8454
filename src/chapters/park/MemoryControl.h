// The park's memorial, on which the sergeant's memories are laid. The tap with "Sgt's Memories"
// selected uses entry 0 of its items (the memory leaves the inventory, PRKMemoryUsed) and runs its
// action list 0, which starts the flashback; any other tap, and every tap after that, does nothing.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class MemoryControl : public Component {
public:
    bool clicked = false;
    // Found when created, on its own object.
    SmartUtilities* smartS = nullptr;

    void ClickOnMemory();

    void Awake() override;
};

}  // namespace tw
