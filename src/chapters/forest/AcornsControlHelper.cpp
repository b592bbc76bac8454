/*
 * Flies the birds out of the oak and lets the acorns drop. Start() works out the flight targets
 * and puts everything on hold, TimeToFlyAway() releases it and starts the switch-off timer, and
 * Update() moves the birds from then on. Start() has to come first, since the targets are set
 * there.
 */
#include "chapters/forest/AcornsControlHelper.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

namespace {
void SetBody(GameObject* acorn, RigidbodyType2D type) {
    acorn->GetComponent<Rigidbody2D>()->SetBodyType(type);
}
}  // namespace

void AcornsControlHelper::Start() {
    // Index 3 is read just below, so a shorter list is refused before anything is switched off.
    if (birds.size() < 4) {
        throw ContentError(ContentProblem{"", gameObject()->Path(), "AcornsControlHelper.birds",
                                          "needs at least four birds: the flight is aimed from bird 3"});
    }
    const Vec3 bird3 = birds[3]->localPosition();
    endPos = bird3 + kRightTarget;
    endPos2 = bird3 + kLeftTarget;
    for (GameObject* acorn : acorns) {
        SetBody(acorn, RigidbodyType2D::Kinematic);
        acorn->SetActive(false);
    }
    for (GameObject* bird : birds) {
        bird->SetActive(false);
    }
    lerpTime = kLerpSeconds;
}

void AcornsControlHelper::TimeToFlyAway() {
    timeToFlyAway = true;
    for (GameObject* bird : birds) {
        bird->SetActive(true);
        bird->GetComponent<Animator>()->SetBool("flyAway", true);
    }
    for (GameObject* acorn : acorns) {
        acorn->SetActive(true);
        SetBody(acorn, RigidbodyType2D::Dynamic);
    }
    StartSequence("BirdsDestroy", BirdsDestroy());
}

void AcornsControlHelper::Update() {
    if (!timeToFlyAway) {
        return;
    }
    const float dt = time().deltaTime;
    const float previous = currentLerpTime;
    currentLerpTime = std::min(currentLerpTime + dt, lerpTime);
    // The share applies to the way that is left, not to the whole way: 3 s into the flight t is 3
    // / 60 = 0.05, so that frame covers 5% of the remainder.
    const float t = (previous + dt) / lerpTime;
    for (size_t i = 0; i < birds.size(); ++i) {
        GameObject* bird = birds[i];
        const Vec3& target = (i == 0 || i == 3) ? endPos : endPos2;
        bird->SetLocalPosition(Lerp(bird->localPosition(), target, t));
    }
}

Task AcornsControlHelper::BirdsDestroy() {
    co_await WaitSeconds(kBirdsGoneSeconds);
    for (GameObject* bird : birds) {
        bird->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(AcornsControlHelper) {
    t.Field("birds", &AcornsControlHelper::birds);
    t.Field("acorns", &AcornsControlHelper::acorns);
    t.Op("TimeToFlyAway", &AcornsControlHelper::TimeToFlyAway);
}

}  // namespace tw
