#include "ui/SmartCanvas.h"

#include <vector>

#include "core/EventList.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "player/PanelPlayerControlController.h"
#include "ui/CanvasManager.h"

namespace tw {

namespace {

struct Subscriptions {
    std::vector<EventList*> fadeOut;
    std::vector<EventList*> fadeIn;
};

Subscriptions SubscriptionsOf(UIType kind) {
    using C = CanvasManager;
    switch (kind) {
        case UIType::PlayerController:
            return {{&C::OnPauseOpen, &C::OnHintOpen, &C::OnSlowMotionOn, &C::OnCamZoomOn},
                    {&C::OnPauseClose, &C::OnProgressClose, &C::OnSettingsClose, &C::OnHintClose,
                     &C::OnSlowMotionOff, &C::OnCamZoomOff}};
        case UIType::Dialogue:
        case UIType::GenericText:
            return {{&C::OnPauseOpen, &C::OnHintOpen},
                    {&C::OnPauseClose, &C::OnProgressClose, &C::OnSettingsClose, &C::OnHintClose}};
        case UIType::Inventory:
            return {
                {&C::OnPauseOpen, &C::OnHintOpen, &C::OnDialogueOpen, &C::OnSlowMotionOn, &C::OnCamZoomOn},
                {&C::OnPauseClose, &C::OnProgressClose, &C::OnSettingsClose, &C::OnHintClose,
                 &C::OnDialogueClose, &C::OnSlowMotionOff, &C::OnCamZoomOff}};
        case UIType::HintButton:
            // Also back on a dialogue's close: the button may have been switched on while it was open.
            return {{&C::OnSlowMotionOn, &C::OnCamZoomOn},
                    {&C::OnSlowMotionOff, &C::OnCamZoomOff, &C::OnDialogueClose}};
        case UIType::ChooseType:
            break;
    }
    return {{}, {}};
}

}  // namespace

void SmartCanvas::Awake() {
    anim = GetComponent<Animator>();
    if (uIType == UIType::PlayerController) {
        playerControllerS = GetComponent<PanelPlayerControlController>();
    }
}

void SmartCanvas::OnEnable() {
    Subscriptions subs = SubscriptionsOf(uIType);
    for (EventList* event : subs.fadeOut) {
        subscriptions_.push_back({event, event->Add([this] { FadeOut(); })});
    }
    for (EventList* event : subs.fadeIn) {
        subscriptions_.push_back({event, event->Add([this] { FadeIn(); })});
    }
}

void SmartCanvas::OnDisable() {
    for (const Subscription& s : subscriptions_) {
        s.event->Remove(s.token);
    }
    subscriptions_.clear();
}

void SmartCanvas::FadeOut() {
    const GameManager& gm = *GameManager::instance;
    switch (uIType) {
        case UIType::PlayerController:
            if (playerControllerS != nullptr) {
                playerControllerS->ResetPlayer();
            }
            anim->SetBool("fadeOut", true);
            break;
        case UIType::Dialogue:
            if (gm.dialogueActive) {
                anim->SetBool("fadeIn", false);
            }
            break;
        case UIType::Inventory:
            if (!gm.inventoryInactive) {
                anim->SetBool("fadeOut", true);
            }
            break;
        case UIType::GenericText:
            if (gm.genericTextActive) {
                anim->SetBool("fadeOut", true);
            }
            break;
        case UIType::HintButton:
            if (!gm.hintInactive) {
                anim->SetBool("fadeOut", true);
            }
            break;
        case UIType::ChooseType:
            break;
    }
}

void SmartCanvas::FadeIn() {
    const GameManager& gm = *GameManager::instance;
    switch (uIType) {
        case UIType::PlayerController:
            if (!gm.camZoomOn && !gm.slowMotionOn) {
                anim->SetBool("fadeOut", false);
            }
            break;
        case UIType::Dialogue:
            if (gm.dialogueActive) {
                anim->SetBool("fadeIn", true);
            }
            break;
        case UIType::Inventory:
            if (!gm.inventoryInactive && !gm.genericTextActive && !gm.dialogueActive && !gm.camZoomOn &&
                !gm.slowMotionOn) {
                anim->SetBool("fadeOut", false);
            }
            break;
        case UIType::GenericText:
            if (gm.genericTextActive) {
                anim->SetBool("fadeOut", false);
            }
            break;
        case UIType::HintButton:
            if (!gm.hintInactive && !gm.genericTextActive && !gm.dialogueActive && !gm.camZoomOn &&
                !gm.slowMotionOn) {
                anim->SetBool("fadeOut", false);
            }
            break;
        case UIType::ChooseType:
            break;
    }
}

TW_REGISTER_COMPONENT(SmartCanvas) {
    t.Field("uIType", &SmartCanvas::uIType);
    t.Op("FadeOut", &SmartCanvas::FadeOut);
    t.Op("FadeIn", &SmartCanvas::FadeIn);
}

}  // namespace tw
