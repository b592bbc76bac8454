// A label of the developer overlay in the game's language: line `textID` of the overlay's own text
// tables (content/text/dev.en.txt and dev.ja.txt), or, with textID -1, a value a page writes, whose
// font still follows the language. The overlay sets both. Labels without one keep their own font.
#pragma once

#include "engine/Engine.h"

namespace tw {

class DevLabel : public Component {
public:
    // Set in the prefab: the line number in both tables, or -1.
    int textID = -1;
};

}  // namespace tw
