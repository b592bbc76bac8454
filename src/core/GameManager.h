// The persistent game state: the saved progress (settings, chapters reached, the current chapter's
// checkpoints, the inventory, the current hint) and the run-time flags through which the interface,
// the dialogue, the camera and the chapter scripts tell each other what is on screen.
//
// The first GameManager created becomes `instance` and survives every scene load; any later one
// removes its own object at once. Each loads "gameInfo.dat" from the data folder of GameServices
// when it is created. Everything reaches the state through `instance`, never by tag.
//
// Saving: Save() only asks for a save. The saves asked for during a frame are written once, in the
// game state's LateUpdate, as one record handed to a writer thread that replaces the file
// atomically, newest record last. So every step of play (an item and its checkpoint, a use and its
// checkpoint) reaches the file whole or not at all, and the frame never waits for the disk.
// WritePendingSave() writes at once and waits; quitting, going to the background and the game
// state's removal call it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckPoints.h"
#include "engine/Engine.h"
#include "platform/GameData.h"
#include "platform/SaveFile.h"

namespace tw {

class SaveWriter;

class GameManager : public Component {
public:
    // The surviving instance, or nullptr before the first one is created.
    static GameManager* instance;
    // The instance, for the scene managers that check for it once, when they are created (everything
    // else of a scene relies on it): throws ContentError naming the scene and `asker` when the boot
    // scene made none.
    static GameManager& Required(const Component& asker);

    // Keys of the saved maps and their defaults (written at boot when absent).
    static constexpr const char* kSceneIndexKey = "sceneIndex";
    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kBgmVolKey = "bgmVol";
    static constexpr const char* kSfxVolKey = "sfxVol";
    static constexpr int32_t kDefaultSceneIndex = 2;
    static constexpr int32_t kDefaultLanguage = 0;
    static constexpr float kDefaultVolume = 1.0f;

    // Saved.
    std::map<std::string, int32_t> systemInfo;
    std::map<std::string, float> volume;
    std::vector<int32_t> scenesUnlocked;
    std::vector<std::string> checkPoints;
    std::map<int32_t, int32_t> inventory;
    int32_t hintID = 0;

    // Run-time only. `selectedItemName` is the English name of the selected item, "" for none.
    std::string selectedItemName;
    bool hintInactive = false;
    bool inventoryInactive = false;
    bool dialogueActive = false;
    bool genericTextActive = false;
    bool slowMotionOn = false;
    bool camZoomOn = false;
    bool camIsInitialZooming = false;
    bool sceneIsChanging = false;
    int32_t sceneToOpen = 0;
    bool ResetInventory = false;

    GameManager();
    ~GameManager() override;

    // Asks for the six saved values to be written at the end of this frame (see Saving above). A
    // failed write keeps the previous file, is reported on the error stream naming the file and the
    // reason, and shows in saveProblem.
    void Save();
    // Writes a save asked for and not yet written, and returns once the file holds it (and every
    // earlier one). For quitting and for going to the background; harmless when nothing is pending.
    void WritePendingSave();
    // Reads the save file into the saved values. No file: a first start, the values stay as they
    // are. An unreadable file is moved aside by the save file (and reported), and the state starts
    // empty. A stored chapter that cannot be opened is repaired (see RepairStoredChapter).
    // Afterwards any of the four settings keys that is absent holds its default, so nothing that
    // reads them can find one missing; the boot sequence still writes and saves them.
    void Load();
    // Empties systemInfo, volume, scenesUnlocked, checkPoints and inventory, then saves; hintID and
    // the flags keep their values.
    void Reset();
    // Clears slowMotionOn, camZoomOn, hintInactive, inventoryInactive, dialogueActive,
    // genericTextActive and sceneIsChanging and sets hintID to 0; does not save.
    void ResetAllBooleans();

    // True when the checkpoint's name is recorded in this chapter.
    bool HasCheckPoint(CheckPoints checkpoint) const;
    // The recording rule's first steps: if the name is not yet recorded, append it and save, and
    // return true; otherwise change nothing and return false (no save, no cue, no hint update).
    // SelectCheckpoint means "none" and is never recorded.
    bool RecordCheckPoint(CheckPoints checkpoint);
    // systemInfo "language" is 1: Japanese. Any other value is English.
    bool IsJapanese() const;

    // The whole state for dump-state: every saved value and every run-time flag by its name.
    Node DumpState() const;
    // The run-time flag or saved boolean called `name` ("dialogueActive", "ResetInventory", ...);
    // false when there is no such flag.
    bool FlagByName(const std::string& name, bool* out) const;
    // The saved part as the platform's record.
    GameData ToGameData() const;

    // The file's full path (for messages and tests).
    std::string SavePath() const;
    // Saves handed to the writer so far (one per frame that asked for any); for the autoplayer's
    // copies after every save.
    uint64_t savesCommitted() const { return savesCommitted_; }
    // Why the latest write failed, in the writer's words; empty while saving works.
    const std::string& saveProblem() const { return saveProblem_; }
    // The kind of that failure, as the player is told it; None while saving works.
    SaveProblem saveProblemKind() const { return saveProblemKind_; }
    // Run-time: the player has been told that saving fails; cleared when a save works again, so a
    // new failure is told again.
    bool saveProblemAnnounced = false;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Going to the background writes what is pending at once: a phone may end the game there.
    void OnApplicationPause(bool paused) override;

private:
    // A stored chapter that this build cannot open (a scene that is not a chapter, or one not
    // built) would end the game at every start: it becomes the latest reached chapter that can be
    // opened, else the first, with a line saying so.
    void RepairStoredChapter();
    // Hands the state to the writer if a save was asked for.
    void CommitPendingSave();
    // Takes the outcome of finished writes into saveProblem.
    void TakeWriteOutcome();

    bool savePending_ = false;
    uint64_t savesCommitted_ = 0;
    std::string saveProblem_;
    SaveProblem saveProblemKind_ = SaveProblem::None;
    std::string writerFolder_;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace tw
