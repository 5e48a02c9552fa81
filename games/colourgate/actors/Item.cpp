/*
 * Runs a pickup from its spawn clip to its removal. The start finds the sound object and plays the
 * spawn clip, then the idle clip. The first tagged touch sends the listed calls, leaves an effect,
 * removes the item if asked and plays the sound.
 */
#include "games/colourgate/actors/Item.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Collider2D.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void Item::OnStart() {
    thisTransform = transform();
    GameController = SceneObject::FindWithTag("GameController");
    if (!soundSourceTag.empty()) soundSource = SceneObject::FindWithTag(soundSourceTag);
    auto* animation = GetComponent<Animation>();
    if (!animation) return;
    // Clips are played by name below, so each must be known to the animation first; one already
    // there is not added twice.
    if (spawnAnimation && !animation->GetClip(spawnAnimation->name)) animation->AddClip(spawnAnimation, spawnAnimation->name);
    if (idleAnimation && !animation->GetClip(idleAnimation->name)) animation->AddClip(idleAnimation, idleAnimation->name);
    StartRoutine(PlayAnimations());
}

Routine Item::PlayAnimations() {
    auto* animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (spawnAnimation) {
        animation->Play(spawnAnimation->name);
        // Waits out the spawn clip, so that the stop and the fade to the idle clip do not cut it
        // short.
        co_await Wait::Seconds(spawnAnimation->length());
        isSpawning = false;
    }
    animation->Stop();
    if (idleAnimation) animation->CrossFade(idleAnimation->name);
}

void Item::OnOverlapBegin2D(Collider2D* other) {
    if (isPickedUp || !other || !other->CompareTag(touchTargetTag)) return;
    isPickedUp = true;
    for (const auto& call : touchFunctions) {
        if (call.functionName.empty()) continue;
        if (call.targetTag == "TouchTarget") {
            // The toucher receives the item's transform as argument; `functionParameter` goes to
            // receivers found by tag.
            other->sceneObject()->SendNamed(call.functionName, transform());
        } else if (!call.targetTag.empty()) {
            if (SceneObject* target = SceneObject::FindWithTag(call.targetTag))
                target->SendNamed(call.functionName, call.functionParameter);
        }
    }
    if (pickupEffect) Instantiate(pickupEffect, transform()->position(), Quaternion::identity);
    if (removeOnPickup) Destroy(sceneObject());
    if (soundSource && soundPickup) {
        // The sound object plays the clip, so the sound does not hang on the item that may just
        // have been removed.
        if (auto* source = soundSource->GetComponent<AudioSource>()) source->PlayOneShot(soundPickup);
    }
}

}  // namespace Lumora::Modules::Orbshift
