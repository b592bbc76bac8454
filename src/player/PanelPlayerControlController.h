// Stops the player when the group holding the move buttons hides, so the character never keeps
// walking with no button under the finger.
#pragma once

#include "engine/Engine.h"

namespace tw {

class PlayerControl;

class PanelPlayerControlController : public Component {
public:
    // Of the object tagged "Player", found when created.
    PlayerControl* playerS = nullptr;

    // Stands the character if it is walking either way.
    void ResetPlayer();

    void Awake() override;
};

}  // namespace tw
