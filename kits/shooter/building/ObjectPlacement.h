#pragma once
// Placing a building: the preview of the chosen object follows the spot the view looks at, tilts to
// the ground, turns by the scroll wheel and shows in green where it may stand and in red where it
// may not. A left click on a good spot leaves it there and uses up its materials; a right click
// takes it away and uses nothing.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace MGInventory {
class InventoryItem;
class MGInventory;
}  // namespace MGInventory

namespace MossgateFPS {

class ObjectPlaceUtility;
class WeaponManager;

class ObjectPlacement : public engine::Component {
  public:
    engine::Ref<ObjectPlaceUtility> utility;
    engine::Ref<engine::SceneObject> objectToPlace;
    float maxPlacementDistance = 5;
    // Degrees about the vertical; kept for the next building.
    float rotationAmount = 0;
    float rotationAddAngle = 10;
    std::vector<engine::Ref<MGInventory::InventoryItem>> itemsToRemove;
    // The preview's own materials, one for each of its mesh renderers, given back when it is placed.
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Material>> std_mat;
    engine::Material canBuild;
    engine::Material cantBuild;
    MGInventory::MGInventory* inventory = nullptr;
    WeaponManager* weaponManager = nullptr;

    ObjectPlacement();

    // Starts placing `preview`, to use up `materials` when it is placed. A preview already held is
    // taken away first. The preview's colliders stay off until it is placed, so neither the view's
    // ray nor the ground probe meets the preview itself.
    void Hold(engine::SceneObject* preview, std::vector<MGInventory::InventoryItem*> materials);
    // Takes the preview away; nothing is used up.
    void Cancel();
    bool placing() const { return objectToPlace.get() != nullptr; }

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "ObjectPlacement"; }

  private:
    void Paint(const engine::Material& material);
    void GiveMaterialsBack();
    // Every material entry is still in the inventory.
    bool MaterialsAtHand() const;
    void Place(const engine::Vector3& point);
    void Forget();
};

}  // namespace MossgateFPS
