#pragma once
// The kit's consumables as item templates (tag "Item", type "Consumable", stacks of five): a Medkit
// that heals 40 over a 3 s "Healing", Food that adds 30 satiety over a 2 s "Eating" and Water that
// adds 40 hydration over a 2 s "Drinking", each with a small model and a painted icon.
#include <string>

#include "engine/core/Template.h"

namespace MGInventory {

// "Medkit", "Food" or "Water"; an invalid template for another title.
engine::Template ConsumableItem(const std::string& title);

// Makes a copy of `original` at `position` and tells its item which template it came from, so its
// stack can be split.
engine::SceneObject* PlaceItem(const engine::Template& original, const engine::Vector3& position,
                               engine::Transform* parent = nullptr);

}  // namespace MGInventory
