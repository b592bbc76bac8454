// The loading scene (scene 15), through which every scene change but the boot scene's passes: it
// clears the run-time flags, puts the time scale back to 1 and, when the next scene is a chapter,
// updates and saves the progress entries (stored chapter, checkpoints, chapters reached, and for a
// replay the starting items) before it waits for the sound reset and loads GameManager.sceneToOpen.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Engine.h"
#include "inventory/ItemList.h"

namespace tw {

class Animator;
class Inventory;
class TimeManager;

class LoadingSceneManager : public Component {
public:
    // Seconds of the wall clock the loading screen waits at most for the next scene to be made ready.
    static constexpr double kMaxPrepareSeconds = 3.0;

    int32_t sceneToLoad = 0;
    // Set in the scene: the catalogue the starting items come from.
    Asset<ItemList> itemList;
    // Found when created: the inventory (tag "Inventory"), its controller, the time manager (tag
    // "LevelManager").
    Inventory* inventoryS = nullptr;
    Animator* inventoryAnim = nullptr;
    TimeManager* timeManagerS = nullptr;

    // The catalogue indices a replay of `scene` starts with, in slot order; empty for none.
    static std::span<const int32_t> StartingItems(int32_t scene);

    void BabyRoomAddItem();
    void AdvanceAddItem();
    void LandmarkAddItem();
    void Battlefield01AddItem();
    // Scenes 10 and 11.
    void Battlefield02AddItem();
    void ReconcileAddItem();
    void ParkAddItem();

    void Awake() override;
    void Start() override;

private:
    void AddItems(int32_t scene);
    void GrantStartingItems(int32_t scene);
    Task SceneChange();
};

}  // namespace tw
