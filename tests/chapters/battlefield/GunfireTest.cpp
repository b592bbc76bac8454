/*
 * Drives guns, turrets, bullets, sparks, a mortar shell and the killer bullet through small scenes
 * written as JSON, stepping time and then reading positions and active flags. Bullets, shells and
 * sparks come from the pools of a shared pooler: activating an object takes it out, deactivating
 * it makes it available again. The pooler is therefore built before anything is fired by hand. The
 * mortar and killer bullet tests use no pool; the latter look at the recorded checkpoints and at a
 * marker object instead.
 */
#include <gtest/gtest.h>

#include "chapters/battlefield/BattleScene.h"
#include "chapters/battlefield/BulletProjectile.h"
#include "chapters/battlefield/EnemyMortar.h"
#include "chapters/battlefield/KillerBulletInstantiator.h"
#include "chapters/battlefield/SemiAutoInstantiator.h"
#include "chapters/battlefield/TankSparkControl.h"
#include "chapters/battlefield/TurretInstantiator.h"

namespace tw {
namespace {

class GunfireTest : public test::BattleScene {
protected:
    // Reads the static pointer afresh on each call, so a test sees null once the pooler has been
    // destroyed.
    ObjectPooler* pooler() { return ObjectPooler::oPooler; }
};

// A boundary area: bullets end their flight in it.
constexpr const char* kBoundaryLeft =
    R"({"name": "BoundaryLeft", "tag": "BulletBoundary", "position": [-12, 0, 0],
    "components": [{"type": "BoxCollider2D", "size": [2, 20], "isTrigger": true}, {"type": "BulletBoundary"}]})";

TEST_F(GunfireTest, GunAtSceneStartFiresFromPoolsBuiltBeforeAnyComponentStarts) {
    // The gun comes first in the scene, the pooler after it: the pools must still be there for the
    // gun's first shot, taken when it first becomes active.
    auto objects = tw().Build(R"([{"name": "Gun", "position": [-3, 7, 0], "rotation": 180,
        "components": [{"type": "SemiAutoInstantiator", "startAtSceneStart": true}]}, )" +
                              Pooler(3, 1, 1) + "]");
    // A single frame is enough for the first shot and leaves the bullet almost where it was fired,
    // which is why x can be held to within 0.2 of the gun.
    tw().Frames(1);

    ASSERT_EQ(pooler()->pooledBullets.size(), 3u);
    auto flying = Active(pooler()->pooledBullets);
    ASSERT_EQ(flying.size(), 1u);
    // The gun's x, a height of the scene (not of the gun), the gun's turn.
    EXPECT_NEAR(flying[0]->position().x, -3.0f, 0.2f);
    EXPECT_GE(flying[0]->position().y, SemiAutoInstantiator::kMinY);
    EXPECT_LE(flying[0]->position().y, SemiAutoInstantiator::kMaxY);
    EXPECT_FLOAT_EQ(flying[0]->rotation(), 180.0f);
    EXPECT_EQ(flying[0], pooler()->pooledBullets[0]);
    // The scene-start option leaves the same flag set that other guns wait for, although no one
    // has called MineHasExploded here.
    EXPECT_TRUE(objects[0]->GetComponent<SemiAutoInstantiator>()->mineHasExploded);
}

// With a pool of one, GetPooledBullet doubles as the probe: null while the bullet flies, the same
// bullet once it is back. At speed 10 and turned by 180 degrees it goes from x 0 to -5 in half a
// second. The boundary covers x -13 to -11, so the full 1.1 seconds carry the bullet to its near
// edge.
TEST_F(GunfireTest, BulletFliesAlongItsOwnAxisUntilABoundaryReturnsItToThePool) {
    One(Pooler(1, 0, 0, 10.0f));
    One(kBoundaryLeft);
    GameObject* bullet = pooler()->GetPooledBullet();
    bullet->SetPosition({0, 1, 0});
    bullet->SetRotation(180.0f);
    bullet->SetActive(true);
    Seconds(0.5f);
    EXPECT_NEAR(bullet->position().x, -5.0f, 0.25f);
    EXPECT_NEAR(bullet->position().y, 1.0f, 1e-3f);
    EXPECT_EQ(pooler()->GetPooledBullet(), nullptr);
    Seconds(0.6f);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(pooler()->GetPooledBullet(), bullet);
}

