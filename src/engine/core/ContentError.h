// The error raised for bad content: a scene, prefab, controller or data file that cannot be used.
// It names the file, the object path and the field, so a content author can find the place.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

struct ContentProblem {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;
    // A reviewer's finding that does not stop the game (an unused picture): reported, not failed.
    bool warning = false;

    // "file: object path: field: message", leaving out the parts that are empty.
    std::string Describe() const;
};

class ContentError : public std::runtime_error {
public:
    explicit ContentError(ContentProblem problem);
    explicit ContentError(std::vector<ContentProblem> problems);

    const std::vector<ContentProblem>& problems() const { return problems_; }

private:
    std::vector<ContentProblem> problems_;
};

}  // namespace tw
