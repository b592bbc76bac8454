#include "scenes/LoadingSceneManager.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "audio/AudioPlayer.h"
#include "core/CheckPoints.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "inventory/Inventory.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

struct StartingItemsRow {
    int32_t scene;
    std::span<const int32_t> items;
};

constexpr std::array<int32_t, 2> kBabyRoomItems = {8, 10};
constexpr std::array<int32_t, 4> kAdvanceItems = {13, 5, 17, 14};
constexpr std::array<int32_t, 3> kLandmarkItems = {12, 14, 2};
constexpr std::array<int32_t, 3> kBattlefield01Items = {12, 2, 11};
constexpr std::array<int32_t, 3> kBattlefield02Items = {12, 3, 7};
constexpr std::array<int32_t, 2> kReconcileItems = {12, 3};
constexpr std::array<int32_t, 1> kParkItems = {18};

constexpr std::array<StartingItemsRow, 8> kStartingItems = {{
    {SceneFlow::kBabyroom01, kBabyRoomItems},
    {SceneFlow::kAdvance, kAdvanceItems},
    {SceneFlow::kLandmark, kLandmarkItems},
    {SceneFlow::kBattlefield01, kBattlefield01Items},
    {SceneFlow::kBabyroom02, kBattlefield02Items},
    {SceneFlow::kBattlefield02, kBattlefield02Items},
    {SceneFlow::kReconcile, kReconcileItems},
    {SceneFlow::kPark, kParkItems},
}};

}  // namespace

std::span<const int32_t> LoadingSceneManager::StartingItems(int32_t scene) {
    for (const StartingItemsRow& row : kStartingItems) {
        if (row.scene == scene) {
            return row.items;
        }
    }
    return {};
}

void LoadingSceneManager::Awake() {
    GameManager::Required(*this);
    if (GameObject* inventoryObject = FindWithTag("Inventory")) {
        inventoryS = inventoryObject->GetComponent<Inventory>();
        inventoryAnim = inventoryObject->GetComponent<Animator>();
    }
    if (GameObject* levelManager = FindWithTag("LevelManager")) {
        timeManagerS = levelManager->GetComponent<TimeManager>();
    }
}

void LoadingSceneManager::Start() {
    if (inventoryAnim != nullptr) {
        inventoryAnim->SetBool("inactive", true);
        inventoryAnim->SetBool("fadeOut", false);
    }
    GameManager& gm = *GameManager::instance;
    sceneToLoad = gm.sceneToOpen;

    gm.slowMotionOn = false;
    gm.camZoomOn = false;
    gm.hintInactive = false;
    gm.inventoryInactive = false;
    gm.dialogueActive = false;
    gm.genericTextActive = false;
    gm.sceneIsChanging = false;
    // A scene left during its opening zoom would otherwise keep every later close-up waiting.
    gm.camIsInitialZooming = false;
    gm.hintID = 0;

    if (time().timeScale != TimeManager::kNormalScale && timeManagerS != nullptr) {
        timeManagerS->SetTimeScaleToOne();
    }

    if (SceneFlow::IsChapter(sceneToLoad) && !SceneFlow::CanOpenChapter(world().sceneIndex(), sceneToLoad)) {
        // The story goes on in chapters this build does not hold yet: the end scene closes what
        // there is, and the save stays on the chapter just played, ready for them.
        sceneToLoad = SceneFlow::kEndScene;
        gm.ResetInventory = false;
    }
    if (SceneFlow::IsChapter(sceneToLoad)) {
        if (gm.ResetInventory) {
            GrantStartingItems(sceneToLoad);
            gm.checkPoints.clear();
            gm.ResetInventory = false;
        } else if (inventoryS != nullptr) {
            inventoryS->ResetOnlyItemSelection();
        }
        int32_t& storedChapter = gm.systemInfo[GameManager::kSceneIndexKey];
        if (storedChapter != sceneToLoad) {
            storedChapter = sceneToLoad;
            gm.checkPoints.clear();
        }
        if (!gm.HasCheckPoint(CheckPoints::SceneStarted)) {
            gm.checkPoints.emplace_back(CheckPointName(CheckPoints::SceneStarted));
        }
        if (std::find(gm.scenesUnlocked.begin(), gm.scenesUnlocked.end(), sceneToLoad) ==
            gm.scenesUnlocked.end()) {
            gm.scenesUnlocked.push_back(sceneToLoad);
        }
        gm.Save();
    }

    StartSequence("SceneChange", SceneChange());
}

