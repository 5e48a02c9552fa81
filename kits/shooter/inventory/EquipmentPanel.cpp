/*
 * Compares the equipped item with what was seen last frame and reports the change. Other code only
 * sets or clears equipedItem; the events follow from here.
 */
#include "kits/shooter/inventory/EquipmentPanel.h"

#include "engine/core/World.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MGInventory {

void EquipmentPanel::OnFrame() {
    if (equipedItem && !hadItem_) {
        lastItem = equipedItem;
        lastItemTitle = equipedItem->title;
        hadItem_ = true;
        onItemEquip.Invoke();
    } else if (!equipedItem && hadItem_) {
        // Goes by the remembered title, since the item itself may already be destroyed.
        if (auto* manager = engine::FindFirst<MossgateFPS::WeaponManager>(true))
            manager->EquipmentPanelDisableRemovedWeapon(lastItemTitle);
        onItemRemove.Invoke();
        lastItem = nullptr;
        lastItemTitle.clear();
        hadItem_ = false;
    } else if (equipedItem && equipedItem.get() != lastItem.get()) {
        // One item straight to another within a frame fires neither event.
        lastItem = equipedItem;
        lastItemTitle = equipedItem->title;
    }
}

}  // namespace MGInventory
