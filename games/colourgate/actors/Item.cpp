#include "games/colourgate/actors/Item.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Collider2D.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void Item::Start() {
    thisTransform = transform();
    GameController = GameObject::FindWithTag("GameController");
    if (!soundSourceTag.empty()) soundSource = GameObject::FindWithTag(soundSourceTag);
    auto* animation = GetComponent<Animation>();
    if (!animation) return;
    if (spawnAnimation && !animation->GetClip(spawnAnimation->name)) animation->AddClip(spawnAnimation, spawnAnimation->name);
    if (idleAnimation && !animation->GetClip(idleAnimation->name)) animation->AddClip(idleAnimation, idleAnimation->name);
    StartCoroutine(PlayAnimations());
}

Routine Item::PlayAnimations() {
    auto* animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (spawnAnimation) {
        animation->Play(spawnAnimation->name);
        co_await WaitForSeconds(spawnAnimation->length());
        isSpawning = false;
    }
    animation->Stop();
    if (idleAnimation) animation->CrossFade(idleAnimation->name);
}

void Item::OnTriggerEnter2D(Collider2D* other) {
    if (isPickedUp || !other || !other->CompareTag(touchTargetTag)) return;
    isPickedUp = true;
    for (const auto& call : touchFunctions) {
        if (call.functionName.empty()) continue;
        if (call.targetTag == "TouchTarget") {
            other->gameObject()->SendMessage(call.functionName, transform());
        } else if (!call.targetTag.empty()) {
            if (GameObject* target = GameObject::FindWithTag(call.targetTag))
                target->SendMessage(call.functionName, call.functionParameter);
        }
    }
    if (pickupEffect) Instantiate(pickupEffect, transform()->position(), Quaternion::identity);
    if (removeOnPickup) Destroy(gameObject());
    if (soundSource && soundPickup) {
        if (auto* source = soundSource->GetComponent<AudioSource>()) source->PlayOneShot(soundPickup);
    }
}

}  // namespace Lumora::Modules::Orbshift
