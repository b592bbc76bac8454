// The flight of biplanes that crosses the second battlefield at the end, bringing word of the
// ceasefire: once activated every aircraft flies left at `speed` units a second (every physics step,
// minus speed times the step along x), and 30 s later the component's object, with the aircraft,
// is switched off.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class AirCraftControl : public Component {
public:
    static constexpr float kFlightSpeed = 5.0f;
    static constexpr float kFlightSeconds = 30.0f;

    // Set in the scene.
    std::vector<GameObject*> aircrafts;
    float speed = 0.0f;
    bool activate = false;

    void ActivateAircrafts();

    void FixedUpdate() override;

private:
    Task Aircrafts();
};

}  // namespace tw
