/*
 * Builds small scenes from JSON, advances the world by seconds, frames or single steps, and checks
 * what PhysicsSystem did to positions, velocities, contact calls and tap targets. The fixture adds
 * the system to a TestWorld of its own, so tests share no state. ContactRecorder, attached through
 * the JSON, turns callbacks into strings that a test compares in order of arrival. The
 * parameterised tests splice pieces of component JSON into one scene text, so the same assertions
 * run for several kinds of body. Objects must be built before time is advanced, as the assertions
 * read the state left by the last step.
 */
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace tw {

// Writes every contact and tap call its object receives as "Kind:otherTag".
class ContactRecorder : public Component {
public:
    // Kept in order of arrival and not cleared by the recorder, so comparing the whole vector also
    // catches repeated or extra calls.
    std::vector<std::string> calls;
    // Counted apart from listTaps: this one rises through the OnTap override, the other through an
    // onTap list in the JSON, so a test can tell whether both paths ran.
    int taps = 0;
    int listTaps = 0;

    void OnTriggerEnter2D(GameObject* other) override { calls.push_back("TriggerEnter:" + other->tag()); }
    void OnTriggerExit2D(GameObject* other) override { calls.push_back("TriggerExit:" + other->tag()); }
    void OnCollisionEnter2D(GameObject* other) override { calls.push_back("CollisionEnter:" + other->tag()); }
    void OnCollisionExit2D(GameObject* other) override { calls.push_back("CollisionExit:" + other->tag()); }
    void OnTap() override { ++taps; }
    void CountListTap() { ++listTaps; }
};

// The scenes name this type in their "components" and TapAreaTest names the op in its onTap entry,
// so both names must stay in step with the JSON text.
TW_REGISTER_COMPONENT(ContactRecorder) {
    t.Op("CountListTap", &ContactRecorder::CountListTap);
}

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // The member tw is constructed before this body runs, so its world exists when the system is
    // added to it.
    PhysicsTest() { physics = &tw.world.AddSystem<PhysicsSystem>(tw.world); }

    // Build takes a JSON array, hence the brackets. The result is the first object, and at()
    // throws if none was built; children are reached through their parent.
    GameObject* One(const std::string& json) { return tw.Build("[" + json + "]").at(0); }
    // Returns a copy, so a later call does not change a list already taken. The object must carry
    // a ContactRecorder, as the result of GetComponent is dereferenced directly.
    static std::vector<std::string> Calls(GameObject* o) { return o->GetComponent<ContactRecorder>()->calls; }

    test::TestWorld tw;
    PhysicsSystem* physics = nullptr;
};

// No Rigidbody2D, a box 20 wide and 1 high centred on the origin: its top is at y = 0.5. The
// resting heights expected below are measured from that surface.
constexpr const char* kGround =
    R"({"name": "Ground", "tag": "Ground", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider2D", "size": [20, 1]}, {"type": "ContactRecorder"}]})";

TEST_F(PhysicsTest, BodyFallsUnderGravityAndRestsOnCollider) {
    One(kGround);
    GameObject* box = One(R"({"name": "Box", "tag": "Crate", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]}]})");
    // Half a second of fall covers about 1.23 units, so the box is near y = 3.77 and still clear
    // of the ground; a longer wait would mix contact into the free-fall check.
    tw.Seconds(0.5f);
    // Free fall: y = 5 - g t^2 / 2, within the integrator's error.
    EXPECT_NEAR(box->position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // The ideal speed is 9.81 * 0.5 = 4.9 downwards, so -4 leaves room for the integrator.
    EXPECT_LT(box->GetComponent<Rigidbody2D>()->velocity().y, -4.0f);
    tw.Seconds(3.0f);
    EXPECT_NEAR(box->position().y, 1.0f, 0.02f);  // half the ground plus half the box
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.01f);
}

struct MotionCase {
    const char* name;
    const char* body;
    Vec2 expected;  // after one second from (0, 5)
};

class BodyMotionTest : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotionTest, MovesByVelocityAndGravityScale) {
    // The case's text goes in as the first component and the comma after it is added here, so a
    // case must hold one complete JSON object without a trailing comma.
    GameObject* o = One(std::string(R"({"name": "B", "position": [0, 5, 0], "components": [)") +
                        GetParam().body + R"(, {"type": "CircleCollider2D", "radius": 0.5}]})");
    tw.Seconds(1.0f);
    EXPECT_NEAR(o->position().x, GetParam().expected.x, 0.05f);
    // Wider than the x tolerance: gravity summed in steps drifts from the closed formula 5 - g /
    // 2, while a constant velocity adds up almost exactly.
    EXPECT_NEAR(o->position().y, GetParam().expected.y, 0.12f);
}

