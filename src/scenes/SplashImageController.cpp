/*
 * Turns fade requests into booleans on the Animator beside it; each call sets a state and returns
 * without waiting for the fade.
 */
#include "scenes/SplashImageController.h"

#include "engine/anim/Animator.h"

namespace tw {

void SplashImageController::Awake() {
    anim = GetComponent<Animator>();
}

void SplashImageController::SceneOpening() {
    anim->SetBool("fadeIn", true);
}
void SplashImageController::FadeOut() {
    anim->SetBool("fadeOut", true);
}
// Undoes FadeOut only; "fadeIn" stays as SceneOpening left it.
void SplashImageController::FadeIn() {
    anim->SetBool("fadeOut", false);
}

TW_REGISTER_COMPONENT(SplashImageController) {
    t.Op("SceneOpening", &SplashImageController::SceneOpening);
    t.Op("FadeOut", &SplashImageController::FadeOut);
    t.Op("FadeIn", &SplashImageController::FadeIn);
}

}  // namespace tw
