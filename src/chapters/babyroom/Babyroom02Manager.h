// The manager of the baby room, second visit (scene 10): opens the second battlefield next. The
// visit's last step is its own: GoBack(), bound to the tap on the vision, waits behind the vision's
// dialogue, plays Kyle's promise (dialogue 5), fires event 0 of its object (the wall opens, Kyle
// walks to it) and 1.5 s later event 1 (he steps through, the clock runs back), plays the years
// counting down (dialogue 6) and, once that has closed, ends the chapter. SceneChange() ends it at
// once.
#pragma once

#include "scenes/LevelManager_Base.h"

namespace tw {

class SmartUtilities;

class Babyroom02Manager : public LevelManager_Base {
public:
    static constexpr int kPromiseDialogue = 5;
    static constexpr int kYearsDialogue = 6;
    // Game time from the tap to the promise, from the wall opening to his step through it, and from
    // there to the years.
    static constexpr float kPromiseDelaySeconds = 1.0f;
    static constexpr float kStepInSeconds = 1.5f;
    static constexpr float kThroughTheWallSeconds = 2.5f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    // The way back has begun; later calls do nothing.
    bool goingBack = false;

    void GoBack();

    void Awake() override;

private:
    Task WayBack();
};

}  // namespace tw
