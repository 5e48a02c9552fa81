#pragma once
// One entry shown in the inventory: the item it stands for, the cell of its top-left corner and its
// size in cells, and where it sits on screen. The pointer drags it to another free area, into an
// equipment panel of its type, onto an entry of the same item to merge the stacks, or out of the
// inventory to drop it; a double click uses, splits or (right button) drops it, and a single left
// click opens the action panel beside it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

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

class InventoryItem : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler {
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
    void OnAppFocus(bool focused) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Tooltips come from the entry's TooltipPointer; the entry itself does nothing here.
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}
    std::string TypeName() const override { return "InventoryItem"; }

  private:
    // The cell a drag over `slot` aims at: the entry centred on the pointer.
    int ShiftedX(const GridSlot* slot) const;
    int ShiftedY(const GridSlot* slot) const;
    void ReturnToLastPlace();
    bool StillHeld() const;

    // Where the drag took the entry from, so a refused drop puts it back there.
    engine::Transform* startParent_ = nullptr;
    engine::Vector2 startPosition_;
    // Focus went away mid-drag: the drag's end only returns the entry.
    bool dragCancelled_ = false;
};

}  // namespace MGInventory
