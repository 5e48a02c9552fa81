/*
 * Fills a database component with the templates that saves are restored from. Weapon items, their
 * ammunition, building materials and consumables go into one list, two soldiers into another, and
 * the zombie stands alone. The soldier and zombie templates hold builder functions, so their
 * figures are put together when a template is instantiated and not when the list is filled.
 */
#include "kits/shooter/save/KitAssets.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/range/KitRangeFight.h"
#include "kits/shooter/save/AssetsDatabase.h"
#include "kits/shooter/weapons/Arsenal.h"

namespace MGInventory {

using engine::Color;
using engine::SceneObject;
using engine::Template;

namespace {

// Clears bits 21 and 22 from the default ray mask, so rays of sight and shots pass through the
// dead and player layers.
engine::LayerMask SightLayers() {
    return engine::LayerMask::kDefaultRayLayers & ~(1 << MossgateFPS::kPlayerLayer) &
           ~(1 << MossgateFPS::kDeadLayer);
}

Template Soldier(const char* name) {
    // The lambda keeps the bare pointer, so `name` must outlive the template; the callers pass
    // string literals.
    return Template::Define(name, [name] {
        const bool friendly = std::string(name) == "Friend";
        MossgateFPS::SoldierSpawn spawn;
        spawn.name = name;
        spawn.fraction = friendly ? 0 : 1;
        spawn.targetFraction = friendly ? 1 : 0;
        spawn.playerIsFriendly = friendly;
        if (friendly) {
            spawn.behavior = MossgateFPS::NPC::DefaultBehavior::FollowToTarget;
            // Looked up each time a friend is built, so he follows the player present then; with
            // no player tagged, `follow` keeps its default.
            if (SceneObject* player = SceneObject::FindWithTag("Player")) spawn.follow = player->transform();
            spawn.followSpeed = 1.5f;
            spawn.cloth = Color(0.25f, 0.35f, 0.5f);
        } else {
            spawn.cloth = Color(0.45f, 0.22f, 0.2f);
        }
        spawn.visionLayers = SightLayers();
        spawn.shotLayers = SightLayers();
        MossgateFPS::NPC* npc = MossgateFPS::BuildSoldier(spawn);
        npc->NPCNameInDatabase = name;
        return npc->sceneObject();
    });
}

Template Zombie() {
    return Template::Define("Zombie", [] {
        MossgateFPS::ZombieSpawn spawn;
        spawn.aggressive = true;
        spawn.layer = MossgateFPS::kZombieLayer;
        return MossgateFPS::BuildZombie(spawn)->sceneObject();
    });
}

}  // namespace

AssetsDatabase* AddKitAssets(SceneObject* on) {
    auto* database = on->AddComponent<AssetsDatabase>();
    namespace Arsenal = MossgateFPS::Arsenal;
    for (const char* weapon : Arsenal::kWeapons) {
        database->items.push_back(Arsenal::WeaponItem(weapon));
        if (std::string(weapon) != "Knife" && std::string(weapon) != "Grenade")
            database->items.push_back(Arsenal::AmmoItem(weapon));
    }
    database->items.push_back(MossgateFPS::BuildingMaterials::PlankItem());
    database->items.push_back(MossgateFPS::BuildingMaterials::StoneItem());
    for (const char* consumable : {"Medkit", "Food", "Water"})
        database->items.push_back(ConsumableItem(consumable));
    // Static, so these three are defined on the first call and shared by later databases.
    static const Template assaulter = Soldier("Assaulter");
    static const Template friendly = Soldier("Friend");
    static const Template zombie = Zombie();
    database->NPCs = {assaulter, friendly};
    database->zombie = zombie;
    return database;
}

}  // namespace MGInventory
