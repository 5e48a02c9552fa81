/*
 * Hands out copies of one template and takes them back, using a stack of idle copies and a count
 * of those in use. Spawning pops the stack and, once it is empty, grows it and tries again;
 * despawning deactivates the copy and pushes it back. The owner has to be set through initialize
 * before copies are made, because they are created under its transform.
 */
#include "games/colourgate/pool/TrashManRecycleBin.h"

#include "engine/render/ParticleSystem.h"
#include "games/colourgate/pool/TrashMan.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void TrashManRecycleBin::initialize(TrashMan* owner) {
    _owner = owner;
    // Drops the references without destroying the copies, and leaves the count of copies in use as
    // it is.
    _objectPool.clear();
    allocateObjects(instancesToPreallocate);
}

void TrashManRecycleBin::allocateObjects(int count) {
    // With a limit of 5 and 3 idle, a request for 4 becomes 2. If the bin already holds more than
    // the limit, count turns negative and the loop below does not run.
    if (imposeHardLimit && idleCount() + count > hardLimit) count = hardLimit - idleCount();
    Transform* home = _owner ? _owner->transform() : nullptr;
    for (int i = 0; i < count; ++i) {
        SceneObject* copy = Instantiate(templateObject, home, false);
        if (!copy) return;
        copy->name = templateObject.name();
        copy->SetActive(false);
        _objectPool.emplace_back(copy);
    }
}

SceneObject* TrashManRecycleBin::pop() {
    for (;;) {
        // Checked again on each round, before any copy is taken or made; null tells the caller
        // that the limit is reached.
        if (imposeHardLimit && _spawnedInstanceCount >= hardLimit) return nullptr;
        while (!_objectPool.empty()) {
            Ref<SceneObject> top = _objectPool.back();
            _objectPool.pop_back();
            // A copy destroyed while idle is simply gone from the bin.
            if (!top || top->IsDestroyRequested()) continue;
            ++_spawnedInstanceCount;
            return top.get();
        }
        // If growing added nothing, going round again would never end, so give up with null.
        const int before = idleCount();
        allocateObjects(instancesToAllocateIfEmpty);
        if (idleCount() == before) return nullptr;
    }
}

SceneObject* TrashManRecycleBin::spawn() {
    SceneObject* copy = pop();
    if (!copy) return nullptr;
    onSpawnedEvent.Invoke(copy);
    if (automaticallyRecycleParticleSystems) {
        if (auto* particles = copy->GetComponent<ParticleSystem>()) {
            // A particle born at the very end of the emission still lives its full lifetime: 2 s
            // of duration and 1.5 s of lifetime give a delay of 3.5 s.
            TrashMan::despawnAfterDelay(copy, particles->main.duration + particles->main.startLifetime);
        } else {
            Log::Error("TrashMan: " + copy->name +
                       " has automaticallyRecycleParticleSystems on but no ParticleSystem");
        }
    }
    return copy;
}

// The copy must not be null. It is already inactive and back on the stack when the listeners run.
void TrashManRecycleBin::despawn(SceneObject* copy) {
    copy->SetActive(false);
    --_spawnedInstanceCount;
    _objectPool.emplace_back(copy);
    onDespawnedEvent.Invoke(copy);
}

// Copies in use are neither touched nor uncounted; with destroyObjects false the idle ones are
// merely forgotten.
void TrashManRecycleBin::clearBin(bool destroyObjects) {
    while (!_objectPool.empty()) {
        Ref<SceneObject> top = _objectPool.back();
        _objectPool.pop_back();
        if (destroyObjects && top) Destroy(top.get());
    }
}

void TrashManRecycleBin::cullExcessObjects() {
    if (!cullExcessCopies || idleCount() <= instancesToMaintainInPool) return;
    // The last trim time starts at the lowest float, so the first trim need not wait out the
    // interval.
    if (!(Time::time() - _timeOfLastCull > cullInterval)) return;
    _timeOfLastCull = Time::time();
    // The counter climbs while the stack shrinks, so one pass halves the excess.
    for (int i = instancesToMaintainInPool; i <= idleCount(); ++i) {
        // Keeping 5 of 15 idle copies, the counter runs from 5 to 10 while the stack falls to 9,
        // so 6 copies go and later passes take the rest.
        Ref<SceneObject> top = _objectPool.back();
        _objectPool.pop_back();
        if (top) Destroy(top.get());
    }
}

}  // namespace Lumora::Modules::Orbshift
