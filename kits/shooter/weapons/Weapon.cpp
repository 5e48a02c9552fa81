/*
 * Runs a held weapon from the key press to the hit. OnStart copies the settings, finds the scene's
 * objects and fills the pools; OnFrame then reads the keys, fires, starts reloads and drives aim,
 * scope, text and zoom. Pooled bullets report back through ApplyHit, while the knife casts its own
 * ray in MeleeHit. Actions that take time are finished by methods registered by name. The flags
 * `reloading` and `canShot` and the time in `nextFireTime` hold back shots, and the stack of
 * `currentItem` is the magazine.
 */
#include "kits/shooter/weapons/Weapon.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGFPSInventoryExtended.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/player/ReticleAnimation.h"
#include "kits/shooter/player/Sway.h"
#include "kits/shooter/player/UseObjects.h"
#include "kits/shooter/weapons/BalisticProjectile.h"
#include "kits/shooter/weapons/Grenade.h"
#include "kits/shooter/weapons/HitFXManager.h"
#include "kits/shooter/weapons/HitReceivers.h"
#include "kits/shooter/weapons/Pools.h"
#include "kits/shooter/weapons/Rocket.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

using engine::Input;
using engine::Quaternion;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

namespace {

// Lists what is not a bullet weapon, so a newly added type gets a bullet pool unless it is named
// here.
bool IsBulletWeapon(WeaponType type) {
    return type != WeaponType::Melee && type != WeaponType::Grenade && type != WeaponType::RocketLauncher;
}

float RandomAngle(float limit) {
    return engine::Random::Range(-limit, limit);
}

}  // namespace

void Weapon::OnCreate() {
    if (weaponSetting) weaponName = weaponSetting->weaponName;
    // CallLater finds methods by these names, so a renamed string must change in both places.
    RegisterMethod("MeleeHit", [this] { MeleeHit(); });
    RegisterMethod("ShowMissile", [this] { ShowMissile(); });
    RegisterMethod("ReloadEnd", [this] { ReloadEnd(); });
    RegisterMethod("ThrowGrenade", [this] { ThrowGrenade(); });
    RegisterMethod("AddShotgunAmmo", [this] { AddShotgunAmmo(); });
    RegisterMethod("SetReloadingStateFalse", [this] { SetReloadingStateFalse(); });
    RegisterMethod("PlayReloadSfxShotgun", [this] { PlayReloadSfxShotgun(); });
    RegisterMethod("PlayLoadSfxShotgun", [this] { PlayLoadSfxShotgun(); });
    RegisterMethod("PlayUseAnimation", [this] { PlayUseAnimation(); });
    RegisterMethod("RicochetSFX", [this] { RicochetSFX(); });
}

// Works on the weapon's own copies, which the rest of the code reads. Without settings it logs an
// error and leaves the fields at their defaults.
void Weapon::CopySettings() {
    if (!weaponSetting) {
        engine::Log::Error("Weapon " + name() + " has no settings");
        return;
    }
    const WeaponSettingSO& s = *weaponSetting;
    // Comes first because the branches below depend on it.
    weaponType = s.weaponType;
    if (weaponType != WeaponType::Melee) MuzzleFlashParticlesFX = s.MuzzleFlashParticlesFX;
    shotSFX = s.shotSFX;
    reloadingSFX = s.reloadingSFX;
    emptySFX = s.emptySFX;
    shellPoolSize = s.shellsPoolSize;
    damageMin = s.damageMinimum;
    damageMax = s.damageMaximum;
    rigidbodyHitForce = s.rigidBodyHitForce;
    fireRate = s.fireRate;
    spread = s.spread;
    recoil = s.recoil;
    weaponShotNPCDetectionDistance = s.weaponShotNPCDetectionDistance;
    useScope = s.canUseScope;
    scopeSensitivityX = s.scopeSensitivityX;
    scopeSensitivityY = s.scopeSensitivityY;
    if (weaponType == WeaponType::Melee) {
        meleeAttackDistance = s.meleeAttackDistance;
        meleeAttackRate = s.meleeAttackRate;
        meleeDamagePoints = s.meleeDamagePoints;
        meleeRigidbodyHitForce = s.meleeRigidbodyHitForce;
        meleeHitTime = s.meleeHitTime;
        meleeHitFX = s.meleeHitFX;
    }
    bulletInitialVelocity = s.bulletInitialVelocity;
    airResistanceForce = s.airResistanceForce;
    projectile = s.projectile;
    projectilePoolSize = s.projectilePoolSize;
}

