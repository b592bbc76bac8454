/*
 * Builds small forest scenes in code and checks how their actors react to taps, trigger entries,
 * elapsed time and recorded checkpoints. The tests add objects and components first, call Start,
 * then call the actors' methods directly and advance the headless world with w.Seconds or
 * w.Frames. The fixture's helpers attach the shared Initiator components, which the actor controls
 * work through. Outcomes are read back from active flags, body types, the inventory, the
 * checkpoint list and the open dialogue. Progress from an earlier visit is simulated by putting
 * checkpoint names into the game before Start or by calling a control's restore method.
 */
#include <gtest/gtest.h>

#include "actions/ActionScene.h"
#include "actions/Initiator_Audio.h"
#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ItemPickup.h"
#include "actions/Initiator_ItemUse.h"
#include "actions/Initiator_MoveTranslate.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/Initiator_Particles.h"
#include "actions/SmartUtilities.h"
#include "chapters/babyroom/ChapterScene.h"
#include "chapters/forest/AcornsControl.h"
#include "chapters/forest/AcornsControlHelper.h"
#include "chapters/forest/Deer2Control.h"
#include "chapters/forest/DeerControl.h"
#include "chapters/forest/FirstForestDialogue.h"
#include "chapters/forest/ForestManager.h"
#include "chapters/forest/HandGrenadeControl.h"
#include "chapters/forest/MatchControl.h"
#include "chapters/forest/MetalBarControl.h"
#include "chapters/forest/RocksControl.h"
#include "core/SmartSave.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SmartReply.h"

