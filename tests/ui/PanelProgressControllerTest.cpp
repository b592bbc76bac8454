/*
 * Walks the chapter replay from selection to the loaded scene. SceneSelection picks a chapter and
 * offers the first confirmation if it has been reached, PreStartNewScene arms the second, and
 * StartNewScene sets the replay going. The fixture starts with chapters 2 to 8 reached and 8
 * current, so 9 and above are locked.
 */
#include "ui/PanelProgressController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/LoadingSceneManager.h"
#include "ui/FrameScene.h"
#include "ui/PanelMainMenuController.h"
#include "ui/PanelPauseController.h"

namespace tw {
namespace {

class PanelProgressTest : public test::FrameScene {
protected:
    void SetUp() override {
        Build(LocalVideoService::Mode::None);
        game->scenesUnlocked = {2, 3, 4, 5, 6, 7, 8};
        game->systemInfo["sceneIndex"] = 8;
        progress = Tagged<PanelProgressController>("PanelProgress");
        Tagged<PanelMainMenuController>("MainMenu")->DisplayPausePanel();
        // The pause panel ignores choices for half a second after opening, so without this wait
        // the progress choice would be lost.
        Seconds(0.6f);
        Tagged<PanelPauseController>("PanelPause")->DisplayProgressPanel();
        Seconds(0.6f);
    }
    Color Label(int scene) { return progress->sceneNames[size_t(scene)]->color(); }
    // Needs a text whose object also carries a Button; both the raycast flag and the button must
    // agree.
    bool Tappable(Text* t) {
        return t->raycastTarget && t->gameObject()->GetComponent<Button>()->interactable;
    }
    float Shown(Graphic* g) { return g->crossFadeAlpha(); }

    PanelProgressController* progress = nullptr;
};

TEST_F(PanelProgressTest, OpensOnTheCurrentChapterWithReachedBrightAndLockedDimmed) {
    EXPECT_EQ(Label(8), PanelProgressController::kOrange);
    EXPECT_EQ(Label(2), kWhite);
    EXPECT_FLOAT_EQ(Label(9).a, 0.5f);
    EXPECT_FLOAT_EQ(Shown(progress->currentSceneText), 1.0f);
    // With no selection made yet, the current chapter already offers its first confirmation.
    EXPECT_TRUE(Tappable(progress->confirmationText));
    EXPECT_FALSE(Tappable(progress->finalConfirmationText));
}

TEST_F(PanelProgressTest, ALockedChapterOffersNoConfirmation) {
    progress->SceneSelection(11);
    Seconds(0.2f);
    EXPECT_EQ(Label(11), PanelProgressController::kOrange);
    EXPECT_EQ(Label(8), kWhite) << "the current chapter loses its orange";
    EXPECT_FLOAT_EQ(Shown(progress->lockedText), 1.0f);
    EXPECT_FLOAT_EQ(Shown(progress->confirmationText), 0.0f);
    EXPECT_FALSE(Tappable(progress->confirmationText));
    EXPECT_FALSE(Tappable(progress->finalConfirmationText));
}

TEST_F(PanelProgressTest, AnotherSelectionAfterTheFirstConfirmationHidesTheSecond) {
    progress->SceneSelection(4);
    progress->PreStartNewScene();
    EXPECT_TRUE(Tappable(progress->finalConfirmationText));
    // Choosing 5 must disarm the confirmation armed for 4, or one tap could start a chapter that
    // was confirmed only for another.
    progress->SceneSelection(5);
    EXPECT_FALSE(Tappable(progress->finalConfirmationText));
    EXPECT_FLOAT_EQ(Shown(progress->finalConfirmationText), 0.0f);
    EXPECT_TRUE(Tappable(progress->confirmationText));
}

TEST_F(PanelProgressTest, ConfirmingTwiceReplaysTheSelectedChapterWithItsStartingItems) {
    progress->SceneSelection(4);
    progress->PreStartNewScene();
    progress->StartNewScene();
    EXPECT_TRUE(game->ResetInventory);
    EXPECT_EQ(game->sceneToOpen, 4);
    Seconds(4.0f);
    EXPECT_EQ(world().activeSceneIndex(), 4);
    // Compares counts, not the items themselves; the next check keeps two empty lists from
    // passing.
    EXPECT_EQ(game->inventory.size(), LoadingSceneManager::StartingItems(4).size());
    EXPECT_FALSE(game->inventory.empty());
}

}  // namespace
}  // namespace tw
