#pragma once
// The item tooltip: a title and a description that follow the pointer while an entry is hovered.
// It sits on an object that stays active and shows or hides its panel child, so its frame step
// keeps running while the panel is hidden.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace MGInventory {

class Item;

class Tooltip : public engine::Component {
  public:
    engine::Text* tooltip = nullptr;
    engine::Text* header = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    // The panel shown and hidden; without one, the tooltip's own object.
    engine::SceneObject* panel = nullptr;
    static bool showTooltip;
    static engine::Ref<Item> hoveredItem;

    // Fills the texts from `item` (both empty for none).
    void GenerateContent(const Item* item);

    void OnCreate() override;
    void OnFrame() override;
    std::string TypeName() const override { return "Tooltip"; }
};

}  // namespace MGInventory
