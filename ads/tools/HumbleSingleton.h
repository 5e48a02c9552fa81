#pragma once
// The older generation's find-only singleton: it never creates one, and logs an error when the loaded
// scenes hold none.
#include "engine/core/Engine.h"

namespace Tools {

template <class T>
class HumbleSingleton : public engine::Component {
  public:
    static T* Instance() {
        RegisterReset();
        if (!_instance) _instance = engine::FindFirst<T>();
        if (!_instance) engine::Log::Error("The HumbleSingleton is not found (NULL) on scene");
        return _instance.get();
    }

    void OnCreate() override {
        RegisterReset();
        _instance = static_cast<T*>(this);
    }

  private:
    static void RegisterReset() {
        [[maybe_unused]] static const bool registered =
            engine::Statics::Register(&_instance, [] { _instance.reset(); });
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace Tools
