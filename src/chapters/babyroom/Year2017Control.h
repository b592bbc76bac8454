// The year 2017 on the wall calendar, and the portal behind the wall: after the crib is done the
// wall shifts and the portal opens; the year then takes the "Info 1918" item, which fires event 0.
// Its tap area stays off until the wall shift's dialogue is on screen.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartUtilities;

class Year2017Control : public Component {
public:
    static constexpr const char* kYearItem = "Info 1918";
    static constexpr const char* kPortalEnterState = "Portal_Enter";
    // Game time from the shake to the wall shift's dialogue.
    static constexpr float kDialogueSeconds = 1.0f;

    // Found on its own object when created, the portal's controller on `portal`.
    SmartUtilities* smartS = nullptr;
    Collider2D* tapAreaS = nullptr;
    // Set in the scene.
    GameObject* portal = nullptr;
    Animator* portalAnim = nullptr;
    bool pickedup = false;
    bool timeForYearMove = false;

    void TimeForWallShift();
    // Tap on the year.
    void UseItemYear1918();
    // Restore after BBRYearChanged: the portal stands open.
    void YearChangedHelper();
    void LeavePortalHelper();

    void Awake() override;

private:
    Task StartPortal();
};

}  // namespace tw
