/*
 * Handles clicks and drags on one inventory entry and glides it to its place. A drag lifts the
 * entry out of its parent and frees its cells; while it lasts, OnDrag colours the cells under the
 * pointer and OnFrame moves the entry after it. OnEndDrag then drops the item, merges it, places
 * it or sends it back. Placing and returning only set finalPosition and mark the cells taken
 * again; the movement itself happens in OnFrame over the following frames. The cells marked in the
 * inventory must match x, y, width and height whenever no drag is under way.
 */
#include "kits/shooter/inventory/InventoryItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/GridSlot.h"
#include "kits/shooter/inventory/InventoryInteraction.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/ConsumeEvents.h"
#include "kits/shooter/player/SoundManager.h"

namespace MGInventory {

using engine::PointerEventData;
using engine::Vector2;

namespace {

const engine::Color kDragged(1, 1, 1, 0.5f);

// What a pointer is over, as far as the inventory is concerned: a UI object, or nothing (a 3D
// object behind the screen counts as nothing).
engine::SceneObject* UiUnder(const PointerEventData& data) {
    engine::SceneObject* over = data.pointerCurrentRaycast.sceneObject.get();
    if (!over || !dynamic_cast<engine::RectTransform*>(over->transform())) return nullptr;
    return over;
}

template <class T>
T* Under(const PointerEventData& data) {
    engine::SceneObject* over = UiUnder(data);
    return over ? over->GetComponent<T>() : nullptr;
}

}  // namespace

void InventoryItem::OnEnabled() {
    if (!m_rect) m_rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!inventory) inventory = engine::FindFirst<MGInventory>(true);
    if (!image) image = GetComponent<engine::Image>();
    if (!stackText) stackText = GetComponentInChildren<engine::Text>(true);
    if (!soundManager) soundManager = engine::FindFirst<MossgateFPS::SoundManager>(true);
}

// Integer division leaves even sizes leaning right: over column 3, a width of 3 starts at column
// 2, but a width of 2 starts at 3.
int InventoryItem::ShiftedX(const GridSlot* slot) const {
    return slot->x - (width - 1) / 2;
}

int InventoryItem::ShiftedY(const GridSlot* slot) const {
    return slot->y - (height - 1) / 2;
}

// Needed after calls that may take this entry out of the inventory's list.
bool InventoryItem::StillHeld() const {
    return inventory && std::find(inventory->inventoryItems.begin(), inventory->inventoryItems.end(), this) !=
                            inventory->inventoryItems.end();
}

void InventoryItem::OnAppFocus(bool focused) {
    // Only noted here; OnEndDrag does the returning, so the cells are marked again in one place.
    if (!focused && drag) dragCancelled_ = true;
}

void InventoryItem::OnPointerClick(PointerEventData& eventData) {
    if (!inventory || !item) return;
    auto* actions = dynamic_cast<InventoryInteraction*>(inventory->inventoryInteractionPanel);
    if (eventData.clickCount <= 1) {
        if (eventData.button == PointerEventData::InputButton::Left && actions) actions->Open(this);
        return;
    }
    // The first click of the pair has opened the panel, so the second puts it away.
    if (actions) actions->sceneObject()->SetActive(false);
    engine::Log::Info("Double click on item");
    Item* it = item.get();
    const bool consumable = it->GetComponent<MossgateFPS::ConsumeEvents>() != nullptr;
    if (consumable) {
        engine::Log::Info("Use item");
        inventory->UseItem(this, false);
    }
    // A use that took the last of the item leaves nothing to split or drop.
    if (!StillHeld() || !item) return;
    // A consumable is used rather than split. A split does not end the click: with the right
    // button the entry is then dropped as well.
    if (inventory->CheckFreeSpaceForAllSlots(width, height) && !consumable && item->stackSize > 1)
        inventory->SubstractStack(this);
    if (eventData.button == PointerEventData::InputButton::Right) {
        // Clearing the panel's item lets the panel report the removal on its next frame.
        if (GridSlot* slot = inventory->FindSlotByIndex(x, y); slot && slot->equipmentPanel)
            slot->equipmentPanel->equipedItem = nullptr;
        inventory->DropItem(this);
    }
}

void InventoryItem::OnBeginDrag(PointerEventData&) {
    if (!inventory || !m_rect) return;
    dragCancelled_ = false;
    // Parent and position are read before the entry moves to the inventory's transform, because an
    // anchored position only has meaning under its own parent. lastPosition, read afterwards, is
    // the same spot as seen from the new parent.
    startParent_ = transform()->parent();
    startPosition_ = m_rect->anchoredPosition();
    transform()->SetParent(inventory->transform(), true);
    // Otherwise the dragged entry would itself be hit by the pointer and hide the slot or entry
    // beneath it.
    if (image) image->raycastTarget = false;
    lastPosition = m_rect->anchoredPosition();
    if (GridSlot* slot = inventory->FindSlotByIndex(x, y);
        slot && slot->equipmentPanel && slot->equipmentPanel->equipedItem)
        slot->equipmentPanel->equipedItem = nullptr;
    // Frees the entry's own cells, so it can be moved by less than its size, onto cells it partly
    // covered before.
    inventory->MarkSlots(x, y, width, height, true);
    transform()->SetAsLastSibling();
    if (image) image->color = kDragged;
}