// All four bodies are given the velocity (1, 0), so the static one also proves that its velocity
// is ignored. The last argument turns the case name into the test name, which GoogleTest allows to
// hold letters, digits and underscores, without repeats.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyMotionTest,
    ::testing::Values(
        MotionCase{"KinematicIgnoresGravity",
                   R"({"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [1, 0]})",
                   {1, 5}},
        MotionCase{"DynamicWithoutGravity",
                   R"({"type": "Rigidbody2D", "gravityScale": 0, "velocity": [1, 0]})",
                   {1, 5}},
        MotionCase{"DynamicFalls", R"({"type": "Rigidbody2D", "velocity": [1, 0]})", {1, 5 - 9.81f / 2}},
        MotionCase{
            "StaticStays", R"({"type": "Rigidbody2D", "bodyType": "Static", "velocity": [1, 0]})", {0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    GameObject* box = One(R"({"name": "Box", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody2D", "velocity": [3, 0]}, {"type": "BoxCollider2D"}]})");
    tw.world.SetTimeScale(0.0f);
    tw.Seconds(1.0f);
    // Compared exactly, not within a tolerance: with time stopped, neither the velocity nor
    // gravity may add even a rounding error.
    EXPECT_EQ(box->position(), (Vec3{0, 5, 0}));
}

TEST_F(PhysicsTest, SwitchingToDynamicAtRunTimeStartsFalling) {
    GameObject* box = One(R"({"name": "Box", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}]})");
    tw.Seconds(0.5f);
    // Kinematic so far, hence still at 5. After the switch, half a second of gravity takes it to
    // about 3.77, below the limit of 4.
    EXPECT_FLOAT_EQ(box->position().y, 5.0f);
    box->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    tw.Seconds(0.5f);
    EXPECT_LT(box->position().y, 4.0f);
}

TEST_F(PhysicsTest, BodyTakesTheTransformAScriptGave) {
    One(kGround);
    GameObject* box = One(R"({"name": "Box", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})");
    tw.Seconds(3.0f);
    // By now the box has come to rest at y = 1. The position is written past the physics, so the
    // next frame must carry it into the body and not put the old resting place back.
    box->SetPosition({4, 3, 0});
    tw.Frames(1);
    EXPECT_NEAR(box->position().x, 4.0f, 1e-4f);
    // Allows for the little the box falls during that one frame.
    EXPECT_GT(box->position().y, 2.9f);
    // Coming down to y = 1 again shows that a body which had been at rest resumes falling after it
    // is moved. At x = 4 it is still above the ground, which reaches to x = 10.
    tw.Seconds(3.0f);
    EXPECT_NEAR(box->position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesInOneStep) {
    GameObject* o = One(R"({"name": "K", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}]})");
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->MovePosition({1.5f, 1});
    // A single fixed step, because the rule under test is arrival within one step; more steps
    // would hide a slow approach.
    tw.world.Step(kFixedStep);
    EXPECT_NEAR(o->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(o->position().y, 1.0f, 1e-4f);
    // The move must leave no velocity behind, or the body would drift on past its target in the
    // next step.
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsTest, CollisionReportsTheOtherObjectOnBothSides) {
    GameObject* ground = One(kGround);
    GameObject* box = One(R"({"name": "Box", "tag": "Crate", "position": [0, 2, 0], "components": [
        {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}, {"type": "ContactRecorder"}]})");
    // The box falls one unit, from y = 2 to y = 1, and then lies still for the rest of the time.
    // Exactly one entry on each side shows that a lasting contact is not reported again.
    tw.Seconds(2.0f);
    EXPECT_EQ(Calls(ground), (std::vector<std::string>{"CollisionEnter:Crate"}));
    EXPECT_EQ(Calls(box), (std::vector<std::string>{"CollisionEnter:Ground"}));
    // Switching an object off ends its contacts, and the object left behind must hear of it.
    box->SetActive(false);
    tw.Frames(2);
    EXPECT_EQ(Calls(ground).back(), "CollisionExit:Crate");
}

