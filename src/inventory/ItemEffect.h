// The look of one inventory slot: the add fade, the removal fade and the rotating selection
// highlight. Sits on the slot's image object; only Inventory calls it.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Image;
class Text;

class ItemEffect : public Component {
public:
    // The slot picture, its name label and the highlight behind the item (set in the scene).
    Image* iImage = nullptr;
    Text* iName = nullptr;
    Image* sparkle = nullptr;
    // The add sequence is running.
    bool addItemRunning = false;
    // The sparkle spins.
    bool rotate = false;

    // Slot picture and name fade in over 1 s; the name fades out again after another second.
    void AddItemEffect();
    // Picture and name fade out over 0.25 s; after 0.25 s of real time the picture is cleared and
    // switched off, which frees the slot for the next item.
    void DeleteItem();
    // Selection highlight on: wins over a running add fade.
    void StartHintEffect();
    void EndHintEffect();
    void ResetInventory();
    // The selection look cleared at once, without a fade.
    void ResetSelection();

    void Awake() override;
    void Update() override;

    // Degrees per second of real time.
    static constexpr float kSparkleTurnSpeed = 30.0f;

private:
    Task ItemAddLerp();
    Task ItemDeletion();
};

}  // namespace tw
