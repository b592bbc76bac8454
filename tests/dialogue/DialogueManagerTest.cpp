/*
 * Runs a DialogueManager with its panel animator, texts and images in a scene built in code, and
 * checks what is shown, when a dialogue closes and which checkpoint it records. The fixture builds
 * the scene, and a test then fills the DialogueList through AddDialogue; the index given to
 * DisplayDialogue is the order of those calls. World time advances only through Frames and
 * Seconds, so assertions between two steps look at one instant. The starter fixture reuses this
 * scene and adds a character whose component starts the dialogue, on a delay or at once.
 */
#include "dialogue/DialogueManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "dialogue/Generic_StartDialogue.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"
#include "ui/SmartCanvas.h"

namespace tw {
namespace {

// A scene with the dialogue panel, the hub and a presenter whose list is filled per test.
class DialogueManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These events belong to the classes and not to an instance, so handlers from an earlier
        // test in the same process would otherwise still be subscribed.
        CanvasManager::ClearAllEvents();
        SystemSettingsManager::OnENG.Clear();
        SystemSettingsManager::OnJPN.Clear();
        game = w.world.CreateObject("GameManager")->AddComponent<GameManager>();
        // Starts with nothing recorded, so a checkpoint found later was written by the dialogue
        // under test.
        game->checkPoints.clear();
        game->systemInfo["language"] = 0;
        GameObject* scene = w.world.CreateObject("Scene");
        // The parent stays inactive until the tags, the components and speakerListS are in place,
        // so the scene comes to life complete when it is switched on below.
        scene->SetActive(false);
        GameObject* hub = w.world.CreateObject("Canvas", scene);
        hub->SetTag("CanvasManager");
        hub->AddComponent<CanvasManager>()->hideHint = true;
        GameObject* panel = w.world.CreateObject("DialoguePanel", hub);
        panel->SetTag("PanelDialogue");
        panelAnim = panel->AddComponent<Animator>();
        panelAnim->SetController(
            w.world.resources().Load<AnimatorController>("animations/ui/dialogue_panel.controller.json"));
        GameObject* bg = w.world.CreateObject("DialogueBg", panel);
        bg->SetTag("DialogueBg");
        bg->AddComponent<Image>();
        face = w.world.CreateObject("FaceImage", bg)->AddComponent<Image>();
        ring = w.world.CreateObject("FaceFrame", bg)->AddComponent<Image>();
        plate = w.world.CreateObject("NamePlate", bg)->AddComponent<Image>();
        name = w.world.CreateObject("Name", bg)->AddComponent<Text>();
        line = w.world.CreateObject("DialogueText", bg)->AddComponent<Text>();
        w.world.CreateObject("NextLineBtn", bg)->AddComponent<Image>();
        GameObject* managerObject = w.world.CreateObject("DialogueManager", scene);
        managerObject->SetTag("DialogueManager");
        // The list is still empty when the scene starts. Tests fill it afterwards, so the manager
        // has to look units up when a dialogue is displayed.
        list = managerObject->AddComponent<DialogueList>();
        manager = managerObject->AddComponent<DialogueManager>();
        manager->speakerListS = w.world.resources().Load<SpeakerList>(kSpeakerListPath);
        scene->SetActive(true);
        w.Frames(1);
    }

    // Appends one unit, so the first call makes dialogue 0 and the second dialogue 1. Without
    // Japanese text the English is used for both languages, which leaves neither asset unset.
    void AddDialogue(const std::string& english, CheckPoints checkpoint, const std::string& japanese = "") {
        DialogueUnit unit;
        unit.textAssetENG = std::make_shared<TextAsset>(TextAsset{english});
        unit.textAssetJPN = std::make_shared<TextAsset>(TextAsset{japanese.empty() ? english : japanese});
        unit.checkpointToSave = checkpoint;
        list->dialogueUnits.push_back(unit);
    }

    // The pointers below refer to objects inside this world and stay null until SetUp has run.
    test::TestWorld w{TW_CONTENT_DIR};
    GameManager* game = nullptr;
    Animator* panelAnim = nullptr;
    Image* face = nullptr;
    Image* ring = nullptr;
    Image* plate = nullptr;
    Text* name = nullptr;
    Text* line = nullptr;
    DialogueList* list = nullptr;
    DialogueManager* manager = nullptr;
};

