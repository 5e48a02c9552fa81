/*
 * Counts down from the start, then plays the closing clip if there is one, leaves the effect and
 * destroys the object.
 */
#include "games/colourgate/actors/RemoveAfterTimeScript.h"

#include "engine/anim/Animation.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void RemoveAfterTimeScript::OnStart() {
    if (removeAnimation) {
        if (auto* animation = GetComponent<Animation>()) {
            if (!animation->GetClip(removeAnimation->name)) animation->AddClip(removeAnimation, removeAnimation->name);
        }
        // The clip's length is taken off the wait so that both together fill the set time: 10
        // seconds with a 2 second clip means 8 of waiting and 2 of playing.
        removeAfterTime -= removeAnimation->length();
    }
    StartRoutine(RemoveAfterTime(removeAfterTime));
}

Routine RemoveAfterTimeScript::RemoveAfterTime(float delay) {
    co_await Wait::Seconds(delay);
    if (removeAnimation) {
        if (auto* animation = GetComponent<Animation>()) {
            animation->Play(removeAnimation->name);
            co_await Wait::Seconds(removeAnimation->length());
        }
    }
    if (removeEffect) Instantiate(removeEffect, transform()->position(), Quaternion::identity);
    Destroy(sceneObject());
}

}  // namespace Lumora::Modules::Orbshift
