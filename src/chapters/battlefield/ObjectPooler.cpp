/*
 * Fills three pools with switched-off copies and hands out the first inactive one by a linear
 * search. A getter does not mark its result as taken: until the caller switches the object on, the
 * next call returns the same one.
 */
#include "chapters/battlefield/ObjectPooler.h"

namespace tw {

ObjectPooler* ObjectPooler::oPooler = nullptr;

namespace {

GameObject* FirstFree(const std::vector<GameObject*>& pool) {
    for (GameObject* object : pool) {
        if (!object->activeInHierarchy()) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace

void ObjectPooler::Awake() {
    oPooler = this;
    Fill(bulletToPool, bulletsToPool, pooledBullets);
    Fill(sparkToPool, sparksToPool, pooledSparks);
    Fill(tBulletToPool, tBulletsToPool, pooledTBullets);
}

void ObjectPooler::OnDestroy() {
    // If another pooler has published itself since, its pointer stays in place.
    if (oPooler == this) {
        oPooler = nullptr;
    }
}

void ObjectPooler::Fill(GameObject* original, int count, std::vector<GameObject*>& pool) {
    pool.clear();
    // Without a template the pool stays empty and its getter returns nullptr.
    if (original == nullptr) {
        return;
    }
    // A negative count would become a huge size_t, so it is raised to 0.
    pool.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GameObject* copy = world().Instantiate(original, gameObject());
        // Inactive means free, so a copy must be off before it joins the pool.
        copy->SetActive(false);
        pool.push_back(copy);
    }
}

GameObject* ObjectPooler::GetPooledBullet() const {
    return FirstFree(pooledBullets);
}
GameObject* ObjectPooler::GetPooledSpark() const {
    return FirstFree(pooledSparks);
}
GameObject* ObjectPooler::GetPooledTBullet() const {
    return FirstFree(pooledTBullets);
}

TW_REGISTER_COMPONENT(ObjectPooler) {
    // Before every other component of the scene, so the pools exist when the first gun starts.
    t.Order(-50);
    t.Field("bulletToPool", &ObjectPooler::bulletToPool);
    t.Field("bulletsToPool", &ObjectPooler::bulletsToPool);
    t.Field("sparkToPool", &ObjectPooler::sparkToPool);
    t.Field("sparksToPool", &ObjectPooler::sparksToPool);
    t.Field("tBulletToPool", &ObjectPooler::tBulletToPool);
    t.Field("tBulletsToPool", &ObjectPooler::tBulletsToPool);
}

}  // namespace tw
