/*
 * Validates, normalises and carries out a jump into a chapter. CheckJumpTarget must pass first,
 * because CanonicalJumpTarget and JumpToCheckpoint dereference the result of FindItem without
 * testing it. The jump itself writes chapter, checkpoints and inventory into the GameManager
 * instance, saves, quiets the sound and asks for the loading scene last, so the state is complete
 * before any scene change is requested.
 */
#include "devtools/CheckpointJump.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioPlayer.h"
#include "core/CheckPoints.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/Engine.h"
#include "inventory/Inventory.h"
#include "inventory/ItemList.h"
#include "platform/DeviceServices.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

// The size test comes first because this form of std::equal reads as many characters of b as a
// has. The casts keep negative char values out of std::tolower, where they are undefined.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// An exact match wins over the whole catalogue before case is ignored; after that the first entry
// in catalogue order is taken. Returns nullptr when neither pass finds one.
ItemRef FindItem(const Asset<ItemList>& catalogue, const std::string& name) {
    if (ItemRef exact = ItemList::FindByName(catalogue, name)) {
        return exact;
    }
    for (size_t i = 0; i < catalogue->Items.size(); ++i) {
        if (SameIgnoringCase(catalogue->Items[i].itemName, name)) {
            return ItemList::Entry(catalogue, static_cast<int>(i));
        }
    }
    return nullptr;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        out += (out.empty() ? "" : ", ") + name;
    }
    return out;
}

std::string BuiltChapters(World& world) {
    std::vector<std::string> chapters;
    for (const auto& [index, entry] : world.sceneIndex().entries()) {
        if (SceneFlow::IsChapter(index)) {
            chapters.push_back(std::to_string(index) + " " + entry.name);
        }
    }
    return Joined(chapters);
}

// SelectCheckpoint is refused although it is an enum entry, since it stands for no checkpoint
// chosen.
bool KnownCheckpoint(const std::string& name) {
    for (const auto& entry : EnumNames<CheckPoints>::Entries()) {
        if (entry.value != CheckPoints::SelectCheckpoint && name == entry.name) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> CheckJumpTarget(World& world, const JumpTarget& target) {
    if (!SceneFlow::CanOpenChapter(world.sceneIndex(), target.scene)) {
        return "scene " + std::to_string(target.scene) +
               " is not a chapter of the scene index (built chapters: " + BuiltChapters(world) + ")";
    }
    for (const std::string& name : target.checkpoints) {
        if (!KnownCheckpoint(name)) {
            return "unknown checkpoint \"" + name + "\" (checkpoint names are those the save file records, " +
                   "for example SceneStarted, FirstDialogueDone, BBRGelApplied)";
        }
    }
    // Counted before the names are looked up, so a list that is too long is reported even if it
    // also holds unknown items.
    if (target.items.size() > size_t(Inventory::numSlots)) {
        return std::to_string(target.items.size()) + " items do not fit the " +
               std::to_string(Inventory::numSlots) + " inventory slots";
    }
    Asset<ItemList> catalogue = world.resources().Load<ItemList>(kItemCataloguePath);
    std::vector<ItemRef> seen;
    for (const std::string& name : target.items) {
        ItemRef item = FindItem(catalogue, name);
        if (item == nullptr) {
            std::vector<std::string> known;
            for (const Item& entry : catalogue->Items) {
                known.push_back(entry.itemName);
            }
            return "unknown item \"" + name + "\" (items: " + Joined(known) + ")";
        }
        // Compares the resolved entries, not the spellings, so "Gel" and "gel" count as a repeat
        // when both lead to the same entry.
        if (std::find(seen.begin(), seen.end(), item) != seen.end()) {
            return "item \"" + item->itemName + "\" is listed twice";
        }
        seen.push_back(item);
    }
    return std::nullopt;
}

JumpTarget CanonicalJumpTarget(World& world, const JumpTarget& target) {
    Asset<ItemList> catalogue = world.resources().Load<ItemList>(kItemCataloguePath);
    JumpTarget out = target;
    for (std::string& name : out.items) {
        name = FindItem(catalogue, name)->itemName;
    }
    return out;
}

void JumpToCheckpoint(World& world, const JumpTarget& target) {
    GameManager& gm = *GameManager::instance;
    Asset<ItemList> catalogue = world.resources().Load<ItemList>(kItemCataloguePath);

    // A first start would have offered the language choice on a Japanese device; take the device's.
    const bool firstStart = std::find(gm.scenesUnlocked.begin(), gm.scenesUnlocked.end(),
                                      SceneFlow::kOpening) == gm.scenesUnlocked.end();
    // firstStart was worked out above, before the loop below adds chapters to scenesUnlocked and
    // could hide a first start.
    if (firstStart && GameServices::Current().device->SystemLanguage() == DeviceServices::kJapanese) {
        gm.systemInfo[GameManager::kLanguageKey] = 1;
    }
    // A player at this chapter has reached every chapter before it.
    for (const auto& [index, entry] : world.sceneIndex().entries()) {
        // For target scene 4 this adds those of chapters 2, 3 and 4 that the index has and the
        // list lacks. Chapters already unlocked beyond the target stay.
        if (SceneFlow::IsChapter(index) && index <= target.scene &&
            std::find(gm.scenesUnlocked.begin(), gm.scenesUnlocked.end(), index) == gm.scenesUnlocked.end()) {
            gm.scenesUnlocked.push_back(index);
        }
    }
    std::sort(gm.scenesUnlocked.begin(), gm.scenesUnlocked.end());

    gm.systemInfo[GameManager::kSceneIndexKey] = target.scene;
    // Drops the checkpoints of the earlier state and leaves SceneStarted as the sole entry. The
    // loop then skips names already present, so a target that lists SceneStarted again does not
    // record it twice.
    gm.checkPoints.assign(1, CheckPointName(CheckPoints::SceneStarted));
    for (const std::string& name : target.checkpoints) {
        if (std::find(gm.checkPoints.begin(), gm.checkPoints.end(), name) == gm.checkPoints.end()) {
            gm.checkPoints.push_back(name);
        }
    }

    Inventory* inventory = nullptr;
    if (GameObject* object = world.FindWithTag("Inventory")) {
        inventory = object->GetComponentInChildren<Inventory>(true);
    }
    // A live inventory is emptied and refilled through its own methods, in target order. Without
    // one, the saved form is written directly as item ID to slot: items Gel and Info 1918 get
    // slots 0 and 1, and the old selection is cleared.
    if (inventory != nullptr) {
        inventory->ResetInventory();
        for (const std::string& name : target.items) {
            inventory->AddItem(FindItem(catalogue, name));
        }
    } else {
        gm.inventory.clear();
        gm.selectedItemName.clear();
        int32_t slot = 0;
        for (const std::string& name : target.items) {
            gm.inventory[FindItem(catalogue, name)->itemID] = slot++;
        }
    }

    // These two fields are set before Save and LoadScene, so both run with the new values.
    gm.ResetInventory = false;
    gm.sceneToOpen = target.scene;
    gm.Save();
    if (AudioPlayer::instance != nullptr) {
        AudioPlayer::instance->ResetAllAudio();
        AudioPlayer::instance->StopAlsoBGM();
    }
    world.LoadScene(SceneFlow::kLoadingScene);
}

}  // namespace tw