void InventoryItem::OnDrag(PointerEventData& eventData) {
    if (!inventory) return;
    engine::Cursor::SetVisible(true);
    // OnFrame reads the pointer position through this address, so the event data must live as long
    // as the drag; OnEndDrag clears it.
    dragEventData = &eventData;
    drag = true;
    if (auto* other = Under<InventoryItem>(eventData); other && other != this) {
        if (!other->item || !item) return;
        inventory->DrawRegularSlotsColors();
        if (other->item->id == item->id) {
            inventory->DrawColorForStackableHoveredSlots(other->x, other->y, other->width, other->height);
        } else if (x < other->x || y < other->y) {
            inventory->DrawColorsForHoveredSlots(other->x, other->y, other->width, other->height);
        } else {
            inventory->DrawColorsForHoveredSlots(other->x, other->y, width, height);
        }
    } else if (auto* slot = Under<GridSlot>(eventData)) {
        // A newly reached slot is only remembered; the colours follow at the next drag event over
        // the same slot.
        if (slot != hoveredSlot) {
            hoveredSlot = slot;
            return;
        }
        inventory->DrawRegularSlotsColors();
        inventory->DrawColorsForHoveredSlots(ShiftedX(slot), ShiftedY(slot), width, height);
    }
}

void InventoryItem::ReturnToLastPlace() {
    // finalPosition must be in the coordinates of whichever parent the entry ends up under, hence
    // the two saved positions.
    if (startParent_ && startParent_ != transform()->parent()) {
        transform()->SetParent(startParent_, true);
        finalPosition = startPosition_;
    } else {
        finalPosition = lastPosition;
    }
    if (myEquipmentPanel && item) myEquipmentPanel->equipedItem = item.get();
    // x and y do not change during a drag, so these are the cells freed when it began.
    inventory->MarkSlots(x, y, width, height, false);
}

void InventoryItem::OnEndDrag(PointerEventData& eventData) {
    if (!inventory) return;
    // The look and the drag state are restored before any decision, so every way out below leaves
    // them right.
    if (image) {
        image->color = engine::Color::white;
        image->raycastTarget = true;
    }
    engine::Cursor::SetVisible(true);
    drag = false;
    dragEventData = nullptr;
    inventory->DrawRegularSlotsColors();
    // A drag that ends in a lost pointer, lost focus or a screen closed under it only returns.
    if (eventData.canceled || dragCancelled_ || !item || !MossgateFPS::InventoryManager::showInventory) {
        dragCancelled_ = false;
        ReturnToLastPlace();
        return;
    }
    engine::SceneObject* over = UiUnder(eventData);
    if (!over && inventory->dragItemOutsideToDrop) {
        inventory->DropItem(this);
        return;
    }
    Item* own = item.get();
    // Stacks merge whole or not at all: with a limit of 5, 3 onto 2 merges, while 4 onto 2 would
    // make 6 and the entry goes back instead.
    if (auto* other = over ? over->GetComponent<InventoryItem>() : nullptr;
        other && other != this && other->item && own->stackable && other->item->id == own->id &&
        own->maxStackSize >= own->stackSize + other->item->stackSize) {
        if (soundManager) soundManager->Click();
        other->item->stackSize += own->stackSize;
        inventory->RemoveItem(this);
        return;
    }
    if (auto* slot = over ? over->GetComponent<GridSlot>() : nullptr) {
        const int tx = ShiftedX(slot);
        const int ty = ShiftedY(slot);
        // The target is the top-left cell of the area, which for wider entries is not the slot
        // under the pointer.
        GridSlot* target = inventory->CheckFreeSpaceAtSlot(tx, ty, width, height);
        EquipmentPanel* panel = slot->equipmentPanel;
        const bool fits = target && slot->free && (!panel || panel->allowedItemType == own->type);
        if (fits) {
            // Keeping the world position lets the entry glide from where it was released.
            transform()->SetParent(slot->transform()->parent(), true);
            if (const auto* rect = dynamic_cast<const engine::RectTransform*>(target->transform()))
                finalPosition = rect->anchoredPosition();
            x = tx;
            y = ty;
            // Null for a slot outside the equipment panels, which also forgets the panel the entry
            // came from.
            myEquipmentPanel = panel;
            if (panel) panel->equipedItem = own;
            inventory->MarkSlots(x, y, width, height, false);
            return;
        }
    }
    ReturnToLastPlace();
}

void InventoryItem::OnFrame() {
    if (stackText) {
        const Item* it = item.get();
        // A single item shows no number.
        stackText->text = it && it->stackSize >= 2 ? std::to_string(it->stackSize) : std::string();
    }
    if (!m_rect) return;
    const float dt = engine::Time::deltaTime();
    if (drag && dragEventData) {
        m_rect->SetPivot(Vector2::Lerp(m_rect->pivot(), {0.5f, 0.5f}, dt * 30));
        const auto* parent = dynamic_cast<const engine::RectTransform*>(transform()->parent());
        Vector2 local;
        if (parent && engine::ScreenPointToLocal(*parent, dragEventData->position, local)) {
            // The pointer is found in the parent's space and turned back into a world position,
            // which is what SetPosition takes.
            const engine::Vector3 target = parent->TransformPoint(engine::Vector3(local.x, local.y, 0));
            transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), target,
                                                           engine::math::Clamp(dt * 30, 0.0f, 1.0f)));
        }
    } else {
        m_rect->SetPivot(Vector2::Lerp(m_rect->pivot(), {0, 1}, dt * 10));
        // Covers a share of the remaining way each frame: 0.2 of it at 0.02 s. The clamp stops a
        // frame longer than 0.1 s from overshooting.
        m_rect->SetAnchoredPosition(Vector2::Lerp(m_rect->anchoredPosition(), finalPosition,
                                                  engine::math::Clamp(dt * 10, 0.0f, 1.0f)));
    }
}

}  // namespace MGInventory