// A bullet crossing a trigger area, as the battlefield's projectiles and boundaries do: bodies of
// each kind, the bullet moved by its velocity or by a script each frame.
struct TriggerCase {
    const char* name;
    // Spliced in with a comma added after it, so it must not end with one.
    const char* bullet;    // the bullet's Rigidbody2D
    // Spliced directly before the boundary's collider: either empty, or complete components ending
    // with a comma.
    const char* boundary;  // the boundary's extra components
    bool scriptMoves;
    bool bulletIsTrigger = false;  // a trigger area meeting a trigger area, as the tank and its boundary
};

class TriggerTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, ReportsTheOtherTagOncePerEntry) {
    const TriggerCase c = GetParam();
    GameObject* boundary =
        One(std::string(R"({"name": "Boundary", "tag": "BulletBoundary", "components": [)") + c.boundary +
            R"({"type": "BoxCollider2D", "isTrigger": true, "size": [1, 4]},
                                 {"type": "ContactRecorder"}]})");
    GameObject* bullet =
        One(std::string(R"({"name": "Bullet", "tag": "SemiAutoBullet", "position": [-3, 0, 0],
        "components": [)") +
            c.bullet + R"(, {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": )" +
            (c.bulletIsTrigger ? "true" : "false") + R"(}, {"type": "ContactRecorder"}]})");
    // Moves the bullet for the given time, either by a velocity set once or by writing its
    // position before each step. Both cover the same distance: 3 units per second for one second
    // is 3 units.
    auto fly = [&](float seconds, float speed) {
        auto* rb = bullet->GetComponent<Rigidbody2D>();
        if (!c.scriptMoves) {
            rb->SetVelocity({speed, 0});
        }
        // The small allowance absorbs the rounding gathered in t; without it a sum just short of
        // the end could add one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += kFixedStep) {
            if (c.scriptMoves) {
                bullet->SetPosition(bullet->position() + Vec3{speed * kFixedStep, 0, 0});
            }
            tw.world.Step(kFixedStep);
        }
    };
    // The area spans x from -0.5 to 0.5, so a bullet of radius 0.1 starts to overlap at x = -0.6.
    // It is still inside at 0: one enter and no exit yet.
    fly(1.0f, 3.0f);  // passes through to x = 0
    EXPECT_EQ(Calls(boundary), (std::vector<std::string>{"TriggerEnter:SemiAutoBullet"}));
    EXPECT_EQ(Calls(bullet), (std::vector<std::string>{"TriggerEnter:BulletBoundary"}));
    fly(1.0f, 3.0f);   // out at x = 3
    fly(1.0f, -3.0f);  // and back in
    EXPECT_EQ(Calls(boundary),
              (std::vector<std::string>{"TriggerEnter:SemiAutoBullet", "TriggerExit:SemiAutoBullet",
                                        "TriggerEnter:SemiAutoBullet"}));
    // The receiver ends the bullet's flight; no call reaches the object switched off.
    bullet->SetActive(false);
    tw.Frames(2);
    // The boundary gets a fourth call, the exit, while the bullet's list stays at its three:
    // enter, exit, enter.
    EXPECT_EQ(Calls(boundary).back(), "TriggerExit:SemiAutoBullet");
    EXPECT_EQ(Calls(bullet).size(), 3u);
}