namespace tw {
namespace {

// Indices for Item(), which gives the inventory item. The wrong-item loops also use -1, which is
// never passed to Item() and stands for an empty selection.
constexpr int kAcorns = 4;
constexpr int kGrenade = 6;
constexpr int kTwigs = 13;
constexpr int kWetMatches = 17;
constexpr int kMetal = 14;

// Shared fixture for the forest actors. Its helpers add components but never call Start, so a test
// can go on wiring fields until it starts the scene itself.
class ForestTest : public test::ChapterScene {
protected:
    void SetUp() override {
        // The headless systems go into the world before the base fixture sets up, so anything the
        // base does there already runs with them in place.
        test::InstallHeadlessSystems(w);
        ChapterScene::SetUp();
    }
    // A dispatcher with every partner these actors use; the partners are added before Start.
    SmartUtilities* Dispatcher(GameObject* object) {
        auto* smart = object->AddComponent<SmartUtilities>();
        // The chained assignment switches on nine partners. playAudio is not among them, so an
        // object that needs sound sets it separately, as BuildRocks does.
        smart->dialogue = smart->itemUse = smart->itemPickup = smart->objectDeactivation =
            smart->eventCallBack = smart->particle = smart->cameraActions = smart->playAnimation =
                smart->moveTranslate = true;
        return smart;
    }
    // Event lists that switch off one marker each, so a test sees which events fired.
    std::vector<GameObject*> Events(GameObject* object, int count) {
        // List i switches off marker i, so the returned vector is indexed in the same order as
        // eventCallBacks. Markers are named after the owning object, which tells them apart when
        // several objects have events.
        auto* events = object->AddComponent<Initiator_EventCallBack>();
        std::vector<GameObject*> markers;
        for (int i = 0; i < count; ++i) {
            GameObject* marker = Child(object->name() + "Event" + std::to_string(i));
            ActionList list;
            // The type is null because SetActive is an operation on the object itself, found with
            // FindObjectOp. A call on a component names that component's type and takes the
            // operation from it, as the restore events further down do.
            list.calls.push_back(
                {ObjectHandle(marker), nullptr, TypeRegistry::Instance().FindObjectOp("SetActive"), {false}});
            events->eventCallBacks.push_back(list);
            markers.push_back(marker);
        }
        return markers;
    }
    // Each entry pairs an accepted item with the checkpoint that goes with its use. The particle
    // system sits on an object of its own, so the user object needs none.
    void Uses(GameObject* object, std::vector<ItemsToUse> entries) {
        auto* use = object->AddComponent<Initiator_ItemUse>();
        use->itemUseParticles = Child("Burst")->AddComponent<ParticleSystem>();
        use->itemsToBeUsed = std::move(entries);
    }
    // The objects in vanish are the ones that disappear on pickup. That may be the object itself,
    // as with the matchbox, or others, as with the acorns lying in their area.
    void Pickup(GameObject* object, int item, CheckPoints checkpoint, std::vector<GameObject*> vanish) {
        auto* pickup = object->AddComponent<Initiator_ItemPickup>();
        pickup->itemToPickup = Item(item);
        pickup->checkpointToSave = checkpoint;
        pickup->objToDisappear = std::move(vanish);
    }
    BoxCollider2D* TapArea(GameObject* object) {
        auto* tap = object->AddComponent<BoxCollider2D>();
        tap->SetTapArea(true);
        return tap;
    }
    // Selection goes by item name, separately from possession. The item is added only when it is
    // not held, so selecting it again makes no duplicate, while an item already spent is handed
    // back for another try.
    void Select(int index) {
        if (!inventory->Holds(Item(index))) {
            inventory->AddItem(Item(index));
        }
        game->selectedItemName = Item(index)->itemName;
    }
    bool Holds(int index) const { return inventory->Holds(Item(index)); }
    // A marker starts active and its event switches it off, so inactive means fired. To watch for
    // a second firing, a test must switch the marker on again first.
    static bool Fired(GameObject* marker) { return !marker->activeSelf(); }
    // The second deer with the grenade caught in its antlers, `grenadeAt` from its origin.
    GameObject* StagWithGrenade(Vec3 deerAt, Vec2 grenadeAt) {
        GameObject* deer = Child("Deer2");
        deer->SetLocalPosition(deerAt);
        // The negative x scale mirrors the children too: a grenade at local x -1 hangs 1 unit to
        // the right of the deer's origin in the world.
        deer->transform().localScale = {-1, 1};
        deer->AddComponent<Animator>()->SetController(
            Controller("animations/chapters/forest/stag.controller.json"));
        Dispatcher(deer);
        deer->AddComponent<Initiator_MoveTranslate>();
        deer->AddComponent<SmartSave>();
        GameObject* grenade = w.world.CreateObject("HandGrenade", deer);
        grenade->SetLocalPosition({grenadeAt.x, grenadeAt.y, 0});
        // While it hangs on the deer the grenade is kinematic and both its colliders are off, so
        // it neither falls nor takes taps. The drop has to reverse all three, and the tests check
        // each of them.
        grenade->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        grenade->AddComponent<CircleCollider2D>()->SetEnabled(false);
        BoxCollider2D* tap = TapArea(grenade);
        tap->SetIsTrigger(true);
        tap->SetEnabled(false);
        Dispatcher(grenade);
        Pickup(grenade, kGrenade, CheckPoints::FSTGrenadePickedup, {grenade});
        grenade->AddComponent<HandGrenadeControl>();
        // The tests fetch the grenade back through this field, so it must be set before the deer
        // is returned.
        deer->AddComponent<Deer2Control>()->handGrenade = grenade;
        return deer;
    }
};

// The forest's manager by what is recorded before the scene starts: the deer comes once the first
// four entries are in, at once if they already are, and never when its return was recorded.
struct DeerCueCase {
    const char* name;
    size_t atStart;        // how many of the gate's entries are recorded before the scene starts
    bool returnedAlready;  // entry 5 recorded before the scene starts
    bool deerAtOnce;
};

class DeerCueTest : public ForestTest, public ::testing::WithParamInterface<DeerCueCase> {};

// Each case records the first atStart entries before Start and, if the gate is still open, the
// rest afterwards. The deer and the event marker are checked together, since the cue must switch
// on the one and fire the other.
TEST_P(DeerCueTest, SendsTheSecondDeerOnceTheGatheringIsDone) {
    const DeerCueCase& c = GetParam();
    const std::vector<CheckPoints> gate = {CheckPoints::FSTWoodSticksPickedup,
                                           CheckPoints::FSTDryLeavesPickedup, CheckPoints::FSTAcornsPickedup,
                                           CheckPoints::FSTMatchBoxPickedup};
    GameObject* deer = Child("Deer2");
    deer->SetActive(false);
    GameObject* manager = Child("LevelManager");
    Dispatcher(manager);
    manager->AddComponent<Initiator_ObjectDeactivation>()->go = {deer};
    GameObject* sent = Events(manager, 1)[0];
    auto* forest = manager->AddComponent<ForestManager>();
    // The order matters: entries 0 to 3 are the gathering gate, 4 is the metal bar and 5 is the
    // grenade drop that marks the deer's return. The manager goes by position in this list.
    forest->checkpointsToClear = gate;
    forest->checkpointsToClear.push_back(CheckPoints::FSTMetalBarPickedup);
    forest->checkpointsToClear.push_back(CheckPoints::FSTGrenadeDropped);
    // These names go straight into the list before Start, so the scene finds them as existing
    // progress. Later ones go through RecordCheckPoint, as they would during play.
    for (size_t i = 0; i < c.atStart; ++i) {
        game->checkPoints.push_back(CheckPointName(gate[i]));
    }
    if (c.returnedAlready) {
        game->checkPoints.push_back("FSTGrenadeDropped");
    }
    Start();
    EXPECT_EQ(game->sceneToOpen, 7);
    EXPECT_EQ(deer->activeSelf(), c.deerAtOnce);
    EXPECT_EQ(Fired(sent), c.deerAtOnce);
    if (c.atStart < gate.size()) {
        // Records everything but the last gate entry. From 0 that is entries 0, 1 and 2; from 3
        // the loop body does not run at all. Either way exactly one entry is missing afterwards.
        for (size_t i = c.atStart; i + 1 < gate.size(); ++i) {
            game->RecordCheckPoint(gate[i]);
        }
        // Several frames pass with three of the four entries in, so a manager that sent the deer
        // too early would be caught here.
        w.Frames(3);
        EXPECT_FALSE(deer->activeSelf());
        game->RecordCheckPoint(gate.back());
        w.Frames(2);
        EXPECT_TRUE(deer->activeSelf());
        EXPECT_TRUE(Fired(sent));
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, DeerCueTest,
                         ::testing::Values(DeerCueCase{"NothingYet", 0, false, false},
                                           DeerCueCase{"ThreeOfFour", 3, false, false},
                                           DeerCueCase{"AllFourDeerNotBack", 4, false, true},
                                           DeerCueCase{"DeerAlreadyBack", 4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene that gives the manager too few entries is refused at load, naming the field.
TEST_F(ForestTest, ForestManager_WithoutTheDeersReturnEntry_IsAContentError) {
    auto* forest = Child("LevelManager")->AddComponent<ForestManager>();
    // Four entries fill the gate but leave no index 5, the one that records the deer's return.
    forest->checkpointsToClear = {CheckPoints::FSTWoodSticksPickedup, CheckPoints::FSTDryLeavesPickedup,
                                  CheckPoints::FSTAcornsPickedup, CheckPoints::FSTMatchBoxPickedup};
    // The exception is caught by hand because its text matters too: the message must name the
    // field so that the faulty scene data can be found.
    try {
        Start();
        FAIL() << "no content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("ForestManager.checkpointsToClear"), std::string::npos)
            << e.what();
    }
}

class OpeningTest : public ForestTest, public ::testing::WithParamInterface<bool> {};

// The same scene runs with and without the checkpoint. When it is recorded, the restore event
// calls FirstForestDialogueHasTakenPlace, which switches the object off, so the delayed line is
// never spoken.
TEST_P(OpeningTest, SpeaksOneSecondInUnlessAlreadyHeard) {
    const bool heard = GetParam();
    GameObject* opening = Child("Opening");
    Dispatcher(opening);
    opening->AddComponent<FirstForestDialogue>();
    auto* save = opening->AddComponent<SmartSave>();
    SmartSave::TriggerEvents restore;
    restore.triggerCheckpoint = CheckPoints::FirstDialogueDone;
    restore.EventToTrigger.calls.push_back(
        {ObjectHandle(opening),
         opening->GetComponent<FirstForestDialogue>()->type(),
         opening->GetComponent<FirstForestDialogue>()->type()->FindOp("FirstForestDialogueHasTakenPlace"),
         {}});
    save->triggerEvents.push_back(restore);
    if (heard) {
        // Must be in place before Start, because the restore has to take effect ahead of the
        // one-second delay.
        game->checkPoints.push_back("FirstDialogueDone");
    }
    Start();
    // The two steps bracket the delay: 0.9 s is just short of one second, and 0.2 s more makes 1.1
    // s, just past it.
    w.Seconds(0.9f);
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), heard ? "" : "Dialogue 0");
    EXPECT_EQ(opening->activeSelf(), !heard);
}

INSTANTIATE_TEST_SUITE_P(Visits, OpeningTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Continued" : "FirstVisit"; });

// The birds fly and the acorns fall for the player's first step into the area only: a later entry
// would switch acorns already taken back on.
TEST_F(ForestTest, Acorns_FallForThePlayersFirstEntryOnly_AndAreTakenOnlyAfterIt) {
    GameObject* birdsParent = Child("Birds");
    std::vector<GameObject*> birds;
    const Vec3 perches[] = {{4.7f, 2.3f, 0}, {5.9f, 3.4f, 0}, {7.4f, 3.1f, 0}, {8.4f, 2.2f, 0}};
    for (const Vec3& at : perches) {
        GameObject* bird = w.world.CreateObject("Bird", birdsParent);
        bird->SetLocalPosition(at);
        bird->AddComponent<Animator>()->SetController(
            Controller("animations/chapters/forest/bird.controller.json"));
        birds.push_back(bird);
    }
    GameObject* area = Child("Acorns");
    std::vector<GameObject*> acorns;
    for (int i = 0; i < 2; ++i) {
        GameObject* acorn = w.world.CreateObject("Acorn", area);
        acorn->AddComponent<SpriteRenderer>();
        acorn->AddComponent<Rigidbody2D>();
        acorns.push_back(acorn);
    }
    Dispatcher(area);
    // The pickup sits on the area, while the objects it makes vanish are the acorns inside it.
    Pickup(area, kAcorns, CheckPoints::FSTAcornsPickedup, acorns);
    GameObject* tookOff = Events(area, 1)[0];
    auto* helper = area->AddComponent<AcornsControlHelper>();
    helper->birds = birds;
    helper->acorns = acorns;
    auto* control = area->AddComponent<AcornsControl>();
    GameObject* player = Tagged("Kyle", "Player");
    GameObject* deer = Tagged("Deer1", "Untagged");
    Start();
    for (GameObject* o : birds) {
        EXPECT_FALSE(o->activeSelf());
    }
    for (GameObject* acorn : acorns) {
        EXPECT_FALSE(acorn->activeSelf());
        EXPECT_EQ(acorn->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    }
    // The flight target is worked out at Start from the last bird's perch: 2.2 + 10 = 12.2.
    EXPECT_FLOAT_EQ(helper->endPos.y, perches[3].y + 10.0f);

    // Neither call may have an effect yet: the acorns have not fallen, and the deer does not carry
    // the Player tag.
    control->PickupTheItem();
    control->OnTriggerEnter2D(deer);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::FSTAcornsPickedup));
    EXPECT_FALSE(acorns[0]->activeSelf());

    control->OnTriggerEnter2D(player);
    EXPECT_TRUE(Fired(tookOff));
    for (GameObject* o : birds) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_TRUE(o->GetComponent<Animator>()->GetBool("flyAway"));
    }
    for (GameObject* acorn : acorns) {
        EXPECT_TRUE(acorn->activeSelf());
        EXPECT_EQ(acorn->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    }
    w.Seconds(1.0f);
    // Birds 0 and 3 rise to the right of bird 3's perch, 1 and 2 to its left, slowly at first.
    EXPECT_GT(birds[0]->localPosition().y, perches[0].y);
    // The target height of 12.2 is 9.9 above bird 0's perch at 2.3, so a rise of under 5 after one
    // second shows that it is still near the start of its climb.
    EXPECT_LT(birds[0]->localPosition().y, perches[0].y + 5.0f);
    EXPECT_GT(birds[0]->localPosition().x, perches[0].x);
    EXPECT_LT(birds[2]->localPosition().x, perches[2].x);

    // Two calls in a row stand for a double tap while the first pickup is still running.
    control->PickupTheItem();
    control->PickupTheItem();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FSTAcornsPickedup));
    EXPECT_TRUE(Holds(kAcorns));
    // The acorns are given time to disappear before the player enters again; otherwise the next
    // check could not tell a second fall from an unfinished pickup.
    w.Seconds(1.2f);
    EXPECT_FALSE(acorns[0]->activeSelf());
    control->OnTriggerEnter2D(player);
    w.Frames(2);
    EXPECT_FALSE(acorns[0]->activeSelf());
    // About 5.2 s have passed since the first entry by now (1.0 + 1.2 + 3.0), and the birds must
    // have switched themselves off.
    w.Seconds(3.0f);
    for (GameObject* o : birds) {
        EXPECT_FALSE(o->activeSelf());
    }
}

TEST_F(ForestTest, Matchbox_IsTradedForTheAcornsOnly_Once) {
    GameObject* matchbox = Child("Matchbox");
    Dispatcher(matchbox);
    // Using the acorns carries SelectCheckpoint. The checkpoint asserted below,
    // FSTMatchBoxPickedup, belongs to the pickup instead.
    Uses(matchbox, {{Item(kAcorns), CheckPoints::SelectCheckpoint}});
    Pickup(matchbox, kWetMatches, CheckPoints::FSTMatchBoxPickedup, {matchbox});
    GameObject* deerBolts = Events(matchbox, 1)[0];
    matchbox->AddComponent<SmartReply>()->lines = {3};
    auto* control = matchbox->AddComponent<MatchControl>();
    Start();
    // The acorns are held but not selected during the wrong tries, which shows that the trade
    // depends on the selection and not on possession.
    inventory->AddItem(Item(kAcorns));

    for (int wrong : {-1, kGrenade, kTwigs}) {
        SCOPED_TRACE(wrong);
        game->selectedItemName = wrong >= 0 ? Item(wrong)->itemName : std::string();
        control->PickupMatchbox();
        EXPECT_FALSE(game->HasCheckPoint(CheckPoints::FSTMatchBoxPickedup));
        EXPECT_FALSE(Fired(deerBolts));
        EXPECT_EQ(OpenDialogue(), "Dialogue 3");  // the deer won't budge
        // Closed on each pass, so the next pass sees a line opened by its own tap and not one left
        // over.
        CloseDialogue();
    }
    Select(kAcorns);
    control->PickupMatchbox();
    EXPECT_FALSE(Holds(kAcorns));
    EXPECT_TRUE(Holds(kWetMatches));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FSTMatchBoxPickedup));
    EXPECT_TRUE(Fired(deerBolts));
    EXPECT_EQ(OpenDialogue(), "Dialogue 2");
    CloseDialogue();