TEST_F(GunfireTest, GunWithEveryBulletInFlightSkipsShotsUntilOneReturns) {
    One(Pooler(2, 0, 0, 1.0f));
    One(kBoundaryLeft);
    auto* gun = One(R"({"name": "Gun", "position": [0, 0, 0], "rotation": 180,
        "components": [{"type": "SemiAutoInstantiator"}]})")
                    ->GetComponent<SemiAutoInstantiator>();
    Seconds(1.0f);
    EXPECT_TRUE(Active(pooler()->pooledBullets).empty());

    // Three shots or more in 4.5 s, at 1 unit a second none back yet: the third finds no bullet.
    gun->MineHasExploded();
    Seconds(4.5f);
    ASSERT_EQ(Active(pooler()->pooledBullets).size(), 2u);

    // After 4.5 seconds at speed 1 no bullet has gone further than x -4.5, well short of the
    // boundary at -11. Speed 40 covers the rest in a fraction of a second and frees the pool.
    for (GameObject* b : pooler()->pooledBullets) {
        b->GetComponent<BulletProjectile>()->speed = 40.0f;
    }
    GameObject* first = pooler()->pooledBullets[0];
    bool refired = false;
    for (int frame = 0; frame < 300 && !refired; ++frame) {
        tw().Frames(1);
        // Being active near the gun again means a new shot. At speed 40 a bullet moves about 0.67
        // units a frame, so a fresh one is still right of -1 when the frame is checked.
        refired = first->activeSelf() && first->position().x > -1.0f;
    }
    EXPECT_TRUE(refired);
}

TEST_F(GunfireTest, TurretFiresFromItsFirstActivationOnlyAndItsBulletsTakeItsTurn) {
    One(Pooler(0, 0, 8));
    GameObject* turret = One(R"({"name": "Turret", "active": false, "position": [4, 2, 0], "rotation": 180,
        "components": [{"type": "TurretInstantiator"}]})");
    Seconds(1.0f);
    EXPECT_TRUE(Active(pooler()->pooledTBullets).empty());

    turret->SetActive(true);
    tw().Frames(1);
    auto flying = Active(pooler()->pooledTBullets);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(flying[0]->position().y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(flying[0]->rotation(), 180.0f);
    Seconds(4.1f);
    EXPECT_GE(Active(pooler()->pooledTBullets).size(), 2u);

    turret->SetActive(false);
    // Empties the sky before the second activation, so any shell found active afterwards could
    // only be a new shot.
    for (GameObject* b : pooler()->pooledTBullets) {
        b->SetActive(false);
    }
    turret->SetActive(true);
    Seconds(5.0f);
    EXPECT_TRUE(Active(pooler()->pooledTBullets).empty());
}

class SparkTest : public GunfireTest {
protected:
    // The spark area spans x and y from -2 to 2 around the tank. The pool holds a single spark, so
    // spark() is the one any strike must use.
    void SetUp() override {
        GunfireTest::SetUp();
        One(Pooler(2, 1, 1, 4.0f));
        tank = One(R"({"name": "Tank", "position": [0, 0, 0], "children": [{"name": "SparkArea",
            "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
                           {"type": "TankSparkControl"}]}]})");
    }
    // Takes the object by index, not through the pooler's search. It is placed before it is
    // activated, so it never flies from an old position.
    GameObject* Fire(const std::vector<GameObject*>& pool, size_t index, Vec3 from) {
        GameObject* bullet = pool.at(index);
        bullet->SetPosition(from);
        bullet->SetActive(true);
        return bullet;
    }
    GameObject* spark() { return pooler()->pooledSparks.at(0); }
    GameObject* tank = nullptr;
};

