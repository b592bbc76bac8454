#include "engine/core/EngineSetup.h"

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tw {

namespace {
struct Entry {
    std::string name;
    int order;
    SystemFactory factory;
};
std::vector<Entry>& Factories() {
    static std::vector<Entry> factories;
    return factories;
}
}  // namespace

void RegisterSystemFactory(const char* name, int order, SystemFactory factory) {
    Factories().push_back({name, order, std::move(factory)});
}

void InstallEngineSystems(World& world, const EngineOptions& options) {
#if defined(__GLIBC__)
    // Pictures and sounds come and go in buffers of megabytes, many made on worker threads. By
    // default glibc raises its mapping threshold each time such a buffer is freed, after which the
    // next ones come from the heaps, which keep what is freed: hundreds of megabytes stayed resident
    // after a few scene changes. A fixed threshold gives every large buffer its own mapping, returned
    // to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<Entry> sorted = Factories();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : sorted) {
        e.factory(world, options);
    }
}

}  // namespace tw
