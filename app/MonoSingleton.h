#pragma once
// Scene singleton: the first copy to wake becomes Instance; a later copy destroys its own object.
// Not kept across scene loads, so each scene that needs the manager holds its own.
#include "engine/core/Engine.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The live instance, or null.
    static T* Instance() { return instance_.get(); }

    void OnCreate() override {
        [[maybe_unused]] static const bool registered =
            engine::Statics::Register(&instance_, [] { instance_.reset(); });
        T* current = instance_.get();
        if (current != nullptr && current != this) {
            engine::Destroy(sceneObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> instance_;
};
