/*
 * Reuses copies of templates instead of creating and destroying them each time. A spawn finds the
 * template's bin, takes a copy, moves it into the active scene, places it and switches it on; a
 * despawn finds the bin by the object's name and parks the copy under the pool. Two maps, name to
 * id and id to bin, point into recycleBinCollection, so the three must change together. The static
 * methods work through one live pool that is kept across scene loads.
 */
#include "games/colourgate/pool/TrashMan.h"

#include <cmath>

#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

Ref<TrashMan>& Live() {
    static Ref<TrashMan> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}

// Reserved sections run downward: their colour switch goes below the gate instead of above it.
void PlaceColorItemForReservedMode(SceneObject* copy) {
    // Without a controller, or in another mode, the copy keeps its template's layout.
    GameController* controller = GameController::Instance();
    if (!controller || controller->gameMode != GameMode::ReservedMode) return;
    Transform* root = copy->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->sceneObject()->name != "ColorItem") continue;
        Vector3 local = child->localPosition();
        // Forces the sign instead of flipping it, because copies are reused: a switch at 3 goes to
        // -3 and stays there on the next spawn, where a plain negation would lift it back above
        // the gate.
        local.y = -std::fabs(local.y);
        child->SetLocalPosition(local);
        return;
    }
}

}  // namespace

TrashMan* TrashMan::instance() { return Live().get(); }

void TrashMan::OnCreate() {
    // A second pool removes itself before it subscribes to anything or registers a bin, so the
    // first one's bins stay in charge.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
    _homeScene = Scenes::GetActiveScene().handle;
    for (auto& bin : recycleBinCollection) {
        // An entry without a template has no id or name to be found by, so it is left
        // unregistered.
        if (!bin.templateObject) continue;
        bin.initialize(this);
        Register(bin);
    }
    KeepAcrossScenes(sceneObject());
    _sceneLoadedToken = Scenes::AddSceneLoaded(
        [ref = Ref<TrashMan>(this)](const Scene& scene, LoadMode) {
            if (ref) ref->OnSceneLoaded(scene);
        });
    // An interval of zero or less turns culling off.
    if (cullExcessObjectsInterval > 0) StartRoutine(CullExcessObjects());
}

void TrashMan::OnDestroyed() {
    if (_sceneLoadedToken != 0) Scenes::RemoveSceneLoaded(_sceneLoadedToken);
    _sceneLoadedToken = 0;
    if (Live().get() == this) Live().reset();
}

void TrashMan::OnAppQuit() { Live().reset(); }

void TrashMan::Register(TrashManRecycleBin& bin) {
    // The map keeps the element's address, so the collection must be one whose elements stay put
    // when others are added or removed, as in std::list.
    _instanceIdToRecycleBin[bin.templateObject.id()] = &bin;
    _poolNameToInstanceId[bin.templateObject.name()] = bin.templateObject.id();
}

void TrashMan::OnSceneLoaded(const Scene& scene) {
    // Loading the scene the pool was created in removes no bins.
    if (scene.handle == _homeScene) return;
    for (auto it = recycleBinCollection.end(); it != recycleBinCollection.begin();) {
        --it;
        if (it->persistBetweenScenes || !it->templateObject) continue;
        const std::string name = it->templateObject.name();
        // Taken before the removal, which invalidates it. With bins A, B and C and B removed, the
        // walk resumes at C and the next step back reaches A.
        auto next = std::next(it);
        removeRecycleBin(name, true);
        it = next;
    }
}

Routine TrashMan::CullExcessObjects() {
    for (;;) {
        for (auto& bin : recycleBinCollection) bin.cullExcessObjects();
        // The wait follows the first pass, so culling starts at once and then repeats at the
        // interval.
        co_await Wait::Seconds(cullExcessObjectsInterval);
    }
}

void TrashMan::HandToActiveScene(SceneObject* copy) {
    // The anchor belongs to one scene, so it is made again when it is gone or another scene has
    // become active.
    if (!_sceneAnchor || _sceneAnchor->sceneHandle() != Scenes::GetActiveScene().handle) {
        _sceneAnchor = SceneObject::Create("TrashManSceneAnchor");
        _sceneAnchor->SetActive(false);
    }
    // Passing through the anchor brings the copy from the kept pool into the active scene;
    // clearing the parent then leaves it at that scene's root.
    copy->transform()->SetParent(_sceneAnchor->transform(), true);
    copy->transform()->SetParent(nullptr, true);
}

SceneObject* TrashMan::spawn(std::uint64_t templateId, const Vector3& position, const Quaternion& rotation) {
    TrashMan* pool = instance();
    if (!pool) return nullptr;
    auto found = pool->_instanceIdToRecycleBin.find(templateId);
    if (found == pool->_instanceIdToRecycleBin.end()) return nullptr;
    SceneObject* copy = found->second->spawn();
    if (!copy) return nullptr;
    pool->HandToActiveScene(copy);
    // Placed before it is switched on, so the copy does not become active at the spot where it was
    // last used.
    copy->transform()->SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy;
}