    // The trade took the acorns, so Select puts them back. If the matchbox traded again they would
    // be gone; they stay and no line is spoken.
    Select(kAcorns);
    control->PickupMatchbox();
    EXPECT_TRUE(Holds(kAcorns));
    EXPECT_EQ(OpenDialogue(), "");
}

TEST_F(ForestTest, FirstDeer_BoltsLeftAndIsGoneEightSecondsLater) {
    GameObject* deer = Child("Deer1");
    deer->SetLocalPosition({3.3f, -2.7f, 0});
    auto* anim = deer->AddComponent<Animator>();
    anim->SetController(Controller("animations/chapters/forest/doe.controller.json"));
    Dispatcher(deer);
    deer->AddComponent<Initiator_MoveTranslate>();
    auto* control = deer->AddComponent<DeerControl>();
    Start();
    control->StartRunning();
    EXPECT_TRUE(anim->GetBool("deerRun"));
    w.Seconds(1.0f);
    // One second of running moves the deer left by kRunSpeed units. The tolerance leaves room for
    // stepping in whole frames.
    EXPECT_NEAR(deer->position().x, 3.3f - DeerControl::kRunSpeed, 0.15f);
    // Brackets the eight seconds: the deer is still there at 1.0 + 6.8 = 7.8 s and gone at 8.2 s.
    w.Seconds(6.8f);
    EXPECT_TRUE(deer->activeSelf());
    w.Seconds(0.4f);
    EXPECT_FALSE(deer->activeSelf());
}

