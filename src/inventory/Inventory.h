// The six item slots: adding, removing and selecting items, the saved map from itemID to slot, and
// the labels in the display language. Sits on the inventory panel, tagged "Inventory".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "inventory/Item.h"
#include "inventory/ItemList.h"

namespace tw {

class Image;
class Text;
class ItemEffect;
class SystemSoundControl;
class GameManager;

class Inventory : public Component {
public:
    static constexpr int numSlots = 6;

    SystemSoundControl* systemSoundS = nullptr;
    // Slot pictures and name labels, one per slot, set in the scene; each picture's object carries
    // that slot's ItemEffect.
    std::vector<Image*> itemImages = std::vector<Image*>(numSlots, nullptr);
    std::vector<Text*> itemNames = std::vector<Text*>(numSlots, nullptr);
    // Slot contents; empty = no item.
    std::array<ItemRef, numSlots> items{};
    std::array<ItemEffect*, numSlots> iEffectS{};
    std::array<bool, numSlots> selected{};
    bool english = false;
    bool japanese = false;
    // Label fonts ("latin", "cjk" or a font path under content/fonts).
    std::string fontENG = "latin";
    std::string fontJPN = "cjk";
    Asset<ItemList> itemList;
    // True during the 0.5 s lock after a selection.
    bool selectionClicked = false;

    // Puts the item into the first free slot and saves. Returns false, changing nothing, when all
    // six slots are taken (a vacating slot counts as taken for its 0.25 s fade) or when the same
    // item is already held.
    bool AddItem(const ItemRef& itemToAdd);
    // Takes the item out of its slot, clears the selected name and saves; nothing if not held.
    void RemoveItem(const ItemRef& itemToRemove);
    // Toggles the selection of slot `index` (0 to 5). Taps within 0.5 s of real time of the last
    // counted one, and taps on a slot without an item, are ignored.
    void SelectItem(int index);
    // Empties every slot and the saved map; does not save (the caller does).
    void ResetInventory();
    // Clears the selection at once and keeps the items.
    void ResetOnlyItemSelection();
    void ENG();
    void JPN();

    // True when the item is in one of the slots.
    bool Holds(const ItemRef& item) const;

    void Awake() override;
    void OnEnable() override;
    // Restores the saved items into their slots, repairing a map a damaged save left impossible.
    void Start() override;
    void OnDisable() override;

    static constexpr float kSelectionLockSeconds = 0.5f;
    static constexpr int kFontSizeENG = 27;
    static constexpr int kFontSizeJPN = 22;

private:
    void ShowInSlot(int slot, const ItemRef& item);
    void RestoreSavedItems(GameManager& game);
    void ApplyLanguage(bool toJapanese);
    Task SelectionDelay();

    int engListener_ = 0;
    int jpnListener_ = 0;
};

}  // namespace tw
