/*
 * Checks the tank groups and single tanks of the battlefield: how they roll, how soldiers, riders,
 * souls, turrets and effects answer the mine and the mortar shell, and what the restore helpers
 * leave behind. A fixture assembles each actor from plain child objects before the scene starts;
 * after Start the tests call the control's methods directly, in place of the game's own events,
 * and step simulated time between the calls. The order of Start, march, mine and shell therefore
 * matters. Results are compared by index, which ties each expectation to the order in which the
 * figures were added.
 */
#include <gtest/gtest.h>

#include <functional>

#include "actions/Initiator_MoveRigidbody.h"
#include "chapters/battlefield/BattlefieldScene.h"
#include "chapters/battlefield/Brigade1Control.h"
#include "chapters/battlefield/Brigade3Control.h"
#include "chapters/battlefield/BrigadeControl.h"
#include "chapters/battlefield/TheTankControl.h"
#include "chapters/battlefield/TheWholeBrigadeControl.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {
namespace {

// Builds tank groups and keeps handles to the parts that are checked afterwards. The effects and
// objects vectors belong to the group built last: a second MakeGroup overwrites them, so whatever
// a test wants to know about an earlier group's effects must be read before that.
class TankActorsTest : public test::BattlefieldScene {
protected:
    // A tank group of `soldierCount` figures, one tank with a wheel and treads, three turrets,
    // `soulCount` souls, two torn-ground patches, four effects and two objects (tank, wreck).
    template <class Group>
    Group* MakeGroup(int soldierCount, int soulCount) {
        GameObject* group = Child("Group");
        Dispatcher(group);
        group->AddComponent<BoxCollider2D>()->isTrigger = true;
        effects = Effects(group, 4);
        objects = Objects(group, 2);
        objects[0]->SetActive(true);
        // The tank is a child of the group with a kinematic body of its own. Gravity and impacts
        // do not push such a body, so the velocity read later is the one set by the code under
        // test.
        GameObject* tank = Child("Tank", group);
        tank->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* control = group->AddComponent<Group>();
        control->tanks = {tank};
        control->wheels = {Child("Wheel", tank)};
        control->tankTreads = {Figure("Treads", tank)};
        // Turrets, souls and torn patches start switched off, so that finding one on later shows
        // that the control turned it on.
        for (int i = 0; i < 3; ++i) {
            control->turrets.push_back(Child("Turret" + std::to_string(i), tank));
            control->turrets.back()->SetActive(false);
        }
        for (int i = 0; i < soldierCount; ++i) {
            control->soldiers.push_back(Figure("Soldier" + std::to_string(i)));
        }
        for (int i = 0; i < soulCount; ++i) {
            control->souls.push_back(Child("Soul" + std::to_string(i)));
            control->souls.back()->SetActive(false);
        }
        for (int i = 0; i < 2; ++i) {
            control->groundDeterioration.push_back(Child("Torn" + std::to_string(i)));
            control->groundDeterioration.back()->SetActive(false);
        }
        control->soldierOnTank = Figure("Rider");
        return control;
    }
    GameObject* Shell() {
        GameObject* shell = Child("Shell");
        shell->SetTag("EnemyMortar");
        return shell;
    }
    // Reads each object's own flag, in list order, whatever its parent's state. Comparing the
    // whole vector also catches an object that was switched on by mistake, which a check of single
    // entries would miss.
    static std::vector<bool> Active(const std::vector<GameObject*>& objects) {
        std::vector<bool> out;
        for (GameObject* o : objects) {
            out.push_back(o->activeSelf());
        }
        return out;
    }
    std::vector<ParticleSystem*> effects;
    std::vector<GameObject*> objects;
};

// One tank actor as the rolling test drives it.
struct RollingTank {
    // The callables capture raw pointers to a control or a body, so they may be used only while
    // that object exists. The speed is read afresh at each call, while wheel and treads are fixed
    // when the tank is made.
    std::function<void()> march;
    std::function<void()> mine;
    std::function<float()> speed;
    GameObject* wheel = nullptr;
    GameObject* treads = nullptr;
};

// One row of the rolling test. The factory is a plain function pointer, so its lambda cannot
// capture anything. It takes the base fixture because this struct has to be complete before the
// fixture that uses it as its parameter is declared.
struct RollingCase {
    const char* name;
    float stopSeconds;
    RollingTank (*make)(TankActorsTest& t);
};

// Turns four different controls into the same RollingTank, so that one test body can drive them.
// The factories are public because the lambdas in the suite's list call them from outside the
// class.
class RollingTest : public TankActorsTest, public ::testing::WithParamInterface<RollingCase> {
public:
    template <class Group>
    RollingTank FromGroup(int soldiers, int souls) {
        // The body is looked up in tRBs inside the lambda and not here: this code never fills that
        // list, so the lookup is put off until the test asks for the speed after Start.
        Group* group = MakeGroup<Group>(soldiers, souls);
        return {[group] { group->TimeToMove(); }, [group] { group->MineHasExploded(); },
                [group] { return group->tRBs[0]->velocity().x; }, group->wheels[0], group->tankTreads[0]};
    }
    RollingTank ThirdTank() {
        GameObject* tank = Child("Tank3");
        tank->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        // Brigade3Control takes one tank, one turret and one treads figure, where the groups take
        // lists, which is why it cannot go through MakeGroup.
        auto* third = tank->AddComponent<Brigade3Control>();
        third->tank = tank;
        third->turret = Child("Turret", tank);
        third->turret->SetActive(false);
        third->wheels = {Child("Wheel", tank)};
        third->tankTreads = Figure("Treads", tank);
        return {[third] { third->TimeToMove(); }, [third] { third->MineHasExploded(); },
                [third] { return third->tankRB->velocity().x; }, third->wheels[0], third->tankTreads};
    }
    RollingTank SergeantsTank() {
        GameObject* tank = Child("TheTank");
        auto* body = tank->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        // This tank has a dispatcher with moveRigidBody set and a rigidbody initiator beside it,
        // unlike the other three. The speed is read from the body itself, so the test does not
        // care which component sets it.
        Dispatcher(tank)->moveRigidBody = true;
        tank->AddComponent<Initiator_MoveRigidbody>();
        Objects(tank, 1);
        Effects(tank, 1);
        auto* control = tank->AddComponent<TheTankControl>();
        control->wheels = {Child("Wheel", tank)};
        control->tankTreads = {Figure("Treads", tank)};
        return {[control] { control->TimeToMove(); }, [control] { control->MineHasExploded(); },
                [body] { return body->velocity().x; }, control->wheels[0], control->tankTreads[0]};
    }
};

// Rolling: velocity, wheels and treads; each tank actor comes to rest at its own moment after the
// mine (the first group 1 s, the third tank 0.5 s, the second group and the sergeant's at once).
TEST_P(RollingTest, RollsLeftAndStopsAtItsOwnMomentAfterTheMine) {
    // The tank is put together before Start and set marching after it. Velocity is negative
    // because the tank rolls to the left.
    RollingTank tank = GetParam().make(*this);
    Start();
    tank.march();
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(tank.speed(), -0.5f);
    EXPECT_TRUE(Bool(tank.treads, "animate"));
    // One second of rolling turns the wheel by about 50; the margin of 2 allows for the turn being
    // added up frame by frame.
    EXPECT_NEAR(tank.wheel->transform().localRotation, 50.0f, 2.0f);

    tank.mine();
    const float stop = GetParam().stopSeconds;
    // The stop is bracketed by 0.1 s on either side. For the first group, with 1.0 s, the tank
    // must still roll at 0.9 s and stand at 1.1 s. The tanks with 0 skip this half and are checked
    // 0.2 s after the mine.
    if (stop > 0.0f) {
        w.Seconds(stop - 0.1f);
        EXPECT_FLOAT_EQ(tank.speed(), -0.5f);
        EXPECT_TRUE(Bool(tank.treads, "animate"));
    }
    w.Seconds(0.2f);
    EXPECT_FLOAT_EQ(tank.speed(), 0.0f);
    EXPECT_FALSE(Bool(tank.treads, "animate"));
    // A wheel that kept turning under a standing tank would pass the speed check, so its angle has
    // to stay the same for another second.
    const float turned = tank.wheel->transform().localRotation;
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(tank.wheel->transform().localRotation, turned);
}

// The downcasts hold because make is called only from RollingTest's body, which passes itself. The
// group sizes, 9 soldiers with 11 souls and 6 with 3, are the same as in the other tests of these
// two controls.
INSTANTIATE_TEST_SUITE_P(
    Tanks, RollingTest,
    ::testing::Values(RollingCase{"FirstGroup", 1.0f,
                                  [](TankActorsTest& t) {
                                      return static_cast<RollingTest&>(t).FromGroup<Brigade1Control>(9, 11);
                                  }},
                      RollingCase{"SecondGroup", 0.0f,
                                  [](TankActorsTest& t) {
                                      return static_cast<RollingTest&>(t).FromGroup<BrigadeControl>(6, 3);
                                  }},
                      RollingCase{"ThirdTank", 0.5f,
                                  [](TankActorsTest& t) { return static_cast<RollingTest&>(t).ThirdTank(); }},
                      RollingCase{
                          "SergeantsTank", 0.0f,
                          [](TankActorsTest& t) { return static_cast<RollingTest&>(t).SergeantsTank(); }}),
    [](const ::testing::TestParamInfo<RollingCase>& info) { return std::string(info.param.name); });

TEST_F(TankActorsTest, SoldiersSetOffOneStepAfterAnother) {
    auto* first = MakeGroup<Brigade1Control>(9, 11);
    Start();
    first->TimeToMove();
    // Soldiers are listed by index, each in exactly one step. Checks fall at 0.15, 0.35, 0.55 and
    // 0.75 s, with a last one at 0.95 s, so every step has a window 0.2 s wide. Soldiers 0 and 5,
    // for example, must be still at 0.15 s and walking at 0.35 s.
    const std::vector<std::vector<int>> steps = {{0, 5}, {1, 4, 6}, {2, 7}, {3, 8}};
    std::vector<bool> walking(9, false);
    w.Seconds(0.15f);
    for (const auto& step : steps) {
        // The check comes before this step's soldiers are marked. It therefore proves both that
        // the earlier steps have set off and that the present one has not.
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(Bool(first->soldiers[i], "walk"), walking[i]) << "soldier " << i;
        }
        for (int soldier : step) {
            walking[soldier] = true;
        }
        w.Seconds(0.2f);
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(Bool(first->soldiers[i], "walk")) << "soldier " << i;
    }
}