// Time scale is 0 throughout, so the countdown can only run on real time. Measured from the last
// line, the panel is still open at 3.9 s, has begun to fade and has recorded its checkpoint by
// 4.05 s, and stops counting as active by 4.3 s.
TEST_F(DialogueManagerTest, ClosesAndRecordsOnRealTimeAfterTheLastLine) {
    struct Case {
        const char* script;
        int taps;
        const char* lastLine;
    };
    for (const Case& c : {Case{"[SpeakerKyle]Only.", 0, "Only."}, Case{"One.\nTwo.", 1, "Two."},
                          Case{"One.\nTwo.\n[SpeakerDoc]Three.", 2, "Three."}}) {
        SCOPED_TRACE(c.script);
        // The cases share one fixture: clearing the list makes each script dialogue 0 again, and
        // clearing the checkpoints hides what the previous case recorded.
        list->dialogueUnits.clear();
        game->checkPoints.clear();
        AddDialogue(c.script, CheckPoints::FirstDialogueDone);
        w.world.SetTimeScale(0.0f);
        manager->DisplayDialogue(0);
        EXPECT_TRUE(game->dialogueActive);
        EXPECT_TRUE(panelAnim->GetBool("fadeIn"));
        // Each tap shows the next line. The third case spends 1 s on its two taps and still gets
        // the full wait below, so the countdown starts at the last line and not at the opening.
        for (int t = 0; t < c.taps; ++t) {
            w.Seconds(0.5f);
            manager->ContinueDialogue();
        }
        EXPECT_EQ(line->text(), c.lastLine);
        // A further tap on the last line neither changes the text nor closes the panel early.
        manager->ContinueDialogue();
        EXPECT_EQ(line->text(), c.lastLine);

        w.Seconds(3.9f);
        EXPECT_TRUE(panelAnim->GetBool("fadeIn"));
        EXPECT_FALSE(game->HasCheckPoint(CheckPoints::FirstDialogueDone));
        w.Seconds(0.15f);
        EXPECT_FALSE(panelAnim->GetBool("fadeIn"));
        EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FirstDialogueDone));
        // Recording and fading come first; the dialogue still counts as active while the panel
        // fades out.
        EXPECT_TRUE(game->dialogueActive);
        w.Seconds(0.25f);
        EXPECT_FALSE(game->dialogueActive);
    }
}

TEST_F(DialogueManagerTest, ShowsTheSpeakerOfEachLineInTheDialoguesLanguage) {
    AddDialogue("[SpeakerKyle]Hi.\nNobody.", CheckPoints::SelectCheckpoint, "[SpeakerKyle]やあ。\n誰も。");
    // Set before the dialogue is displayed. The unit holds both texts, so the line, the name and
    // the font size all show which language was picked.
    game->systemInfo["language"] = 1;
    manager->DisplayDialogue(0);
    EXPECT_EQ(line->text(), "やあ。");
    EXPECT_EQ(name->text(), "カイル");
    EXPECT_NE(face->sprite(), nullptr);
    EXPECT_EQ(line->fontSize, DialogueManager_Base::kTextSizeJPN);
    EXPECT_TRUE(ring->enabled());
    EXPECT_TRUE(plate->enabled());
    // The second line has no tag, so nothing of Kyle's name, face, ring or plate may remain from
    // the first.
    manager->ContinueDialogue();
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(face->sprite(), nullptr);
    EXPECT_FALSE(ring->enabled()) << "a narration line shows no empty ring";
    EXPECT_FALSE(plate->enabled()) << "nor an empty name plate";
}

// The first dialogue has one line and so counts down from its opening. The second is asked for at
// 2 s, during that countdown, and the end of the first must neither close it nor record its
// checkpoint.
TEST_F(DialogueManagerTest, DialogueStartedWhileAnotherClosesStaysOpenAndKeepsCheckpointsApart) {
    AddDialogue("First, one line.", CheckPoints::FirstDialogueDone);
    AddDialogue("Second.\nStill second.\nEnd.", CheckPoints::SceneChange);
    manager->DisplayDialogue(0);
    w.Seconds(2.0f);
    manager->DisplayDialogue(1);
    // Now at 4.5 s, past the moment when the first dialogue would have closed the panel.
    w.Seconds(2.5f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FirstDialogueDone));
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::SceneChange));
    EXPECT_TRUE(game->dialogueActive);
    EXPECT_TRUE(panelAnim->GetBool("fadeIn"));
    EXPECT_TRUE(manager->cursorActive);
    // Two taps lead from "Second." to "End.", and only then does the second dialogue's own
    // countdown begin.
    manager->ContinueDialogue();
    manager->ContinueDialogue();
    w.Seconds(4.3f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::SceneChange));
    EXPECT_FALSE(game->dialogueActive);
}