TEST_F(SparkTest, EnemyBulletStrikesASparkThatGoesOutWithTheBulletHalfASecondLater) {
    GameObject* bullet = Fire(pooler()->pooledBullets, 0, {-3, 1, 0});
    // From x -3 at speed 4 the bullet reaches the area's edge at -2 within 0.25 seconds, so by
    // 0.35 it has struck and the spark is lit. The checks at 0.55 and 0.8 seconds then fall before
    // and after the half second runs out.
    Seconds(0.35f);
    ASSERT_TRUE(spark()->activeSelf());
    EXPECT_NEAR(spark()->position().y, 1.0f, 1e-3f);
    EXPECT_GE(spark()->position().x, -2.4f);
    EXPECT_LE(spark()->position().x, -2.0f + TankSparkControl::kSparkSpread + 0.1f);
    Seconds(0.2f);
    EXPECT_TRUE(bullet->activeSelf());  // flying on through the armour
    Seconds(0.25f);
    EXPECT_FALSE(spark()->activeSelf());
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(SparkTest, OnlyEnemyBulletsStrikeSparks) {
    // A tank's own shell leaves its turret inside a spark area; a walker is no bullet.
    Fire(pooler()->pooledTBullets, 0, {-3, 1, 0});
    // The walker has a body and a collider and crosses the area at speed 4, so its tag is what
    // keeps it from striking a spark.
    One(R"({"name": "Walker", "tag": "Jikyle2", "position": [-3, -1, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "Initiator_MoveTranslate", "moveSpeedH": 4}]})");
    Seconds(1.5f);
    EXPECT_FALSE(spark()->activeSelf());
    EXPECT_TRUE(pooler()->pooledTBullets[0]->activeSelf());
}

TEST_F(SparkTest, WithNoSparkFreeTheBulletGoesOutAtOnce) {
    // Lighting the only spark by hand leaves none free. The bullet must then be gone by 0.35
    // seconds, when one with a spark would still be flying.
    spark()->SetActive(true);
    GameObject* bullet = Fire(pooler()->pooledBullets, 0, {-3, 1, 0});
    Seconds(0.35f);
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(SparkTest, SparkLitWhenTheTankIsSwitchedOffReturnsToThePool) {
    Fire(pooler()->pooledBullets, 0, {-3, 1, 0});
    Seconds(0.35f);
    ASSERT_TRUE(spark()->activeSelf());
    // No frame is stepped before the checks, so the spark has to go out within the deactivation
    // itself, ahead of its half second.
    tank->SetActive(false);
    EXPECT_FALSE(spark()->activeSelf());
    EXPECT_EQ(pooler()->GetPooledSpark(), spark());
}

// When a scene is taken down the pool may go first; the tank must not touch its freed sparks.
TEST_F(SparkTest, SparkLitWhenThePoolIsRemovedFirstIsLeftAlone) {
    Fire(pooler()->pooledBullets, 0, {-3, 1, 0});
    Seconds(0.35f);
    ASSERT_TRUE(spark()->activeSelf());
    pooler()->gameObject()->Destroy();
    // Lets the destruction take effect, yet is short enough that the spark's half second has not
    // run out. The pool thus disappears while the tank still counts a spark as lit.
    Seconds(0.05f);
    ASSERT_EQ(pooler(), nullptr);
    tank->SetActive(false);
    EXPECT_TRUE(tank->GetComponentInChildren<TankSparkControl>(true)->litSparks.empty());
}

TEST_F(GunfireTest, MortarShellFollowsAMovingTargetAndNeverOvershoots) {
    GameObject* tank = One(R"({"name": "Tank", "position": [6, 0, 0],
        "components": [{"type": "Initiator_MoveTranslate", "moveSpeedH": 1}]})");
    auto* shell = One(R"({"name": "Shell", "tag": "EnemyMortar", "position": [0, 8, 0],
        "components": [{"type": "EnemyMortar", "target": "@Tank", "speed": 2}]})")
                      ->GetComponent<EnemyMortar>();
    Seconds(1.0f);
    EXPECT_NEAR(shell->gameObject()->position().y, 8.0f, 1e-4f);  // waits for its launch

    shell->FireEnemyMortar();
    Vec3 start = shell->gameObject()->position();
    Seconds(1.0f);
    Vec3 now = shell->gameObject()->position();
    EXPECT_NEAR((now - start).Length(), 2.0f, 0.1f);
    // Ample time for the chase: at speed 2 against a tank moving away at 1, from about 10.6 units,
    // the shell needs some nine seconds. The rest shows that it stays on the tank. The 0.05
    // tolerance on x leaves room for the tank's step of about 0.017 in a frame.
    Seconds(20.0f);
    // On the tank, which has moved on: the shell went where the tank was at each frame.
    EXPECT_NEAR(shell->gameObject()->position().x, tank->position().x, 0.05f);
    EXPECT_NEAR(shell->gameObject()->position().y, 0.0f, 1e-3f);
}

