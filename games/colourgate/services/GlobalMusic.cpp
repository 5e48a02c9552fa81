/*
 * Looks once, on creation, for objects with the music tag; the object goes if one of them has a
 * GlobalMusic whose instanceTime is not above zero.
 */
#include "games/colourgate/services/GlobalMusic.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void GlobalMusic::OnCreate() {
    const std::vector<SceneObject*> tagged = SceneObject::FindAllWithTag(musicTag);
    if (tagged.size() < 2) return;
    for (SceneObject* object : tagged) {
        auto* music = object->GetComponent<GlobalMusic>();
        if (music && music->instanceTime <= 0) {
            Destroy(sceneObject());
            return;
        }
    }
}

}  // namespace Lumora::Modules::Orbshift
