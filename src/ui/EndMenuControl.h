// The end screen (scene 14): keeps the in-game interface hidden behind a full-screen text, rolls
// the closing text and offers the store page and the maker's social pages. Each link button opens
// its page at once through the panel base (button sound now, page 0.25 s later), without a guard.
#pragma once

#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class CanvasManager;

class EndMenuControl : public Canvas_Base {
public:
    // Set in the scene: the scrolling closing text; its controller's "startScroll" rolls it.
    GameObject* endScroll = nullptr;
    // Found when created: the scroll's controller and the interface hub (tag "CanvasManager").
    Animator* animEndScroll = nullptr;
    CanvasManager* canvasS = nullptr;

    void GooglePlayLink();
    void FaceBookLink();
    void TwitterLink();
    void GooglePlusLink();
    void YouTubeLink();
    void InstagramLink();

    void Awake() override;
    void Start() override;
};

}  // namespace tw
