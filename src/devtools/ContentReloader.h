// Reload on change, for content authors (--dev): watches the scenes, prefabs, dialogues, text
// tables, animations and beat sheets under the content folder and, when one changes on disk,
// checks the scene being played as --check-content does. If it builds, the changed files are read
// again and the scene restarts with the game state kept (a chapter goes through the loading scene,
// as a player continuing it would); what the scene checks still find is shown in the overlay's
// banner. If it does not build, the banner shows the errors (file, object, field) and the game goes
// on with the scene as it was, until the file is mended. A scene that fails while it starts is
// cleared away, its error shown, and restarted once its files change again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tw {

class FileWatcher;

class ContentReloader : public Component {
public:
    static constexpr float kPollSeconds = 0.5f;
    // The folders watched, under the content folder.
    static const std::vector<std::string>& WatchedFolders();

    // The run's scene load failed with `message` (the program calls this instead of ending).
    void SceneFailed(std::string message);

    // Reacts to `changed` (content paths) at once: what a poll that found them does.
    void Reload(const std::vector<std::string>& changed);

    void Start() override;
    void OnDestroy() override;

private:
    Task Watch();
    void Restart(int scene);

    std::unique_ptr<FileWatcher> watcher_;
    // The scene that failed to start, to start again once its files change; -1 for none.
    int failedScene_ = -1;
};

}  // namespace tw
