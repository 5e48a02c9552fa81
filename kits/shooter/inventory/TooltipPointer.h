#pragma once
// On an inventory entry: hovering it shows the tooltip for its item.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace MGInventory {

class Item;

class TooltipPointer : public engine::Component,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler {
  public:
    engine::Ref<Item> item;

    void OnEnabled() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "TooltipPointer"; }
};

}  // namespace MGInventory
