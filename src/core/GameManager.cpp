/*
 * Holds the game's progress in memory, restores it from the save file and sends changes back.
 * Awake picks the surviving instance and loads; from then on whoever changes a saved value must
 * call Save, which merely sets savePending_. LateUpdate turns that mark into one GameData record
 * for the writer and collects the result of earlier writes, while WritePendingSave does both at
 * once and waits in between. Load goes through WritePendingSave first, then repairs the chapter
 * and fills in missing settings. The flags take no part in saving.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/GameServices.h"
#include "engine/core/Partners.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "scenes/SceneFlow.h"

namespace tw {

// A plain pointer that owns nothing: Awake sets it and OnDestroy clears it.
GameManager* GameManager::instance = nullptr;

namespace {

// The run-time flags (and the replay switch) as dump-state and scripts name them.
struct FlagEntry {
    const char* name;
    bool GameManager::*member;
};

// FlagByName and DumpState both walk this table, so one new entry makes a flag visible to both.
constexpr FlagEntry kFlags[] = {
    {"hintInactive", &GameManager::hintInactive},
    {"inventoryInactive", &GameManager::inventoryInactive},
    {"dialogueActive", &GameManager::dialogueActive},
    {"genericTextActive", &GameManager::genericTextActive},
    {"slowMotionOn", &GameManager::slowMotionOn},
    {"camZoomOn", &GameManager::camZoomOn},
    {"camIsInitialZooming", &GameManager::camIsInitialZooming},
    {"sceneIsChanging", &GameManager::sceneIsChanging},
    {"ResetInventory", &GameManager::ResetInventory},
};

}  // namespace

GameManager& GameManager::Required(const Component& asker) {
    if (instance == nullptr) {
        throw ContentError(PartnerProblem(
            asker,
            "finds no GameManager: the boot scene (scene 0) holds the game state and is loaded first"));
    }
    return *instance;
}

// Defined here, where SaveWriter is a complete type: the header only forward-declares it, and the
// unique_ptr must be able to delete it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    if (instance == nullptr) {
        instance = this;
        gameObject()->DontDestroyOnLoad();
    } else if (instance != this) {
        gameObject()->Destroy();
    }
    Load();
}

void GameManager::LateUpdate() {
    // The writer works on its own thread, so the outcome taken next may belong to a record from an
    // earlier frame.
    CommitPendingSave();
    TakeWriteOutcome();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        WritePendingSave();
    }
}

void GameManager::OnDestroy() {
    // Must come before the writer is dropped, since the last record may still need it.
    WritePendingSave();
    writer_.reset();
    // A surplus GameManager ends here too and must leave the survivor's pointer alone.
    if (instance == this) {
        instance = nullptr;
    }
}

std::string GameManager::SavePath() const {
    return SaveFile(GameServices::Current().dataFolder).Path();
}

// Copies the values, so play can go on changing them while the record is being written.
GameData GameManager::ToGameData() const {
    GameData data;
    data.systemInfo = systemInfo;
    data.volume = volume;
    data.inventory = inventory;
    data.scenesUnlocked = scenesUnlocked;
    data.checkPoints = checkPoints;
    data.hintID = hintID;
    return data;
}

void GameManager::Save() {
    savePending_ = true;
}

// The record is built here and not in Save, so it also holds changes made after the request. Two
// Save calls in one frame raise savesCommitted_ by 1.
void GameManager::CommitPendingSave() {
    if (!savePending_) {
        return;
    }
    savePending_ = false;
    const std::string& folder = GameServices::Current().dataFolder;
    if (writer_ == nullptr || writerFolder_ != folder) {
        // A new folder (tests install their own) gets its own writer once the old one is done.
        writer_.reset();
        writer_ = std::make_unique<SaveWriter>(folder);
        writerFolder_ = folder;
    }
    writer_->Submit(ToGameData());
    ++savesCommitted_;
}

void GameManager::WritePendingSave() {
    CommitPendingSave();
    // Flushes even when nothing was pending, because a record submitted in an earlier frame may
    // still be on its way.
    if (writer_ != nullptr) {
        writer_->Flush();
    }
    TakeWriteOutcome();
}

void GameManager::TakeWriteOutcome() {
    if (writer_ == nullptr) {
        return;
    }
    std::optional<SaveWriter::Outcome> outcome = writer_->TakeOutcome();
    if (!outcome) {
        return;
    }
    if (outcome->problem != SaveProblem::None) {
        std::cerr << "Timewalk: the game could not be saved: " << outcome->message
                  << " (the previous save is kept)\n";
    } else {
        saveProblemAnnounced = false;
    }
    // Runs after a success as well, which is how an old problem is cleared. The message is moved
    // only after it has been printed.
    saveProblem_ = std::move(outcome->message);
    saveProblemKind_ = outcome->problem;
}

void GameManager::Load() {
    // Whatever is still on its way to the file belongs to the state about to be replaced; and the
    // reading below clears leftover temporary files, which must not include one being written.
    WritePendingSave();
    // A later GameManager reads the same file while the survivor may still have a save pending, so
    // that one is written first.
    if (instance != nullptr && instance != this) {
        instance->WritePendingSave();
    }
    SaveFile file(GameServices::Current().dataFolder);
    // Read into a separate record, so that a first start can leave the members untouched.
    GameData data;
    LoadResult result = file.Load(data);
    switch (result.status) {
        case LoadResult::Status::Loaded:
        case LoadResult::Status::Recovered:
        case LoadResult::Status::MovedAside:
            // A moved-aside file leaves `data` empty: the game starts as on a first start.
            if (result.status != LoadResult::Status::Loaded) {
                std::cerr << "Timewalk: " << result.message << "\n";
            }
            systemInfo = std::move(data.systemInfo);
            volume = std::move(data.volume);
            inventory = std::move(data.inventory);
            scenesUnlocked = std::move(data.scenesUnlocked);
            checkPoints = std::move(data.checkPoints);
            hintID = data.hintID;
            break;
        case LoadResult::Status::FirstStart:
            break;
    }
    // An absent chapter is left alone here and gets the default below. A save requested by the
    // repair is built at the next commit, so it includes those defaults.
    RepairStoredChapter();
    // Labels and sliders read these keys unchecked, some before the boot sequence writes the
    // defaults, so they are present from the moment the state exists.
    systemInfo.try_emplace(kSceneIndexKey, kDefaultSceneIndex);
    systemInfo.try_emplace(kLanguageKey, kDefaultLanguage);
    volume.try_emplace(kBgmVolKey, kDefaultVolume);
    volume.try_emplace(kSfxVolKey, kDefaultVolume);
}

void GameManager::RepairStoredChapter() {
    auto stored = systemInfo.find(kSceneIndexKey);
    const SceneIndex& index = world().sceneIndex();
    if (stored == systemInfo.end() || SceneFlow::CanOpenChapter(index, stored->second)) {
        return;
    }
    int32_t chapter = kDefaultSceneIndex;
    // Goes from the last entry to the first, whatever their numbers. With {2, 3, 4} it tries 4,
    // then 3, then 2, and keeps the default 2 if none can be opened.
    for (auto reached = scenesUnlocked.rbegin(); reached != scenesUnlocked.rend(); ++reached) {
        if (SceneFlow::CanOpenChapter(index, *reached)) {
            chapter = *reached;
            break;
        }
    }
    std::cerr << "Timewalk: the saved chapter " << stored->second
              << " cannot be opened; the game continues at chapter " << chapter << " instead\n";
    // Assigned after the message, which still prints the old number.
    stored->second = chapter;
    // The recorded steps belong to the chapter that cannot be opened; some names (the first
    // dialogue, the scene change) are shared by every chapter and would skip steps of this one.
    checkPoints.clear();
    hintID = 0;
    Save();
}

void GameManager::Reset() {
    systemInfo.clear();
    volume.clear();
    scenesUnlocked.clear();
    checkPoints.clear();
    inventory.clear();
    Save();
}

void GameManager::ResetAllBooleans() {
    slowMotionOn = false;
    camZoomOn = false;
    hintInactive = false;
    inventoryInactive = false;
    dialogueActive = false;
    genericTextActive = false;
    sceneIsChanging = false;
    // Unlike the flags, hintID is a saved value: the 0 reaches the file with the next save that is
    // asked for.
    hintID = 0;
}

bool GameManager::HasCheckPoint(CheckPoints checkpoint) const {
    const std::string name = CheckPointName(checkpoint);
    return std::find(checkPoints.begin(), checkPoints.end(), name) != checkPoints.end();
}

bool GameManager::RecordCheckPoint(CheckPoints checkpoint) {
    // The second test keeps a name from being added twice: recording SceneStarted two times
    // returns true, then false, and leaves one entry.
    if (checkpoint == CheckPoints::SelectCheckpoint || HasCheckPoint(checkpoint)) {
        return false;
    }
    checkPoints.emplace_back(CheckPointName(checkpoint));
    Save();
    return true;
}

bool GameManager::IsJapanese() const {
    // operator[] would insert a missing key and cannot be used in a const method; with find, an
    // absent language counts as English.
    auto it = systemInfo.find(kLanguageKey);
    return it != systemInfo.end() && it->second == 1;
}

// Writes *out only on a match, so after false it keeps the caller's value. The comparison is
// case-sensitive.
bool GameManager::FlagByName(const std::string& name, bool* out) const {
    for (const FlagEntry& flag : kFlags) {
        if (name == flag.name) {
            *out = this->*flag.member;
            return true;
        }
    }
    return false;
}

// Each part is filled completely before it is moved into the state, because the local node must
// not be used after the move.
Node GameManager::DumpState() const {
    Node state = Node::MakeObject();
    Node info = Node::MakeObject();
    for (const auto& [key, value] : systemInfo) {
        info.Set(key, Node::MakeNumber(value, true));
    }
    state.Set("systemInfo", std::move(info));
    Node volumes = Node::MakeObject();
    for (const auto& [key, value] : volume) {
        volumes.Set(key, Node::MakeNumber(value, false));
    }
    state.Set("volume", std::move(volumes));
    Node held = Node::MakeObject();
    for (const auto& [itemID, slot] : inventory) {
        // The item number becomes the key as text and the slot its value: item 7 in slot 2 is
        // stored as "7" with 2.
        held.Set(std::to_string(itemID), Node::MakeNumber(slot, true));
    }
    state.Set("inventory", std::move(held));
    Node scenes = Node::MakeArray();
    for (int32_t scene : scenesUnlocked) {
        scenes.Append(Node::MakeNumber(scene, true));
    }
    state.Set("scenesUnlocked", std::move(scenes));
    Node recorded = Node::MakeArray();
    for (const std::string& name : checkPoints) {
        recorded.Append(Node::MakeString(name));
    }
    state.Set("checkPoints", std::move(recorded));
    state.Set("hintID", Node::MakeNumber(hintID, true));
    // With nothing selected the entry is still present, but holds a default Node instead of an
    // empty string.
    state.Set("selectedItemName", selectedItemName.empty() ? Node() : Node::MakeString(selectedItemName));
    state.Set("sceneToOpen", Node::MakeNumber(sceneToOpen, true));
    Node flags = Node::MakeObject();
    for (const FlagEntry& flag : kFlags) {
        flags.Set(flag.name, Node::MakeBool(this->*flag.member));
    }
    state.Set("flags", std::move(flags));
    return state;
}

TW_REGISTER_COMPONENT(GameManager) {
    // The state must exist before any other component of the boot scene is created.
    t.Order(-1000);
    t.Op("Save", &GameManager::Save);
    t.Op("Load", &GameManager::Load);
    t.Op("Reset", &GameManager::Reset);
    t.Op("ResetAllBooleans", &GameManager::ResetAllBooleans);
}

}  // namespace tw
