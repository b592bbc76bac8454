#include "core/EventList.h"

#include <algorithm>

namespace tw {

int EventList::Add(Callback callback) {
    int token = nextToken_++;
    entries_.push_back({token, std::move(callback)});
    return token;
}

void EventList::Remove(int token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void EventList::Notify() const {
    // A callback may subscribe or unsubscribe others (a group switched off by another's fade), so
    // walk a snapshot of the tokens and skip the ones removed meanwhile.
    std::vector<int> tokens;
    tokens.reserve(entries_.size());
    for (const Entry& e : entries_) {
        tokens.push_back(e.token);
    }
    for (int token : tokens) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [token](const Entry& e) { return e.token == token; });
        if (it != entries_.end()) {
            Callback call = it->callback;
            call();
        }
    }
}

}  // namespace tw