TEST_F(ForestTest, SecondDeer_LetsTheGrenadeGoWhereItIsEightSecondsIn) {
    // The numbers give the drop point: 32 units from x -31.5 puts the deer at 0.5, and the
    // mirrored offset of +1 puts the grenade at 1.5.
    GameObject* deer = StagWithGrenade({-31.5f, -2.7f, 0}, {-1.0f, 2.55f});
    GameObject* grenade = deer->GetComponent<Deer2Control>()->handGrenade;
    // The deer is off when the scene starts and is switched on afterwards, the state in which the
    // manager's cue finds it.
    deer->SetActive(false);
    Start();
    deer->SetActive(true);
    deer->GetComponent<Deer2Control>()->ReturnToScene();
    EXPECT_TRUE(deer->GetComponent<Animator>()->GetBool("deerRun"));
    // Just before the drop at eight seconds the grenade must still be a child of the deer; 0.2 s
    // later, at 8.1 s, it must be loose.
    w.Seconds(7.9f);
    EXPECT_EQ(grenade->parent(), deer);
    EXPECT_FALSE(grenade->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::FSTGrenadeDropped));

    w.Seconds(0.2f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FSTGrenadeDropped));
    EXPECT_EQ(grenade->parent(), nullptr);
    // Dropped at the antlers: 32 units along, the grenade's offset mirrored with the deer.
    EXPECT_NEAR(grenade->position().x, -31.5f + 32.0f + 1.0f, 0.1f);
    EXPECT_EQ(grenade->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(grenade->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_TRUE(grenade->GetComponent<BoxCollider2D>()->enabled());

    // At about 15.1 s the deer has switched itself off. The grenade stays active because it no
    // longer has the deer as its parent.
    w.Seconds(7.0f);
    EXPECT_FALSE(deer->activeSelf());
    EXPECT_TRUE(grenade->activeInHierarchy());
}

// Continued after the drop, the grenade lies where it belongs even though its deer is off at load
// and was last anywhere: the restore runs from an object that is on.
class RestoredGrenadeTest : public ForestTest, public ::testing::WithParamInterface<Vec3> {};

TEST_P(RestoredGrenadeTest, LiesAtItsPlaceWhereverTheDeerWas) {
    const Vec3 deerAt = GetParam();
    GameObject* deer = StagWithGrenade(deerAt, {-1.0f, 2.55f});
    GameObject* grenade = deer->GetComponent<Deer2Control>()->handGrenade;
    deer->SetActive(false);
    // The restore event sits on an active object of its own, since the deer is off at load and the
    // grenade is inactive along with it.
    GameObject* restores = Child("Deer2Restores");
    auto* save = restores->AddComponent<SmartSave>();
    SmartSave::TriggerEvents dropped;
    dropped.triggerCheckpoint = CheckPoints::FSTGrenadeDropped;
    // The type comes from the registry by its C++ type, and the event is aimed at the grenade, so
    // the call reaches an object that is inactive at that moment.
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(HandGrenadeControl)));
    dropped.EventToTrigger.calls.push_back(
        {ObjectHandle(grenade), type, type->FindOp("GrenadeIsDropped"), {}});
    save->triggerEvents.push_back(dropped);
    game->checkPoints.push_back("FSTGrenadeDropped");
    Start();
    EXPECT_FALSE(deer->activeSelf());
    // Detaching is what makes the grenade active again: its own flag was never cleared, only its
    // parent's.
    EXPECT_EQ(grenade->parent(), nullptr);
    EXPECT_TRUE(grenade->activeInHierarchy());
    // The position is in world space and must come out the same for both deer places. No time is
    // stepped after Start before this check, hence the tight tolerance.
    EXPECT_NEAR(grenade->position().x, HandGrenadeControl::kRestoredPosition.x, 1e-4f);
    EXPECT_NEAR(grenade->position().y, HandGrenadeControl::kRestoredPosition.y, 1e-4f);
    EXPECT_NEAR(grenade->position().z, HandGrenadeControl::kRestoredPosition.z, 1e-4f);
    EXPECT_EQ(grenade->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(grenade->GetComponent<BoxCollider2D>()->enabled());

    auto* control = grenade->GetComponent<HandGrenadeControl>();
    control->PickupHandGrenade();
    control->PickupHandGrenade();
    EXPECT_TRUE(Holds(kGrenade));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FSTGrenadePickedup));
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    // After the one line is closed nothing may follow, which shows that the second pickup call did
    // not add another dialogue.
    CloseDialogue();
    EXPECT_EQ(OpenDialogue(), "");
}

