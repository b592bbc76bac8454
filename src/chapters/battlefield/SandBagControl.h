// The sandbags tied to the sergeant's tank. They cannot be tapped before the mine (their colliders
// start off); after it the knife cuts them loose and they fall into the mud, and then a tap picks
// them up, whatever is selected; any other tap gets the object's SmartReply. Each bag has a rigid body and a
// collider, which is also its tap area; the object carries the sandbags' item pickup and item-use entry 0,
// the knife.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class SmartReply;
class SmartUtilities;

class SandBagControl : public Component {
public:
    static constexpr const char* kKnife = "Knife";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene.
    std::vector<GameObject*> sandbags;
    bool cutLoose = false;
    bool pickedup = false;

    // A tap on a bag.
    void PickupSandbags();
    // The live mine reaction, and the restore after BFDMineExploded: the bags can be tapped.
    void MineHasExploded();
    // Restore after BFDSandBagsLoose: the bags lie in the mud.
    void SandBagsAreLoose();

    void Awake() override;

private:
    void CollidersOn();
    void Fall();
};

}  // namespace tw
