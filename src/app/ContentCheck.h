// --check-content: validates the content folder and reports each problem on its own line.
#pragma once

#include <string>

namespace tw {

// Returns the exit code: 0 when the content is sound, 1 when problems were found.
int CheckContent(const std::string& contentDir);

}  // namespace tw
