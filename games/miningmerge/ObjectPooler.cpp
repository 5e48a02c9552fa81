/*
 * Fills the pool with hidden copies on the first frame and hands out the first one still hidden.
 * The caller claims a copy by activating it, since the same copy is answered again until then, and
 * hiding it gives it back.
 */
#include "games/miningmerge/ObjectPooler.h"

namespace Digfuse {

ObjectPooler* ObjectPooler::SharedInstance = nullptr;

void ObjectPooler::OnCreate() {
    SharedInstance = this;
}

void ObjectPooler::OnStart() {
    if (!objectToPool) return;
    for (int i = 0; i < amountToPool; ++i) {
        engine::SceneObject* copy = engine::Instantiate(objectToPool);
        copy->SetActive(false);
        pooledObjects.emplace_back(copy);
    }
}

void ObjectPooler::OnDestroyed() {
    if (SharedInstance == this) SharedInstance = nullptr;
}

engine::SceneObject* ObjectPooler::GetPooledObject() {
    for (const auto& entry : pooledObjects) {
        engine::SceneObject* copy = entry.get();
        if (copy != nullptr && !copy->activeInHierarchy()) return copy;
    }
    return nullptr;
}

}  // namespace Digfuse
