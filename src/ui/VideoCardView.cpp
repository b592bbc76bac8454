/*
 * Mirrors the state of the local video service onto the card once per frame, after the ordinary
 * updates. The view keeps no playing state of its own: LateUpdate and Skip both ask Service
 * afresh.
 */
#include "ui/VideoCardView.h"

#include <cmath>
#include <string>

#include "core/GameServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "platform/LocalVideoService.h"

namespace tw {

void VideoCardView::Awake() {
    card_ = gameObject()->FindChild("Card");
    cardGroup_ = card_->GetComponent<CanvasGroup>();
    countdown_ = card_->FindChild("Countdown")->GetComponent<Text>();
    fill_ = card_->FindChild("Bar/Fill")->GetComponent<UIRect>();
}

LocalVideoService* VideoCardView::Service() const {
    // The cast gives null when the current service is of another type or is not set; callers treat
    // that as no clip playing.
    return dynamic_cast<LocalVideoService*>(GameServices::Current().rewardedVideo);
}

void VideoCardView::Skip() {
    if (LocalVideoService* service = Service(); service != nullptr && service->IsShowing()) {
        service->Skip();
    }
}

void VideoCardView::LateUpdate() {
    LocalVideoService* service = Service();
    const bool showing = service != nullptr && service->IsShowing();
    const float size = showing ? 1.0f : 0.0f;
    card_->transform().localScale = Vec2{size, size};
    cardGroup_->SetAlpha(size);
    if (!showing) {
        return;
    }
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only at the very end.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(service->SecondsLeft()))));
    // The right anchor is the share played: 0.25 fills a quarter of the bar.
    fill_->anchorMax = Vec2{service->Progress(), 1.0f};
}

TW_REGISTER_COMPONENT(VideoCardView) {
    t.Op("Skip", &VideoCardView::Skip);
}

}  // namespace tw
