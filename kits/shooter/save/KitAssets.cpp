#include "kits/shooter/save/KitAssets.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/player/ConsumeEvents.h"
#include "kits/shooter/player/KitSounds.h"
#include "kits/shooter/range/KitRangeFight.h"
#include "kits/shooter/save/AssetsDatabase.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MGInventory {

using engine::Color;
using engine::SceneObject;
using engine::Template;

namespace {

engine::LayerMask SightLayers() {
    return engine::LayerMask::kDefaultRayLayers & ~(1 << MossgateFPS::kPlayerLayer) &
           ~(1 << MossgateFPS::kDeadLayer);
}

Template Soldier(const char* name) {
    return Template::Define(name, [name] {
        const bool friendly = std::string(name) == "Friend";
        MossgateFPS::SoldierSpawn spawn;
        spawn.name = name;
        spawn.fraction = friendly ? 0 : 1;
        spawn.targetFraction = friendly ? 1 : 0;
        spawn.playerIsFriendly = friendly;
        if (friendly) {
            spawn.behavior = MossgateFPS::NPC::DefaultBehavior::FollowToTarget;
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

Template MedkitItem() {
    static const Template medkit = Template::Define("Medkit", [] {
        SceneObject* kit = SceneObject::Create("Medkit");
        kit->tag = "Item";
        MossgateFPS::PaintFlat(kit, engine::Mesh::Box({0.4f, 0.2f, 0.3f}), Color(0.9f, 0.9f, 0.88f));
        kit->AddComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.2f, 0.3f));
        SceneObject* cross = SceneObject::Create("Medkit Cross", kit->transform());
        cross->transform()->SetLocalPosition({0, 0.1f, 0});
        MossgateFPS::PaintFlat(cross, engine::Mesh::Box({0.2f, 0.01f, 0.06f}), Color(0.85f, 0.15f, 0.15f));
        auto* item = kit->AddComponent<Item>();
        item->id = 1;
        item->title = "Medkit";
        item->description = "Restores 25 health.";
        item->type = "Consumable";
        item->stackable = true;
        item->maxStackSize = 5;
        item->stackSize = 1;
        auto* use = kit->AddComponent<MossgateFPS::ConsumeEvents>();
        use->m_Event = MossgateFPS::ConsumeEvents::ConsumableEvents::addHealth;
        use->pointsToAdd = 25;
        use->actionWaitTimer = 3;
        use->actionWaitText = "Healing";
        use->actionWaitSFX = MossgateFPS::KitSounds::Eat();
        return kit;
    });
    return medkit;
}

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
    database->items.push_back(MedkitItem());
    static const Template assaulter = Soldier("Assaulter");
    static const Template friendly = Soldier("Friend");
    static const Template zombie = Zombie();
    database->NPCs = {assaulter, friendly};
    database->zombie = zombie;
    return database;
}

}  // namespace MGInventory
