// Sergeant Naolami in his tank's hatch on the first battlefield: he ducks at the mine and, when his
// engine overheats, speaks (dialogue 2) and fires from a half-standing position.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class TheGournamiControl : public Component {
public:
    static constexpr int kOverheatDialogue = 2;

    // Found on his object when created; his animation controller is driven through it.
    SmartUtilities* smartS = nullptr;

    void MineExploded();
    void TankOverheated();
    // Restores: ducked after the mine; firing once the engine has overheated.
    void MineHasExplodedHelper();
    void Jikyle01Done();

    void Awake() override;
};

}  // namespace tw
