/*
 * Finds the player's rig by name on each call and creates containers under it.
 */
#include "kits/shooter/weapons/Pools.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace MossgateFPS::Pools {

engine::Transform* Root() {
    engine::SceneObject* root = engine::SceneObject::Find("GamePrefab");
    return root ? root->transform() : nullptr;
}

// Each call makes a new object, even for a name already used, so callers keep the result.
engine::Transform* Container(const std::string& name) {
    return engine::SceneObject::Create(name, Root())->transform();
}

}  // namespace MossgateFPS::Pools