// Needs CopySettings to have run, since the type, pool sizes and bullet speed come from there.
// Everything is made inactive and reused, so firing bullets and ejecting shells creates no
// objects.
void Weapon::BuildPools() {
    if (IsBulletWeapon(weaponType) && projectile) {
        engine::Transform* pool = Pools::Container(weaponName + "_projectilesPool " + weaponName);
        for (int i = 0; i < projectilePoolSize; ++i) {
            SceneObject* bullet = engine::Instantiate(projectile, pool);
            bullet->SetActive(false);
            if (auto* flight = bullet->GetComponent<BalisticProjectile>()) {
                // Ties the bullet to this weapon for good, so its hit comes back to this ApplyHit.
                // The speed can be set once because the bullet reads it at each launch.
                flight->weapon = this;
                flight->initialVelocity = bulletInitialVelocity;
                flight->airResistance = airResistanceForce;
            }
            projectiles.push_back(bullet);
        }
    }
    // Knives and grenades need neither shells nor a muzzle flash; the launcher skips only the
    // shells.
    if (weaponType == WeaponType::Melee || weaponType == WeaponType::Grenade) return;
    if (weaponType != WeaponType::RocketLauncher) {
        if (weaponSetting && weaponSetting->shell) {
            engine::Transform* pool = Pools::Container(weaponName + "_shellsPool");
            for (int i = 0; i < shellPoolSize; ++i) {
                SceneObject* shell = engine::Instantiate(weaponSetting->shell, pool);
                shell->SetActive(false);
                shells.push_back(shell);
            }
        } else {
            engine::Log::Error("No shell gameobject attached to weapon settings object");
        }
    }
    if (MuzzleFlashParticlesFX && muzzleFlashTransform) {
        // The flash is a child of the weapon, so it moves along with it.
        SceneObject* flash = engine::Instantiate(MuzzleFlashParticlesFX, muzzleFlashTransform->position(),
                                                 muzzleFlashTransform->rotation(), transform());
        temp_MuzzleFlashParticlesFX = flash->GetComponentInChildren<engine::ParticleSystem>(true);
    } else {
        engine::Log::Warning("There is no shot particle system attached to weapon settings");
    }
}

void Weapon::OnStart() {
    CopySettings();
    animator = GetComponent<engine::Animator>();
    if (!animator) engine::Log::Error("Please attach animator to your weapon object");
    audioSource = GetComponentInParent<engine::AudioSource>();
    if (!audioSource) engine::Log::Error("Please attach AudioSource to your weapon object");
    controller = engine::FindFirst<FPSController>();
    mainCamera = engine::Camera::main();
    if (SceneObject* camera = SceneObject::Find("WeaponCamera"))
        weaponCamera = camera->GetComponent<engine::Camera>();
    if (controller) {
        // SetAim multiplies these stored values instead of the current ones, so aiming frame after
        // frame does not halve the sensitivity again and again.
        normalSensX = controller->sensitivity.x;
        normalSensY = controller->sensitivity.y;
    }
    // OnFrame zooms back to this view when the aim ends.
    if (mainCamera) mainCameraNormalFOV = mainCamera->fieldOfView;
    if (weaponCamera) weaponCameraNormalFov = weaponCamera->fieldOfView;
    weaponManager = engine::FindFirst<WeaponManager>(true);
    if (SceneObject* label = SceneObject::Find("AmmoText")) ammoText = label->GetComponent<engine::Text>();
    if (SceneObject* label = SceneObject::Find("WeaponText"))
        weaponNameText = label->GetComponent<engine::Text>();
    sway = engine::FindFirst<Sway>(true);
    if (auto* crosshair = engine::FindFirst<ReticleAnimation>(true)) reticle = crosshair->sceneObject();
    if (weaponManager) UIScopeGameobject = weaponManager->scopeUI;
    // Must follow CopySettings, which supplies the pool sizes and the type.
    BuildPools();
    hitFXManager = engine::FindFirst<HitFXManager>(true);
    if (hitFXManager) {
        ricochetSource = hitFXManager->GetComponent<engine::AudioSource>();
        ricochetSounds = hitFXManager->ricochetSounds;
    }
    if (SceneObject* holder = SceneObject::Find("Weapon holder"))
        weaponHolderAnimator = holder->GetComponent<engine::Animator>();
    inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    input = engine::FindFirst<InputManager>(true);
}

