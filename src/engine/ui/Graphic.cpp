/*
 * Runs a graphic's timed opacity fade and registers its fields. CrossFadeAlpha records the fade's
 * ends and clock and reports to the UISystem, which then calls AdvanceCrossFade; a positive
 * fadeDuration_ marks a running fade for both.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/UISystem.h"

namespace tw {

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0.0f) {
        fadeAlpha_ = alpha;
        fadeDuration_ = 0.0f;
        return;
    }
    // Starting from the current value lets a fade interrupted at 0.4 continue from 0.4 without a
    // jump.
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = alpha;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
    fadeRealTime_ = ignoreTimeScale;
    if (UISystem* ui = world().GetSystem<UISystem>()) {
        ui->NoteCrossFade(this);
    }
}

void Graphic::AdvanceCrossFade(float dt, float realDt) {
    if (fadeDuration_ <= 0.0f) {
        return;
    }
    fadeElapsed_ += fadeRealTime_ ? realDt : dt;
    float t = std::min(fadeElapsed_ / fadeDuration_, 1.0f);
    fadeAlpha_ = Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.0f) {
        fadeDuration_ = 0.0f;
    }
}

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget);
    t.Op("SetAlpha", &Graphic::SetAlpha);
    t.Op("CrossFadeAlpha", &Graphic::CrossFadeAlpha);
}

TW_REGISTER_COMPONENT(Graphic) {
    Graphic::Describe(t);
}

}  // namespace tw
