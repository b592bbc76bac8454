// The battlefield's projectiles: fixed pools of semi-automatic bullets, sparks and tank bullets,
// made from templates set in the scene. A pooled object is free while it is switched off; taking
// one means placing and switching it on, returning it means switching it off. The pools never grow
// or shrink, so no object is made during play.
//
// The pools are filled when the pooler is created, before any component of the scene first becomes
// active, so a gun that fires at scene start or a turret switched on by a restore always finds
// them. The scene's one pooler is published in `oPooler` for the spawners.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class ObjectPooler : public Component {
public:
    // The scene's pooler, or nullptr when the scene has none (a spawner then fires nothing).
    static ObjectPooler* oPooler;

    // Set in the scene: each pool's template and count.
    GameObject* bulletToPool = nullptr;
    int bulletsToPool = 0;
    GameObject* sparkToPool = nullptr;
    int sparksToPool = 0;
    GameObject* tBulletToPool = nullptr;
    int tBulletsToPool = 0;
    // The copies, children of the pooler, in the order they were made.
    std::vector<GameObject*> pooledBullets;
    std::vector<GameObject*> pooledSparks;
    std::vector<GameObject*> pooledTBullets;

    // The first free object of each pool in list order, or nullptr when every one is in use.
    GameObject* GetPooledBullet() const;
    GameObject* GetPooledSpark() const;
    GameObject* GetPooledTBullet() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(GameObject* original, int count, std::vector<GameObject*>& pool);
};

}  // namespace tw
