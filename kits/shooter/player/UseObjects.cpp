/*
 * Casts rays forward from the view each frame to decide what the player can use. The first ray
 * drives the cursor, its label and the use button, and picks up items by key or by tap. The second
 * tells the cab which lever is in view. Touch actions are stored as listeners on the button and
 * run later, at the tap, so they check again that their target still exists.
 */
#include "kits/shooter/player/UseObjects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/inventory/PickupItem.h"
#include "kits/shooter/player/CabProbeTarget.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/SoundManager.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

bool UseObjects::useState = false;

namespace {

[[maybe_unused]] const bool registered =
    engine::Statics::Register(&UseObjects::useState, [] { UseObjects::useState = false; });

// The cab's levers are within reach of an arm.
constexpr float kLeverReach = 1.5f;

// Trigger colliders are skipped, so an invisible zone in front of an item does not block the look.
engine::RayHit Look(const engine::Transform* from, float length) {
    return engine::Physics3D::Raycast(from->position(), from->forward(), length,
                                      engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
}

}  // namespace

void UseObjects::OnStart() {
    useCursor = engine::SceneObject::Find("UseCursor");
    if (useCursor) {
        // The label is optional: a cursor without children leaves useText null, and ShowCursor
        // then only switches the objects.
        useText = useCursor->transform()->childCount() > 0
                      ? useCursor->GetComponentInChildren<engine::Text>(true)
                      : nullptr;
        useCursor->SetActive(false);
    }
    input = engine::FindFirst<InputManager>();
    inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    weaponManager = engine::FindFirst<WeaponManager>(true);
    soundManager = engine::FindFirst<SoundManager>(true);
    if (InputManager::useMobileInput) {
        if (engine::SceneObject* button = engine::SceneObject::Find("UseButton")) {
            // Looked up only for touch input, so useButton is not set here with keys and mouse.
            useButton = button->GetComponent<engine::Button>();
            button->SetActive(false);
        }
    }
}

void UseObjects::OnFrame() {
    Pickup();
    ControllerCon();
    // Must follow Pickup, which may just have shown the button for an item behind the open
    // inventory.
    if (InputManager::useMobileInput && InventoryManager::showInventory && useButton)
        useButton->sceneObject()->SetActive(false);
}

// Cursor, button and label change together; the button appears only with touch input.
void UseObjects::ShowCursor(bool shown, const std::string& label) {
    if (useCursor) useCursor->SetActive(shown);
    if (useButton) useButton->sceneObject()->SetActive(shown && InputManager::useMobileInput);
    if (useText) useText->text = label;
}

// Acts on the nearest thing hit within distance, chosen by its tag. Anything untagged for use
// hides the cursor just as a miss does.
void UseObjects::Pickup() {
    const engine::RayHit hit = Look(transform(), distance);
    if (!hit.collider) {
        useState = false;
        ShowCursor(false, "");
        return;
    }
    engine::SceneObject* object = hit.collider->sceneObject();
    if (object->CompareTag("Item")) {
        useState = true;
        use = object;
        MGInventory::Item* item = object->GetComponent<MGInventory::Item>();
        // A tagged object without an Item component keeps the present label.
        ShowCursor(true, item ? item->title : (useText ? useText->text : std::string()));
        if (item && inventory) {
            if (!InputManager::useMobileInput) {
                // The order matters: the item is added only once the key goes down, and the sound
                // plays only if AddItem reports success.
                if (input && engine::Input::GetKeyDown(input->Use) && inventory->AddItem(item) &&
                    soundManager)
                    soundManager->Pickup();
            } else if (useButton) {
                // This runs on every frame the item is in view. Without the removal, listeners
                // would pile up and one tap would add the item many times.
                useButton->onClick.RemoveAllListeners();
                MGInventory::MGInventory* into = inventory;
                // The tap comes later, when the item may be gone, so the listener holds a
                // reference it can test instead of a bare pointer.
                engine::Ref<MGInventory::Item> taken(item);
                useButton->onClick.AddListener([into, taken] {
                    if (taken) into->AddItem(taken.get());
                });
            }
        }
        use = nullptr;
    } else if (object->CompareTag("LootBox")) {
        ShowCursor(true, "Inspect");
        if (InputManager::useMobileInput && useButton) {
            useButton->onClick.RemoveAllListeners();
            // Empty if the object has no LootBox component; the tap then does nothing.
            engine::Ref<MGInventory::LootBox> box(object->GetComponent<MGInventory::LootBox>());
            useButton->onClick.AddListener([box] {
                // Searched at the tap rather than each frame.
                if (auto* pickup = engine::FindFirst<MGInventory::PickupItem>(true); pickup && box)
                    pickup->InspectLootBox(box.get());
            });
        }
        use = nullptr;
    } else {
        useState = false;
        use = nullptr;
        ShowCursor(false, "");
    }
}

// Uses its own ray with the fixed lever reach, so changing distance does not affect the cab.
// Without a cab it does nothing.
void UseObjects::ControllerCon() {
    CabProbeTarget* cab = TrainC.get();
    if (!cab) return;
    const engine::RayHit hit = Look(transform(), kLeverReach);
    if (!hit.collider) return;
    const engine::SceneObject* object = hit.collider->sceneObject();
    // Both flags come from the same hit, so looking at one lever clears the other, and looking at
    // any other object clears both.
    cab->TriggerEngine = object->CompareTag("StartEngine");
    cab->TriggerDirection = object->CompareTag("ChangeDirection");
}

}  // namespace MossgateFPS
