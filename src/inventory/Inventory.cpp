/*
 * Keeps a row of item slots in step with the saved item-to-slot map: what each slot holds, its
 * picture and label, its effect and whether it is selected. Awake collects the slot effects, then
 * Start sets the language and puts the saved items back. Adding and removing change the slot and
 * the map together and save at once; selecting records the item's name in GameManager. The
 * per-slot arrays share one index, so slot 2 is entry 2 in each of them.
 */
#include "inventory/Inventory.h"

#include <iostream>
#include <map>

#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/ItemEffect.h"

namespace tw {

void Inventory::Awake() {
    if (GameObject* audio = FindWithTag("AudioPlayer")) {
        systemSoundS = audio->GetComponent<SystemSoundControl>();
    }
    // Every slot is checked here because the later methods use its picture, label and effect
    // without testing for null.
    for (int i = 0; i < numSlots; ++i) {
        Image* image = itemImages[static_cast<size_t>(i)];
        ItemEffect* effect = image != nullptr ? image->gameObject()->GetComponent<ItemEffect>() : nullptr;
        if (effect == nullptr || itemNames[static_cast<size_t>(i)] == nullptr) {
            throw ContentError(ContentProblem{
                "", gameObject()->Path(), "Inventory",
                "slot " + std::to_string(i) + " needs an image carrying an ItemEffect and a name label"});
        }
        iEffectS[static_cast<size_t>(i)] = effect;
    }
}

void Inventory::OnEnable() {
    // The callbacks capture this, so the returned listeners are kept for OnDisable to remove;
    // otherwise a language change would still call into a disabled inventory.
    engListener_ = SystemSettingsManager::OnENG.Add([this] { ENG(); });
    jpnListener_ = SystemSettingsManager::OnJPN.Add([this] { JPN(); });
}

void Inventory::OnDisable() {
    SystemSettingsManager::OnENG.Remove(engListener_);
    SystemSettingsManager::OnJPN.Remove(jpnListener_);
}

void Inventory::Start() {
    GameManager& game = *GameManager::instance;
    // The language comes first: ShowInSlot reads japanese to choose the name and leaves the font
    // to ApplyLanguage.
    if (game.IsJapanese()) {
        JPN();
    } else {
        ENG();
    }
    if (itemList == nullptr) {
        return;
    }
    RestoreSavedItems(game);
}

void Inventory::RestoreSavedItems(GameManager& game) {
    // Only a damaged save holds an item unknown to the catalogue, two items in one slot or a slot
    // outside the row. Every known item is kept: in its saved slot where that is free, else in the
    // first free one, so a chapter never waits for an item that cannot show.
    std::map<int32_t, int32_t> restored;
    std::vector<int32_t> homeless;
    bool repaired = false;
    // Two passes, so a displaced item cannot take a slot that a later item rightly owns. With
    // items 3, 5 and 7 saved in slots 0, 0 and 1, item 5 waits while 7 gets slot 1, then goes to
    // slot 2.
    for (const auto& [itemID, slot] : game.inventory) {
        if (itemID < 0 || static_cast<size_t>(itemID) >= itemList->Items.size()) {
            std::cerr << "Timewalk: the save holds item " << itemID
                      << ", which the item catalogue does not know; it is dropped\n";
            repaired = true;
        } else if (slot < 0 || slot >= numSlots || items[static_cast<size_t>(slot)] != nullptr) {
            homeless.push_back(itemID);
        } else {
            ShowInSlot(slot, ItemList::Entry(itemList, itemID));
            restored[itemID] = slot;
        }
    }
    for (int32_t itemID : homeless) {
        repaired = true;
        const int32_t saved = game.inventory.at(itemID);
        int free = 0;
        while (free < numSlots && items[static_cast<size_t>(free)] != nullptr) {
            ++free;
        }
        if (free == numSlots) {
            std::cerr << "Timewalk: the save holds more items than the six slots; item " << itemID
                      << " is dropped\n";
            continue;
        }
        std::cerr << "Timewalk: the save puts item " << itemID << " in slot " << saved
                  << ", which cannot hold it; it goes to slot " << free << "\n";
        ShowInSlot(free, ItemList::Entry(itemList, itemID));
        restored[itemID] = free;
    }
    if (repaired) {
        game.inventory = std::move(restored);
        game.Save();
    }
}

// Needs a slot in range and a non-null item. It leaves the saved map alone, so the callers record
// the slot themselves.
void Inventory::ShowInSlot(int slot, const ItemRef& item) {
    const auto s = static_cast<size_t>(slot);
    items[s] = item;
    itemImages[s]->SetEnabled(true);
    itemImages[s]->SetSprite(item->itemSprite);
    itemNames[s]->SetEnabled(true);
    itemNames[s]->SetText(japanese ? item->itemName_JPN : item->itemName);
    iEffectS[s]->AddItemEffect();
}

bool Inventory::Holds(const ItemRef& item) const {
    for (const ItemRef& held : items) {
        if (held != nullptr && held == item) {
            return true;
        }
    }
    return false;
}

// Uses the first free slot and returns true only if the item was placed; null, an item already
// held or a full row gives false.
bool Inventory::AddItem(const ItemRef& itemToAdd) {
    // The saved map holds one slot per item: a second copy would be lost at the next start.
    if (itemToAdd == nullptr || Holds(itemToAdd)) {
        return false;
    }
    for (int i = 0; i < numSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        // A vacating slot keeps its picture enabled until its removal fade is over.
        if (items[s] != nullptr || itemImages[s]->enabled()) {
            continue;
        }
        ShowInSlot(i, itemToAdd);
        GameManager& game = *GameManager::instance;
        game.inventory.try_emplace(itemToAdd->itemID, i);
        game.Save();
        return true;
    }
    return false;
}

void Inventory::RemoveItem(const ItemRef& itemToRemove) {
    if (itemToRemove == nullptr) {
        return;
    }
    for (int i = 0; i < numSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        if (items[s] != itemToRemove) {
            continue;
        }
        // The picture is not switched off here, which keeps AddItem out of this slot while the
        // removal fade runs.
        items[s] = nullptr;
        itemNames[s]->SetText("");
        itemNames[s]->SetEnabled(false);
        GameManager& game = *GameManager::instance;
        game.selectedItemName.clear();
        game.inventory.erase(itemToRemove->itemID);
        game.Save();
        iEffectS[s]->DeleteItem();
        selected[s] = false;
        return;
    }
}

// A tap on slot 2 selects it and ends the effect on the others; a second tap, once the lock is
// over, clears the selection. At most one entry of selected is true afterwards.
void Inventory::SelectItem(int index) {
    // An empty or vacating slot has nothing to select; the tap must not start the lock either.
    if (selectionClicked || index < 0 || index >= numSlots || items[static_cast<size_t>(index)] == nullptr) {
        return;
    }
    selectionClicked = true;
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemSelectSound();
    }
    GameManager& game = *GameManager::instance;
    for (int i = 0; i < numSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        if (i == index && selected[s]) {
            iEffectS[s]->EndHintEffect();
            game.selectedItemName.clear();
            selected[s] = false;
        } else if (i == index) {
            iEffectS[s]->StartHintEffect();
            // The name stored is itemName in both languages, so it does not change with the label.
            game.selectedItemName = items[s]->itemName;
            selected[s] = true;
        } else {
            iEffectS[s]->EndHintEffect();
            selected[s] = false;
        }
    }
    StartSequence("SelectionDelay", SelectionDelay());
}

