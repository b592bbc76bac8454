/*
 * Runs a fade-out and a fade-in side by side, each with its own clock and flags. A request marks
 * its entry and, unless one is already pending, sets the clock and starts a delay sequence. That
 * sequence raises the running flag, and Update then steps the fade until StepFade reports its end.
 */
#include "actions/Initiator_SpriteLerp.h"

#include "engine/render/SpriteRenderer.h"

namespace tw {

void ObjectsToLerp::Reflect(StructBuilder<ObjectsToLerp>& b) {
    b.Field("obj", &ObjectsToLerp::obj);
    b.Field("maxAlpha", &ObjectsToLerp::maxAlpha);
}

void Initiator_SpriteLerp::CollectSprites(ObjectsToLerp& entry) {
    // Collected at each request, so sprites switched on since the last fade take part too.
    entry.rends = entry.obj->GetComponentsInChildren<SpriteRenderer>(true);
}

void Initiator_SpriteLerp::FadeOutLerp(int goID, float fadeTime) {
    ObjectsToLerp& entry = objectsToLerp.at(goID);
    CollectSprites(entry);
    // One direction at a time, so the latest request wins and the two fades never both drive the
    // same entry.
    entry.lerpOut = true;
    entry.lerpIn = false;
    // A request is already pending: the entry joins it and its own fadeTime is dropped.
    if (fadeOutCalled) {
        return;
    }
    fadeOutLerpTime = fadeTime;
    fadeOutCurrentLerpTime = 0.0f;
    fadeOutCalled = true;
    StartSequence("StartFadeOut", StartFadeOut());
}

void Initiator_SpriteLerp::FadeInLerp(int goID, float fadeTime) {
    ObjectsToLerp& entry = objectsToLerp.at(goID);
    CollectSprites(entry);
    entry.lerpIn = true;
    entry.lerpOut = false;
    if (fadeInCalled) {
        return;
    }
    fadeInLerpTime = fadeTime;
    fadeInCurrentLerpTime = 0.0f;
    fadeInCalled = true;
    StartSequence("StartFadeIn", StartFadeIn());
}

Task Initiator_SpriteLerp::StartFadeOut() {
    co_await WaitSeconds(kStartDelay);
    fadeOut = true;
    // From here a new request starts a fresh delay instead of joining this one.
    fadeOutCalled = false;
}

Task Initiator_SpriteLerp::StartFadeIn() {
    co_await WaitSeconds(kStartDelay);
    fadeIn = true;
    fadeInCalled = false;
}

namespace {

// Advances one fade and sets the opacity of its entries; returns false when it has ended.
bool StepFade(std::vector<ObjectsToLerp>& entries, bool ObjectsToLerp::*member, float& current, float length,
              float dt, float from, float to) {
    current += dt;
    // A length of 0 would divide by zero, so it counts as finished and jumps to the end value.
    float t = length > 0.0f ? Clamp01(current / length) : 1.0f;
    float alpha = Lerp(from, to, t);
    for (ObjectsToLerp& entry : entries) {
        if (!(entry.*member)) {
            continue;
        }
        for (SpriteRenderer* sprite : entry.rends) {
            // Halfway through a fade-out with maxAlpha 0.8, alpha is 0.5 and the sprite gets 0.4.
            sprite->SetAlpha(alpha * entry.maxAlpha);
        }
    }
    // Past the length, t was already clamped to 1, so the exact end opacity has been written
    // before the flags are cleared.
    if (current <= length) {
        return true;
    }
    current = length;
    for (ObjectsToLerp& entry : entries) {
        entry.*member = false;
    }
    return false;
}

}  // namespace

void Initiator_SpriteLerp::Update() {
    float dt = time().deltaTime;
    if (fadeOut) {
        fadeOut = StepFade(objectsToLerp, &ObjectsToLerp::lerpOut, fadeOutCurrentLerpTime, fadeOutLerpTime,
                           dt, 1.0f, 0.0f);
    }
    if (fadeIn) {
        fadeIn = StepFade(objectsToLerp, &ObjectsToLerp::lerpIn, fadeInCurrentLerpTime, fadeInLerpTime, dt,
                          0.0f, 1.0f);
    }
}

TW_REGISTER_COMPONENT(Initiator_SpriteLerp) {
    t.Field("objectsToLerp", &Initiator_SpriteLerp::objectsToLerp);
    t.Op("FadeOutLerp", &Initiator_SpriteLerp::FadeOutLerp);
    t.Op("FadeInLerp", &Initiator_SpriteLerp::FadeInLerp);
}

}  // namespace tw
