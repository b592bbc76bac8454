// The full-screen fade image of a scene (tag "SplashImage"), driven by its controller's booleans
// "fadeIn" (the black image fades away) and "fadeOut" (it fades to black).
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;

class SplashImageController : public Component {
public:
    Animator* anim = nullptr;

    // "fadeIn" true: shows the scene.
    void SceneOpening();
    // "fadeOut" true: to black.
    void FadeOut();
    // "fadeOut" false: back from black.
    void FadeIn();

    void Awake() override;
};

}  // namespace tw
