#pragma once
// The kit's weapons and what they throw about, made in code: the settings of each weapon, the items
// lying in the world (weapons, ammunition, grenades), the bullets, shells, rockets and grenades, and
// the effects and bullet holes of each surface.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Template.h"
#include "kits/shooter/weapons/WeaponSettingSO.h"

namespace MossgateFPS {

class HitFXManager;

namespace Arsenal {

// The layer of the weapons in the hands, drawn by the weapon camera over the world.
constexpr int kWeaponLayer = 10;
// Spent shells: they fall on the world but not on each other.
constexpr int kShellLayer = 11;

// Weapon titles, which are also their items' titles.
inline constexpr const char* kWeapons[] = {"Rifle",    "Pistol", "Shotgun", "Sniper",
                                           "Launcher", "Knife",  "Grenade"};

struct WeaponTuning {
    std::shared_ptr<WeaponSettingSO> settings;
    int itemId = 0;
    // "Weapon", "Melee" or "Throwable".
    std::string itemType;
    int width = 2;
    int height = 1;
    int maxAmmo = 0;
    int ammoItemID = 0;
    float reloadDuration = 2;
    bool automatic = false;
};

// The tuning of one of kWeapons; throws std::out_of_range for another title.
const WeaponTuning& Tuning(const std::string& title);

// A weapon lying in the world (tag "Item"), with a full magazine.
engine::Template WeaponItem(const std::string& title);
// A box of ammunition for a weapon; the grenade's item is one grenade.
engine::Template AmmoItem(const std::string& weaponTitle);

// The view model of a weapon, its parts on the weapon layer.
engine::SceneObject* BuildViewModel(const std::string& title, engine::Transform* parent);

// The player's hit-effect manager with its templates.
HitFXManager* BuildHitFX(engine::Transform* parent);

// The colour of a surface's bullet holes and dust.
engine::Color SurfaceColor(const std::string& tag);

}  // namespace Arsenal
}  // namespace MossgateFPS
