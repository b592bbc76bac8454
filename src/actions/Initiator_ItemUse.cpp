/*
 * Spends a configured item on a target: Awake finds the partners, then UseTheItem reads one list
 * entry, removes its item, plays the effect and handles the checkpoint, using the pointers Awake
 * stored.
 */
#include "actions/Initiator_ItemUse.h"

#include <array>

#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "engine/core/Partners.h"
#include "engine/fx/ParticleSystem.h"
#include "hints/HintManager.h"
#include "inventory/Inventory.h"
#include "ui/CanvasManager.h"

namespace tw {

namespace {
constexpr std::array<EnumEntry<UseType>, 2> kUseTypeNames = {{
    {UseType::DontDoAnything, "DontDoAnything"},
    {UseType::Deactivate, "Deactivate"},
}};
}  // namespace

std::span<const EnumEntry<UseType>> EnumNames<UseType>::Entries() {
    return kUseTypeNames;
}

void ItemsToUse::Reflect(StructBuilder<ItemsToUse>& b) {
    b.Field("itemToBeUsed", &ItemsToUse::itemToBeUsed);
    b.Field("checkpointToSave", &ItemsToUse::checkpointToSave);
}

void Initiator_ItemUse::Awake() {
    inventoryS = &RequirePartner<Inventory>(*this, "Inventory");
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    if (!canvasS->hideHint) {
        // Stays null when hints are hidden, so hideHint must be tested before it is used, as
        // UseTheItem does.
        hintManagerS = &RequirePartner<HintManager>(*this, "HintManager");
    }
    systemSoundS = &RequirePartner<SystemSoundControl>(*this, "AudioPlayer");
}

void Initiator_ItemUse::UseTheItem(int itemID) {
    // at() throws for a position outside the list, before anything has changed; -1 converts to a
    // huge index and throws too.
    const ItemsToUse& entry = itemsToBeUsed.at(itemID);
    itemUseParticles->gameObject()->SetPosition(gameObject()->position());
    systemSoundS->PlayItemUseSound();
    inventoryS->RemoveItem(entry.itemToBeUsed);
    itemUseParticles->Play();
    // hideHint is tested last, so the checkpoint is recorded even where hints are hidden; the hint
    // advances only when RecordCheckPoint returns true.
    if (entry.checkpointToSave != CheckPoints::SelectCheckpoint &&
        GameManager::instance->RecordCheckPoint(entry.checkpointToSave) && !canvasS->hideHint) {
        hintManagerS->UpdateHintID();
    }
    if (useType == UseType::Deactivate) {
        gameObject()->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(Initiator_ItemUse) {
    t.Field("useType", &Initiator_ItemUse::useType);
    t.Field("itemUseParticles", &Initiator_ItemUse::itemUseParticles).Required();
    t.Field("itemsToBeUsed", &Initiator_ItemUse::itemsToBeUsed);
    t.Op("UseTheItem", &Initiator_ItemUse::UseTheItem);
}

}  // namespace tw