// Reopens selection after kSelectionLockSeconds of real time, so a quick double tap cannot select
// an item and at once deselect it.
Task Inventory::SelectionDelay() {
    co_await WaitRealSeconds(kSelectionLockSeconds);
    selectionClicked = false;
}

// Empties the row and the map without saving, unlike AddItem and RemoveItem. The picture is
// switched off because AddItem counts an enabled one as an occupied slot.
void Inventory::ResetInventory() {
    for (int i = 0; i < numSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        items[s] = nullptr;
        itemNames[s]->SetText("");
        itemImages[s]->SetEnabled(false);
        itemNames[s]->SetEnabled(false);
        selected[s] = false;
        iEffectS[s]->ResetInventory();
    }
    GameManager& game = *GameManager::instance;
    game.selectedItemName.clear();
    game.inventory.clear();
}

// Clears the selection but keeps the items and the saved map; the lock in selectionClicked is left
// to run out by itself.
void Inventory::ResetOnlyItemSelection() {
    for (int i = 0; i < numSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        selected[s] = false;
        iEffectS[s]->ResetSelection();
    }
    GameManager::instance->selectedItemName.clear();
}

void Inventory::ENG() {
    ApplyLanguage(false);
}

void Inventory::JPN() {
    ApplyLanguage(true);
}

// Font and size are set on empty slots too, so an item added later needs only its text.
void Inventory::ApplyLanguage(bool toJapanese) {
    japanese = toJapanese;
    english = !toJapanese;
    for (int i = 0; i < numSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        itemNames[s]->SetFont(toJapanese ? fontJPN : fontENG);
        itemNames[s]->SetFontSize(toJapanese ? kFontSizeJPN : kFontSizeENG);
        if (items[s] != nullptr) {
            itemNames[s]->SetText(toJapanese ? items[s]->itemName_JPN : items[s]->itemName);
        }
    }
}

// iEffectS is not listed, since Awake derives it from itemImages.
TW_REGISTER_COMPONENT(Inventory) {
    t.Field("itemImages", &Inventory::itemImages);
    t.Field("itemNames", &Inventory::itemNames);
    t.Field("fontENG", &Inventory::fontENG);
    t.Field("fontJPN", &Inventory::fontJPN);
    t.Field("itemList", &Inventory::itemList).Required();
    t.Op("SelectItem", &Inventory::SelectItem);
    t.Op("ResetInventory", &Inventory::ResetInventory);
    t.Op("ResetOnlyItemSelection", &Inventory::ResetOnlyItemSelection);
    t.Op("ENG", &Inventory::ENG);
    t.Op("JPN", &Inventory::JPN);
}

}  // namespace tw
