// The components of one kind that are live now, in scene-tree order (depth first, an object's
// components in the order they were added): the World keeps one list per frame phase (components
// whose class has the hook, started, enabled, on an object active in the hierarchy) and one per
// type an engine system tracks (enabled, on an active object). The World updates the lists as
// objects and components switch, so a frame visits only the components that have work.
//
// A walk calls the components listed when it began; one that leaves the list during the walk is
// skipped when its turn comes (and called after all if it is back by then), one that joins is
// called from the next walk on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

class Component;
class World;

class ComponentList {
public:
    explicit ComponentList(World& world) : world_(world) {}
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    // Calls `call(Component*)` on the live components in tree order (see above).
    template <class F>
    void Walk(F&& call);
    // The first live component in tree order for which `pred(Component*)` holds, or nullptr.
    template <class F>
    Component* FindFirst(F&& pred);
    // Live components now (those joining during a walk included).
    size_t size() const { return live_; }

private:
    friend class World;
    struct Entry {
        uint64_t key;  // tree position: the object's number, then the component's slot
        Component* component;
        bool live;
    };

    void Insert(Component* c);
    // `freeing`: the component is about to be deleted, so nothing may match its address later.
    void Remove(Component* c, bool freeing);
    // After the tree was renumbered: every key again, and the tree order back.
    void Rekey();
    void BeginWalk();
    void EndWalk();
    // The entry of `c`, live or not, or nullptr.
    Entry* Find(Component* c);
    void Compact();
    bool KeysFresh() const;

    struct WalkGuard {
        ComponentList& list;
        explicit WalkGuard(ComponentList& l) : list(l) { list.BeginWalk(); }
        ~WalkGuard() { list.EndWalk(); }
    };

    World& world_;
    std::vector<Entry> entries_;      // sorted by key unless unsorted_
    std::vector<Component*> joined_;  // joined during a walk
    bool unsorted_ = false;
    bool holes_ = false;
    int walking_ = 0;
    size_t live_ = 0;
    uint64_t keyedAt_ = 0;  // the World's renumbering the keys were taken under
};

template <class F>
void ComponentList::Walk(F&& call) {
    WalkGuard guard(*this);
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].live) {
            call(entries_[i].component);
        }
    }
}

template <class F>
Component* ComponentList::FindFirst(F&& pred) {
    WalkGuard guard(*this);
    Component* found = nullptr;
    for (const Entry& e : entries_) {
        if (e.live && pred(e.component)) {
            found = e.component;
            break;
        }
    }
    if (found == nullptr) {
        for (Component* c : joined_) {
            if (pred(c)) {
                found = c;
                break;
            }
        }
    }
    return found;
}

}  // namespace tw
