// The overlay's state page: what the save file on disk holds (read back every quarter second,
// without touching the file), whether the game holds changes not yet written, the current hint and
// the run-time flags that are set; and the clear buttons, which change the game state and save as
// the game does.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Text;

class DevStateView : public Component {
public:
    static constexpr float kRefreshSeconds = 0.25f;

    // Set in the prefab: the value labels.
    Text* savedValue = nullptr;
    Text* systemValue = nullptr;
    Text* volumeValue = nullptr;
    Text* inventoryValue = nullptr;
    Text* checkpointsValue = nullptr;
    Text* hintValue = nullptr;
    Text* flagsValue = nullptr;

    // Each empties its part of the game state and saves. The inventory is emptied slot by slot as
    // the game's own reset does. Clearing the system entries (or everything, GameManager::Reset)
    // writes them empty, as a reset does; the running game then goes on with the defaults a next
    // start would fill in, so that nothing reading them finds one missing.
    void ClearCheckpoints();
    void ClearInventory();
    void ClearSystemEntries();
    void ClearEverything();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Task RefreshEvery();
};

}  // namespace tw
