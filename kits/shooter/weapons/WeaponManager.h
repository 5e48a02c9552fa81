#pragma once
// The player's weapons under the weapon holder: one in the hands at a time, switched by the equipment
// panels' keys, the touch slot buttons and the grenade key, hidden at death or when the inventory
// loses its item, and the lookups saving and building use.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace MGInventory {
class EquipmentPanel;
class Item;
class MGInventory;
}  // namespace MGInventory

namespace MossgateFPS {

class SoundManager;
class Weapon;

class WeaponManager : public engine::Component {
  public:
    static WeaponManager* weaponManager;

    std::vector<Weapon*> weapons;
    std::vector<MGInventory::EquipmentPanel*> equipmentPanel;
    engine::SceneObject* scopeImage = nullptr;
    engine::SceneObject* scopeUI = nullptr;
    engine::Animator* weaponHolderAnimator = nullptr;
    engine::SceneObject* tempGameobject = nullptr;
    engine::Transform* swayTransform = nullptr;
    MGInventory::MGInventory* inventory = nullptr;
    Weapon* activeWeapon = nullptr;
    Weapon* weaponToUnhide = nullptr;
    SoundManager* soundManager = nullptr;
    std::string grenadeItemName = "Grenade";
    // A switch is under way: slot keys and buttons wait.
    bool ChangingWeapon = false;

    void SlotInput();
    void MobileSlotInput(int equipmentPanelIndexInPanels);
    void HideWeapon();
    void UnhideWeapon();
    void HideAll();
    void HideWeaponOnDeath();
    void UnhideWeaponOnRespawn();
    void AutoEquip(MGInventory::Item* item);
    void UneqipWeapon(MGInventory::Item* item);
    void EquipmentPanelDisableRemovedWeapon(MGInventory::Item* item);
    // The same by the removed item's title, which outlives the item.
    void EquipmentPanelDisableRemovedWeapon(const std::string& title);
    int GetActiveWeaponIndex() const;
    void ActivateByIndexOnLoad(int equipmentPanelIndexInPanels);
    Weapon* GetWeapon(const MGInventory::Item* item) const;
    Weapon* GetWeapon(const std::string& name) const;
    void SetChangingWeaponFalse() { ChangingWeapon = false; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "WeaponManager"; }

  private:
    void PlayHolder(const char* state);
    // Chooses the weapons named `title` to show next, with that item as their magazine.
    void ChooseToUnhide(MGInventory::Item* item);
    void HideGrenadeWeapon();
    Weapon* grenadeToHide_ = nullptr;
};

}  // namespace MossgateFPS
