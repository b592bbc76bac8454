// Fades whole objects in or out by the opacity of every sprite on them and their descendants. At
// most one fade-out and one fade-in run at a time; requests within 0.1 s of game time of the first
// one join it and share its duration, and a request while a fade runs restarts that fade's clock
// with the new duration for all its entries. Opacity is set absolutely, whatever it was before.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class SpriteRenderer;

// One fadable object, configured in the scene. `maxAlpha` is the opacity a fade in ends at and a
// fade out starts from (a figure of light that is never quite solid); 1 unless set.
struct ObjectsToLerp {
    GameObject* obj = nullptr;
    // Every sprite on `obj` and its descendants, collected at each request.
    std::vector<SpriteRenderer*> rends;
    // This entry takes part in the running fade-out / fade-in.
    bool lerpOut = false;
    bool lerpIn = false;
    float maxAlpha = 1.0f;

    static void Reflect(StructBuilder<ObjectsToLerp>& b);
};

class Initiator_SpriteLerp : public Component {
public:
    // A request starts its fade this many seconds of game time later.
    static constexpr float kStartDelay = 0.1f;

    std::vector<ObjectsToLerp> objectsToLerp;
    bool fadeOut = false;
    bool fadeIn = false;
    bool fadeOutCalled = false;
    bool fadeInCalled = false;
    // Seconds: the running fades' durations and the time elapsed in them.
    float fadeOutLerpTime = 0.0f;
    float fadeInLerpTime = 0.0f;
    float fadeOutCurrentLerpTime = 0.0f;
    float fadeInCurrentLerpTime = 0.0f;

    void FadeOutLerp(int goID, float fadeTime);
    void FadeInLerp(int goID, float fadeTime);

    void Update() override;

private:
    void CollectSprites(ObjectsToLerp& entry);
    Task StartFadeOut();
    Task StartFadeIn();
};

}  // namespace tw
