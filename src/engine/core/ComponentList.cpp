/*
 * Keeps components sorted by tree key while letting them come and go in the middle of a walk. As
 * long as walking_ is above zero, entries_ keeps its size: leavers are only marked not live, and
 * newcomers wait in joined_ until the outermost EndWalk. Keys may go stale between walks;
 * BeginWalk puts them right before the first call.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/core/World.h"

namespace tw {

bool ComponentList::KeysFresh() const {
    return !unsorted_ && !world_.TreeOrderStale() && keyedAt_ == world_.renumbering();
}

ComponentList::Entry* ComponentList::Find(Component* c) {
    if (KeysFresh()) {
        const uint64_t key = world_.TreeKey(c);
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, uint64_t k) { return e.key < k; });
        return it != entries_.end() && it->component == c ? &*it : nullptr;
    }
    // With stale keys a binary search could miss the entry, so the list is scanned.
    for (Entry& e : entries_) {
        if (e.component == c) {
            return &e;
        }
    }
    return nullptr;
}

void ComponentList::Insert(Component* c) {
    ++live_;
    // A component that left and came back before Compact gets its old entry again, which prevents
    // a second one.
    if (Entry* e = holes_ ? Find(c) : nullptr) {
        e->live = true;
        return;
    }
    if (walking_ > 0) {
        joined_.push_back(c);
        return;
    }
    if (!KeysFresh()) {
        // Key 0 is a placeholder; unsorted_ makes the next outermost BeginWalk compute the real
        // key and sort.
        entries_.push_back({0, c, true});
        unsorted_ = true;
        return;
    }
    const uint64_t key = world_.TreeKey(c);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, uint64_t k) { return e.key < k; });
    entries_.insert(it, {key, c, true});
}

void ComponentList::Remove(Component* c, bool freeing) {
    --live_;
    if (walking_ > 0) {
        // A component that joined and left within the same walk has no entry to mark, so leaving
        // the queue is enough.
        auto joined = std::find(joined_.begin(), joined_.end(), c);
        if (joined != joined_.end()) {
            joined_.erase(joined);
            return;
        }
    }
    Entry* e = Find(c);
    if (e == nullptr) {
        return;
    }
    e->live = false;
    if (freeing) {
        e->component = nullptr;
    }
    holes_ = true;
}

void ComponentList::Compact() {
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        holes_ = false;
    }
}

void ComponentList::Rekey() {
    // Must come first: a freed entry holds a null component, for which no key can be asked.
    Compact();
    for (Entry& e : entries_) {
        e.key = world_.TreeKey(e.component);
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    unsorted_ = false;
    keyedAt_ = world_.renumbering();
}

void ComponentList::BeginWalk() {
    if (walking_++ > 0) {
        return;
    }
    // Renumbering comes before the comparison, since it can change the number that keyedAt_ is
    // checked against.
    world_.RenumberTreeIfStale();
    if (unsorted_ || keyedAt_ != world_.renumbering()) {
        Rekey();
    }
    Compact();
}

void ComponentList::EndWalk() {
    if (--walking_ > 0 || joined_.empty()) {
        return;
    }
    std::vector<Component*> joined;
    joined.swap(joined_);
    for (Component* c : joined) {
        // With 3 live components, one of them waiting, the count goes to 2 here and back to 3 in
        // Insert.
        --live_;  // Insert counts it again
        Insert(c);
    }
    joined.clear();
    joined_.swap(joined);  // keeps the capacity for the next walk
}

}  // namespace tw
