// Keeps the inventory's scene object alive across scene loads, one instance at a time: the first
// one wins and later copies remove their own object as soon as they are created.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;

class InventoryManager : public Component {
public:
    // The surviving instance, or nullptr.
    static InventoryManager* iManager;

    Animator* anim = nullptr;
    int currentScene = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tw