TEST_F(TankActorsTest, FirstGroupFallsUnderFireAndTheMortarEndsItInAMomentOfSlowMotion) {
    auto* group = MakeGroup<Brigade1Control>(9, 11);
    group->soldierOnTank2 = Figure("Rider2");
    Start();
    group->MineHasExploded();
    // The flag expected for each soldier, by index: the first five fall to the mine and the last
    // four take up shooting positions.
    const char* mine[] = {"collapseFront",     "collapseBack",  "collapseBack2",
                          "collapseFront2",    "collapseFront", "shootingOnGround",
                          "shootingHalfStand", "shootingStand", "shootingHalfStand"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(Bool(group->soldiers[i], mine[i])) << "soldier " << i;
    }
    EXPECT_TRUE(Bool(group->soldierOnTank, "collapseOnTank"));
    // The second rider outlives the mine; his fall belongs to the mortar and is checked below.
    EXPECT_FALSE(Bool(group->soldierOnTank2, "collapseOnTank2"));
    EXPECT_EQ(Active(group->souls),
              std::vector<bool>({true, true, true, true, true, true, false, false, false, false, false}));
    EXPECT_EQ(Active(group->turrets), std::vector<bool>({false, false, true}));
    EXPECT_TRUE(effects[3]->isEmitting());

    // An object with another tag entering the trigger must change nothing: the bullet is not used
    // up and the tank's collider stays on.
    GameObject* bullet = Child("Bullet");
    bullet->SetTag("SemiAutoBullet");
    group->OnTriggerEnter2D(bullet);
    EXPECT_TRUE(bullet->activeSelf());
    EXPECT_TRUE(group->tankCollider->enabled());

    // The shell meets the group's trigger and the tank's spark area in the same step: the second
    // contact finds it spent, and must not strike again (a second shake would leave the camera off
    // its place).
    GameObject* shell = Shell();
    group->OnTriggerEnter2D(shell);
    group->OnTriggerEnter2D(shell);
    EXPECT_FALSE(shell->activeSelf());
    EXPECT_FALSE(group->tankCollider->enabled());
    // Only soldiers 5 to 8 are listed, since the others already fell to the mine, hence the shift
    // by 5: soldier 6 reads entry 1, collapseBack.
    const char* mortar[] = {"collapseBack2", "collapseBack", "collapseFront", "collapseBack"};
    for (int i = 5; i < 9; ++i) {
        EXPECT_TRUE(Bool(group->soldiers[i], mortar[i - 5])) << "soldier " << i;
    }
    EXPECT_TRUE(Bool(group->soldierOnTank2, "collapseOnTank2"));
    EXPECT_EQ(Active(group->souls), std::vector<bool>(11, true));
    EXPECT_EQ(Active(group->turrets), std::vector<bool>({false, false, false}));
    EXPECT_EQ(Active(group->groundDeterioration), std::vector<bool>({true, true}));
    for (ParticleSystem* effect : effects) {
        EXPECT_TRUE(effect->isEmitting());
    }
    // The four seconds are long enough to hold the whole slowed moment. Between 1 and 2 of them
    // must be slow, and the scale must be back at exactly 1 when they end.
    float slow = SlowSeconds(4.0f);
    EXPECT_GE(slow, 1.0f);
    EXPECT_LE(slow, 2.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The blast started all four effects; by now the first has stopped while the second goes on.
    EXPECT_FALSE(effects[0]->isEmitting());
    EXPECT_TRUE(effects[1]->isEmitting());
    EXPECT_EQ(w.world.FindByPath("Main Camera")->position(), Vec3(0.0f, 0.0f, -10.0f));
}

TEST_F(TankActorsTest, SecondGroupTurretsWaitForTheMineAndTheMortarLeavesABurningWreck) {
    auto* again = MakeGroup<BrigadeControl>(6, 3);
    for (GameObject* turret : again->turrets) {
        turret->SetActive(true);
    }
    // Silenced when the group is created, though the scene has them on.
    Start();
    EXPECT_EQ(Active(again->turrets), std::vector<bool>({false, false, false}));

    // The group marches for a second first, so that the zero speed after the mine is a real stop.
    // No time is stepped after the mine: speed, turrets, rider and souls must all change within
    // the call.
    again->TimeToMove();
    w.Seconds(1.0f);
    again->MineHasExploded();
    EXPECT_FLOAT_EQ(again->tankSpeed, 0.0f);
    EXPECT_EQ(Active(again->turrets), std::vector<bool>({false, true, true}));
    // This group has a single rider, and his flag is the one the first group uses for its second
    // rider.
    EXPECT_TRUE(Bool(again->soldierOnTank, "collapseOnTank2"));
    EXPECT_EQ(Active(again->souls), std::vector<bool>({true, true, true}));

    // The change from tank to wreck, objects 0 and 1, happens inside the contact call as well,
    // without waiting for a frame.
    again->OnTriggerEnter2D(Shell());
    EXPECT_EQ(Active(objects), std::vector<bool>({false, true}));
    EXPECT_EQ(Active(again->turrets), std::vector<bool>({false, false, false}));
    EXPECT_TRUE(Bool(again->soldiers[2], "collapseFront"));
    EXPECT_TRUE(Bool(again->soldiers[3], "collapseBack"));
    // Half a second of normal speed after the blast, then the slowed moment.
    EXPECT_EQ(SlowSeconds(1.4f), 0.0f);
    float slow = SlowSeconds(4.0f);
    EXPECT_GE(slow, 1.0f);
    EXPECT_LE(slow, 2.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The roles of the first two effects are the reverse of the first group's: here effect 0 burns
    // on and effect 1 ends.
    EXPECT_FALSE(effects[1]->isEmitting());
    EXPECT_TRUE(effects[0]->isEmitting());
}

TEST_F(TankActorsTest, RestoresPutEverySoldierAtTheEndOfHisState) {
    auto* first = MakeGroup<Brigade1Control>(9, 11);
    first->soldierOnTank2 = Figure("Rider2");
    Start();
    first->FirstTankDestroyHelper();
    // A restore has no fall to play through, so a single frame must be enough to find each figure
    // in its final state. A normalized time of 1 is the end of the clip, which means he already
    // lies there and does not fall again.
    w.Frames(1);
    const char* destroyed1[] = {"Soldier_Collapse_Front",  "Soldier_Collapse_Back",  "Soldier_Collapse_Back2",
                                "Soldier_Collapse_Front2", "Soldier_Collapse_Front", "Soldier_Collapse_Back2",
                                "Soldier_Collapse_Back",   "Soldier_Collapse_Front", "Soldier_Collapse_Back"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(State(first->soldiers[i]), destroyed1[i]) << "soldier " << i;
        EXPECT_FLOAT_EQ(AnimOf(first->soldiers[i])->CurrentStateNormalizedTime(), 1.0f);
    }
    EXPECT_EQ(State(first->soldierOnTank), "Soldier_CollapseOnTank");
    EXPECT_EQ(State(first->soldierOnTank2), "Soldier_CollapseOnTank2");
    EXPECT_FALSE(first->tankCollider->enabled());
    // Live play raises the souls, but a restored scene must not show them again, so all eleven
    // stay off.
    EXPECT_EQ(Active(first->souls), std::vector<bool>(11, false));
    EXPECT_FALSE(effects[0]->isEmitting());
    EXPECT_TRUE(effects[1]->isEmitting() && effects[2]->isEmitting() && effects[3]->isEmitting());

    // The scene is switched off so that the second group is put together before its own Start,
    // like the first. From here on effects and objects mean the second group's.
    scene->SetActive(false);
    auto* second = MakeGroup<BrigadeControl>(6, 3);
    Start();
    // One restore and what it must leave: six soldier states by index, the flags of tank and
    // wreck, and which of the four effects are running.
    struct Row {
        void (BrigadeControl::*restore)();
        std::vector<const char*> states;
        std::vector<bool> tankAndWreck;
        std::vector<bool> effectsOn;
    };
    // The rows follow the order of the story. After the mine four soldiers still shoot and the
    // tank stands; after the shell all six lie beside the wreck. The last row differs from the
    // second only in effect 0, the fire, which is out.
    const Row rows[] = {
        {&BrigadeControl::MineHasExplodedHelper,
         {"Soldier_Collapse_Front", "Soldier_Collapse_Back", "Shooting_Stand2", "Shooting_HalfStand2",
          "Shooting_HalfStand2", "Shooting_Stand2"},
         {true, false},
         {false, false, false, true}},
        {&BrigadeControl::SecondTankDestroyHelper,
         {"Soldier_Collapse_Front", "Soldier_Collapse_Back", "Soldier_Collapse_Front",
          "Soldier_Collapse_Back", "Soldier_Collapse_Back", "Soldier_Collapse_Front"},
         {false, true},
         {true, false, true, false}},
        {&BrigadeControl::TankFireExtinguishedHelper,
         {"Soldier_Collapse_Front", "Soldier_Collapse_Back", "Soldier_Collapse_Front",
          "Soldier_Collapse_Back", "Soldier_Collapse_Back", "Soldier_Collapse_Front"},
         {false, true},
         {false, false, true, false}},
    };
    for (const Row& row : rows) {
        // Effects and the tank and wreck pair go back to their starting state, so that no row
        // passes on what the row before it left. The soldiers are not reset: the second restore
        // has to bring soldiers 2 to 5 down from their shooting states by itself.
        for (ParticleSystem* effect : effects) {
            effect->Stop();
        }
        objects[0]->SetActive(true);
        objects[1]->SetActive(false);
        // std::invoke: a direct call through the row's member pointer trips GCC 12's UBSan.
        std::invoke(row.restore, second);
        w.Frames(1);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(State(second->soldiers[i]), row.states[i]) << "soldier " << i;
        }
        EXPECT_EQ(State(second->soldierOnTank), "Soldier_CollapseOnTank2");
        EXPECT_EQ(Active(objects), row.tankAndWreck);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(effects[i]->isEmitting(), row.effectsOn[i]) << "effect " << i;
        }
    }
}

TEST_F(TankActorsTest, BrigadeRestingPlaceKeepsItsHeight) {
    GameObject* brigade = Child("Brigade");
    // All three coordinates differ from zero, which shows which ones are replaced: x goes from 24
    // to 1.3 and z from 3 to 0, while y stays at -0.5.
    brigade->SetLocalPosition({24.0f, -0.5f, 3.0f});
    auto* control = brigade->AddComponent<TheWholeBrigadeControl>();
    Start();
    control->SetTransformToCenter();
    EXPECT_EQ(brigade->position(), Vec3(1.3f, -0.5f, 0.0f));
}

}  // namespace
}  // namespace tw