// Gives -1 without an item, so callers can tell a missing magazine from an empty one at 0.
int Weapon::Magazine() const {
    const MGInventory::Item* item = currentItem.get();
    return item ? item->stackSize : -1;
}

// Without a controller both this and CloseToWall answer false, so neither holds the weapon back.
bool Weapon::Climbing() const {
    return controller && controller->isClimbing;
}

bool Weapon::CloseToWall() const {
    return controller && controller->PlayerCloseToWall();
}

// All conditions must hold: a time scale of 0 means the game is paused, and an open inventory
// needs the mouse for itself.
bool Weapon::DesktopFireAllowed() const {
    return !InputManager::useMobileInput && !FPSController::isSwimming && Time::timeScale() != 0 &&
           !PlayerStats::isPlayerDead && !InventoryManager::showInventory;
}

void Weapon::PlayOnce(const Clip& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

// The order matters: shots come first, then reloads and aim, so the ammunition text and the camera
// zoom at the end show this frame's result.
void Weapon::OnFrame() {
    const engine::KeyCode none = engine::KeyCode::None;
    const engine::KeyCode fireKey = input ? input->Fire : none;
    if (weaponType != WeaponType::RocketLauncher && controller)
        movementSpreadFactor = controller->GetVelocityMagnitude();

    if (DesktopFireAllowed() && input) {
        const bool held = Input::GetKey(fireKey);
        const bool down = Input::GetKeyDown(fireKey);
        // A held key calls Fire every frame, and `nextFireTime` thins that out to the fire rate. A
        // pistol fires once per press whatever the fire mode, and the launcher has its own path.
        if (held && weaponType != WeaponType::Pistol && weaponType != WeaponType::RocketLauncher &&
            fireMode == FireMode::automatic)
            Fire();
        else if (down && (weaponType == WeaponType::Pistol ||
                          (fireMode == FireMode::single && weaponType != WeaponType::RocketLauncher)))
            Fire();
        else if (down && weaponType == WeaponType::RocketLauncher)
            FireRocketLauncher();
    }

    if (weaponType != WeaponType::Melee && weaponType != WeaponType::Grenade) {
        const int magazine = Magazine();
        // An empty magazine asks for a reload every frame without a key press. Both reload methods
        // turn it down while there is no spare ammunition.
        if (currentItem && ((input && Input::GetKeyDown(input->Reload)) || magazine == 0)) {
            if (!reloading && !Climbing() && magazine < maxAmmo) {
                if (weaponType == WeaponType::Shotgun)
                    ShotgunReload();
                else
                    ReloadBegin();
            }
        }
        if (!InputManager::useMobileInput) {
            if (input && Input::GetKey(input->Aim) && !CloseToWall()) {
                setAim = true;
                if (reticle) reticle->SetActive(false);
                if (sway) {
                    sway->xSwayAmount = 0;
                    sway->ySwayAmount = 0;
                }
            } else {
                setAim = false;
                // The reticle is not brought back in the middle of a reload.
                if (reticle && !reloading) reticle->SetActive(true);
                if (sway) {
                    sway->xSwayAmount = sway->startX;
                    sway->ySwayAmount = sway->startY;
                }
            }
        }
        // May cancel the aim, so it has to run before the scope code below reads `setAim`.
        SetAim();
        if (!setAim) {
            scopeTimer = 0;
            if (UIScopeGameobject && UIScopeGameobject->activeSelf()) UIScopeGameobject->SetActive(false);
        } else {
            scopeTimer += Time::deltaTime();
            const float delay = weaponSetting ? weaponSetting->timeToActivateScope : 0;
            // With a delay of 0.3 the scope appears in the first frame in which the aim has lasted
            // longer than 0.3 seconds; letting go sets the timer back to 0.
            if (useScope && scopeTimer > delay && UIScopeGameobject) UIScopeGameobject->SetActive(true);
        }
    }

    if (animator) {
        const bool fireDown = input && Input::GetKeyDown(fireKey);
        const int magazine = Magazine();
        // Ends the shotgun's reload loop in three cases: no spare ammunition is left, the player
        // presses fire to break it off, or the magazine is full.
        if ((reloading && CalculateTotalAmmo() == 0) || (fireDown && reloading) ||
            (magazine >= 0 && magazine >= maxAmmo))
            animator->SetBool("Reloading", false);
    }

    UpdateAmmoText();
    if (animator && animator->GetBool("Use")) animator->SetBool("Use", UseObjects::useState);
    FireModeSwitch();

    if (mainCamera) {
        const float target = setAim && weaponSetting ? weaponSetting->scopeFOV : mainCameraNormalFOV;
        // Closes a share of the remaining gap each frame: going from 60 to 20 with a 0.02 second
        // frame, the share is 0.12 and the first step gives 55.2.
        mainCamera->fieldOfView = engine::math::Lerp(mainCamera->fieldOfView, target, Time::deltaTime() * 6);
    }
}

// Knife and grenade leave early, because they use no magazine. The rest need a loaded
// `currentItem`, and one round pays for one shot, shotgun blasts included.
void Weapon::Fire() {
    const float now = Time::time();
    if (weaponType == WeaponType::Melee) {
        if (now <= nextFireTime) return;
        PlayOnce(shotSFX);
        if (animator) animator->Play("Shot");
        // The damage comes later than the key press, so it can meet the swing. OnDisabled cancels
        // it if the weapon is put away first.
        CallLater("MeleeHit", meleeHitTime);
        nextFireTime = now + meleeAttackRate;
        return;
    }
    if (weaponType == WeaponType::Grenade) {
        // Stays set until ThrowGrenade clears it, so further presses during the throw do nothing.
        if (isThrowingGrenade) return;
        if (animator) animator->SetTrigger("Throw");
        isThrowingGrenade = true;
        return;
    }
    if (reloading || now < nextFireTime || !canShot || Climbing()) return;
    MGInventory::Item* item = currentItem.get();
    if (!item || item->stackSize < 1) {
        if (!reloading && autoReload) {
            // A shotgun does nothing here; OnFrame starts its reload once the magazine is empty.
            if (weaponType != WeaponType::Shotgun) ReloadBegin();
        } else {
            PlayOnce(emptySFX);
        }
    } else {
        onShot.Invoke();
        --item->stackSize;
        if (weaponHolderAnimator) weaponHolderAnimator->Play("Idle");
        PlayFX();
        calculatedDamage = engine::Random::Range(damageMin, damageMax);
        // Equal or reversed bounds give a fixed damage: 20 and 20 always give 20.
        if (damageMax <= damageMin) calculatedDamage = damageMin;
        if (weaponType == WeaponType::Shotgun)
            ProjectilesManagerShotgun(10);
        else
            ProjectilesManager();
        ReticleAnimation::shot = true;
        if (controller)
            controller->recoil = {engine::Random::Range(recoil.x, recoil.x * 2),
                                  engine::Random::Range(recoil.y, recoil.y * 2)};
    }
    // Also set after an empty click, so a held key repeats the click at the fire rate instead of
    // every frame.
    nextFireTime = now + fireRate;
}

void Weapon::PlayFX() {
    // Pistol and shotgun play their own shot animation even when aimed; the others move the weapon
    // holder.
    if (setAim && weaponType != WeaponType::Pistol && weaponType != WeaponType::Shotgun) {
        if (weaponHolderAnimator) weaponHolderAnimator->Play("AimShot");
    } else {
        const int pick = engine::Random::Range(0, 2);
        if (animator) animator->Play(pick == 0 || weaponType == WeaponType::Shotgun ? "Shot" : "Shot1");
    }
    if (temp_MuzzleFlashParticlesFX) {
        // Clearing first makes the flash start afresh when shots follow faster than it fades.
        temp_MuzzleFlashParticlesFX->Stop(engine::ParticleStop::StopEmittingAndClear);
        temp_MuzzleFlashParticlesFX->Play();
    }
    if (audioSource) {
        // Varies the sound of rapid fire. ReloadBegin sets the pitch back to 1 so that the reload
        // sound is not shifted.
        if (weaponType == WeaponType::SMG) audioSource->pitch = engine::Random::Range(0.9f, 1.4f);
        PlayOnce(shotSFX);
    }
    // The sniper rifle throws out no shell when it fires.
    if (shells.empty() || weaponType == WeaponType::SniperRiffle || !shellTransform) return;
    if (shellIndex >= static_cast<int>(shells.size())) shellIndex = 0;
    SceneObject* shell = shells[static_cast<std::size_t>(shellIndex++)];
    auto* body = shell->GetComponent<engine::Body3D>();
    // A reused shell still carries the speed of its last fall, which would add to the new push.
    if (body) body->SetVelocity(Vector3::zero);
    shell->SetActive(true);
    shell->transform()->SetPositionAndRotation(shellTransform->position(), shellTransform->rotation());
    if (body && weaponSetting) body->AddForce(shellTransform->forward() * weaponSetting->shellEjectingForce);
}

// Takes the next bullet of the ring and starts it at the camera, not at the muzzle, so it flies
// where the player looks. With no pool or no camera it does nothing.
void Weapon::LaunchBullet(const Quaternion& turn) {
    if (projectiles.empty() || !mainCamera) return;
    if (projectilesIndex >= static_cast<int>(projectiles.size())) projectilesIndex = 0;
    SceneObject* bullet = projectiles[static_cast<std::size_t>(projectilesIndex++)];
    const engine::Transform* view = mainCamera->transform();
    // A bullet still flying is taken back for this shot.
    if (bullet->activeSelf()) bullet->SetActive(false);
    // Has to stand between the two switches: switching off moves the bullet to the origin, and
    // switching on reads its position and direction for the launch.
    bullet->transform()->SetPositionAndRotation(view->position(), view->rotation() * turn);
    bullet->SetActive(true);
}

// Moving widens the spread and aiming cuts it to a third: a spread of 1 at speed 5 gives up to 6
// either way from the hip and 2 when aimed.
void Weapon::ProjectilesManager() {
    float s = spread + movementSpreadFactor;
    if (setAim) s /= 3;
    const float ax = RandomAngle(s);
    const float ay = RandomAngle(s);
    const float az = RandomAngle(s);
    // An aimed sniper shot goes exactly along the view.
    const bool exact = setAim && weaponType == WeaponType::SniperRiffle;
    LaunchBullet(exact ? Quaternion::identity : Quaternion::Euler(ax, ay, az));
}

// The cone is five times the set spread, whatever the movement or aim. The pool should hold at
// least `pellets` bullets, or later pellets take back earlier ones of the same blast.
void Weapon::ProjectilesManagerShotgun(int pellets) {
    const float s = spread * 5;
    for (int i = 0; i < pellets; ++i) {
        const float ax = RandomAngle(s);
        const float ay = RandomAngle(s);
        const float az = RandomAngle(s);
        LaunchBullet(Quaternion::Euler(ax, ay, az));
    }
}

// Rockets are created for each shot and destroy themselves, so there is no pool to cycle through.
void Weapon::FireRocketLauncher() {
    const float now = Time::time();
    if (now <= nextFireTime || reloading || !canShot || Climbing()) return;
    MGInventory::Item* item = currentItem.get();
    if (!item || item->stackSize < 1) {
        if (autoReload && !reloading)
            ReloadBegin();
        else
            PlayOnce(emptySFX);
    } else if (projectile && mainCamera) {
        const engine::Transform* view = mainCamera->transform();
        SceneObject* launched = engine::Instantiate(projectile, view->position(), view->rotation());
        if (auto* rocket = launched->GetComponent<Rocket>()) {
            rocket->weapon = this;
            // The rocket stays idle until this call.
            rocket->BeginMovement();
        }
        // Reached only when a rocket could be made, so no round is lost without a projectile or
        // camera.
        --item->stackSize;
        // Hides the rocket on the weapon; ShowMissile brings it back during the reload.
        if (MissileObject) MissileObject->SetActive(false);
        PlayFX();
    }
    nextFireTime = now + fireRate;
}

// Leaves out empty entries, so callers may use `entry->item` without checking it.
std::vector<MGInventory::InventoryItem*> Weapon::GetAmmoItems() const {
    std::vector<MGInventory::InventoryItem*> found;
    for (MGInventory::InventoryItem* entry : MGInventory::MGFPSInventoryExtended::ammoItems)
        if (entry && entry->item && entry->item->id == ammoItemID) found.push_back(entry);
    return found;
}

int Weapon::CalculateTotalAmmo() const {
    int total = 0;
    for (const MGInventory::InventoryItem* entry : GetAmmoItems()) total += entry->item->stackSize;
    return total;
}

// Only starts the reload; the rounds move in ReloadEnd. If the weapon is put away in between,
// OnDisabled cancels that call and no ammunition is lost.
void Weapon::ReloadBegin() {
    if (CloseToWall()) return;
    if (audioSource) audioSource->pitch = 1;
    if (CalculateTotalAmmo() <= 0) return;
    if (weaponType == WeaponType::RocketLauncher) CallLater("ShowMissile", timeToShowMissileObject);
    setAim = false;
    reloading = true;
    canShot = false;
    if (animator) {
        animator->SetBool("Aim", false);
        animator->Play("Reload");
    }
    if (weaponHolderAnimator) weaponHolderAnimator->Play("Walk");
    PlayOnce(reloadingSFX);
    CallLater("ReloadEnd", reloadAnimationDuration);
}

// Moves up to `need` rounds from the boxes to the magazine. For 25 rounds from boxes of 10 and 30,
// the first is emptied, 15 are still needed, and the second keeps 15. When the boxes hold less,
// the magazine gets what there is.
void Weapon::TakeAmmo(int need) {
    MGInventory::Item* magazine = currentItem.get();
    if (!magazine || need <= 0) return;
    std::vector<MGInventory::InventoryItem*> emptied;
    for (MGInventory::InventoryItem* entry : GetAmmoItems()) {
        MGInventory::Item* box = entry->item.get();
        if (box->stackSize <= 0) continue;
        if (box->stackSize >= need) {
            box->stackSize -= need;
            magazine->stackSize += need;
            if (box->stackSize == 0) emptied.push_back(entry);
            break;
        }
        magazine->stackSize += box->stackSize;
        need -= box->stackSize;
        box->stackSize = 0;
        emptied.push_back(entry);
    }
    if (!inventory) return;
    // Removal waits until the loop is done, so no entry goes away while the boxes are still being
    // walked.
    for (MGInventory::InventoryItem* entry : emptied) inventory->RemoveItem(entry);
    // The frame's list is rebuilt by the inventory; until then it must not hold removed entries.
    auto& ammo = MGInventory::MGFPSInventoryExtended::ammoItems;
    for (MGInventory::InventoryItem* entry : emptied) std::erase(ammo, entry);
}

void Weapon::ReloadEnd() {
    const int magazine = Magazine();
    // A magazine of 12 out of 30 asks for 18; without an item nothing is taken, but the flags
    // below are still cleared so the weapon does not stay locked.
    if (magazine >= 0) TakeAmmo(maxAmmo - magazine);
    reloading = false;
    canShot = true;
}

// Starts a reload that goes round by round: the animator flag keeps it going, AddShotgunAmmo adds
// the rounds and OnFrame decides when to stop. The flag also keeps a second start from restarting
// the animation.
void Weapon::ShotgunReload() {
    if (CalculateTotalAmmo() <= 0 || !animator || animator->GetBool("Reloading")) return;
    reloading = true;
    animator->Play("ReloadBegin");
    animator->SetBool("Reloading", true);
}

void Weapon::AddShotgunAmmo() {
    const int magazine = Magazine();
    if (magazine < 0) return;
    // Asks for one round while there is room and none when full: with a maximum of 8, a magazine
    // of 7 asks for 1 and one of 8 for 0, which TakeAmmo ignores.
    TakeAmmo(std::min(1, maxAmmo - magazine));
}

void Weapon::PlayLoadSfxShotgun() {
    if (weaponSetting) PlayOnce(weaponSetting->shotgunLoadingClip);
}

void Weapon::PlayReloadSfxShotgun() {
    PlayOnce(reloadingSFX);
}

// Ends the shotgun's reload, which schedules no ReloadEnd. `canShot` needs no change because
// ShotgunReload leaves it alone.
void Weapon::SetReloadingStateFalse() {
    reloading = false;
}

// Reloading or an open inventory overrides the aim. The sensitivity is written on every call, so
// it returns to normal as soon as the aim ends.
void Weapon::SetAim() {
    if (reloading || InventoryManager::showInventory)
        setAim = false;
    else if (animator)
        animator->SetBool("Aim", setAim);
    if (!controller) return;
    const float factor = setAim ? 0.5f : 1.0f;
    controller->sensitivity = {normalSensX * factor, normalSensY * factor};
}

void Weapon::UpdateAmmoText() {
    if (ammoText && !ammoText->enabled()) ammoText->SetEnabled(true);
    if (weaponNameText) weaponNameText->text = weaponName;
    if (!ammoText || weaponType == WeaponType::Grenade || !currentItem) return;
    // Shows magazine and spare rounds, as in "12|60", with the fire mode on the next line.
    ammoText->text = std::to_string(Magazine()) + "|" + std::to_string(CalculateTotalAmmo()) +
                     "\n Mode:" + (fireMode == FireMode::automatic ? "A" : "1");
}

void Weapon::FireModeSwitch() {
    if (!input) return;
    if (Input::GetKeyDown(input->FiremodeAuto)) fireMode = FireMode::automatic;
    // Checked last, so single fire wins if both keys go down in the same frame.
    if (Input::GetKeyDown(input->FiremodeSingle)) fireMode = FireMode::single;
}

void Weapon::ShowMissile() {
    if (MissileObject) MissileObject->SetActive(true);
}

void Weapon::ThrowGrenade() {
    if (weaponSetting && weaponSetting->grenadePrefab) {
        SceneObject* thrown = engine::Instantiate(weaponSetting->grenadePrefab, transform()->position(),
                                                  transform()->rotation());
        if (auto* body = thrown->GetComponent<engine::Body3D>())
            body->AddForce(thrown->transform()->forward() * weaponSetting->throwForce);
    }
    // Cleared even without a prefab, or Fire would refuse every later throw.
    isThrowingGrenade = false;
    MGInventory::MGFPSInventoryExtended::UseGrenade(inventory);
}

void Weapon::PlayUseAnimation() {
    if (animator) animator->Play("Take");
}

// Called by a bullet when its path meets something. It shows the effect, then offers the damage to
// each kind of receiver; those the object lacks ignore it.
void Weapon::ApplyHit(const engine::RayHit& hit) {
    if (!hit.collider) return;
    HitParticlesFXManager(hit);
    SceneObject* struck = hit.collider->sceneObject();
    HitReceivers::DamageProp(struck, static_cast<float>(calculatedDamage));
    const Vector3 push = mainCamera ? mainCamera->transform()->forward() : transform()->forward();
    // Only things without a body get a bullet hole, since the hole is not attached and would hang
    // in the air when the object moved.
    if (!hit.body)
        DecalManager(hit, false);
    else if (weaponSetting)
        hit.body->AddForceAtPosition(push * weaponSetting->rigidBodyHitForce, hit.point);
    if (struck->CompareTag("Target") && hit.body) {
        // Forces do not move a kinematic body, so the target is released before it is pushed.
        hit.body->SetIsKinematic(false);
        hit.body->AddForceAtPosition(push * rigidbodyHitForce, hit.point);
    }
    HitReceivers::HitZone(struck, calculatedDamage, transform());
    // A zombie gets a damage roll of its own, not the one shared by props and hit zones.
    HitReceivers::HitZombie(struck, engine::Random::Range(damageMin, damageMax));
}

// Runs some time after the key press, so the ray follows where the camera looks at the moment of
// the blow. Nothing within `meleeAttackDistance` means no sound and no damage.
void Weapon::MeleeHit() {
    if (!mainCamera) return;
    const engine::Transform* view = mainCamera->transform();
    const engine::RayHit hit =
        engine::Physics3D::Raycast(view->position(), view->forward(), meleeAttackDistance,
                                   engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    if (!hit) return;
    PlayOnce(meleeHitFX);
    SceneObject* struck = hit.collider->sceneObject();
    HitReceivers::DamageProp(struck, static_cast<float>(meleeDamagePoints));
    HitReceivers::HitZombie(struck, meleeDamagePoints);
    HitReceivers::HitZone(struck, meleeDamagePoints, transform());
    const Vector3 push = view->forward() * meleeRigidbodyHitForce;
    if (hit.body) hit.body->AddForceAtPosition(push, hit.point);
    if (struck->CompareTag("Target") && hit.body) {
        // As with bullets, the target must stop being kinematic before this push can move it.
        hit.body->SetIsKinematic(false);
        hit.body->AddForceAtPosition(push, hit.point);
    }
}

void Weapon::HitParticlesFXManager(const engine::RayHit& hit) {
    // Looks again in case the manager was not there yet when the weapon started.
    if (!hitFXManager) hitFXManager = engine::FindFirst<HitFXManager>(true);
    if (!hitFXManager || !hit.collider) return;
    engine::ParticleSystem* effect = hitFXManager->EffectFor(hit.collider->tag(), false);
    if (!effect) return;
    engine::Transform* at = effect->transform();
    // There is one instance per surface, so a new hit cuts the last effect short before it is
    // moved.
    effect->Stop(engine::ParticleStop::StopEmittingAndClear);
    at->SetPosition(hit.point);
    // Turns the effect towards the player's view.
    if (mainCamera) at->LookAt(mainCamera->transform()->position());
    for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Play();
}

void Weapon::DecalManager(const engine::RayHit& hit, bool applyParent) {
    if (!hitFXManager) hitFXManager = engine::FindFirst<HitFXManager>(true);
    if (!hitFXManager || !hit.collider) return;
    const std::string& tag = hit.collider->tag();
    // The choice must match DecalPoolFor, with concrete for other tags, so that each index counts
    // through its own pool.
    int* index = &decalIndex_concrete;
    if (tag == "Wood") index = &decalIndex_wood;
    if (tag == "Dirt") index = &decalIndex_dirt;
    if (tag == "Metal") index = &decalIndex_metal;
    hitFXManager->PlaceDecal(tag, *index, hit, applyParent);
}

void Weapon::OnDisabled() {
    // Drops pending calls, so a weapon that was put away neither strikes nor finishes its reload.
    CancelCalls();
    // Aiming may have hidden the reticle, and this weapon's OnFrame will not bring it back while
    // disabled.
    if (reticle) reticle->SetActive(true);
    if (animator && animator->isActiveAndEnabled()) {
        animator->Play("Default position");
        animator->Rebind();
    }
    // The cancelled ReloadEnd can no longer reset these flags, and the weapon must be ready to
    // fire when drawn again.
    reloading = false;
    canShot = true;
    if (ammoText) ammoText->text.clear();
    if (weaponNameText) weaponNameText->text.clear();
}

}  // namespace MossgateFPS
