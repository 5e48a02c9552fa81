#pragma once
// One entry shown in the inventory: the item it stands for, the cell of its top-left corner and its
// size in cells, and where it sits on screen. Dragging it about belongs to the inventory screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Text;
struct PointerEventData;
}  // namespace engine

namespace MossgateFPS {
class SoundManager;
}

namespace MGInventory {

class EquipmentPanel;
class GridSlot;
class Item;
class MGInventory;

class InventoryItem : public engine::Component {
  public:
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    engine::Image* image = nullptr;
    engine::Ref<Item> item;
    engine::RectTransform* m_rect = nullptr;
    MGInventory* inventory = nullptr;
    engine::PointerEventData* dragEventData = nullptr;
    bool drag = false;
    engine::Vector2 lastPosition;
    engine::Vector2 finalPosition;
    engine::Text* stackText = nullptr;
    GridSlot* hoveredSlot = nullptr;
    MossgateFPS::SoundManager* soundManager = nullptr;
    EquipmentPanel* myEquipmentPanel = nullptr;

    void OnEnabled() override;
    void OnFrame() override;
    std::string TypeName() const override { return "InventoryItem"; }
};

}  // namespace MGInventory
