/*
 * Runs the end screen on top of the shared panel base. Awake collects the scroll's controller and
 * the hub, Start announces the full-screen text and starts the scroll, and the link operations
 * forward to the base, which does the waiting and opening.
 */
#include "ui/EndMenuControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/Partners.h"
#include "ui/CanvasManager.h"

namespace tw {

void EndMenuControl::Awake() {
    animEndScroll = endScroll->GetComponent<Animator>();
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    // Loads the pages and finds the sound partner, both of which the link operations need.
    Canvas_Base::Awake();
}

void EndMenuControl::Start() {
    // This class never closes the text again, so genericTextActive stays set as far as it is
    // concerned.
    canvasS->GenericTextOpen();
    animEndScroll->SetBool("startScroll", true);
}

void EndMenuControl::GooglePlayLink() {
    GooglePlay();
}

void EndMenuControl::FaceBookLink() {
    FaceBook();
}

void EndMenuControl::TwitterLink() {
    Twitter();
}

void EndMenuControl::GooglePlusLink() {
    GooglePlus();
}

void EndMenuControl::YouTubeLink() {
    YouTube();
}

void EndMenuControl::InstagramLink() {
    Instagram();
}

TW_REGISTER_COMPONENT(EndMenuControl) {
    t.Base<Canvas_Base>();
    t.Field("endScroll", &EndMenuControl::endScroll).Required();
    t.Op("GooglePlayLink", &EndMenuControl::GooglePlayLink);
    t.Op("FaceBookLink", &EndMenuControl::FaceBookLink);
    t.Op("TwitterLink", &EndMenuControl::TwitterLink);
    t.Op("GooglePlusLink", &EndMenuControl::GooglePlusLink);
    t.Op("YouTubeLink", &EndMenuControl::YouTubeLink);
    t.Op("InstagramLink", &EndMenuControl::InstagramLink);
}

}  // namespace tw
