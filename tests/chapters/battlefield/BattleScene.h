// A battlefield built from scene-file snippets for the gunfire and actor tests: the game state, the
// physics system (so bullets, spark areas and boundaries really touch) and helpers to place
// projectiles and read what is in flight.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/battlefield/ObjectPooler.h"
#include "core/GameTestSupport.h"
#include "engine/physics/PhysicsSystem.h"

namespace tw::test {

class BattleScene : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        world().AddSystem<PhysicsSystem>(world());
        game = MakeGameManager();
    }

    GameObject* One(const std::string& json) { return tw().Build("[" + json + "]").at(0); }
    void Seconds(float s) { tw().Seconds(s); }

    // The pooled objects of `pool` that are in flight (switched on).
    static std::vector<GameObject*> Active(const std::vector<GameObject*>& pool) {
        std::vector<GameObject*> out;
        for (GameObject* o : pool) {
            if (o->activeInHierarchy()) {
                out.push_back(o);
            }
        }
        return out;
    }

    // A pooler with `bullets` semi-automatic bullets flying at `speed`, `sparks` sparks and `tBullets`
    // tank bullets; the templates are switched off in the scene, as scenes keep them.
    static std::string Pooler(int bullets, int sparks, int tBullets, float speed = 10.0f) {
        const std::string body = R"("components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [0.4, 0.1], "isTrigger": true},
            {"type": "BulletProjectile", "speed": )" +
                                 std::to_string(speed) + "}]";
        return R"({"name": "Pooler", "components": [{"type": "ObjectPooler",
                 "bulletToPool": "@Pooler/Bullet", "bulletsToPool": )" +
               std::to_string(bullets) + R"(, "sparkToPool": "@Pooler/Spark", "sparksToPool": )" +
               std::to_string(sparks) + R"(, "tBulletToPool": "@Pooler/TankBullet", "tBulletsToPool": )" +
               std::to_string(tBullets) + R"(}], "children": [
                 {"name": "Bullet", "tag": "SemiAutoBullet", "active": false, )" +
               body + R"(},
                 {"name": "TankBullet", "tag": "TankTurretBullet", "active": false, )" +
               body + R"(},
                 {"name": "Spark", "active": false}]})";
    }

    GameManager* game = nullptr;
};

}  // namespace tw::test
