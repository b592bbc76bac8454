// The two move buttons' press and release, turned into walk and stop calls on the player. A release
// stops the character only if it is not walking the other way, so pressing the second button
// before releasing the first hands over without a stop.
#pragma once

#include "engine/Engine.h"

namespace tw {

class PlayerControl;

class MoveButtonControl : public Component {
public:
    // Of the object tagged "Player", found when created.
    PlayerControl* playerS = nullptr;

    void MoveLeft();
    void MoveRight();
    void StopMovingLeft();
    void StopMovingRight();

    void Awake() override;
};

}  // namespace tw
