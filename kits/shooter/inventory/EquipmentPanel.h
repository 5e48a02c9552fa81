#pragma once
// An equipment panel: a small grid beside the main one that holds one item of an allowed type (a
// weapon, a knife). It tells listeners and the weapon manager a frame after its item came or went.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Signal.h"
#include "kits/shooter/inventory/Item.h"

namespace MGInventory {

class GridSlot;

class EquipmentPanel : public engine::Component {
  public:
    using OnItemEquip = engine::Signal<>;
    using OnItemRemove = engine::Signal<>;

    // Handles, so an item destroyed while equipped reads as none.
    engine::Ref<Item> equipedItem;
    engine::Ref<Item> lastItem;
    GridSlot* mainSlot = nullptr;
    int width = 1;
    int height = 1;
    OnItemEquip onItemEquip;
    OnItemRemove onItemRemove;
    std::string allowedItemType;
    std::vector<int> allowedIds;
    engine::KeyCode activateKey = engine::KeyCode::None;
    // The title of the item last seen equipped: the weapon of a destroyed item is still found by it.
    std::string lastItemTitle;

    void OnFrame() override;
    std::string TypeName() const override { return "EquipmentPanel"; }

  private:
    bool hadItem_ = false;
};

}  // namespace MGInventory
