// The World: owns every scene object, runs the frame, keeps the clocks, the random generator, the
// pointer input, the resource cache, the engine systems and scene loading. One World per game run
// (tests make their own). See Component.h for the lifecycle and frame order it drives.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneIndex.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace tw {

// An engine module that takes part in the frame (physics, animation, rendering, audio, interface).
// Hooks run in registration order within their phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // The name its time is reported under in the frame statistics.
    virtual const char* Name() const { return "other systems"; }
    // Start of a frame, before input is routed: a window system polls its events here.
    virtual void BeginFrame() {}
    // Higher goes first when a pointer event is routed; return true from OnPointer to consume it.
    virtual int PointerPriority() const { return 0; }
    virtual bool OnPointer(const PointerEvent& /*e*/) { return false; }
    // A key went down or up (after the frame's pointer events), in the same order; return true to
    // consume it.
    virtual bool OnKey(const KeyEvent& /*e*/) { return false; }
    // One physics step of `dt` game seconds, after the components' FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    // After the timed sequences: animators advance by game and real seconds.
    virtual void Animate(float /*dt*/, float /*realDt*/) {}
    // After LateUpdate: effects and audio bookkeeping.
    virtual void LateFrame(float /*dt*/, float /*realDt*/) {}
    // Draws the frame.
    virtual void Render() {}
    // The screen position (reference space) a tap on `object` would use, if this system knows it.
    virtual std::optional<Vec2> ScreenPointOf(GameObject* /*object*/) { return std::nullopt; }
    // The object is about to be removed: drop anything that refers to it.
    virtual void ObjectRemoved(GameObject* /*object*/) {}
    // Writes a PNG of exactly what the player sees now; false (with `error`) if this system cannot.
    virtual bool SaveScreenshot(const std::string& /*path*/, std::string* /*error*/) { return false; }
};

struct WorldConfig {
    std::string contentDir = ".";
    uint64_t seed = 1;
};