INSTANTIATE_TEST_SUITE_P(DeerPlaces, RestoredGrenadeTest,
                         ::testing::Values(Vec3{-31.5f, -2.7f, 0}, Vec3{9.0f, 1.0f, 0}));

// Rocks with nine pieces, two effects and the bar behind them. The pointers stay null until
// BuildRocks runs, which must come before Start and before the other helpers.
class RocksTest : public ForestTest {
protected:
    void BuildRocks() {
        rocks = Child("Rocks");
        tap = TapArea(rocks);
        Dispatcher(rocks);
        Uses(rocks, {{Item(kGrenade), CheckPoints::FSTRockExploded}});
        std::vector<GameObject*> pieces;
        for (int i = 0; i < 9; ++i) {
            pieces.push_back(Child("Piece" + std::to_string(i)));
            // Pieces 0 to 2 and 6 to 8 start on and 3 to 5 off. The blast flips all nine, so the
            // starting pattern decides what counts as broken.
            pieces.back()->SetActive(i < 3 || i > 5);
        }
        rocks->AddComponent<Initiator_ObjectDeactivation>()->go = pieces;
        std::vector<GameObject*> effects;
        for (const char* name : {"Dust", "Debris"}) {
            effects.push_back(Child(name));
            // The effects are inactive and do not play by themselves, so an active effect object
            // later on shows that the blast switched it on.
            effects.back()->AddComponent<ParticleSystem>()->playOnAwake = false;
            effects.back()->SetActive(false);
        }
        rocks->AddComponent<Initiator_Particles>()->particle = effects;
        rocks->GetComponent<SmartUtilities>()->playAudio = true;
        rocks->AddComponent<Initiator_Audio>()->systemAudioClips = {
            w.world.resources().Load<AudioClip>("audio/sfx/rocks_explode.ogg")};
        bar = Child("MetalBar");
        // A kinematic bar hangs in place, so BarFalls reads false until the blast makes the body
        // dynamic.
        bar->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        control = rocks->AddComponent<RocksControl>();
        control->metalBar = bar;
    }
    // Objects 0, 1, 2, 6, 7, 8 intact, 3, 4, 5 broken.
    void ExpectBroken(bool broken) {
        auto& go = rocks->GetComponent<Initiator_ObjectDeactivation>()->go;
        for (int i = 0; i < 9; ++i) {
            const bool brokenPiece = i >= 3 && i <= 5;
            // One comparison covers both states. With broken true, object 4 must be on and object
            // 7 off; with broken false it is the other way round.
            EXPECT_EQ(go[static_cast<size_t>(i)]->activeSelf(), brokenPiece == broken) << "object " << i;
        }
    }
    bool BarFalls() const { return bar->GetComponent<Rigidbody2D>()->bodyType() == RigidbodyType2D::Dynamic; }

