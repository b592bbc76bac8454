// The rocks blocking the path, with the metal bar wedged under them. "Hand Grenade" used on them,
// once, consumes the grenade (entry 0), takes their tap area away and runs the explosion in game
// time: shake and flash, sound 0, dust (effect 0, puffed three times) and debris (effect 1), the
// intact rocks (objects 0, 1, 2, 6, 7, 8) give way to the broken ones (3, 4, 5), the metal bar
// drops; 4.5 s later the rocks are done. Any other item, or none, changes nothing: the object's
// SmartReply, if it has one, answers the tap.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartReply;
class SmartUtilities;

class RocksControl : public Component {
public:
    static constexpr const char* kHandGrenade = "Hand Grenade";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene: the metal bar, its body kinematic until the blast.
    GameObject* metalBar = nullptr;
    // The grenade has been used.
    bool pickedup = false;
    bool hasExploded = false;

    // Tap on the rocks.
    void UseGrenadeItem();
    // Restore after FSTRockExploded: the broken look, no tap area.
    void RockHasExploded();

    void Awake() override;

private:
    void BreakRocks();
    Task Explosion();
};

}  // namespace tw
