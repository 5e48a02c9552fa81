#pragma once
// SceneObject: a named, tagged, layered node with one Transform and an ordered list of components.
// Owned by the world (its scene, or the persistent scene once kept across loads).
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
enum class MessageOptions;

class SceneObject final : public Object {
public:
    static constexpr const char* kDefaultName = "New Game Object";

    // Creates an active object in the active scene (or, while a scene is being built, in that scene).
    static SceneObject* Create(std::string name = kDefaultName, Transform* parent = nullptr);
    // Same, with a Transform subclass (for example the UI's rect transform) as its transform.
    template <class TransformType>
    static SceneObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view other) const { return tag == other; }
    // Handle of the scene that owns this object (the persistent scene's handle once kept).
    int sceneHandle() const { return sceneHandle_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component of this object (messages reach only active objects).
    void SendNamed(std::string_view method, const std::any& argument, MessageOptions options) const;
    void SendNamed(std::string_view method) const;
    void SendNamed(std::string_view method, const std::any& argument) const;
    // Same on this object and every active descendant.
    void BroadcastNamed(std::string_view method, const std::any& argument, MessageOptions options) const;

    // Searches over the live world; inactive objects only when asked.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    SceneObject() = default;
    void AttachComponent(std::unique_ptr<Component> component);
    Component* FindInParents(bool (*matches)(Component*)) const;
    void CollectComponentsInChildren(bool includeInactive,
                                     bool (*matches)(Component*), std::vector<Component*>& out,
                                     bool firstOnly) const;

    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Created inside an open build scope: wakes when the scope closes.
    bool wakeDeferred_ = false;
    int sceneHandle_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class TransformType>
SceneObject* SceneObject::CreateWith(std::string name, Transform* parent) {
    return TransformType::CreateObject(std::move(name), parent, std::make_unique<TransformType>());
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) out.push_back(typed);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponentsInChildren(
        includeInactive, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, found, true);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponentsInChildren(
        includeInactive, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, found, false);
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    Component* found = FindInParents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    return found ? dynamic_cast<T*>(found) : nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
