#pragma once
// One template's recycle bin: idle copies waiting to be handed out, last returned first out.
#include <limits>
#include <vector>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class TrashMan;

class TrashManRecycleBin {
  public:
    // Raised after a copy left or went back to the bin.
    engine::Action<engine::SceneObject*> onSpawnedEvent;
    engine::Action<engine::SceneObject*> onDespawnedEvent;

    // The template this bin copies (`template` is a reserved word here).
    engine::Template templateObject;
    int instancesToPreallocate = 5;
    int instancesToAllocateIfEmpty = 1;
    bool imposeHardLimit = false;
    // Most copies out at once, and most idle copies kept.
    int hardLimit = 5;
    bool cullExcessCopies = false;
    // Idle copies a trim keeps.
    int instancesToMaintainInPool = 5;
    // Least seconds between two trims.
    float cullInterval = 10;
    // A spawned particle effect goes back by itself once it has played.
    bool automaticallyRecycleParticleSystems = false;
    bool persistBetweenScenes = false;

    void initialize(TrashMan* owner);
    engine::SceneObject* spawn();
    void despawn(engine::SceneObject* copy);
    void clearBin(bool destroyObjects);
    void cullExcessObjects();
    void allocateObjects(int count);
    engine::SceneObject* pop();

    int idleCount() const { return static_cast<int>(_objectPool.size()); }
    int spawnedCount() const { return _spawnedInstanceCount; }

  private:
    engine::Ref<TrashMan> _owner;
    std::vector<engine::Ref<engine::SceneObject>> _objectPool;
    float _timeOfLastCull = std::numeric_limits<float>::lowest();
    int _spawnedInstanceCount = 0;
};

}  // namespace Lumora::Modules::Orbshift
