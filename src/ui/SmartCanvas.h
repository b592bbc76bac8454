// One interface group that hides and returns with the hub's events (CanvasManager), by its kind.
// While enabled it is subscribed to the events of its kind; each fade first consults the shared
// flags of GameManager (and the hub's open panel) so that a group returns only when nothing else
// still wants it hidden. The move buttons (with a CanvasGroup) take no taps while hidden.
#pragma once

#include "engine/Engine.h"
#include "ui/UIType.h"

namespace tw {

class Animator;
class EventList;
class PanelPlayerControlController;

class SmartCanvas : public Component {
public:
    UIType uIType = UIType::ChooseType;
    // The group's own controller: "fadeOut" hides it ("fadeIn" shows the dialogue panel).
    Animator* anim = nullptr;
    // Beside it, for the PlayerController kind only.
    PanelPlayerControlController* playerControllerS = nullptr;

    void FadeOut();
    void FadeIn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool on);

    struct Subscription {
        EventList* event;
        int token;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace tw