    GameObject* rocks = nullptr;
    GameObject* bar = nullptr;
    BoxCollider2D* tap = nullptr;
    RocksControl* control = nullptr;
};

// Follows the blast on its own clock: the pieces flip at once, the bar is still held at 0.6 s and
// falls by 0.8 s, and hasExploded is false at 5.1 s and true at 5.3 s.
TEST_F(RocksTest, TakeTheGrenadeOnlyOnce_AndBreakInTheirOrder) {
    BuildRocks();
    Start();
    for (int wrong : {-1, kTwigs, kMetal}) {
        SCOPED_TRACE(wrong);
        game->selectedItemName = wrong >= 0 ? Item(wrong)->itemName : std::string();
        control->UseGrenadeItem();
        EXPECT_FALSE(control->pickedup);
        // A refused item must leave the tap area on, or the rocks could not be tapped again with
        // the right one.
        EXPECT_TRUE(tap->tapArea());
    }
    ExpectBroken(false);

    Select(kGrenade);
    control->UseGrenadeItem();
    EXPECT_FALSE(Holds(kGrenade));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FSTRockExploded));
    EXPECT_FALSE(tap->tapArea());
    ExpectBroken(true);
    EXPECT_TRUE(rocks->GetComponent<Initiator_Particles>()->particle[0]->activeSelf());
    w.Seconds(0.6f);
    EXPECT_FALSE(BarFalls());
    // A second grenade during the blast is not taken.
    Select(kGrenade);
    control->UseGrenadeItem();
    w.Seconds(0.2f);
    EXPECT_TRUE(BarFalls());
    w.Seconds(4.3f);
    EXPECT_FALSE(control->hasExploded);
    w.Seconds(0.2f);
    EXPECT_TRUE(control->hasExploded);
    EXPECT_FALSE(control->enabled());
    control->UseGrenadeItem();
    // This is the grenade handed out 0.6 s into the blast. Still holding it shows that neither the
    // tap during the blast nor the one after it, with the control disabled, used it up.
    EXPECT_TRUE(Holds(kGrenade));
}

