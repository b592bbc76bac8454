// A multicast list of parameterless callbacks (the interface hub's events, the language listeners).
// Adding returns a token; the subscriber keeps it and removes exactly that entry when it is
// disabled, so a list never calls into an object that has gone.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tw {

class EventList {
public:
    using Callback = std::function<void()>;

    // Appends `callback`; callbacks run in the order they were added. Returns a token (never 0).
    int Add(Callback callback);
    // Removes the entry with `token`; an unknown or 0 token is ignored.
    void Remove(int token);
    // Calls every callback in order. Entries added or removed by a callback take effect for the
    // next notification; an entry removed during this one is not called after its removal.
    void Notify() const;
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // Drops every entry (a fresh test world).
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        int token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int nextToken_ = 1;
};

}  // namespace tw
