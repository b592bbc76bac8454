#include "app/ContentCheck.h"

#include <cstdio>

#include "engine/core/ContentChecks.h"

namespace tw {

int CheckContent(const std::string& contentDir) {
    std::string summary;
    std::vector<ContentProblem> problems = CheckAllContent(contentDir, summary);
    for (const ContentProblem& p : problems) {
        std::fprintf(stderr, "%s\n", p.Describe().c_str());
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "timewalk: %zu content problem(s) in %s (%s)\n", problems.size(),
                     contentDir.c_str(), summary.c_str());
        return 1;
    }
    std::printf("content OK: %s\n", summary.c_str());
    return 0;
}

}  // namespace tw