void LoadingSceneManager::GrantStartingItems(int32_t scene) {
    if (inventoryS != nullptr) {
        inventoryS->ResetInventory();
    }
    GameManager& gm = *GameManager::instance;
    gm.inventory.clear();
    gm.selectedItemName.clear();
    switch (scene) {
        case SceneFlow::kBabyroom01:
            BabyRoomAddItem();
            break;
        case SceneFlow::kAdvance:
            AdvanceAddItem();
            break;
        case SceneFlow::kLandmark:
            LandmarkAddItem();
            break;
        case SceneFlow::kBattlefield01:
            Battlefield01AddItem();
            break;
        case SceneFlow::kBabyroom02:
        case SceneFlow::kBattlefield02:
            Battlefield02AddItem();
            break;
        case SceneFlow::kReconcile:
            ReconcileAddItem();
            break;
        case SceneFlow::kPark:
            ParkAddItem();
            break;
        default:
            break;
    }
}

void LoadingSceneManager::AddItems(int32_t scene) {
    if (inventoryS == nullptr) {
        return;
    }
    for (int32_t index : StartingItems(scene)) {
        inventoryS->AddItem(ItemList::Entry(itemList, index));
    }
}

void LoadingSceneManager::BabyRoomAddItem() {
    AddItems(SceneFlow::kBabyroom01);
}
void LoadingSceneManager::AdvanceAddItem() {
    AddItems(SceneFlow::kAdvance);
}
void LoadingSceneManager::LandmarkAddItem() {
    AddItems(SceneFlow::kLandmark);
}
void LoadingSceneManager::Battlefield01AddItem() {
    AddItems(SceneFlow::kBattlefield01);
}
void LoadingSceneManager::Battlefield02AddItem() {
    AddItems(SceneFlow::kBattlefield02);
}
void LoadingSceneManager::ReconcileAddItem() {
    AddItems(SceneFlow::kReconcile);
}
void LoadingSceneManager::ParkAddItem() {
    AddItems(SceneFlow::kPark);
}

Task LoadingSceneManager::SceneChange() {
    // The calm screen stays while the next scene's pictures and sounds are made ready, so that it
    // opens at once and plays without a hitch; a slow device moves on after a few seconds anyway.
    world().PrepareScene(sceneToLoad);
    // Only now, so that what the next scene shares with the last (the interface, the cast) stays
    // loaded and made, and what a scene prepared earlier and never opened is let go as well.
    world().resources().ReleaseUnused();
    // By the wall clock: pictures are rasterised on workers in real time, and a headless run's clock
    // counts sixty frames a second however fast they go by.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kMaxPrepareSeconds);
    while (AudioPlayer::instance == nullptr || !AudioPlayer::instance->audioResetReady ||
           (!world().ScenePrepared() && std::chrono::steady_clock::now() < giveUp)) {
        co_await NextFrame{};
    }
    // Again, for what was still being made on a worker when the loading began.
    world().resources().ReleaseUnused();
    world().LoadScene(sceneToLoad);
}

TW_REGISTER_COMPONENT(LoadingSceneManager) {
    t.Field("itemList", &LoadingSceneManager::itemList);
    t.Op("BabyRoomAddItem", &LoadingSceneManager::BabyRoomAddItem);
    t.Op("AdvanceAddItem", &LoadingSceneManager::AdvanceAddItem);
    t.Op("LandmarkAddItem", &LoadingSceneManager::LandmarkAddItem);
    t.Op("Battlefield01AddItem", &LoadingSceneManager::Battlefield01AddItem);
    t.Op("Battlefield02AddItem", &LoadingSceneManager::Battlefield02AddItem);
    t.Op("ReconcileAddItem", &LoadingSceneManager::ReconcileAddItem);
    t.Op("ParkAddItem", &LoadingSceneManager::ParkAddItem);
}

}  // namespace tw
