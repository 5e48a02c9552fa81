/*
 * Builds the passage between two scenes: an entry point, a framed gate that carries the target
 * scene's number, and a few loose items in the yard. Each gate holds the other scene's index, so
 * the pair leads back and forth.
 */
#include "kits/shooter/save/KitGates.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/save/LevelPoint.h"
#include "kits/shooter/save/LevelTransition.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

namespace {

// These go into LevelTransition::sceneId and have to agree with the program's scene numbering;
// moving either scene there means changing it here.
constexpr int kRangeIndex = 23;
constexpr int kYardIndex = 26;

// Two posts, a lintel and a glowing sheet between them that takes the player to `sceneId`.
void Gate(const std::string& name, Vector3 foot, float yaw, int sceneId) {
    const engine::Quaternion turn = engine::Quaternion::Euler(0, yaw, 0);
    const Color frame(0.3f, 0.3f, 0.34f);
    // Posts 0.3 wide at 1.3 to either side leave a gap of 2 x (1.3 - 0.15) = 2.3, the width of the
    // sheet. The offset is turned by the yaw before the foot is added, so the frame stays in line
    // at any angle.
    for (const float side : {-1.3f, 1.3f})
        SolidBlock(name + " Post", foot + turn * Vector3(side, 1.4f, 0), {0.3f, 2.8f, 0.3f}, frame, "Metal",
                   turn);
    SolidBlock(name + " Lintel", foot + turn * Vector3(0, 2.95f, 0), {2.9f, 0.3f, 0.3f}, frame, "Metal",
               turn);
    SceneObject* sheet = SceneObject::Create(name);
    // Needs no turn: the offset lies along the axis of the yaw.
    sheet->transform()->SetPosition(foot + Vector3(0, 1.4f, 0));
    sheet->transform()->SetRotation(turn);
    sheet->transform()->SetLocalScale({2.3f, 2.8f, 0.5f});
    PaintFlat(sheet, engine::Mesh::Box(), Color(0.35f, 0.7f, 1, 0.45f))->castShadows = false;
    // A trigger reports the player's entry without blocking the way.
    sheet->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    sheet->AddComponent<LevelTransition>()->sceneId = sceneId;
}

}  // namespace

void BuildLevelEntry(Vector3 at, float yaw) {
    SceneObject* point = SceneObject::Create("LevelPoint");
    point->transform()->SetPosition(at);
    point->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    point->AddComponent<LevelPoint>()->loadPersistentItemsOnSceneStart = true;
}

void BuildRangeGate() {
    // Ahead and to the right of the spawn, between the table and the pond.
    Gate("Gate to the Yard", {6, 0, 8}, 0, kYardIndex);
}

void BuildYardGate() {
    Gate("Gate to the Range", {-5, 0, -33}, 0, kRangeIndex);
    // Loose things by the spawn, to take along or leave.
    MGInventory::PlaceItem(MGInventory::ConsumableItem("Medkit"), {-0.6f, 0.2f, -37});
    MGInventory::PlaceItem(MGInventory::ConsumableItem("Water"), {0, 0.2f, -37});
    MGInventory::PlaceItem(Arsenal::AmmoItem("Pistol"), {0.6f, 0.2f, -37});
    MGInventory::PlaceItem(Arsenal::WeaponItem("Pistol"), {0, 0.2f, -36.4f});
}

}  // namespace MossgateFPS