SceneObject* TrashMan::spawn(const Template& original, const Vector3& position, const Quaternion& rotation) {
    TrashMan* pool = instance();
    SceneObject* copy = nullptr;
    // A template without a bin still yields an object, newly created and logged as a warning.
    if (pool && pool->_instanceIdToRecycleBin.contains(original.id())) {
        copy = spawn(original.id(), position, rotation);
    } else {
        Log::Warning("attempted to spawn go (" + original.name() +
                     ") but there is no recycle bin setup for it. Falling back to Instantiate");
        copy = Instantiate(original, position, rotation);
        if (copy) copy->transform()->SetParent(nullptr, true);
    }
    // Runs for pooled and new copies alike, but only in this overload; spawning by id or by name
    // leaves the colour switch where it was.
    if (copy) PlaceColorItemForReservedMode(copy);
    return copy;
}

SceneObject* TrashMan::spawn(const std::string& templateName, const Vector3& position,
                             const Quaternion& rotation) {
    if (TrashMan* pool = instance()) {
        auto found = pool->_poolNameToInstanceId.find(templateName);
        if (found != pool->_poolNameToInstanceId.end()) return spawn(found->second, position, rotation);
    }
    Log::Error("attempted to spawn a scene object from recycle bin (" + templateName +
               ") but there is no recycle bin setup for it");
    return nullptr;
}

void TrashMan::despawn(SceneObject* copy) {
    if (!copy) return;
    TrashMan* pool = instance();
    // The object's name is the link to its bin, so a copy must keep the template's name while in
    // use. With no matching bin or no pool it is destroyed.
    TrashManRecycleBin* bin = pool ? recycleBinForObjectName(copy->name) : nullptr;
    if (!bin) {
        Destroy(copy);
        return;
    }
    bin->despawn(copy);
    // Under the pool, the idle copy is kept across scene loads together with it.
    copy->transform()->SetParent(pool->transform(), false);
}

void TrashMan::despawnAfterDelay(SceneObject* copy, float delay) {
    TrashMan* pool = instance();
    if (!copy || !pool) return;
    // Started on the pool, so the delay does not depend on the caller staying alive.
    pool->StartRoutine(pool->DespawnAfterDelay(copy, delay));
}

Routine TrashMan::DespawnAfterDelay(Ref<SceneObject> copy, float delay) {
    co_await Wait::Seconds(delay);
    // The copy may have been destroyed during the wait; the Ref then tests false.
    if (copy) despawn(copy.get());
}

void TrashMan::manageRecycleBin(TrashManRecycleBin bin) {
    TrashMan* pool = instance();
    if (!pool || !bin.templateObject) return;
    const std::string name = bin.templateObject.name();
    // Names must be unique, since a second bin would take over the first one's name entry.
    if (pool->_poolNameToInstanceId.contains(name)) {
        Log::Error("Cannot manage the recycle bin because there is already a scene object with the name (" +
                   name + ") being managed");
        return;
    }
    pool->recycleBinCollection.push_back(std::move(bin));
    // Initialize and Register get the stored element, not the parameter, which was moved from and
    // ends with this call.
    TrashManRecycleBin& added = pool->recycleBinCollection.back();
    added.initialize(pool);
    pool->Register(added);
}

void TrashMan::removeRecycleBin(const std::string& templateName, bool shouldDestroyAllManagedObjects) {
    TrashMan* pool = instance();
    if (!pool) return;
    auto found = pool->_poolNameToInstanceId.find(templateName);
    if (found == pool->_poolNameToInstanceId.end()) return;
    const std::uint64_t id = found->second;
    // The id was copied first because this erases the entry holding it. Both map entries go before
    // the bin does, so no lookup can reach a bin that is being cleared.
    pool->_poolNameToInstanceId.erase(found);
    pool->_instanceIdToRecycleBin.erase(id);
    for (auto it = pool->recycleBinCollection.begin(); it != pool->recycleBinCollection.end(); ++it) {
        if (it->templateObject.id() != id) continue;
        it->clearBin(shouldDestroyAllManagedObjects);
        pool->recycleBinCollection.erase(it);
        // Leaves at once, as the erased iterator must not be advanced.
        return;
    }
}

TrashManRecycleBin* TrashMan::recycleBinForObjectName(const std::string& name) {
    TrashMan* pool = instance();
    if (!pool) return nullptr;
    auto found = pool->_poolNameToInstanceId.find(name);
    if (found == pool->_poolNameToInstanceId.end()) return nullptr;
    auto bin = pool->_instanceIdToRecycleBin.find(found->second);
    return bin == pool->_instanceIdToRecycleBin.end() ? nullptr : bin->second;
}

TrashManRecycleBin* TrashMan::recycleBinForTemplate(const Template& original) {
    TrashMan* pool = instance();
    if (!pool) return nullptr;
    auto bin = pool->_instanceIdToRecycleBin.find(original.id());
    return bin == pool->_instanceIdToRecycleBin.end() ? nullptr : bin->second;
}

}  // namespace Lumora::Modules::Orbshift
