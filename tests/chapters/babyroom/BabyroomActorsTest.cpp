/*
 * Checks how the actors of the baby room react to taps, items and restores: when they accept an
 * action, what they record and what they refuse. The helpers add a dispatcher and its initiators
 * to an object, the test adds the control, and Start() follows once all is wired. An event is made
 * visible by binding it to switch a marker object off. Several controls depend on earlier steps,
 * such as a recorded checkpoint or a closed dialogue, so the tests first call them too early and
 * then at the right moment.
 */
#include <gtest/gtest.h>

#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ItemUse.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/SmartUtilities.h"
#include "chapters/babyroom/AnnaControl.h"
#include "chapters/babyroom/ChapterScene.h"
#include "chapters/babyroom/CribControl.h"
#include "chapters/babyroom/DogChewControl.h"
#include "chapters/babyroom/KyleControl.h"
#include "chapters/babyroom/Year2017Control.h"
#include "core/SmartSave.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {
namespace {

// Catalogue indexes for Item(), as are the selections in the crib's cases.
constexpr int kGel = 8;
constexpr int kYear = 10;
constexpr int kBirdToy = 1;

class BabyroomTest : public test::ChapterScene {
protected:
    // Switches on the four kinds of action shared by most of these actors; a test that needs
    // another kind sets it on the returned dispatcher.
    SmartUtilities* Dispatcher(GameObject* object) {
        auto* smart = object->AddComponent<SmartUtilities>();
        smart->dialogue = smart->itemUse = smart->objectDeactivation = smart->eventCallBack = true;
        return smart;
    }
    Initiator_EventCallBack* Events(GameObject* object, int count) {
        auto* events = object->AddComponent<Initiator_EventCallBack>();
        // The lists start empty, so firing such an event has no visible effect. A test that wants
        // to see one fills its slot with SwitchOff().
        events->eventCallBacks.resize(static_cast<size_t>(count));
        return events;
    }
    Initiator_ItemUse* Uses(GameObject* object, std::vector<ItemsToUse> entries) {
        auto* use = object->AddComponent<Initiator_ItemUse>();
        use->itemUseParticles = Child("Burst")->AddComponent<ParticleSystem>();
        // Pairs items with the checkpoints their use records. The list is taken by value and moved
        // in, so callers can pass it as a literal.
        use->itemsToBeUsed = std::move(entries);
        return use;
    }
    // An action list that switches `object` off: the marker that shows an event fired.
    static ActionList SwitchOff(GameObject* object) {
        ActionList list;
        list.calls.push_back(
            {ObjectHandle(object), nullptr, TypeRegistry::Instance().FindObjectOp("SetActive"), {false}});
        return list;
    }
    // An item has to be in the bag as well as selected before its use can take it away, so both
    // are done here.
    void Select(int index) {
        inventory->AddItem(Item(index));
        game->selectedItemName = Item(index)->itemName;
    }
};

TEST_F(BabyroomTest, AnnaTappedBeforeTheOpeningIsRecordedDoesNothingThenLeavesOnce) {
    GameObject* anna = Child("Anna");
    anna->AddComponent<Animator>()->SetController(
        Controller("animations/chapters/babyroom/anna_babyroom.controller.json"));
    anna->AddComponent<SmartUtilities>()->dialogue = true;
    anna->GetComponent<SmartUtilities>()->eventCallBack = true;
    Events(anna, 2);
    anna->AddComponent<SmartSave>();
    auto* control = anna->AddComponent<AnnaControl>();
    Start();

    // FirstDialogueDone is not recorded yet. The tap must leave clicked false, or the real tap
    // further down would be ignored.
    control->MoveAna();
    EXPECT_FALSE(control->clicked);
    EXPECT_EQ(OpenDialogue(), "");

    game->RecordCheckPoint(CheckPoints::FirstDialogueDone);
    control->MoveAna();
    // The second tap in the same frame must not start her leaving again.
    control->MoveAna();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::BBRAnnaIsTapped));
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    // She stands still while her dialogue is open; the walk begins after it is closed.
    EXPECT_EQ(control->moveSpeed, 0.0f);

    CloseDialogue();
    w.Seconds(1.0f);
    // Eight steps of 0.2 in 32-bit floats end the speed-up; a ninth would make 1.8.
    EXPECT_FLOAT_EQ(control->moveSpeed, 1.6f);
    EXPECT_TRUE(anna->GetComponent<Animator>()->GetBool("startWalking"));
    const float x = anna->localPosition().x;
    w.Seconds(1.0f);
    // One second at a speed of 1.6 takes her 1.6 units to the left.
    EXPECT_NEAR(anna->localPosition().x, x - 1.6f, 0.05f);
    // Enough time for her to walk off, after which the checkpoint is recorded and she is switched
    // off.
    w.Seconds(8.0f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::BBRAnnaIsGone));
    EXPECT_FALSE(anna->activeSelf());
}

