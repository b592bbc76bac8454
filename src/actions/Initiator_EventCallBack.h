// Runs one of the object's configured action lists by number: the scene's way of giving an object
// story steps that no dedicated component carries.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Initiator_EventCallBack : public Component {
public:
    // Set in the scene; an identifier is an index into this list.
    std::vector<ActionList> eventCallBacks;

    // Runs list `eventID` (a configured index).
    void CallBackEvent(int eventID);
};

}  // namespace tw
