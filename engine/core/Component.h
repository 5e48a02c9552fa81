#pragma once
// Component: the unit of behaviour on a GameObject, with the engine's lifecycle hooks, routines,
// delayed calls by name and messages by name.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
struct ControllerColliderHit;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The owning object's name and tag, as game code reads them off a component.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Enabled flag; OnEnable/OnDisable run only on a real change while the object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle hooks, in the order the frame calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Contact hooks, delivered after each physics step.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    // Pointer pressed/released over this object's collider (mouse or first touch).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // Routines owned by this component: stopped when it is destroyed or its object deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Delayed and repeating calls of methods registered by name (scaled time).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Methods reachable by name (Invoke, SendMessage). A method without a parameter ignores a sent argument.
    void RegisterMethod(std::string name, std::function<void()> method);
    template <class Arg>
    void RegisterMethod(std::string name, std::function<void(Arg)> method);
    // Calls a registered method by name; false when this component has none of that name.
    bool CallMethod(std::string_view name, const std::any& argument = {});
    bool HasMethod(std::string_view name) const;
    // Type name used in log lines ("Trying to Invoke method: Type.Method couldn't be called.").
    virtual std::string TypeName() const;

    void SendMessage(std::string_view method, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Whether Awake and Start have run (used by the world and by tests).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    struct MethodEntry {
        std::function<void(const std::any&)> call;
    };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnable ran and OnDisable has not yet.
    bool enabledCalled_ = false;
    // Queued to get Start before its first update.
    bool startQueued_ = false;
    std::unordered_map<std::string, MethodEntry> methods_;
};

template <class Arg>
void Component::RegisterMethod(std::string name, std::function<void(Arg)> method) {
    methods_[name] = {[method = std::move(method), name, this](const std::any& argument) {
        using Plain = std::remove_cvref_t<Arg>;
        if (const Plain* value = std::any_cast<Plain>(&argument)) {
            method(*value);
            return;
        }
        if (!argument.has_value()) {
            method(Plain{});
            return;
        }
        Debug::LogError("Method " + TypeName() + "." + std::string(name) + " was sent an argument of the wrong type.");
    }};
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
