/*
 * Polls the content folder and turns changed files into a fresh start of the current scene. Each
 * batch of changes goes to Reload, which drops the cached files, builds the scene in a scratch
 * world and calls Restart only when that build has no errors. SceneFailed leaves its scene index
 * in failedScene_, which makes the next Reload aim at that scene until a restart clears it.
 */
#include "devtools/ContentReloader.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "devtools/DevOverlay.h"
#include "engine/core/ContentChecks.h"
#include "platform/FileWatcher.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

constexpr size_t kShownProblems = 6;

bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start of the string.
    return s.rfind(prefix, 0) == 0;
}

// Keeps the banner short: eight problems give six lines and then "(+2)".
std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (size_t i = 0; i < problems.size() && i < kShownProblems; ++i) {
        out += (i == 0 ? "" : "\n") + problems[i].Describe();
    }
    if (problems.size() > kShownProblems) {
        out += "\n(+" + std::to_string(problems.size() - kShownProblems) + ")";
    }
    return out;
}

}  // namespace

const std::vector<std::string>& ContentReloader::WatchedFolders() {
    static const std::vector<std::string> folders = {"scenes", "prefabs",    "dialogues",
                                                     "text",   "animations", "devtools"};
    return folders;
}

void ContentReloader::Start() {
    watcher_ = std::make_unique<FileWatcher>(world().resources().contentDir(), WatchedFolders());
    // The result of this first poll is dropped, so whatever it reports causes no reload.
    watcher_->Poll();
    StartSequence("Watch", Watch());
}

void ContentReloader::OnDestroy() {
    watcher_.reset();
}

Task ContentReloader::Watch() {
    while (true) {
        co_await WaitRealSeconds(kPollSeconds);
        std::vector<std::string> changed = watcher_->Poll();
        if (!changed.empty()) {
            Reload(changed);
        }
    }
}

void ContentReloader::Reload(const std::vector<std::string>& changed) {
    Resources& resources = world().resources();
    for (const std::string& path : changed) {
        // Cached files are dropped before the early return below, so a change that arrives between
        // scenes is not lost.
        resources.Forget(path);
        // A controller holds its clips: any change to an animation reads them all again.
        if (StartsWith(path, "animations/")) {
            resources.ForgetFolder("animations");
        }
    }
    DevOverlay* overlay = DevOverlay::instance;
    if (overlay != nullptr) {
        overlay->ReloadTables();
    }

    // A failed scene takes precedence, since the active index may no longer name it once it has
    // been cleared away.
    const int scene = failedScene_ >= 0 ? failedScene_ : world().activeSceneIndex();
    const SceneEntry* entry = world().sceneIndex().Find(scene);
    if (entry == nullptr || scene == SceneFlow::kLoadingScene || world().sceneLoadPending()) {
        return;  // between scenes: the next scene is read from disk anyway
    }
    // Checked in a world of its own, so that nothing of the running game is seen or touched.
    World scratch(WorldConfig{resources.contentDir(), 1});
    SceneFileCheck check = CheckSceneFile(scratch, "scenes/" + entry->file);
    // Build errors come first, then check findings that are not warnings. Both are shown, but only
    // build errors hold back the restart below.
    std::vector<ContentProblem> shown = check.build;
    for (const ContentProblem& problem : check.checks) {
        if (!problem.warning) {
            shown.push_back(problem);
        }
    }
    if (overlay != nullptr) {
        if (shown.empty()) {
            overlay->ClearError();
        } else {
            // A problem inside a prefab is reported at the scene's object; the file saved says where.
            std::string saved;
            for (size_t i = 0; i < changed.size() && i < kShownProblems; ++i) {
                saved += (i == 0 ? "" : ", ") + changed[i];
            }
            overlay->ShowError(Describe(shown), saved);
        }
    }
    if (check.build.empty()) {
        Restart(scene);
    }
}

void ContentReloader::Restart(int scene) {
    failedScene_ = -1;
    GameManager* gm = GameManager::instance;
    if (AudioPlayer::instance != nullptr) {
        AudioPlayer::instance->ResetAllAudio();
        AudioPlayer::instance->StopAlsoBGM();
    }
    // The loading scene is told its destination through sceneToOpen. Without a game state or sound
    // player, or for a scene that is not a chapter, the scene is opened directly.
    if (SceneFlow::IsChapter(scene) && gm != nullptr && AudioPlayer::instance != nullptr) {
        gm->sceneToOpen = scene;
        world().LoadScene(SceneFlow::kLoadingScene);
    } else {
        world().LoadScene(scene);
    }
}

void ContentReloader::SceneFailed(std::string message) {
    // The index is taken before ClearFailedScene, while the failed scene is still the active one.
    failedScene_ = world().activeSceneIndex();
    world().ClearFailedScene();
    if (DevOverlay::instance != nullptr) {
        DevOverlay::instance->ShowError(message);
    }
}

TW_REGISTER_COMPONENT(ContentReloader) {}

}  // namespace tw
