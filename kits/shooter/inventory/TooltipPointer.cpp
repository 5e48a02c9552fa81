#include "kits/shooter/inventory/TooltipPointer.h"

#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/Tooltip.h"

namespace MGInventory {

void TooltipPointer::OnEnabled() {
    // An entry stands for its item; on an item's own object, that item.
    if (const auto* entry = GetComponent<InventoryItem>(); entry && entry->item)
        item = entry->item;
    else if (!item)
        item = GetComponent<Item>();
}

void TooltipPointer::OnPointerEnter(engine::PointerEventData&) {
    Tooltip::showTooltip = true;
    Tooltip::hoveredItem = item;
}

void TooltipPointer::OnPointerExit(engine::PointerEventData&) {
    Tooltip::showTooltip = false;
}

}  // namespace MGInventory
