/*
 * Plays through the fire pit, canteen, brigade text, tank and chapter ending by building their
 * objects in code and stepping game time. Components are added and configured before Start();
 * after it the tests call the controls directly, as taps or checkpoint triggers would. A control
 * passes its work to the initiators on the same object through SmartUtilities, and the results are
 * read back from the inventory, the recorded checkpoints, the open dialogue, the particle systems
 * and the event counters. Delays are tested from both sides: one check shortly before the moment
 * and one shortly after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actions/ActionScene.h"
#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ItemPickup.h"
#include "actions/Initiator_ItemUse.h"
#include "actions/Initiator_MoveTranslate.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/Initiator_SpriteLerp.h"
#include "actions/SmartUtilities.h"
#include "chapters/advance/AdvanceManager.h"
#include "chapters/advance/BrigadeTextControl.h"
#include "chapters/advance/CanteenControl.h"
#include "chapters/advance/FireControl.h"
#include "chapters/advance/ForestTankControl.h"
#include "chapters/babyroom/ChapterScene.h"
#include "core/SmartSave.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SmartReply.h"

namespace tw {

// Counts the calls of its operation: how often a configured event fired.
class EventCounter : public Component {
public:
    int count = 0;
    void Count() { ++count; }
};

// Registering the operation lets the type registry find it by name, which is how Events() binds it
// into an action list.
TW_REGISTER_COMPONENT(EventCounter) {
    t.Op("Count", &EventCounter::Count);
}

namespace {

// Indexes for Item(), which gives the inventory item that the pickups, uses and tests share.
constexpr int kWater = 2;
constexpr int kDryLeaves = 5;
constexpr int kDriedMatches = 12;
constexpr int kTwigs = 13;
constexpr int kWetMatches = 17;

class AdvanceTest : public test::ChapterScene {
protected:
    void SetUp() override {
        test::InstallHeadlessSystems(w);
        ChapterScene::SetUp();
    }
    // Switches on the kinds of action the controls here ask for. The matching initiator components
    // are added separately by whoever builds the object.
    SmartUtilities* Dispatcher(GameObject* object) {
        auto* smart = object->AddComponent<SmartUtilities>();
        smart->dialogue = smart->itemUse = smart->itemPickup = smart->objectDeactivation =
            smart->eventCallBack = smart->spriteLerp = smart->moveTranslate = true;
        return smart;
    }
    // Event lists that each count their firings.
    std::vector<EventCounter*> Events(GameObject* object, int count) {
        // Counter i belongs to event i, so a test reads events[3]->count to see how often event 3
        // fired. The counters sit on child objects of their own, apart from the object under test.
        auto* events = object->AddComponent<Initiator_EventCallBack>();
        std::vector<EventCounter*> counters;
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(EventCounter)));
        for (int i = 0; i < count; ++i) {
            auto* counter = Child(object->name() + "Event" + std::to_string(i))->AddComponent<EventCounter>();
            ActionList list;
            // The call names its target by object handle and component type, then the operation to
            // run. The empty braces are its arguments, since Count() takes none.
            list.calls.push_back({ObjectHandle(counter->gameObject()), type, type->FindOp("Count"), {}});
            events->eventCallBacks.push_back(list);
            counters.push_back(counter);
        }
        return counters;
    }
    SpriteRenderer* FadedPart(const std::string& name, GameObject* parent) {
        auto* sr = w.world.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
        // Starts invisible, so an alpha of 1 later on can only come from a fade that ran.
        sr->SetAlpha(0.0f);
        return sr;
    }
    ParticleSystem* Effect(const std::string& name) {
        auto* effect = Child(name)->AddComponent<ParticleSystem>();
        // Without this an effect could be emitting from the start, and isEmitting() would not
        // prove that the control had switched it on.
        effect->playOnAwake = false;
        return effect;
    }
    // The fire pit with its four fading parts, its effects, its uses and its own pickup.
    void BuildPit() {
        // Must run before Start(), like the other set-up. The order in which parts and events are
        // added matters, because the control and the tests address them by index.
        pit = Child("FirePit");
        tap = pit->AddComponent<BoxCollider2D>();
        tap->SetTapArea(true);
        Dispatcher(pit);
        auto* use = pit->AddComponent<Initiator_ItemUse>();
        use->itemUseParticles = Effect("Burst");
        // The leaves and twigs record a checkpoint of their own when used. For the wet matches the
        // checkpoint the tests look for is the pickup's ADVDryMatchesObtained, set below.
        use->itemsToBeUsed = {{Item(kDryLeaves), CheckPoints::ADVDryLeavesUsed},
                              {Item(kTwigs), CheckPoints::ADVWoodSticksUsed},
                              {Item(kWetMatches), CheckPoints::SelectCheckpoint}};
        auto* pickup = pit->AddComponent<Initiator_ItemPickup>();
        // The pit gives the dried matches but is not itself the thing picked up. It has to stay
        // active afterwards, because the rain, smoke and fading fire still run on it.
        pickup->pickupType = PType::KeepActive;
        pickup->itemToPickup = Item(kDriedMatches);
        pickup->checkpointToSave = CheckPoints::ADVDryMatchesObtained;
        pickup->dontDestroyAfterSave = true;
        auto* lerp = pit->AddComponent<Initiator_SpriteLerp>();
        // Fixes the indexes used below: parts[0] is the leaves, parts[1] the twigs, parts[2] the
        // matches and parts[3] the glow.
        for (const char* name : {"Leaves", "Twigs", "Matches", "Glow"}) {
            parts.push_back(FadedPart(name, pit));
            ObjectsToLerp entry;
            entry.obj = parts.back()->gameObject();
            lerp->objectsToLerp.push_back(entry);
        }
        // Event 0 fires when the canteen is ready, event 1 when the rain begins, event 2 asks for
        // the rain sound in a restored scene and event 3 fires when the fire catches.
        events = Events(pit, 4);
        pit->AddComponent<SmartSave>();
        fire = pit->AddComponent<FireControl>();
        fire->pRain = Effect("Rain");
        fire->pSmoke = Effect("Smoke");
        fire->pFire = Effect("Fire");
        fire->pRainHittingGround = Effect("RainSplash");
    }
    // Does what a player does: owns the item, selects it and taps the pit. The selection is by
    // item name, so the name has to be set before the sequence reads it.
    void Use(int item) {
        inventory->AddItem(Item(item));
        game->selectedItemName = Item(item)->itemName;
        fire->FirePitSequence();
    }
    bool Holds(int index) const { return inventory->Holds(Item(index)); }
    // Counts entries rather than testing for presence, so a checkpoint recorded twice shows up as
    // 2 and fails.
    int Recorded(const std::string& name) const {
        return static_cast<int>(std::count(game->checkPoints.begin(), game->checkPoints.end(), name));
    }

    GameObject* pit = nullptr;
    BoxCollider2D* tap = nullptr;
    FireControl* fire = nullptr;
    std::vector<SpriteRenderer*> parts;
    std::vector<EventCounter*> events;
};

// One order of filling the pit: the item used first, the one used second, and the checkpoint the
// first must record by itself.
struct OrderCase {
    const char* name;
    int first;
    int second;
    const char* firstCheckpoint;
};

class FireOrderTest : public AdvanceTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FireOrderTest, LeavesAndTwigsInEitherOrderLightTheFireOnce) {
    const OrderCase& c = GetParam();
    BuildPit();
    Start();
    Use(c.first);
    EXPECT_FALSE(Holds(c.first));
    EXPECT_EQ(Recorded(c.firstCheckpoint), 1);
    // One ingredient is not enough: the item is taken and recorded, but nothing burns and no
    // dialogue opens.
    EXPECT_FALSE(fire->pFire->isEmitting());
    EXPECT_EQ(OpenDialogue(), "");
    // Long enough for the part's fade-in to finish, so its alpha can be compared with a full 1.
    w.Seconds(1.3f);
    // The part that fades in must match the item: leaves show parts[0], twigs show parts[1].
    EXPECT_FLOAT_EQ(parts[c.first == kDryLeaves ? 0 : 1]->color().a, 1.0f);

    Use(c.second);
    EXPECT_TRUE(fire->dryLeavesOn);
    EXPECT_TRUE(fire->woodSticksOn);
    EXPECT_TRUE(fire->pFire->isEmitting());
    // Exactly one entry each, so the second use must not record the first ingredient again.
    EXPECT_EQ(Recorded("ADVFireOn"), 1);
    EXPECT_EQ(Recorded("ADVDryLeavesUsed"), 1);
    EXPECT_EQ(Recorded("ADVWoodSticksUsed"), 1);
    EXPECT_EQ(events[3]->count, 1);  // the fire catches
    w.Seconds(1.3f);
    EXPECT_FLOAT_EQ(parts[0]->color().a, 1.0f);
    EXPECT_FLOAT_EQ(parts[1]->color().a, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Orders, FireOrderTest,
                         ::testing::Values(OrderCase{"LeavesFirst", kDryLeaves, kTwigs, "ADVDryLeavesUsed"},
                                           OrderCase{"TwigsFirst", kTwigs, kDryLeaves, "ADVWoodSticksUsed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the pit does with what is selected, by what lies in it.
TEST_F(AdvanceTest, FirePit_TakesNothingItCannotUse_AndAnEmptyPitSaysWhatItNeeds) {
    struct Case {
        const char* name;
        bool leavesIn;
        int selected;  // -1 for nothing
        const char* dialogue;
    };
    BuildPit();
    // Gives the pit a fallback answer. "Dialogue 2" therefore means the control left the tap to
    // the reply, while "Dialogue 1" is the pit's own line.
    pit->AddComponent<SmartReply>()->lines = {2};
    Start();
    // The wet matches are the one item really in the bag. The water is merely selected by name,
    // which is enough to see that the pit refuses it.
    inventory->AddItem(Item(kWetMatches));
    // On the empty pit it says what it needs; otherwise its reply answers.
    for (const Case& c : {Case{"empty pit, nothing selected", false, -1, "Dialogue 1"},
                          Case{"empty pit, the wet matches", false, kWetMatches, "Dialogue 1"},
                          Case{"the water on the empty pit", false, kWater, "Dialogue 1"},
                          Case{"the wet matches with leaves only", true, kWetMatches, "Dialogue 2"},
                          Case{"nothing selected with leaves only", true, -1, "Dialogue 2"}}) {
        SCOPED_TRACE(c.name);
        // Sets the flag directly instead of using the leaves, so no item or checkpoint carries
        // over from one case to the next.
        fire->dryLeavesOn = c.leavesIn;
        game->selectedItemName = c.selected >= 0 ? Item(c.selected)->itemName : std::string();
        fire->FirePitSequence();
        EXPECT_EQ(OpenDialogue(), c.dialogue);
        // A refused item must stay with the player, since losing the wet matches here would block
        // the rest of the chapter.
        EXPECT_TRUE(Holds(kWetMatches));
        EXPECT_FALSE(game->HasCheckPoint(CheckPoints::ADVDryMatchesObtained));
        // Closes the line so that the next case sees its own dialogue and not this one.
        CloseDialogue();
    }
}

// The wet matches are taken and the dry ones given in one step, so no save can hold neither; the
// rain follows 1.5 s of game time later and reaches the ground exactly once, at 500 particles.
TEST_F(AdvanceTest, WetMatches_AreDriedInOneStep_ThenTheRainPutsTheFireOut) {
    BuildPit();
    Start();
    // Leaves and twigs have to go in first: with leaves alone the pit refuses the wet matches, as
    // the cases above show.
    Use(kDryLeaves);
    Use(kTwigs);
    Use(kWetMatches);
    EXPECT_FALSE(Holds(kWetMatches));
    EXPECT_TRUE(Holds(kDriedMatches));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::ADVDryMatchesObtained));
    EXPECT_TRUE(pit->activeSelf());
    // The rain is due at 1.5 s, so there is none at 1.4 s and it must be running at 1.6 s.
    w.Seconds(1.4f);
    EXPECT_FALSE(fire->pRain->isEmitting());
    w.Seconds(0.2f);
    EXPECT_TRUE(fire->rainHasStarted);
    EXPECT_TRUE(fire->pRain->isEmitting());
    EXPECT_TRUE(fire->pSmoke->isEmitting());
    EXPECT_EQ(events[1]->count, 1);

    // The leaves and twigs are gone 10 s later; the fire dies and the smoke thickens over 20 s.
    w.Seconds(10.0f);
    EXPECT_FLOAT_EQ(parts[0]->color().a, 0.0f);
    // It is now 11.6 s after the matches, about 10.1 s into the rain. That is half of the 20 s
    // fade, so both alphas are near 0.5: the smoke on its way up, the fire on its way down.
    EXPECT_NEAR(fire->pSmoke->startColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(fire->pFire->startColor().a, 0.5f, 0.02f);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::ADVCanteenIsReady));
    // Brings the clock to 14.1 s. The rain began at 1.5 s and needs 12.5 s to reach the ground, so
    // the canteen is ready at about 14.0 s.
    w.Seconds(2.5f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::ADVCanteenIsReady));
    EXPECT_EQ(events[0]->count, 1);
    EXPECT_FALSE(fire->pFire->isEmitting());
    // Now about 25.6 s into the rain, past the end of the 20 s fade, so the colours have reached
    // their end values.
    w.Seconds(13.0f);
    EXPECT_EQ(fire->pRain->maxParticles(), FireControl::kRainFull);
    // The rain went on growing after it reached the ground, yet the event must not fire a second
    // time.
    EXPECT_EQ(events[0]->count, 1);
    EXPECT_FLOAT_EQ(fire->pSmoke->startColor().a, 1.0f);
    EXPECT_FLOAT_EQ(fire->pFire->startColor().a, 0.0f);
}

// The restores of the rainy states, by the checkpoint the chapter was left after.
struct RestoreCase {
    const char* name;
    const char* restore;  // the bound operation a checkpoint trigger calls
    bool fireBurns;
    int canteenReady;  // event 0
    int rainSound;     // event 2
};

class FirePitRestoreTest : public AdvanceTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(FirePitRestoreTest, PutsThePitBackAsItWasLeft) {
    const RestoreCase& c = GetParam();
    BuildPit();
    Start();
    // Calls the operation by its registered name, so the binding is tested together with the
    // method behind it.
    fire->type()->FindOp(c.restore)->call(fire, {});
    w.Frames(10);
    // In all three states the pit has nothing left to take, so it must no longer accept taps.
    EXPECT_FALSE(tap->tapArea());
    EXPECT_TRUE(fire->pRain->isEmitting());
    EXPECT_TRUE(fire->pSmoke->isEmitting());
    EXPECT_EQ(fire->pFire->isEmitting(), c.fireBurns);
    EXPECT_EQ(events[0]->count, c.canteenReady);
    EXPECT_EQ(events[2]->count, c.rainSound);
    EXPECT_EQ(events[3]->count, c.fireBurns ? 1 : 0);
    // The flag marks a rain started by play. A restore turns the rain on without setting it.
    EXPECT_FALSE(fire->rainHasStarted);
    if (!c.fireBurns) {
        EXPECT_FLOAT_EQ(parts[3]->color().a, 0.0f);  // no glow
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, FirePitRestoreTest,
    ::testing::Values(RestoreCase{"AfterTheDryMatches", "AfterGettingDryMatchSegment", true, 0, 0},
                      RestoreCase{"CanteenReady", "CanteenIsReadySegment", false, 1, 1},
                      RestoreCase{"CanteenTaken", "AfterGettingCanteenSegment", false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Left after the dry matches, the rain starts again from nothing and reaches the ground 12.5 s
// later; the colours are not changed by it.
TEST_F(AdvanceTest, RainRestoredAfterTheDryMatches_ReachesTheGroundAgain) {
    BuildPit();
    Start();
    fire->AfterGettingDryMatchSegment();
    EXPECT_EQ(fire->pRain->maxParticles(), FireControl::kRainStep);
    // The rain is due on the ground at 12.5 s. At 12.3 s the checkpoint must be missing, and at
    // 12.7 s it must be there.
    w.Seconds(12.3f);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::ADVCanteenIsReady));
    w.Seconds(0.4f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::ADVCanteenIsReady));
    // In live play the smoke would be only part of the way up at this moment. After the restore it
    // is at full alpha.
    EXPECT_FLOAT_EQ(fire->pSmoke->startColor().a, 1.0f);
}

TEST_F(AdvanceTest, Canteen_CannotBeTakenUntilTheRainHasFilledIt) {
    GameObject* canteen = Child("Canteen");
    auto* canteenTap = canteen->AddComponent<BoxCollider2D>();
    canteenTap->SetTapArea(true);
    Dispatcher(canteen);
    GameObject* full = Child("Full");
    // The full canteen starts hidden, so finding it active later shows that CanteenIsReady()
    // revealed it.
    full->SetActive(false);
    canteen->AddComponent<Initiator_ObjectDeactivation>()->go = {full};
    auto* pickup = canteen->AddComponent<Initiator_ItemPickup>();
    pickup->itemToPickup = Item(kWater);
    pickup->checkpointToSave = CheckPoints::ADVCanteenPickedup;
    pickup->objToDisappear = {canteen};
    auto* control = canteen->AddComponent<CanteenControl>();
    Start();
    // The tap area was switched on above, so it is the control's start that closed it.
    EXPECT_FALSE(canteenTap->tapArea());

    control->CanteenIsReady();
    EXPECT_TRUE(canteenTap->tapArea());
    EXPECT_TRUE(full->activeSelf());
    control->PickupCanteenWithWater();
    // Closing the tap area again keeps the water from being taken a second time.
    EXPECT_FALSE(canteenTap->tapArea());
    EXPECT_TRUE(Holds(kWater));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::ADVCanteenPickedup));
}

TEST_F(AdvanceTest, BrigadeText_WalksOnAfterTheDialogueAndIsGoneTwoSecondsLater) {
    GameObject* brigade = Child("Brigade");
    Dispatcher(brigade);
    EventCounter* walksOn = Events(brigade, 1)[0];
    auto* control = brigade->AddComponent<BrigadeTextControl>();
    Start();
    control->StartBrigadeText();
    EXPECT_EQ(OpenDialogue(), "Dialogue 0");
    // The event falls between 4.0 s and 4.4 s after the text starts. The test does not close the
    // dialogue itself.
    w.Seconds(4.0f);
    EXPECT_EQ(walksOn->count, 0);
    w.Seconds(0.4f);
    EXPECT_EQ(walksOn->count, 1);
    // At 6.2 s the brigade is still there and at 6.5 s it is gone, which fits two seconds after
    // the walk began.
    w.Seconds(1.8f);
    EXPECT_TRUE(brigade->activeSelf());
    w.Seconds(0.3f);
    EXPECT_FALSE(brigade->activeSelf());
}

// The tank on a road sloping down to the left: its body is pushed left every step and gravity keeps
// it on the road; a boundary area switches it off; the restores put it at its two places.
TEST_F(AdvanceTest, Tank_CrawlsDownTheRoadUntilItsBoundary) {
    const float angle = 25.7f;
    // The rise per unit of x, about 0.48 for this angle. It gives the road's height at any x, as
    // the road passes through the origin.
    const float slope = std::tan(angle * kPi / 180.0f);
    GameObject* road = Child("Road");
    road->transform().localRotation = angle;
    road->AddComponent<BoxCollider2D>()->size = {60, 0.6f};
    GameObject* boundary = Tagged("Boundary", "BulletBoundary");
    boundary->SetLocalPosition({-6, 0, 0});
    auto* area = boundary->AddComponent<BoxCollider2D>();
    area->size = {1, 30};
    area->SetIsTrigger(true);
    GameObject* tank = Child("ForestTank");
    // Resting on the road, the centre is about 0.33 + 1.11 = 1.44 above the road's centre line:
    // half of each box's height divided by the cosine of the angle. Starting at 1.6 leaves a small
    // drop and no overlap.
    tank->SetLocalPosition({4, 4 * slope + 1.6f, 0});
    tank->transform().localRotation = angle;
    auto* body = tank->AddComponent<Rigidbody2D>();
    // Keeps the tank at the road's angle, so contact with the road cannot tip it over.
    body->freezeRotation = true;
    tank->AddComponent<BoxCollider2D>()->size = {4, 2};
    // A second box of the same size as a trigger: the solid box rests on the road, while this one
    // passes through things and reports overlaps.
    auto* sensor = tank->AddComponent<BoxCollider2D>();
    sensor->size = {4, 2};
    sensor->SetIsTrigger(true);
    auto* control = tank->AddComponent<ForestTankControl>();
    control->forestTank = tank;
    Start();
    // Lets the tank drop onto the road first, so the distance measured afterwards is crawling and
    // not falling.
    w.Seconds(3.0f);
    const Vec3 settled = tank->position();
    w.Seconds(20.0f);
    const Vec3 later = tank->position();
    EXPECT_LT(later.x, settled.x - 1.0f);
    // Still on the road: it went down as far as the slope says.
    EXPECT_NEAR(later.y - settled.y, (later.x - settled.x) * slope, 0.1f);
    EXPECT_TRUE(tank->activeSelf());

    control->PositionOne();
    EXPECT_NEAR(tank->position().x, ForestTankControl::kPositionOne.x, 1e-4f);
    EXPECT_NEAR(tank->position().y, ForestTankControl::kPositionOne.y, 1e-4f);
    control->PositionTwo();
    EXPECT_NEAR(tank->position().x, ForestTankControl::kPositionTwo.x, 1e-4f);
    EXPECT_NEAR(tank->position().y, ForestTankControl::kPositionTwo.y, 1e-4f);
    w.Seconds(2.0f);
    // Tilted, the tank reaches about 2.2 units to each side of its centre. From -4.5 it therefore
    // extends past the boundary's right edge at -5.5 and meets the area that switches it off.
    tank->SetPosition({-4.5f, -4.5f * slope + 1.3f, 0});
    w.Seconds(30.0f);
    EXPECT_FALSE(tank->activeSelf());
}

TEST_F(AdvanceTest, AdvanceManager_OpensTheLandmarkThreeSecondsAfterTheCanteen) {
    GameObject* manager = Child("LevelManager");
    auto* advance = manager->AddComponent<AdvanceManager>();
    advance->checkpointsToClear = {CheckPoints::ADVCanteenPickedup};
    Start();
    // The scene to open is chosen at the start, well before the checkpoint allows the change.
    EXPECT_EQ(game->sceneToOpen, 8);
    // Five seconds without the checkpoint change nothing, so the three seconds count from the
    // canteen and not from the start of the chapter.
    w.Seconds(5.0f);
    EXPECT_FALSE(game->sceneIsChanging);
    game->RecordCheckPoint(CheckPoints::ADVCanteenPickedup);
    w.Seconds(2.9f);
    EXPECT_FALSE(game->sceneIsChanging);
    w.Seconds(0.2f);
    EXPECT_TRUE(game->sceneIsChanging);
}

}  // namespace
}  // namespace tw
