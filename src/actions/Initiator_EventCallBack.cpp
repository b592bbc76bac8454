/*
 * Lets scene actions run a configured list by index; an index outside eventCallBacks throws
 * std::out_of_range.
 */
#include "actions/Initiator_EventCallBack.h"

namespace tw {

void Initiator_EventCallBack::CallBackEvent(int eventID) {
    eventCallBacks.at(eventID).Invoke();
}

TW_REGISTER_COMPONENT(Initiator_EventCallBack) {
    t.Field("eventCallBacks", &Initiator_EventCallBack::eventCallBacks);
    t.Op("CallBackEvent", &Initiator_EventCallBack::CallBackEvent);
}

}  // namespace tw
