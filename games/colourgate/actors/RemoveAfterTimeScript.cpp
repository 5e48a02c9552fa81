#include "games/colourgate/actors/RemoveAfterTimeScript.h"

#include "engine/anim/Animation.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void RemoveAfterTimeScript::Start() {
    if (removeAnimation) {
        if (auto* animation = GetComponent<Animation>()) {
            if (!animation->GetClip(removeAnimation->name)) animation->AddClip(removeAnimation, removeAnimation->name);
        }
        removeAfterTime -= removeAnimation->length();
    }
    StartCoroutine(RemoveAfterTime(removeAfterTime));
}

Routine RemoveAfterTimeScript::RemoveAfterTime(float delay) {
    co_await WaitForSeconds(delay);
    if (removeAnimation) {
        if (auto* animation = GetComponent<Animation>()) {
            animation->Play(removeAnimation->name);
            co_await WaitForSeconds(removeAnimation->length());
        }
    }
    if (removeEffect) Instantiate(removeEffect, transform()->position(), Quaternion::identity);
    Destroy(gameObject());
}

}  // namespace Lumora::Modules::Orbshift
