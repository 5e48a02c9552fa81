#pragma once
// The colour-gate game's object pool: one recycle bin per section template, kept across the game's
// scenes until the way home destroys it. Idle copies wait deactivated under the pool; a copy handed
// out is moved into the scene being played, so a scene change never drags it along.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "games/colourgate/pool/TrashManRecycleBin.h"

namespace Lumora::Modules::Orbshift {

class TrashMan : public engine::Component {
  public:
    static TrashMan* instance();

    // Bins are listed by the scene before the pool wakes; a list keeps each bin at one address.
    std::list<TrashManRecycleBin> recycleBinCollection;
    // Seconds between two trim passes; 0 or less: none.
    float cullExcessObjectsInterval = 10;
    // Kept with the pool; not consulted.
    bool persistBetweenScenes = false;

    void OnCreate() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

    static engine::SceneObject* spawn(std::uint64_t templateId, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);
    static engine::SceneObject* spawn(const engine::Template& original, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);
    static engine::SceneObject* spawn(const std::string& templateName, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);
    static void despawn(engine::SceneObject* copy);
    static void despawnAfterDelay(engine::SceneObject* copy, float delay);
    static void manageRecycleBin(TrashManRecycleBin bin);
    static void removeRecycleBin(const std::string& templateName, bool shouldDestroyAllManagedObjects);
    static TrashManRecycleBin* recycleBinForObjectName(const std::string& name);
    static TrashManRecycleBin* recycleBinForTemplate(const engine::Template& original);
    static void Recycle() {}

    std::string TypeName() const override { return "TrashMan"; }

  private:
    friend class TrashManRecycleBin;
    void Register(TrashManRecycleBin& bin);
    void OnSceneLoaded(const engine::Scene& scene);
    engine::Routine CullExcessObjects();
    engine::Routine DespawnAfterDelay(engine::Ref<engine::SceneObject> copy, float delay);
    // Moves a copy out of the pool into the scene being played.
    void HandToActiveScene(engine::SceneObject* copy);

    std::unordered_map<std::uint64_t, TrashManRecycleBin*> _instanceIdToRecycleBin;
    std::unordered_map<std::string, std::uint64_t> _poolNameToInstanceId;
    // Scene the pool woke in: its own load notice is not a scene change.
    int _homeScene = 0;
    int _sceneLoadedToken = 0;
    // Object of the active scene that hands copies over to it.
    engine::Ref<engine::SceneObject> _sceneAnchor;
};

}  // namespace Lumora::Modules::Orbshift
