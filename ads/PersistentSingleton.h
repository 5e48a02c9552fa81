#pragma once
// Find-or-create singleton kept across scene loads. The first copy to wake becomes the instance and
// survives loads; a copy that wakes while another lives destroys its own object.
#include <string>

#include "engine/core/Engine.h"

namespace Orvik {
namespace detail {

// `NameAfterType`: an object created by Instance() is named "[PersistentSingleton-<Type>]";
// otherwise it keeps the engine's default object name.
template <class T, bool NameAfterType>
class PersistentSingletonOf : public engine::Component {
  public:
    static T* Instance() {
        RegisterReset();
        if (!_instance) _instance = engine::FindFirst<T>();
        if (!_instance) {
            engine::SceneObject* object = engine::SceneObject::Create(CreatedName());
            T* created = object->AddComponent<T>();
            // Inside a build scope the component wakes later; it is the instance already.
            if (!_instance) _instance = created;
        }
        return _instance.get();
    }

    void OnCreate() override {
        RegisterReset();
        T* self = static_cast<T*>(this);
        if (!_instance || _instance.get() == self) {
            _instance = self;
            engine::KeepAcrossScenes(sceneObject());
            _enabled = true;
            return;
        }
        engine::Destroy(sceneObject());
    }

  protected:
    // This copy is the live instance.
    bool _enabled = false;

  private:
    static std::string CreatedName() {
        if constexpr (NameAfterType) return "[PersistentSingleton-" + engine::ShortTypeName<T>() + "]";
        return engine::SceneObject::kDefaultName;
    }
    static void RegisterReset() {
        [[maybe_unused]] static const bool registered =
            engine::Statics::Register(&_instance, [] { _instance.reset(); });
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace detail

template <class T>
using PersistentSingleton = detail::PersistentSingletonOf<T, true>;

}  // namespace Orvik
