// A target on which items are used: consumes the chosen entry's item from the inventory, bursts
// particles at the target, records the entry's checkpoint once and may switch the target off. It
// does not check that the item is held; the chapter script decides whether a use happens.
#pragma once

#include <span>
#include <vector>

#include "core/CheckPoints.h"
#include "engine/Engine.h"
#include "inventory/Item.h"

namespace tw {

class CanvasManager;
class HintManager;
class Inventory;
class ParticleSystem;
class SystemSoundControl;

enum class UseType { DontDoAnything = 0, Deactivate = 1 };

template <>
struct EnumNames<UseType> {
    static std::span<const EnumEntry<UseType>> Entries();
};

// One item the target accepts and the checkpoint its use records (SelectCheckpoint: none).
struct ItemsToUse {
    ItemRef itemToBeUsed;
    CheckPoints checkpointToSave = CheckPoints::SelectCheckpoint;

    static void Reflect(StructBuilder<ItemsToUse>& b);
};

class Initiator_ItemUse : public Component {
public:
    UseType useType = UseType::DontDoAnything;
    // Found when created; the hint manager only in a scene that shows hints.
    Inventory* inventoryS = nullptr;
    CanvasManager* canvasS = nullptr;
    HintManager* hintManagerS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    // Set in the scene.
    ParticleSystem* itemUseParticles = nullptr;
    std::vector<ItemsToUse> itemsToBeUsed;

    // Consumes entry `itemID` of itemsToBeUsed (a position in that list, not a catalogue index).
    void UseTheItem(int itemID);

    void Awake() override;
};

}  // namespace tw
