/*
 * Plays the second battlefield chapter piece by piece: the radio, the third tank, the sergeant's
 * run and Jikyle's dash, the soul, the aircraft and the last tank. Each fixture builds its actors
 * with their dispatchers, object lists, effects and events, and the tests then drive the controls
 * through direct calls, taps or real physics contacts. Checkpoints link the pieces: a step is
 * refused until the one before it has been recorded, and closing a dialogue often records the
 * next. Delays are bracketed by a check just before and one just after, and slowed or paused time
 * is watched through the time scale. The restore helpers are tried apart from live play.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actions/Initiator_SpriteLerp.h"
#include "camera/Cam_Follow.h"
#include "camera/Cam_Zoom.h"
#include "camera/SmartCamera.h"
#include "chapters/battlefield/AirCraftControl.h"
#include "chapters/battlefield/BattlefieldScene.h"
#include "chapters/battlefield/Brigade3Control2.h"
#include "chapters/battlefield/EnemyMortar.h"
#include "chapters/battlefield/KillerBulletInstantiator.h"
#include "chapters/battlefield/LastTankControl.h"
#include "chapters/battlefield/NaolamiSoulControl.h"
#include "chapters/battlefield/RadioControl.h"
#include "chapters/battlefield/TheDelanaControl2.h"
#include "chapters/battlefield/TheGournamiControl2.h"
#include "chapters/battlefield/TheJikyleControl2.h"
#include "core/TimeManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/PlayerControl.h"

namespace tw {
namespace {

// Item numbers for the inventory. Electricity is the one the radio is set up to accept; water
// stands in for a wrong item.
constexpr int kWater = 2;
constexpr int kElectricity = 7;

// Shared ground for the chapter's fixtures: physics for contacts and taps, control over how long a
// dialogue stays open, and waiting for a condition in place of a fixed time.
class Battlefield02Test : public test::BattlefieldScene {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the world and the scene used in the next
        // two lines.
        BattlefieldScene::SetUp();
        physics = &w.world.AddSystem<PhysicsSystem>(w.world);
        manager = scene->FindChild("DialogueManager");
    }
    // The scene on, with the camera's close-ups, which find the hub only once it is on.
    void StartWithCloseUps() {
        scene->SetActive(true);
        GameObject* camera = w.world.FindWithTag("MainCamera");
        auto* zoom = camera->AddComponent<Cam_Zoom>();
        zoom->targetObject = {Child("CloseUp")};
        camera->GetComponent<SmartCamera>()->zoomS = zoom;
        w.Frames(1);
    }
    // Gives dialogue `n` a second line, so that it stays open until the player reads on.
    void MakeLong(int n) {
        // With at(), a dialogue number outside the list throws and does not touch memory beyond
        // it.
        auto& unit = manager->GetComponent<DialogueList>()->dialogueUnits.at(static_cast<size_t>(n));
        unit.textAssetENG =
            std::make_shared<TextAsset>(TextAsset{"Dialogue " + std::to_string(n) + "\nMore"});
        // Both languages share one text, so the dialogue has two lines whichever language is in
        // use.
        unit.textAssetJPN = unit.textAssetENG;
    }
    void ReadOn() { manager->GetComponent<DialogueManager>()->ContinueDialogue(); }
    // Shows a long dialogue's last line and lets it close.
    void ReadToTheEnd() {
        ReadOn();
        CloseDialogue();
    }
    // Steps frames until `done` holds or `seconds` of real time have passed; false on the time-out.
    template <class Pred>
    bool Until(Pred done, float seconds) {
        // The limit is counted in unscaled time, so slow motion does not stretch it. The condition
        // is tested before the first step and again after each one: if it already holds, no frame
        // passes, and if it comes true on the last frame, it still counts.
        double end = w.world.time().unscaledTime + seconds;
        while (!done()) {
            if (w.world.time().unscaledTime > end) {
                return false;
            }
            w.Frames(1);
        }
        return true;
    }
    TimeManager* Time() { return w.world.FindWithTag("LevelManager")->GetComponent<TimeManager>(); }
    static float X(GameObject* object) { return object->position().x; }

    PhysicsSystem* physics = nullptr;
    GameObject* manager = nullptr;
};

// --- Delanna and her radio ----------------------------------------------------------------------

class RadioTest : public Battlefield02Test {
protected:
    // Sets up the two sides of the call: Delanna with the waves of the radio in her hands, and the
    // radio as an object of its own with a tap area and separate waves for when it lies dropped.
    // Keeping two wave figures lets the tests tell which of the radios is crackling.
    void SetUp() override {
        Battlefield02Test::SetUp();
        delana = Figure("Delanna");
        Dispatcher(delana);
        delanaObjects = Objects(delana, 3);
        delana->AddComponent<SmartSave>();
        delanaWaves = Figure("DelannaWaves");
        auto* d = delana->AddComponent<TheDelanaControl2>();
        d->delana2 = delana;
        d->radioWaves = delanaWaves;
        delanaS = d;

        radio = Child("Radio");
        TapArea(radio);
        Dispatcher(radio);
        radioObjects = Objects(radio, 2);
        // Object 0 is on and object 1 off while the radio has not been dropped; dropping it swaps
        // the two.
        radioObjects[0]->SetActive(true);
        // Electricity is the sole item listed for the radio and is tied to the checkpoint
        // BFD02RadioWorked, so water has no entry to match.
        Uses(radio, {{Item(kElectricity), CheckPoints::BFD02RadioWorked}});
        droppedWaves = Figure("DroppedWaves");
        radioS = radio->AddComponent<RadioControl>();
        radioS->radioWaves = droppedWaves;
    }
    void UseOnRadio(int item) {
        // The item must be selected before the call. The control's method is called directly, so
        // these tests do not depend on a tap landing.
        Select(item);
        radioS->ElectrifyRadio();
    }
    GameObject* delana = nullptr;
    std::vector<GameObject*> delanaObjects;
    GameObject* delanaWaves = nullptr;
    TheDelanaControl2* delanaS = nullptr;
    GameObject* radio = nullptr;
    std::vector<GameObject*> radioObjects;
    GameObject* droppedWaves = nullptr;
    RadioControl* radioS = nullptr;
};

TEST_F(RadioTest, ElectricityBringsTheRadioToLifeOnlyAfterHerFirstTryAndHerCallFollows) {
    Start();
    // Both items are held from the start, so each refusal below is about timing or the wrong item
    // and not about an empty inventory.
    Hold(kElectricity);
    Hold(kWater);
    delanaS->DelanaRadioUse();
    // She has begun to try the radio, but that attempt is not over, so the item must stay in the
    // inventory.
    UseOnRadio(kElectricity);
    EXPECT_TRUE(Holds(kElectricity));
    // Her first dialogue opens between 0.8 and 1.0 s after she takes up the radio.
    w.Seconds(0.8f);
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 0");
    EXPECT_TRUE(Bool(delana, "useRadio"));
    // While she is still speaking the electricity is refused too. It is the end of this dialogue
    // that records the failed try and opens the way.
    UseOnRadio(kElectricity);
    EXPECT_TRUE(Holds(kElectricity));

    CloseDialogue();
    EXPECT_TRUE(Recorded(CheckPoints::BFD02RadioNotWorking));
    EXPECT_FALSE(Bool(delana, "useRadio"));
    w.Seconds(5.0f);
    // Now the time is right but the item is wrong: water is kept, nothing is recorded and the
    // radio stays silent.
    UseOnRadio(kWater);
    EXPECT_TRUE(Holds(kWater));
    EXPECT_FALSE(Recorded(CheckPoints::BFD02RadioWorked));
    EXPECT_FALSE(Bool(delanaWaves, "play"));

    // The same call now succeeds: the item is used up and the checkpoint is recorded at once. The
    // waves follow within a frame, and her call opens only about a second later.
    UseOnRadio(kElectricity);
    EXPECT_FALSE(Holds(kElectricity));
    EXPECT_TRUE(Recorded(CheckPoints::BFD02RadioWorked));
    w.Frames(1);
    EXPECT_TRUE(Bool(delanaWaves, "play"));
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(1.0f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    EXPECT_TRUE(Bool(delana, "useRadio"));
    // A fresh charge is handed over to show that a radio which already works does not take a
    // second one.
    Hold(kElectricity);
    UseOnRadio(kElectricity);
    EXPECT_TRUE(Holds(kElectricity));

    CloseDialogue();
    EXPECT_TRUE(Recorded(CheckPoints::BFD02FinishedUsingRadio));
    EXPECT_FALSE(Bool(delana, "useRadio"));
    // The waves outlast her call: they still play when the dialogue closes and have stopped 3 s
    // later.
    EXPECT_TRUE(Bool(delanaWaves, "play"));
    w.Seconds(3.0f);
    EXPECT_FALSE(Bool(delanaWaves, "play"));
}

TEST_F(RadioTest, ResumedBeforeTheElectricitySheWaitsForItWithoutTryingAgain) {
    // The checkpoint is recorded before Start, so that the scene comes up as a resumed game in
    // which her first try is already over.
    Record(CheckPoints::BFD02RadioNotWorking);
    Start();
    Hold(kElectricity);
    delanaS->WaitForRadioToBeElectrified();
    // Dialogue 0 would have opened within a second in live play; three silent seconds show that
    // she does not repeat the try.
    w.Seconds(3.0f);
    EXPECT_EQ(OpenDialogue(), "");
    UseOnRadio(kElectricity);
    w.Seconds(1.1f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
}

TEST_F(RadioTest, DroppedRadioCracklesOnlyOnceTimeIsBackToNormalThenForTenSeconds) {
    Start();
    Time()->StartSlowMotion();
    // Time needs a while to slow down. The assertion below makes sure that it has, since the loop
    // further on would otherwise check nothing.
    w.Seconds(1.2f);
    ASSERT_LT(Scale(), 1.0f);
    // The swap to the dropped radio happens at once, even in slow motion; the sound alone has to
    // wait.
    radioS->DropRadio();
    EXPECT_FALSE(radioObjects[0]->activeSelf());
    EXPECT_TRUE(radioObjects[1]->activeSelf());
    Time()->EndSlowMotion();
    // Checked ahead of each step while the scale is still below 1, so a crackle that starts too
    // early is caught on whichever frame it comes.
    while (Scale() < 1.0f) {
        EXPECT_FALSE(Bool(droppedWaves, "play"));
        w.Frames(1);
    }
    w.Frames(1);
    EXPECT_TRUE(Bool(droppedWaves, "play"));
    // The ten seconds are bracketed at 9.9 and 10.1 s. When they are over, the control also
    // switches itself off.
    w.Seconds(9.9f);
    EXPECT_TRUE(Bool(droppedWaves, "play"));
    w.Seconds(0.2f);
    EXPECT_FALSE(Bool(droppedWaves, "play"));
    EXPECT_FALSE(radioS->enabled());
}

TEST_F(RadioTest, RestoredRadioLiesDroppedAndItsWavesStopAfterFiveSecondsEvenWhilePaused) {
    Start();
    radioS->DelanaIsDeadHelper();
    // With the time scale at zero, a wait in scaled time would never end. The waves stopping
    // between 4.9 and 5.1 s shows that this one is counted in real time.
    Time()->SetTimeScaleZero();
    EXPECT_TRUE(radioS->clicked);
    EXPECT_TRUE(radioObjects[1]->activeSelf());
    EXPECT_TRUE(Bool(droppedWaves, "play"));
    w.Seconds(4.9f);
    EXPECT_TRUE(Bool(droppedWaves, "play"));
    w.Seconds(0.2f);
    EXPECT_FALSE(Bool(droppedWaves, "play"));
    EXPECT_FALSE(radioS->enabled());

    Hold(kElectricity);
    // Both flags are turned back by hand, so that the checks show what BothDeadHelper does by
    // itself and not what the first restore left.
    radioS->clicked = false;
    radioS->SetEnabled(true);
    radioS->BothDeadHelper();
    EXPECT_TRUE(radioS->clicked);
    EXPECT_FALSE(radioObjects[0]->activeSelf());
    EXPECT_FALSE(radioS->enabled());

    delanaS->DelanaIsDead();
    EXPECT_FALSE(delanaObjects[0]->activeSelf());
    EXPECT_TRUE(delanaObjects[1]->activeSelf() && delanaObjects[2]->activeSelf());
    // She is hidden herself, but object 1, switched on by the restore before, keeps its flag.
    delanaS->GournamiHitHelper();
    EXPECT_FALSE(delana->activeSelf());
    EXPECT_TRUE(delanaObjects[1]->activeSelf());
}

// --- The third tank -----------------------------------------------------------------------------

class ThirdTankTest : public Battlefield02Test {
protected:
    // Builds the tank with its two colliders, ten objects, nine effects and three events, followed
    // by three soldiers, each in a container. The container is what moves, while the figure inside
    // it plays the walk.
    void SetUp() override {
        Battlefield02Test::SetUp();
        tank = Child("Tank3");
        tank->SetPosition({6.0f, 0.0f, 0.0f});
        tank->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        // Two areas on one tank. With the tank at x 6, the trigger covers x 3 to 9 and y 0 to 3,
        // and the solid hull x 3.5 to 8.5 and y 1.25 to 2.75. The trigger reaches the ground, so
        // it is the one that meets a mine lying there.
        tapArea = TapArea(tank);
        tapArea->isTrigger = true;
        tapArea->size = {6.0f, 3.0f};
        tapArea->offset = {0.0f, 1.5f};
        auto* hull = tank->AddComponent<BoxCollider2D>();
        hull->size = {5.0f, 1.5f};
        hull->offset = {0.0f, 2.0f};
        Dispatcher(tank);
        objects = Objects(tank, 10);
        // These five belong to the whole tank and start on. The other five, 1, 4, 6, 8 and 9, are
        // switched on in the course of its destruction.
        for (int i : {0, 2, 3, 5, 7}) {
            objects[static_cast<size_t>(i)]->SetActive(true);
        }
        effects = Effects(tank, 9);
        events = Events(tank, 3);
        tank->AddComponent<SmartSave>();
        control = tank->AddComponent<Brigade3Control2>();
        control->tankWheels = {Child("Wheel", tank)};
        control->tankTreads = Figure("Treads", tank);
        control->threeSoldiers = Child("ThreeSoldiers");
        control->threeSoldiers->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject* container = Child("Container" + std::to_string(i), control->threeSoldiers);
            // The containers stand at x 9, 10 and 11, behind a tank that drives to the left.
            container->SetPosition({9.0f + i, 0.0f, 0.0f});
            control->soldierContainers.push_back(container);
            control->soldiers.push_back(Figure("Soldier" + std::to_string(i), container));
            control->souls.push_back(Child("Soul" + std::to_string(i)));
        }
    }
    GameObject* tank = nullptr;
    BoxCollider2D* tapArea = nullptr;
    std::vector<GameObject*> objects;
    std::vector<ParticleSystem*> effects;
    std::vector<GameObject*> events;
    Brigade3Control2* control = nullptr;
};

TEST_F(ThirdTankTest, TapBeforeTheCallDoesNothingThenSendsTheTankAndItsSoldiersOutOnce) {
    Start();
    EXPECT_FALSE(control->souls[0]->activeSelf());
    // Without BFD02FinishedUsingRadio the tap must leave no trace. The second of waiting rules out
    // a late start, and the tap area stays on so that the player can try again.
    control->MoveBrigade3();
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(X(tank), 6.0f);
    EXPECT_FALSE(control->clicked);
    EXPECT_TRUE(tapArea->tapArea());
    EXPECT_FALSE(Recorded(CheckPoints::BFD02Tank3Activated));

    Record(CheckPoints::BFD02FinishedUsingRadio);
    control->MoveBrigade3();
    EXPECT_TRUE(Recorded(CheckPoints::BFD02Tank3Activated));
    EXPECT_TRUE(control->threeSoldiers->activeSelf());
    EXPECT_TRUE(Bool(control->soldiers[0], "walkCarry"));
    EXPECT_TRUE(Bool(control->tankTreads, "animate"));
    // Two seconds give the speeds: the tank goes from 6 to 4, which is 1 unit a second, the
    // soldiers from 9 to 5.6, which is 1.7, and the wheel turns by 200, which is 100 a second.
    w.Seconds(2.0f);
    EXPECT_NEAR(X(tank), 4.0f, 0.05f);
    EXPECT_NEAR(X(control->soldierContainers[0]), 9.0f - 3.4f, 0.05f);
    EXPECT_NEAR(control->tankWheels[0]->transform().localRotation, 200.0f, 2.0f);
    control->Move();
    control->clicked = true;
    game->checkPoints.clear();
    control->MoveBrigade3();
    EXPECT_FALSE(Recorded(CheckPoints::BFD02Tank3Activated));
}

TEST_F(ThirdTankTest, MineAndShellLeaveTheWreckAndTheSecondBlastUnfoldsSlowedBeforeHerDeathIsRecorded) {
    GameObject* mine = Child("Mine");
    mine->SetTag("EvilBoundary");
    // The mine covers x 0.75 to 1.25. The tank's trigger begins at 3, so at 1 unit a second it
    // gets there after about 1.75 s, far inside the ten seconds allowed below.
    mine->SetPosition({1.0f, 0.0f, 0.0f});
    auto* mineArea = mine->AddComponent<BoxCollider2D>();
    mineArea->isTrigger = true;
    mineArea->size = {0.5f, 0.5f};
    GameObject* shell = Child("Shell");
    shell->SetTag("EnemyMortar");
    shell->SetPosition({-2.0f, 8.0f, 0.0f});
    auto* shellBody = shell->AddComponent<Rigidbody2D>();
    // Without gravity the shell hangs at height 8 until it is fired, and its path then does not
    // bend downwards.
    shellBody->gravityScale = 0.0f;
    shell->AddComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
    auto* mortar = shell->AddComponent<EnemyMortar>();
    mortar->target = tank;
    mortar->speed = 12.0f;
    StartWithCloseUps();
    Record(CheckPoints::BFD02FinishedUsingRadio);
    control->MoveBrigade3();

    // The first event marks the mine: the mine is gone and object 4 is on. The shell is fired only
    // after that, which keeps the two hits in their order.
    ASSERT_TRUE(Until([&] { return Fired(events[0]); }, 10.0f));
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_TRUE(objects[4]->activeSelf());
    mortar->FireEnemyMortar();
    ASSERT_TRUE(Until([&] { return !shell->activeSelf(); }, 3.0f));
    // The place is kept for the last check of the test: through blasts, slow motion and dialogue
    // the wreck must not move any further.
    float stoppedAt = X(tank);
    EXPECT_EQ(control->moveSpeed, 0.0f);
    EXPECT_FALSE(Bool(control->soldiers[1], "walkCarry"));
    EXPECT_TRUE(control->souls[2]->activeSelf());
    EXPECT_FALSE(objects[2]->activeSelf() || objects[3]->activeSelf());
    EXPECT_TRUE(effects[0]->isEmitting() && effects[1]->isEmitting());
    // The tank does not turn into its wreck on impact, but within 0.6 s of it.
    w.Seconds(0.6f);
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[1]->activeSelf());
    // By 2.7 s after the hit, object 6 is on and the camera's close-up has begun.
    w.Seconds(2.1f);
    EXPECT_TRUE(objects[6]->activeSelf());
    EXPECT_TRUE(game->camZoomOn);

    // Each wait ends on the first frame on which the event is seen, so the scale is read inside
    // the slowed moment.
    ASSERT_TRUE(Until([&] { return Fired(events[2]); }, 8.0f));
    EXPECT_LT(Scale(), 1.0f);
    ASSERT_TRUE(Until([&] { return Fired(events[1]); }, 10.0f));
    EXPECT_LT(Scale(), 1.0f);
    // The second blast replaces objects 6 and 7 with 8 and 9, and two of the effects have ended by
    // then.
    EXPECT_FALSE(objects[6]->activeSelf() || objects[7]->activeSelf());
    EXPECT_TRUE(objects[8]->activeSelf() && objects[9]->activeSelf());
    EXPECT_FALSE(effects[5]->isEmitting() || effects[8]->isEmitting());

    // The dialogue opens only once time runs normally again. Her death is recorded when it closes,
    // not when it opens, and the close-up ends at the same moment.
    ASSERT_TRUE(Until([&] { return OpenDialogue() == "Dialogue 2"; }, 10.0f));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(Recorded(CheckPoints::BFD02DelanaDead));
    CloseDialogue();
    EXPECT_TRUE(Recorded(CheckPoints::BFD02DelanaDead));
    EXPECT_FALSE(game->camZoomOn);
    EXPECT_FLOAT_EQ(X(tank), stoppedAt);
}

TEST_F(ThirdTankTest, RestoresPutTheBurningWreckInItsPlaceOrReplayTheDrive) {
    Start();
    control->AfterDelanaDeathSegment();
    // Half a second is given so that a tank still driving would be seen to leave its place.
    w.Seconds(0.5f);
    EXPECT_FLOAT_EQ(X(tank), Brigade3Control2::kWreckX);
    EXPECT_FALSE(tapArea->tapArea());
    EXPECT_FALSE(control->threeSoldiers->activeSelf());
    for (int i : {0, 2, 3, 5}) {
        EXPECT_FALSE(objects[static_cast<size_t>(i)]->activeSelf()) << "object " << i;
    }
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_TRUE(effects[0]->isEmitting() && effects[1]->isEmitting());

    // The second restore is for a game saved while the tank was under way. The tank is put back at
    // 6 by hand, and the drive must run again: after one second it is at 5. The clicked flag is
    // set as if the player had just tapped it.
    tank->SetPosition({6.0f, 0.0f, 0.0f});
    control->Tank3IsActivated();
    EXPECT_TRUE(control->clicked);
    EXPECT_TRUE(control->threeSoldiers->activeSelf());
    w.Seconds(1.0f);
    EXPECT_NEAR(X(tank), 5.0f, 0.05f);
}

// --- The final act ------------------------------------------------------------------------------

class FinalActTest : public Battlefield02Test {
protected:
    // The sergeant is two figures: the one in the tank and a runner in a box that stays off until
    // he has climbed out. Jikyle's control likewise sits on an actor of its own and moves the
    // separate figures of Jikyle and Lex.
    void SetUp() override {
        Battlefield02Test::SetUp();
        player = Tagged("Kyle", "Player");
        player->AddComponent<PlayerControl>();

        sergeant = Figure("Sergeant");
        Dispatcher(sergeant);
        sergeantObjects = Objects(sergeant, 2);
        sergeantEvents = Events(sergeant, 2);
        sergeant->AddComponent<SmartSave>();
        runnerBox = Child("RunnerBox");
        runnerBox->SetPosition({-5.0f, 0.0f, 0.0f});
        // The list made by Objects holds its own objects, so the first entry is replaced both in
        // the test's copy and in the initiator's list. If only one were changed, the test would
        // watch a different object from the one that is switched.
        sergeantObjects[0] = runnerBox;
        sergeant->GetComponent<Initiator_ObjectDeactivation>()->go[0] = runnerBox;
        runnerBox->SetActive(false);
        runner = Figure("Runner", runnerBox);
        runner->SetTag("GournamiFinal");
        runner->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* runnerArea = runner->AddComponent<BoxCollider2D>();
        runnerArea->isTrigger = true;
        // The area is 0.6 wide and covers y 0 to 4, so a bullet flying at height 2 meets the
        // middle of it.
        runnerArea->size = {0.6f, 4.0f};
        runnerArea->offset = {0.0f, 2.0f};
        sergeantS = sergeant->AddComponent<TheGournamiControl2>();
        sergeantS->gournami2 = runner;
        sergeantS->gournami2Container = runnerBox;

        jikyle = Child("JikyleActor");
        Dispatcher(jikyle);
        jikyleObjects = Objects(jikyle, 6);
        jikyle3 = Figure("Jikyle3");
        jikyle3->SetPosition({6.58f, 0.0f, 0.0f});
        // A negative x scale mirrors the figure. The tests rely on this start: a positive scale
        // later on means that he has turned round.
        jikyle3->transform().localScale.x = -1.0f;
        lex3 = Figure("Lex3");
        lex3->SetPosition({8.7f, 0.0f, 0.0f});
        auto* list = jikyle->GetComponent<Initiator_ObjectDeactivation>();
        list->go[0] = jikyle3;
        list->go[1] = lex3;
        // The copy is read again after the first two entries were replaced, so that indices 0 and
        // 1 mean Jikyle and Lex here too.
        jikyleObjects = list->go;
        jikyleEvents = Events(jikyle, 9);
        jikyle->AddComponent<Initiator_SpriteLerp>()->objectsToLerp.push_back({jikyle3, {}, false, false});
        jikyle->AddComponent<SmartSave>();
        jikyleS = jikyle->AddComponent<TheJikyleControl2>();
        jikyleS->jikyle3 = jikyle3;
        jikyleS->lex3 = lex3;
        jikyleS->deadLex = Child("DeadLex");
        jikyleS->deadLex->SetActive(false);
    }
    void StartAct() {
        StartWithCloseUps();
        // The follow camera is added only after the scene is on and is handed to the control by
        // hand, since the opening of the field is checked on its limits.
        camFollow = w.world.FindWithTag("MainCamera")->AddComponent<Cam_Follow>();
        jikyleS->camFollowS = camFollow;
    }
    GameObject* player = nullptr;
    GameObject* sergeant = nullptr;
    std::vector<GameObject*> sergeantObjects;
    std::vector<GameObject*> sergeantEvents;
    GameObject* runnerBox = nullptr;
    GameObject* runner = nullptr;
    TheGournamiControl2* sergeantS = nullptr;
    GameObject* jikyle = nullptr;
    std::vector<GameObject*> jikyleObjects;
    std::vector<GameObject*> jikyleEvents;
    GameObject* jikyle3 = nullptr;
    GameObject* lex3 = nullptr;
    TheJikyleControl2* jikyleS = nullptr;
    Cam_Follow* camFollow = nullptr;
};

TEST_F(FinalActTest, SergeantWaitsForHerFallThenRunsAndTheAimedBulletFindsHimWhileTimeIsSlowed) {
    GameObject* bullet = Child("KillerBullet");
    // The bullet starts 9 units to the left of the runner, at the height of his area's middle. It
    // is aimed at a target that moves, so the hit is waited for and not timed.
    bullet->SetPosition({-14.0f, 2.0f, 0.0f});
    bullet->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* bulletArea = bullet->AddComponent<BoxCollider2D>();
    bulletArea->isTrigger = true;
    bulletArea->size = {0.3f, 0.1f};
    Dispatcher(bullet);
    auto bulletEvents = Events(bullet, 1);
    bullet->AddComponent<SmartSave>();
    auto* killer = bullet->AddComponent<KillerBulletInstantiator>();
    killer->target = runner;
    killer->speed = 4.6f;
    // The sergeant's cry gets a second line, so that it is still open when the bullet reaches him.
    MakeLong(3);
    StartAct();
    EXPECT_EQ(State(sergeant), "BFD_Shooting_HalfStandLoop_D&G");

    // Before her death is recorded the call must do nothing at all: no click, no event, no
    // checkpoint.
    sergeantS->StartFinalAct();
    EXPECT_FALSE(sergeantS->clicked);
    EXPECT_FALSE(Fired(sergeantEvents[0]));
    EXPECT_FALSE(Recorded(CheckPoints::BFD02FinalActStarted));

    Record(CheckPoints::BFD02DelanaDead);
    sergeantS->StartFinalAct();
    EXPECT_TRUE(Recorded(CheckPoints::BFD02FinalActStarted));
    EXPECT_TRUE(Fired(sergeantEvents[0]));
    EXPECT_TRUE(Bool(sergeant, "getOutOfTank"));
    // He needs about 2.5 s to climb out: the runner is still hidden at 2.4 s and runs at 2.6 s.
    w.Seconds(2.4f);
    EXPECT_FALSE(runnerBox->activeSelf());
    EXPECT_TRUE(sergeantObjects[1]->activeSelf());
    w.Seconds(0.2f);
    EXPECT_TRUE(runnerBox->activeSelf());
    EXPECT_TRUE(Fired(sergeantEvents[1]));
    EXPECT_TRUE(Bool(runner, "runToDelana"));
    EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    // The bullet is sent off only when the runner is out, because the figure it aims at was
    // switched off until then.
    killer->InitiateBullet();
    // Still reading his cry when he is hit.

    ASSERT_TRUE(Until([&] { return Recorded(CheckPoints::BFD02GournaomiHit); }, 20.0f));
    EXPECT_LT(Scale(), 1.0f);
    // He must have covered more than 1.5 units to the right, which shows that he was hit on the
    // run and not where he appeared.
    EXPECT_GT(X(runner), -5.0f + 1.5f);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_TRUE(Fired(bulletEvents[0]));
    // The hit is already on record when this is called, and no frame is stepped afterwards: the
    // running pose has to be cleared straight away.
    sergeantS->WaitForHit();
    EXPECT_FALSE(Bool(runner, "runToDelana"));
    float fellAt = X(runner);
    // His cry closes before Kyle's follows.
    w.Seconds(2.0f);
    // Two seconds after the hit the unread cry still holds the screen. Kyle's dialogue must queue
    // behind it and not replace it.
    ASSERT_EQ(OpenDialogue(), "Dialogue 3");
    ReadToTheEnd();
    EXPECT_EQ(OpenDialogue(), "Dialogue 4");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    w.Seconds(2.0f);
    EXPECT_FLOAT_EQ(X(runner), fellAt);

    sergeantS->GournamiHitHelper();
    EXPECT_FALSE(sergeant->activeSelf());
}

// How long the player keeps dialogue 5 open: the run's own end must neither cut Jikyle's dash to
// Lex short nor leave the game slowed.
class FinalActReadingTest : public FinalActTest, public ::testing::WithParamInterface<float> {};

TEST_P(FinalActReadingTest, JikylesRunRecordsBothDeadAndTheFinalActAlwaysEndsItsSlowMotion) {
    // Dialogues 5 and 6 both wait for the player, so that the test decides when each of them ends.
    MakeLong(5);
    MakeLong(6);
    StartAct();
    jikyleS->SaveDelana();
    EXPECT_TRUE(Bool(jikyle3, "runToDelana"));
    // He moves 1 unit a second to the left, from 6.58 to -0.42 after seven seconds, and by then
    // the running pose is over.
    w.Seconds(7.0f);
    EXPECT_NEAR(X(jikyle3), 6.58f - 7.0f, 0.05f);
    EXPECT_FALSE(Bool(jikyle3, "runToDelana"));
    w.Seconds(2.75f);
    EXPECT_TRUE(Fired(jikyleEvents[0]));
    float besideThem = X(jikyle3);
    EXPECT_NEAR(besideThem, TheJikyleControl2::kBesideThemX, 0.05f);
    // He stays beside the two for 4.9 s without moving, and dialogue 5 opens by the fifth second.
    w.Seconds(4.9f);
    EXPECT_FLOAT_EQ(X(jikyle3), besideThem);
    w.Seconds(0.1f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 5");

    // The one point where the two runs of this test differ. All checks that follow are the same
    // for both.
    w.Seconds(GetParam());
    ReadToTheEnd();
    // Shortly after the reading ends he has turned round, his pose is set for the dash, Lex is
    // running and Lex's cry is open.
    w.Seconds(1.2f);
    EXPECT_GT(jikyle3->transform().localScale.x, 0.0f);
    EXPECT_TRUE(Bool(lex3, "run"));
    EXPECT_TRUE(Bool(jikyle3, "lexStay"));
    EXPECT_EQ(OpenDialogue(), "Dialogue 6");
    EXPECT_TRUE(jikyleObjects[5]->activeSelf());
    EXPECT_TRUE(Fired(jikyleEvents[5]));

    ASSERT_TRUE(Until([&] { return Recorded(CheckPoints::BFD02BothDead); }, 40.0f));
    EXPECT_TRUE(Fired(jikyleEvents[1]));
    // The slowed moment is waited for at both ends. The second wait is the one that would time out
    // if the act left the game slow.
    ASSERT_TRUE(Until([&] { return Scale() < 1.0f; }, 10.0f));
    ASSERT_TRUE(Until([&] { return Scale() == 1.0f; }, 10.0f));
    ASSERT_TRUE(Until([&] { return !Bool(jikyle3, "lexStay"); }, 5.0f));
    // The whole dash, whatever the reading: 2.5 s, the slowing delay, the held moment and 1 s.
    EXPECT_NEAR(X(jikyle3), besideThem + 4.5f + TheJikyleControl2::kLastShellHeldSeconds, 0.1f);
    // Lex starts at 8.7 and runs to the left for one unit less than Jikyle covers: 3.5 against
    // 4.5, each lengthened by the same held moment.
    EXPECT_NEAR(X(lex3), 8.7f - 3.5f - TheJikyleControl2::kLastShellHeldSeconds, 0.1f);

    // Lex's cry is still being read: time is back to normal all the same, and Jikyle's words wait.
    EXPECT_EQ(OpenDialogue(), "Dialogue 6");
    w.Seconds(3.0f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 6");
    ReadToTheEnd();
    EXPECT_EQ(OpenDialogue(), "Dialogue 7");
    CloseDialogue();
    // From the close of dialogue 7 the ending runs on its own: objects 2 and 3 and event 3 by 2.1
    // s, event 7 by 4.1 s, object 4 gone by 14.1 s and event 8 by 21.1 s.
    w.Seconds(2.1f);
    EXPECT_TRUE(jikyleObjects[2]->activeSelf() && jikyleObjects[3]->activeSelf());
    EXPECT_TRUE(Fired(jikyleEvents[3]));
    w.Seconds(2.0f);
    EXPECT_TRUE(Fired(jikyleEvents[7]));
    EXPECT_FALSE(Fired(jikyleEvents[8]));
    w.Seconds(10.0f);
    EXPECT_FALSE(jikyleObjects[4]->activeSelf());
    w.Seconds(7.0f);
    EXPECT_TRUE(Fired(jikyleEvents[8]));
    // At the very end the left limits of camera and player are both moved. If only one of them
    // changed, the player could leave the picture or the camera could run ahead of him.
    EXPECT_FLOAT_EQ(camFollow->minPos.x, TheJikyleControl2::kOpenCameraMinX);
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerControl>()->minPos.x, TheJikyleControl2::kOpenPlayerMinX);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The two extremes: reading on at once, and leaving the dialogue open for twenty seconds.
INSTANTIATE_TEST_SUITE_P(ReadingTimes, FinalActReadingTest, ::testing::Values(0.0f, 20.0f));

TEST_F(FinalActTest, ResumedAtTheHitJikyleGoesOnFromLexsPartAndTheActRunsToItsEnd) {
    // Entry 0 is Jikyle's figure. It is hidden first, so that the restore has to bring it back
    // itself.
    jikyleObjects[0]->SetActive(false);
    StartAct();
    jikyleS->GournamiHitHelper();
    EXPECT_TRUE(jikyle3->activeSelf());
    EXPECT_FLOAT_EQ(X(jikyle3), TheJikyleControl2::kBesideThemX);
    EXPECT_EQ(State(jikyle3), "Soldier_TreatingSoldier");
    EXPECT_TRUE(Fired(jikyleEvents[0]));
    EXPECT_EQ(OpenDialogue(), "Dialogue 5");
    // BFD02BothDead follows the restore between 5.9 and 6.1 s. No dialogue was made long here, so
    // nothing waits for a player and the act reaches its last event without a call from the test.
    w.Seconds(5.9f);
    EXPECT_FALSE(Recorded(CheckPoints::BFD02BothDead));
    w.Seconds(0.2f);
    EXPECT_TRUE(Recorded(CheckPoints::BFD02BothDead));
    EXPECT_TRUE(Fired(jikyleEvents[1]));
    ASSERT_TRUE(Until([&] { return Fired(jikyleEvents[8]); }, 60.0f));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(FinalActTest, ResumedWhenItIsAllOverJikyleHoldsLexAndTheFieldIsOpen) {
    // Lex's running figure is off and object 4 is on before the start, so that the restore has
    // something to clear away and the dead Lex is the one that appears.
    lex3->SetActive(false);
    jikyleObjects[4]->SetActive(true);
    StartAct();
    jikyleS->Helper_ItsAllOver();
    EXPECT_TRUE(Fired(jikyleEvents[4]));
    EXPECT_TRUE(Fired(jikyleEvents[8]));
    EXPECT_FLOAT_EQ(X(jikyle3), TheJikyleControl2::kWithLexX);
    EXPECT_GT(jikyle3->transform().localScale.x, 0.0f);
    EXPECT_EQ(State(jikyle3), "Soldier_CuddleLex");
    EXPECT_TRUE(jikyleS->deadLex->activeSelf());
    EXPECT_FALSE(jikyleObjects[4]->activeSelf());
    EXPECT_FLOAT_EQ(camFollow->minPos.x, TheJikyleControl2::kOpenCameraMinX);
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerControl>()->minPos.x, TheJikyleControl2::kOpenPlayerMinX);
}

// --- The sergeant's soul ------------------------------------------------------------------------

class SoulTest : public Battlefield02Test {
protected:
    // The control sits on a holder that stays on, while the soul's figure is switched off until
    // its scene begins. The figure is listed both for switching and for the sprite lerp.
    void SetUp() override {
        Battlefield02Test::SetUp();
        holder = Child("SoulHolder");
        Dispatcher(holder);
        soul = Figure("Soul");
        soul->SetPosition({-2.5f, 0.0f, 0.0f});
        area = soul->AddComponent<BoxCollider2D>();
        area->size = {1.5f, 4.0f};
        area->offset = {0.0f, 2.0f};
        auto* list = holder->AddComponent<Initiator_ObjectDeactivation>();
        list->go = {soul};
        soul->SetActive(false);
        holder->AddComponent<Initiator_SpriteLerp>()->objectsToLerp.push_back({soul, {}, false, false});
        events = Events(holder, 1);
        holder->AddComponent<SmartSave>();
        control = holder->AddComponent<NaolamiSoulControl>();
        control->naolamiSoul = soul;
        // Far enough to the left not to matter: an untouched soul ends near -17.75. The test of
        // the field's end sets its own limit.
        control->walkMinX = -30.0f;
    }
    // Sends a real tap through physics, so the tap area decides whether the touch counts. A
    // refusal is remembered and never cleared here; a test has to reset the flag before it touches
    // again.
    void Touch() {
        if (physics->Tap(soul)) {
            return;
        }
        touchRefused = true;
    }
    GameObject* holder = nullptr;
    GameObject* soul = nullptr;
    BoxCollider2D* area = nullptr;
    std::vector<GameObject*> events;
    NaolamiSoulControl* control = nullptr;
    bool touchRefused = false;
};

TEST_F(SoulTest, SoulCanBeTouchedOnlyAfterItsWordsAndThenTurnsAwayAndEndsTheChapter) {
    // Wires the tap area to TouchNaolami on the holder by way of the type registry, so that the
    // tap runs through the same chain of area, call and control.
    area->onTap.calls.push_back({ObjectHandle(holder),
                                 TypeRegistry::Instance().Find("NaolamiSoulControl"),
                                 TypeRegistry::Instance().Find("NaolamiSoulControl")->FindOp("TouchNaolami"),
                                 {}});
    Start();
    control->ActivateNaolamiSoul();
    EXPECT_TRUE(soul->activeSelf());
    EXPECT_TRUE(Bool(soul, "play"));
    EXPECT_EQ(OpenDialogue(), "Dialogue 8");
    // While its words are open the tap must be refused. The soul goes on walking to the left
    // meanwhile, about 1 unit a second.
    Touch();
    EXPECT_TRUE(touchRefused);
    EXPECT_FALSE(control->naolamiTouched);
    w.Seconds(2.0f);
    EXPECT_LT(X(soul), -2.5f - 1.9f);

    CloseDialogue();
    EXPECT_TRUE(Recorded(CheckPoints::BFD02ItsAllOver));
    w.Seconds(5.0f);
    touchRefused = false;
    Touch();
    EXPECT_FALSE(touchRefused);
    EXPECT_TRUE(control->naolamiTouched);
    EXPECT_TRUE(Recorded(CheckPoints::BFD02NaolamiTouched));
    EXPECT_TRUE(Bool(soul, "surprize"));
    EXPECT_EQ(OpenDialogue(), "Dialogue 9");
    // A second touch while dialogue 9 is open. The facing is read after it, and closing the
    // dialogue must still turn the soul exactly once.
    control->TouchNaolami();
    float facing = soul->transform().localScale.x;
    CloseDialogue();
    EXPECT_FLOAT_EQ(soul->transform().localScale.x, -facing);
    float turnedAt = X(soul);
    // The closing event does not come with the turn but within the second after it.
    EXPECT_FALSE(Fired(events[0]));
    w.Seconds(1.0f);
    EXPECT_TRUE(Fired(events[0]));
    // Past the pacing's 11 s it walks on to the right.
    w.Seconds(8.0f);
    // Nine seconds have passed since the turn, so at about 1 unit a second more than 8 units to
    // the right are expected.
    EXPECT_GT(X(soul), turnedAt + 8.0f);
    EXPECT_TRUE(Bool(soul, "play"));
}

TEST_F(SoulTest, SoulReadAboutForLongWaitsAtTheFieldsEndInsteadOfWalkingOffIt) {
    MakeLong(8);
    // From -2.5 the soul reaches -10 after about 7.5 s, long before the thirty seconds of unread
    // words are over.
    control->walkMinX = -10.0f;
    Start();
    control->ActivateNaolamiSoul();
    w.Seconds(30.0f);
    EXPECT_FLOAT_EQ(X(soul), -10.0f);
    EXPECT_FALSE(Bool(soul, "play"));
    // The touch must become possible even though the soul has already stopped. The twelve seconds
    // after it outlast the usual pacing of eleven, and it must not cross the limit in that time.
    ReadToTheEnd();
    EXPECT_TRUE(area->tapArea());
    w.Seconds(12.0f);
    EXPECT_FLOAT_EQ(X(soul), -10.0f);
}

TEST_F(SoulTest, UntouchedSoulPacesElevenSecondsAfterItsWordsAndStops) {
    Start();
    control->ActivateNaolamiSoul();
    // Nobody closes the words here; with one line the dialogue ends by itself, and the pacing is
    // measured from that moment.
    ASSERT_TRUE(Until([&] { return Recorded(CheckPoints::BFD02ItsAllOver); }, 10.0f));
    w.Seconds(10.9f);
    EXPECT_TRUE(Bool(soul, "play"));
    w.Seconds(0.2f);
    EXPECT_FALSE(Bool(soul, "play"));
    float stoppedAt = X(soul);
    // About 4.25 s of words and 11 s of pacing at 1 unit a second, from -2.5: the soul stops near
    // -17.75.
    EXPECT_NEAR(stoppedAt, -2.5f - 4.25f - 11.0f, 0.3f);
    w.Seconds(2.0f);
    EXPECT_FLOAT_EQ(X(soul), stoppedAt);
}

// --- The aircraft and the last tank -------------------------------------------------------------

TEST_F(Battlefield02Test, AircraftFlyLeftAtFiveUnitsASecondAndAreGoneAfterThirtySeconds) {
    GameObject* flight = Child("Flight");
    auto* control = flight->AddComponent<AirCraftControl>();
    GameObject* plane = Child("Plane", flight);
    plane->SetPosition({20.0f, 4.0f, 0.0f});
    control->aircrafts = {plane};
    Start();
    // A second of waiting before the call shows that the planes do not fly on their own.
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(X(plane), 20.0f);
    control->ActivateAircrafts();
    w.Seconds(2.0f);
    // Two seconds at 5 units a second take the plane from 20 to 10.
    EXPECT_NEAR(X(plane), 10.0f, 0.1f);
    // Together with the two seconds above this makes 29.9 s, and the next step 30.1. It is the
    // whole flight that is switched off, not the single plane.
    w.Seconds(27.9f);
    EXPECT_TRUE(flight->activeSelf());
    w.Seconds(0.2f);
    EXPECT_FALSE(flight->activeSelf());
}

TEST_F(Battlefield02Test, LastShellTurnsTheLastTankToItsBurningWreckOnce) {
    GameObject* tank = Child("LastTank");
    auto* area = tank->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->size = {6.0f, 3.0f};
    Dispatcher(tank);
    auto objects = Objects(tank, 3);
    objects[0]->SetActive(true);
    objects[2]->SetActive(true);
    auto effects = Effects(tank, 6);
    auto events = Events(tank, 2);
    auto* control = tank->AddComponent<LastTankControl>();
    GameObject* shell = Child("Shell");
    shell->SetTag("EnemyMortar");
    // The shell starts 9 units above the tank's centre. At speed 10 it needs less than a second,
    // and the wait below allows three.
    shell->SetPosition({0.0f, 9.0f, 0.0f});
    shell->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    shell->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* mortar = shell->AddComponent<EnemyMortar>();
    mortar->target = tank;
    mortar->speed = 10.0f;
    Start();
    mortar->FireEnemyMortar();
    ASSERT_TRUE(Until([&] { return !shell->activeSelf(); }, 3.0f));
    EXPECT_TRUE(Fired(events[1]));
    EXPECT_FALSE(objects[2]->activeSelf());
    EXPECT_TRUE(effects[0]->isEmitting());
    // On contact come event 1, the loss of object 2 and the first effect. The wreck replaces the
    // tank within 0.6 s, and effects 0 and 2 give way to the lasting ones.
    w.Seconds(0.6f);
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_FALSE(effects[0]->isEmitting() || effects[2]->isEmitting());
    EXPECT_TRUE(effects[3]->isEmitting() && effects[5]->isEmitting());
    w.Seconds(0.5f);
    EXPECT_TRUE(Fired(events[0]));
    // About two seconds after the hit the control has switched itself off, so its sequence is
    // over.
    w.Seconds(1.0f);
    EXPECT_FALSE(control->enabled());

    // The control, object 2 and effect 4 are set back by hand, so that the restore has to clear
    // the one, light the other and switch itself off again.
    control->SetEnabled(true);
    objects[2]->SetActive(true);
    effects[4]->Stop();
    control->Helper_ItsAllOver();
    EXPECT_FALSE(objects[2]->activeSelf());
    EXPECT_TRUE(effects[4]->isEmitting());
    EXPECT_FALSE(control->enabled());
}

}  // namespace
}  // namespace tw
