/*
 * Owns a tree of game objects and drives it one frame at a time. Objects live in owned_ by id; the
 * tree, tag lists and phase lists hold plain pointers, which RemoveAllNow takes back before it
 * frees an object. Step runs input, pending starts, fixed steps, updates, sequences, animation,
 * late updates and rendering in that order. It ends in EndOfFrame, where queued removals and a
 * requested scene change take place. Opening a scene unloads the old objects and builds the new
 * ones through Instantiate, which queues their components for Start.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <functional>
#include <unordered_set>

#include "engine/core/SceneBuilder.h"

namespace tw {

namespace detail {
std::unordered_map<uint64_t, GameObject*>& ObjectTable();
}

World::World(WorldConfig config)
    : resources_(std::move(config.contentDir)),
      random_(config.seed),
      inputPart_(stats_.PartNamed("input")),
      scriptsPart_(stats_.PartNamed("scripts")),
      sequencesPart_(stats_.PartNamed("sequences")),
      scenePart_(stats_.PartNamed("scene changes")) {
    for (auto& list : phaseLists_) {
        list = std::make_unique<ComponentList>(*this);
    }
    sceneIndex_.Load(resources_);
}

// Enters the system only under phases whose flag is set, so Step makes no call into the others.
// Within a phase, systems run in the order they were added here.
void World::AddToPhases(EngineSystem* system, const std::array<bool, kPhases>& overrides) {
    const FrameStats::Part part = stats_.PartNamed(system->Name());
    for (size_t phase = 0; phase < kPhases; ++phase) {
        if (overrides[phase]) {
            phaseSystems_[phase].push_back({system, part});
        }
    }
}

World::~World() {
    // Remove in a way that lets components let go of each other: hooks first, then memory.
    RemoveAllNow(roots_);
    // Sequences and systems must outlast the removal above, which still stops the one and calls
    // ObjectRemoved on the other. RemoveAllNow takes its list by value, so it can erase from
    // roots_ while working through the copy.
    sequences_.clear();
    systems_.clear();
}

// The new object goes last among its siblings; a null parent makes it a root. NoteTreeChange
// follows because cached tree positions no longer fit the new shape.
GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(this, name);
    GameObject* object = owned.get();
    owned_[object->id()] = std::move(owned);
    object->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(object);
    NoteTreeChange();
    return object;
}

// Packs tree position and component slot into one sortable number: position 2, slot 3 gives 2 *
// 2^32 + 3, below every slot of position 3. It means something only while positions are current,
// so RenumberTreeIfStale comes first.
uint64_t World::TreeKey(const Component* c) const {
    return (uint64_t{c->object_->treeOrder_} << 32) | c->slot_;
}

// Numbers objects depth first, parents before children. Pushing in reverse lets the first sibling
// come off the stack first: root A holding B and C, then root D, gives A 0, B 1, C 2, D 3.
bool World::RenumberTreeIfStale() {
    if (!treeOrderStale_) {
        return false;
    }
    uint32_t next = 0;
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->treeOrder_ = next++;
        stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
    }
    treeOrderStale_ = false;
    ++renumbering_;
    return true;
}

// Brings a component's list memberships in line with its state. want has one bit per list: low
// bits for phase lists, which need a started component whose type has that hook, and bits from
// kPhaseLists up for tracked types, which need only a live one. Call it after changing anything
// that feeds live or running.
void World::Relist(Component* c) {
    const GameObject* o = c->object_;
    const bool live = c->enabled_ && !o->destroyed_ && o->activeInHierarchy();
    const bool running = live && c->started_;
    const TypeInfo* type = c->type_;
    uint32_t want = 0;
    if (running && type != nullptr) {
        want |= (type->hasFixedUpdate ? 1u << kFixedUpdateList : 0u) |
                (type->hasUpdate ? 1u << kUpdateList : 0u) |
                (type->hasLateUpdate ? 1u << kLateUpdateList : 0u);
    }
    if (live) {
        for (size_t i = 0; i < tracked_.size(); ++i) {
            if (tracked_[i].isA(c)) {
                want |= 1u << (kPhaseLists + i);
            }
        }
    }
    // XOR leaves just the bits that differ: want 0b011 against listed_ 0b001 gives 0b010, so one
    // insert and no removal. Memberships that already fit are not touched.
    const uint32_t change = want ^ c->listed_;
    if (change == 0) {
        return;
    }
    for (size_t i = 0; i < kPhaseLists + tracked_.size(); ++i) {
        const uint32_t bit = 1u << i;
        if ((change & bit) == 0) {
            continue;
        }
        ComponentList& list = i < kPhaseLists ? *phaseLists_[i] : *tracked_[i - kPhaseLists].list;
        if (want & bit) {
            list.Insert(c);
        } else {
            list.Remove(c, false);
        }
    }
    c->listed_ = want;
}

void World::Unlist(Component* c) {
    for (size_t i = 0; i < kPhaseLists + tracked_.size(); ++i) {
        if (c->listed_ & (1u << i)) {
            (i < kPhaseLists ? *phaseLists_[i] : *tracked_[i - kPhaseLists].list).Remove(c, true);
        }
    }
    c->listed_ = 0;
}

ComponentList& World::AddTracked(bool (*isA)(Component*)) {
    // The masks in Relist are 32 bits wide with one bit per list, so a 33rd list would have no
    // bit.
    if (kPhaseLists + tracked_.size() >= 32) {
        throw std::logic_error("too many tracked component types");
    }
    tracked_.push_back({isA, std::make_unique<ComponentList>(*this)});
    for (const auto& [id, object] : owned_) {
        for (const auto& c : object->components_) {
            Relist(c.get());
        }
    }
    return *tracked_.back().list;
}

// Needs tag_ to hold the old tag still, and does not write tag_ itself. An empty tag means none,
// so passing one just takes the object out, as RemoveAllNow does before freeing it.
void World::Retag(GameObject* object, const std::string& tag) {
    if (!object->tag_.empty()) {
        auto it = tagged_.find(object->tag_);
        if (it != tagged_.end()) {
            std::erase(it->second, object);
        }
    }
    if (!tag.empty()) {
        tagged_[tag].push_back(object);
    }
}

// Matches come back in tree order, not in the order they were tagged, so FindWithTag returns the
// first active one in the tree. Destroyed objects are left out even with includeInactive.
std::vector<GameObject*> World::Tagged(const std::string& tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) {
        return out;
    }
    for (GameObject* o : it->second) {
        if (!o->IsDestroyed() && (includeInactive || o->activeInHierarchy())) {
            out.push_back(o);
        }
    }
    if (out.size() > 1) {
        // Tree positions are a cache of the tree's shape; bringing them up to date changes nothing
        // a caller can see.
        const_cast<World*>(this)->RenumberTreeIfStale();
        std::sort(out.begin(), out.end(),
                  [](const GameObject* a, const GameObject* b) { return a->treeOrder_ < b->treeOrder_; });
    }
    return out;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    std::vector<GameObject*> found = Tagged(tag, false);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag, bool includeInactive) const {
    return Tagged(tag, includeInactive);
}

// Drops a leading @, matches the part before the first slash against root names and hands the rest
// to FindChild: "@Level/Door/Handle" seeks "Door/Handle" under root "Level". Root names may
// repeat; if one root lacks the child, the next of that name is tried.
GameObject* World::FindByPath(const std::string& rawPath) const {
    std::string path = !rawPath.empty() && rawPath[0] == '@' ? rawPath.substr(1) : rawPath;
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->IsDestroyed() || root->name() != rootName) {
            continue;
        }
        if (slash == std::string::npos) {
            return root;
        }
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

GameObject* World::FindPrefabInstance(const std::string& token) const {
    auto it = prefabInstances_.find(token);
    return it == prefabInstances_.end() ? nullptr : it->second.Get();
}

void World::RememberDescription(GameObject* object, std::shared_ptr<const Node> description,
                                std::string file) {
    descriptions_[object->id()] = {std::move(description), std::move(file)};
}

// The node is copied into a shared pointer, so the built objects do not depend on the caller's
// node staying alive. Components on inactive objects are left without Awake here.
std::vector<GameObject*> World::Instantiate(const Node& objects, const std::string& file,
                                            GameObject* parent) {
    auto doc = std::make_shared<const Node>(objects);
    BuiltObjects built = BuildObjects(*this, doc, file, parent);
    // Awake and OnEnable in file order, stably reordered by each type's execution order.
    std::vector<Component*> order = built.components;
    std::stable_sort(order.begin(), order.end(),
                     [](Component* a, Component* b) { return a->type()->order < b->type()->order; });
    for (Component* c : order) {
        GameObject* o = c->gameObject();
        if (o->IsDestroyed() || !o->activeInHierarchy()) {
            continue;
        }
        // Flags are set before their hooks, so code the hook calls already sees the step as done.
        // Awake may disable the component or switch its object off, which is why both are asked
        // again before OnEnable.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->onEnableCalled_ && o->activeInHierarchy()) {
            c->onEnableCalled_ = true;
            c->OnEnable();
            QueueStart(c);
        }
        Relist(c);
    }
    return built.roots;
}

// Copies from the stored description, so changes made to the original since it was built do not
// carry over. The description is wrapped in a one-item array because the overload above takes a
// list.
GameObject* World::Instantiate(GameObject* original, GameObject* parent) {
    auto it = descriptions_.find(original->id());
    if (it == descriptions_.end()) {
        throw std::logic_error("only objects built from a description can be copied: " + original->Path());
    }
    Node list = Node::MakeArray();
    list.Append(*it->second.node);
    std::vector<GameObject*> made = Instantiate(list, it->second.file, parent);
    return made.empty() ? nullptr : made.front();
}

// Negative scales become 0, so game time cannot run backwards. Step has already worked out this
// frame's deltaTime, so a new scale shows in it from the next frame.
void World::SetTimeScale(float scale) {
    time_.timeScale = std::max(0.0f, scale);
}

void World::RunPendingStarts() {
    // Lowest execution order first. A Start that switches objects on queues their components, and
    // they join the round before any later-order component still waiting, so a late type (the
    // checkpoint restorer) starts only once no earlier type is left to start anywhere in the scene.
    for (int round = 0; round < kMaxStartRounds && !pendingStart_.empty(); ++round) {
        // Ids wait in the queue, so a component removed meanwhile is simply not found. Swapping
        // the queue out first lets Start calls queue more without disturbing this round.
        std::vector<uint64_t> ids;
        ids.swap(pendingStart_);
        std::vector<Component*> list;
        for (uint64_t id : ids) {
            if (Component* c = detail::LookUpComponent(id)) {
                list.push_back(c);
            }
        }
        std::stable_sort(list.begin(), list.end(),
                         [](Component* a, Component* b) { return a->type()->order < b->type()->order; });
        if (list.empty()) {
            continue;
        }
        // With orders 0, 0 and 5 waiting, this round starts the two 0s and puts the 5 back; if one
        // of them queues another 0, the next round starts that before the 5.
        const int lowest = list.front()->type()->order;
        std::vector<uint64_t> later;
        for (Component* c : list) {
            if (c->type()->order != lowest) {
                later.push_back(c->id());
            } else if (!c->started_ && c->IsActiveAndEnabled()) {
                // Set before Start and checked above, so a component queued twice starts once. One
                // that is inactive or disabled at its turn leaves the queue unstarted. Relist then
                // admits it to the phase lists, so no Update comes before its Start.
                c->started_ = true;
                c->Start();
                Relist(c);
            }
        }
        // Those queued meanwhile go behind the ones that were already waiting.
        later.insert(later.end(), pendingStart_.begin(), pendingStart_.end());
        // Whatever is left when the rounds run out waits for the next call, so Starts that keep
        // queueing others cannot hold the frame for good.
        pendingStart_.swap(later);
    }
}

// A stall of 0.5 s counts as 0.333 s of real time; at time scale 0.2 that adds 0.0667 s of game
// time. Negative input counts as 0.
void World::Step(float realSeconds) {
    stats_.BeginFrame();
    float realDt = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
    time_.frameCount++;
    time_.unscaledDeltaTime = realDt;
    time_.deltaTime = realDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDt;
    detail::SetClock(time_.time, time_.unscaledTime);

    for (const PhaseEntry& e : phaseSystems_[kBeginFramePhase]) {
        e.system->BeginFrame();
        stats_.Lap(e.part);
    }
    // Each event is applied to the input state just before it is routed, so a handler sees the
    // state as of its own event, not of the frame's last.
    for (const PointerEvent& e : input_.BeginFrame()) {
        input_.Apply(e);
        RoutePointer(e);
    }
    for (const KeyEvent& e : input_.KeyEvents()) {
        RouteKey(e);
    }
    if (std::optional<bool> background = input_.BackgroundChangedThisFrame()) {
        NotifyApplicationPause(*background);
    }
    stats_.Lap(inputPart_);
    // Runs here and again after the fixed steps, so components that input handlers or FixedUpdate
    // switch on can get their Start before this frame's Update.
    RunPendingStarts();
    stats_.Lap(scriptsPart_);

    fixedAccumulator_ += time_.deltaTime;
    float frameDelta = time_.deltaTime;
    // Game time is spent in whole steps and the rest carried over: 0.0667 s gives three steps and
    // leaves 0.0067. The tolerance keeps a rounding error from delaying a due step by a frame. The
    // scale is asked each turn, so a FixedUpdate that pauses the game stops the remaining steps.
    while (time_.timeScale > 0.0f && fixedAccumulator_ >= kFixedStep - 1e-6) {
        fixedAccumulator_ -= kFixedStep;
        time_.deltaTime = kFixedStep;
        phaseLists_[kFixedUpdateList]->Walk([](Component* c) { c->FixedUpdate(); });
        stats_.Lap(scriptsPart_);
        for (const PhaseEntry& e : phaseSystems_[kFixedStepPhase]) {
            e.system->FixedStep(kFixedStep);
            stats_.Lap(e.part);
        }
    }
    // The fixed steps borrowed deltaTime; Update and what follows need the frame's own value.
    time_.deltaTime = frameDelta;

    RunPendingStarts();
    phaseLists_[kUpdateList]->Walk([](Component* c) { c->Update(); });
    stats_.Lap(scriptsPart_);
    ResumeSequences();
    stats_.Lap(sequencesPart_);
    for (const PhaseEntry& e : phaseSystems_[kAnimatePhase]) {
        e.system->Animate(time_.deltaTime, time_.unscaledDeltaTime);
        stats_.Lap(e.part);
    }
    phaseLists_[kLateUpdateList]->Walk([](Component* c) { c->LateUpdate(); });
    stats_.Lap(scriptsPart_);
    for (const PhaseEntry& e : phaseSystems_[kLateFramePhase]) {
        e.system->LateFrame(time_.deltaTime, time_.unscaledDeltaTime);
        stats_.Lap(e.part);
    }
    for (const PhaseEntry& e : phaseSystems_[kRenderPhase]) {
        e.system->Render();
        stats_.Lap(e.part);
    }
    if (openingSince_) {
        // This was the new scene's first frame.
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *openingSince_)
                .count();
        stats_.SceneOpened(activeScene_, ms, time_.frameCount);
        openingSince_.reset();
    }
    EndOfFrame();
    stats_.Lap(scenePart_);
    stats_.EndFrame(time_.frameCount);
}

// Highest priority first; equals keep their order in systems_ because the sort is stable. Pointer
// events, keys and screen-point questions share this order, and the first system to answer ends
// the search.
std::vector<EngineSystem*> World::SystemsByPointerPriority() const {
    std::vector<EngineSystem*> order;
    for (const auto& s : systems_) {
        order.push_back(s.get());
    }
    std::stable_sort(order.begin(), order.end(), [](EngineSystem* a, EngineSystem* b) {
        return a->PointerPriority() > b->PointerPriority();
    });
    return order;
}

void World::RoutePointer(const PointerEvent& e) {
    for (EngineSystem* s : SystemsByPointerPriority()) {
        if (s->OnPointer(e)) {
            return;
        }
    }
}

void World::RouteKey(const KeyEvent& e) {
    for (EngineSystem* s : SystemsByPointerPriority()) {
        if (s->OnKey(e)) {
            return;
        }
    }
}

void World::NotifyApplicationPause(bool paused) {
    // A rare event: the tree is walked rather than kept in a list. Handles, because a listener may
    // switch off or remove objects that come later in the walk.
    std::vector<ComponentHandle<Component>> listeners;
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // An inactive or destroyed object is dropped with its whole subtree, so activeSelf is
        // enough: the ancestors of whatever is reached have already passed.
        if (!o->activeSelf() || o->IsDestroyed()) {
            continue;
        }
        for (const auto& c : o->components()) {
            if (c->enabled_ && c->started_) {
                listeners.emplace_back(c.get());
            }
        }
        stack.insert(stack.end(), o->children().rbegin(), o->children().rend());
    }
    for (const ComponentHandle<Component>& handle : listeners) {
        Component* c = handle.Get();
        if (c != nullptr && c->IsActiveAndEnabled() && !c->gameObject()->IsDestroyed()) {
            c->OnApplicationPause(paused);
        }
    }
}

std::optional<Vec2> World::ScreenPointOf(GameObject* object) {
    for (EngineSystem* s : SystemsByPointerPriority()) {
        if (auto p = s->ScreenPointOf(object)) {
            return p;
        }
    }
    return std::nullopt;
}

// Resumes the sequence once inside this call; later turns come from ResumeSequences. An invalid
// task, or an owner that is destroyed or inactive, silently starts nothing. The plain pointer
// stays good if Resume starts others, since a growing sequences_ moves its unique_ptrs, not the
// sequences.
void World::StartSequence(Component* owner, const std::string& name, Task task) {
    if (!task.Valid() || owner->gameObject()->IsDestroyed() || !owner->gameObject()->activeInHierarchy()) {
        return;
    }
    sequences_.push_back(std::make_unique<Sequence>(owner, name, std::move(task)));
    Sequence* seq = sequences_.back().get();
    detail::SetClock(time_.time, time_.unscaledTime);
    seq->Resume(time_.frameCount);
}

void World::StopSequences(Component* owner, const std::string* name) {
    for (auto& s : sequences_) {
        if (s->owner() == owner && (name == nullptr || s->name() == *name)) {
            s->Stop();
        }
    }
}

bool World::IsSequenceRunning(const Component* owner, const std::string& name) const {
    for (const auto& s : sequences_) {
        if (s->owner() == owner && s->name() == name && !s->Finished()) {
            return true;
        }
    }
    return false;
}

void World::ResumeSequences() {
    detail::SetClock(time_.time, time_.unscaledTime);
    // A copy, since a resumed sequence may start others; kept between frames so a frame allocates
    // nothing for it.
    std::vector<Sequence*>& snapshot = sequenceSnapshot_;
    snapshot.clear();
    for (auto& s : sequences_) {
        snapshot.push_back(s.get());
    }
    // A sequence started during this loop is not in the snapshot: StartSequence has already
    // resumed it once, and its next turn is in a later frame.
    for (Sequence* s : snapshot) {
        if (s->Ready(time_.time, time_.unscaledTime, time_.frameCount)) {
            s->Resume(time_.frameCount);
        }
    }
    // Due invokes are moved out before any is called, so an operation may add or cancel invokes
    // without upsetting the walk over invokes_. One added with a delay of 0 waits for the next
    // frame.
    std::vector<PendingInvoke> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (it->due <= time_.time + 1e-5) {
            due.push_back(*it);
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingInvoke& inv : due) {
        Component* c = detail::LookUpComponent(inv.component);
        // An invoke whose object is inactive when it falls due is dropped, not put off. A disabled
        // component on an active object still gets its call.
        if (c == nullptr || !c->gameObject()->activeInHierarchy()) {
            continue;
        }
        const OpInfo* op = c->type()->FindOp(inv.op);
        assert(op && op->args.empty() && "Invoke names a bound operation without arguments");
        if (op != nullptr && op->args.empty()) {
            op->call(c, {});
        }
    }
    SweepSequences();
}

// A sequence can be stopped from within its own code. It is then finished but still running, and
// freeing it would destroy what is executing, so it stays until a later sweep.
void World::SweepSequences() {
    sequences_.erase(
        std::remove_if(sequences_.begin(), sequences_.end(),
                       [](const std::unique_ptr<Sequence>& s) { return s->Finished() && !s->Running(); }),
        sequences_.end());
}

// Due in game time, so a pause holds the call back: 0.5 s asked for at time 10.0 falls due at
// 10.5. An operation that is unknown or takes arguments is refused here, before it can be queued.
void World::AddInvoke(Component* owner, const std::string& op, float seconds) {
    const OpInfo* info = owner->type() ? owner->type()->FindOp(op) : nullptr;
    if (info == nullptr || !info->args.empty()) {
        std::fprintf(stderr, "timewalk: Invoke(\"%s\") needs a bound operation without arguments on %s\n",
                     op.c_str(), owner->type() ? owner->type()->name.c_str() : "?");
        assert(false);
        return;
    }
    invokes_.push_back({owner->id(), op, time_.time + seconds});
}

void World::CancelInvokes(Component* owner, const std::string* op) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const PendingInvoke& i) {
                                      return i.component == owner->id() && (op == nullptr || i.op == *op);
                                  }),
                   invokes_.end());
}

bool World::IsInvoking(const Component* owner, const std::string& op) const {
    for (const auto& i : invokes_) {
        if (i.component == owner->id() && i.op == op) {
            return true;
        }
    }
    return false;
}

void World::RemoveNow(GameObject* object) {
    RemoveAllNow({object});
}

// Every hook of every object removed together runs before any of them is freed: a component's
// OnDisable or OnDestroy may still look at another object that goes in the same removal (the rest
// of its scene during an unload, another object removed in the same frame).
void World::RemoveAllNow(std::vector<GameObject*> objects) {
    // One requested object with the part of its subtree that no other entry claims. wasActive is
    // noted before any hook runs, since hooks may change it.
    struct Doomed {
        GameObject* root;
        bool wasActive;
        std::vector<GameObject*> all;
    };
    std::vector<Doomed> doomed;
    std::unordered_set<uint64_t> seen;
    for (GameObject* object : objects) {
        // Repeats are skipped. seen holds every requested object before subtrees are collected, so
        // when P and its child C are both asked for, C is collected only under its own entry and
        // gets its hooks once.
        if (owned_.find(object->id()) != owned_.end() && !seen.contains(object->id())) {
            doomed.push_back({object, object->activeInHierarchy(), {}});
            seen.insert(object->id());
        }
    }
    if (doomed.empty()) {
        // Most frames remove nothing: the tree keeps its shape, and what was found in it stays found.
        return;
    }
    for (Doomed& d : doomed) {
        std::function<void(GameObject*)> collect = [&](GameObject* o) {
            o->destroyed_ = true;
            d.all.push_back(o);
            for (GameObject* c : o->children_) {
                if (seen.insert(c->id()).second) {
                    collect(c);
                }
            }
        };
        collect(d.root);
    }
    // Every OnDisable comes before the first OnDestroy. Each flag is cleared ahead of its hook, so
    // a hook that leads back here does not run again for the same component.
    for (const Doomed& d : doomed) {
        if (!d.wasActive) {
            continue;
        }
        for (GameObject* o : d.all) {
            for (const auto& c : o->components_) {
                if (c->onEnableCalled_) {
                    c->onEnableCalled_ = false;
                    c->OnDisable();
                }
            }
        }
    }
    for (const Doomed& d : doomed) {
        for (GameObject* o : d.all) {
            for (const auto& c : o->components_) {
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->OnDestroy();
                }
                // Comes after OnDestroy, so an invoke added by that hook is cancelled too.
                StopSequences(c.get(), nullptr);
                CancelInvokes(c.get(), nullptr);
            }
            for (auto& s : systems_) {
                s->ObjectRemoved(o);
            }
        }
    }
    SweepSequences();
    for (const Doomed& d : doomed) {
        GameObject* object = d.root;
        auto& list =
            object->parent_ && owned_.count(object->parent_->id()) ? object->parent_->children_ : roots_;
        list.erase(std::remove(list.begin(), list.end(), object), list.end());
    }
    NoteTreeChange();
    for (const Doomed& d : doomed) {
        // collect lists parents before children, so going backwards frees the children of an entry
        // first.
        for (auto it = d.all.rbegin(); it != d.all.rend(); ++it) {
            for (const auto& c : (*it)->components_) {
                Unlist(c.get());
            }
            Retag(*it, "");
            descriptions_.erase((*it)->id());
            owned_.erase((*it)->id());
        }
    }
}

void World::RemoveUnstarted(GameObject* object) {
    RemoveNow(object);
}

// Only a root's own flag counts: a persistent root keeps its whole subtree, and a flag deeper in a
// leaving tree saves nothing. Prefab tokens whose handles have gone empty are then forgotten.
void World::UnloadScene() {
    std::vector<GameObject*> leaving;
    for (GameObject* root : roots_) {
        if (!root->persistent()) {
            leaving.push_back(root);
        }
    }
    RemoveAllNow(leaving);
    for (auto it = prefabInstances_.begin(); it != prefabInstances_.end();) {
        it = it->second ? std::next(it) : prefabInstances_.erase(it);
    }
}

// Only notes the request; EndOfFrame opens the scene. Asking for 3 and then 4 in one frame opens
// 4, timed from the first call. An index missing from the scene index sets failure_ and leaves an
// earlier pending request in place.
void World::LoadScene(int buildIndex) {
    requestedScene_ = buildIndex;
    if (sceneIndex_.Find(buildIndex) == nullptr) {
        failure_ = "scenes/index.json: scene " + std::to_string(buildIndex) +
                   " was asked for but is not in the scene index";
        return;
    }
    pendingScene_ = buildIndex;
    if (!loadRequestedAt_) {
        loadRequestedAt_ = std::chrono::steady_clock::now();
    }
}

// An unknown index throws before anything is unloaded, leaving the world's objects as they were.
// Errors in reading or building the file come after UnloadScene, when the old scene is already
// gone.
void World::LoadSceneNow(int buildIndex) {
    const SceneEntry* entry = sceneIndex_.Find(buildIndex);
    if (entry == nullptr) {
        throw ContentError(
            ContentProblem{"scenes/index.json", "", "",
                           "scene " + std::to_string(buildIndex) + " is not in the scene index"});
    }
    // A scene opened before it was ever drawn is not counted; this one is, from its request.
    openingSince_ = loadRequestedAt_.value_or(std::chrono::steady_clock::now());
    loadRequestedAt_.reset();
    UnloadScene();
    const std::string file = "scenes/" + entry->file;
    // A prepared document is used only if it was read for this index; otherwise the file is read
    // now, so calling PrepareScene first is optional.
    std::shared_ptr<const Node> doc = prepared_.index == buildIndex && prepared_.doc != nullptr
                                          ? prepared_.doc
                                          : std::make_shared<const Node>(resources_.ReadNode(file));
    const Node* objects = doc->IsObject() ? doc->Find("objects") : nullptr;
    if (objects == nullptr) {
        throw ContentError(
            ContentProblem{file, "", "objects", "a scene file holds its objects under \"objects\""});
    }
    // The new scene's components ask for its index while they are created.
    activeScene_ = buildIndex;
    Instantiate(*objects, file, nullptr);
    // The scene holds what it uses now.
    prepared_ = PreparedScene{};
    for (auto& callback : sceneLoaded_) {
        callback(buildIndex);
    }
}

void World::RegisterAssetKind(std::string extension, AssetPreparer load) {
    assetKinds_.emplace_back(std::move(extension), std::move(load));
}

// Each call drops the earlier preparation, so one scene at most is held ready. With no asset kinds
// registered, only the scene's document is read.
void World::PrepareScene(int buildIndex) {
    prepared_ = PreparedScene{};
    const SceneEntry* entry = sceneIndex_.Find(buildIndex);
    if (entry == nullptr) {
        return;
    }
    try {
        prepared_.doc = std::make_shared<const Node>(resources_.ReadNode("scenes/" + entry->file));
        prepared_.index = buildIndex;
        if (!assetKinds_.empty()) {
            std::set<std::string> seen;
            PrepareAssets(*prepared_.doc, seen);
        }
    } catch (const ContentError&) {
        // The load itself reports it, with everything else wrong in the file.
        prepared_ = PreparedScene{};
    }
}

// Walks a document for strings that end like asset paths. A .json file is read and walked in turn;
// another path goes to the first registered kind whose extension fits. seen lets each path through
// once, which also ends the recursion when two files name each other. Missing files are passed
// over silently.
void World::PrepareAssets(const Node& node, std::set<std::string>& seen) {
    if (node.IsString()) {
        const std::string& path = node.AsString();
        auto endsWith = [&](const std::string& x) {
            return path.size() > x.size() && path.compare(path.size() - x.size(), x.size(), x) == 0;
        };
        if (!endsWith(".json") && std::none_of(assetKinds_.begin(), assetKinds_.end(),
                                               [&](const auto& kind) { return endsWith(kind.first); })) {
            return;
        }
        if (!seen.insert(path).second || !resources_.Exists(path)) {
            return;
        }
        if (endsWith(".json")) {
            PrepareAssets(resources_.ReadNode(path), seen);
            return;
        }
        for (const auto& [extension, load] : assetKinds_) {
            if (endsWith(extension)) {
                prepared_.ready.push_back(load(resources_, path));
                break;
            }
        }
        return;
    }
    if (node.IsObject()) {
        // A prefab is named without folder or extension, so "door" is turned into
        // "prefabs/door.json" here; the bare name would fail the extension test.
        if (const Node* prefab = node.Find("prefab"); prefab != nullptr && prefab->IsString()) {
            PrepareAssets(Node::MakeString("prefabs/" + prefab->AsString() + ".json"), seen);
        }
    }
    for (size_t i = 0; i < node.Size(); ++i) {
        PrepareAssets(node.At(i), seen);
    }
}

// Also true when nothing was prepared, since all_of holds for an empty list.
bool World::ScenePrepared() const {
    return std::all_of(prepared_.ready.begin(), prepared_.ready.end(),
                       [](const auto& ready) { return ready(); });
}

// Takes away the message together with whatever the load had built before it failed; persistent
// roots stay.
void World::ClearFailedScene() {
    failure_.reset();
    UnloadScene();
}

void World::EndOfFrame() {
    // Removal hooks may queue more objects; with the queue swapped out, those wait for the next
    // frame. Ids whose object is already gone are skipped.
    std::vector<uint64_t> ids;
    ids.swap(pendingDestroy_);
    std::vector<GameObject*> doomed;
    for (uint64_t id : ids) {
        auto it = owned_.find(id);
        if (it != owned_.end()) {
            doomed.push_back(it->second.get());
        }
    }
    RemoveAllNow(doomed);
    if (pendingScene_) {
        int next = *pendingScene_;
        // Cleared before the load, so a LoadScene call made while the new scene wakes is kept and
        // served at the end of the next frame. Only a ContentError becomes failure_; other
        // exceptions pass out of Step.
        pendingScene_.reset();
        try {
            LoadSceneNow(next);
        } catch (const ContentError& e) {
            failure_ = e.what();
        }
    }
}

}  // namespace tw
