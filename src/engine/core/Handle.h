// Handles: references to objects and components that can outlive their target. A handle holds the
// target's unique id; Get() returns nullptr once the target is gone, so a stale handle is detected,
// never dereferenced.
#pragma once

#include <cstdint>

namespace tw {

class GameObject;
class Component;

namespace detail {
GameObject* LookUpObject(uint64_t id);
Component* LookUpComponent(uint64_t id);
}  // namespace detail

class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(GameObject* object);

    // The object, or nullptr when it has been removed (or the handle is empty).
    GameObject* Get() const { return id_ ? detail::LookUpObject(id_) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    uint64_t id() const { return id_; }
    bool operator==(const ObjectHandle&) const = default;

private:
    uint64_t id_ = 0;
};

template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;
    explicit ComponentHandle(T* component);

    // The component, or nullptr when it (or its object) has been removed.
    T* Get() const { return id_ ? static_cast<T*>(detail::LookUpComponent(id_)) : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentHandle&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace tw
