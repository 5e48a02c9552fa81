#pragma once
// The tuning of one kind of weapon: a plain record the scene builder fills and the weapon copies at
// its start.
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/core/Vector2.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace MossgateFPS {

enum class WeaponType {
    SMG = 0,
    SniperRiffle = 1,
    Pistol = 2,
    Shotgun = 3,
    Melee = 4,
    Grenade = 5,
    RocketLauncher = 6
};

struct WeaponSettingSO {
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Matched against item titles.
    std::string weaponName;
    WeaponType weaponType = WeaponType::SMG;
    std::shared_ptr<engine::Sprite> weaponIcon;
    engine::Template MuzzleFlashParticlesFX;
    Clip shotSFX;
    Clip reloadingSFX;
    Clip emptySFX;
    engine::Template shell;
    int shellsPoolSize = 0;
    float shellEjectingForce = 0;
    int damageMinimum = 0;
    int damageMaximum = 0;
    float rigidBodyHitForce = 0;
    // Seconds between shots.
    float fireRate = 0;
    // Degrees either way about each axis.
    float spread = 0.01f;
    engine::Vector2 recoil;
    float weaponShotNPCDetectionDistance = 150;
    bool canUseScope = false;
    // Seconds of aiming before the scope overlay shows.
    float timeToActivateScope = 0;
    float scopeFOV = 0;
    float scopeSensitivityX = 0;
    float scopeSensitivityY = 0;
    float meleeAttackDistance = 0;
    float meleeAttackRate = 0.4f;
    int meleeDamagePoints = 0;
    float meleeRigidbodyHitForce = 0;
    // Seconds from the swing to the hit test.
    float meleeHitTime = 0;
    Clip meleeHitFX;
    float bulletInitialVelocity = 360;
    float airResistanceForce = 1;
    // The bullet (or, for a launcher, the rocket).
    engine::Template projectile;
    int projectilePoolSize = 1;
    engine::Template grenadePrefab;
    float throwForce = 1500;
    Clip shotgunLoadingClip;
};

}  // namespace MossgateFPS
