#pragma once
// Fixtures for the weapons' tests: the range with the player's inventory and weapon manager, and
// helpers to hand the player items, draw a weapon and count its shots.
#include <string>

#include "engine/core/Template.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"
#include "tests/kits/shooter/RangeTest.h"

namespace kit_test {

class ArmedRangeTest : public RangeTest {
  public:
    explicit ArmedRangeTest(bool touch = false) : RangeTest(touch) {
        inventory = engine::FindFirst<MGInventory::MGInventory>(true);
        manager = engine::FindFirst<MossgateFPS::WeaponManager>(true);
        // Out of the way of the range's props: an open stretch of ground, looking north.
        Teleport({-30, 1.1f, 0});
    }

    MGInventory::Item* Give(const engine::Template& item, int count = -1) {
        engine::SceneObject* object = engine::Instantiate(item);
        auto* it = object->GetComponent<MGInventory::Item>();
        if (count >= 0) it->stackSize = count;
        EXPECT_TRUE(inventory->AddItem(it)) << it->title;
        return it;
    }
    MGInventory::Item* GiveWeapon(const std::string& title, int magazine = -1) {
        return Give(MossgateFPS::Arsenal::WeaponItem(title), magazine);
    }
    MGInventory::Item* GiveAmmo(const std::string& weapon, int count = -1) {
        return Give(MossgateFPS::Arsenal::AmmoItem(weapon), count);
    }

    void Tap(engine::KeyCode key) {
        app.Key(key, true);
        app.Frames(1);
        app.Key(key, false);
        app.Frames(1);
    }

    // Draws the weapon of that title by its panel's key and waits for the switch to settle.
    MossgateFPS::Weapon* Draw(const std::string& title) {
        for (MGInventory::EquipmentPanel* panel : inventory->equipmentPanels)
            if (panel->equipedItem && panel->equipedItem->title == title) Tap(panel->activateKey);
        app.Seconds(0.6f);
        EXPECT_NE(manager->activeWeapon, nullptr);
        if (manager->activeWeapon) {
            EXPECT_EQ(manager->activeWeapon->weaponName, title);
        }
        return manager->activeWeapon;
    }

    // Counts the shots of `weapon` from now on.
    int* CountShots(MossgateFPS::Weapon* weapon) {
        shots = 0;
        weapon->onShot.AddListener([this] { ++shots; });
        return &shots;
    }

    MGInventory::MGInventory* inventory = nullptr;
    MossgateFPS::WeaponManager* manager = nullptr;
    int shots = 0;
};

}  // namespace kit_test
