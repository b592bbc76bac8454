/*
 * Drives the actors of a battlefield chapter through their public calls and checks the outcome in
 * checkpoints, event markers, animation states, held items and positions. Most actors are built
 * under a scene that is still off and begin together at Start(); the march fixture switches the
 * scene on early instead. The tests play the rest of the chapter by hand: Record() sets a
 * checkpoint that an actor waits for, Select() chooses the item to use, and Seconds() or
 * SlowSeconds() lets timed sequences run. Restore methods are called directly to check what a
 * continued game shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "actions/Initiator_ItemPickup.h"
#include "actions/Initiator_ItemUse.h"
#include "actions/Initiator_MoveTranslate.h"
#include "actions/Initiator_SpriteLerp.h"
#include "camera/Cam_Follow.h"
#include "camera/Cam_FollowTank.h"
#include "chapters/battlefield/Battlefield01Manager.h"
#include "chapters/battlefield/BattlefieldOpeningMove.h"
#include "chapters/battlefield/BattlefieldScene.h"
#include "chapters/battlefield/DogChewDropControl.h"
#include "chapters/battlefield/EnemySoldierControl.h"
#include "chapters/battlefield/InitialItemsControl.h"
#include "chapters/battlefield/MapSoldierControl.h"
#include "chapters/battlefield/SandBagControl.h"
#include "chapters/battlefield/TheJikyleControl.h"
#include "chapters/battlefield/UseCanteenWater.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerControl.h"
#include "ui/SmartReply.h"

namespace tw {
namespace {

// Positions in the item catalogue. Item() turns them into references for the set-up, while Hold(),
// Select() and Holds() take the same numbers, so the two sides must not drift apart.
constexpr int kWater = 2;
constexpr int kCigar = 3;
constexpr int kKnife = 11;
constexpr int kShovel = 15;
constexpr int kSandbags = 16;

class Battlefield01Test : public test::BattlefieldScene {
protected:
    // The object is listed as its own objToDisappear. The component is returned so that a caller
    // can change it further, as the sandbag test does with pickupType.
    Initiator_ItemPickup* Pickup(GameObject* object, int item, CheckPoints checkpoint) {
        auto* pickup = object->AddComponent<Initiator_ItemPickup>();
        pickup->itemToPickup = Item(item);
        pickup->checkpointToSave = checkpoint;
        pickup->objToDisappear = {object};
        return pickup;
    }
    // Calls the base helper by its full name and passes no parent, so the object lands under
    // `scene` and is switched on with it.
    GameObject* Tagged(const std::string& name, const std::string& tag) {
        return test::ChapterScene::Tagged(name, tag);
    }
};

// --- The map soldier -------------------------------------------------------------------------

class MapSoldierTest : public Battlefield01Test {
protected:
    void SetUp() override {
        Battlefield01Test::SetUp();
        soldier = Figure("MapSoldier");
        tap = TapArea(soldier);
        Dispatcher(soldier);
        soldier->AddComponent<Initiator_MoveTranslate>();
        objects = Objects(soldier, 3);
        // Object 1 belongs to the standing soldier: the restore test expects it to be hidden once
        // he lies down. Objects 0 and 2 go the other way and come on after the mine.
        objects[1]->SetActive(true);
        effects = Effects(soldier, 3);
        events = Events(soldier, 4);
        soldier->AddComponent<SmartSave>();
        // The control is added last, when the tap area, dispatcher, effects and events it works
        // with are already on the soldier.
        control = soldier->AddComponent<MapSoldierControl>();
    }
    GameObject* soldier = nullptr;
    BoxCollider2D* tap = nullptr;
    std::vector<GameObject*> objects;
    std::vector<ParticleSystem*> effects;
    std::vector<GameObject*> events;
    MapSoldierControl* control = nullptr;
};

TEST_F(MapSoldierTest, MineGoesOffOnceFellsHimInSlowMotionThenDialogueZeroAndEventTwo) {
    GameObject* mine = Tagged("Mine", "EvilBoundary");
    GameObject* walker = Tagged("Walker", "Jikyle2");
    Start();
    // A touch by anything but the mine must change nothing. The walker carries the tag Jikyle2,
    // the mine EvilBoundary.
    control->OnTriggerEnter2D(walker);
    EXPECT_FALSE(Recorded(CheckPoints::BFDMineExploded));

    // Everything checked from here to the next wait has to happen inside this one call, since no
    // frame runs in between.
    control->OnTriggerEnter2D(mine);
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_TRUE(Fired(events[0]));
    EXPECT_TRUE(Fired(events[1]));
    EXPECT_TRUE(Recorded(CheckPoints::BFDMineExploded));
    EXPECT_TRUE(effects[0]->isEmitting() && effects[1]->isEmitting() && effects[2]->isEmitting());
    // He is still standing when time slows, and falls in the slowed moment.
    w.Seconds(1.0f);
    EXPECT_FALSE(Bool(soldier, "collapseBack"));
    // SlowSeconds() both lets the 5 s pass and returns how much of it was slowed. Between 1 and 2
    // s must be, and the scale has to be back at 1 by the end.
    float slow = SlowSeconds(5.0f);
    EXPECT_TRUE(Bool(soldier, "collapseBack"));
    EXPECT_GE(slow, 1.0f);
    EXPECT_LE(slow, 2.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(objects[0]->activeSelf());
    // The first effect has run out by now while effect 2 goes on. It is also the one that the
    // restores must bring back.
    EXPECT_FALSE(effects[0]->isEmitting());
    EXPECT_TRUE(effects[2]->isEmitting());
    EXPECT_EQ(OpenDialogue(), "Dialogue 0");
    EXPECT_FALSE(objects[2]->activeSelf());

    // Object 2 was still off while Dialogue 0 was open, so it is the closing of the dialogue that
    // has to switch it on.
    CloseDialogue();
    EXPECT_TRUE(objects[2]->activeSelf());
    EXPECT_TRUE(Fired(events[2]));
}

TEST_F(MapSoldierTest, TapSendsJikyleOnlyOnceHisFirstWalkIsDone) {
    Start();
    // Refused without BFDJikyle01Done. The tap area stays on and `clicked` stays false, or the
    // later, valid tap would be lost.
    control->SendJikyleToRescue();
    EXPECT_FALSE(Fired(events[3]));
    EXPECT_TRUE(tap->tapArea());
    EXPECT_FALSE(control->clicked);

    Record(CheckPoints::BFDJikyle01Done);
    control->SendJikyleToRescue();
    EXPECT_TRUE(Fired(events[3]));
    EXPECT_TRUE(Recorded(CheckPoints::BFDJikyle2Activated));
    EXPECT_FALSE(tap->tapArea());
    // Switching the marker back on re-arms it, so Fired() would show a second sending.
    events[3]->SetActive(true);
    control->SendJikyleToRescue();
    EXPECT_FALSE(Fired(events[3]));
}

// A tap while Jikyle and Lex are still walking to the ditch (after his "we're bringing him in")
// is kept: they are sent the moment they get there, once, and a second early tap adds nothing.
TEST_F(MapSoldierTest, TapWhileJikyleIsStillOnHisWayIsKeptUntilHeIsAtTheDitch) {
    Start();
    // Clicked without Done is the state in which Jikyle is on his way, and the one in which an
    // early tap is remembered.
    Record(CheckPoints::BFDJikyle01Clicked);
    control->SendJikyleToRescue();
    w.Seconds(3.0f);
    control->SendJikyleToRescue();
    EXPECT_FALSE(Fired(events[3]));
    EXPECT_FALSE(Recorded(CheckPoints::BFDJikyle2Activated));
    EXPECT_TRUE(tap->tapArea());

    Record(CheckPoints::BFDJikyle01Done);
    // No new tap is made after the checkpoint: the kept one has to act by itself within two
    // frames.
    w.Frames(2);
    EXPECT_TRUE(Fired(events[3]));
    EXPECT_TRUE(Recorded(CheckPoints::BFDJikyle2Activated));
    EXPECT_FALSE(tap->tapArea());
    // Re-armed before a full second passes, so that a second kept tap going off late would be
    // seen, as well as a fresh one.
    events[3]->SetActive(true);
    w.Seconds(1.0f);
    control->SendJikyleToRescue();
    EXPECT_FALSE(Fired(events[3]));
}

TEST_F(MapSoldierTest, RestoresLayHimDownAndOnlyTheMineRestoreReplaysTheDialogue) {
    GameObject* carried = Child("Carried");
    // The check after the loop looks for this x of 7. CarriedBackHelper is the last row, so its
    // move is the one that is read.
    carried->SetLocalPosition({7.0f, 3.0f, 0.0f});
    control->carriedPos = carried;
    Start();
    // One restore method, the dialogue it must open ("" for none) and whether the soldier can
    // still be tapped afterwards.
    struct Row {
        void (MapSoldierControl::*restore)();
        const char* dialogue;
        bool tappable;
    };
    const Row rows[] = {{&MapSoldierControl::MineHasExploded, "Dialogue 0", true},
                        {&MapSoldierControl::FirstDialogueDone, "", true},
                        {&MapSoldierControl::OneofItemsPickedup, "", true},
                        {&MapSoldierControl::JikyleIsSent, "", false},
                        {&MapSoldierControl::CarriedBackHelper, "", false}};
    for (const Row& row : rows) {
        // The rows share one soldier, and each leaves him lying with object 1 hidden, the later
        // ones also with the tap area off. Standing him up again makes every row prove its own
        // work.
        AnimOf(soldier)->Play("Idle");
        objects[1]->SetActive(true);
        tap->SetTapArea(true);
        // std::invoke: a direct call through the row's member pointer trips GCC 12's UBSan.
        std::invoke(row.restore, control);
        w.Frames(2);
        EXPECT_EQ(State(soldier), "Soldier_Collapse_Back");
        EXPECT_FALSE(objects[1]->activeSelf());
        EXPECT_TRUE(effects[2]->isEmitting());
        EXPECT_EQ(OpenDialogue(), row.dialogue);
        EXPECT_EQ(tap->tapArea(), row.tappable);
        // Dialogue 0 from the first row has to be gone before the next row expects no dialogue.
        CloseDialogue();
    }
    EXPECT_FLOAT_EQ(soldier->position().x, 7.0f);
}

// --- Jikyle and Lex ----------------------------------------------------------------------------

class JikyleTest : public Battlefield01Test {
protected:
    void SetUp() override {
        Battlefield01Test::SetUp();
        holder = Child("Jikyle");
        tap = TapArea(holder);
        Dispatcher(holder);
        // His rig is his own child; Lex and the second figures walk beside him, not with him.
        objects = {Child("Figure", holder), Child("Lex"),      Child("Jikyle2"), Child("Lex2"),
                   Child("KillerBullet"),   Child("TankFire"), Child("Shell")};
        // The tests use these indices: 0 and 1 are Jikyle and Lex on the first walk, 2 and 3 the
        // figures of the rescue, 4 the bullet, 5 the tank fire and 6 the shell. A new entry
        // belongs at the end, or the loops below and the checks would point at the wrong objects.
        holder->AddComponent<Initiator_ObjectDeactivation>()->go = objects;
        for (int i = 0; i < 4; ++i) {
            objects[i]->AddComponent<Animator>()->SetController(FigureController());
        }
        // Everything that belongs to the rescue starts switched off, so a test that finds one of
        // these on knows that the control did it.
        for (int i = 2; i < 7; ++i) {
            objects[i]->SetActive(false);
        }
        events = Events(holder, 6);
        holder->AddComponent<SmartSave>();
        holder->AddComponent<SmartReply>()->lines = {4};
        control = holder->AddComponent<TheJikyleControl>();
        control->jikyle = objects[0];
        control->lex = objects[1];
        control->jikyle2 = objects[2];
        control->lex2 = objects[3];
        objects[2]->SetLocalPosition({0.0f, -1.0f, 0.0f});
        objects[3]->SetLocalPosition({0.4f, -1.0f, 0.0f});
        target = Child("Target");
        // Both places lie at y = 5 while the rescue figures stand at y = -1. The restore after the
        // hit expects y to stay -1, so only the x of a place may be taken over.
        target->SetLocalPosition({-13.2f, 5.0f, 0.0f});
        hitPlace = Child("HitPlace");
        hitPlace->SetLocalPosition({-8.7f, 5.0f, 0.0f});
        control->jikyle2TargetPos = target;
        control->jikyle2TargetPosForHit = hitPlace;
    }
    // The dialogue is one line; a tap closes it as the player would.
    void ReadDialogue() { CloseDialogue(); }

    GameObject* holder = nullptr;
    BoxCollider2D* tap = nullptr;
    std::vector<GameObject*> objects;
    std::vector<GameObject*> events;
    GameObject* target = nullptr;
    GameObject* hitPlace = nullptr;
    TheJikyleControl* control = nullptr;
};

TEST_F(JikyleTest, TapBeforeTheDitchDoesNothingAndAfterItSendsHimOffOnce) {
    Start();
    control->GoSaveMapSoldier();
    EXPECT_FALSE(control->firstClicked);
    EXPECT_EQ(OpenDialogue(), "Dialogue 4");
    CloseDialogue();

    Record(CheckPoints::BFDDitchCreated);
    control->GoSaveMapSoldier();
    EXPECT_TRUE(Recorded(CheckPoints::BFDJikyle01Clicked));
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    EXPECT_FALSE(tap->tapArea());
    // He has to stand still for as long as Dialogue 1 is open. `start` is read before it closes,
    // so the distance below includes the steps he takes during the rest of ReadDialogue().
    EXPECT_FLOAT_EQ(control->moveSpeed, 0.0f);
    const float start = holder->position().x;
    ReadDialogue();
    // Turned round by mirroring, walking right along his own axis.
    EXPECT_LT(holder->transform().localScale.x, 0.0f);
    EXPECT_LT(objects[1]->transform().localScale.x, 0.0f);
    EXPECT_TRUE(Bool(objects[0], "walkCarry"));
    EXPECT_TRUE(Bool(objects[1], "walkAfterExplosion"));
    EXPECT_TRUE(Fired(events[0]));
    // Falls in the middle of the walk and must not add to the distance checked below.
    control->GoSaveMapSoldier();
    // At the 2 units a second measured in the next test, 14 units take 7 s. The 7.5 s here
    // therefore cover the whole walk, and he must have stopped at 14.
    w.Seconds(7.5f);
    EXPECT_TRUE(Fired(events[1]));
    EXPECT_NEAR(holder->position().x - start, 14.0f, 0.3f);
    EXPECT_NEAR(objects[1]->position().x - start, 14.0f, 0.3f);
    EXPECT_TRUE(Recorded(CheckPoints::BFDJikyle01Done));
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[1]->activeSelf());
    EXPECT_FALSE(tap->tapArea());
    // Only the figures are hidden. The holder carries the control, which is still needed for the
    // rescue, so it has to stay on.
    EXPECT_TRUE(holder->activeSelf());
}

// Continued after his tap: the dialogue and the walk run again, and a second tap must not start a
// second walk on top of the first.
TEST_F(JikyleTest, RestoredAfterHisTapASecondTapDoesNotDoubleTheWalk) {
    // Both checkpoints are set before Start(), as in a loaded game, so the components find them
    // when they begin.
    Record(CheckPoints::BFDDitchCreated);
    Record(CheckPoints::BFDJikyle01Clicked);
    Start();
    control->Jikyle01IsClicked();
    w.Frames(1);
    EXPECT_EQ(State(objects[0]), "BFD_Jikyle_GetDown");
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    ReadDialogue();
    const float start = holder->position().x;
    control->GoSaveMapSoldier();
    w.Seconds(1.0f);
    // One walk covers 2 units in this second. Two walks added together would give about 4, far
    // outside the tolerance.
    EXPECT_NEAR(holder->position().x - start, 2.0f, 0.2f);
}

TEST_F(JikyleTest, RescueTreatsWaitsForTheFireCarriesBackAndTheHitEndsInTheDrag) {
    Start();
    // Calls the rescue straight away, without the first walk. The first pair must vanish and the
    // second appear within the call itself, so the player does not see both or neither.
    control->JikyleHasBeenCalledByMapSol();
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[2]->activeSelf() && objects[3]->activeSelf());
    EXPECT_TRUE(Bool(objects[2], "walkCarry"));
    w.Seconds(11.1f);
    EXPECT_NEAR(objects[2]->position().x, -13.2f, 0.2f);
    EXPECT_TRUE(Bool(objects[3], "treat"));
    w.Seconds(2.0f);
    // The shell and event 2 come first. The checkpoint must still be missing here, because the
    // wreck and its fire follow only within the next second.
    EXPECT_TRUE(objects[6]->activeSelf());
    EXPECT_TRUE(Fired(events[2]));
    EXPECT_FALSE(Recorded(CheckPoints::BFDSecondTankDestroyed));
    w.Seconds(1.0f);
    EXPECT_TRUE(objects[5]->activeSelf());
    EXPECT_TRUE(Recorded(CheckPoints::BFDSecondTankDestroyed));

    // Treating the soldier for as long as the fire burns.
    w.Seconds(10.0f);
    EXPECT_FALSE(Fired(events[4]));
    // The checkpoint is the only thing that changes here. Ten seconds of waiting did not start the
    // way back, so it hangs on the fire and not on a timer.
    Record(CheckPoints::BFDTankFireExtinguished);
    w.Seconds(2.1f);
    EXPECT_TRUE(Fired(events[4]));
    EXPECT_TRUE(Bool(objects[2], "carrySoldier"));
    w.Seconds(9.0f);
    EXPECT_TRUE(Fired(events[5]));
    // -13.2 + 4.5 = -8.7, the x of HitPlace, which is also where the restore after the hit puts
    // him.
    EXPECT_NEAR(objects[2]->position().x, -13.2f + 4.5f, 0.2f);
    w.Seconds(2.0f);
    EXPECT_TRUE(objects[4]->activeSelf());
    EXPECT_TRUE(Fired(events[3]));
    w.Seconds(1.1f);
    // Time runs at a fifth from shortly after the bullet appears, before any hit is recorded.
    EXPECT_FLOAT_EQ(Scale(), 0.2f);

    // The bullet in this fixture is a bare object without a collider, so the hit is recorded by
    // hand. The collapse has to follow in the next frame.
    Record(CheckPoints::BFDJikyleHit);
    w.Frames(1);
    EXPECT_TRUE(Bool(objects[2], "collapseBack2"));
    // The slow motion must last more than a second after the hit and then end by itself, or the
    // drag that follows would crawl.
    float slow = SlowSeconds(6.0f);
    EXPECT_GT(slow, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(Bool(objects[3], "carryKyle"));
    w.Seconds(9.0f);
    EXPECT_TRUE(Recorded(CheckPoints::BFDJikyle2Done));
    EXPECT_FALSE(objects[2]->activeSelf());
    EXPECT_FALSE(objects[3]->activeSelf());
}

TEST_F(JikyleTest, ContinuedAfterTheHitTheCollapseAndDragPlayWithoutSlowMotion) {
    Record(CheckPoints::BFDJikyleHit);
    Start();
    control->Jikyle2IsHitHelper();
    EXPECT_FALSE(objects[0]->activeSelf() || objects[1]->activeSelf());
    EXPECT_NEAR(objects[2]->position().x, -8.7f, 1e-4f);
    // Lex is placed 0.3 to the right of Jikyle: -8.7 + 0.3 = -8.4.
    EXPECT_NEAR(objects[3]->position().x, -8.4f, 1e-4f);
    EXPECT_NEAR(objects[2]->position().y, -1.0f, 1e-4f);
    w.Frames(1);
    EXPECT_TRUE(Bool(objects[2], "collapseBack2"));
    // This call lets the 11.3 s pass as well as measuring them. With the 0.4 s below it places the
    // end of the drag between 11.3 and 11.7 s, give or take the frame before.
    EXPECT_EQ(SlowSeconds(11.3f), 0.0f);
    EXPECT_FALSE(Recorded(CheckPoints::BFDJikyle2Done));
    w.Seconds(0.4f);
    EXPECT_TRUE(Recorded(CheckPoints::BFDJikyle2Done));
}

TEST_F(JikyleTest, ContinuedWhileTreatingTheyWaitForTheFireAtTheSoldiersSide) {
    Record(CheckPoints::BFDSecondTankDestroyed);
    Start();
    control->SecondTankDestroyHelper();
    w.Frames(1);
    EXPECT_NEAR(objects[2]->position().x, -13.2f, 1e-4f);
    // While treating, Lex is only 0.05 away: -13.2 + 0.05 = -13.15. The gap of 0.3 belongs to the
    // place of the hit.
    EXPECT_NEAR(objects[3]->position().x, -13.15f, 1e-4f);
    EXPECT_EQ(State(objects[2]), "Soldier_TreatingSoldier");
    EXPECT_TRUE(Bool(objects[3], "treat"));
    // The fire is never put out in this test, so even a long wait must neither fire event 4 nor
    // move them.
    w.Seconds(20.0f);
    EXPECT_FALSE(Fired(events[4]));
    EXPECT_NEAR(objects[2]->position().x, -13.2f, 1e-4f);
}

// --- The ditch and its pickups ----------------------------------------------------------------

class DitchTest : public Battlefield01Test {
protected:
    void SetUp() override {
        Battlefield01Test::SetUp();
        shovel = Loose("Shovel", kShovel, CheckPoints::BFDShovelPickedup);
        cigar = Loose("Cigar", kCigar, CheckPoints::BFDCigarPickedup);
        ditch = Child("Ditch");
        ditchTap = TapArea(ditch);
        Dispatcher(ditch);
        Uses(ditch,
             {{Item(kSandbags), CheckPoints::BFDSandBagsUsed}, {Item(kShovel), CheckPoints::BFDShovelUsed}});
        auto* lerp = ditch->AddComponent<Initiator_SpriteLerp>();
        // The order gives the indices for Shown(): 0 is the dug ditch, 1 the bags. The lerp list
        // and `parts` are filled together so that both use the same numbers.
        for (const char* part : {"Dug", "Bags"}) {
            GameObject* o = Child(part, ditch);
            o->AddComponent<SpriteRenderer>();
            lerp->objectsToLerp.push_back({o, {}, false, false});
            parts.push_back(o->GetComponent<SpriteRenderer>());
        }
        ditch->AddComponent<SmartSave>();
        ditch->AddComponent<SmartReply>()->lines = {8};
        control = ditch->AddComponent<InitialItemsControl>();
        // The control gets both pickups because it is the one that frees them, after the mine or
        // on a restore.
        control->pickupShovel = shovel;
        control->pickupCigar = cigar;
    }
    GameObject* Loose(const std::string& name, int item, CheckPoints checkpoint) {
        GameObject* pickup = Child(name);
        // Kinematic keeps the pickup where it is until the control turns the body dynamic, which
        // is half of what Free() looks for.
        pickup->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        TapArea(pickup);
        Dispatcher(pickup);
        Pickup(pickup, item, checkpoint);
        return pickup;
    }
    // Both halves are needed: with the collider off it could not be tapped, and with a kinematic
    // body it would not fall.
    static bool Free(GameObject* pickup) {
        return pickup->GetComponent<Collider2D>()->enabled() &&
               pickup->GetComponent<Rigidbody2D>()->bodyType() == RigidbodyType2D::Dynamic;
    }
    // Reads the alpha of a part: 0 is not built yet, 1 is fully faded in.
    float Shown(int part) const { return parts[static_cast<size_t>(part)]->color().a; }

    GameObject* shovel = nullptr;
    GameObject* cigar = nullptr;
    GameObject* ditch = nullptr;
    BoxCollider2D* ditchTap = nullptr;
    std::vector<SpriteRenderer*> parts;
    InitialItemsControl* control = nullptr;
};

// The parameter is true for shovel first and false for sandbags first.
class DitchOrderTest : public DitchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DitchOrderTest, PickupsWaitForTheMineAndTheDitchTakesBothItemsInEitherOrder) {
    const bool shovelFirst = GetParam();
    Start();
    Hold(kShovel);
    Hold(kSandbags);
    Hold(kWater);
    w.Seconds(0.5f);
    EXPECT_FLOAT_EQ(Shown(0), 0.0f);
    EXPECT_FLOAT_EQ(Shown(1), 0.0f);
    EXPECT_FALSE(Free(shovel) || Free(cigar));
    Select(kShovel);
    control->CreateDitch();
    EXPECT_TRUE(Holds(kShovel));
    EXPECT_EQ(OpenDialogue(), "Dialogue 8");
    CloseDialogue();

    // Called directly, without recording the mine's checkpoint. That keeps the list empty, so the
    // check further down shows that a wrong item records nothing at all.
    control->MineHasExploded();
    EXPECT_TRUE(Free(shovel) && Free(cigar));
    Select(kWater);
    control->CreateDitch();
    EXPECT_TRUE(Holds(kWater));
    EXPECT_TRUE(game->checkPoints.empty());
    EXPECT_EQ(OpenDialogue(), "Dialogue 8");
    CloseDialogue();

    const int first = shovelFirst ? kShovel : kSandbags;
    const int second = shovelFirst ? kSandbags : kShovel;
    Select(first);
    control->CreateDitch();
    EXPECT_FALSE(Holds(first));
    EXPECT_TRUE(Recorded(shovelFirst ? CheckPoints::BFDShovelUsed : CheckPoints::BFDSandBagsUsed));
    // One item does not make a ditch. Its own checkpoint is recorded and its own part fades in,
    // but the tap area must stay on for the second item.
    EXPECT_FALSE(Recorded(CheckPoints::BFDDitchCreated));
    EXPECT_TRUE(ditchTap->tapArea());
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(1.3f);
    EXPECT_FLOAT_EQ(Shown(shovelFirst ? 0 : 1), 1.0f);
    EXPECT_FLOAT_EQ(Shown(shovelFirst ? 1 : 0), 0.0f);

    Select(second);
    control->CreateDitch();
    EXPECT_FALSE(Holds(second));
    EXPECT_TRUE(Recorded(CheckPoints::BFDDitchCreated));
    EXPECT_FALSE(ditchTap->tapArea());
    w.Seconds(1.3f);
    EXPECT_FLOAT_EQ(Shown(0), 1.0f);
    EXPECT_FLOAT_EQ(Shown(1), 1.0f);
    // Counted and not just looked up, so that recording the finished ditch twice would fail too.
    EXPECT_EQ(std::count(game->checkPoints.begin(), game->checkPoints.end(), "BFDDitchCreated"), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, DitchOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in place of the index that
                             // GoogleTest would append.
                             return std::string(info.param ? "ShovelFirst" : "SandbagsFirst");
                         });

// One saved step of the ditch: the restore to call, whether the shovel is already gone, which
// parts must then be visible and whether the ditch can still be tapped.
struct DitchRestore {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    void (InitialItemsControl::*restore)();
    bool shovelTaken;
    bool dug;
    bool bags;
    bool tappable;
};

class DitchRestoreTest : public DitchTest, public ::testing::WithParamInterface<DitchRestore> {};

// Continued at any step of the ditch, whichever pickup still lies in the mud can be taken.
TEST_P(DitchRestoreTest, ShowsWhatWasBuiltAndFreesEveryPickupStillLying) {
    const DitchRestore& row = GetParam();
    Start();
    if (row.shovelTaken) {
        // Nothing has picked the shovel up in this test, so it is switched off by hand. The
        // restore must then leave it alone, and Free() stays false for it.
        shovel->SetActive(false);
    }
    // std::invoke: a direct call through the row's member pointer trips GCC 12's UBSan.
    std::invoke(row.restore, control);
    w.Seconds(1.3f);
    EXPECT_TRUE(Free(cigar));
    EXPECT_EQ(Free(shovel), !row.shovelTaken);
    EXPECT_FLOAT_EQ(Shown(0), row.dug ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(Shown(1), row.bags ? 1.0f : 0.0f);
    EXPECT_EQ(ditchTap->tapArea(), row.tappable);
    // Each restore has to set this as well, or the ditch would go on refusing the item that is
    // still missing.
    EXPECT_TRUE(control->mineHasExploded);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DitchRestoreTest,
    ::testing::Values(
        DitchRestore{"ShovelUsed", &InitialItemsControl::ShovelUsedHelper, true, true, false, true},
        DitchRestore{"SandbagsUsedShovelLying", &InitialItemsControl::SandbagsUsedHelper, false, false, true,
                     true},
        DitchRestore{"DitchCreated", &InitialItemsControl::DitchCreatedHelper, true, true, true, false}),
    [](const ::testing::TestParamInfo<DitchRestore>& info) { return std::string(info.param.name); });

// --- The sandbags, the tank fire ------------------------------------------------------------

TEST_F(Battlefield01Test, SandbagsTakeOnlyTheKnifeThenAnyTapPicksThemUp) {
    GameObject* sandbags = Child("Sandbags");
    Dispatcher(sandbags);
    Uses(sandbags, {{Item(kKnife), CheckPoints::BFDSandBagsLoose}});
    // KeepActive is set because the sandbags carry the control, the dispatcher and the bags
    // themselves.
    Pickup(sandbags, kSandbags, CheckPoints::BFDSandBagsPickedup)->pickupType = PType::KeepActive;
    sandbags->AddComponent<SmartReply>()->lines = {6};
    auto* control = sandbags->AddComponent<SandBagControl>();
    for (int i = 0; i < 3; ++i) {
        GameObject* bag = Child("Bag" + std::to_string(i), sandbags);
        bag->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        // The bags start fixed and out of reach. MineHasExploded() switches the colliders on, and
        // cutting them loose later makes the bodies dynamic.
        TapArea(bag)->SetEnabled(false);
        control->sandbags.push_back(bag);
    }
    Start();
    Hold(kKnife);
    Hold(kWater);
    control->MineHasExploded();
    EXPECT_TRUE(control->sandbags[2]->GetComponent<Collider2D>()->enabled());

    // Covers a wrong item and, with -1, no item selected. Both must get the same reply and change
    // nothing.
    for (int wrong : {kWater, -1}) {
        Select(wrong);
        control->PickupSandbags();
        EXPECT_EQ(OpenDialogue(), "Dialogue 6");
        CloseDialogue();
    }
    EXPECT_FALSE(control->cutLoose);
    EXPECT_TRUE(Holds(kWater));
    EXPECT_FALSE(Holds(kSandbags));

    // The knife is used up and loosens the bags, but does not hand them over yet. That takes
    // another tap.
    Select(kKnife);
    control->PickupSandbags();
    EXPECT_TRUE(control->cutLoose);
    EXPECT_EQ(OpenDialogue(), "");
    EXPECT_FALSE(Holds(kKnife));
    EXPECT_TRUE(Recorded(CheckPoints::BFDSandBagsLoose));
    EXPECT_EQ(control->sandbags[0]->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FALSE(Holds(kSandbags));

    // Once they are loose the selected item no longer matters: the tap picks up the sandbags, and
    // the water in hand must not be spent.
    Select(kWater);
    control->PickupSandbags();
    EXPECT_TRUE(Holds(kSandbags));
    EXPECT_TRUE(Holds(kWater));
    EXPECT_TRUE(Recorded(CheckPoints::BFDSandBagsPickedup));
}

TEST_F(Battlefield01Test, FireTakesTheWaterOnlyOnceTheWreckBurnsAndStaysOutWhenRestored) {
    GameObject* fire = Child("TankFire");
    Dispatcher(fire);
    Uses(fire, {{Item(kWater), CheckPoints::BFDTankFireExtinguished}});
    auto effects = Effects(fire, 1);
    BoxCollider2D* tap = TapArea(fire);
    fire->AddComponent<SmartReply>()->lines = {9};
    auto* control = fire->AddComponent<UseCanteenWater>();
    Start();
    Hold(kWater);
    // No shell falls in this test, so the fire is started by hand. Effect 0 emitting is what
    // counts as burning below.
    control->smartS->MasterInitiateParticles(0);

    // Before the second tank is destroyed even the water is refused, and it must not be lost,
    // since it is needed later.
    Select(kWater);
    control->ExtinguishTankFire();
    EXPECT_TRUE(Holds(kWater));
    EXPECT_TRUE(effects[0]->isEmitting());

    Record(CheckPoints::BFDSecondTankDestroyed);
    Select(kCigar);
    control->ExtinguishTankFire();
    EXPECT_TRUE(effects[0]->isEmitting());
    EXPECT_EQ(OpenDialogue(), "Dialogue 9");
    CloseDialogue();
    Select(kWater);
    control->ExtinguishTankFire();
    EXPECT_EQ(OpenDialogue(), "");
    EXPECT_FALSE(tap->tapArea());
    EXPECT_FALSE(Holds(kWater));
    EXPECT_TRUE(Recorded(CheckPoints::BFDTankFireExtinguished));
    EXPECT_FALSE(effects[0]->isEmitting());
    EXPECT_FALSE(control->enabled());

    // Undoes what the tap above did, with the fire burning and the tap area on again. Without this
    // the checks on the restore would pass even if it did nothing.
    control->alreadyClicked = false;
    control->SetEnabled(true);
    control->smartS->MasterInitiateParticles(0);
    tap->SetTapArea(true);
    control->TankFireExtinguishedHelper();
    EXPECT_FALSE(tap->tapArea());
    EXPECT_FALSE(effects[0]->isEmitting());
    EXPECT_TRUE(control->alreadyClicked);
}

// --- The enemy boy and the opening march ------------------------------------------------------

class MarchTest : public Battlefield01Test {
protected:
    void SetUp() override {
        Battlefield01Test::SetUp();
        // The scene is on first and the character is switched on once his dispatcher is set up, so
        // everything made here finds its partners when it is created.
        scene->SetActive(true);
        buttons = w.world.CreateObject("MoveButtons");
        buttons->SetTag("PlayerController");
        player = w.world.CreateObject("Kyle");
        player->SetTag("Player");
        player->SetActive(false);
        player->SetLocalPosition({12.0f, -2.6f, 0.0f});
        player->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        playerS = player->AddComponent<PlayerControl>();
        // The limits are on but very wide, so the 30, -15 and 6 seen in the tests can only come
        // from the opening march.
        playerS->playerClamp = true;
        playerS->minPos = {-100.0f, 0.0f};
        playerS->maxPos = {100.0f, 0.0f};
        Dispatcher(player);
        player->SetActive(true);
        ripples = Child("RainRipples");
        tank = Child("Tank");
        // Player at 12, tank at 20 and camera at 25: three different places, so the camera's
        // position tells whom it follows.
        tank->SetLocalPosition({20.0f, 0.0f, 0.0f});
        camera = w.world.FindByPath("Main Camera");
        camera->SetLocalPosition({25.0f, 0.0f, -10.0f});
        follow = camera->AddComponent<Cam_Follow>();
        follow->minPos = {-8.0f, 0.0f, 0.0f};
        follow->maxPos = {8.0f, 0.0f, 0.0f};
        // Both ways of following start switched off. Whichever is on at the end of a test was
        // switched on by an actor.
        follow->SetEnabled(false);
        tankCam = camera->AddComponent<Cam_FollowTank>();
        tankCam->tankToFollow = tank;
        tankCam->SetEnabled(false);
        // Added to a character who is already on, so it comes after the buttons, the tank and both
        // camera components it may look for.
        opening = player->AddComponent<BattlefieldOpeningMove>();
        opening->rainRippleRight = ripples;
    }
    GameObject* player = nullptr;
    PlayerControl* playerS = nullptr;
    GameObject* buttons = nullptr;
    GameObject* ripples = nullptr;
    GameObject* tank = nullptr;
    GameObject* camera = nullptr;
    Cam_Follow* follow = nullptr;
    Cam_FollowTank* tankCam = nullptr;
    BattlefieldOpeningMove* opening = nullptr;

    // The enemy boy at x = 10, set up while switched off so his dispatcher finds its partners.
    EnemySoldierControl* Enemy(const std::string& name, std::vector<GameObject*>* events = nullptr) {
        GameObject* enemy = Child(name);
        enemy->SetActive(false);
        enemy->SetLocalPosition({10.0f, -2.6f, 0.0f});
        Dispatcher(enemy);
        enemy->AddComponent<Initiator_MoveTranslate>();
        enemy->AddComponent<SmartSave>();
        // One marker for event 0. It is handed out through `events` only when the caller wants to
        // check it.
        auto markers = Events(enemy, 1);
        if (events != nullptr) {
            *events = markers;
        }
        auto* control = enemy->AddComponent<EnemySoldierControl>();
        enemy->SetActive(true);
        return control;
    }
};

TEST_F(MarchTest, MarchHidesTheButtonsSpeaksAtEighteenSecondsWalksAtFortyThreeAndAHalf) {
    Start();
    opening->SceneStart();
    opening->OpeningMove();
    EXPECT_FALSE(buttons->activeSelf());
    // The right limit is moved out to 30 for the march, and MineExplosion() later narrows the
    // range to -15 to 6.
    EXPECT_FLOAT_EQ(playerS->maxPos.x, 30.0f);
    w.Seconds(17.9f);
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    CloseDialogue();
    // So far 17.9 + 0.2 + 4.5 = 22.6 s have passed, so this wait ends at 43.4 s and the next at
    // 43.6 s, on either side of the 43.5 s mark.
    w.Seconds(43.4f - 22.6f);
    EXPECT_FALSE(playerS->walkLeft);
    w.Seconds(0.2f);
    EXPECT_TRUE(playerS->walkLeft);

    // Ends the march while he is walking. The stop, the buttons, the limits and the change of
    // camera all have to happen within the call.
    opening->MineExplosion();
    EXPECT_TRUE(playerS->idle);
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FLOAT_EQ(playerS->minPos.x, -15.0f);
    EXPECT_FLOAT_EQ(playerS->maxPos.x, 6.0f);
    EXPECT_FALSE(ripples->activeSelf());
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(tankCam->enabled());
    EXPECT_FALSE(opening->enabled());
}

// Continued after the mine: no march call comes late, the character keeps his buttons, and the
// camera starts on him, whatever the enemy boy's restore did to it before.
TEST_F(MarchTest, ContinuedAfterTheMineTheCameraStartsOnThePlayerAndNothingOfTheMarchRuns) {
    auto* enemyS = Enemy("Enemy");
    GameObject* enemy = enemyS->gameObject();
    Record(CheckPoints::BFDEnemyGone);
    Record(CheckPoints::BFDMineExploded);
    Start();
    // Called both before and after the player's own restore, so that neither order may leave the
    // camera with the tank.
    enemyS->EnemySoldierIsGone();
    opening->MineHasExploded();
    enemyS->EnemySoldierIsGone();
    EXPECT_FALSE(tankCam->enabled());
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(enemy->activeSelf());
    // The restore moves him from x = 12 to 0 and keeps his height of -2.6.
    EXPECT_FLOAT_EQ(player->position().x, 0.0f);
    EXPECT_FLOAT_EQ(player->position().y, -2.6f);
    EXPECT_TRUE(buttons->activeSelf());
    // Two frames must be enough to bring the camera from 25 exactly onto him, without a visible
    // glide across the field.
    w.Frames(2);
    EXPECT_FLOAT_EQ(camera->position().x, 0.0f);

    playerS->WalkLeft();
    w.Seconds(1.0f);
    playerS->Idle();
    EXPECT_NEAR(camera->position().x, player->position().x, 0.3f);
    EXPECT_FALSE(playerS->walkLeft);
    // Goes past both the 18 s and the 43.5 s mark, so a call left over from the march would show
    // as a dialogue or a walk.
    w.Seconds(45.0f);
    EXPECT_FALSE(playerS->walkLeft);
    EXPECT_EQ(OpenDialogue(), "");
}

TEST_F(MarchTest, EnemyBoyHandsTheCameraToTheTankOnlyIfHeIsStillRunningAfterFiveSeconds) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "reaches a boundary" : "runs on");
        // The first pass records BFDEnemyGone and switches the tank camera on. Both are undone, or
        // the second pass would find them already set.
        game->checkPoints.clear();
        std::vector<GameObject*> events;
        auto* control = Enemy(removed ? "Enemy2" : "Enemy1", &events);
        GameObject* enemy = control->gameObject();
        tankCam->SetEnabled(false);
        Start();
        control->StartEnemySoldier();
        w.Seconds(2.0f);
        // From 10 to 6 in 2 s, which is 2 units a second to the left.
        EXPECT_NEAR(enemy->position().x, 6.0f, 0.1f);
        if (removed) {
            control->OnTriggerEnter2D(Tagged("Boundary", "BulletBoundary"));
            EXPECT_FALSE(enemy->activeSelf());
        }
        // 2.0 + 3.2 = 5.2 s, just past the five-second mark. If he was removed at 2 s, the
        // hand-over must not come any more.
        w.Seconds(3.2f);
        EXPECT_EQ(Recorded(CheckPoints::BFDEnemyGone), !removed);
        EXPECT_EQ(tankCam->enabled(), !removed);
        EXPECT_EQ(Fired(events[0]), !removed);
    }
}

// --- The chapter's end, the dog chew ----------------------------------------------------------

TEST_F(Battlefield01Test, ChapterEndsASecondAfterItsThreeCheckpointsAndNeverOnTwo) {
    GameObject* manager = Child("LevelManager2");
    auto* control = manager->AddComponent<Battlefield01Manager>();
    control->checkpointsToClear = {CheckPoints::BFDCigarPickedup, CheckPoints::BFDElectricityPickedup,
                                   CheckPoints::BFDJikyle2Done};
    Start();
    EXPECT_EQ(game->sceneToOpen, 10);
    Record(CheckPoints::BFDCigarPickedup);
    // The first and third of the list, so the one still missing is in the middle. Five seconds
    // with two out of three must not end the chapter.
    Record(CheckPoints::BFDJikyle2Done);
    w.Seconds(5.0f);
    EXPECT_FALSE(game->sceneIsChanging);
    Record(CheckPoints::BFDElectricityPickedup);
    // 0.9 s and then 0.2 s more lie on either side of the one-second delay, which counts from the
    // last checkpoint.
    w.Seconds(0.9f);
    EXPECT_FALSE(game->sceneIsChanging);
    w.Seconds(0.2f);
    EXPECT_TRUE(game->sceneIsChanging);
}

TEST_F(Battlefield01Test, DogChewHangsFiveSecondsFallsAndFiresEventZeroFourSecondsLater) {
    GameObject* jikyle = Child("Jikyle");
    GameObject* lex = Child("Lex");
    // Lex is mirrored, yet he is expected to move the same way as Jikyle, so the direction must
    // not follow the sign of the scale.
    lex->transform().localScale.x = -1.0f;
    GameObject* chew = Child("DogChew");
    auto* body = chew->AddComponent<Rigidbody2D>();
    Dispatcher(chew);
    auto events = Events(chew, 1);
    auto* control = chew->AddComponent<DogChewDropControl>();
    control->jikyle = jikyle;
    control->lex = lex;
    Start();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    w.Seconds(4.9f);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    // Both drift at 0.3 units a second while the chew hangs: 0.3 * 4.9 = 1.47.
    EXPECT_NEAR(jikyle->position().x, 0.3f * 4.9f, 0.05f);
    EXPECT_NEAR(lex->position().x, 0.3f * 4.9f, 0.05f);
    w.Seconds(0.2f);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    // 4.9 + 0.2 + 3.8 = 8.9 s, just short of the 5 + 4 = 9 s at which event 0 is due. The last 0.2
    // s reach 9.1.
    w.Seconds(3.8f);
    EXPECT_FALSE(Fired(events[0]));
    w.Seconds(0.2f);
    EXPECT_TRUE(Fired(events[0]));
}

}  // namespace
}  // namespace tw
