#pragma once
// A generated sector of the lucky wheel: its prize, icon and amount label.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

class KVXPickerWheelItem : public engine::Component {
  public:
    std::string ItemName;
    int Amount = 0;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Text> AmountText;

    // Stores the prize and shows its icon and amount.
    void SetItem(const std::string& name, std::shared_ptr<const engine::Sprite> icon, int amount);
    // Adds the amount to the integer preference under ItemName (absent counts as 0).
    void GetReward();

    std::string TypeName() const override { return "KVXPickerWheelItem"; }
};
