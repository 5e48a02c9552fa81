#pragma once
// A singleton that may hold several scene instances ("multiton"), picked by CurrentActive.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline std::vector<engine::Ref<T>> _mInstanceList;
    // True when several instances were found in the scene.
    static inline bool IsMultiton = false;
    static inline int CurrentActive = 0;

    // Fills the list from the scene on first use (or creates one instance kept across loads).
    static std::vector<engine::Ref<T>>& mInstanceList() {
        Register();
        if (!_mInstanceList.empty()) return _mInstanceList;
        const std::string shortName = engine::ShortTypeName<T>();
        const std::vector<T*> found = engine::FindAll<T>();
        if (found.size() == 1) {
            found.front()->sceneObject()->name = shortName;
            _mInstanceList.emplace_back(found.front());
            IsMultiton = false;
            CurrentActive = 0;
        } else if (found.size() > 1) {
            IsMultiton = true;
            CurrentActive = 0;
            for (std::size_t i = 0; i < found.size(); ++i) {
                found[i]->sceneObject()->name = shortName + "_" + std::to_string(i);
                _mInstanceList.emplace_back(found[i]);
            }
        } else {
            engine::SceneObject* object = engine::SceneObject::Create(shortName);
            _mInstanceList.emplace_back(object->AddComponent<T>());
            CurrentActive = 0;
            engine::KeepAcrossScenes(object);
        }
        return _mInstanceList;
    }

    // The instance at CurrentActive. An index outside the list is the caller's mistake: it logs and
    // reads as none rather than reading past the list.
    static T* mInstance() {
        auto& list = mInstanceList();
        if (CurrentActive < 0 || static_cast<std::size_t>(CurrentActive) >= list.size()) {
            engine::Log::Error("Singleton<" + engine::ShortTypeName<T>() + ">: CurrentActive " +
                               std::to_string(CurrentActive) + " is outside the instance list");
            return nullptr;
        }
        return list[static_cast<std::size_t>(CurrentActive)].get();
    }
    static void SetmInstance(T* instance) {
        Register();
        _mInstanceList.emplace_back(instance);
    }

private:
    static void Register() {
        [[maybe_unused]] static const bool registered = engine::Statics::Register(&_mInstanceList, [] {
            _mInstanceList.clear();
            IsMultiton = false;
            CurrentActive = 0;
        });
    }
};
