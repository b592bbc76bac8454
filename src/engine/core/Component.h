// The component base and the lifecycle the engine drives. This is the one place the order is
// written down; components override the hooks and never call each other's.
//
// Scene load: for every object active in the hierarchy, in file order (stably reordered by the
// type's declared execution order, see TypeInfo::order), each component gets Awake() and then, if
// enabled, OnEnable(). A component of an inactive object gets them when its object first becomes
// active in the hierarchy.
// Start(): once, before the component's first FixedUpdate/Update, while enabled and active; also in
// execution order, lowest first, so a late type's Start sees every earlier type's Start done,
// including those of objects that an earlier Start switched on.
// Each frame: input and taps -> physics steps (0.02 s of game time each, as many as the scaled time
// allows, none at time scale 0): FixedUpdate() then the step's contact calls -> Update() -> timed
// sequences and delayed calls resume -> animators advance and fire their events -> LateUpdate() ->
// render.
// Switching an object off calls OnDisable() on its enabled components (and on those of its active
// descendants) and ends their timed sequences and delayed calls. Disabling only a component
// (enabled = false) stops its FixedUpdate/Update/LateUpdate; its operations, sequences and delayed
// calls go on.
// Removal (GameObject::Destroy): at the end of the frame, OnDisable() if it was active and enabled,
// then OnDestroy(); the object cannot be found from the moment Destroy is called.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Sequence.h"

namespace tw {

class GameObject;
class World;
struct TypeInfo;
struct Time;
class Random;
class Input;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return object_; }
    World& world() const;
    const TypeInfo* type() const { return type_; }
    uint64_t id() const { return id_; }

    // The component's own switch. Takes effect on the per-frame calls at once; OnEnable/OnDisable
    // run when it changes while the object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts `task` as the sequence `name`; runs it at once up to its first wait. Several sequences
    // may share a name. Ignored (and the task dropped) while the object is inactive.
    void StartSequence(const std::string& name, Task task);
    // Ends every running sequence of this component with that name.
    void StopSequence(const std::string& name);
    void StopAllSequences();
    bool IsSequenceRunning(const std::string& name) const;

    // Calls this component's own bound operation `op` (no arguments) after `seconds` of game time.
    void Invoke(const std::string& op, float seconds);
    void CancelInvoke(const std::string& op);
    bool IsInvoking(const std::string& op) const;

    // Shortcuts into the World.
    const Time& time() const;
    Random& random() const;
    Input& input() const;
    // The first active, not removed object with `tag`, or nullptr.
    GameObject* FindWithTag(const std::string& tag) const;
    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle hooks (see the order above).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contact calls, right after the physics step in which they happened.
    virtual void OnTriggerEnter2D(GameObject* /*other*/) {}
    virtual void OnTriggerExit2D(GameObject* /*other*/) {}
    virtual void OnCollisionEnter2D(GameObject* /*other*/) {}
    virtual void OnCollisionExit2D(GameObject* /*other*/) {}
    // The pointer went down on this object's tap area (in the input phase of the frame).
    virtual void OnTap() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentList;

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    uint32_t slot_ = 0;            // its place among its object's components
    uint32_t listed_ = 0;          // the World's component lists it is in, one bit each
};

}  // namespace tw
