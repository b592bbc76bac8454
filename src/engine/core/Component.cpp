/*
 * Passes a component's requests on to its World, with the component itself as owner, so sequences
 * and delayed calls are kept per component. SetEnabled does more: it runs the enable hooks and
 * then has the World update its lists. The World is reached through object_, so these calls need a
 * component already attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tw {

World& Component::world() const {
    return object_->world();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    enabled_ = on;
    // Otherwise only the flag changes and no hook runs. onEnableCalled_ is set before each hook,
    // so an OnEnable that disables its own component still gets its matching OnDisable.
    if (awoken_ && object_->activeInHierarchy() && !object_->IsDestroyed()) {
        if (on && !onEnableCalled_) {
            onEnableCalled_ = true;
            OnEnable();
            if (!started_) {
                world().QueueStart(this);
            }
        } else if (!on && onEnableCalled_) {
            onEnableCalled_ = false;
            OnDisable();
        }
    }
    // Runs even when no hook did, and after the hooks, so the lists follow the final state.
    world().Relist(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && !object_->IsDestroyed() && object_->activeInHierarchy();
}

void Component::StartSequence(const std::string& name, Task task) {
    world().StartSequence(this, name, std::move(task));
}
void Component::StopSequence(const std::string& name) {
    world().StopSequences(this, &name);
}
void Component::StopAllSequences() {
    // A null name stands for every sequence of this component.
    world().StopSequences(this, nullptr);
}
bool Component::IsSequenceRunning(const std::string& name) const {
    return world().IsSequenceRunning(this, name);
}
void Component::Invoke(const std::string& op, float seconds) {
    world().AddInvoke(this, op, seconds);
}
void Component::CancelInvoke(const std::string& op) {
    world().CancelInvokes(this, &op);
}
bool Component::IsInvoking(const std::string& op) const {
    return world().IsInvoking(this, op);
}
const Time& Component::time() const {
    return world().time();
}
Random& Component::random() const {
    return world().random();
}
Input& Component::input() const {
    return world().input();
}
GameObject* Component::FindWithTag(const std::string& tag) const {
    return world().FindWithTag(tag);
}

}  // namespace tw