// The crib by the selected item and whether the gel is already on.
TEST_F(BabyroomTest, CribTakesTheGelFirstAndTheBirdToyOnlyAfterIt) {
    struct Case {
        const char* name;
        int selected;  // catalogue index, -1 for none
        bool gelOn;
        const char* dialogue;
        // SelectCheckpoint serves here as "nothing recorded": the checks below then expect an
        // empty checkpoint list.
        CheckPoints recorded;
        bool done;
    };
    // The two uses come last: every other case must leave its item in the bag.
    const Case cases[] = {
        {"nothing selected", -1, false, "Dialogue 3", CheckPoints::SelectCheckpoint, false},
        {"bird toy before the gel", kBirdToy, false, "Dialogue 3", CheckPoints::SelectCheckpoint, false},
        {"the year on the crib", kYear, false, "", CheckPoints::SelectCheckpoint, false},
        {"the gel once it is on", kGel, true, "", CheckPoints::SelectCheckpoint, false},
        {"the gel", kGel, false, "", CheckPoints::BBRGelApplied, false},
        {"the bird toy after the gel", kBirdToy, true, "", CheckPoints::BBRBirdToyFixed, true},
    };
    GameObject* crib = Child("Crib");
    auto* tap = crib->AddComponent<BoxCollider2D>();
    tap->SetTapArea(true);
    Dispatcher(crib);
    Uses(crib, {{Item(kGel), CheckPoints::BBRGelApplied}, {Item(kBirdToy), CheckPoints::BBRBirdToyFixed}});
    GameObject* gel = Child("GelShine", crib);
    GameObject* mobile = Child("MobileWithBird", crib);
    // Both are hidden at first, so that finding one active shows which use revealed it.
    gel->SetActive(false);
    mobile->SetActive(false);
    crib->AddComponent<Initiator_ObjectDeactivation>()->go = {gel, mobile};
    auto* events = Events(crib, 1);
    GameObject* marker = Child("EventMarker");
    events->eventCallBacks[0] = SwitchOff(marker);
    auto* control = crib->AddComponent<CribControl>();
    Start();
    // All three items are in the bag from the start, so a case that wrongly takes one is noticed.
    for (int item : {kGel, kBirdToy, kYear}) {
        inventory->AddItem(Item(item));
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same crib serves all the cases, so what an earlier one may have changed is put back
        // first: checkpoints, visible parts, the marker, the control's flags, its enabled state
        // and the tap area.
        game->checkPoints.clear();
        gel->SetActive(c.gelOn);
        mobile->SetActive(false);
        marker->SetActive(true);
        // The flag and the visible gel are set together, so the crib looks the way its state says.
        control->gelIsUsed = c.gelOn;
        control->birdIsUsed = false;
        control->SetEnabled(true);
        tap->SetTapArea(true);
        game->selectedItemName = c.selected >= 0 ? Item(c.selected)->itemName : std::string();
        control->FixBirdToy();
        EXPECT_EQ(OpenDialogue(), c.dialogue);
        if (c.recorded != CheckPoints::SelectCheckpoint) {
            EXPECT_TRUE(game->HasCheckPoint(c.recorded));
            // A use that records its checkpoint must also remove the item from the bag.
            EXPECT_FALSE(inventory->Holds(Item(c.selected)));
        } else {
            EXPECT_TRUE(game->checkPoints.empty());
            if (c.selected >= 0) {
                EXPECT_TRUE(inventory->Holds(Item(c.selected)));
            }
        }
        // The gel shows if it was already on or if this case has just applied it.
        EXPECT_EQ(gel->activeSelf(), c.gelOn || c.recorded == CheckPoints::BBRGelApplied);
        EXPECT_EQ(mobile->activeSelf(), c.done);
        // The event fires when the bird toy is fixed and not when the gel goes on. The same step
        // closes the tap area and disables the control, since the crib is then finished.
        EXPECT_EQ(marker->activeSelf(), !c.done);
        EXPECT_EQ(tap->tapArea(), !c.done);
        EXPECT_EQ(control->enabled(), !c.done);
        CloseDialogue();
    }
}

