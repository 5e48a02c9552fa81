#pragma once
// The world: every live object in creation order, the component update lists, the queue of
// components waiting for their first-frame step, deferred destruction and build scopes.
// Game code does not use this directly; it goes through SceneObject, Component and Object helpers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class World {
public:
    // The scene handle objects kept across scene loads belong to.
    static constexpr int kPersistentScene = -1;

    static void Register(std::unique_ptr<SceneObject> object);
    static void OnComponentAdded(SceneObject* object, Component* component);

    // Activation changes of one object (already flagged) propagate to its subtree.
    static void RefreshActive(SceneObject* object);
    static void SetEnabled(Component* component, bool value);

    static void Destroy(Object* target, float delay);
    static void DestroyImmediate(Object* target);
    static void KeepAcrossScenes(SceneObject* object);

    // Build scopes: objects created inside one wake together when the outermost scope closes.
    static void OpenBuildScope();
    static void CloseBuildScope();
    static bool InBuildScope();

    // Scene handle that new objects go to.
    static int CurrentSceneHandle();
    static void SetCurrentSceneHandle(int handle);
    // Destroys every object of every scene except the persistent one (scene unload).
    static void DestroySceneObjects();
    // Destroys everything, persistent objects included (app shutdown).
    static void DestroyAll();

    // Frame steps.
    static void RunPendingStarts();
    static void RunPhysicsStep();
    static void RunFrame();
    static void RunLateFrame();
    static void ProcessDelayedDestroys();
    static void ProcessDestroys();
    static void BroadcastAppPause(bool paused);
    static void BroadcastAppFocus(bool focused);
    static void BroadcastApplicationQuit();

    // Live objects in creation order (destroyed ones are skipped by callers through IsDestroyRequested).
    static const std::vector<std::unique_ptr<SceneObject>>& Objects();
    static void ForEachComponent(const std::function<void(Component*)>& visit, bool includeInactive);
    static std::size_t ObjectCount();
    static std::size_t ComponentCount();

private:
    static void Wake(SceneObject* object);
    static void Activate(SceneObject* object);
    static void Deactivate(SceneObject* object);
    static void CallEnable(Component* c);
    static void CallDisable(Component* c);
    static void QueueStart(Component* c);
    static void FinishDestroy(SceneObject* object);
};

// Engine-wide helpers that game code calls by their usual names.
void Destroy(Object* target, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& target, float delay = 0.0f) {
    Destroy(static_cast<Object*>(target.get()), delay);
}
void DestroyImmediate(Object* target);
void KeepAcrossScenes(SceneObject* object);

template <class T>
T* FindFirst(bool includeInactive = false) {
    for (const auto& object : World::Objects()) {
        if (!object || object->IsDestroyRequested()) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->template GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& object : World::Objects()) {
        if (!object || object->IsDestroyRequested()) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* found : object->template GetComponents<T>()) out.push_back(found);
    }
    return out;
}

// RAII build scope (scene builders and template factories).
class BuildScope {
public:
    BuildScope() { World::OpenBuildScope(); }
    ~BuildScope() { World::CloseBuildScope(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
