#pragma once
// Find-or-create singleton: reading Instance finds an active component in the loaded scenes or
// creates a new object carrying one. A later component to wake replaces the stored one.
#include "engine/core/Engine.h"

template <class T>
class KVXSingletonMB : public engine::Component {
public:
    static T* Instance() {
        Register();
        if (T* current = instance_.get()) return current;
        T* found = engine::FindFirst<T>();
        if (found == nullptr) found = engine::SceneObject::Create()->template AddComponent<T>();
        instance_ = found;
        return found;
    }

    void OnCreate() override {
        Register();
        instance_ = static_cast<T*>(this);
    }

private:
    static void Register() {
        [[maybe_unused]] static const bool registered =
            engine::Statics::Register(&instance_, [] { instance_.reset(); });
    }
    static inline engine::Ref<T> instance_;
};
