#include "app/GameProbe.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "inventory/Inventory.h"

namespace tw {

namespace {

Inventory* SceneInventory(World& world) {
    GameObject* object = world.FindWithTag("Inventory");
    return object ? object->GetComponentInChildren<Inventory>(true) : nullptr;
}

int SlotOf(World& world, const std::string& itemName) {
    Inventory* inventory = SceneInventory(world);
    if (inventory == nullptr) {
        return -1;
    }
    for (int i = 0; i < Inventory::numSlots; ++i) {
        if (inventory->items[i] && inventory->items[i]->itemName == itemName) {
            return i;
        }
    }
    return -1;
}

}  // namespace

GameProbe MakeGameProbe(World& world) {
    GameProbe probe;
    probe.hasCheckpoint = [](const std::string& name) {
        GameManager* gm = GameManager::instance;
        return gm && std::find(gm->checkPoints.begin(), gm->checkPoints.end(), name) != gm->checkPoints.end();
    };
    probe.hasItem = [&world](const std::string& name) { return SlotOf(world, name) >= 0; };
    probe.flag = [](const std::string& name) -> std::optional<bool> {
        bool value = false;
        if (GameManager::instance && GameManager::instance->FlagByName(name, &value)) {
            return value;
        }
        return std::nullopt;
    };
    probe.dialogueActive = [] { return GameManager::instance && GameManager::instance->dialogueActive; };
    probe.itemSlotPath = [&world](const std::string& name) -> std::string {
        int slot = SlotOf(world, name);
        Inventory* inventory = SceneInventory(world);
        if (slot < 0 || inventory->itemImages[slot] == nullptr) {
            return "";
        }
        return inventory->itemImages[slot]->gameObject()->Path();
    };
    probe.state = [] {
        return GameManager::instance ? GameManager::instance->DumpState() : Node::MakeObject();
    };
    probe.checkpoints = [] {
        return GameManager::instance ? GameManager::instance->checkPoints : std::vector<std::string>{};
    };
    return probe;
}

}  // namespace tw
