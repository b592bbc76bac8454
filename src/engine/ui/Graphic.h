// The common part of Image and Text: a colour with opacity, whether it receives taps, and a timed
// cross-fade of an extra opacity factor that multiplies with the colour's alpha (and with the
// CanvasGroups above), as interface toolkits offer it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"

namespace tw {

class Graphic : public Component {
public:
    bool raycastTarget = true;

    Color color() const { return color_; }
    // The tint; its alpha multiplies with the cross-fade and the groups above.
    void SetColor(Color c) { color_ = c; }
    // Sets only the colour's alpha.
    void SetAlpha(float a) { color_.a = a; }

    // Fades the extra opacity factor from its current value to `alpha` over `duration` seconds of
    // game time, or of real time when `ignoreTimeScale`; a duration <= 0 sets it at once. A new
    // call replaces a running fade.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The extra opacity factor (1 unless cross-faded).
    float crossFadeAlpha() const { return fadeAlpha_; }
    bool IsCrossFading() const { return fadeDuration_ > 0.0f; }
    // Advances a running fade; called by the interface system once per frame.
    void AdvanceCrossFade(float dt, float realDt);

    // Registers the scene fields and bound operations (called by the type registration).

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    Color color_ = kWhite;

private:
    float fadeAlpha_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool fadeRealTime_ = false;
};

}  // namespace tw
