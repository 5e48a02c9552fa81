#pragma once
// Component: the unit of behaviour on a SceneObject, with the engine's lifecycle hooks, routines,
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

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
struct ControllerHit;

enum class MessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return sceneObject_; }
    Transform* transform() const;
    // The owning object's name and tag, as game code reads them off a component.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Enabled flag; OnEnabled/OnDisabled run only on a real change while the object is active.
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
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    // The app's window gained (true) or lost (false) the input focus; one true in a run's first frame.
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // Contact hooks, delivered after each physics step.
    virtual void OnContactBegin2D(const Collision2D& /*collision*/) {}
    // The empty stay hooks remember that they ran, so the physics step stops building stay events
    // for a component that does not listen to them.
    virtual void OnContactStay2D(const Collision2D& /*collision*/) { ignoresContactStay2D_ = true; }
    virtual void OnContactEnd2D(const Collision2D& /*collision*/) {}
    virtual void OnOverlapBegin2D(Collider2D* /*other*/) {}
    virtual void OnOverlapStay2D(Collider2D* /*other*/) { ignoresOverlapStay2D_ = true; }
    virtual void OnOverlapEnd2D(Collider2D* /*other*/) {}
    virtual void OnContactBegin(const Collision& /*collision*/) {}
    virtual void OnContactStay(const Collision& /*collision*/) { ignoresContactStay_ = true; }
    virtual void OnContactEnd(const Collision& /*collision*/) {}
    virtual void OnOverlapBegin(Collider* /*other*/) {}
    virtual void OnOverlapStay(Collider* /*other*/) { ignoresOverlapStay_ = true; }
    virtual void OnOverlapEnd(Collider* /*other*/) {}
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}
    // Pointer pressed/released over this object's collider (mouse or first touch).
    virtual void OnPressed() {}
    virtual void OnReleased() {}
    virtual void OnClicked() {}

    // Routines owned by this component: stopped when it is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Delayed and repeating calls of methods registered by name (scaled time).
    void CallLater(std::string_view method, float delay);
    void CallRepeating(std::string_view method, float delay, float repeatRate);
    void CancelCalls();
    void CancelCalls(std::string_view method);
    bool IsCallPending() const;
    bool IsCallPending(std::string_view method) const;

    // Methods reachable by name (CallLater, SendNamed). A method without a parameter ignores a sent argument.
    void RegisterMethod(std::string name, std::function<void()> method);
    template <class Arg>
    void RegisterMethod(std::string name, std::function<void(Arg)> method);
    // Calls a registered method by name; false when this component has none of that name.
    bool CallMethod(std::string_view name, const std::any& argument = {});
    bool HasMethod(std::string_view name) const;
    // Type name used in log lines ("Delayed call: Type.Method couldn't be called.").
    virtual std::string TypeName() const;

    void SendNamed(std::string_view method, const std::any& argument = {},
                     MessageOptions options = MessageOptions::RequireReceiver) const;

    // False once this component's stay hook proved to be the empty one.
    bool listensToContactStay2D() const { return !ignoresContactStay2D_; }
    bool listensToOverlapStay2D() const { return !ignoresOverlapStay2D_; }
    bool listensToContactStay() const { return !ignoresContactStay_; }
    bool listensToOverlapStay() const { return !ignoresOverlapStay_; }

    // Whether OnCreate and OnStart have run (used by the world and by tests).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    friend class Transform;
    struct MethodEntry {
        std::function<void(const std::any&)> call;
    };

    SceneObject* sceneObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnabled ran and OnDisabled has not yet.
    bool enabledCalled_ = false;
    bool ignoresContactStay2D_ = false;
    bool ignoresOverlapStay2D_ = false;
    bool ignoresContactStay_ = false;
    bool ignoresOverlapStay_ = false;
    // Queued to get OnStart before its first update.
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
        Log::Error("Method " + TypeName() + "." + std::string(name) + " was sent an argument of the wrong type.");
    }};
}

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

inline Transform* Component::transform() const {
    return sceneObject_ ? sceneObject_->transform() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return sceneObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return sceneObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
