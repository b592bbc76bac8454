/*
 * Turns content problems into text and carries them in an exception whose what() lists one problem
 * per line, while problems() keeps the separate records.
 */
#include "engine/core/ContentError.h"

namespace tw {

std::string ContentProblem::Describe() const {
    std::string out;
    for (const std::string* part : {&file, &objectPath, &field}) {
        if (!part->empty()) {
            out += *part + ": ";
        }
    }
    return out + message;
}

namespace {
std::string Join(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const auto& p : problems) {
        if (!out.empty()) {
            out += "\n";
        }
        out += p.Describe();
    }
    return out;
}
}  // namespace

ContentError::ContentError(ContentProblem problem)
    : ContentError(std::vector<ContentProblem>{std::move(problem)}) {}

// The base class is built before the members, so Join reads the list before it is moved into
// problems_.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : std::runtime_error(Join(problems)), problems_(std::move(problems)) {}

}  // namespace tw
