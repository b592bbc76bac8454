#include "ui/SmartCanvas.h"

#include <vector>

#include "core/EventList.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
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
            // A hint asked for in the middle of a dialogue would point past it, so the button
            // steps aside while one is open. It may also have been switched on while a dialogue or
            // a panel kept it hidden, so it is back on their close too.
            return {{&C::OnSlowMotionOn, &C::OnCamZoomOn, &C::OnDialogueOpen},
                    {&C::OnSlowMotionOff, &C::OnCamZoomOff, &C::OnDialogueClose, &C::OnPauseClose,
                     &C::OnProgressClose, &C::OnSettingsClose, &C::OnHintClose}};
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
    bool hide = false;
    switch (uIType) {
        case UIType::PlayerController:
            if (playerControllerS != nullptr) {
                playerControllerS->ResetPlayer();
            }
            hide = true;
            break;
        case UIType::Dialogue:
            hide = gm.dialogueActive;
            break;
        case UIType::Inventory:
            hide = !gm.inventoryInactive;
            break;
        case UIType::GenericText:
            hide = gm.genericTextActive;
            break;
        case UIType::HintButton:
            hide = !gm.hintInactive;
            break;
        case UIType::ChooseType:
            break;
    }
    if (hide) {
        Show(false);
    }
}

void SmartCanvas::FadeIn() {
    // A group never comes back over an open pause or hint panel; the panel's close brings it.
    if (CanvasManager::PanelOpen()) {
        return;
    }
    const GameManager& gm = *GameManager::instance;
    bool show = false;
    switch (uIType) {
        case UIType::PlayerController:
            show = !gm.camZoomOn && !gm.slowMotionOn;
            break;
        case UIType::Dialogue:
        case UIType::GenericText:
            show = uIType == UIType::Dialogue ? gm.dialogueActive : gm.genericTextActive;
            break;
        case UIType::Inventory:
            show = !gm.inventoryInactive && !gm.genericTextActive && !gm.dialogueActive && !gm.camZoomOn &&
                   !gm.slowMotionOn;
            break;
        case UIType::HintButton:
            show = !gm.hintInactive && !gm.genericTextActive && !gm.dialogueActive && !gm.camZoomOn &&
                   !gm.slowMotionOn;
            break;
        case UIType::ChooseType:
            break;
    }
    if (show) {
        Show(true);
    }
}

// The dialogue panel's controller shows with "fadeIn", every other group hides with "fadeOut". The
// move buttons take no taps from the moment they start to fade: in a cut-scene a finger still on
// them must not walk the character, whatever the fade's timing.
void SmartCanvas::Show(bool on) {
    anim->SetBool(uIType == UIType::Dialogue ? "fadeIn" : "fadeOut", uIType == UIType::Dialogue ? on : !on);
    if (uIType == UIType::PlayerController) {
        if (auto* group = GetComponent<CanvasGroup>()) {
            group->SetBlocksRaycasts(on);
        }
    }
}

TW_REGISTER_COMPONENT(SmartCanvas) {
    t.Field("uIType", &SmartCanvas::uIType);
    t.Op("FadeOut", &SmartCanvas::FadeOut);
    t.Op("FadeIn", &SmartCanvas::FadeIn);
}

}  // namespace tw