// Expected calls are the same for all of these pairs, including those where neither side has a
// dynamic body. An empty boundary text leaves an area with a collider and no Rigidbody2D.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerTest,
    ::testing::Values(
        TriggerCase{"KinematicIntoStaticArea", R"({"type": "Rigidbody2D", "bodyType": "Kinematic"})", "",
                    false},
        TriggerCase{"ScriptMovedKinematicIntoStaticArea",
                    R"({"type": "Rigidbody2D", "bodyType": "Kinematic"})", "", true},
        TriggerCase{"DynamicIntoStaticArea", R"({"type": "Rigidbody2D", "gravityScale": 0})", "", false},
        TriggerCase{"KinematicIntoKinematicArea", R"({"type": "Rigidbody2D", "bodyType": "Kinematic"})",
                    R"({"type": "Rigidbody2D", "bodyType": "Kinematic"},)", false},
        TriggerCase{"DynamicAreaIntoStaticArea", R"({"type": "Rigidbody2D", "gravityScale": 0})", "", false,
                    true},
        TriggerCase{"KinematicAreaIntoStaticArea", R"({"type": "Rigidbody2D", "bodyType": "Kinematic"})", "",
                    false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChildCollidersBelongToTheParentsBody) {
    One(kGround);
    GameObject* player = One(R"({"name": "Player", "tag": "Player", "position": [3, 4, 0], "components": [
        {"type": "Rigidbody2D", "freezeRotation": true}, {"type": "ContactRecorder"}],
        "children": [{"name": "Feet", "tag": "Feet", "position": [0, -1, 0], "components": [
            {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "ContactRecorder"}]}]})");
    // The feet are centred 1 below the player and reach another 0.5 down, so with the ground's top
    // at 0.5 the player comes to rest at 0.5 + 1.5 = 2.
    tw.Seconds(3.0f);
    EXPECT_NEAR(player->position().y, 2.0f, 0.02f);  // the feet stand on the ground
    EXPECT_NEAR(player->position().x, 3.0f, 1e-3f);
    // The child's collider made the contact, yet both the body's owner and the child that holds
    // the collider are told, once each.
    EXPECT_EQ(Calls(player), (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(Calls(player->children()[0]), (std::vector<std::string>{"CollisionEnter:Ground"}));
}

// Neither object has a Rigidbody2D. They are given no position and so lie on top of each other,
// and the overlap must still produce no call, even with one of them a trigger.
TEST_F(PhysicsTest, StaticCollidersReportNothingToEachOther) {
    GameObject* a = One(R"({"name": "A", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "ContactRecorder"}]})");
    One(R"({"name": "B", "components": [{"type": "BoxCollider2D"}]})");
    tw.Frames(5);
    EXPECT_TRUE(Calls(a).empty());
}

// Tap areas: a camera at the origin, two overlapping areas; the one drawn on top is tapped.
class TapAreaTest : public PhysicsTest {
protected:
    void SetUp() override {
        One(R"({"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
        bottom = One(R"({"name": "Bottom", "components": [
            {"type": "BoxCollider2D", "size": [4, 4], "tapArea": true}, {"type": "ContactRecorder"}]})");
        // The sprite order of 5 puts this area above Bottom. Its onTap list names Top itself, so
        // one tap should raise both of its counters.
        top = One(R"({"name": "Top", "components": [
            {"type": "SpriteRenderer", "order": 5},
            {"type": "CircleCollider2D", "radius": 1, "tapArea": true,
             "onTap": [{"target": "@Top", "type": "ContactRecorder", "op": "CountListTap"}]},
            {"type": "ContactRecorder"}]})");
        // The later object in scene order, but drawn below Top.
        One(R"({"name": "Plain", "components": [{"type": "BoxCollider2D", "size": [4, 4]}]})");
    }
    // Pushes a press without a release; the frame that follows handles it. With the camera at the
    // origin, the centre of the reference screen is world (0, 0), which lies inside both tap
    // areas.
    void TapCentre() {
        tw.world.input().Push({PointerEvent::Type::Down, {kReferenceWidth / 2, kReferenceHeight / 2}});
        tw.Frames(1);
    }
    int Taps(GameObject* o) { return o->GetComponent<ContactRecorder>()->taps; }

    GameObject* bottom = nullptr;
    GameObject* top = nullptr;
};

TEST_F(TapAreaTest, TopmostAreaIsTappedAndRunsItsList) {
    TapCentre();
    EXPECT_EQ(Taps(top), 1);
    EXPECT_EQ(top->GetComponent<ContactRecorder>()->listTaps, 1);
    // One tap goes to one object: the covered area must not receive it as well.
    EXPECT_EQ(Taps(bottom), 0);
}

