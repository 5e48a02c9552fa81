#pragma once
// Sends one event to the handlers on an object, or finds the nearest object up the hierarchy that
// handles it. Only enabled components on active objects take events.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

class PointerDispatch {
  public:
    template <class Handler>
    static bool CanHandle(const SceneObject* target) {
        if (!target || target->IsDestroyRequested() || !target->activeInHierarchy()) return false;
        for (const auto& c : target->components())
            if (IsLiveHandler<Handler>(c.get())) return true;
        return false;
    }

    // Calls `send` on every live handler of the object; false when there was none.
    template <class Handler, class Send>
    static bool Execute(SceneObject* target, Send&& send) {
        if (!CanHandle<Handler>(target)) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (IsLiveHandler<Handler>(c.get())) handlers.emplace_back(c.get());
        for (const auto& ref : handlers) {
            Component* c = ref.get();
            // An earlier handler may have disabled or deactivated this one.
            if (!c || !IsLiveHandler<Handler>(c)) continue;
            send(*dynamic_cast<Handler*>(c));
        }
        return true;
    }

    // The object itself or its nearest ancestor that handles the event.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(t->sceneObject())) return t->sceneObject();
        return nullptr;
    }

    // Sends to the nearest handler up the hierarchy; returns the object that took it.
    template <class Handler, class Send>
    static SceneObject* ExecuteHierarchy(SceneObject* start, Send&& send) {
        SceneObject* target = GetEventHandler<Handler>(start);
        if (target) Execute<Handler>(target, send);
        return target;
    }

  private:
    template <class Handler>
    static bool IsLiveHandler(Component* c) {
        return c && !c->IsDestroyRequested() && c->enabled() && dynamic_cast<Handler*>(c) != nullptr;
    }
};

}  // namespace engine
