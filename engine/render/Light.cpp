/*
 * Picks the first light the world lists that is active, enabled and not about to be destroyed, or
 * null without one.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

Light* Light::Sun() {
    Light* found = nullptr;
    World::ForEachComponent(
        [&](Component* c) {
            if (found) return;
            auto* light = dynamic_cast<Light*>(c);
            if (light && light->isActiveAndEnabled() && !light->IsDestroyRequested()) found = light;
        },
        false);
    return found;
}

}  // namespace engine
