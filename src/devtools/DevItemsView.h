// The overlay's items page: steps through the whole item catalogue (picture, both names) and adds
// the item shown to the inventory or removes it, as a pickup and a use do (the inventory saves);
// below, the six slots as the inventory holds them now.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Image;
class Text;

class DevItemsView : public Component {
public:
    // Set in the prefab.
    Image* picture = nullptr;
    Text* nameENG = nullptr;
    Text* nameJPN = nullptr;
    Text* indexText = nullptr;
    Text* heldText = nullptr;
    Text* slotsValue = nullptr;
    // The catalogue index shown.
    int itemIndex = 0;

    void PreviousItem();
    void NextItem();
    // Puts the item shown into the first free slot; nothing when it is held or the slots are full.
    void AddItem();
    // Takes the item shown out of its slot; nothing when it is not held.
    void RemoveItem();

    void Update() override;
};

}  // namespace tw
