#pragma once
// The older generation's find-or-create singleton: the last copy to wake is the instance; nothing is
// destroyed and nothing is kept across scene loads.
#include "engine/core/Engine.h"

namespace Tools {

template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        RegisterReset();
        if (!_instance) _instance = engine::FindFirst<T>();
        if (!_instance) {
            T* created = engine::SceneObject::Create()->AddComponent<T>();
            if (!_instance) _instance = created;
        }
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
