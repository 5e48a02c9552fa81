/*
 * Reacts when the player's collider enters: camera kick, damage and sound, each skipped on its own
 * if its part is absent.
 */
#include "kits/shooter/props/Anomaly.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerStats.h"

namespace MossgateFPS {

void Anomaly::OnStart() {
    if (FPSController* controller = engine::FindFirst<FPSController>()) player = controller->transform();
    audioSource = GetComponent<engine::AudioSource>();
    // Taken once at the start; a main camera that appears later is not picked up.
    if (engine::Camera* camera = engine::Camera::main())
        headBobAnimator = camera->GetComponent<engine::Animator>();
}

void Anomaly::OnOverlapBegin(engine::Collider* other) {
    // Other objects pass through without effect.
    if (!other->sceneObject()->CompareTag("Player")) return;
    if (headBobAnimator) headBobAnimator->Play("CameraKick");
    // The stats must sit on the object that owns the collider. Health 100 becomes 80; a dead
    // player loses nothing.
    if (PlayerStats* stats = other->GetComponent<PlayerStats>()) stats->ApplyDamage(kDamage);
    if (audioSource && anomalyEnterReaction) audioSource->PlayOneShot(anomalyEnterReaction);
}

}  // namespace MossgateFPS
