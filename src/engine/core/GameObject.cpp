/*
 * Implements the nodes of the scene tree: finding them by id, switching them on and off, moving
 * them between parents, placing them in the world and adding components. The constructor enters an
 * object in a process-wide table and the destructor takes it out; lookups there skip objects
 * already marked destroyed. SetActive and SetParent compare the effective active state before and
 * after the change and leave the hooks to Activate, which walks down the tree. World transforms
 * are worked out from the parent chain at each call, so nothing needs refreshing after a move.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace tw {

namespace detail {
// Ids are unique for the whole process, so handles from one World never match another's objects.
std::unordered_map<uint64_t, GameObject*>& ObjectTable() {
    static std::unordered_map<uint64_t, GameObject*> table;
    return table;
}
std::unordered_map<uint64_t, Component*>& ComponentTable() {
    static std::unordered_map<uint64_t, Component*> table;
    return table;
}
uint64_t NextGlobalId() {
    // Starts at 1 because an ObjectHandle made from null holds 0. Objects and components draw from
    // the same sequence.
    static uint64_t next = 1;
    return next++;
}
GameObject* LookUpObject(uint64_t id) {
    auto& t = ObjectTable();
    auto it = t.find(id);
    return it == t.end() || it->second->IsDestroyed() ? nullptr : it->second;
}
Component* LookUpComponent(uint64_t id) {
    auto& t = ComponentTable();
    auto it = t.find(id);
    return it == t.end() || it->second->gameObject()->IsDestroyed() ? nullptr : it->second;
}
}  // namespace detail

ObjectHandle::ObjectHandle(GameObject* object) : id_(object ? object->id() : 0) {}

GameObject::GameObject(World* world, std::string name)
    : world_(world), id_(detail::NextGlobalId()), name_(std::move(name)) {
    detail::ObjectTable()[id_] = this;
}

GameObject::~GameObject() {
    // The components themselves are destroyed only after this body, so their ids can still be read
    // here.
    for (const auto& c : components_) {
        detail::ComponentTable().erase(c->id());
    }
    detail::ObjectTable().erase(id_);
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    world_->NoteTreeChange();
}

void GameObject::SetTag(std::string tag) {
    // The World is told while tag_ still holds the old tag, so both are at hand during the call.
    world_->Retag(this, tag);
    tag_ = std::move(tag);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) {
        return;
    }
    bool wasActive = activeInHierarchy();
    activeSelf_ = on;
    bool nowActive = activeInHierarchy();
    // Under an inactive parent only the flag changes: the effective state is false before and
    // after, so no hook runs until the parent comes on.
    if (wasActive != nowActive && !destroyed_) {
        Activate(nowActive);
    }
}

namespace {
// A copy of a short list kept on the stack: pooled objects are switched on and off with every shot,
// and a switch should not allocate. Longer lists go to the heap.
template <typename T>
class ShortCopy {
public:
    // Up to 16 items go into the inline array and 17 or more all go to the heap; begin() picks the
    // store by the same test on size_.
    template <typename Range, typename Get>
    ShortCopy(const Range& range, Get get) : size_(range.size()) {
        if (size_ > kInline) {
            heap_.reserve(size_);
        }
        size_t i = 0;
        for (const auto& item : range) {
            if (size_ > kInline) {
                heap_.push_back(get(item));
            } else {
                inline_[i++] = get(item);
            }
        }
    }
    const T* begin() const { return size_ > kInline ? heap_.data() : inline_.data(); }
    const T* end() const { return begin() + size_; }

private:
    static constexpr size_t kInline = 16;
    size_t size_;
    std::array<T, kInline> inline_{};
    std::vector<T> heap_;
};
}  // namespace

// Expects activeSelf_ and parent_ to be updated already, as it reads activeInHierarchy() itself.
// The object's own components are handled before its children.
void GameObject::Activate(bool becomingActive) {
    // Iterate over copies: a hook may add components or children, or switch this object again.
    const ShortCopy<Component*> list(components_, [](const auto& c) { return c.get(); });
    for (Component* c : list) {
        if (becomingActive) {
            // An earlier hook may have switched the object off again; the nested call has then
            // done the work, so the rest of this walk, children included, is dropped.
            if (activeInHierarchy() != true) {
                return;
            }
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Asked again because Awake may have disabled the component or its object.
            // onEnableCalled_ keeps OnEnable and OnDisable in pairs, even when a nested switch got
            // here first.
            if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy()) {
                c->onEnableCalled_ = true;
                c->OnEnable();
                if (!c->started_) {
                    world_->QueueStart(c);
                }
            }
        } else {
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
            // Done for disabled components too, so going inactive ends their sequences and invokes
            // as well.
            world_->StopSequences(c, nullptr);
            world_->CancelInvokes(c, nullptr);
        }
        world_->Relist(c);
    }
    const ShortCopy<GameObject*> kids(children_, [](GameObject* child) { return child; });
    for (GameObject* child : kids) {
        // A child switched off itself does not change its effective state, and a hook may have
        // moved the child to another parent since the copy was made.
        if (child->activeSelf_ && child->parent_ == this) {
            child->Activate(becomingActive);
        }
    }
}

void GameObject::Destroy() {
    if (destroyed_) {
        return;
    }
    world_->QueueDestroy(this);
    world_->NoteTreeChange();
    // Marked at once so that the object (and its children) can no longer be found, and out of the
    // frame's lists.
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        // Set before Relist, so the World sees the mark. Only the top object is queued; calling
        // Destroy later on a marked child returns at once.
        o->destroyed_ = true;
        for (const auto& c : o->components_) {
            world_->Relist(c.get());
        }
        for (GameObject* c : o->children_) {
            mark(c);
        }
    };
    mark(this);
}

void GameObject::DontDestroyOnLoad() {
    // Only a root is marked persistent, so a child is detached from its parent first.
    if (parent_ != nullptr) {
        SetParent(nullptr);
    }
    persistent_ = true;
}

// Leaves the local transform as it is, so the object shifts in the world along with its new
// parent; SetParentKeepWorld makes up for that. The object becomes the last of its new siblings.
void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) {
        return;
    }
    auto& roots = const_cast<std::vector<GameObject*>&>(world_->roots());
    auto& oldList = parent_ ? parent_->children_ : roots;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    world_->NoteTreeChange();
    // Must be read before parent_ changes, since it depends on the old chain.
    bool wasActive = activeInHierarchy();
    parent_ = parent;
    (parent ? parent->children_ : roots).push_back(this);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !destroyed_) {
        Activate(nowActive);
    }
}

void GameObject::SetParentKeepWorld(GameObject* parent) {
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec2 worldScale = lossyScale();
    // The new local transform is set before the move, so a component woken by it sees the object
    // already where it stands.
    if (parent == nullptr) {
        transform_.localPosition = worldPosition;
        transform_.localRotation = worldRotation;
        transform_.localScale = worldScale;
    } else {
        const Vec2 parentScale = parent->lossyScale();
        const Vec2 local = parent->WorldToLocal(worldPosition.XY());
        // Heights simply add up along the chain, untouched by rotation or scale: a world z of 10
        // under a parent at 4 becomes 6.
        transform_.localPosition = {local.x, local.y, worldPosition.z - parent->position().z};
        transform_.localRotation = worldRotation - parent->rotation();
        // A world scale of 3 under a parent scale of 2 becomes 1.5; under a parent scale of 0 the
        // world scale is kept, avoiding a division by zero.
        transform_.localScale = {parentScale.x == 0.0f ? worldScale.x : worldScale.x / parentScale.x,
                                 parentScale.y == 0.0f ? worldScale.y : worldScale.y / parentScale.y};
    }
    SetParent(parent);
}

// Follows one name per slash, so "a/b" is child b of child a. The first live match at each level
// is final, with no return to a later sibling of the same name. Inactive children are found too;
// an empty path looks for a child with an empty name.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* current = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (GameObject* c : current->children_) {
            if (c->name_ == part && !c->destroyed_) {
                next = c;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

namespace {
Vec2 Rotate(Vec2 p, float degrees) {
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r);
    float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

// Scales, rotates, then shifts, and hands the result to the parent. With scale 2, rotation 90 and
// local position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and then (10, 2).
Vec2 GameObject::LocalToWorld(Vec2 p) const {
    Vec2 scaled{p.x * transform_.localScale.x, p.y * transform_.localScale.y};
    Vec2 inParent = Rotate(scaled, transform_.localRotation) + transform_.localPosition.XY();
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

// Undoes LocalToWorld in reverse order, outermost parent first. A scale of 0 cannot be undone and
// is treated as 1.
Vec2 GameObject::WorldToLocal(Vec2 p) const {
    Vec2 inParent = parent_ ? parent_->WorldToLocal(p) : p;
    Vec2 unrotated = Rotate(inParent - transform_.localPosition.XY(), -transform_.localRotation);
    float sx = transform_.localScale.x == 0.0f ? 1.0f : transform_.localScale.x;
    float sy = transform_.localScale.y == 0.0f ? 1.0f : transform_.localScale.y;
    return {unrotated.x / sx, unrotated.y / sy};
}

Vec3 GameObject::position() const {
    float z = transform_.localPosition.z;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        z += o->transform_.localPosition.z;
    }
    // The object's own rotation and scale do not move its origin, so the conversion starts at the
    // parent.
    Vec2 p = parent_ ? parent_->LocalToWorld(transform_.localPosition.XY()) : transform_.localPosition.XY();
    return {p.x, p.y, z};
}

void GameObject::SetPosition(Vec3 p) {
    if (parent_ == nullptr) {
        transform_.localPosition = p;
        return;
    }
    Vec3 parentPos = parent_->position();
    Vec2 local = parent_->WorldToLocal(p.XY());
    transform_.localPosition = {local.x, local.y, p.z - parentPos.z};
}

// Angles are summed without wrapping, so 350 under a parent at 20 gives 370.
float GameObject::rotation() const {
    float r = transform_.localRotation;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        r += o->transform_.localRotation;
    }
    return r;
}

void GameObject::SetRotation(float degrees) {
    transform_.localRotation = degrees - (parent_ ? parent_->rotation() : 0.0f);
}

void GameObject::Translate(Vec2 distance) {
    if (distance.x == 0.0f && distance.y == 0.0f) {
        return;
    }
    // The distance is along the object's own axes, turned by its world rotation but not scaled: at
    // 90 degrees, (1, 0) moves it by (0, 1) in the world.
    float radians = rotation() * kPi / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    Vec3 p = position();
    p.x += distance.x * c - distance.y * s;
    p.y += distance.x * s + distance.y * c;
    SetPosition(p);
}

// Multiplies the scales axis by axis and ignores the rotations between levels.
Vec2 GameObject::lossyScale() const {
    Vec2 s = transform_.localScale;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        s = {s.x * o->transform_.localScale.x, s.y * o->transform_.localScale.y};
    }
    return s;
}

Component* GameObject::AddComponent(const TypeInfo& type, bool startNow) {
    if (!type.create) {
        throw std::logic_error("cannot create the abstract component type " + type.name);
    }
    std::unique_ptr<Component> c = type.create();
    c->object_ = this;
    c->type_ = &type;
    c->id_ = detail::NextGlobalId();
    // The component's index in components_, taken before it is appended.
    c->slot_ = static_cast<uint32_t>(components_.size());
    detail::ComponentTable()[c->id_] = c.get();
    // The component lives on the heap, so this pointer holds even if a hook adds more components
    // and the vector grows.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // When this is skipped, awoken_ stays false and a later Activate runs Awake and OnEnable
    // instead.
    if (startNow && activeInHierarchy() && !destroyed_) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->enabled_ && activeInHierarchy()) {
            raw->onEnableCalled_ = true;
            raw->OnEnable();
            world_->QueueStart(raw);
        }
    }
    world_->Relist(raw);
    return raw;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    for (const auto& c : components_) {
        // Matches the exact type name only, so asking for a base type does not find a derived one;
        // the component added first wins.
        if (c->type() && c->type()->name == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

}  // namespace tw
