/*
 * Finds the cell's own image unless one was already set.
 */
#include "kits/shooter/inventory/GridSlot.h"

#include "engine/ui/Image.h"

namespace MGInventory {

void GridSlot::OnEnabled() {
    if (!image) image = GetComponent<engine::Image>();
}

}  // namespace MGInventory
