#include "actions/Initiator_ItemPickup.h"

#include <array>

#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "engine/core/Partners.h"
#include "engine/render/SpriteRenderer.h"
#include "hints/HintManager.h"
#include "inventory/Inventory.h"
#include "ui/CanvasManager.h"

namespace tw {

namespace {
constexpr std::array<EnumEntry<PType>, 2> kPTypeNames = {{
    {PType::Deactivate, "Deactivate"},
    {PType::KeepActive, "KeepActive"},
}};
}  // namespace

std::span<const EnumEntry<PType>> EnumNames<PType>::Entries() {
    return kPTypeNames;
}

void Initiator_ItemPickup::Awake() {
    inventoryS = &RequirePartner<Inventory>(*this, "Inventory");
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    if (!canvasS->hideHint) {
        hintManagerS = &RequirePartner<HintManager>(*this, "HintManager");
    }
    systemSoundS = &RequirePartner<SystemSoundControl>(*this, "AudioPlayer");
    rends.clear();
    objOriginalSize.clear();
    for (GameObject* object : objToDisappear) {
        rends.push_back(object->GetComponent<SpriteRenderer>());
        objOriginalSize.push_back(object->transform().localScale);
    }
    lerpTime = 1.0f;
}

void Initiator_ItemPickup::Start() {
    if (!dontDestroyAfterSave && GameManager::instance->HasCheckPoint(checkpointToSave) &&
        gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
}

void Initiator_ItemPickup::PickupTheItem() {
    if (clicked) {
        return;
    }
    // A full inventory refuses the item: recording the pickup or letting the object vanish then
    // would lose the item for good and leave the chapter unfinishable. An item already held counts
    // as picked up: a save written before each step was saved whole may hold the item without its
    // checkpoint, and the chapter waits for that checkpoint.
    if (!inventoryS->Holds(itemToPickup) && !inventoryS->AddItem(itemToPickup)) {
        return;
    }
    clicked = true;
    systemSoundS->PlayItemPickupSound();
    if (GameManager::instance->RecordCheckPoint(checkpointToSave) && !canvasS->hideHint) {
        hintManagerS->UpdateHintID();
    }
    if (pickupType == PType::Deactivate) {
        currentLerpTime = 0.0f;
        disappear = true;
    }
}

void Initiator_ItemPickup::Update() {
    if (!disappear) {
        return;
    }
    currentLerpTime += time().deltaTime;
    float t = Clamp01(currentLerpTime / lerpTime);
    bool done = currentLerpTime > lerpTime;
    if (done) {
        disappear = false;
        currentLerpTime = lerpTime;
        for (GameObject* object : objToDisappear) {
            object->SetActive(false);
        }
    }
    for (size_t i = 0; i < objToDisappear.size(); ++i) {
        objToDisappear[i]->transform().localScale =
            Lerp(objOriginalSize[i], objOriginalSize[i] * kVanishScale, t);
        if (rends[i] != nullptr) {
            // From the current alpha, not the first one, so the fade speeds up towards its end.
            rends[i]->SetAlpha(Lerp(rends[i]->color().a, 0.0f, t));
        }
    }
}

TW_REGISTER_COMPONENT(Initiator_ItemPickup) {
    t.Field("pickupType", &Initiator_ItemPickup::pickupType);
    t.Field("itemToPickup", &Initiator_ItemPickup::itemToPickup);
    t.Field("objToDisappear", &Initiator_ItemPickup::objToDisappear).Required();
    t.Field("checkpointToSave", &Initiator_ItemPickup::checkpointToSave);
    t.Field("dontDestroyAfterSave", &Initiator_ItemPickup::dontDestroyAfterSave);
    t.Op("PickupTheItem", &Initiator_ItemPickup::PickupTheItem);
}

}  // namespace tw
