#pragma once
// The one component of a class that serves the app: the first to wake takes the place, a later one
// destroys its own object. A destroyed component reads as none, so the next one to wake takes over.
// Cleared at every app start.
#include "engine/core/Engine.h"

template <class T>
class KVXServingInstance {
  public:
    KVXServingInstance() {
        engine::Statics::Register(&ref_, [this] { ref_.reset(); });
    }

    T* get() const { return ref_.get(); }

    // Called from the component's wake-up step. False when another one serves: the component's
    // object is then destroyed. `keepAcrossScenes` marks the serving object to survive scene loads.
    bool Claim(T* component, bool keepAcrossScenes) {
        T* current = ref_.get();
        if (current != nullptr && current != component) {
            engine::Destroy(component->sceneObject());
            return false;
        }
        ref_ = component;
        if (keepAcrossScenes) engine::KeepAcrossScenes(component->sceneObject());
        return true;
    }

  private:
    engine::Ref<T> ref_;
};
