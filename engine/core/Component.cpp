#include "engine/core/Component.h"

#include "engine/core/Invoke.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    RoutineScheduler::StopAllOf(this);
    InvokeScheduler::CancelAll(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view other) const { return gameObject_->tag == other; }

void Component::SetEnabled(bool value) { World::SetEnabled(this, value); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && enabledCalled_;
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (gameObject_ ? gameObject_->name : std::string()) + "' is inactive!");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine coroutine) { RoutineScheduler::Stop(coroutine); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAllOf(this); }

void Component::Invoke(std::string_view method, float delay) { InvokeScheduler::Add(this, method, delay, -1); }

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    if (repeatRate <= 0.00001f && repeatRate != 0.0f) {
        Debug::LogError("Invoke repeat rate has to be larger than 0.00001F");
        return;
    }
    InvokeScheduler::Add(this, method, delay, repeatRate > 0 ? repeatRate : -1);
}

void Component::CancelInvoke() { InvokeScheduler::CancelAll(this); }
void Component::CancelInvoke(std::string_view method) { InvokeScheduler::Cancel(this, method); }
bool Component::IsInvoking() const { return InvokeScheduler::IsInvokingAny(this); }
bool Component::IsInvoking(std::string_view method) const { return InvokeScheduler::IsInvoking(this, method); }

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

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

void Component::SendMessage(std::string_view method, const std::any& argument, SendMessageOptions options) const {
    gameObject_->SendMessage(method, argument, options);
}

}  // namespace engine
