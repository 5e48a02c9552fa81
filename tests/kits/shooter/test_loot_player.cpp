// A scripted player fights and loots through its input: a soldier shot down with the pistol, his
// body searched with F (rifle ammunition and a Medkit), his dropped rifle taken and dragged into the
// third weapon panel and drawn from there, and a tin of food eaten with a double click. The same seed
// gives the same log.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/inventory/GridSlot.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/range/KitRangeLoot.h"
#include "tests/kits/shooter/ArmedRangeTest.h"
#include "tests/kits/shooter/Pilot.h"
#include "tests/kits/shooter/ScreenPointer.h"

using namespace engine;
using namespace MossgateFPS;
using MGInventory::Item;

namespace {

class LootPlayer : public kit_test::ArmedRangeTest {
  public:
    void Prepare() {
        stats->isGod = true;
        // The friends from the stile would fight the soldier placed here.
        for (const char* name : {"Friend 1", "Friend 2"}) SceneObject::Find(name)->SetActive(false);
    }

    Transform* Torso(const NPC* npc) const {
        for (auto* zone : npc->sceneObject()->GetComponentsInChildren<PlayerHitTarget>(true))
            if (zone->sceneObject()->name == "Torso") return zone->transform();
        return nullptr;
    }

    void Toggle(kit_test::Pilot& pilot) {
        pilot.Tap(KeyCode::Tab);
        app.Frames(1);
    }

    std::vector<std::string> Play() {
        Prepare();
        std::vector<std::string> seen;
        kit_test::Pilot pilot(*this);
        kit_test::ScreenPointer pointer(app);
        SoldierSpawn spawn;
        spawn.name = "Target";
        spawn.position = {-30, 0, 8};
        spawn.yaw = 180;
        spawn.debug = true;
        NPC* npc = BuildSoldier(spawn);
        GiveSoldierLoot(npc);
        app.Frames(1);
        GiveWeapon("Pistol");
        GiveAmmo("Pistol", 48);
        Item* food = Give(MGInventory::ConsumableItem("Food"));
        stats->satiety = 40;

        // The pistol, shot by shot at his chest until he falls.
        pilot.Tap(KeyCode::Alpha1);
        app.Seconds(0.6f);
        for (int i = 0; i < 60 && !npc->isDead(); ++i) {
            pilot.LookAt(Torso(npc)->position());
            pilot.Tap(KeyCode::Mouse0);
            app.Seconds(0.25f);
        }
        if (npc->isDead()) seen.push_back("soldier down");
        app.Seconds(2);

        // Beside the body, F on his chest.
        const Vector3 body = Torso(npc)->position();
        pilot.WalkTo(body.x, body.z - 1.5f, 0, 0.3f, 15);
        pilot.LookAt(body);
        pilot.Tap(KeyCode::F);
        app.Frames(1);
        const auto left = inventory->FindItemsLeftInLoot();
        if (InventoryManager::showInventory && inventory->lootPanel->sceneObject()->activeSelf()) {
            std::string found = "searched:";
            for (const auto* entry : left) found += " " + entry->item->title;
            seen.push_back(found);
        }
        // The ammunition into the main grid, the Medkit left with him.
        for (auto* entry : left)
            if (entry->item->type == "Ammo")
                pointer.DragTo(pointer.At(entry), pointer.At(inventory->FindSlotByIndex(4, 3)));
        Toggle(pilot);
        if (!InventoryManager::showInventory &&
            npc->GetComponent<MGInventory::LootBox>()->lootBoxItems.size() == 1)
            seen.push_back("the Medkit stays with him");

        // His rifle from the ground, then into the third panel.
        Item* rifle = npc->dropWeaponItem.get();
        if (rifle) {
            pilot.WalkTo(rifle->transform()->position().x, rifle->transform()->position().z - 1.2f, 0, 0.3f,
                         10);
            // Crouched, to reach down to it.
            app.Key(KeyCode::C, true);
            app.Seconds(0.6f);
            pilot.LookAt(rifle->transform()->position());
            pilot.Tap(KeyCode::F);
            app.Key(KeyCode::C, false);
            app.Seconds(0.6f);
        }
        if (rifle && inventory->FindEntry(rifle)) seen.push_back("took the rifle");
        Toggle(pilot);
        MGInventory::EquipmentPanel* third = inventory->equipmentPanels[2];
        if (auto* entry = rifle ? inventory->FindEntry(rifle) : nullptr)
            pointer.DragTo(pointer.At(entry), pointer.At(third->mainSlot));
        if (rifle && third->equipedItem.get() == rifle) seen.push_back("rifle in panel 3");
        Toggle(pilot);
        pilot.Tap(KeyCode::Alpha3);
        app.Seconds(0.6f);
        if (manager->activeWeapon && manager->activeWeapon->weaponName == "Rifle")
            seen.push_back("rifle drawn with 3");

        // A double click on the food.
        Toggle(pilot);
        const int hungry = stats->satiety;
        if (auto* entry = inventory->FindEntry(food)) pointer.Click(pointer.At(entry), 2);
        app.Frames(1);
        if (stats->satiety == hungry + 30 && !inventory->FindEntry(food)) seen.push_back("ate");
        app.Seconds(2.2f);
        Log::Info("Loot walk done: " + std::to_string(seen.size()) + " sights");
        return seen;
    }
};

TEST_F(LootPlayer, ShootsASoldierSearchesHimTakesHisRifleAndEats) {
    const std::vector<std::string> seen = Play();
    const std::vector<std::string> expected = {"soldier down",
                                               "searched: Rifle ammo Medkit",
                                               "the Medkit stays with him",
                                               "took the rifle",
                                               "rifle in panel 3",
                                               "rifle drawn with 3",
                                               "ate"};
    EXPECT_EQ(seen, expected);

    const std::vector<std::string> first = app.log().texts();
    app.Restart(kit_test::Range());
    app.Frames(30);
    controller = FindFirst<FPSController>();
    stats = FindFirst<PlayerStats>();
    inventory = FindFirst<MGInventory::MGInventory>(true);
    manager = FindFirst<WeaponManager>(true);
    Teleport({-30, 1.1f, 0});
    EXPECT_EQ(Play(), seen);
    EXPECT_EQ(app.log().texts(), first);
}

}  // namespace
