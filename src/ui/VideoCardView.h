// Draws the local rewarded-video service's clip while it plays: a full-screen card (child "Card",
// shrunk to nothing and transparent through its CanvasGroup while no clip plays, so its labels
// keep following language switches) with the seconds left (child "Card/Countdown") and a bar that fills as
// the clip runs
// ("Card/Bar/Fill", stretched from the bar's left edge), and a skip button bound to Skip. Under a
// real advertising network, which draws its own video, the card never shows.
#pragma once

#include "engine/Engine.h"

namespace tw {

class CanvasGroup;
class LocalVideoService;
class Text;
class UIRect;

class VideoCardView : public Component {
public:
    // Ends the clip now as skipped.
    void Skip();

    void Awake() override;
    void LateUpdate() override;

private:
    LocalVideoService* Service() const;

    GameObject* card_ = nullptr;
    CanvasGroup* cardGroup_ = nullptr;
    Text* countdown_ = nullptr;
    UIRect* fill_ = nullptr;
};

}  // namespace tw
