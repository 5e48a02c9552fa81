#pragma once
// The older generation's newest-wins singleton kept across scene loads: each copy notes when it woke,
// and removes the objects of the copies that woke before it (in the same frame, the later to wake
// wins).
#include "engine/core/Engine.h"

namespace Tools {

template <class T>
class PersistentHumbleSingleton : public engine::Component {
  public:
    // Seconds since the app started, when this copy woke.
    float InitializationTime = 0;

    static T* Instance() {
        RegisterReset();
        if (Gone(_instance)) _instance = engine::FindFirst<T>();
        if (Gone(_instance)) {
            T* created = engine::SceneObject::Create()->AddComponent<T>();
            if (Gone(_instance)) _instance = created;
        }
        return _instance.get();
    }

    void OnCreate() override {
        RegisterReset();
        InitializationTime = engine::Time::realtimeSinceStartup();
        engine::KeepAcrossScenes(sceneObject());
        T* self = static_cast<T*>(this);
        for (T* other : engine::FindAll<T>(true))
            if (other != self && other->sceneObject() != sceneObject() &&
                other->InitializationTime <= InitializationTime)
                engine::Destroy(other->sceneObject());
        if (Gone(_instance)) _instance = self;
    }

  private:
    static bool Gone(const engine::Ref<T>& instance) {
        return !instance || instance->sceneObject()->IsDestroyRequested();
    }
    static void RegisterReset() {
        [[maybe_unused]] static const bool registered =
            engine::Statics::Register(&_instance, [] { _instance.reset(); });
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace Tools
