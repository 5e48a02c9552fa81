/*
 * Turns a list of building records into buttons, and a button press into a held preview. OnStart
 * makes the buttons and looks up the inventory and the placement where they were not set. A press
 * calls Build, which looks for the materials first and then passes the new object and the entries
 * to use up to ObjectPlacement::Hold. Nothing is taken from the inventory here; the placement does
 * that when the building is put down.
 */
#include "kits/shooter/building/BuildingManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/shooter/building/ObjectPlacement.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/MGFPSInventoryExtended.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MossgateFPS {

void BuildingManager::OnStart() {
    if (buttonPrefab && contentHolder) {
        for (const BuildingScriptableObjects& building : buildings) {
            engine::SceneObject* made = engine::Instantiate(buttonPrefab, contentHolder);
            made->name = building.BuildingName;
            if (auto* button = made->GetComponent<engine::Button>())
                button->onClick.AddListener([this, building] {
                    Build(building.buildingCostItems, building.builingCostItemsAmont,
                          building.BuildingObject);
                });
            std::vector<engine::Text*> texts = made->GetComponentsInChildren<engine::Text>(true);
            // The texts are told apart by order alone: the first found takes the name, the second
            // the description.
            if (!texts.empty()) texts[0]->text = building.BuildingName;
            if (texts.size() > 1) texts[1]->text = building.Description;
            if (auto* image = made->GetComponent<engine::Image>(); image && building.BuildingIcon)
                image->sprite = building.BuildingIcon;
        }
    }
    if (!inventory) inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    if (!objectPlacement) objectPlacement = engine::FindFirst<ObjectPlacement>(true);
    // A player rig brought from another scene may lack the placement: it goes on the player's view.
    if (!objectPlacement)
        if (engine::Camera* view = engine::Camera::main())
            objectPlacement = view->sceneObject()->AddComponent<ObjectPlacement>();
}

void BuildingManager::Build(const std::vector<int>& requiredItems, const std::vector<int>& requiredItemsValue,
                            const engine::Template& buildObject) {
    if (!inventory) inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    if (!objectPlacement || !buildObject) return;
    std::optional<MGInventory::MGFPSInventoryExtended::Entries> found =
        MGInventory::MGFPSInventoryExtended::SearchKindsForBuilding(inventory, requiredItems,
                                                                    requiredItemsValue);
    // Checked before Instantiate, so a failed search leaves no stray preview in the scene.
    if (!found) return;
    objectPlacement->Hold(engine::Instantiate(buildObject), std::move(*found));
    // ObjectPlacement ignores clicks and the wheel while this flag is set, so clearing it lets the
    // placing begin.
    InventoryManager::showInventory = false;
}

}  // namespace MossgateFPS
