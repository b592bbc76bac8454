/*
 * Shows the save file's contents beside the running game's flags, and clears parts of that state.
 * While the page is enabled a sequence calls Refresh at a fixed interval, and each clear action
 * calls it at once. Refresh reads the file anew every time, so the values are those on disk, and
 * the first label tells whether memory agrees with them. The clear actions change the game
 * manager, and the scene's Inventory where it exists, then save.
 */
#include "devtools/DevStateView.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "devtools/DevOverlay.h"
#include "devtools/DevPages.h"
#include "engine/ui/Text.h"
#include "inventory/Inventory.h"
#include "inventory/ItemList.h"
#include "platform/SaveFile.h"

namespace tw {

namespace {

// The settings keys the running game reads unchecked: after a clear they take the values a next
// start would give them (the file keeps what was written).
void RefillSettingsDefaults(GameManager& gm) {
    // try_emplace adds only keys that are missing, so entries that survived a clear keep their
    // values. After clearing the system entries alone, the volumes are left as they were.
    gm.systemInfo.try_emplace(GameManager::kSceneIndexKey, GameManager::kDefaultSceneIndex);
    gm.systemInfo.try_emplace(GameManager::kLanguageKey, GameManager::kDefaultLanguage);
    gm.volume.try_emplace(GameManager::kBgmVolKey, GameManager::kDefaultVolume);
    gm.volume.try_emplace(GameManager::kSfxVolKey, GameManager::kDefaultVolume);
}

}  // namespace

// The sequence runs only while the page is enabled, so a hidden page does not keep reading the
// file.
void DevStateView::OnEnable() {
    StartSequence("RefreshEvery", RefreshEvery());
}

void DevStateView::OnDisable() {
    StopSequence("RefreshEvery");
}

Task DevStateView::RefreshEvery() {
    while (true) {
        // Refreshes before the first wait, so the page has current values as soon as it opens.
        Refresh();
        co_await WaitRealSeconds(kRefreshSeconds);
    }
}

void DevStateView::Refresh() {
    const DevOverlay* overlay = DevOverlay::instance;
    GameManager* gm = GameManager::instance;
    if (overlay == nullptr || gm == nullptr) {
        return;
    }
    const std::string& none = overlay->Word(DevOverlay::kNone);
    GameData saved;
    // Peek reads into a separate GameData, which leaves the running game's state alone and lets
    // the two be compared.
    const bool written = SaveFile(GameServices::Current().dataFolder).Peek(saved, nullptr);
    if (!written) {
        dev::ShowText(savedValue, overlay->Word(DevOverlay::kNotWrittenYet));
    } else {
        // The path is shown when the file equals what the game would write now; any difference
        // shows the word for unsaved instead.
        dev::ShowText(savedValue,
                      saved == gm->ToGameData() ? gm->SavePath() : overlay->Word(DevOverlay::kUnsaved));
    }

    std::vector<std::string> parts;
    for (const auto& [key, value] : saved.systemInfo) {
        parts.push_back(key + " " + std::to_string(value));
    }
    dev::ShowText(systemValue, dev::Joined(parts, none));
    parts.clear();
    for (const auto& [key, value] : saved.volume) {
        char number[32];
        // Two decimals, so a volume of 0.5 reads "0.50".
        std::snprintf(number, sizeof number, "%.2f", value);
        parts.push_back(key + " " + number);
    }
    dev::ShowText(volumeValue, dev::Joined(parts, none));
    parts.clear();
    Asset<ItemList> catalogue = world().resources().Load<ItemList>(kItemCataloguePath);
    for (const auto& [itemID, slot] : saved.inventory) {
        // An ID with no catalogue entry is still listed, by number: ID 7 shows as "#7" with its
        // slot.
        ItemRef item = ItemList::Entry(catalogue, itemID);
        const std::string name =
            item ? (overlay->japanese() ? item->itemName_JPN : item->itemName) : "#" + std::to_string(itemID);
        parts.push_back(name + " (" + overlay->Word(DevOverlay::kSlot) + " " + std::to_string(slot) + ")");
    }
    dev::ShowText(inventoryValue, dev::Joined(parts, none));
    dev::ShowText(checkpointsValue, dev::Joined(saved.checkPoints, none));
    dev::ShowText(hintValue, std::to_string(saved.hintID));

    parts.clear();
    // These flags come from the running game and not from the file. Only those that are on are
    // listed, and a name FlagByName does not report is left out.
    for (const char* flag :
         {"dialogueActive", "genericTextActive", "camZoomOn", "camIsInitialZooming", "slowMotionOn",
          "hintInactive", "inventoryInactive", "sceneIsChanging", "ResetInventory"}) {
        bool on = false;
        if (gm->FlagByName(flag, &on) && on) {
            parts.emplace_back(flag);
        }
    }
    // Quoted, so that spaces at either end of the name can be seen.
    if (!gm->selectedItemName.empty()) {
        parts.push_back("selectedItemName \"" + gm->selectedItemName + "\"");
    }
    dev::ShowText(flagsValue, dev::Joined(parts, none));
}

void DevStateView::ClearCheckpoints() {
    if (GameManager* gm = GameManager::instance) {
        gm->checkPoints.clear();
        gm->Save();
        Refresh();
    }
}

void DevStateView::ClearInventory() {
    GameManager* gm = GameManager::instance;
    if (gm == nullptr) {
        return;
    }
    // A live Inventory is reset through its own method because it holds slots of its own. Without
    // one, the saved map and the selected name are cleared directly.
    if (Inventory* inventory = dev::SceneInventory(world())) {
        inventory->ResetInventory();
    } else {
        gm->inventory.clear();
        gm->selectedItemName.clear();
    }
    gm->Save();
    Refresh();
}

void DevStateView::ClearSystemEntries() {
    if (GameManager* gm = GameManager::instance) {
        gm->systemInfo.clear();
        gm->Save();
        // The cleared map is written out before the defaults are put back. The other way round,
        // the defaults would go into the file and it would no longer show the entries as cleared.
        gm->WritePendingSave();
        RefillSettingsDefaults(*gm);
        Refresh();
    }
}

void DevStateView::ClearEverything() {
    GameManager* gm = GameManager::instance;
    if (gm == nullptr) {
        return;
    }
    // The Inventory component holds its items apart from the game manager, so it is reset as well;
    // otherwise its slots could still show items after the saved state is gone.
    if (Inventory* inventory = dev::SceneInventory(world())) {
        inventory->ResetInventory();
    }
    gm->Reset();
    // As in ClearSystemEntries, the write comes before the refill, so the file holds the reset
    // state while the running game gets the keys it reads unchecked. The first label may then
    // report unsaved, because memory has entries that the file lacks.
    gm->WritePendingSave();
    RefillSettingsDefaults(*gm);
    Refresh();
}

TW_REGISTER_COMPONENT(DevStateView) {
    t.Field("savedValue", &DevStateView::savedValue);
    t.Field("systemValue", &DevStateView::systemValue);
    t.Field("volumeValue", &DevStateView::volumeValue);
    t.Field("inventoryValue", &DevStateView::inventoryValue);
    t.Field("checkpointsValue", &DevStateView::checkpointsValue);
    t.Field("hintValue", &DevStateView::hintValue);
    t.Field("flagsValue", &DevStateView::flagsValue);
    t.Op("ClearCheckpoints", &DevStateView::ClearCheckpoints);
    t.Op("ClearInventory", &DevStateView::ClearInventory);
    t.Op("ClearSystemEntries", &DevStateView::ClearSystemEntries);
    t.Op("ClearEverything", &DevStateView::ClearEverything);
}

}  // namespace tw
