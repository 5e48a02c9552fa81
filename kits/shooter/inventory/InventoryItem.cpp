#include "kits/shooter/inventory/InventoryItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/SoundManager.h"

namespace MGInventory {

void InventoryItem::OnEnabled() {
    if (!m_rect) m_rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!inventory) inventory = engine::FindFirst<MGInventory>(true);
    if (!image) image = GetComponent<engine::Image>();
    if (!stackText) stackText = GetComponentInChildren<engine::Text>(true);
    if (!soundManager) soundManager = engine::FindFirst<MossgateFPS::SoundManager>(true);
}

void InventoryItem::OnFrame() {
    if (stackText) {
        const Item* it = item.get();
        stackText->text = it && it->stackable ? std::to_string(it->stackSize) : std::string();
    }
    // Until the inventory screen glides entries, an entry not being dragged sits on its cell.
    if (m_rect && !drag) m_rect->SetAnchoredPosition(finalPosition);
}

}  // namespace MGInventory
