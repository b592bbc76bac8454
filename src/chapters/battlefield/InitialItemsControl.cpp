/*
 * Keeps two pickups locked until the mine goes off, then lets the player finish a ditch with two
 * items in either order. Three flags hold the progress: whether the mine has exploded and whether
 * each item has been used. CreateDitch picks a case from the flags and the selected item, and
 * UseOnDitch does the shared work, closing the puzzle on the second use. The restore helpers set
 * the same flags and pictures directly.
 */
#include "chapters/battlefield/InitialItemsControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {

constexpr int kSandbagsEntry = 0;
constexpr int kShovelEntry = 1;
constexpr int kDugGroup = 0;
constexpr int kSandbagsGroup = 1;

// A missing pickup gives an empty list, so the loops over its areas simply do nothing.
std::vector<Collider2D*> AreasOf(GameObject* pickup) {
    return pickup != nullptr ? pickup->GetComponentsInChildren<Collider2D>(true) : std::vector<Collider2D*>{};
}

void EnableAll(const std::vector<Collider2D*>& areas, bool on) {
    for (Collider2D* area : areas) {
        area->SetEnabled(on);
    }
}

}  // namespace

void InitialItemsControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
}

void InitialItemsControl::Start() {
    // A fade of zero seconds hides both pictures at the start, so each can fade in when its item
    // is used.
    smartS->MasterFadeOutLerp(kDugGroup, 0.0f);
    smartS->MasterFadeOutLerp(kSandbagsGroup, 0.0f);
    shovelCollider = AreasOf(pickupShovel);
    cigarCollider = AreasOf(pickupCigar);
    EnableAll(shovelCollider, false);
    EnableAll(cigarCollider, false);
}

void InitialItemsControl::MineHasExploded() {
    Free(pickupShovel, shovelCollider);
    Free(pickupCigar, cigarCollider);
    mineHasExploded = true;
}

// The areas are enabled before the body becomes dynamic, so the pickup doesn't start to fall with
// its colliders off.
void InitialItemsControl::Free(GameObject* pickup, const std::vector<Collider2D*>& areas) {
    EnableAll(areas, true);
    if (pickup != nullptr) {
        if (auto* body = pickup->GetComponent<Rigidbody2D>()) {
            body->SetBodyType(RigidbodyType2D::Dynamic);
        }
    }
}

void InitialItemsControl::FreePickupsStillLying() {
    // A pickup that is switched off is skipped, so a restore frees only what is still lying there.
    if (pickupShovel != nullptr && pickupShovel->activeSelf()) {
        Free(pickupShovel, shovelCollider);
    }
    if (pickupCigar != nullptr && pickupCigar->activeSelf()) {
        Free(pickupCigar, cigarCollider);
    }
}

void InitialItemsControl::CreateDitch() {
    // This is a reference to the live name, not a copy. It is compared before an item is used and
    // not read afterwards, so a change of selection during the use does no harm.
    const std::string& selected = GameManager::instance->selectedItemName;
    if (!mineHasExploded) {
        Reply();
    } else if (!shovelUsed && !sandbagsUsed && selected == kSandbags) {
        // The last argument says whether this use completes the ditch. With sandbags first it is
        // false and sandbagsUsed is set; the shovel then matches the fourth case, passes true and
        // saves the checkpoint. Using the same item twice matches no case and gets the reply.
        UseOnDitch(kSandbagsEntry, kSandbagsGroup, false);
        sandbagsUsed = true;
    } else if (shovelUsed && !sandbagsUsed && selected == kSandbags) {
        UseOnDitch(kSandbagsEntry, kSandbagsGroup, true);
        sandbagsUsed = true;
    } else if (!shovelUsed && !sandbagsUsed && selected == kShovel) {
        UseOnDitch(kShovelEntry, kDugGroup, false);
        shovelUsed = true;
    } else if (sandbagsUsed && !shovelUsed && selected == kShovel) {
        UseOnDitch(kShovelEntry, kDugGroup, true);
        shovelUsed = true;
    } else {
        Reply();
    }
}

void InitialItemsControl::Reply() {
    if (replyS != nullptr) {
        replyS->Reply();
    }
}

void InitialItemsControl::UseOnDitch(int entry, int group, bool completes) {
    // The tap area closes before the last item is used, so no further tap reaches a finished
    // ditch.
    if (completes && tapAreaS != nullptr) {
        tapAreaS->SetTapArea(false);
    }
    smartS->MasterUseItem(entry);
    smartS->MasterFadeInLerp(group, kFadeSeconds);
    if (completes) {
        saveS->SaveCheckPoint(CheckPoints::BFDDitchCreated);
    }
}

// Must run after Start, which fills the collider lists and hides the pictures; run earlier, it
// would free no areas and its fade would be undone. The mine flag is set as well, since an item
// can only be used after the explosion and CreateDitch would otherwise refuse the remaining one.
void InitialItemsControl::ShovelUsedHelper() {
    FreePickupsStillLying();
    smartS->MasterFadeInLerp(kDugGroup, kFadeSeconds);
    mineHasExploded = true;
    shovelUsed = true;
}

void InitialItemsControl::SandbagsUsedHelper() {
    FreePickupsStillLying();
    smartS->MasterFadeInLerp(kSandbagsGroup, kFadeSeconds);
    mineHasExploded = true;
    sandbagsUsed = true;
}

// Sets both flags and closes the tap area as the second use would, but uses no item and saves
// nothing.
void InitialItemsControl::DitchCreatedHelper() {
    FreePickupsStillLying();
    smartS->MasterFadeInLerp(kDugGroup, kFadeSeconds);
    smartS->MasterFadeInLerp(kSandbagsGroup, kFadeSeconds);
    if (tapAreaS != nullptr) {
        tapAreaS->SetTapArea(false);
    }
    mineHasExploded = true;
    shovelUsed = true;
    sandbagsUsed = true;
}

TW_REGISTER_COMPONENT(InitialItemsControl) {
    t.Records({CheckPoints::BFDDitchCreated});
    t.Field("pickupShovel", &InitialItemsControl::pickupShovel);
    t.Field("pickupCigar", &InitialItemsControl::pickupCigar);
    t.Op("MineHasExploded", &InitialItemsControl::MineHasExploded);
    t.Op("CreateDitch", &InitialItemsControl::CreateDitch);
    t.Restore("ShovelUsedHelper", &InitialItemsControl::ShovelUsedHelper);
    t.Restore("SandbagsUsedHelper", &InitialItemsControl::SandbagsUsedHelper);
    t.Restore("DitchCreatedHelper", &InitialItemsControl::DitchCreatedHelper);
}

}  // namespace tw
