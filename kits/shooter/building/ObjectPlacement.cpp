/*
 * Carries a building from menu choice to finished object. Hold takes over the preview and the
 * inventory entries to use up; OnFrame then colours it, moves it along the view ray and waits for
 * a click. Place and Cancel are the two ways out, and both end in Forget, which clears the shared
 * state. The entries stay in the inventory during placing, so they are checked again just before
 * they are used.
 */
#include "kits/shooter/building/ObjectPlacement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "kits/shooter/building/ObjectPlaceUtility.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

using engine::Quaternion;
using engine::Vector3;

namespace {

// The preview stands this far above the spot looked at, and turns toward its rotation at this rate.
constexpr float kHover = 0.1f;
constexpr float kTurnRate = 5;

engine::Material Tint(engine::Color color) {
    engine::Material material;
    material.color = color;
    material.shading = engine::Shading::Flat;
    return material;
}

void SetColliders(engine::SceneObject* object, bool enabled) {
    // Keeps no record of earlier states: once a building is placed, all of its colliders are on.
    for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(enabled);
}

}  // namespace

ObjectPlacement::ObjectPlacement()
    : canBuild(Tint(engine::Color(0.2f, 0.85f, 0.3f, 0.6f))),
      cantBuild(Tint(engine::Color(0.9f, 0.15f, 0.1f, 0.6f))) {}

void ObjectPlacement::OnStart() {
    if (!inventory) inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    if (!weaponManager) weaponManager = engine::FindFirst<WeaponManager>(true);
}

void ObjectPlacement::Hold(engine::SceneObject* preview, std::vector<MGInventory::InventoryItem*> materials) {
    // Must come before the new preview is stored, or the old one would stay in the scene with
    // nothing holding it.
    if (placing()) Cancel();
    if (!preview) return;
    if (weaponManager) weaponManager->HideAll();
    if (!inventory) inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    if (!weaponManager) weaponManager = engine::FindFirst<WeaponManager>(true);
    objectToPlace = preview;
    itemsToRemove.assign(materials.begin(), materials.end());
    utility = preview->GetComponent<ObjectPlaceUtility>();
    std_mat.clear();
    // Copies the materials before the first Paint overwrites them, since these copies are the only
    // way back to the building's own look.
    for (engine::MeshRenderer* renderer : preview->GetComponentsInChildren<engine::MeshRenderer>(true))
        std_mat.emplace_back(renderer, renderer->material);
    SetColliders(preview, false);
    preview->transform()->SetPosition(transform()->position() +
                                      transform()->forward() * maxPlacementDistance);
}

void ObjectPlacement::Paint(const engine::Material& material) {
    for (auto& [renderer, own] : std_mat)
        if (renderer) renderer->material = material;
}

void ObjectPlacement::GiveMaterialsBack() {
    for (auto& [renderer, own] : std_mat)
        if (renderer) renderer->material = own;
}

void ObjectPlacement::Forget() {
    objectToPlace = nullptr;
    utility = nullptr;
    std_mat.clear();
    itemsToRemove.clear();
}

void ObjectPlacement::Cancel() {
    if (engine::SceneObject* preview = objectToPlace.get()) {
        GiveMaterialsBack();
        engine::Destroy(preview);
    }
    Forget();
}

bool ObjectPlacement::MaterialsAtHand() const {
    if (!inventory) return false;
    const auto& entries = inventory->inventoryItems;
    // Entries are matched by identity, so another entry of the same kind does not count as a
    // substitute. An empty list passes, so a building without cost can be placed as long as there
    // is an inventory.
    return std::all_of(itemsToRemove.begin(), itemsToRemove.end(), [&](const auto& material) {
        MGInventory::InventoryItem* entry = material.get();
        return entry && entry->item && std::find(entries.begin(), entries.end(), entry) != entries.end();
    });
}

// Expects a live preview and a non-null inventory; OnFrame ensures both, the second through
// MaterialsAtHand. The building drops from its hover height onto `point` and keeps the rotation it
// had reached.
void ObjectPlacement::Place(const Vector3& point) {
    engine::SceneObject* placed = objectToPlace.get();
    GiveMaterialsBack();
    placed->transform()->SetPosition(point);
    SetColliders(placed, true);
    // Moved out first because Forget clears the list. By the time entries are removed, the
    // placement no longer holds anything.
    std::vector<engine::Ref<MGInventory::InventoryItem>> used = std::move(itemsToRemove);
    Forget();
    for (const auto& entry : used)
        if (entry) inventory->RemoveItem(entry.get());
}

void ObjectPlacement::OnFrame() {
    engine::SceneObject* preview = objectToPlace.get();
    if (!preview) return;
    ObjectPlaceUtility* probe = utility.get();
    // Tells about the place where the preview stood when the probe last ran, as the preview is
    // moved only at the end of this method. A preview without a probe is never on a good spot.
    const bool goodSpot = probe && probe->canPlaceObject;
    Paint(goodSpot ? canBuild : cantBuild);
    // Clicks and the wheel belong to the inventory screen while it is open.
    if (InventoryManager::showInventory) return;

    // Tested before the left button, so pressing both cancels.
    if (engine::Input::GetMouseButtonDown(1)) {
        Cancel();
        return;
    }
    const engine::RayHit hit =
        engine::Physics3D::Raycast(transform()->position(), transform()->forward(), maxPlacementDistance,
                                   engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    // Reads the held state, not the press, so keeping the button down while moving the view places
    // the building at the first good spot.
    if (hit.collider && goodSpot && engine::Input::GetMouseButton(0)) {
        if (!MaterialsAtHand()) {
            engine::Log::Info("Building cancelled: its materials are no longer in the inventory");
            Cancel();
            return;
        }
        Place(hit.point);
        return;
    }
    const float wheel = engine::Input::mouseScrollDelta().y;
    // One step per frame in which the wheel moves, however far it moved: three such frames turn
    // the preview by 30 degrees. The sum may grow past 360, which gives the same orientation.
    if (wheel > 0) rotationAmount += rotationAddAngle;
    if (wheel < 0) rotationAmount -= rotationAddAngle;

    // Nothing within reach: the preview waits at the end of the ray, where the probe finds no ground.
    const Vector3 spot =
        hit.collider ? hit.point : transform()->position() + transform()->forward() * maxPlacementDistance;
    const Vector3 normal = hit.collider ? hit.normal : Vector3::up;
    preview->transform()->SetPosition(spot + Vector3::up * kHover);
    // On level ground this is no rotation at all. Its axis is at right angles to up, so y is zero
    // apart from rounding, and clearing it leaves the turn about the vertical to rotationAmount
    // alone.
    Quaternion tilt = Quaternion::FromToRotation(Vector3::up, normal);
    tilt.y = 0;
    // The turn is applied first and the tilt second, so the building spins about its own upright
    // axis and then leans with the ground.
    const Quaternion target = tilt * Quaternion::Euler(0, rotationAmount, 0);
    // Covers a share of the remaining turn each frame, so it starts fast and settles gently: a
    // frame of 0.02 seconds closes 0.02 * 5 = 10 percent of it.
    preview->transform()->SetRotation(
        Quaternion::Lerp(preview->transform()->rotation(), target, engine::Time::deltaTime() * kTurnRate));
}

}  // namespace MossgateFPS
