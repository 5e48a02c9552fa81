/*
 * Keeps the column's canvas and the cursor in step with the shared flag
 * InventoryManager::showInventory. OnStart finds the parts it works with and decides whether this
 * component reads the keys; OnFrame turns key presses into the flag, and the flag into canvas and
 * cursor changes. The flag is also changed elsewhere, as BuildingManager::Build does, so OnFrame
 * compares it with its last known value instead of relying on a key press.
 */
#include "kits/shooter/building/BuildColumn.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS {

void BuildColumn::OnStart() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    answersKeys_ = engine::FindFirst<InventoryManager>(true) == nullptr;
    if (!inventoryCanvas)
        if (auto* inventory = engine::FindFirst<MGInventory::MGInventory>(true))
            inventoryCanvas = inventory->sceneObject()->GetComponentInParent<engine::Canvas>();
    input_ = engine::FindFirst<InputManager>(true);
    controller_ = engine::FindFirst<FPSController>(true);
    // Seeds the comparison in OnFrame, so an inventory that is already open at the start does not
    // count as a change.
    wasOpen_ = InventoryManager::showInventory;
    if (canvas) canvas->SetEnabled(wasOpen_);
}

void BuildColumn::ApplyCursor(bool open) const {
    if (InputManager::useMobileInput) return;
    const bool locked = !open && controller_ && controller_->lockCursor;
    engine::Cursor::SetLockState(locked ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    engine::Cursor::SetVisible(!locked);
}

void BuildColumn::OnFrame() {
    if (answersKeys_) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && InventoryManager::showInventory)
            InventoryManager::showInventory = false;
        else if (input_ && engine::Input::GetKeyDown(input_->Inventory))
            InventoryManager::showInventory = !InventoryManager::showInventory;
    }
    const bool open = InventoryManager::showInventory;
    if (canvas) canvas->SetEnabled(open);
    // The steps below run only when the flag has flipped, so the cursor is not set again on every
    // frame.
    if (open == wasOpen_) return;
    wasOpen_ = open;
    if (!answersKeys_) return;
    if (inventoryCanvas) inventoryCanvas->SetEnabled(open);
    ApplyCursor(open);
}

}  // namespace MossgateFPS
