/*
 * Switches the player's weapon by showing and hiding the scene objects of the Weapon components
 * under the sway transform. A slot key or a touch picks an equipment panel, the title of the item
 * in it is matched to a weapon's name, and the match waits in weaponToUnhide until UnhideWeapon
 * makes it activeWeapon. ChangingWeapon locks slot input from the start of a switch until a
 * delayed call clears it. Item titles and weapon names must therefore agree exactly, and a weapon
 * must be chosen before UnhideWeapon runs.
 */
#include "kits/shooter/weapons/WeaponManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/player/SoundManager.h"
#include "kits/shooter/player/Sway.h"
#include "kits/shooter/weapons/Weapon.h"

namespace MossgateFPS {

WeaponManager* WeaponManager::weaponManager = nullptr;

namespace {
// The registration is the side effect wanted here; the bool exists only so that it runs during
// static initialisation. The callback drops the static pointer, which could otherwise outlive its
// component.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&WeaponManager::weaponManager, [] { WeaponManager::weaponManager = nullptr; });

// The switch: the old weapon goes, the new one comes, and slot input waits this long after.
constexpr float kSwitchSettle = 0.5f;
constexpr float kTouchHide = 0.5f;
// Must stay above kTouchHide: HideWeapon clears activeWeapon, so if it ran second it would put
// away the weapon just drawn.
constexpr float kTouchUnhide = 0.6f;
}  // namespace

void WeaponManager::OnCreate() {
    weaponManager = this;
    // CallLater finds these methods by string, so each name here must match the one used at the
    // call.
    RegisterMethod("HideWeapon", [this] { HideWeapon(); });
    RegisterMethod("UnhideWeapon", [this] { UnhideWeapon(); });
    RegisterMethod("SetChangingWeaponFalse", [this] { SetChangingWeaponFalse(); });
    RegisterMethod("HideGrenadeWeapon", [this] { HideGrenadeWeapon(); });
    if (auto* sway = engine::FindFirst<Sway>(true)) swayTransform = sway->transform();
    soundManager = engine::FindFirst<SoundManager>(true);
    if (swayTransform)
        for (Weapon* weapon : swayTransform->sceneObject()->GetComponentsInChildren<Weapon>(true)) {
            // A weapon not yet drawn has not woken: its name comes from its settings.
            if (weapon->weaponName.empty() && weapon->weaponSetting)
                weapon->weaponName = weapon->weaponSetting->weaponName;
            weapons.push_back(weapon);
        }
    // May find nothing this early; OnStart tries again.
    inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    if (!weaponHolderAnimator) weaponHolderAnimator = GetComponent<engine::Animator>();
}

void WeaponManager::OnStart() {
    if (!inventory) inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    // Panels already assigned are kept; the inventory's list only fills an empty one.
    if (equipmentPanel.empty() && inventory) equipmentPanel = inventory->equipmentPanels;
}

void WeaponManager::OnDestroyed() {
    // If a second manager has already taken over the pointer, destroying this one must not clear
    // it.
    if (weaponManager == this) weaponManager = nullptr;
}

void WeaponManager::PlayHolder(const char* state) {
    if (weaponHolderAnimator && weaponHolderAnimator->isActiveAndEnabled()) weaponHolderAnimator->Play(state);
}

void WeaponManager::OnFrame() {
    if (!PlayerStats::isPlayerDead) SlotInput();
    const bool grenadeInHand = activeWeapon && activeWeapon->weaponName == "Grenade";
    if (grenadeInHand && inventory && !inventory->CheckIfItemExist("Grenade") && !grenadeToHide_) {
        // The last grenade is gone: its weapon goes once, unless another weapon was drawn meanwhile.
        PlayHolder("Hide");
        // Also serves as a latch: while it is set, the test above fails, so later frames neither
        // restart the animation nor queue another call.
        grenadeToHide_ = activeWeapon;
        CallLater("HideGrenadeWeapon", kSwitchSettle);
    }
}

void WeaponManager::HideGrenadeWeapon() {
    // Taken and cleared first, so the latch opens again even when another weapon is in hand by now
    // and nothing gets hidden.
    Weapon* grenade = grenadeToHide_;
    grenadeToHide_ = nullptr;
    if (grenade && activeWeapon == grenade) HideWeapon();
}

// Hands the item to the matching weapon as well, since that item's stack is its magazine. The item
// must not be null. With no match, weaponToUnhide stays as it was.
void WeaponManager::ChooseToUnhide(MGInventory::Item* item) {
    for (Weapon* weapon : weapons) {
        if (weapon->weaponName != item->title) continue;
        weaponToUnhide = weapon;
        weapon->currentItem = item;
    }
}

void WeaponManager::SlotInput() {
    if (engine::Input::GetKeyDown(engine::KeyCode::G) && inventory &&
        inventory->CheckIfItemExist("Grenade")) {
        // Set before the check below, so a slot key pressed in the same frame is ignored.
        ChangingWeapon = true;
        PlayHolder("Hide");
        HideWeapon();
        for (Weapon* weapon : weapons)
            if (weapon->weaponName == grenadeItemName) weaponToUnhide = weapon;
        UnhideWeapon();
    }
    if (equipmentPanel.empty() || ChangingWeapon) return;
    for (MGInventory::EquipmentPanel* panel : equipmentPanel) {
        if (!panel || !engine::Input::GetKeyDown(panel->activateKey)) continue;
        MGInventory::Item* item = panel->equipedItem.get();
        if (!item) continue;
        // Compares the item itself, not its title, so two items with the same title in different
        // panels count as different weapons.
        if (activeWeapon && activeWeapon->currentItem.get() == item) {
            // Put away by HideAll (while a building was placed): its key brings it back.
            if (!activeWeapon->sceneObject()->activeSelf()) {
                ChangingWeapon = true;
                weaponToUnhide = activeWeapon;
                UnhideWeapon();
            }
            return;
        }
        ChangingWeapon = true;
        PlayHolder("Hide");
        HideWeapon();
        ChooseToUnhide(item);
        UnhideWeapon();
        return;
    }
}

// Touch version of the slot keys, with i as the index into equipmentPanel. The swap is delayed to
// let the hide animation show: the old weapon goes at 0.5 s, the new one comes at 0.6 s, and slots
// unlock 0.5 s after that, about 1.1 s after the tap.
void WeaponManager::MobileSlotInput(int i) {
    if (equipmentPanel.empty() || ChangingWeapon || i < 0 || i >= static_cast<int>(equipmentPanel.size()))
        return;
    MGInventory::EquipmentPanel* panel = equipmentPanel[static_cast<std::size_t>(i)];
    MGInventory::Item* item = panel ? panel->equipedItem.get() : nullptr;
    if (!item) return;
    if (activeWeapon && activeWeapon->sceneObject()->name == item->title) return;
    ChangingWeapon = true;
    PlayHolder("Hide");
    CallLater("HideWeapon", kTouchHide);
    // Chosen now, while the item is known; the delayed HideWeapon leaves weaponToUnhide alone.
    ChooseToUnhide(item);
    CallLater("UnhideWeapon", kTouchUnhide);
}

// With empty hands it returns before the sound, so it can be called without checking first.
void WeaponManager::HideWeapon() {
    if (!activeWeapon) return;
    activeWeapon->sceneObject()->SetActive(false);
    activeWeapon = nullptr;
    if (soundManager) soundManager->WeaponPicking(true);
}

void WeaponManager::UnhideWeapon() {
    if (weaponToUnhide) {
        activeWeapon = weaponToUnhide;
        activeWeapon->sceneObject()->SetActive(true);
    }
    if (soundManager) soundManager->WeaponPicking(false);
    PlayHolder("Unhide");
    // Cleared so that a later call without a match cannot draw this weapon again.
    weaponToUnhide = nullptr;
    // Cleared even when no weapon matched, so the slots never stay locked.
    CallLater("SetChangingWeaponFalse", kSwitchSettle);
}

// Unlike HideWeapon, keeps activeWeapon set, which lets SlotInput recognise the weapon and bring
// it back with its own key.
void WeaponManager::HideAll() {
    engine::Log::Info("Hide weapon works");
    if (!activeWeapon) return;
    activeWeapon->sceneObject()->SetActive(false);
    PlayHolder("Hide");
}

void WeaponManager::HideWeaponOnDeath() {
    // Layer 1 exists only when the animator has at least two layers.
    if (weaponHolderAnimator && weaponHolderAnimator->layerCount() > 1)
        weaponHolderAnimator->SetLayerWeight(1, 0);
    PlayHolder("Hide");
}

void WeaponManager::UnhideWeaponOnRespawn() {
    if (weaponHolderAnimator && weaponHolderAnimator->layerCount() > 1)
        weaponHolderAnimator->SetLayerWeight(1, 1);
    PlayHolder("Hide");
}

// Draws a weapon only into empty hands, at once and without locking the slots.
void WeaponManager::AutoEquip(MGInventory::Item* item) {
    if (activeWeapon || !item) return;
    for (Weapon* weapon : weapons) {
        if (weapon->weaponName != item->title) continue;
        weapon->currentItem = item;
        weapon->sceneObject()->SetActive(true);
        activeWeapon = weapon;
        if (soundManager) soundManager->WeaponPicking(false);
        PlayHolder("Unhide");
    }
}

void WeaponManager::UneqipWeapon(MGInventory::Item* item) {
    if (!item) {
        engine::Log::Info("Unequip weapon: items you try to unequip is null");
        return;
    }
    for (Weapon* weapon : weapons) {
        if (weapon->weaponName != item->title || !weapon->sceneObject()->activeSelf()) continue;
        PlayHolder("Hide");
        // The delayed call hides whatever is active when it fires, not necessarily the weapon
        // matched here.
        CallLater("HideWeapon", kTouchHide);
    }
}

void WeaponManager::EquipmentPanelDisableRemovedWeapon(MGInventory::Item* item) {
    if (item) EquipmentPanelDisableRemovedWeapon(item->title);
}

// Hides at once, with no animation, and only if the removed title is the weapon in hand.
void WeaponManager::EquipmentPanelDisableRemovedWeapon(const std::string& title) {
    if (!title.empty() && activeWeapon && activeWeapon->weaponName == title) HideWeapon();
}

// Gives the panel position that ActivateByIndexOnLoad accepts: with the active item in the third
// panel it returns 2. The -1 for no weapon or no matching panel is rejected there.
int WeaponManager::GetActiveWeaponIndex() const {
    if (!activeWeapon) return -1;
    for (std::size_t i = 0; i < equipmentPanel.size(); ++i)
        if (equipmentPanel[i] && equipmentPanel[i]->equipedItem &&
            equipmentPanel[i]->equipedItem.get() == activeWeapon->currentItem.get())
            return static_cast<int>(i);
    return -1;
}

// Does not hide a weapon already drawn, so it expects empty hands.
void WeaponManager::ActivateByIndexOnLoad(int i) {
    if (i < 0 || i >= static_cast<int>(equipmentPanel.size()) || !equipmentPanel[static_cast<std::size_t>(i)])
        return;
    MGInventory::Item* item = equipmentPanel[static_cast<std::size_t>(i)]->equipedItem.get();
    if (!item) return;
    for (Weapon* weapon : weapons) {
        if (weapon->weaponName != item->title) continue;
        weaponToUnhide = weapon;
        weapon->currentItem = item;
        engine::Log::Info("weapon to unhide on load :" + weapon->weaponName);
    }
    UnhideWeapon();
}

Weapon* WeaponManager::GetWeapon(const MGInventory::Item* item) const {
    return item ? GetWeapon(item->title) : nullptr;
}

Weapon* WeaponManager::GetWeapon(const std::string& name) const {
    for (Weapon* weapon : weapons)
        if (weapon->weaponName == name) return weapon;
    // Null means no weapon has that name, so callers must check.
    return nullptr;
}

}  // namespace MossgateFPS
