/*
 * Builds the set of callbacks through which scripts and the autoplayer ask about the game. The
 * callbacks look up GameManager::instance or the scene's inventory when they are called, not when
 * the probe is made, so the probe can exist before the boot scene has run and a question asked too
 * early gets an empty or negative answer. Those that search the scene hold the World by reference,
 * so the World must outlive the probe. A saved value is read back from the file after the pending
 * save is written, so it shows what a later run would load.
 */
#include "app/GameProbe.h"

#include <algorithm>
#include <cstdio>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "inventory/Inventory.h"
#include "inventory/ItemList.h"
#include "platform/SaveFile.h"

namespace tw {

namespace {

Inventory* SceneInventory(World& world) {
    GameObject* object = world.FindWithTag("Inventory");
    return object ? object->GetComponentInChildren<Inventory>(true) : nullptr;
}

// Gives the first slot that holds an item of this name, or -1 when the scene has no inventory or
// no slot matches; empty slots are skipped.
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

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}

// %g drops trailing zeros and keeps six significant digits, so 0.8f reads "0.8" and 1.0f reads
// "1", as a script would write them.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The canonical text of one member of the save record, as `expect saved` compares it.
std::optional<std::string> SavedMember(World& world, const GameData& data, const std::string& member,
                                       std::string* error) {
    // An empty collection ends up as an empty string, which is a valid answer; nullopt is kept for
    // a member name that is not known.
    std::vector<std::string> parts;
    if (member == "systemInfo") {
        for (const auto& [key, value] : data.systemInfo) {
            parts.push_back(key + " " + std::to_string(value));
        }
    } else if (member == "volume") {
        for (const auto& [key, value] : data.volume) {
            parts.push_back(key + " " + Number(value));
        }
    } else if (member == "inventory") {
        // The record holds item numbers, and the catalogue turns them into names. A number without
        // an entry is still shown: item 7 in slot 2 reads "#7:2".
        Asset<ItemList> catalogue = world.resources().Load<ItemList>(kItemCataloguePath);
        std::vector<std::pair<int32_t, std::string>> bySlot;
        for (const auto& [itemID, slot] : data.inventory) {
            ItemRef item = ItemList::Entry(catalogue, itemID);
            bySlot.emplace_back(
                slot, (item ? item->itemName : "#" + std::to_string(itemID)) + ":" + std::to_string(slot));
        }
        // Pairs sort by slot first, so the text follows the slots whatever order the record lists
        // them in: Map in slot 2 and Key in slot 0 give "Key:0, Map:2".
        std::sort(bySlot.begin(), bySlot.end());
        for (auto& [slot, text] : bySlot) {
            parts.push_back(std::move(text));
        }
    } else if (member == "scenesUnlocked") {
        for (int32_t scene : data.scenesUnlocked) {
            parts.push_back(std::to_string(scene));
        }
    } else if (member == "checkPoints") {
        parts = data.checkPoints;
    } else if (member == "hintID") {
        return std::to_string(data.hintID);
    } else {
        *error = "the save file has no member " + member +
                 " (systemInfo, volume, inventory, scenesUnlocked, checkPoints, hintID)";
        return std::nullopt;
    }
    return Joined(parts);
}

}  // namespace

GameProbe MakeGameProbe(World& world) {
    GameProbe probe;
    probe.hasCheckpoint = [](const std::string& name) {
        GameManager* gm = GameManager::instance;
        return gm && std::find(gm->checkPoints.begin(), gm->checkPoints.end(), name) != gm->checkPoints.end();
    };
    probe.hasItem = [&world](const std::string& name) { return SlotOf(world, name) >= 0; };
    // nullopt covers both a missing manager and a name FlagByName does not accept, which keeps
    // either apart from a flag that is false.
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
        // A slot of 0 or more was found in this same inventory, so the pointer may be used once
        // the slot test has passed; the order of the two tests matters.
        Inventory* inventory = SceneInventory(world);
        if (slot < 0 || inventory->itemImages[slot] == nullptr) {
            return "";
        }
        return inventory->itemImages[slot]->gameObject()->Path();
    };
    probe.state = [] {
        return GameManager::instance ? GameManager::instance->DumpState() : Node::MakeObject();
    };
    probe.savedValue = [&world](const std::string& member, std::string* error) -> std::optional<std::string> {
        GameManager* gm = GameManager::instance;
        if (gm == nullptr) {
            *error = "the game state is not available";
            return std::nullopt;
        }
        // Changes may still be waiting to be written; without this step Peek would compare the
        // script's text with an older record.
        gm->WritePendingSave();
        GameData data;
        if (!SaveFile(GameServices::Current().dataFolder).Peek(data, error)) {
            return std::nullopt;
        }
        return SavedMember(world, data, member, error);
    };
    probe.checkpoints = [] {
        return GameManager::instance ? GameManager::instance->checkPoints : std::vector<std::string>{};
    };
    return probe;
}

}  // namespace tw
