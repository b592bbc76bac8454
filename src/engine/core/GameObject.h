// Scene objects: a name, a tag, an own active flag, a parent and children, a transform and
// components. Objects are owned by their World; game code holds raw pointers only within the
// object's scene and ObjectHandle across scenes or long waits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace tw {

struct TypeInfo;

// Local transform: position (x, y and a z used only for ordering the camera), rotation about the
// screen normal in degrees (counter-clockwise), scale (negative x mirrors).
struct Transform {
    Vec3 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};
};

class GameObject {
public:
    GameObject(World* world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    // The path from the scene root, e.g. "Canvas/Inventory/Slot0".
    std::string Path() const;

    // The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Switches the object on or off, calling OnEnable/OnDisable (and first-time Awake) at once on
    // every component that becomes active or inactive in the hierarchy. Safe inside any hook.
    void SetActive(bool on);

    // Marks the object to be removed at the end of the frame; it can no longer be found.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // Keeps this object and its children alive across scene loads. An object with a parent is moved
    // to the root first (keeping its local transform), since only whole root trees survive.
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    // Hierarchy. SetParent keeps the local transform.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent);
    // Moves the object under `parent` (nullptr: the scene root) keeping where it stands in the world:
    // its world position, rotation and scale are the same before and after (a falling item let go
    // by whatever carried it).
    void SetParentKeepWorld(GameObject* parent);
    // A descendant by relative path ("Inventory/Slot0"), or nullptr.
    GameObject* FindChild(const std::string& path) const;

    // Transform.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Vec3 localPosition() const { return transform_.localPosition; }
    void SetLocalPosition(Vec3 p) { transform_.localPosition = p; }
    // World-space position and rotation (degrees) and lossy scale, through every ancestor.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the object `distance` world units along its own axes: turned by its world rotation, not
    // flipped by a mirroring scale, so a figure turned round by negative x scale keeps its way.
    void Translate(Vec2 distance);
    Vec2 lossyScale() const;
    // Maps a point from this object's local space to world space.
    Vec2 LocalToWorld(Vec2 p) const;
    Vec2 WorldToLocal(Vec2 p) const;

    // Components. AddComponent constructs the component; its Awake/OnEnable run at once if the object
    // is active in the hierarchy and `startNow` (scene loading passes false and runs them in order).
    Component* AddComponent(const TypeInfo& type, bool startNow = true);
    template <class T>
    T* AddComponent();
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const;
    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    Component* GetComponent(const std::string& typeName) const;

private:
    friend class World;
    void Activate(bool becomingActive);
    template <class T>
    T* FindInTree(bool includeInactive) const;
    template <class T>
    void CollectInTree(bool includeInactive, std::vector<T*>& out) const;

    World* world_;
    uint64_t id_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    uint32_t treeOrder_ = 0;  // depth-first position, see World::TreeKey
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// A small number per C++ type asked about, indexing each TypeInfo's remembered answers.
int NextTypeSlot();
signed char& KnownIsA(const TypeInfo& type, int slot);

// Whether a component is a T, remembered per registered type: the look-ups run every frame and a
// dynamic_cast each time would dominate a headless run.
template <class T>
T* As(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        static const int slot = NextTypeSlot();
        const TypeInfo* type = c->type();
        if (type == nullptr) {
            return dynamic_cast<T*>(c);
        }
        signed char& known = KnownIsA(*type, slot);
        if (known < 0) {
            known = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
        }
        return known ? static_cast<T*>(c) : nullptr;
    }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (T* t = detail::As<T>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    return FindInTree<T>(includeInactive);
}

template <class T>
T* GameObject::FindInTree(bool includeInactive) const {
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (GameObject* child : children_) {
        // The ancestors are known to be active here; only the child's own flag is left to check.
        if (includeInactive || child->activeSelf_) {
            if (T* found = child->FindInTree<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || activeInHierarchy()) {
        CollectInTree<T>(includeInactive, out);
    }
    return out;
}

template <class T>
void GameObject::CollectInTree(bool includeInactive, std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (T* t = detail::As<T>(c.get())) {
            out.push_back(t);
        }
    }
    for (GameObject* child : children_) {
        if (includeInactive || child->activeSelf_) {
            child->CollectInTree<T>(includeInactive, out);
        }
    }
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
ComponentHandle<T>::ComponentHandle(T* component) : id_(component ? component->id() : 0) {}

}  // namespace tw
