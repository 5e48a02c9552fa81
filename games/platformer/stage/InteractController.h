#pragma once
// Something that can hold the stage key and use it on a door.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class InteractController : public engine::Component {
  public:
    // Where a held key sits.
    engine::Ref<engine::Transform> keyPos;
    // The key taken, kept after it opened a door.
    engine::Ref<engine::SceneObject> key;

    // Takes `key` along at keyPos; the answer (always false) tells the key it cannot be taken again.
    bool TakeKey(engine::Transform* takenKey);
    // Hides the held key and answers true; false when no key was ever taken.
    bool UseKeyToOpenDoor();

    std::string TypeName() const override { return "InteractController"; }
};

}  // namespace Tandemtrek
