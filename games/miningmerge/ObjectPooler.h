#pragma once
// ObjectPooler: a fixed set of hidden copies made on the first frame (the wall's break bursts).
// GetPooledObject answers the first copy not shown, or none when all are in use; the pool never
// grows.
#include <vector>

#include "engine/core/Engine.h"

namespace Digfuse {

class ObjectPooler : public engine::Component {
  public:
    // The living pool; none once its object is destroyed.
    static ObjectPooler* SharedInstance;

    std::vector<engine::Ref<engine::SceneObject>> pooledObjects;
    engine::Template objectToPool;
    int amountToPool = 20;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

    engine::SceneObject* GetPooledObject();
};

}  // namespace Digfuse
