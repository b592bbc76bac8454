/*
 * Tests when the bar hands over to the pause and hint panels and when it refuses. Probes under the
 * real panels' tags count the calls, so a count that does not rise means a refusal. A successful
 * tap locks both buttons, and they work again only half a real second after `ActivateMainMenu`
 * brings the bar back.
 */
#include "ui/PanelMainMenuController.h"

#include <gtest/gtest.h>

#include "actions/ActionScene.h"

namespace tw {
namespace {

// Stands in for the pause and hint panels: counts how often the bar hands over to them.
class PanelProbe : public Component {
public:
    int pauseOpened = 0;
    int hintOpened = 0;
    void DisplayPausePanel() { ++pauseOpened; }
    void DisplayHintPanel() { ++hintOpened; }
};

// The bar does not know the probe's type and reaches it by operation name, so these names must
// match those it calls.
TW_REGISTER_COMPONENT(PanelProbe) {
    t.Op("DisplayPausePanel", &PanelProbe::DisplayPausePanel);
    t.Op("DisplayHintPanel", &PanelProbe::DisplayHintPanel);
}

class PanelMainMenuTest : public test::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        // The hint button must be available from the start, or a refusal could not be told from a
        // button that is merely hidden.
        canvas->hideHint = false;
        pause = Tagged("PanelPause", "PanelPause")->AddComponent<PanelProbe>();
        hint = Tagged("PanelHint", "PanelHint")->AddComponent<PanelProbe>();
        GameObject* bar = Tagged("MainMenu", "MainMenu");
        anim = bar->AddComponent<Animator>();
        anim->SetController(Controller("animations/ui/mainmenu.controller.json"));
        menu = bar->AddComponent<PanelMainMenuController>();
        Start();
    }

    PanelProbe* pause = nullptr;
    PanelProbe* hint = nullptr;
    Animator* anim = nullptr;
    PanelMainMenuController* menu = nullptr;
};

TEST_F(PanelMainMenuTest, PauseThenHintInOneMomentOpensOnlyThePause) {
    menu->DisplayPausePanel();
    // No frame passes between the taps, so the lock has to be set within the first call.
    menu->DisplayHintPanel();
    EXPECT_EQ(pause->pauseOpened, 1);
    EXPECT_EQ(hint->hintOpened, 0);
    EXPECT_EQ(w.world.time().timeScale, 0.0f);
    EXPECT_TRUE(anim->GetBool("fadeOut"));
}

TEST_F(PanelMainMenuTest, HintButtonRefusesWhileSomethingElseHoldsTheScreen) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"slow motion", [&] { game->slowMotionOn = true; }},
        {"camera zoom", [&] { game->camZoomOn = true; }},
        {"slowed time", [&] { w.world.SetTimeScale(0.5f); }},
        {"scene change", [&] { game->sceneIsChanging = true; }},
        {"open dialogue", [&] { game->dialogueActive = true; }},
        {"button hidden", [&] { game->hintInactive = true; }},
    };
    for (const Case& c : cases) {
        c.arrange();
        menu->DisplayHintPanel();
        EXPECT_EQ(hint->hintOpened, 0) << c.what;
        // A refused tap must not lock the bar, or the buttons would stay dead once the obstacle is
        // gone.
        EXPECT_FALSE(menu->clicked) << c.what;
        // Undoes the case, so that each one is refused for its own condition and not for one left
        // over.
        game->ResetAllBooleans();
        w.world.SetTimeScale(1.0f);
    }
    game->sceneIsChanging = true;
    menu->DisplayPausePanel();
    EXPECT_EQ(pause->pauseOpened, 0);
}

TEST_F(PanelMainMenuTest, ButtonsStayInertForHalfARealSecondAfterTheBarReturns) {
    menu->DisplayPausePanel();
    menu->ActivateMainMenu();
    EXPECT_FALSE(anim->GetBool("fadeOut"));
    // The tap at 0.4 s is refused and the one at 0.55 s accepted, which also shows that a refused
    // tap does not restart the delay.
    w.Seconds(0.4f);
    menu->DisplayPausePanel();
    EXPECT_EQ(pause->pauseOpened, 1);
    w.Seconds(0.15f);
    menu->DisplayPausePanel();
    EXPECT_EQ(pause->pauseOpened, 2);
}

}  // namespace
}  // namespace tw