TEST_F(TapAreaTest, SwitchedOffAreaIsNoLongerTapped) {
    struct Row {
        const char* name;
        std::function<void(GameObject*)> switchOff;
    };
    std::vector<Row> rows = {
        {"tap area off", [](GameObject* o) { o->GetComponent<CircleCollider2D>()->SetTapArea(false); }},
        {"collider off", [](GameObject* o) { o->GetComponent<CircleCollider2D>()->SetEnabled(false); }},
        {"object off", [](GameObject* o) { o->SetActive(false); }},
    };
    // Each row takes Top out in a different way, and the tap must then fall through to Bottom.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.switchOff(top);
        TapCentre();
        EXPECT_EQ(Taps(top), 0);
        EXPECT_EQ(Taps(bottom), 1);
        // Undoes all three ways of switching off, whichever the row used, and clears Bottom's
        // count, so that the next row starts from the same state and can expect exactly one tap
        // again.
        bottom->GetComponent<ContactRecorder>()->taps = 0;
        top->SetActive(true);
        top->GetComponent<CircleCollider2D>()->SetEnabled(true);
        top->GetComponent<CircleCollider2D>()->SetTapArea(true);
    }
    bottom->GetComponent<BoxCollider2D>()->SetTapArea(false);
    top->GetComponent<CircleCollider2D>()->SetTapArea(false);
    // Plain still has a collider over this point, but it is no tap area and so must not be found.
    EXPECT_EQ(physics->TapTargetAt({0, 0}), nullptr);
}

TEST_F(TapAreaTest, ScreenPointIsTheAreaCentre) {
    top->SetPosition({1, -1, 0});
    auto point = tw.world.ScreenPointOf(top);
    ASSERT_TRUE(point.has_value());
    // World y points up and screen y down, so moving the area to y = -1 adds 108 pixels instead of
    // taking them away.
    EXPECT_NEAR(point->x, kReferenceWidth / 2 + 108, 1e-3f);  // 1080 px / 10 units
    EXPECT_NEAR(point->y, kReferenceHeight / 2 + 108, 1e-3f);
    // A collider that is not a tap area has no screen point to offer.
    EXPECT_FALSE(physics->ScreenPointOf(tw.world.FindByPath("Plain")).has_value());
}

TEST_F(PhysicsTest, ContainsPointFollowsShapeAndTransform) {
    GameObject* box = One(R"({"name": "Box", "position": [2, 0, 0], "rotation": 90, "scale": [2, 1],
        "components": [{"type": "BoxCollider2D", "size": [1, 1], "offset": [0.5, 0]}]})");
    // The L has a notch from (1, 1) to (2, 2). The point (1.5, 1.5) lies in it, inside the
    // bounding box but outside the shape, so a test against the bounds alone would fail here.
    GameObject* ell = One(R"({"name": "L", "components": [{"type": "PolygonCollider2D",
        "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}]})");
    struct Row {
        GameObject* object;
        Vec2 point;
        bool inside;
    };
    // The box spans local x 0..1 (world y 0..2 after scale and turn), local y -0.5..0.5 (world x 1.5..2.5).
    for (Row r :
         {Row{box, {2.0f, 1.5f}, true}, Row{box, {2.0f, -0.2f}, false}, Row{box, {2.7f, 1.0f}, false},
          Row{ell, {0.5f, 1.5f}, true}, Row{ell, {1.5f, 0.5f}, true}, Row{ell, {1.5f, 1.5f}, false}}) {
        auto* c = r.object->GetComponent<Collider2D>();
        EXPECT_EQ(c->ContainsWorldPoint(r.point), r.inside)
            << r.object->name() << " " << r.point.x << "," << r.point.y;
    }
}

TEST_F(PhysicsTest, BodyRestsOnConcavePolygon) {
    // Flat at y = 0 with a lip up to y = 2 at the right end. Filled out to a convex shape, the top
    // would run from (-5, 0) to (4, 2), about 1.1 high at x = 0; a ball of radius 0.5 resting at y
    // = 0.5 shows that the hollow is kept.
    One(R"({"name": "Floor", "components": [{"type": "PolygonCollider2D",
        "points": [[-5, -1], [5, -1], [5, 2], [4, 2], [4, 0], [-5, 0]]}]})");
    GameObject* ball = One(R"({"name": "Ball", "position": [0, 3, 0], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.5}]})");
    tw.Seconds(3.0f);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, RemovedObjectsLeaveTheSimulation) {
    GameObject* a =
        One(R"({"name": "A", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})");
    One(R"({"name": "B", "components": [{"type": "BoxCollider2D"}]})");
    tw.world.Step(kFixedStep);
    // B has a collider and no Rigidbody2D, yet it counts as a body too.
    EXPECT_EQ(physics->BodyCount(), 2);
    a->Destroy();
    // The count is read after another step, which gives the simulation the chance to drop the
    // destroyed object.
    tw.world.Step(kFixedStep);
    EXPECT_EQ(physics->BodyCount(), 1);
}

}  // namespace
}  // namespace tw