// Here the first dialogue still has unread lines, so a new request is queued instead of cutting it
// short.
TEST_F(DialogueManagerTest, DialogueAskedForWhileAnotherIsRead_WaitsAndTheFirstRecordsItsCheckpoint) {
    AddDialogue("Opening one.\nOpening two.\nOpening three.", CheckPoints::FirstDialogueDone);
    AddDialogue("The crib squeaks.", CheckPoints::SelectCheckpoint);
    manager->DisplayDialogue(0);
    manager->ContinueDialogue();
    manager->DisplayDialogue(1);
    // Asking again for a waiting dialogue adds no second entry, and asking for the one on display
    // adds none either, so the queue holds just 1.
    manager->DisplayDialogue(1);
    manager->DisplayDialogue(0);
    EXPECT_EQ(line->text(), "Opening two.");
    EXPECT_EQ(manager->Waiting(), std::vector<int>{1});

    manager->ContinueDialogue();
    EXPECT_EQ(line->text(), "Opening three.");
    // At 4.1 s the checkpoint is recorded but the panel is still closing; the queued dialogue
    // takes over within the next 0.2 s.
    w.Seconds(4.1f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FirstDialogueDone));
    w.Seconds(0.2f);
    EXPECT_TRUE(game->dialogueActive) << "the waiting dialogue opens as the first one closes";
    EXPECT_EQ(line->text(), "The crib squeaks.");
    EXPECT_TRUE(panelAnim->GetBool("fadeIn"));
    EXPECT_TRUE(manager->Waiting().empty());
    // The queued dialogue has one line, so it closes by itself after a full countdown of its own.
    w.Seconds(4.3f);
    EXPECT_FALSE(game->dialogueActive);
}

TEST_F(DialogueManagerTest, DialogueOpeningUnderAPausePanel_ShowsOnlyWhenThePanelCloses) {
    GameObject* group = w.world.FindByPath("Scene/Canvas/DialoguePanel");
    // The group is inactive while SmartCanvas is added, so uIType is already set when the
    // component becomes active.
    group->SetActive(false);
    group->AddComponent<SmartCanvas>()->uIType = UIType::Dialogue;
    group->SetActive(true);
    AddDialogue("Under the pause.\nStill there.", CheckPoints::SelectCheckpoint);
    manager->canvasS->PausePanelOpen();
    manager->DisplayDialogue(0);
    // The dialogue counts as active at once, although its panel is held back until the pause panel
    // closes.
    EXPECT_TRUE(game->dialogueActive);
    EXPECT_FALSE(panelAnim->GetBool("fadeIn"));
    manager->canvasS->PausePanelClose();
    EXPECT_TRUE(panelAnim->GetBool("fadeIn"));
}

// The starter on a character: a dialogue shown 0.3 s of game time after the tap (so not while paused),
// or shown at once with the character tappable only once it has closed.
class DialogueStarterTest : public DialogueManagerTest {
protected:
    // The base SetUp must come first, because it creates the world, the list and the manager used
    // here. The collider starts disabled, so finding it enabled later proves that the starter
    // switched it on.
    void SetUp() override {
        DialogueManagerTest::SetUp();
        AddDialogue("[SpeakerKyle]Just one line.", CheckPoints::SelectCheckpoint);
        GameObject* anna = w.world.CreateObject("Anna");
        tapArea = anna->AddComponent<BoxCollider2D>();
        tapArea->SetEnabled(false);
        starter = anna->AddComponent<Generic_StartDialogue>();
        w.Frames(1);
    }
    BoxCollider2D* tapArea = nullptr;
    Generic_StartDialogue* starter = nullptr;
};

// The 2 s spent paused count for nothing. After the pause 0.2 s is short of the 0.3 s delay, and
// 0.35 s is past it.
TEST_F(DialogueStarterTest, InitiateDialogue_WaitsItsDelayOnGameTimeSoNotWhilePaused) {
    w.world.SetTimeScale(0.0f);
    starter->InitiateDialogue();
    w.Seconds(2.0f);
    EXPECT_FALSE(game->dialogueActive);
    w.world.SetTimeScale(1.0f);
    w.Seconds(0.2f);
    EXPECT_FALSE(game->dialogueActive);
    w.Seconds(0.15f);
    EXPECT_TRUE(game->dialogueActive);
    EXPECT_EQ(line->text(), "Just one line.");
}

TEST_F(DialogueStarterTest, InitiateDialogueAndActivateCollider_MakesTheObjectTappableOnlyOnceItHasClosed) {
    starter->InitiateDialogueAndActivateCollider();
    EXPECT_TRUE(game->dialogueActive) << "shown at once";
    // At 4 s the single line has not finished closing, so the collider is still off; 4.5 s covers
    // both the countdown and the fade.
    w.Seconds(4.0f);
    EXPECT_FALSE(tapArea->enabled());
    w.Seconds(0.5f);
    EXPECT_FALSE(game->dialogueActive);
    EXPECT_TRUE(tapArea->enabled());
}

}  // namespace
}  // namespace tw
