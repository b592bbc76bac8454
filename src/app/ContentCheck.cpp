/*
 * Runs the engine's content checks and turns the result into printed lines and an exit code.
 * Problems and warnings go to stderr, the success line to stdout.
 */
#include "app/ContentCheck.h"

#include <cstdio>

#include "engine/core/ContentChecks.h"

namespace tw {

int CheckContent(const std::string& contentDir) {
    std::string summary;
    std::vector<ContentProblem> problems = CheckAllContent(contentDir, summary);
    size_t errors = 0;
    size_t warnings = 0;
    for (const ContentProblem& p : problems) {
        if (p.warning) {
            ++warnings;
            std::fprintf(stderr, "warning: %s\n", p.Describe().c_str());
        } else {
            ++errors;
            std::fprintf(stderr, "%s\n", p.Describe().c_str());
        }
    }
    // Warnings alone do not fail the check: no errors and 3 warnings print "content OK" with ", 3
    // warning(s)" and return 0.
    if (errors != 0) {
        std::fprintf(stderr, "timewalk: %zu content problem(s) and %zu warning(s) in %s (%s)\n", errors,
                     warnings, contentDir.c_str(), summary.c_str());
        return 1;
    }
    std::printf("content OK: %s%s\n", summary.c_str(),
                warnings != 0 ? (", " + std::to_string(warnings) + " warning(s)").c_str() : "");
    return 0;
}

}  // namespace tw
