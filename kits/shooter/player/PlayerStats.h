/*
 * Keeps the vitals as public fields that other code can change directly, while the limits are
 * applied later, in the frame update. Widgets, sounds and scene objects are plain pointers that
 * may stay null, and the code using them checks first. The private members carry what death must
 * remember for the respawn.
 */
#pragma once
// The player's vitals: health with fall and hit damage, a fading screen flash and death (the camera
// drops to the ground on a body of its own), stamina spent by running and jumping, and hunger and
// thirst that tick down and then cost health. Bars and labels show them when the scene has them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Body3D;
class CapsuleCollider;
class Image;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class FPSController;
class InputManager;
class Sway;
class WeaponManager;

class PlayerStats : public engine::Component {
  public:
    // Prevents death from the frame update, not the loss of health.
    bool isGod = false;
    int health = 100;
    engine::Text* healthUIText = nullptr;
    engine::Text* staminaUIText = nullptr;
    engine::Text* hungerUIText = nullptr;
    engine::Text* thirstUIText = nullptr;
    engine::Slider* healthUISlider = nullptr;
    engine::Slider* staminaUISlider = nullptr;
    engine::Slider* hungerSlider = nullptr;
    engine::Slider* thirstSlider = nullptr;
    float minFailingDamage = 10;
    engine::Image* damageScreenFX = nullptr;
    // Its alpha is the strength at which the flash starts.
    engine::Color damageScreenColor{0.8f, 0.05f, 0.05f, 0.5f};
    float damageScreenFadeSpeed = 1.4f;
    bool useConsumeSystem = true;
    int hydration = 100;
    // Seconds between two lost points, so a larger value means slower thirst.
    float hydrationSubstractionRate = 3;
    int thirstDamage = 1;
    // Game time of the last tick, not a countdown.
    float hydrationTimer = 0;
    int satiety = 100;
    float satietySubstractionRate = 5;
    int hungerDamage = 1;
    float satietyTimer = 0;
    engine::Text* playerStats = nullptr;
    float stamina = 100;
    // Points per second, as is the decrease speed.
    float staminaRestoreSpeed = 2;
    float staminaDecreaseSpeed = 5;
    // Working colour of the running fade.
    engine::Color damageScreenColor_temp;
    // Static, so other code can ask without finding the player.
    static bool isPlayerDead;
    // Copy of the transform's position, refreshed each frame; writing it does not move the player.
    engine::Vector3 playerPosition;
    engine::Quaternion playerRotation;
    engine::AudioSource* audioSource = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> painClips;
    std::shared_ptr<engine::AudioClip> breathingSound;
    engine::SceneObject* playerBody = nullptr;
    InputManager* inputManager = nullptr;
    engine::SceneObject* UIA = nullptr;
    engine::SceneObject* UIG = nullptr;
    engine::SceneObject* EnemyA = nullptr;
    engine::Body3D* playerRigidbody = nullptr;
    FPSController* controller = nullptr;
    engine::CapsuleCollider* playerCollider = nullptr;
    Sway* sway = nullptr;
    engine::Transform* cameraHolder = nullptr;
    WeaponManager* weaponManager = nullptr;
    // The body that carries the camera holder after death; null again after a respawn.
    engine::Body3D* rigidbody_temp = nullptr;

    void ApplyDamage(int damage);
    // The three adders set no limits; sums above 100 are cut in a later frame update.
    void AddHealth(int points) { health += points; }
    void AddSatiety(int points) { satiety += points; }
    void AddHydration(int points) { hydration += points; }
    void RespawnPlayer();
    // A direct call skips the health and god mode tests, which sit in OnFrame.
    void PlayerDeath();
    void ConsumableManager(bool useConsumeSystem);
    void DrawHealthStats();
    void DrawPlayerStats();
    void WritePlayerTransform();

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "PlayerStats"; }

  private:
    engine::Routine FadeFlash();
    // The holder's parent as found at the start, null if it had none.
    engine::Transform* cameraHolderParent_ = nullptr;
    // Meaningful only between a death and the respawn after it.
    bool lockCursorBeforeDeath_ = false;
};

}  // namespace MossgateFPS