class KillerBulletTest : public GunfireTest {
protected:
    // The target's tag decides what a hit does, so each test picks its case through it. The bullet
    // starts at x -5 with speed 8 and meets the target's near side at 4.5 after about 1.2 seconds,
    // hence the waits of 1.5. Event zero switches Marker off, so an active Marker means it has not
    // fired. The bullet comes first in the string because the component is fetched from the object
    // One returns.
    KillerBulletInstantiator* Bullet(const std::string& targetTag) {
        One(R"({"name": "Target", "tag": ")" + targetTag + R"(", "position": [5, 0, 0],
            "components": [{"type": "BoxCollider2D", "size": [1, 3]}]})");
        return One(R"({"name": "KillerBullet", "position": [-5, 0.5, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.3, 0.1], "isTrigger": true},
            {"type": "SmartUtilities", "eventCallBack": true},
            {"type": "Initiator_EventCallBack", "eventCallBacks": [[{"target": "@Marker", "type": "GameObject", "op": "SetActive", "args": [false]}]]},
            {"type": "SmartSave"},
            {"type": "KillerBulletInstantiator", "target": "@Target", "speed": 8}]},
            {"name": "Marker"})")
            ->GetComponent<KillerBulletInstantiator>();
    }
};

TEST_F(KillerBulletTest, StrikingJikyleRecordsTheHitAndEndsTheBullet) {
    auto* bullet = Bullet("Jikyle2");
    Seconds(0.5f);
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::BFDJikyleHit));
    bullet->InitiateBullet();
    Seconds(1.5f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::BFDJikyleHit));
    EXPECT_FALSE(game->HasCheckPoint(CheckPoints::BFD02GournaomiHit));
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    // This hit only records its checkpoint; event zero belongs to the sergeant's case.
    EXPECT_TRUE(world().FindByPath("Marker")->activeSelf());
}

TEST_F(KillerBulletTest, StrikingTheSergeantRecordsHisHitAndFiresEventZero) {
    auto* bullet = Bullet("GournamiFinal");
    bullet->InitiateBullet();
    Seconds(1.5f);
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::BFD02GournaomiHit));
    EXPECT_FALSE(world().FindByPath("Marker")->activeSelf());
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

// The target keeps its collider but has a tag that stands for nobody, so the bullet passes into it
// and halts at its centre. The 10 units take about 1.25 seconds at speed 8; the remaining time
// shows that it neither flies on nor switches off.
TEST_F(KillerBulletTest, WithNobodyThereItStopsOnTheTargetsPlace) {
    auto* bullet = Bullet("Untagged");
    bullet->InitiateBullet();
    Seconds(3.0f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_NEAR(bullet->gameObject()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(bullet->gameObject()->position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(game->checkPoints.empty());
}

}  // namespace
}  // namespace tw