class World {
public:
    explicit World(WorldConfig config);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Objects. A new object is active, at the root when `parent` is null.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // First active, not removed object with the tag (depth-first in scene order), or nullptr.
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag, bool includeInactive = false) const;
    // "Root/Child/Grandchild" (a leading "@" is allowed), including inactive objects; nullptr if absent.
    GameObject* FindByPath(const std::string& path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Builds objects from scene-file descriptions under `parent` (root when null) and runs their
    // lifecycle; throws ContentError (nothing created) when the description has problems.
    std::vector<GameObject*> Instantiate(const Node& objects, const std::string& file,
                                         GameObject* parent = nullptr);
    // A copy of `original` (built again from its description) under `parent`.
    GameObject* Instantiate(GameObject* original, GameObject* parent);

    // One frame of `realSeconds` of real time (capped at kMaxFrameSeconds).
    void Step(float realSeconds);
    const Time& time() const { return time_; }
    // 0 pauses, 0.2 is slow motion, 1 is normal. Negative values are clamped to 0.
    void SetTimeScale(float scale);

    // Real time spent per frame and per part of the frame (see FrameStats.h).
    FrameStats& stats() { return stats_; }
    const FrameStats& stats() const { return stats_; }

    Random& random() { return random_; }
    Input& input() { return input_; }
    Resources& resources() { return resources_; }
    const SceneIndex& sceneIndex() const { return sceneIndex_; }

    // Scenes. LoadScene takes effect at the end of the current frame; an index missing from the table
    // or a broken scene file is kept in failure() and ends the run. LoadSceneNow loads at once
    // (start-up, tests) and throws ContentError for either.
    void LoadScene(int buildIndex);
    // The index most recently asked for with LoadScene, whether or not it exists.
    std::optional<int> requestedScene() const { return requestedScene_; }
    void LoadSceneNow(int buildIndex);
    // Starts getting scene `buildIndex` ready for a load soon (a loading screen calls it): its file
    // is read, and every picture and sound it names, directly or through the prefabs and data files
    // it names, is loaded, so that the media systems prepare them ahead (see RegisterAssetKind).
    // Kept until that scene loads or another is prepared. A scene missing from the table or a
    // broken file is left for the load to report.
    void PrepareScene(int buildIndex);
    // Whether every asset of the scene being prepared is ready (true when none is).
    bool ScenePrepared() const;
    // For media systems that prepare assets ahead (a renderer drawing every frame, an audio device):
    // files named with `extension` (".svg") are assets `load` loads; it returns whether the asset
    // is ready to be used without waiting (and holds the asset while it lives). Without any, a
    // scene being prepared has only its file read.
    using AssetPreparer = std::function<std::function<bool()>(Resources& resources, const std::string& path)>;
    void RegisterAssetKind(std::string extension, AssetPreparer load);
    int activeSceneIndex() const { return activeScene_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    const std::optional<std::string>& failure() const { return failure_; }
    // For a developer's run that goes on after a scene failed to load (its error shown on screen):
    // forgets the failure, and removes every object that does not survive scene loads, so nothing
    // of the half-built scene runs. The active index stays the failed scene's.
    void ClearFailedScene();
    // Called after every scene load, with the new index.
    void OnSceneLoaded(std::function<void(int)> callback) { sceneLoaded_.push_back(std::move(callback)); }

    // The window was closed (or the program asked to end); the run loop stops after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Systems. A system takes part in the phases whose hooks its class overrides.
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }
    // The screen point (reference space) at which a tap reaches `object`, if any system knows one.
    std::optional<Vec2> ScreenPointOf(GameObject* object);

    // For the engine's own classes.
    void StartSequence(Component* owner, const std::string& name, Task task);
    void StopSequences(Component* owner, const std::string* name);
    bool IsSequenceRunning(const Component* owner, const std::string& name) const;
    void AddInvoke(Component* owner, const std::string& op, float seconds);
    void CancelInvokes(Component* owner, const std::string* op);
    bool IsInvoking(const Component* owner, const std::string& op) const;
    void QueueStart(Component* c) { pendingStart_.push_back(c->id()); }
    void QueueDestroy(GameObject* object) { pendingDestroy_.push_back(object->id()); }
    // Prefab instances by their expansion token, for references written inside a prefab.
    void RegisterPrefabInstance(const std::string& token, GameObject* root) {
        prefabInstances_[token] = ObjectHandle(root);
    }
    GameObject* FindPrefabInstance(const std::string& token) const;
    // Puts `c` into or out of the component lists after anything that may change whether it is
    // live: its Start, its enabled flag, its object switched, moved or removed.
    void Relist(Component* c);
    // The object tree changed shape (an object made, moved, renamed or removed): tree positions are
    // renumbered before the next walk of a list, and treeVersion() moves on.
    void NoteTreeChange() {
        treeOrderStale_ = true;
        ++treeVersion_;
    }
    // Changes whenever the tree changes shape: what was found by name or path under the same
    // version is still what a search would find.
    uint64_t treeVersion() const { return treeVersion_; }
    // Keeps the tag index: `object` is about to carry `tag`.
    void Retag(GameObject* object, const std::string& tag);
    // The enabled components of type T (and types derived from it) on objects active in the
    // hierarchy, in tree order; made on first use and kept up to date from then on.
    template <class T>
    ComponentList& Tracked();
    // Removes an object that no lifecycle hook has run on yet (a failed build), with its children.
    void RemoveUnstarted(GameObject* object);
    // The scene description an object was built from, for copies.
    void RememberDescription(GameObject* object, std::shared_ptr<const Node> description, std::string file);

private:
    // Rounds of start-up per call: one per execution order in use and per chain of objects switched
    // on by a Start; what is left waits for the next call.
    static constexpr int kMaxStartRounds = 64;
    friend class ComponentList;
    void RunPendingStarts();
    // Tree positions for the component lists: an object's number in depth-first order over every
    // object, then the component's slot on it.
    bool TreeOrderStale() const { return treeOrderStale_; }
    uint64_t TreeKey(const Component* c) const;
    // Renumbers the tree if it changed shape; true if it did. Each list rekeys itself when it
    // next begins a walk (see renumbering()).
    bool RenumberTreeIfStale();
    // Counts renumberings: keys taken under an older count are stale.
    uint64_t renumbering() const { return renumbering_; }
    ComponentList& AddTracked(bool (*isA)(Component*));
    // Takes `c` out of every list before it is deleted.
    void Unlist(Component* c);
    void ResumeSequences();
    void SweepSequences();
    void EndOfFrame();
    void RemoveNow(GameObject* object);
    void RemoveAllNow(std::vector<GameObject*> objects);
    void UnloadScene();
    // Systems in the order a pointer event or a screen-point question reaches them.
    std::vector<EngineSystem*> SystemsByPointerPriority() const;
    void RoutePointer(const PointerEvent& e);
    void RouteKey(const KeyEvent& e);
    // Calls OnApplicationPause on every started, enabled component of an active object.
    void NotifyApplicationPause(bool paused);

    Resources resources_;
    SceneIndex sceneIndex_;
    Time time_;
    double fixedAccumulator_ = 0.0;
    Random random_;
    Input input_;
    std::unordered_map<uint64_t, std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::vector<uint64_t> pendingStart_;
    std::vector<uint64_t> pendingDestroy_;
    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::vector<Sequence*> sequenceSnapshot_;
    struct PendingInvoke {
        uint64_t component;
        std::string op;
        double due;
    };
    std::vector<PendingInvoke> invokes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // The systems of each phase, with the frame-statistics part their time goes to.
    struct PhaseEntry {
        EngineSystem* system;
        FrameStats::Part part;
    };
    enum SystemPhase {
        kBeginFramePhase,
        kFixedStepPhase,
        kAnimatePhase,
        kLateFramePhase,
        kRenderPhase,
        kPhases
    };
    std::array<std::vector<PhaseEntry>, kPhases> phaseSystems_;
    void AddToPhases(EngineSystem* system, const std::array<bool, kPhases>& overrides);
    FrameStats stats_;
    FrameStats::Part inputPart_;
    FrameStats::Part scriptsPart_;
    FrameStats::Part sequencesPart_;
    FrameStats::Part scenePart_;
    // The first request of the scene load pending, and, once loaded, until its first frame ends.
    std::optional<std::chrono::steady_clock::time_point> loadRequestedAt_;
    std::optional<std::chrono::steady_clock::time_point> openingSince_;
    std::optional<int> pendingScene_;
    std::optional<int> requestedScene_;
    int activeScene_ = -1;
    std::optional<std::string> failure_;
    std::vector<std::function<void(int)>> sceneLoaded_;
    struct Description {
        std::shared_ptr<const Node> node;
        std::string file;
    };
    std::unordered_map<uint64_t, Description> descriptions_;
    std::unordered_map<std::string, ObjectHandle> prefabInstances_;
    bool quitRequested_ = false;
    enum ListPhase { kFixedUpdateList, kUpdateList, kLateUpdateList, kPhaseLists };
    std::array<std::unique_ptr<ComponentList>, kPhaseLists> phaseLists_;
    struct TrackedList {
        bool (*isA)(Component*);
        std::unique_ptr<ComponentList> list;
    };
    std::vector<TrackedList> tracked_;
    bool treeOrderStale_ = false;
    uint64_t treeVersion_ = 0;
    uint64_t renumbering_ = 0;
    // Objects by tag, in no order (a search orders them by tree position).
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    // The tagged objects a search can find (not removed; active unless `includeInactive`), in tree
    // order.
    std::vector<GameObject*> Tagged(const std::string& tag, bool includeInactive) const;
    std::vector<std::pair<std::string, AssetPreparer>> assetKinds_;
    struct PreparedScene {
        int index = -1;
        std::shared_ptr<const Node> doc;
        std::vector<std::function<bool()>> ready;
    };
    PreparedScene prepared_;
    // Loads the assets that `node` names into prepared_, following prefabs and data files once.
    void PrepareAssets(const Node& node, std::set<std::string>& seen);
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (GameObject* root : roots_) {
        if (root->IsDestroyed()) {
            continue;
        }
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* root : roots_) {
        if (!root->IsDestroyed()) {
            auto more = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

namespace detail {
template <class Signature>
using SystemHook = Signature EngineSystem::*;
// Whether T (or a base between it and EngineSystem) declares the hook; a hook it hides from view
// counts as declared.
#define TW_SYSTEM_OVERRIDES(Hook, Signature)                                   \
    template <class T>                                                         \
    constexpr bool SystemOverrides##Hook() {                                   \
        if constexpr (requires { &T::Hook; }) {                                \
            return !std::is_same_v<decltype(&T::Hook), SystemHook<Signature>>; \
        } else {                                                               \
            return true;                                                       \
        }                                                                      \
    }
TW_SYSTEM_OVERRIDES(BeginFrame, void())
TW_SYSTEM_OVERRIDES(FixedStep, void(float))
TW_SYSTEM_OVERRIDES(Animate, void(float, float))
TW_SYSTEM_OVERRIDES(LateFrame, void(float, float))
TW_SYSTEM_OVERRIDES(Render, void())
#undef TW_SYSTEM_OVERRIDES
}  // namespace detail

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    AddToPhases(&ref, {detail::SystemOverridesBeginFrame<T>(), detail::SystemOverridesFixedStep<T>(),
                       detail::SystemOverridesAnimate<T>(), detail::SystemOverridesLateFrame<T>(),
                       detail::SystemOverridesRender<T>()});
    return ref;
}

template <class T>
ComponentList& World::Tracked() {
    static bool (*const isA)(Component*) = [](Component* c) { return detail::As<T>(c) != nullptr; };
    for (const TrackedList& t : tracked_) {
        if (t.isA == isA) {
            return *t.list;
        }
    }
    return AddTracked(isA);
}

template <class T>
T* World::GetSystem() const {
    for (const auto& s : systems_) {
        if (auto* t = dynamic_cast<T*>(s.get())) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace tw
