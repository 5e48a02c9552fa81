#pragma once
// A weapon in the player's hands: fire modes, its magazine (the stack of its item in the equipment
// panel) and the ammunition entries of the inventory, reload by magazine or shell by shell, aim and
// scope, the knife's strike, the grenade's throw and the launcher's rocket, the muzzle flash and
// shells, and what a bullet's hit does to the thing it struck.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics3d/RayHit.h"
#include "engine/ui/Signal.h"
#include "kits/shooter/weapons/WeaponSettingSO.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace MGInventory {
class InventoryItem;
class Item;
class MGInventory;
}  // namespace MGInventory

namespace MossgateFPS {

class FPSController;
class HitFXManager;
class InputManager;
class Sway;
class WeaponManager;

class Weapon : public engine::Component {
  public:
    enum class FireMode { automatic = 0, single = 1 };
    using OnShot = engine::Signal<>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    std::shared_ptr<const WeaponSettingSO> weaponSetting;
    // Item id of this weapon's ammunition.
    int ammoItemID = 0;
    engine::Transform* muzzleFlashTransform = nullptr;
    engine::Transform* shellTransform = nullptr;
    float reloadAnimationDuration = 3;
    bool autoReload = true;
    // Magazine size.
    int maxAmmo = 0;
    FireMode fireMode = FireMode::automatic;
    // The rocket shown in the launcher while loaded.
    engine::SceneObject* MissileObject = nullptr;
    float timeToShowMissileObject = 0;

    // The weapon's item in its panel; its stack is the loaded magazine.
    engine::Ref<MGInventory::Item> currentItem;
    std::string weaponName;
    WeaponType weaponType = WeaponType::SMG;
    engine::Template MuzzleFlashParticlesFX;
    Clip shotSFX;
    Clip reloadingSFX;
    Clip emptySFX;
    int shellPoolSize = 0;
    int damageMin = 0;
    int damageMax = 0;
    float rigidbodyHitForce = 0;
    float fireRate = 0;
    float spread = 0;
    engine::Vector2 recoil;
    float weaponShotNPCDetectionDistance = 0;
    bool useScope = false;
    float scopeSensitivityX = 0;
    float scopeSensitivityY = 0;
    float meleeAttackDistance = 0;
    float meleeAttackRate = 0;
    int meleeDamagePoints = 0;
    float meleeRigidbodyHitForce = 0;
    float meleeHitTime = 0;
    Clip meleeHitFX;
    float bulletInitialVelocity = 0;
    float airResistanceForce = 0;
    engine::Template projectile;
    int projectilePoolSize = 0;

    FPSController* controller = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* weaponCamera = nullptr;
    engine::Animator* animator = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::vector<engine::SceneObject*> shells;
    int shellIndex = 0;
    std::vector<engine::SceneObject*> projectiles;
    int projectilesIndex = 0;
    // Game time of the next allowed shot.
    float nextFireTime = 0;
    bool reloading = false;
    // False while a reload runs.
    bool canShot = true;
    bool setAim = false;
    float weaponCameraNormalFov = 0;
    float mainCameraNormalFOV = 0;
    float normalSensX = 0;
    float normalSensY = 0;
    engine::ParticleSystem* temp_MuzzleFlashParticlesFX = nullptr;
    WeaponManager* weaponManager = nullptr;
    HitFXManager* hitFXManager = nullptr;
    // Damage of the current shot.
    int calculatedDamage = 0;
    engine::AudioSource* ricochetSource = nullptr;
    std::vector<Clip> ricochetSounds;
    // The player's speed, added to the spread.
    float movementSpreadFactor = 0;
    MGInventory::MGInventory* inventory = nullptr;
    InputManager* input = nullptr;
    Sway* sway = nullptr;
    engine::SceneObject* reticle = nullptr;
    bool isThrowingGrenade = false;
    engine::Animator* weaponHolderAnimator = nullptr;
    engine::SceneObject* UIScopeGameobject = nullptr;
    float scopeTimer = 0;
    engine::Text* ammoText = nullptr;
    engine::Text* weaponNameText = nullptr;
    // This weapon's place in each surface's decal pool.
    int decalIndex_wood = 0;
    int decalIndex_concrete = 0;
    int decalIndex_dirt = 0;
    int decalIndex_metal = 0;
    OnShot onShot;

    void Fire();
    void FireMobile() { Fire(); }
    void AimMobile() { setAim = !setAim; }
    void FireRocketLauncher();
    void ReloadBegin();
    void ShotgunReload();
    void ReloadEnd();
    void AddShotgunAmmo();
    int CalculateTotalAmmo() const;
    std::vector<MGInventory::InventoryItem*> GetAmmoItems() const;
    void ApplyHit(const engine::RayHit& hit);
    void HitParticlesFXManager(const engine::RayHit& hit);
    void DecalManager(const engine::RayHit& hit, bool applyParent);
    void ShowMissile();
    void ThrowGrenade();
    void MeleeHit();
    void PlayUseAnimation();
    void PlayReloadSfxShotgun();
    void PlayLoadSfxShotgun();
    void SetReloadingStateFalse();
    void RicochetSFX() {}
    void SetAim();
    void UpdateAmmoText();
    void FireModeSwitch();
    // The loaded magazine, or -1 without an item (the grenade).
    int Magazine() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Weapon"; }

  private:
    void CopySettings();
    void BuildPools();
    void PlayFX();
    void ProjectilesManager();
    void ProjectilesManagerShotgun(int pellets);
    void LaunchBullet(const engine::Quaternion& turn);
    // Moves ammunition from the inventory's entries into the magazine, up to `need`.
    void TakeAmmo(int need);
    void PlayOnce(const Clip& clip);
    bool DesktopFireAllowed() const;
    bool Climbing() const;
    bool CloseToWall() const;
};

}  // namespace MossgateFPS
