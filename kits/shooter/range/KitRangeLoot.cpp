/*
 * Stocks the range and the yard with crates and hangs a loot box on each enemy soldier. Both
 * builders go through one crate routine, which takes the fixed contents from the caller and adds a
 * random share drawn from a common supply list. The soldier pass looks up the NPCs already in the
 * world, so soldiers built after it get nothing from it.
 */
#include "kits/shooter/range/KitRangeLoot.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/inventory/AddItemsOnStart.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::Color;
using engine::SceneObject;
using engine::Template;
using engine::Vector3;
using MGInventory::ConsumableItem;

namespace {

const Color kCrateWood(0.55f, 0.4f, 0.22f);
const Color kCrateBand(0.35f, 0.25f, 0.14f);

std::vector<Template> Supplies() {
    return {ConsumableItem("Medkit"), ConsumableItem("Food"), ConsumableItem("Water"),
            Arsenal::AmmoItem("Rifle"), Arsenal::AmmoItem("Pistol")};
}

// The y of 0.45 the callers pass is the crate's centre: with a height of 0.7 it spans 0.1 to 0.8,
// and 0.1 is the top of the range's concrete pad.
MGInventory::LootBox* Crate(const std::string& name, Vector3 at, float yaw, std::vector<Template> contents) {
    SceneObject* crate = SceneObject::Create(name);
    crate->tag = "LootBox";
    crate->transform()->SetPosition(at);
    crate->transform()->SetEulerAngles({0, yaw, 0});
    crate->transform()->SetLocalScale({0.9f, 0.7f, 0.7f});
    PaintFlat(crate, engine::Mesh::Box(), kCrateWood);
    crate->AddComponent<engine::BoxCollider>();
    SceneObject* lid = SceneObject::Create(name + " Lid", crate->transform());
    // Child offsets are multiplied by the crate's scale: 0.5 x 0.7 = 0.35, so the lid is centred
    // on the crate's top face.
    lid->transform()->SetLocalPosition({0, 0.5f, 0});
    lid->transform()->SetLocalScale({1.04f, 0.08f, 1.04f});
    PaintFlat(lid, engine::Mesh::Box(), kCrateBand);
    auto* box = crate->AddComponent<MGInventory::LootBox>();
    box->lootBoxTemplates = std::move(contents);
    box->spawnRandomItems = true;
    box->randomItems = Supplies();
    box->randomItemsCount = 2;
    return box;
}

}  // namespace

void GiveSoldierLoot(NPC* soldier) {
    // Null is ignored, and a soldier who already has a box keeps that one, so a repeated call
    // changes nothing.
    if (!soldier || soldier->GetComponent<MGInventory::LootBox>()) return;
    soldier->sceneObject()->AddComponent<MGInventory::LootBox>()->lootBoxTemplates = {
        Arsenal::AmmoItem("Rifle"), ConsumableItem("Medkit")};
}

void BuildKitRangeLoot() {
    engine::BuildScope scope;
    SceneObject::Create("Start Items")->AddComponent<AddItemsOnStart>()->items = {ConsumableItem("Water")};

    Crate("Supply Crate", {-3.5f, 0.45f, -4.2f}, 15, {ConsumableItem("Food"), ConsumableItem("Water")});
    Crate("Medical Crate", {-2.1f, 0.45f, -4.9f}, -10, {ConsumableItem("Medkit")});

    // Each enemy carries supplies; his hit zones open them once he is dead.
    for (NPC* npc : engine::FindAll<NPC>(true))
        if (npc->myFraction == 1) GiveSoldierLoot(npc);
}

void BuildKitYardLoot() {
    engine::BuildScope scope;
    Crate("Yard Crate", {-4.0f, 0.45f, -36.0f}, 10, {Arsenal::AmmoItem("Rifle")});
    Crate("Camp Crate", {-5.4f, 0.45f, -37.3f}, -15, {ConsumableItem("Food")});
}

}  // namespace MossgateFPS
