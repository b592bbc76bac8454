// An object the player can pick up: adds its item to the inventory, records its checkpoint and,
// unless told to stay, grows by half and fades out over 1 s of game time, then switches off.
// When the inventory has no room nothing happens at all: the object stays and can be picked up
// once a slot is free. On a later visit an object whose checkpoint is recorded is already gone.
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
class SpriteRenderer;
class SystemSoundControl;

enum class PType { Deactivate = 0, KeepActive = 1 };

template <>
struct EnumNames<PType> {
    static std::span<const EnumEntry<PType>> Entries();
};

class Initiator_ItemPickup : public Component {
public:
    // Growth of the vanishing objects at its end.
    static constexpr float kVanishScale = 1.5f;

    PType pickupType = PType::Deactivate;
    // Found when created; the hint manager only in a scene that shows hints.
    Inventory* inventoryS = nullptr;
    CanvasManager* canvasS = nullptr;
    HintManager* hintManagerS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    ItemRef itemToPickup;
    // Set in the scene: what vanishes on pickup; their sprites and scales are taken when created.
    std::vector<GameObject*> objToDisappear;
    std::vector<SpriteRenderer*> rends;
    std::vector<Vec2> objOriginalSize;
    // Seconds of game time.
    float lerpTime = 1.0f;
    float currentLerpTime = 0.0f;
    bool disappear = false;
    bool clicked = false;
    CheckPoints checkpointToSave = CheckPoints::SelectCheckpoint;
    bool dontDestroyAfterSave = false;

    void PickupTheItem();

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tw