TEST_F(RocksTest, RestoredAfterTheBlast_LieBrokenAndTakeNothing) {
    BuildRocks();
    Start();
    // The restore goes straight to the final state, so the broken pieces, the closed tap area and
    // the disabled control are checked without advancing time.
    control->RockHasExploded();
    ExpectBroken(true);
    EXPECT_FALSE(tap->tapArea());
    EXPECT_FALSE(control->enabled());
    Select(kGrenade);
    control->UseGrenadeItem();
    EXPECT_TRUE(Holds(kGrenade));
}

class MetalBarTest : public ForestTest, public ::testing::WithParamInterface<bool> {};

// Both runs let the bar fall first and then part: one takes it by tapping, the other calls the
// restore method. The event that opens the way is needed in both, since a continued game never
// repeats the tap.
TEST_P(MetalBarTest, FallsAfterTheBlast_IsTakenOnce_AndItsRestoreOpensTheWay) {
    const bool restored = GetParam();
    GameObject* bar = Child("MetalBar");
    bar->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Dispatcher(bar);
    Pickup(bar, kMetal, CheckPoints::FSTMetalBarPickedup, {bar});
    GameObject* wayOpens = Events(bar, 1)[0];
    auto* control = bar->AddComponent<MetalBarControl>();
    Start();
    control->RockHasExploded();
    EXPECT_EQ(bar->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    if (restored) {
        // The restore switches the bar off and fires the event without going through the pickup.
        control->MetalBarIsPickedup();
        EXPECT_FALSE(bar->activeSelf());
    } else {
        control->PickupMetalBar();
        // Switches the marker back on after the first tap, so that a second firing would show by
        // turning it off again.
        wayOpens->SetActive(true);
        control->PickupMetalBar();
        EXPECT_TRUE(Holds(kMetal));
        EXPECT_TRUE(game->HasCheckPoint(CheckPoints::FSTMetalBarPickedup));
        EXPECT_TRUE(wayOpens->activeSelf());  // the second tap fired nothing
        wayOpens->SetActive(false);
    }
    EXPECT_TRUE(Fired(wayOpens));
}

INSTANTIATE_TEST_SUITE_P(Visits, MetalBarTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Restored" : "Played"; });

}  // namespace
}  // namespace tw
