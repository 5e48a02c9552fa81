/*
 * Forwards most of a component's work: name and tag to the owning object, the enabled flag to the
 * world, routines and delayed calls to their schedulers under this component's pointer. What it
 * keeps itself is the table of methods by name, which RegisterMethod fills and CallMethod looks up
 * and runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Calls.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

// Both schedulers were given this raw pointer, so its entries go before the memory does.
Component::~Component() {
    RoutineScheduler::StopAllOf(this);
    CallScheduler::CancelAll(this);
}

const std::string& Component::name() const { return sceneObject_->name; }
const std::string& Component::tag() const { return sceneObject_->tag; }
bool Component::CompareTag(std::string_view other) const { return sceneObject_->tag == other; }

void Component::SetEnabled(bool value) { World::SetEnabled(this, value); }

// Stays false until OnEnabled has run, even with the flag set and the object active.
bool Component::isActiveAndEnabled() const {
    return enabled_ && sceneObject_ && sceneObject_->activeInHierarchy() && enabledCalled_;
}

// Only the object's active state counts here, not the component's enabled flag; a refused start
// returns a default handle.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (sceneObject_ == nullptr || !sceneObject_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the scene object '" +
                        (sceneObject_ ? sceneObject_->name : std::string()) + "' is inactive!");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { RoutineScheduler::Stop(routine); }
void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

void Component::CallLater(std::string_view method, float delay) { CallScheduler::Add(this, method, delay, -1); }

void Component::CallRepeating(std::string_view method, float delay, float repeatRate) {
    // Zero passes and becomes -1, the same call as CallLater makes; 0.5 repeats, while 0.000005
    // and negative rates are refused.
    if (repeatRate <= 0.00001f && repeatRate != 0.0f) {
        Log::Error("CallRepeating: the repeat rate has to be larger than 0.00001");
        return;
    }
    CallScheduler::Add(this, method, delay, repeatRate > 0 ? repeatRate : -1);
}

void Component::CancelCalls() { CallScheduler::CancelAll(this); }
void Component::CancelCalls(std::string_view method) { CallScheduler::Cancel(this, method); }
bool Component::IsCallPending() const { return CallScheduler::IsInvokingAny(this); }
bool Component::IsCallPending(std::string_view method) const { return CallScheduler::IsCallPending(this, method); }

// A second registration under the same name replaces the first.
void Component::RegisterMethod(std::string name, std::function<void()> method) {
    methods_[std::move(name)] = {[method = std::move(method)](const std::any&) { method(); }};
}

bool Component::CallMethod(std::string_view name, const std::any& argument) {
    auto it = methods_.find(std::string(name));
    if (it == methods_.end()) return false;
    // Copy: the method may register or remove methods while it runs.
    auto call = it->second.call;
    call(argument);
    return true;
}

bool Component::HasMethod(std::string_view name) const { return methods_.count(std::string(name)) > 0; }

// typeid on the object gives its most derived type, so subclasses need no override.
std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

void Component::SendNamed(std::string_view method, const std::any& argument, MessageOptions options) const {
    sceneObject_->SendNamed(method, argument, options);
}

}  // namespace engine
