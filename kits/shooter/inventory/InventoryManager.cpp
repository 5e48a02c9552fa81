/*
 * Opens and closes the inventory screen. Keys and the mobile button only flip showInventory, the
 * shared wish; OnFrame compares nothing itself but calls InventoryOpen or InventoryClose every
 * frame, and these act only when isOpen differs. They switch the canvas, the cursor or the mobile
 * look panel, and fire the events. Entries also read showInventory, to call off a drag when the
 * screen closes.
 */
#include "kits/shooter/inventory/InventoryManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/inventory/PickupItem.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/SoundManager.h"

namespace MossgateFPS {

bool InventoryManager::showInventory = false;

namespace {
// The variable exists for the call in its initialiser, which registers how to set the shared flag
// back to false.
[[maybe_unused]] const bool registered = engine::Statics::Register(
    &InventoryManager::showInventory, [] { InventoryManager::showInventory = false; });

// Back to how the controller holds the cursor for mouse look: locked and hidden, or confined and
// shown when the scene turned the lock off.
void CursorForLook() {
    const auto* controller = engine::FindFirst<FPSController>(true);
    // Without a controller the cursor counts as not locked, so it is confined and shown.
    const bool lock = controller && controller->lockCursor;
    engine::Cursor::SetLockState(lock ? engine::CursorLockMode::Locked : engine::CursorLockMode::Confined);
    engine::Cursor::SetVisible(!lock);
}
}  // namespace

void InventoryManager::OnEnabled() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!inventory) inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    InventoryClose();
}

void InventoryManager::OnStart() {
    pickupItem = engine::FindFirst<MGInventory::PickupItem>(true);
    soundManager = engine::FindFirst<SoundManager>(true);
    showInventory = false;
    isOpen = false;
    InventoryClose();
    // With isOpen just cleared, InventoryClose returns at once, so the canvas is turned off here
    // and OnClose does not fire.
    if (canvas) canvas->SetEnabled(false);
    inputManager = engine::FindFirst<InputManager>(true);
}

void InventoryManager::InventoryOpen() {
    if (isOpen) return;
    if (InputManager::useMobileInput) {
        if (mobileLookPanel) mobileLookPanel->SetActive(false);
    } else {
        engine::Cursor::SetVisible(true);
        engine::Cursor::SetLockState(engine::CursorLockMode::None);
    }
    if (canvas) canvas->SetEnabled(true);
    OnOpen.Invoke();
    // Set last, so isOpen is still false while OnOpen's listeners run.
    isOpen = true;
}

void InventoryManager::InventoryClose() {
    if (!isOpen) return;
    if (InputManager::useMobileInput) {
        if (mobileLookPanel) mobileLookPanel->SetActive(true);
    } else {
        CursorForLook();
    }
    if (canvas) canvas->SetEnabled(false);
    OnClose.Invoke();
    isOpen = false;
}

void InventoryManager::MobileToggle() {
    // Takes effect at the next OnFrame.
    showInventory = !showInventory;
}

void InventoryManager::ShowLootPanel(bool shown) {
    if (inventory && inventory->lootPanel) inventory->lootPanel->sceneObject()->SetActive(shown);
}

void InventoryManager::OnFrame() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && showInventory) {
        mode = ActiveMode::inventory;
        showInventory = false;
    }
    if (inputManager && engine::Input::GetKeyDown(inputManager->Inventory)) {
        showInventory = !showInventory;
        if (showInventory && soundManager) soundManager->InventoryOpen();
    }
    if (showInventory) {
        InventoryOpen();
    } else {
        // Going back to the plain mode while closed means a loot panel does not reappear at the
        // next opening unless loot mode is set again.
        mode = ActiveMode::inventory;
        InventoryClose();
    }
    ShowLootPanel(mode == ActiveMode::loot);
}

}  // namespace MossgateFPS
