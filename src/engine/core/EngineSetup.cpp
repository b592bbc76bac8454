#include "engine/core/EngineSetup.h"

#include <algorithm>
#include <vector>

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
    std::vector<Entry> sorted = Factories();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : sorted) {
        e.factory(world, options);
    }
}

}  // namespace tw
