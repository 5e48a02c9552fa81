/*
 * Runs the player's vitals once a frame: death screen, death test, limits, hunger and thirst, then
 * the labels and bars. Hits, hunger and thirst all subtract from the same health, and the frame
 * update is what turns zero health into death. Dying hands the camera holder to a physics body and
 * switches the view's helpers off; respawning takes those steps back. The static dead flag ties
 * these paths together, stopping further damage and a second death.
 */
#include "kits/shooter/player/PlayerStats.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/shooter/player/Body.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/Lean.h"
#include "kits/shooter/player/Sway.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

bool PlayerStats::isPlayerDead = false;

namespace {

// The flag is static, so it outlives the component; this hands over the function that puts it back
// to false.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&PlayerStats::isPlayerDead, [] { PlayerStats::isPlayerDead = false; });

// Where the camera holder sits on a standing player.
const engine::Vector3 kHolderRest(0, 0.4f, 0);

void SetActiveIfSet(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PlayerStats::OnStart() {
    // The parent is remembered now because death detaches the holder, and respawning needs to know
    // where it belongs.
    if (engine::SceneObject* holder = engine::SceneObject::Find("Camera Holder")) {
        cameraHolder = holder->transform();
        cameraHolderParent_ = cameraHolder->parent();
    }
    isPlayerDead = false;
    audioSource = GetComponent<engine::AudioSource>();
    playerRigidbody = GetComponent<engine::Body3D>();
    controller = GetComponent<FPSController>();
    playerCollider = GetComponent<engine::CapsuleCollider>();
    weaponManager = engine::FindFirst<WeaponManager>();
    sway = engine::FindFirst<Sway>();
    inputManager = engine::FindFirst<InputManager>();
    // With touch input playerBody is not looked up here, and death and respawn leave it alone too.
    if (!InputManager::useMobileInput)
        if (Body* body = engine::FindFirst<Body>(true)) playerBody = body->sceneObject();
}

void PlayerStats::OnFrame() {
    // Repeated on every frame of death, so these objects go back to their death state even if
    // something else switches them in between.
    if (isPlayerDead) {
        if (weaponManager) weaponManager->sceneObject()->SetActive(false);
        SetActiveIfSet(EnemyA, false);
        SetActiveIfSet(UIA, false);
        SetActiveIfSet(UIG, true);
    }
    // The test wants exactly 0 and runs before the limits. A hit of 20 at health 10 leaves -10,
    // which becomes 0 just below and kills on the next frame. God mode stops only this step;
    // health still falls.
    if (health == 0 && !isPlayerDead && !isGod) PlayerDeath();
    if (health < 0) health = 0;
    // AddHealth adds without a limit, so 90 plus 25 stands at 115 until this line.
    if (health > 100) health = 100;
    WritePlayerTransform();
    ConsumableManager(useConsumeSystem);
    DrawHealthStats();
    DrawPlayerStats();
}

void PlayerStats::WritePlayerTransform() {
    playerPosition = transform()->position();
    playerRotation = transform()->rotation();
}

void PlayerStats::ConsumableManager(bool consume) {
    if (!consume) return;
    const float now = engine::Time::time();
    // Each timer holds the time of its last tick. At a rate of 5, one point goes about every 5
    // seconds, so a full 100 lasts some 500 seconds; after that each tick costs hungerDamage
    // health instead. A call makes one tick at most, however long the frame was.
    if (now > satietyTimer + satietySubstractionRate) {
        if (satiety <= 0) {
            satiety = 0;
            health -= hungerDamage;
        } else {
            satiety -= 1;
        }
        satietyTimer = now;
    }
    if (now > hydrationTimer + hydrationSubstractionRate) {
        if (hydration <= 0) {
            hydration = 0;
            health -= thirstDamage;
        } else {
            hydration -= 1;
        }
        hydrationTimer = now;
    }
    const float dt = engine::Time::deltaTime();
    // Without an input manager the player counts as not running, so stamina only recovers. At the
    // default speeds a full bar lasts 20 seconds of running and takes 50 to refill.
    const bool running = inputManager && inputManager->IsRunning();
    if (running && stamina > 0)
        stamina -= dt * staminaDecreaseSpeed;
    else if (!running && stamina < 100)
        stamina += dt * staminaRestoreSpeed;
    // Caps what AddHydration and AddSatiety put on top; it is reached only while consumption is
    // on.
    if (hydration > 100) hydration = 100;
    if (satiety > 100) satiety = 100;
}

void PlayerStats::DrawHealthStats() {
    if (healthUIText) healthUIText->text = std::to_string(health);
    if (healthUISlider) healthUISlider->SetValue(static_cast<float>(health));
    if (hungerUIText) hungerUIText->text = std::to_string(satiety);
    if (hungerSlider) hungerSlider->SetValue(static_cast<float>(satiety));
    if (thirstUIText) thirstUIText->text = std::to_string(hydration);
    // The cast drops the fraction, so the slight overshoot a frame can leave, such as 100.03 or
    // -0.05, shows as 100 or 0.
    if (staminaUISlider) staminaUISlider->SetValue(static_cast<float>(static_cast<int>(stamina)));
    if (staminaUIText) staminaUIText->text = std::to_string(static_cast<int>(stamina));
    if (thirstSlider) thirstSlider->SetValue(static_cast<float>(hydration));
}

void PlayerStats::DrawPlayerStats() {
    if (!playerStats) return;
    playerStats->text = "--- Player statistic ---\n\n\n - Health: " + std::to_string(health) +
                        "\n\n - Hydratation: " + std::to_string(hydration) +
                        "\n\n - Satiety: " + std::to_string(satiety) + "\n\n";
}

// Lowers health and starts the flash but never kills by itself; the next death test in OnFrame
// does. Zero or negative damage is ignored, so this can't be used to heal.
void PlayerStats::ApplyDamage(int damage) {
    if (damage < 1 || isPlayerDead) return;
    if (audioSource && !painClips.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(painClips.size()));
        audioSource->PlayOneShot(painClips[static_cast<std::size_t>(pick)]);
    }
    health -= damage;
    if (damageScreenFX) damageScreenFX->color = damageScreenColor;
    // The fade works on this copy, which leaves the alpha of damageScreenColor intact as the
    // starting strength for the next hit.
    damageScreenColor_temp = damageScreenColor;
    StartRoutine(FadeFlash());
}

// Lowers the alpha a little each frame until it reaches 0 or less. From 0.5 at 1.4 per second a
// single fade takes about 0.36 seconds. Without an image it ends at once.
engine::Routine PlayerStats::FadeFlash() {
    while (damageScreenFX && damageScreenFX->color.a > 0) {
        damageScreenColor_temp.a -= damageScreenFadeSpeed * engine::Time::deltaTime();
        damageScreenFX->color = damageScreenColor_temp;
        co_await engine::Wait::FrameEnd{};
    }
}

void PlayerStats::PlayerDeath() {
    if (isPlayerDead) return;
    // Sway, lean and the controller stop first, so they no longer steer the view while it falls.
    if (sway) sway->SetEnabled(false);
    if (Lean* lean = engine::FindFirst<Lean>()) lean->SetEnabled(false);
    if (controller) controller->SetEnabled(false);
    if (!InputManager::useMobileInput && playerBody) playerBody->SetActive(false);
    if (cameraHolder) {
        // A body left from before is used again, so the holder never gets a second one here.
        if (!rigidbody_temp) {
            rigidbody_temp = cameraHolder->sceneObject()->AddComponent<engine::Body3D>();
            rigidbody_temp->SetContinuous(true);
            rigidbody_temp->SetMass(10);
        }
        if (engine::Camera* camera = engine::Camera::main()) {
            // The animator would go on posing the camera, and a body of its own would compete with
            // the holder's.
            if (auto* animator = camera->GetComponent<engine::Animator>()) animator->SetEnabled(false);
            if (auto* body = camera->GetComponent<engine::Body3D>()) engine::Destroy(body);
        }
        cameraHolder->SetParent(nullptr, true);
        if (auto* box = cameraHolder->sceneObject()->GetComponent<engine::BoxCollider>())
            box->SetEnabled(true);
        // A velocity change ignores mass, so the holder starts forward at 5 units per second
        // despite its mass of 10. Frozen rotation keeps the view from tumbling.
        rigidbody_temp->AddForce(cameraHolder->forward() * 5, engine::ForceMode::VelocityChange);
        rigidbody_temp->SetConstraints(engine::BodyLocks::FreezeRotation);
    }
    if (weaponManager) weaponManager->HideWeaponOnDeath();
    if (controller) {
        // Saved before it is cleared, for the respawn to restore. The early return at the top
        // keeps a second call from saving the cleared value.
        lockCursorBeforeDeath_ = controller->lockCursor;
        controller->lockCursor = false;
    }
    isPlayerDead = true;
}

// Restores health, camera and controls but does not move the player. Calling it on a living player
// is allowed and leaves the cursor lock as it is.
void PlayerStats::RespawnPlayer() {
    const bool wasDead = isPlayerDead;
    isPlayerDead = false;
    health = 100;
    if (cameraHolder) {
        if (rigidbody_temp) {
            // Removed at once, so physics no longer drives the holder when it is attached and
            // placed again; the cleared pointer makes the next death add a new body.
            engine::DestroyImmediate(rigidbody_temp);
            rigidbody_temp = nullptr;
        }
        if (auto* box = cameraHolder->sceneObject()->GetComponent<engine::BoxCollider>())
            box->SetEnabled(false);
        // A holder that had no parent at the start goes under the player itself. The fall left it
        // at an arbitrary pose, hence the fixed rest position and identity rotation.
        cameraHolder->SetParent(cameraHolderParent_ ? cameraHolderParent_ : transform(), false);
        cameraHolder->SetLocalPosition(kHolderRest);
        cameraHolder->SetLocalRotation(engine::Quaternion::identity);
    }
    if (controller && controller->mainCameraAnimator) {
        controller->mainCameraAnimator->sceneObject()->SetActive(true);
        controller->mainCameraAnimator->SetEnabled(true);
    }
    if (sway) sway->SetEnabled(true);
    if (Lean* lean = engine::FindFirst<Lean>(true)) lean->SetEnabled(true);
    if (controller) {
        if (wasDead) controller->lockCursor = lockCursorBeforeDeath_;
        controller->SetEnabled(true);
    }
    if (!InputManager::useMobileInput && playerBody) playerBody->SetActive(true);
}

}  // namespace MossgateFPS
