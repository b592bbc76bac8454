/*
 * A looping sequence chooses the rest, height and speed of each flight, while FixedUpdate moves
 * the object by whatever moveSpeed holds. That field is the link between the two.
 */
#include "scenes/FlyingBirdMainMenu.h"

#include <cmath>

namespace tw {

void FlyingBirdMainMenu::Start() {
    fly = true;
    StartSequence("FlyBird", FlyBird());
}

Task FlyingBirdMainMenu::FlyBird() {
    while (fly) {
        co_await WaitSeconds(random().Range(kMinRest, kMaxRest));
        startPos = Vec3{kStartX, random().Range(0.0f, kMaxHeight), 0.0f};
        gameObject()->SetPosition(startPos);
        moveSpeed = random().Range(kMinSpeed, kMaxSpeed);
        co_await WaitSeconds(kFlightSeconds);
        // Holds the bird where its flight ended until the next rest is over.
        moveSpeed = 0.0f;
    }
}

void FlyingBirdMainMenu::FixedUpdate() {
    if (!fly) {
        return;
    }
    GameObject& bird = *gameObject();
    // The rotation is in degrees: at 30 degrees, a step of 0.01 moves the bird about 0.0087 across
    // and 0.005 up.
    const float radians = bird.transform().localRotation * 3.14159265f / 180.0f;
    const float step = moveSpeed * time().fixedDeltaTime;
    Vec3 p = bird.position();
    p.x += std::cos(radians) * step;
    p.y += std::sin(radians) * step;
    bird.SetPosition(p);
}

TW_REGISTER_COMPONENT(FlyingBirdMainMenu) {
    t.Field("moveSpeed", &FlyingBirdMainMenu::moveSpeed);
    t.Field("startPos", &FlyingBirdMainMenu::startPos);
}

}  // namespace tw
