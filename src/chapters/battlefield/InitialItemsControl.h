// The first item puzzle of the first battlefield, on the ditch target. The shovel and the sergeant's
// cigar sit on his tank out of reach until the mine goes off; the blast makes them fall into the mud
// where they can be tapped. The ditch takes the "Sandbags" (use entry 0, sprite group 1) and the
// "Shovel" (use entry 1, sprite group 0) in either order; each shows its part of the ditch and the
// second completes it, switches the ditch's tap area off and records BFDDitchCreated. A tap that
// does neither gets the object's SmartReply.
//
// Each restore shows what was built and frees whichever pickup is still lying there, so a chapter
// continued at any point of the puzzle can always be finished.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartReply;
class SmartSave;
class SmartUtilities;

class InitialItemsControl : public Component {
public:
    static constexpr const char* kSandbags = "Sandbags";
    static constexpr const char* kShovel = "Shovel";
    static constexpr float kFadeSeconds = 1.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene.
    GameObject* pickupShovel = nullptr;
    GameObject* pickupCigar = nullptr;
    // Every area of each pickup, taken when first active.
    std::vector<Collider2D*> shovelCollider;
    std::vector<Collider2D*> cigarCollider;
    bool mineHasExploded = false;
    bool shovelUsed = false;
    bool sandbagsUsed = false;

    // The live mine reaction, and the restore after BFDMineExploded: the pickups fall free.
    void MineHasExploded();
    // The ditch's tap.
    void CreateDitch();
    // Restores after BFDShovelUsed, BFDSandBagsUsed and BFDDitchCreated.
    void ShovelUsedHelper();
    void SandbagsUsedHelper();
    void DitchCreatedHelper();

    void Awake() override;
    void Start() override;

private:
    void UseOnDitch(int entry, int group, bool completes);
    void Reply();
    void FreePickupsStillLying();
    static void Free(GameObject* pickup, const std::vector<Collider2D*>& areas);
};

}  // namespace tw