TEST_F(BabyroomTest, YearTakesItsItemOnlyOnceTheWallShiftDialogueIsUpAndClosed) {
    GameObject* portal = Child("Portal");
    auto* portalAnim = portal->AddComponent<Animator>();
    portalAnim->SetController(Controller("animations/chapters/babyroom/portal.controller.json"));
    GameObject* year = Child("Year2017");
    auto* tap = year->AddComponent<BoxCollider2D>();
    tap->SetTapArea(true);
    Dispatcher(year)->cameraActions = true;
    Uses(year, {{Item(kYear), CheckPoints::BBRYearChanged}});
    auto* events = Events(year, 1);
    GameObject* marker = Child("EventMarker");
    events->eventCallBacks[0] = SwitchOff(marker);
    auto* control = year->AddComponent<Year2017Control>();
    control->portal = portal;
    Start();
    // The tap area was switched on above, so the control's start must have closed it until the
    // wall shift.
    EXPECT_FALSE(tap->tapArea());
    Select(kYear);

    // The item is owned and selected, but the wall shift has not begun, so nothing may be used.
    control->UseItemYear1918();
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::BBRYearChanged));

    control->TimeForWallShift();
    EXPECT_TRUE(portalAnim->GetBool("activate"));
    w.Seconds(0.5f);
    // Half a second into the shift is still too early: the tap area opens together with the
    // dialogue, between 0.5 s and 1.1 s.
    control->UseItemYear1918();
    EXPECT_FALSE(tap->tapArea());
    w.Seconds(0.6f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 4");
    EXPECT_TRUE(tap->tapArea());
    // The tap area is open now, but while the dialogue is up the item must still be refused.
    control->UseItemYear1918();
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::BBRYearChanged));

    CloseDialogue();
    // With the dialogue closed the same call succeeds: it records the change, takes the item,
    // switches the portal off and fires event 0.
    control->UseItemYear1918();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::BBRYearChanged));
    EXPECT_FALSE(portalAnim->GetBool("activate"));
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(inventory->Holds(Item(kYear)));
}

TEST_F(BabyroomTest, KyleRestoredFacingTheWallStaysThere) {
    GameObject* kyle = Child("Kyle");
    auto* anim = kyle->AddComponent<Animator>();
    anim->SetController(Controller("animations/chapters/babyroom/kyle_babyroom.controller.json"));
    kyle->AddComponent<SmartUtilities>();
    auto* control = kyle->AddComponent<KyleControl>();
    Start();
    control->GelHasBeenApplied();
    // A full second passes before the check, so a transition that led him away from the wall would
    // have had time to show.
    w.Seconds(1.0f);
    EXPECT_TRUE(anim->IsInState(KyleControl::kFaceWallState));
    EXPECT_TRUE(anim->GetBool("faceWall"));
}

// Max's arrival and the restore after BBRAnnaIsGone may both ask for the drop; the second must not
// bring back the shadow of a chew that has been picked up meanwhile.
TEST_F(BabyroomTest, DogChewDropsOnceWhoeverAsks) {
    GameObject* chew = Child("DogChew");
    auto* body = chew->AddComponent<Rigidbody2D>();
    // Before the drop the body is kinematic and its collider is off, so gravity does not move it
    // and it cannot be touched. ActivateDogChew() changes both.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* collider = chew->AddComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    GameObject* shadow = Child("Shadow");
    shadow->SetActive(false);
    chew->AddComponent<SmartUtilities>()->objectDeactivation = true;
    chew->AddComponent<Initiator_ObjectDeactivation>()->go = {shadow};
    auto* control = chew->AddComponent<DogChewControl>();
    Start();

    control->ActivateDogChew();
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(collider->tapArea());
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    // The shadow appears between 1.6 s and 1.8 s after the drop is asked for, later than the
    // physics change, which is immediate.
    w.Seconds(1.6f);
    EXPECT_FALSE(shadow->activeSelf());
    w.Seconds(0.2f);
    EXPECT_TRUE(shadow->activeSelf());

    // Hides the shadow as a pickup would. The two seconds that follow outlast the shadow's delay,
    // so a second drop would have brought it back by then.
    shadow->SetActive(false);
    control->ActivateDogChew();
    w.Seconds(2.0f);
    EXPECT_FALSE(shadow->activeSelf());
}

}  // namespace
}  // namespace tw
